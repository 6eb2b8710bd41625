#pragma once

#include "xs_call.h"
#include "xs_localcallpictures.h"

#include <QDateTime>
#include <QPointer>
#include <QEnableSharedFromThis>
#include <QSharedPointer>
#include <QTimer>

#include <functional>

class XS_LocalCallService;

// One local call. It is placed (outgoing, ringing at the peer), offered (incoming) or joined (a
// conference call), then connected, and ends once; while it lasts the service hands it out by id.
// Every result comes later through the backend's delivery; a refused request answers with its
// result signal carrying 1 (hold, resume, transfer) or with a non-zero return value.
class XS_LocalCallCall : public XS_CallCall, public QEnableSharedFromThis<XS_LocalCallCall>
{
    Q_OBJECT
public:
    enum State { Dialing, Ringing, Connected, Ending, Ended };

    // What the call is.
    struct Setup
    {
        QString owner;
        QString peerNumber;
        QString peerAccount;
        QString peerName;
        bool outgoing = false;
        bool video = false;
        bool conference = false;      // a conference call (merged calls, chat conferences, meetings)
        bool meeting = false;         // a call of the meeting side
        bool groupCall = false;       // the call of a chat's group call
        QString confId;
        QString subject;
    };

    XS_LocalCallCall(XS_LocalCallService* service, ZELQ_ULONG id, const Setup& setup);
    ~XS_LocalCallCall() override;

    ZELQ_ULONG getCallId() override;
    QString getPeerNumber() override;
    QString getPeerAccount() override;
    QString getPeerName() override;
    int isVideo() override;
    bool isAudioCall() override;
    bool isConference() override;
    bool isVideoConference() override;
    int isMeetingCall() override;
    int isGroupCall() override;
    int getCallStatus() override;
    QString getConfId() override;
    QString getSubject() override;
    int answer() override;
    int answerVideo(WId localWnd, WId remoteWnd) override;
    int hangup() override;
    int hangupBusy() override;
    int hold() override;
    int unhold() override;
    int transferTo(const QString& target) override;
    void moveToMeeting(const QString& name) override;
    int addVideo(WId localWnd, WId remoteWnd) override;
    int removeVideo() override;
    int acceptVideo(WId localWnd, WId remoteWnd) override;
    int rejectVideo() override;
    int sendDtmf(int key) override;
    int setMicVolume(int volume) override;
    int setSpeakerVolume(int volume) override;
    int startAudioRecord(XS_RecordInfoData& info, int format) override;
    int stopAudioRecord(XS_RecordInfoData& info) override;
    int startVideoRecord(XS_RecordInfoData& info) override;
    int stopVideoRecord(XS_RecordInfoData& info) override;
    void getQos(XS_QosInfoData& out) override;

    // ---- For the backend ----
    State state() const { return m_state; }
    const Setup& setup() const { return m_setup; }
    bool isHeld() const { return m_held; }
    bool wasConnected() const { return m_connectedAt.isValid(); }
    bool movedToMeeting() const { return m_movedToMeeting; }
    QDateTime createdAt() const { return m_createdAt; }
    QDateTime connectedAt() const { return m_connectedAt; }
    int micVolume() const { return m_micVolume; }
    int speakerVolume() const { return m_speakerVolume; }
    // The call type sigCallConnected carries: 3 conference, 2 video conference, 1 video, 0 audio.
    int connectedType() const;

    // The peer (or the conference) takes the call: Connected, sigCallConnected later.
    bool connectNow(int callType);
    // Ends the call with reason: the end is stored and reported later (sigCallTermed and
    // sigCallTermedEx); refusedByUser marks an offer the user turned down. false when it ends already.
    bool end(int reason, bool refusedByUser = false);
    // The services go (the client quits) while the call lasts, or while its end waits for the
    // delivery that will not come: the call ends now, as it ended or as hung up by the user, and
    // is stored while the world is still open.
    void endAtShutdown();
    // A peer escalated the connected one-to-one call into conference confId (of a chat when
    // groupCall): from now on the call is that conference's call. Its end is still kept in the
    // call history. false when the call is no connected one-to-one call.
    bool escalate(const QString& confId, bool groupCall, const QString& subject);
    // The peer's side: hold, resume, video requests and answers, network quality.
    void peerHeld(bool held);
    void peerVideo(const QString& signal);
    // A report of exactly these figures and level now; later reports repeat them.
    void setQos(int level, const XS_QosInfoData& figures);
    // The network turns good (0), fair (1) or poor (2): a report now, and later reports carry
    // figures of that level.
    void setNetwork(int level);
    int networkLevel() const { return m_qualityLevel; }
    // The client's windows for the call's video (a video call placed by the user).
    void setVideoWindows(WId localWnd, WId remoteWnd) { m_pictures.setWindows(localWnd, remoteWnd); }
    const XS_LocalCallPictures& pictures() const { return m_pictures; }

private:
    // Applied on delivery: state Ended, stored, then the end signals.
    void finish(int reason, bool refusedByUser);
    // Another connected call of the user is in this call's conference.
    bool userStaysIn() const;
    int startRecord(XS_RecordInfoData& info, int format, const char* op);
    int stopRecord(XS_RecordInfoData& info, const char* op);
    void post(const QString& op, std::function<void(XS_LocalCallCall*)> fn);
    // While connected the call reports its quality now and then at a steady rhythm.
    void startQualityReports();
    void reportQuality();
    // The pictures run exactly while the client knows the call connected with video.
    void followPictures();

    QPointer<XS_LocalCallService> m_service;
    ZELQ_ULONG m_id;
    Setup m_setup;
    State m_state;
    bool m_held = false;
    bool m_hungUpByUser = false;        // ended by hangup() from this side
    int m_endReason = 0;                // what end() was asked, kept for an end at shut-down
    bool m_endRefusedByUser = false;
    bool m_movedToMeeting = false;
    bool m_escalated = false;           // began one-to-one, then a peer made it a conference
    bool m_videoRequested = false;      // the user asked the peer for video
    bool m_peerVideoRequest = false;    // the peer asked the user for video
    int m_micVolume = 80;
    int m_speakerVolume = 80;
    QDateTime m_createdAt;
    QDateTime m_connectedAt;
    bool m_recording = false;
    XS_RecordInfoData m_record;
    QDateTime m_recordStart;
    XS_QosInfoData m_qos;
    int m_qualityLevel = 0;
    bool m_qualityPinned = false;       // a test chose the figures: reports repeat them
    QTimer* m_qualityTimer = nullptr;
    XS_LocalCallPictures m_pictures;
};
typedef QSharedPointer<XS_LocalCallCall> XS_LocalCallCallSP;
