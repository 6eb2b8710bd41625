#include "kq_im_wcallpanel.h"

#include "kq_im_controlstate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

KQ_IM_WCallPanel::KQ_IM_WCallPanel(QWidget* parent)
    : KQ_Common_QssWidget(parent)
    , m_stateLabel(new QLabel(this))
    , m_hangUpButton(new QPushButton(tr("挂断"), this))
{
    m_stateLabel->setObjectName(QStringLiteral("m_callStateLabel"));
    m_hangUpButton->setObjectName(QStringLiteral("m_hangUpButton"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->addWidget(m_stateLabel, 1);
    row->addWidget(m_hangUpButton);
    connect(m_hangUpButton, &QPushButton::clicked, this, &KQ_IM_WCallPanel::sigTermCall);
    slotCallStateChanged();
}

KQ_IM_WCallPanel::~KQ_IM_WCallPanel() = default;

int KQ_IM_WCallPanel::dialPadX() const
{
    return 0;
}

QString KQ_IM_WCallPanel::stateText() const
{
    return m_stateLabel->text();
}

void KQ_IM_WCallPanel::slotCallStateChanged()
{
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(parentWidget());
    const int callState = state ? state->callState : EN_CALL_STATE_IDLE;
    switch (callState) {
    case EN_CALL_STATE_CALLING:
        m_stateLabel->setText(tr("正在呼叫…"));
        break;
    case EN_CALL_STATE_CONNECTED:
    case EN_CALL_STATE_RESUMED:
        m_stateLabel->setText(tr("通话中"));
        break;
    default:
        m_stateLabel->clear();
        break;
    }
    m_hangUpButton->setEnabled(state && state->callId != ZELQ_INVALID_ID);
}
