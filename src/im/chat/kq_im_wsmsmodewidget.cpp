/*
 * Lays out a one-row banner with a caption and a close button; a click hides it, clears
 * smsPanelShown in the chat window's control state and passes the freed 30 px to resizeChatView.
 */
#include "kq_im_wsmsmodewidget.h"

#include "kq_common_functions.h"
#include "kq_im_controlstate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

KQ_IM_WSmsModeWidget::KQ_IM_WSmsModeWidget(QWidget* chatWindow)
    : KQ_Common_QssWidget(chatWindow)
    , m_chatWindow(chatWindow)
{
    applyQssFile(QStringLiteral(":/qss/kq_im_wsmsmodewidget.qss"), this);
    setObjectName(QStringLiteral("KQ_IM_WSmsModeWidget"));
    m_labelSmsMode = new QLabel(tr("当前为短信模式"), this);
    m_labelSmsMode->setObjectName(QStringLiteral("m_labelSmsMode"));
    m_labelSmsMode->setAlignment(Qt::AlignCenter);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(6, 0, 6, 0);
    // This stretch and the one after the label share the free width, so the caption is centred in
    // the space left of the close button.
    m_rowLayout->addStretch();
    m_rowLayout->addWidget(m_labelSmsMode);
    m_rowLayout->addStretch();
    m_rowLayout->addWidget(m_btnClose);
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_IM_WSmsModeWidget::slotBtnCloseClicked);
}

KQ_IM_WSmsModeWidget::~KQ_IM_WSmsModeWidget() = default;

void KQ_IM_WSmsModeWidget::slotBtnCloseClicked()
{
    hide();
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    // Without a state the flag is skipped, but resizeChatView is still called.
    if (state)
        state->smsPanelShown = false;
    resizeChatView(state, 30);
}
