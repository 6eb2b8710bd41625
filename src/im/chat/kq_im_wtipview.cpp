/*
 * Builds a notice row whose text can be replaced and whose single-shot timer closes it again. Both
 * the close button and the timer end in slotBtnCloseClicked, which hides the strip, clears
 * strangerTipShown in the chat window's control state and hands 30 px to resizeChatView.
 */
#include "kq_im_wtipview.h"

#include "kq_common_functions.h"
#include "kq_im_controlstate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

KQ_IM_WTipView::KQ_IM_WTipView(QWidget* chatWindow)
    : KQ_Common_QssWidget(chatWindow)
    , m_chatWindow(chatWindow)
{
    setObjectName(QStringLiteral("KQ_IM_WTipView"));
    m_labTipPng = new QLabel(this);
    m_labTipPng->setObjectName(QStringLiteral("m_labTipPng"));
    m_labMsg = new QLabel(this);
    m_labMsg->setObjectName(QStringLiteral("m_labMsg"));
    m_labMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Stops QLabel from guessing the format, so markup in a message is shown as typed.
    m_labMsg->setTextFormat(Qt::PlainText);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(5000);
    m_rowLayout = new QHBoxLayout(this);
    m_rowLayout->setSpacing(0);
    m_rowLayout->setContentsMargins(20, 0, 10, 0);
    m_rowLayout->addWidget(m_labTipPng);
    m_rowLayout->addStretch();
    m_rowLayout->addWidget(m_labMsg);
    m_rowLayout->addStretch();
    m_rowLayout->addWidget(m_btnClose);
    applyQssFile(QStringLiteral(":/qss/kq_im_wtipview.qss"), this);
    connect(m_btnClose, &QPushButton::clicked, this, &KQ_IM_WTipView::slotBtnCloseClicked);
    connect(m_hideTimer, &QTimer::timeout, this, &KQ_IM_WTipView::slotTimeOut);
    // Default text; a caller with another notice replaces it through setTipText, which keeps the
    // tool tip in step.
    setTipText(tr("陌生人和自定义联系人无法加入多人会话。"));
}

KQ_IM_WTipView::~KQ_IM_WTipView() = default;

void KQ_IM_WTipView::setTipText(const QString& text)
{
    m_labMsg->setText(text);
    m_labMsg->setToolTip(text);
}

QString KQ_IM_WTipView::tipText() const
{
    return m_labMsg->text();
}

void KQ_IM_WTipView::showTip()
{
    // start() restarts a running timer: shown at 0 s and again at 3 s, the strip closes at 8 s.
    m_hideTimer->start();
    if (!isVisible())
        show();
}

void KQ_IM_WTipView::slotBtnCloseClicked()
{
    hide();
    const QSharedPointer<KQ_IM_ControlState> state = getChatControlState(m_chatWindow);
    if (state)
        state->strangerTipShown = false;
    resizeChatView(state, 30);
}

void KQ_IM_WTipView::slotTimeOut()
{
    slotBtnCloseClicked();
}
