/*
 * Drives the call of one chat window: it starts, answers, escalates, merges and ends calls and
 * turns the events of the call and conference services into changes of the window's
 * KQ_IM_ControlState. Changes to that shared state are made before the signals that report them. A
 * plain call gets its id at once in startCall; a group call gets it later, when slotMakeGroupCall
 * joins the prepared conference. Escalation runs from startTwoToThree over slotHoldRst to either
 * slotConferenceInvited or slotMakeGroupCallTwoToThree and slotLoginResult. The object depends on
 * its parent, since the state is looked up there.
 */
#include "kq_im_callcontrol.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_im_controlstate.h"
#include "kq_im_wincomearrived.h"
#include "kq_model_callstate.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "xs_im.h"
#include "xs_meeting.h"

#include <QDebug>

KQ_IM_CallControl::KQ_IM_CallControl(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("KQ_IM_CallControl"));
}

KQ_IM_CallControl::~KQ_IM_CallControl() = default;

// Looked up anew on each call, so callers see the window's current state and must stop on null.
QSharedPointer<KQ_IM_ControlState> KQ_IM_CallControl::controlState() const
{
    return getChatControlState(parent());
}

XS_CallCallSP KQ_IM_CallControl::callOf(ZELQ_ULONG callId) const
{
    const XS_CallServiceSP service = XS_CallFactory::getService();
    return service ? service->getCall(callId) : XS_CallCallSP();
}

// Gives null for a single chat unless singleToo is set, so the group-call paths can ask without
// reaching createSingleChat. Any kind other than single or multi is looked up as a group chat.
XS_ImUnifiedChatSP KQ_IM_CallControl::chatObject(const KQ_IM_ControlState& state, bool singleToo) const
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return XS_ImUnifiedChatSP();
    switch (state.chatKind) {
    case EN_CHAT_KIND_SINGLE:
        return singleToo ? im->createSingleChat(state.id) : XS_ImUnifiedChatSP();
    case EN_CHAT_KIND_MULTI:
        return im->getUnifiedChat(state.id);
    default:
        return im->getGroupChat(state.id);
    }
}

// Clears the call's id, media and origin. Without full, callState and endReason keep their values
// and the caller decides them: refuseStart and the path in startCall for a call that could not be
// placed rely on this.
void KQ_IM_CallControl::reset(KQ_IM_ControlState& state, bool full)
{
    state.callId = ZELQ_INVALID_ID;
    state.lastMediaMode = 0;
    state.mediaMode = 0;
    state.callOrigin = 0;
    if (full) {
        state.endReason = EN_CALL_END_NORMAL;
        state.callState = EN_CALL_STATE_IDLE;
    }
}

void KQ_IM_CallControl::refuseStart(KQ_IM_ControlState& state)
{
    // A redial of a call that failed: the failed call's look stays as it was, with its redial,
    // and closes when it would have closed anyway. Cleared here, that look would never close.
    const bool failedCallShown = state.callState == EN_CALL_STATE_TERMINATED && state.endReason != EN_CALL_END_NORMAL
        && state.lastMediaMode != 0;
    // slotReCall has copied lastMediaMode into mediaMode, and reset clears both. For a refused
    // redial of a failed video call the value 2 is therefore saved, set back after the reset and
    // left with state TERMINATED, so the next redial still finds it. Any other refused start goes
    // to idle.
    const int failedMedia = state.lastMediaMode;
    reset(state, false);
    if (failedCallShown)
        state.lastMediaMode = failedMedia;
    else
        state.callState = EN_CALL_STATE_IDLE;
    state.emitCallStateChanged();
}

// The chat is disconnected before the reset so that its later conference results no longer reach
// this object. chatObject needs only chatKind and id, which reset leaves alone.
void KQ_IM_CallControl::resetGroupCall(KQ_IM_ControlState& state)
{
    disconnectChat(chatObject(state));
    reset(state, true);
    state.emitCallStateChanged();
    state.emitControlStateChanged();
}

QString KQ_IM_CallControl::languageTag()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getWebLanguage() : QStringLiteral("zh-CN");
}

int KQ_IM_CallControl::borderWidth()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getBorderWidth() : 0;
}

// m_chat can be another object than the one looked up now, so both lose their connections to this
// object. Afterwards nothing is held here, even when the argument is null.
void KQ_IM_CallControl::disconnectChat(const XS_ImUnifiedChatSP& chat)
{
    if (chat)
        disconnect(chat.data(), nullptr, this, nullptr);
    if (m_chat && m_chat != chat)
        disconnect(m_chat.data(), nullptr, this, nullptr);
    m_chat.clear();
}

