#pragma once

#include "xs_call.h"
#include "zelq.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <qwindowdefs.h>

class KQ_IM_ControlState;
class XS_ImUnifiedChat;

// The call controller of one chat window (a child of the window): it places, answers, attaches,
// hangs up and redials the window's call, adds and removes video, sends dial-pad tones, escalates
// a one-to-one call to a conference, runs the group calls of multi-party and group chats, hands a
// call over to a meeting and merges calls. Every bit of call state lives in the window's control
// state; the controller keeps only what an escalation needs between its steps.
class KQ_IM_CallControl : public QObject
{
    Q_OBJECT

public:
    explicit KQ_IM_CallControl(QObject* parent);
    ~KQ_IM_CallControl() override;

    // The native windows of the video area's own and peer pictures, passed to every video
    // operation of the call.
    void setVideoWindows(WId localWnd, WId remoteWnd);
    // Places or answers the call the control state describes (media, origin, call id, number), or
    // asks the chat for its group call. 0 = placed, answered or requested; -1 = refused or failed.
    int startCall();
    // Follows a call answered elsewhere that now belongs to this window.
    void attachAnsweredCall();
    // Asks the peer of the running audio call for video.
    void requestAddVideo();
    // Hands the audio call of a multi-party or group chat over to a meeting (data sharing).
    void moveAudioToMeeting();
    // Holds the running one-to-one call and escalates it to a conference.
    void startTwoToThree();
    // The window's call has gone to another window (the peer made it the conference of a
    // multi-party chat): the controller stops following it and the window has no call any more;
    // the call itself runs on.
    void releaseCall();

    WId localVideoWindow() const { return m_localVideoWindow; }
    WId remoteVideoWindow() const { return m_remoteVideoWindow; }
    bool callEnded() const { return m_callEnded; }

signals:
    void sigCloseIM();
    void sigCalling();
    void sigCallConnect();
    void sigCallTermed();
    void sigConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigTwoToThree(QString groupId);
    void sigAddMemberCtoConf();
    void sigChangeTwoToThreeStatus(bool on);
    void sigCloseAddVideoPrompt();

public slots:
    void slotCallTermed(ZELQ_INT reason);
    void slotCallConnect(ZELQ_INT callType);
    void slotCallConnectTwoToThree(ZELQ_INT callType);
    void slotConferenceInvited(QString confId);
    void slotTermCall();
    void slotAddVideoHint();
    void slotAccpetVideo(ZELQ_ULONG callId);
    void slotRejectVideo(ZELQ_ULONG callId, QString text);
    void slotVideoAdded();
    void slotVideoRemoved();
    void slotAddVideoCancel();
    void slotCloseVideo();
    void slotReCall();
    void slotDialClicked(int key);
    void slotConfCloseRst(ZELQ_INT result, ZELQ_INT error);
    void slotLoginResult(ZELQ_INT result, ZELQ_INT state);
    void slotMakeGroupCall(QString confId, XS_MeetingCallJoinInfo info);
    void slotMakeGroupCallTwoToThree(QString confId, XS_MeetingCallJoinInfo info);
    void slotGroupCallRst(ZELQ_INT result, ZELQ_INT error);
    void slotShareStarted();
    void slotHoldRst(ZELQ_INT result);
    void slotCallCloseTwoToThree(ZELQ_ULONG callId, ZELQ_INT code);
    bool slotMergeCalls();
    void slotHelded();
    void slotUnHelded();
    void slotQosReport(ZELQ_ULONG level);

private:
    QSharedPointer<KQ_IM_ControlState> controlState() const;
    XS_CallCallSP callOf(ZELQ_ULONG callId) const;
    // The chat object of the window's multi-party (1) or group (2) chat; with singleToo, the
    // one-to-one chat with the peer for kind 0.
    QSharedPointer<XS_ImUnifiedChat> chatObject(const KQ_IM_ControlState& state, bool singleToo = false) const;
    void connectCall(const XS_CallCallSP& call);
    // Drops every connection from the chat object to this controller.
    void disconnectChat(const QSharedPointer<XS_ImUnifiedChat>& chat);
    // Keeps the chat object the controller has just connected to.
    void followChat(const QSharedPointer<XS_ImUnifiedChat>& chat);
    // Connects the conference results of the chat object that a joined conference call reports.
    void connectConference(const QSharedPointer<XS_ImUnifiedChat>& chat);
    // callId -1, last media 0, media 0, origin 0; full also the end reason and the call state.
    static void reset(KQ_IM_ControlState& state, bool full);
    // A start refused before anything was placed (offline, or the call-state model said no): the
    // window goes back to idle, or, for a redial, to the failed call it was showing.
    void refuseStart(KQ_IM_ControlState& state);
    // The full reset of a failed or closed group call, with both state signals.
    void resetGroupCall(KQ_IM_ControlState& state);
    static QString languageTag();
    static int borderWidth();
    void joinConference(const QString& confId, const XS_MeetingCallJoinInfo& info, bool twoToThree);

    WId m_localVideoWindow = 0;
    WId m_remoteVideoWindow = 0;
    bool m_callEnded = false;
    QString m_confAccessNumber;
    QString m_confId;
    ZELQ_ULONG m_heldCallId = ZELQ_INVALID_ID;
    // The chat object whose conference results the controller follows, kept while it does.
    QSharedPointer<XS_ImUnifiedChat> m_chat;
};
