#pragma once

// Call service: audio and video calls, media devices, call history.

#include "zelq.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

// XS_CallHistoryData::type.
enum EnCallHistoryType {
    EN_CALL_HISTORY_IN_VOICE = 0,
    EN_CALL_HISTORY_OUT_VOICE = 1,
    EN_CALL_HISTORY_IN_VIDEO = 2,
    EN_CALL_HISTORY_OUT_VIDEO = 3,
    EN_CALL_HISTORY_MISSED_VOICE = 4,
    EN_CALL_HISTORY_MISSED_VIDEO = 5,
};

// A recording; the client passes it through and reads only filePath.
struct XS_RecordInfoData
{
    QString filePath;
    ZELQ_ULONG callId = ZELQ_INVALID_ID;
    int format = 0;
    uint startTime = 0;     // s since 1970 UTC
    uint endTime = 0;
};
Q_DECLARE_METATYPE(XS_RecordInfoData)

// Network quality figures of a call.
struct XS_QosInfoData
{
    int recvLoss = 0;       // 1/100 %
    int sendLoss = 0;       // 1/100 %
    int delay = 0;          // ms
    int jitter = 0;         // ms
    int recvBitRate = 0;    // bit/s
    int sendBitRate = 0;    // bit/s
};
Q_DECLARE_METATYPE(XS_QosInfoData)

// How to join the conference of a group call.
struct XS_MeetingCallJoinInfo
{
    int reserved = 0;
    QString accessNumber;
    QString joinCode;       // passed on to joinGroupCall
};
Q_DECLARE_METATYPE(XS_MeetingCallJoinInfo)

struct XS_CallHistorySearchConds
{
    int kind = 4;           // 1 missed, 2 received, 3 dialled, 4 all
    int page = 1;
    int pageSize = 25;
    QString keyword;
    int timeFilter = 0;     // 0 for a keyword search
    QDateTime fromTime;
    QDateTime toTime;
};
Q_DECLARE_METATYPE(XS_CallHistorySearchConds)

struct XS_CallHistoryData
{
    QString number;
    QString name;
    QString account;        // chat id for calling again
    uint startTime = 0;     // s since 1970 UTC
    uint endTime = 0;
    int type = 0;           // EnCallHistoryType
};
Q_DECLARE_METATYPE(XS_CallHistoryData)

// Call history; synchronous.
class XS_CallHistoryQuery : public QObject
{
    Q_OBJECT
public:
    explicit XS_CallHistoryQuery(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_CallHistoryQuery() override = default;

    // one page in out, the number of matches in total
    virtual void search(const XS_CallHistorySearchConds& conds, QList<XS_CallHistoryData>& out, ZELQ_ULONG& total) = 0;
};
typedef QSharedPointer<XS_CallHistoryQuery> XS_CallHistoryQuerySP;

// Media devices and their tests.
class XS_CallMedia : public QObject
{
    Q_OBJECT
public:
    explicit XS_CallMedia(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_CallMedia() override = default;

    virtual QStringList getMicrophones() = 0;
    virtual QStringList getSpeakers() = 0;
    // camera id -> name
    virtual QMap<QString, QString> getCameras() = 0;
    // 0 ok, 1 fail; starts a level test recording to testFile
    virtual int selectMicrophone(const QString& testFile, const QString& name) = 0;
    // 1..10
    virtual int getMicLevel() = 0;
    virtual void stopMicrophoneTest() = 0;
    // soundFile "" = select without playing
    virtual void selectSpeaker(const QString& soundFile, const QString& name) = 0;
    virtual void stopSpeakerTest() = 0;
    // 0 ok
    virtual int selectCamera(const QString& id) = 0;
    // 0 ok, 1 fail
    virtual int startCameraPreview(const QString& id, WId wnd) = 0;
    virtual void stopCameraPreview() = 0;
};
typedef QSharedPointer<XS_CallMedia> XS_CallMediaSP;

// One call.
class XS_CallCall : public QObject
{
    Q_OBJECT
public:
    explicit XS_CallCall(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_CallCall() override = default;

    virtual ZELQ_ULONG getCallId() = 0;
    virtual QString getPeerNumber() = 0;
    virtual QString getPeerAccount() = 0;
    // the name the network gives, "" when none
    virtual QString getPeerName() = 0;
    virtual int isVideo() = 0;
    virtual bool isAudioCall() = 0;
    virtual bool isConference() = 0;
    virtual bool isVideoConference() = 0;
    virtual int isMeetingCall() = 0;
    virtual int isGroupCall() = 0;
    // 0 audio, 1 video, 2 video conference, 3 conference
    virtual int getCallStatus() = 0;
    virtual QString getConfId() = 0;
    // may hold "0fxx1grr2" + chat id
    virtual QString getSubject() = 0;
    // then sigCallConnected
    virtual int answer() = 0;
    virtual int answerVideo(WId localWnd, WId remoteWnd) = 0;
    // ends or refuses; then sigCallTermed and sigCallTermedEx, and getCall gives null
    virtual int hangup() = 0;
    // refuses an arriving call unseen because the user cannot take it now: the call counts as
    // missed, not as refused by the user; then as hangup
    virtual int hangupBusy() { return hangup(); }
    // answer sigHoldRst / sigUnHoldRst
    virtual int hold() = 0;
    virtual int unhold() = 0;
    // blind transfer; answer sigCallTransferQuicklyRts
    virtual int transferTo(const QString& target) = 0;
    // no side effect before its answer or refusal
    virtual void moveToMeeting(const QString& name) = 0;
    // 1 = not sent
    virtual int addVideo(WId localWnd, WId remoteWnd) = 0;
    virtual int removeVideo() = 0;
    virtual int acceptVideo(WId localWnd, WId remoteWnd) = 0;
    virtual int rejectVideo() = 0;
    // 0-9, 10 = '*', 11 = '#'
    virtual int sendDtmf(int key) = 0;
    // 0 = done
    virtual int setMicVolume(int volume) = 0;
    virtual int setSpeakerVolume(int volume) = 0;
    // write a WAV at info.filePath; later the service's sigRecordFinished
    virtual int startAudioRecord(XS_RecordInfoData& info, int format) = 0;
    virtual int stopAudioRecord(XS_RecordInfoData& info) = 0;
    virtual int startVideoRecord(XS_RecordInfoData& info) = 0;
    virtual int stopVideoRecord(XS_RecordInfoData& info) = 0;
    virtual void getQos(XS_QosInfoData& out) = 0;

signals:
    void sigCallConnected(ZELQ_INT callType);           // 0 = taken audio-only
    void sigCallTermed(ZELQ_INT reason);                // 0 normal, 1 busy, 2 rejected, 3 unreachable
    void sigCallTermedEx(ZELQ_INT reason, ZELQ_ULONG callId);
    void sigHoldRst(ZELQ_INT result);                   // 0 = held
    void sigUnHoldRst(ZELQ_INT result);                 // 0 = resumed
    void sigHelded();                                   // the peer held the call
    void sigUnHelded();
    void sigCallTransferQuicklyRts(ZELQ_INT result);    // 0 = transferred
    void sigVideoAdded();
    void sigVideoRemoved();
    void sigAddVideoRequest();
    void sigAddVideoReject();
    void sigAddVideoCancel();
    void sigQosReport(ZELQ_ULONG level);                // 0 good, 1 fair, other poor
    void sigCallCloseTwoToThree(ZELQ_ULONG callId, ZELQ_INT code);
};
typedef QSharedPointer<XS_CallCall> XS_CallCallSP;

class XS_CallService : public QObject
{
    Q_OBJECT
public:
    explicit XS_CallService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_CallService() override = default;