// Null leaves the chat held before in place. A connection lasts only as long as the chat object,
// so connecting to a chat that must report later is paired with this call.
void KQ_IM_CallControl::followChat(const XS_ImUnifiedChatSP& chat)
{
    // The service hands out chat objects that live only while someone holds them.
    if (chat)
        m_chat = chat;
}

// Only stored here. The handles are read when a video call is placed or answered and when video is
// added or accepted, so they must be set before that.
void KQ_IM_CallControl::setVideoWindows(WId localWnd, WId remoteWnd)
{
    m_localVideoWindow = localWnd;
    m_remoteVideoWindow = remoteWnd;
}

// UniqueConnection refuses a second connection of the same signal and slot, whatever its type, so
// connectCall and attachAnsweredCall can both run for one call without a slot firing twice. Queued
// delivery lets the emitting call object finish before the state changes here.
void KQ_IM_CallControl::connectCall(const XS_CallCallSP& call)
{
    // Each call object is connected once, however often it is followed again.
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    XS_CallCall* c = call.data();
    connect(c, &XS_CallCall::sigQosReport, this, &KQ_IM_CallControl::slotQosReport, Qt::UniqueConnection);
    connect(c, &XS_CallCall::sigCallConnected, this, &KQ_IM_CallControl::slotCallConnect, queued);
    connect(c, &XS_CallCall::sigCallTermed, this, &KQ_IM_CallControl::slotCallTermed, queued);
    connect(c, &XS_CallCall::sigVideoAdded, this, &KQ_IM_CallControl::slotVideoAdded, queued);
    connect(c, &XS_CallCall::sigVideoRemoved, this, &KQ_IM_CallControl::slotVideoRemoved, queued);
    connect(c, &XS_CallCall::sigAddVideoRequest, this, &KQ_IM_CallControl::slotAddVideoHint, queued);
    // A refused request to add video ends like a removed video: back to voice and, from
    // ADDING_VIDEO, to CONNECTED.
    connect(c, &XS_CallCall::sigAddVideoReject, this, &KQ_IM_CallControl::slotVideoRemoved, queued);
    connect(c, &XS_CallCall::sigHelded, this, &KQ_IM_CallControl::slotHelded, queued);
    connect(c, &XS_CallCall::sigUnHelded, this, &KQ_IM_CallControl::slotUnHelded, queued);
    connect(c, &XS_CallCall::sigCallCloseTwoToThree, this, &KQ_IM_CallControl::slotCallCloseTwoToThree, queued);
    connect(c, &XS_CallCall::sigAddVideoCancel, this, &KQ_IM_CallControl::slotAddVideoCancel, queued);
}

