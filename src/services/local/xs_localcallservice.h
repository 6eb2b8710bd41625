#pragma once

#include "xs_call.h"
#include "xs_localcallcall.h"

#include <QMap>
#include <QSharedPointer>

class XS_LocalCallMedia;

// The local call service: the calls of the signed-in user, their media devices and the call
// history. Calls live in memory while they last; their end is stored in the call history (and as
// a call record in the one-to-one chat with the peer) before it is reported.
class XS_LocalCallService : public XS_CallService
{
    Q_OBJECT
public:
    explicit XS_LocalCallService(QObject* parent = nullptr);
    ~XS_LocalCallService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalCallService> active();

    XS_CallCallSP getCall(ZELQ_ULONG callId) override;
    XS_CallCallSP makeAudioCall(const QString& number, const QString& accountOrId) override;
    XS_CallCallSP makeVideoCall(const QString& number, WId remoteWnd, WId localWnd, const QString& id, int reserved) override;
    XS_CallCallSP joinGroupCall(const QString& accessNumber, const QString& confId, const QString& joinCode) override;
    XS_CallCallSP mergeCalls(const QList<ZELQ_ULONG>& none, const QList<ZELQ_ULONG>& callIds) override;
    void transferNormally(XS_CallCallSP consultCall, XS_CallCallSP currentCall) override;
    int muteMicrophone() override;
    int unmuteMicrophone() override;
    int muteSpeaker() override;
    int unmuteSpeaker() override;
    int isInCall() override;
    QMap<QString, QString> getVideoDevices() override;
    XS_CallMediaSP getMedia() override;
    void setMicrophoneDevice(const QString& name) override;
    void setSpeakerDevice(const QString& name) override;
    void setVideoGrade(int grade) override;
    XS_CallHistoryQuerySP getHistoryQuery() override;

    // ---- For the backend ----
    // A call of the user by id, whatever the null switches say; null when it is over.
    XS_LocalCallCallSP call(ZELQ_ULONG callId) const;
    QList<XS_LocalCallCallSP> calls() const;
    // An incoming call from the remote side: offered, then announced (sigCallArrived).
    XS_LocalCallCallSP offer(const XS_LocalCallCall::Setup& setup);
    // Joins the user to a conference of the meeting store by a new conference call, announced
    // and connected later; null when the conference cannot be joined. meeting = the meeting side's
    // call (the conference window follows it).
    XS_LocalCallCallSP joinConferenceCall(const QString& confId, bool meeting);
    // Ends the user's calls in a conference (it was closed or ended).
    void endConferenceCalls(const QString& confId, int reason);
    // A call's end was reported: it is no call of the service any more.
    void removeCall(ZELQ_ULONG callId);
    // The service or the world goes: every call still lasting, or still waiting for its end to
    // be delivered, ends now and is stored.
    void endAllAtShutdown();
    bool microphoneMuted() const { return m_micMuted; }
    bool speakerMuted() const { return m_speakerMuted; }
    QString microphoneDevice() const { return m_micDevice; }
    QString speakerDevice() const { return m_speakerDevice; }
    int videoGrade() const { return m_videoGrade; }

private:
    XS_LocalCallCallSP place(const QString& number, const QString& accountOrId, bool video, const char* op);
    // Adds a call and announces it: sigMakingCall for a placed call, sigCallStarted or
    // sigCallArrived, and sigCalling(true) for the first call.
    void add(const XS_LocalCallCallSP& call, const QString& op);
    static ZELQ_ULONG nextCallId();

    QMap<ZELQ_ULONG, XS_LocalCallCallSP> m_calls;
    QSharedPointer<XS_LocalCallMedia> m_media;
    bool m_micMuted = false;
    bool m_speakerMuted = false;
    QString m_micDevice;
    QString m_speakerDevice;
    int m_videoGrade = 10;
};
typedef QSharedPointer<XS_LocalCallService> XS_LocalCallServiceSP;