    // null once the call is over
    virtual XS_CallCallSP getCall(ZELQ_ULONG callId) = 0;
    // also announced later by sigCallStarted
    virtual XS_CallCallSP makeAudioCall(const QString& number, const QString& accountOrId) = 0;
    // the remote window comes before the local one
    virtual XS_CallCallSP makeVideoCall(const QString& number, WId remoteWnd, WId localWnd, const QString& id, int reserved) = 0;
    virtual XS_CallCallSP joinGroupCall(const QString& accessNumber, const QString& confId, const QString& joinCode) = 0;
    // the merged conference call, or null
    virtual XS_CallCallSP mergeCalls(const QList<ZELQ_ULONG>& none, const QList<ZELQ_ULONG>& callIds) = 0;
    // answer sigCallTransferNormallyRts
    virtual void transferNormally(XS_CallCallSP consultCall, XS_CallCallSP currentCall) = 0;
    // 0 = done, for every call
    virtual int muteMicrophone() = 0;
    virtual int unmuteMicrophone() = 0;
    virtual int muteSpeaker() = 0;
    virtual int unmuteSpeaker() = 0;
    // non-zero while any call runs
    virtual int isInCall() = 0;
    // empty = no camera
    virtual QMap<QString, QString> getVideoDevices() = 0;
    virtual XS_CallMediaSP getMedia() = 0;
    virtual void setMicrophoneDevice(const QString& name) = 0;
    virtual void setSpeakerDevice(const QString& name) = 0;
    // 4, 10 or 14
    virtual void setVideoGrade(int grade) = 0;
    virtual XS_CallHistoryQuerySP getHistoryQuery() = 0;

    void getHistoryQuery(XS_CallHistoryQuerySP& out) { out = getHistoryQuery(); }

signals:
    void sigCallArrived(ZELQ_ULONG callId);
    void sigCallStarted(ZELQ_ULONG callId);
    void sigCalling(ZELQ_BOOL calling);                 // true at the first call, false after the last
    void sigMakingCall(ZELQ_BOOL making);
    void sigCallTransferNormallyRts(ZELQ_INT result);   // 0 = transferred
    void sigRecordFinished(XS_RecordInfoData info);
};
typedef QSharedPointer<XS_CallService> XS_CallServiceSP;

class XS_CallFactory
{
public:
    static int initial();
    static XS_CallServiceSP getService();
    static void destroy();
};