// Returns 0 when the call is being answered, placed or prepared and -1 otherwise. The window's
// state has to say beforehand what to do: callOrigin picks answering or calling, mediaMode 1 voice
// or 2 video, chatKind a peer or a conference.
int KQ_IM_CallControl::startCall()
{
    // Cleared at the start so that joinConference can tell whether the call ended between
    // startGroupCall and the arrival of the conference.
    m_callEnded = false;
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return -1;
    KQ_IM_ControlState& state = *sp;

    // An incoming call already has its id in the state. It skips the offline and running-call
    // checks below, since it places nothing new.
    if (state.callOrigin == EN_CALL_ORIGIN_INCOMING) {
        const XS_CallCallSP call = callOf(state.callId);
        if (!call)
            return -1;
        state.callState = EN_CALL_STATE_CALLING;
        state.emitCallStateChanged();
        if (state.mediaMode == 2)
            call->answerVideo(m_localVideoWindow, m_remoteVideoWindow);
        else if (state.mediaMode == 1)
            call->answer();
        emit sigCalling();
        if (state.chatKind == EN_CHAT_KIND_MULTI || state.chatKind == EN_CHAT_KIND_GROUP) {
            if (const XS_ImUnifiedChatSP chat = chatObject(state)) {
                connect(chat.data(), &XS_ImUnifiedChat::sigShareStarted, this, &KQ_IM_CallControl::slotShareStarted,
                        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
                followChat(chat);
            }
        }
        connectCall(call);
        return 0;
    }

    if (const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance(); global && global->isDisconnected()) {
        showTipsDialog(borderWidth(), tr("您当前处于离线状态，无法发起呼叫"));
        refuseStart(state);
        return -1;
    }

    if (const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance()) {
        // checkCanMakeCall returns 0 when a call may be made. The voice-call test below runs even
        // after a refusal, so a video start in a multi chat during a voice call requests both
        // texts in turn.
        bool allowed = model->checkCanMakeCall(true) == 0;
        const KQ_CallInfoSP current = model->currentCallInfo();
        if (current && current->bValid && current->iCallType == CALL_TYPE_AUDIO) {
            // A plain voice call runs: no video call and no conference beside it. Both texts go to
            // the model, which keeps one tips dialog, so the last one stays on screen.
            if (state.mediaMode == 2) {
                model->slotShowDlgInfo(tr("您正在语音通话中，不能发起视频呼叫！"));
                allowed = false;
            }
            if (state.chatKind == EN_CHAT_KIND_MULTI || state.chatKind == EN_CHAT_KIND_GROUP) {
                model->slotShowDlgInfo(tr("您正在语音通话中，不能发起会议！"));
                allowed = false;
            }
        }
        if (!allowed) {
            refuseStart(state);
            return -1;
        }
    }

    // A single chat needs a number, and the window must have no call of its own: slotReCall clears
    // callId for this reason. The state stays as it is on this return.
    if ((state.chatKind == EN_CHAT_KIND_SINGLE && state.number.isEmpty()) || state.callId != ZELQ_INVALID_ID)
        return -1;

    const XS_CallServiceSP service = XS_CallFactory::getService();
    XS_CallCallSP call;
    if (state.mediaMode == 2) {
        if (service)
            call = service->makeVideoCall(state.number, m_remoteVideoWindow, m_localVideoWindow, state.id, 0);
    } else if (state.mediaMode == 1 && state.chatKind == EN_CHAT_KIND_SINGLE) {
        if (service)
            call = service->makeAudioCall(state.number, state.id);
    } else if (state.mediaMode == 1) {
        const XS_ImUnifiedChatSP chat = chatObject(state);
        if (!chat)
            return -1;
        // The value 1 means the conference could not be started. Otherwise there is no call object
        // yet: callId stays invalid until sigGroupConferencePrepared brings slotMakeGroupCall, so
        // this path returns without connectCall.
        if (chat->startGroupCall(languageTag()) != 1) {
            const auto unique = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
            connect(chat.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared, this, &KQ_IM_CallControl::slotMakeGroupCall, unique);
            connect(chat.data(), &XS_ImUnifiedChat::sigGroupCallRst, this, &KQ_IM_CallControl::slotGroupCallRst, unique);
            followChat(chat);
            state.callState = EN_CALL_STATE_CALLING;
            state.emitCallStateChanged();
            emit sigCalling();
            return 0;
        }
        if (const QSharedPointer<KQ_IM_ControlState> again = controlState())
            resetGroupCall(*again);
        emit sigCallTermed();
        showTipsDialog(borderWidth(), tr("发起会议失败"));
        return -1;
    } else {
        return -1;
    }
    if (!call) {
        // The service could not place it (the user's own number): the panel that shows it calling
        // goes, as for any call that cannot start. When it was a transfer's consultation call, the
        // held call comes back and the model says so; otherwise the user is told here.
        reset(state, false);
        state.callState = EN_CALL_STATE_IDLE;
        state.emitCallStateChanged();
        state.emitControlStateChanged();
        const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
        if (!model || !model->consultCallFailed())
            showTipsDialog(borderWidth(), tr("无法呼叫该号码！"));
        return -1;
    }
    // The id goes into the state before the signal, so that a listener looking the call up by
    // callId finds it.
    state.callId = call->getCallId();
    state.callState = EN_CALL_STATE_CALLING;
    state.emitCallStateChanged();
    connectCall(call);
    return 0;
}

// Takes over a call that is already answered: nothing is answered or placed, the signals are
// connected and the state goes straight to CONNECTED. An incoming call that the service no longer
// knows leaves the state untouched.
void KQ_IM_CallControl::attachAnsweredCall()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    KQ_IM_ControlState& state = *sp;
    if (state.callOrigin == EN_CALL_ORIGIN_INCOMING) {
        const XS_CallCallSP call = callOf(state.callId);
        if (!call)
            return;
        if (state.chatKind == EN_CHAT_KIND_MULTI) {
            const XS_ImServiceSP im = XS_ImFactory::getService();
            if (const XS_ImUnifiedChatSP chat = im ? im->getUnifiedChat(state.id) : XS_ImUnifiedChatSP()) {
                connect(chat.data(), &XS_ImUnifiedChat::sigShareStarted, this, &KQ_IM_CallControl::slotShareStarted,
                        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
                followChat(chat);
            }
        }
        const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        const auto automatic = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
        XS_CallCall* c = call.data();
        connect(c, &XS_CallCall::sigCallConnected, this, &KQ_IM_CallControl::slotCallConnect, queued);
        connect(c, &XS_CallCall::sigCallTermed, this, &KQ_IM_CallControl::slotCallTermed, queued);
        connect(c, &XS_CallCall::sigVideoAdded, this, &KQ_IM_CallControl::slotVideoAdded, automatic);
        connect(c, &XS_CallCall::sigVideoRemoved, this, &KQ_IM_CallControl::slotVideoRemoved, automatic);
        connect(c, &XS_CallCall::sigAddVideoRequest, this, &KQ_IM_CallControl::slotAddVideoHint, automatic);
        connect(c, &XS_CallCall::sigAddVideoReject, this, &KQ_IM_CallControl::slotVideoRemoved, automatic);
        connect(c, &XS_CallCall::sigHelded, this, &KQ_IM_CallControl::slotHelded, queued);
        connect(c, &XS_CallCall::sigUnHelded, this, &KQ_IM_CallControl::slotUnHelded, queued);
    }
    state.callState = EN_CALL_STATE_CONNECTED;
    state.emitCallStateChanged();
    // A call that comes connected (an escalated one) tells the member list as a connect would.
    if (state.chatKind != EN_CHAT_KIND_SINGLE)
        emit sigCallConnect();
}

// addVideo returns 1 when the request could not be made, and the state then stays as it was.
// Otherwise mediaMode becomes 2 before the peer has answered; slotVideoAdded confirms it and
// slotVideoRemoved takes it back to 1.
void KQ_IM_CallControl::requestAddVideo()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    const XS_CallCallSP call = callOf(sp->callId);
    if (!call || call->addVideo(m_localVideoWindow, m_remoteVideoWindow) == 1)
        return;
    sp->mediaMode = 2;
    sp->callState = EN_CALL_STATE_ADDING_VIDEO;
    sp->emitCallStateChanged();
}

