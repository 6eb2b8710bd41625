#include "kq_im_wincomearrived.h"

#include "xs_call.h"

#include <QCloseEvent>
#include <QPushButton>

KQ_IM_WIncomeArrived::KQ_IM_WIncomeArrived(ZELQ_ULONG callId, QWidget* parent)
    : KQ_IM_WNoticeWindow(parent)
    , m_callId(callId)
{
    setObjectName(QStringLiteral("KQ_IM_WIncomeArrived"));
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (const XS_CallCallSP call = service ? service->getCall(callId) : XS_CallCallSP()) {
        m_conference = call->isConference();
        const QString name = call->getPeerName();
        setTitleText(name.isEmpty() ? call->getPeerNumber() : name);
        setBodyText(m_conference ? tr("会议来电") : call->isVideo() ? tr("视频来电") : tr("语音来电"));
        connect(call.data(), &XS_CallCall::sigCallTermed, this, &KQ_IM_WIncomeArrived::slotCallEnded);
    }
    connect(addButton(tr("接听")), &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotAccept);
    connect(addButton(tr("拒绝")), &QPushButton::clicked, this, &KQ_IM_WIncomeArrived::slotReject);
}

KQ_IM_WIncomeArrived::~KQ_IM_WIncomeArrived() = default;

void KQ_IM_WIncomeArrived::slotAccept()
{
    m_answered = true;
    if (m_conference)
        emit sigAcceptMeetingCall(m_callId);
    else
        emit sigAcceptCall(m_callId);
    close();
}

void KQ_IM_WIncomeArrived::slotReject()
{
    m_answered = true;
    emit sigRejectCall(m_callId, QString());
    close();
}

void KQ_IM_WIncomeArrived::slotCallEnded()
{
    m_answered = true;
    close();
}

void KQ_IM_WIncomeArrived::closeEvent(QCloseEvent* event)
{
    if (!m_answered) {
        m_answered = true;
        emit sigRejectCall(m_callId, QString());
    }
    KQ_IM_WNoticeWindow::closeEvent(event);
}
