#include "kq_im_callcontrol.h"

#include "kq_im_controlstate.h"
#include "xs_call.h"

KQ_IM_CallControl::KQ_IM_CallControl(QObject* window)
    : QObject(window)
    , m_window(window)
{
}

KQ_IM_CallControl::~KQ_IM_CallControl() = default;

QSharedPointer<KQ_IM_ControlState> KQ_IM_CallControl::state() const
{
    return getChatControlState(m_window.data());
}

int KQ_IM_CallControl::startCall()
{
    const QSharedPointer<KQ_IM_ControlState> control = state();
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!control || !service)
        return -1;
    XS_CallCallSP call;
    if (control->callOrigin == 2) {
        call = service->getCall(control->callId);
        if (!call)
            return -1;
        const int result = control->mediaMode == 2 ? call->answerVideo(m_localWnd, m_remoteWnd) : call->answer();
        if (result != 0)
            return -1;
    } else {
        if (control->number.isEmpty())
            return -1;
        call = control->mediaMode == 2 ? service->makeVideoCall(control->number, m_remoteWnd, m_localWnd, control->id, 0)
                                       : service->makeAudioCall(control->number, control->id);
        if (!call)
            return -1;
        control->callId = call->getCallId();
    }
    follow(call);
    control->callState = EN_CALL_STATE_CALLING;
    control->emitCallStateChanged();
    emit sigCalling();
    return 0;
}

void KQ_IM_CallControl::attachAnsweredCall()
{
    const QSharedPointer<KQ_IM_ControlState> control = state();
    const XS_CallServiceSP service = XS_CallFactory::getService();
    if (!control || !service)
        return;
    const XS_CallCallSP call = service->getCall(control->callId);
    if (!call)
        return;
    follow(call);
    control->callState = EN_CALL_STATE_CONNECTED;
    control->emitCallStateChanged();
}

void KQ_IM_CallControl::requestAddVideo()
{
    if (m_call)
        m_call->addVideo(m_localWnd, m_remoteWnd);
}

void KQ_IM_CallControl::setVideoWindows(WId localWnd, WId remoteWnd)
{
    m_localWnd = localWnd;
    m_remoteWnd = remoteWnd;
}

void KQ_IM_CallControl::moveAudioToMeeting() {}

void KQ_IM_CallControl::startTwoToThree() {}

void KQ_IM_CallControl::slotReCall() {}

void KQ_IM_CallControl::slotTermCall()
{
    if (m_call)
        m_call->hangup();
}

void KQ_IM_CallControl::slotMergeCalls() {}

void KQ_IM_CallControl::slotCloseVideo() {}

void KQ_IM_CallControl::slotDialClicked(int key)
{
    if (m_call)
        m_call->sendDtmf(key);
}

void KQ_IM_CallControl::follow(const XS_CallCallSP& call)
{
    if (m_call)
        disconnect(m_call.data(), nullptr, this, nullptr);
    m_call = call;
    connect(call.data(), &XS_CallCall::sigCallConnected, this, &KQ_IM_CallControl::slotConnected);
    connect(call.data(), &XS_CallCall::sigCallTermed, this, &KQ_IM_CallControl::slotTermed);
}

void KQ_IM_CallControl::slotConnected(ZELQ_INT)
{
    if (const QSharedPointer<KQ_IM_ControlState> control = state()) {
        control->callState = EN_CALL_STATE_CONNECTED;
        control->emitCallStateChanged();
    }
    emit sigCallConnect();
}

void KQ_IM_CallControl::slotTermed(ZELQ_INT reason)
{
    if (m_call)
        disconnect(m_call.data(), nullptr, this, nullptr);
    m_call.clear();
    const QSharedPointer<KQ_IM_ControlState> control = state();
    if (!control)
        return;
    control->endReason = reason;
    control->mediaMode = 0;
    control->lastMediaMode = 0;
    control->callOrigin = 0;
    control->callId = ZELQ_INVALID_ID;
    control->callState = EN_CALL_STATE_IDLE;
    control->emitCallStateChanged();
    control->emitControlStateChanged();
    emit sigCallTermed();
    // A window that only held the call has nothing left to show.
    if (control->windowMode == 0)
        emit sigCloseIM();
}