void KQ_IM_CallControl::slotVideoAdded()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    sp->mediaMode = 2;
    sp->callState = EN_CALL_STATE_CONNECTED;
    sp->emitSetVideoPopuPos();
    sp->emitCallStateChanged();
    sp->emitControlStateChanged();
}

void KQ_IM_CallControl::slotVideoRemoved()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    sp->mediaMode = 1;
    // Only a pending request changes the call state. A call on hold that loses its video stays
    // HELD.
    if (sp->callState == EN_CALL_STATE_ADDING_VIDEO)
        sp->callState = EN_CALL_STATE_CONNECTED;
    sp->emitCallStateChanged();
    sp->emitControlStateChanged();
}

void KQ_IM_CallControl::slotAddVideoHint()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    // The same prompt the chat-window manager makes for an arriving call, under the same key.
    const QSharedPointer<KQ_IM_WIncomeArrived> prompt = kqSharedObject(new KQ_IM_WIncomeArrived(sp->callId, nullptr));
    // The local reference ends with this method, so the manager is given one that can keep the
    // prompt. For call 7 the key is CallArrive-7.
    if (const QSharedPointer<QObject> mgr = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM_IMWidgetMgr"))) {
        if (auto* windows = qobject_cast<KQ_Common_WidgetMgr*>(mgr.data()))
            windows->addWidget(QStringLiteral("CallArrive-") + QString::number(sp->callId), qSharedPointerCast<QObject>(prompt));
    }
    connect(prompt.data(), &KQ_IM_WIncomeArrived::sigAcceptCall, this, &KQ_IM_CallControl::slotAccpetVideo);
    connect(prompt.data(), &KQ_IM_WIncomeArrived::sigRejectCall, this, &KQ_IM_CallControl::slotRejectVideo);
    connect(this, &KQ_IM_CallControl::sigCloseAddVideoPrompt, prompt.data(), &QWidget::close);
    prompt->slotSetVideoPrompt();
    // Shown without taking the keyboard: a Return typed in the chat does not turn the camera on.
    KQ_Common_NotifyWidgetMgr::getInstance()->present(prompt.data());
}

// Uses the id the prompt carries, not the one in the state, so the answer reaches the call that
// asked even if the state has changed since.
void KQ_IM_CallControl::slotAccpetVideo(ZELQ_ULONG callId)
{
    if (const XS_CallCallSP call = callOf(callId))
        call->acceptVideo(m_localVideoWindow, m_remoteVideoWindow);
}

void KQ_IM_CallControl::slotRejectVideo(ZELQ_ULONG callId, QString text)
{
    Q_UNUSED(text)
    if (const XS_CallCallSP call = callOf(callId))
        call->rejectVideo();
}

void KQ_IM_CallControl::slotAddVideoCancel()
{
    emit sigCloseAddVideoPrompt();
}

void KQ_IM_CallControl::slotCloseVideo()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    // While the call still rings, closing the video is hanging up.
    if (sp->callState == EN_CALL_STATE_CALLING) {
        slotTermCall();
        return;
    }
    if (const XS_CallCallSP call = callOf(sp->callId)) {
        call->removeVideo();
        sp->mediaMode = 1;
    }
    sp->emitCallStateChanged();
}

// Only asks for the end. The state changes later, when the call reports it and slotCallTermed
// runs. With a merged call only that one is hung up, and the window's own callId is left for
// slotCallTermed to clear.
void KQ_IM_CallControl::slotTermCall()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    if (sp->multiCall && sp->secondCallId != ZELQ_INVALID_ID) {
        if (const XS_CallCallSP merged = callOf(sp->secondCallId))
            merged->hangup();
        return;
    }
    if (const XS_CallCallSP call = callOf(sp->callId))
        call->hangup();
    if (sp->chatKind == EN_CHAT_KIND_MULTI || sp->chatKind == EN_CHAT_KIND_GROUP) {
        if (const XS_ImUnifiedChatSP chat = chatObject(*sp); chat && chat->isInConference())
            chat->stopShare();
    }
}

// The merged call is connected to this slot as well; while one is set, a connect must not change
// the window's state. slotCallConnectTwoToThree skips that test and is connected directly for the
// escalation's conference call.
void KQ_IM_CallControl::slotCallConnect(ZELQ_INT callType)
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp || (sp->multiCall && sp->secondCallId != ZELQ_INVALID_ID))
        return;
    slotCallConnectTwoToThree(callType);
}

void KQ_IM_CallControl::slotCallConnectTwoToThree(ZELQ_INT callType)
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    if (callType == 0 && sp->mediaMode == 2) {
        // The peer took the video call as a voice call.
        sp->mediaMode = 1;
        sp->emitControlStateChanged();
    }
    sp->callState = EN_CALL_STATE_CONNECTED;
    sp->emitCallStateChanged();
    if (sp->chatKind != EN_CHAT_KIND_SINGLE)
        emit sigCallConnect();
}

void KQ_IM_CallControl::slotHelded()
{
    if (const QSharedPointer<KQ_IM_ControlState> sp = controlState()) {
        sp->callState = EN_CALL_STATE_HELD;
        sp->emitCallStateChanged();
    }
}

void KQ_IM_CallControl::slotUnHelded()
{
    if (const QSharedPointer<KQ_IM_ControlState> sp = controlState()) {
        sp->callState = EN_CALL_STATE_RESUMED;
        sp->emitCallStateChanged();
    }
}

void KQ_IM_CallControl::slotQosReport(ZELQ_ULONG level)
{
    Q_UNUSED(level)
}

// The order of the tests matters: a merged call first, then an escalation, then the ordinary end.
// The first two return without the ordinary clean-up and without setting TERMINATED.
void KQ_IM_CallControl::slotCallTermed(ZELQ_INT reason)
{
    m_callEnded = true;
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    KQ_IM_ControlState& state = *sp;
    if (state.multiCall && state.secondCallId != ZELQ_INVALID_ID) {
        if (XS_CallFactory::getService()) {
            // The signal names no call, so ends are told apart by their order. With own call 5 and
            // merged call 9, the first end clears callId, and the next clears secondCallId and
            // multiCall; after that an end takes the ordinary path.
            if (state.callId != ZELQ_INVALID_ID) {
                // The window's own call ended inside the merged call, which goes on.
                state.callId = ZELQ_INVALID_ID;
                state.lastMediaMode = state.mediaMode;
                state.mediaMode = 1;
            } else {
                state.secondCallId = ZELQ_INVALID_ID;
                state.multiCall = false;
            }
        }
        return;
    }
    if (state.twoToThree) {
        // The held peer's call ends while it moves into the conference.
        emit sigChangeTwoToThreeStatus(false);
        return;
    }
    if (state.chatKind == EN_CHAT_KIND_MULTI || state.chatKind == EN_CHAT_KIND_GROUP) {
        if (const XS_ImUnifiedChatSP chat = chatObject(state)) {
            if (chat->isInConference())
                chat->stopShare();
            chat->closeConference();
        }
        emit sigCallTermed();
    }
    state.callId = ZELQ_INVALID_ID;
    // A failed video call ends with lastMediaMode 2, mediaMode 0 and state TERMINATED, which is
    // what slotReCall and refuseStart work from. After a normal end lastMediaMode goes back to 0
    // below.
    state.lastMediaMode = state.mediaMode;
    state.mediaMode = 0;
    state.callOrigin = 0;
    state.endReason = reason;
    state.callState = EN_CALL_STATE_TERMINATED;
    state.emitCallStateChanged();
    if (reason == EN_CALL_END_NORMAL) {
        // The panels saw state 6 during the signal; afterwards the window is idle.
        state.lastMediaMode = 0;
        state.callState = EN_CALL_STATE_IDLE;
        // In call mode a normal end closes the window, so the signals after this block are not
        // sent.
        if (state.windowMode == EN_WINDOW_MODE_CALL) {
            emit sigCloseIM();
            return;
        }
    }
    state.emitControlStateChanged();
    emit sigCallTermed();
}

// Turns what the failed call left in the state into a new outgoing call. The origin must be
// outgoing, or startCall would try to answer, and callId must be invalid, or startCall would
// return -1.
void KQ_IM_CallControl::slotReCall()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    if (sp->lastMediaMode == 2)
        sp->emitSetVideoPopuPos();
    sp->mediaMode = sp->lastMediaMode;
    sp->callOrigin = EN_CALL_ORIGIN_OUTGOING;
    sp->callId = ZELQ_INVALID_ID;
    startCall();
}

void KQ_IM_CallControl::slotDialClicked(int key)
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    if (const XS_CallCallSP call = callOf(sp->callId))
        call->sendDtmf(key);
}

// ---- Group calls, escalation, meetings and merging ----

void KQ_IM_CallControl::connectConference(const XS_ImUnifiedChatSP& chat)
{
    if (!chat)
        return;
    XS_ImUnifiedChat* c = chat.data();
    const auto automatic = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(c, &XS_ImUnifiedChat::sigConfCloseRst, this, &KQ_IM_CallControl::slotConfCloseRst, automatic);
    connect(c, &XS_ImUnifiedChat::sigShareStarted, this, &KQ_IM_CallControl::slotShareStarted, queued);
    // Signal to signal: the mute results are passed on unchanged to whoever listens to this
    // object.
    connect(c, &XS_ImUnifiedChat::sigConfMuteRst, this, &KQ_IM_CallControl::sigConfMuteRst, queued);
    connect(c, &XS_ImUnifiedChat::sigConfUnmuteRst, this, &KQ_IM_CallControl::sigConfUnmuteRst, queued);
    followChat(chat);
}

// Common end of a conference's preparation: joins it as a call and makes that the window's call.
// With twoToThree the original call stays reachable under m_heldCallId while callId changes to the
// conference call, and a single chat gets no chat object, so only the call is connected.
void KQ_IM_CallControl::joinConference(const QString& confId, const XS_MeetingCallJoinInfo& info, bool twoToThree)
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    const XS_ImUnifiedChatSP chat = twoToThree ? (sp->chatKind == EN_CHAT_KIND_MULTI ? chatObject(*sp) : XS_ImUnifiedChatSP())
                                               : chatObject(*sp);
    if (twoToThree) {
        // Kept for slotLoginResult, which builds the transfer target for the held call from them.
        m_confAccessNumber = info.accessNumber;
        m_confId = confId;
    } else if (m_callEnded) {
        // The user hung up before the conference was ready: it is cancelled, not joined.
        if (const XS_MeetingServiceSP meetings = XS_MeetingFactory::getService()) {
            if (const XS_MeetingScheduleManagerSP manager = meetings->getScheduleManager()) {
                if (const XS_MeetingScheduledConfSP conf = manager->getConf(confId))
                    conf->cancel();
            }
        }
        resetGroupCall(*sp);
        return;
    }
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP call = service ? service->joinGroupCall(info.accessNumber, confId, info.joinCode) : XS_CallCallSP();
    if (!call)
        return;
    const auto automatic = Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection);
    if (twoToThree)
        connect(call.data(), &XS_CallCall::sigCallConnected, this, &KQ_IM_CallControl::slotCallConnectTwoToThree, automatic);
    else
        connect(call.data(), &XS_CallCall::sigCallConnected, this, &KQ_IM_CallControl::slotCallConnect, automatic);
    connect(call.data(), &XS_CallCall::sigCallTermed, this, &KQ_IM_CallControl::slotCallTermed, automatic);
    sp->callId = call->getCallId();
    if (twoToThree && chat)
        connect(chat.data(), &XS_ImUnifiedChat::sigLoginResult, this, &KQ_IM_CallControl::slotLoginResult, automatic);
    connectConference(chat);
}

void KQ_IM_CallControl::slotMakeGroupCall(QString confId, XS_MeetingCallJoinInfo info)
{
    joinConference(confId, info, false);
}

void KQ_IM_CallControl::slotMakeGroupCallTwoToThree(QString confId, XS_MeetingCallJoinInfo info)
{
    joinConference(confId, info, true);
}

// Only a failure is handled here. A success needs nothing, because sigGroupConferencePrepared
// carries the start on to slotMakeGroupCall.
void KQ_IM_CallControl::slotGroupCallRst(ZELQ_INT result, ZELQ_INT error)
{
    Q_UNUSED(error)
    if (result == 0)
        return;
    if (const QSharedPointer<KQ_IM_ControlState> sp = controlState())
        resetGroupCall(*sp);
    emit sigCallTermed();
    showTipsDialog(borderWidth(), tr("发起会议失败"));
}

void KQ_IM_CallControl::slotConfCloseRst(ZELQ_INT result, ZELQ_INT error)
{
    Q_UNUSED(error)
    if (result != 0)
        return;
    if (const QSharedPointer<KQ_IM_ControlState> sp = controlState())
        resetGroupCall(*sp);
}

void KQ_IM_CallControl::slotShareStarted()
{
    m_callEnded = true;
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    KQ_IM_ControlState& state = *sp;
    // The call is disconnected before it moves, so an end it reports from then on does not reach
    // slotCallTermed and mark the window as terminated.
    const XS_CallCallSP call = callOf(state.callId);
    if (call)
        disconnect(call.data(), nullptr, this, nullptr);
    const XS_ImUnifiedChatSP chat = chatObject(state);
    if (call && chat)
        call->moveToMeeting(chat->getName());
    disconnectChat(chat);
    if (state.callOrigin == EN_CALL_ORIGIN_INCOMING) {
        // The IM controller hears of the hand-over before the window goes.
        if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
            QMetaObject::invokeMethod(im.data(), "sigAudioToMeeting", Qt::DirectConnection, Q_ARG(ZELQ_ULONG, state.callId));
    }
    // Comes after the hand-over above, which still reads callOrigin and callId; reset clears both.
    reset(state, true);
    emit sigCloseIM();
}

void KQ_IM_CallControl::moveAudioToMeeting()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    const XS_ImUnifiedChatSP chat = chatObject(*sp, true);
    if (!chat)
        return;
    if (const XS_CallCallSP call = callOf(sp->callId))
        call->moveToMeeting(chat->getName());
    // Found by name at run time: the receiver needs an invokable sigAudioToMeeting that takes a
    // ZELQ_ULONG, or the invocation fails without a compile error.
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        QMetaObject::invokeMethod(im.data(), "sigAudioToMeeting", Qt::DirectConnection, Q_ARG(ZELQ_ULONG, sp->callId));
    chat->startShare();
}

// First step of the escalation: the call goes on hold and slotHoldRst carries on. Its id is kept
// aside because joinConference later overwrites callId. The twoToThree flag is not set here;
// slotHoldRst clears it when the hold fails.
void KQ_IM_CallControl::startTwoToThree()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    m_heldCallId = sp->callId;
    if (const XS_CallCallSP call = callOf(m_heldCallId)) {
        // Connected before hold() so that the result cannot be missed.
        connect(call.data(), &XS_CallCall::sigHoldRst, this, &KQ_IM_CallControl::slotHoldRst,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        call->hold();
    }
}

// Lets go of the call without hanging up: the connections are dropped and the window goes idle,
// while the call itself gets no request. The call must be looked up before reset, which clears its
// id.
void KQ_IM_CallControl::releaseCall()
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    KQ_IM_ControlState& state = *sp;
    if (const XS_CallCallSP call = callOf(state.callId))
        disconnect(call.data(), nullptr, this, nullptr);
    disconnectChat(chatObject(state));
    reset(state, true);
    state.twoToThree = false;
    state.emitCallStateChanged();
    state.emitControlStateChanged();
}

void KQ_IM_CallControl::slotHoldRst(ZELQ_INT result)
{
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    KQ_IM_ControlState& state = *sp;
    if (result != 0) {
        // The escalation ends quietly; the call stays as it was.
        state.twoToThree = false;
        return;
    }
    m_callEnded = false;
    const XS_CallCallSP call = callOf(state.callId);
    if (!call)
        return;
    const QString peerNumber = call->getPeerNumber();
    if (state.mediaMode != 1)
        return;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return;
    // In a multi chat the conference comes back through sigGroupConferencePrepared and the window
    // joins it. In a single chat the meeting service reports it to slotConferenceInvited, which
    // transfers the held call and asks for this window to close.
    if (state.chatKind == EN_CHAT_KIND_MULTI) {
        const XS_ImUnifiedChatSP chat = im->getUnifiedChat(state.id);
        if (!chat)
            return;
        chat->inviteToConference(languageTag(), peerNumber);
        connect(chat.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared, this, &KQ_IM_CallControl::slotMakeGroupCallTwoToThree,
                Qt::UniqueConnection);
        followChat(chat);
    } else if (state.chatKind == EN_CHAT_KIND_SINGLE) {
        const XS_ImUnifiedChatSP chat = im->createSingleChat(state.id);
        if (!chat)
            return;
        chat->inviteToConferenceSingle(languageTag(), peerNumber);
        if (const XS_MeetingServiceSP meetings = XS_MeetingFactory::getService())
            connect(meetings.data(), &XS_MeetingService::sigConferenceInvited, this, &KQ_IM_CallControl::slotConferenceInvited,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    } else {
        return;
    }
    state.callState = EN_CALL_STATE_CALLING;
    state.emitCallStateChanged();
    emit sigCalling();
}

void KQ_IM_CallControl::slotConferenceInvited(QString confId)
{
    if (!controlState())
        return;
    const XS_CallCallSP held = callOf(m_heldCallId);
    if (!held)
        return;
    const XS_MeetingServiceSP meetings = XS_MeetingFactory::getService();
    const XS_MeetingScheduleManagerSP manager = meetings ? meetings->getScheduleManager() : XS_MeetingScheduleManagerSP();
    const XS_MeetingScheduledConfSP conf = manager ? manager->getConf(confId) : XS_MeetingScheduledConfSP();
    if (!conf)
        return;
    // The target is the access id and the conference id written together: 900 and 1234 give
    // tel:9001234.
    const XS_MeetingManageConfInfo info = conf->getConfInfo();
    held->transferTo(QStringLiteral("tel:") + info.accessId + confId);
    emit sigCloseIM();
}

// Result 0 is a successful login. Only then is the held peer transferred to the conference that
// joinConference noted. When that call ends with twoToThree set, slotCallTermed reports it without
// ending the window's call.
void KQ_IM_CallControl::slotLoginResult(ZELQ_INT result, ZELQ_INT state)
{
    Q_UNUSED(state)
    if (result != 0 || !controlState())
        return;
    if (const XS_CallCallSP held = callOf(m_heldCallId)) {
        held->transferTo(QStringLiteral("tel:") + m_confAccessNumber + m_confId);
        emit sigAddMemberCtoConf();
    }
}

void KQ_IM_CallControl::slotCallCloseTwoToThree(ZELQ_ULONG callId, ZELQ_INT code)
{
    Q_UNUSED(callId)
    Q_UNUSED(code)
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return;
    sp->lastMediaMode = 0;
    sp->mediaMode = 0;
    sp->callOrigin = 0;
    sp->callState = EN_CALL_STATE_IDLE;
    emit sigCloseIM();
}

// Merges the calls the model lists into one. The result becomes the window's second call, while
// callId keeps the window's own, which slotCallTermed needs to tell the two ends apart. Returns
// false and leaves the state untouched when the model, the state or the merged call is missing.
bool KQ_IM_CallControl::slotMergeCalls()
{
    qDebug() << "the mergeCalls function is " << "KQ_IM_CallControl::slotMergeCalls";
    const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
    if (!model) {
        qDebug() << "KQ_IM_CallControl::slotMergeCalls : " << "audioControlView" << 1019;
        return false;
    }
    const QSharedPointer<KQ_IM_ControlState> sp = controlState();
    if (!sp)
        return false;
    QList<ZELQ_ULONG> ids;
    model->collectCallIds(ids);
    const XS_CallServiceSP service = XS_CallFactory::getService();
    const XS_CallCallSP merged = service ? service->mergeCalls(QList<ZELQ_ULONG>(), ids) : XS_CallCallSP();
    if (!merged) {
        qDebug() << "KQ_IM_CallControl::slotMergeCalls : " << "CALL" << 1035;
        return false;
    }
    // secondCallId and multiCall belong together: slotTermCall, slotCallConnect and slotCallTermed
    // treat a merged call as present only when both are set.
    sp->secondCallId = merged->getCallId();
    sp->multiCall = true;
    model->setMultiCallId(sp->secondCallId);
    const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(merged.data(), &XS_CallCall::sigCallConnected, this, &KQ_IM_CallControl::slotCallConnect, queued);
    connect(merged.data(), &XS_CallCall::sigCallTermed, this, &KQ_IM_CallControl::slotCallTermed, queued);
    connect(merged.data(), &XS_CallCall::sigHelded, this, &KQ_IM_CallControl::slotHelded, queued);
    connect(merged.data(), &XS_CallCall::sigUnHelded, this, &KQ_IM_CallControl::slotUnHelded, queued);
    return true;
}
