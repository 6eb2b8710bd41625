#pragma once

// IM service: chat sessions of every kind, messages of every kind, history queries.

#include "xs_call.h"
#include "zelq.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// XS_ImMessage::getMsgType.
enum EnImMsgType {
    EN_IM_MSG_TEXT = 0,
    EN_IM_MSG_LOCATION = 1,
    EN_IM_MSG_FILE = 2,
    EN_IM_MSG_IMAGE = 3,
    EN_IM_MSG_VOICE = 4,
    EN_IM_MSG_IPSMS = 5,
    EN_IM_MSG_NO_ROW = 6,          // never put into a chat
    EN_IM_MSG_SYSTEM = 7,
    EN_IM_MSG_FILE2 = 8,           // other file kinds
    EN_IM_MSG_FILE3 = 9,
    EN_IM_MSG_VCARD = 10,
    EN_IM_MSG_NOTIFICATION = 256,  // members joined or left
    EN_IM_MSG_CALL = 257,          // call record
    EN_IM_MSG_RECORD = 258,        // call recording
};

// XS_ImSystemInfo::iSystemType.
enum EnSystemMsgType {
    EN_SYSTEM_MSG_SYSTEM = 0,      // system announcement
    EN_SYSTEM_MSG_ENTERPRISE = 1,  // enterprise announcement
    EN_SYSTEM_MSG_GROUP = 2,       // group verification
};

// XS_ImCommonInfo::msgState of a file message. Sent: 1, 2, 3, 7, 8, 10; received: 0, 5, 6, 7, 8, 9.
enum EnFileState {
    EN_FILE_STATE_WAITING = 0,       // received, not yet taken
    EN_FILE_STATE_SENT = 1,
    EN_FILE_STATE_SEND_FAILED = 2,
    EN_FILE_STATE_PEER_RECEIVED = 3,
    EN_FILE_STATE_RECEIVED = 5,
    EN_FILE_STATE_RECEIVE_FAILED = 6,
    EN_FILE_STATE_CANCELED = 7,
    EN_FILE_STATE_FAILED = 8,        // also: rejected
    EN_FILE_STATE_TIMED_OUT = 9,
    EN_FILE_STATE_SENDING = 10,
};

// Every XS_Im*Info starts with this. Times are UTC text "yyyy-MM-ddThh:mm:ssZ".
struct XS_ImCommonInfo
{
    QString msgId;
    QString chatId;
    ZELQ_BOOL bSend = 0;
    ZELQ_BOOL bRead = 0;
    QString senderAccount;
    QString senderName;
    int msgState = 0;       // per kind: text/SMS 2 = send failed; files EnFileState
};
Q_DECLARE_METATYPE(XS_ImCommonInfo)

// Text and IP SMS.
struct XS_ImTextInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString sendTime;
    QString text;
};
Q_DECLARE_METATYPE(XS_ImTextInfo)

struct XS_ImFileInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString time;
    QString filePath;       // the offered name while waiting, the saved path afterwards; the sent path for the sender
    quint32 totalSize = 0;
    quint32 doneSize = 0;
};
Q_DECLARE_METATYPE(XS_ImFileInfo)

struct XS_ImImageInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString time;
    QString filePath;       // the file name before it is fetched, the local path afterwards
};
Q_DECLARE_METATYPE(XS_ImImageInfo)

struct XS_ImVoiceInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString sendTime;
    QString filePath;
    int fetched = 0;        // 0 = must be fetched
    int duration = 0;       // s
};
Q_DECLARE_METATYPE(XS_ImVoiceInfo)

struct XS_ImVcardInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString sendTime;
    QString cardFile;       // the offered name, then the saved path
    QString cardSummary;    // "name||number", empty until read
};
Q_DECLARE_METATYPE(XS_ImVcardInfo)

struct XS_ImLocationInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString sendTime;
    QString locationText;   // description; the map query lies between the first and the second "?"
};
Q_DECLARE_METATYPE(XS_ImLocationInfo)

struct XS_ImCallInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString peerNumber;
    uint startTime = 0;     // s since 1970 UTC
    uint duration = 0;      // s
    int mediaType = 0;      // 1 video, else voice
    int isOutgoing = 0;
};
Q_DECLARE_METATYPE(XS_ImCallInfo)

struct XS_ImRecordInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString recordPath;
    uint startTime = 0;
    uint endTime = 0;
};
Q_DECLARE_METATYPE(XS_ImRecordInfo)

struct XS_ImNotificationInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString sendTime;
    QString notifyText;     // "1||acc||acc..." members joined, "0||..." members left
};
Q_DECLARE_METATYPE(XS_ImNotificationInfo)

struct XS_ImSystemInfo
{
    XS_ImCommonInfo stCommonInfo;
    QString time;
    // group verification: "kind||groupId||groupName||state[||reqAccount||reqName||info]",
    // kind "0" invitation, "1" join request; state "0" accepted, "1" refused, "2" pending
    QString content;
    int iSystemType = 0;    // EnSystemMsgType
};
Q_DECLARE_METATYPE(XS_ImSystemInfo)

struct XS_ImChatMemberInfo
{
    QString account;
    QString serviceNumber;
    QString name;
    int reserved = 0;
    QString email;
};
Q_DECLARE_METATYPE(XS_ImChatMemberInfo)

// A chat with history.
struct XS_ImGroup
{
    QString id;             // chat id
    QString name;
    int isMember = 0;       // 0 = the user has left
};
Q_DECLARE_METATYPE(XS_ImGroup)

struct XS_ImHistorySearchConds
{
    int kind = 0;           // 0 contact, 1 stranger, 2 multi-party, 3 fixed group, 5 system notices
    QString chatId;         // peer, chat or group id; for notices the kind as text "0", "1", "2"
    int pageIndex = 1;      // from 1
    int pageSize = 25;
    QString keyword;        // empty = all
};
Q_DECLARE_METATYPE(XS_ImHistorySearchConds)

struct XS_ImHistoryData
{
    QString account;        // sender
    QString time;           // UTC "yyyy-MM-ddThh:mm:ssZ"
    QString text;           // location "desc?query?...", card "name||number"
    int isSend = 0;
    int msgType = 0;        // EnImMsgType
    int fileState = 0;      // 0 not received, 1 sent, 2 send failed, 5 done, 6/7 failed, 7 cancelled, 8 rejected, 9 timed out
    QString filePath;
    uint fileSize = 0;
    uint callStartTime = 0;
    uint callDuration = 0;
    int callMediaType = 0;  // 1 video
    int callDirection = 0;  // non-zero = outgoing
    int callResult = 0;     // EnImCallResult: how the call went (a length only when it connected)
    uint voiceDuration = 0;
};
Q_DECLARE_METATYPE(XS_ImHistoryData)

// A message; the object is of its kind's class (XS_ImText, XS_ImFile, ...).
class XS_ImMessage : public QObject
{
    Q_OBJECT
public:
    explicit XS_ImMessage(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ImMessage() override = default;

    virtual QString getMsgId() = 0;
    // EnImMsgType
    virtual int getMsgType() = 0;
    // non-zero = sent by the user
    virtual int isSend() = 0;
    virtual int isRead() = 0;
    virtual void setRead() = 0;
    virtual QString getSender() = 0;
    virtual void resend() = 0;

    bool isOutgoing() { return isSend() != 0; }
};
typedef QSharedPointer<XS_ImMessage> XS_ImMessageSP;

class XS_ImText : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImText(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImTextInfo getTextInfo() = 0;

    void getInfo(XS_ImTextInfo& out) { out = getTextInfo(); }

signals:
    void sigTextSendFailed();
};
typedef QSharedPointer<XS_ImText> XS_ImTextSP;

class XS_ImLocation : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImLocation(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImLocationInfo getLocationInfo() = 0;

    void getInfo(XS_ImLocationInfo& out) { out = getLocationInfo(); }
};
typedef QSharedPointer<XS_ImLocation> XS_ImLocationSP;

// Message types 2, 8 and 9.
class XS_ImFile : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImFile(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImFileInfo getFileInfo() = 0;
    // 0 = taken; the file is written to savePath with progress
    virtual int accept(const QString& savePath) = 0;
    virtual int reject() = 0;
    virtual int cancel() = 0;
    // the receiver's wait ran out; answer sigFileReceivedTimeOut when the offer has expired
    virtual int timeOut() = 0;
    // non-zero = the offer was accepted
    virtual int isReceived() = 0;

    int reportTimeOut() { return timeOut(); }
    void getInfo(XS_ImFileInfo& out) { out = getFileInfo(); }

signals:
    void sigFileProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);   // 100 = done for the sender
    void sigFileSendOK();
    void sigFileSendFailed();
    void sigFileRejected();
    void sigFileDeliverOK();
    void sigFileReceiveOK();
    void sigFileReceiveFailed();
    void sigFileCanceled();
    void sigFileReject();
    void sigFileReceivedTimeOut();
};
typedef QSharedPointer<XS_ImFile> XS_ImFileSP;

class XS_ImImage : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImImage(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImImageInfo getImageInfo() = 0;
    // 1 = failure
    virtual int accept(const QString& path) = 0;
    virtual int reject() = 0;
    virtual int cancel() = 0;

    void getInfo(XS_ImImageInfo& out) { out = getImageInfo(); }

signals:
    void sigImageProgress(ZELQ_ULONG bytesDone, ZELQ_INT percent);
    void sigImageSendOK();
    void sigImageSendFailed();
    void sigImageReceiveOK();
    void sigImageReceiveFailed();
    void sigImageRejected();
    void sigImageCanceled();
};
typedef QSharedPointer<XS_ImImage> XS_ImImageSP;

class XS_ImVoice : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImVoice(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImVoiceInfo getVoiceInfo() = 0;
    // fetches the clip into path; 1 = failure
    virtual int accept(const QString& path) = 0;

    void getInfo(XS_ImVoiceInfo& out) { out = getVoiceInfo(); }

signals:
    void sigVoiceSendOK();
    void sigVoiceSendFailed();
    void sigVoiceReceiveOK();
    void sigVoiceReceiveFailed();
};
typedef QSharedPointer<XS_ImVoice> XS_ImVoiceSP;

class XS_ImIpSMS : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImIpSMS(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImTextInfo getSmsInfo() = 0;

    void getInfo(XS_ImTextInfo& out) { out = getSmsInfo(); }

signals:
    void sigIpSMSSendOK();
    void sigIpSMSSendFailed();
};
typedef QSharedPointer<XS_ImIpSMS> XS_ImIpSMSSP;

// A message of the system chat; group verification messages are answered through it.
class XS_ImSystem : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImSystem(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImSystemInfo getSystemInfo() = 0;
    virtual void acceptInvitation() = 0;
    virtual void rejectInvitation() = 0;
    virtual void acceptRequest(const QString& account) = 0;
    virtual void rejectRequest(const QString& account) = 0;

    void getInfo(XS_ImSystemInfo& out) { out = getSystemInfo(); }

signals:
    // 0 = success; the message's state becomes "0" accepted or "1" refused
    void sigAcceptInvitationRst(ZELQ_INT result);
    void sigRejectInvitationRst(ZELQ_INT result);
    void sigAcceptRequestRst(ZELQ_INT result);
    void sigRejectRequestRst(ZELQ_INT result);
};
typedef QSharedPointer<XS_ImSystem> XS_ImSystemSP;

class XS_ImVcard : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImVcard(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImVcardInfo getVcardInfo() = 0;
    // receives the card file into path; 1 = failure
    virtual int accept(const QString& path) = 0;
    // the record with cardSummary "name||number" read from the card file at path
    virtual XS_ImVcardInfo getVcardInfoOf(const QString& path) = 0;

    int receive(const QString& path) { return accept(path); }
    XS_ImVcardInfo readCardFile(const QString& path) { return getVcardInfoOf(path); }
    void getInfo(XS_ImVcardInfo& out) { out = getVcardInfo(); }

signals:
    void sigVcardReceiveOK();
    void sigVcardReceiveFailed();
};
typedef QSharedPointer<XS_ImVcard> XS_ImVcardSP;

class XS_ImNotification : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImNotification(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImNotificationInfo getNotificationInfo() = 0;

    void getInfo(XS_ImNotificationInfo& out) { out = getNotificationInfo(); }
};
typedef QSharedPointer<XS_ImNotification> XS_ImNotificationSP;

// A call record in a chat.
class XS_ImCall : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImCall(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImCallInfo getCallInfo() = 0;

    void getInfo(XS_ImCallInfo& out) { out = getCallInfo(); }
};
typedef QSharedPointer<XS_ImCall> XS_ImCallSP;

// A call recording in a chat.
class XS_ImRecord : public XS_ImMessage
{
    Q_OBJECT
public:
    explicit XS_ImRecord(QObject* parent = nullptr) : XS_ImMessage(parent) {}

    virtual XS_ImRecordInfo getRecordInfo() = 0;

    void getInfo(XS_ImRecordInfo& out) { out = getRecordInfo(); }
};
typedef QSharedPointer<XS_ImRecord> XS_ImRecordSP;

// A member of a multi-party chat or of a chat's conference.
class XS_ImChatMember : public QObject
{
    Q_OBJECT
public:
    explicit XS_ImChatMember(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ImChatMember() override = default;

    // the member's account
    virtual QString getInfo() = 0;
    // 2 = the chat's administrator
    virtual int getRole() = 0;
    virtual int isChairman() = 0;
    // non-zero = muted in the call
    virtual int getSubState() = 0;
    // non-zero = speaking
    virtual int getMuteState() = 0;
    // non-zero = one of the user's contacts
    virtual int firstStateFlag() = 0;
    // non-zero = takes instant messages (a service account)
    virtual int secondStateFlag() = 0;
    // call state: 0 not in call, 1 in call, 2 being called, 0x7fffffff unknown
    virtual int getCallId() = 0;
    virtual void setCallId(int state) = 0;
    virtual int canRecall() = 0;
    virtual void recall() = 0;
    // answers sigPartMuteRst / sigPartUnmuteRst
    virtual void mute() = 0;
    virtual void unmute() = 0;
    // a failure comes as the chat's sigRmvMemberRst
    virtual void remove() = 0;

signals:
    void sigPartStateChanged(QString account, ZELQ_INT state);
    void sigPartInviteRst(ZELQ_INT result, ZELQ_INT error);
    void sigPartMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigPartUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigPartSpeaking(ZELQ_BOOL speaking);
    void sigStatusChanged(ZELQ_INT status);
};
typedef QSharedPointer<XS_ImChatMember> XS_ImChatMemberSP;

// A chat session: one-to-one, multi-party, fixed group, system or conference chat.
class XS_ImUnifiedChat : public QObject
{
    Q_OBJECT
public:
    explicit XS_ImUnifiedChat(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ImUnifiedChat() override = default;

    // Identity.
    virtual QString getChatId() = 0;
    // group id of a fixed-group or multi-party chat
    virtual QString getGroupId() = 0;
    // subject or name
    virtual QString getName() = 0;
    virtual void setSubject(const QString& subject) = 0;

    // Messages.
    // null for an id that is not in this chat
    virtual XS_ImMessageSP getMsg(const QString& msgId) = 0;
    // up to count ids before the anchor, in display order; an empty anchor = the newest
    virtual QStringList getMsgs(const QString& anchorMsgId, int count) = 0;
    virtual QStringList getUnreadMsgs() = 0;
    // after it the caller owns the unread messages
    virtual int markUnreadTaken() = 0;

    // Members.
    // member accounts (at most 40); may repeat an account
    virtual QStringList getMembers() = 0;
    // null when not a member
    virtual XS_ImChatMemberSP getMember(const QString& account) = 0;
    virtual void refreshMember(const QString& account) = 0;
    // 0 = added; on a one-to-one chat this makes a new multi-party chat: getChatId changes
    virtual int addMembers(const QStringList& numbers) = 0;
    // 0 = removed at once
    virtual int removeMember(const QString& account) = 0;
    // the user leaves the multi-party chat; null = left
    virtual XS_ImChatMemberSP getMyMember() = 0;

    // Sending; the message object at once, later sigMsgSendOut and the message's own signals.
    // text may end with a style suffix after "#{clfabd22-5fd5-45e4-a34e-bed4782f7992}#"
    virtual XS_ImMessageSP sendText(const QString& text) = 0;
    virtual XS_ImMessageSP sendIpSms(const QString& number, const QString& text) = 0;
    virtual XS_ImMessageSP sendImage(const QString& path, const QString& path2) = 0;
    virtual XS_ImMessageSP sendFile(const QString& path, const QString& path2) = 0;
    virtual void sendTyping() = 0;
    // KB; below 1 means 20480
    virtual int getMaxFileSize() = 0;
    // non-zero while a transfer of this chat runs
    virtual int isTransferringFile() = 0;

    // Conferences and group calls.
    // 1 = the chat's conference runs
    virtual int getConfState() = 0;
    // the chat's conference runs and the user chairs it
    virtual bool isInConference() = 0;
    // the chair's account
    virtual QString getConfId() = 0;
    virtual void addConfMembers(const QList<XS_ImChatMemberInfo>& members) = 0;
    // adds the members once the escalated conference is ready
    virtual void getConfMembers(const QList<XS_ImChatMemberInfo>& members) = 0;
    // 1 = refused; otherwise later sigGroupConferencePrepared or sigGroupCallRst
    virtual int startGroupCall(const QString& langTag) = 0;
    // later sigGroupConferencePrepared
    virtual void inviteToConference(const QString& langTag, const QString& peerNumber) = 0;
    // later the meeting service's sigConferenceInvited
    virtual void inviteToConferenceSingle(const QString& langTag, const QString& peerNumber) = 0;
    // later sigShareStarted
    virtual void startShare() = 0;
    virtual void stopShare() = 0;
    // later sigConfCloseRst
    virtual void closeConference() = 0;

    void getMsg(XS_ImMessageSP& out, const QString& msgId) { out = getMsg(msgId); }
    void getMsgs(QStringList& out, const QString& anchorMsgId, int count) { out = getMsgs(anchorMsgId, count); }
    void getUnreadMsgs(QStringList& out) { out = getUnreadMsgs(); }
    void getMembers(QStringList& out) { out = getMembers(); }
    void getMember(XS_ImChatMemberSP& out, const QString& account) { out = getMember(account); }

signals:
    // message id of an arrival, per kind
    void sigTextArrived(QString msgId);
    void sigFileArrived(QString msgId);
    void sigImageArrived(QString msgId);
    void sigLocationArrived(QString msgId);
    void sigVoiceArrived(QString msgId);
    void sigVcardArrived(QString msgId);
    void sigNotificationArrived(QString msgId);
    void sigCallArrived(QString msgId);
    void sigRecordArrived(QString msgId);
    void sigSmsArrived(QString msgId);
    void sigSystemArrived(QString msgId);
    // a message the user sent, to be shown
    void sigMsgSendOut(QString msgId);
    void sigMembersUpdated(QStringList joined, QStringList left);
    void sigGroupAdminChanged();
    // removing this account failed
    void sigRmvMemberRst(QString account);
    // adding members failed
    void sigAddMemberRst();
    void sigUnifiedChatChanged(QString chatId);
    void sigComposing(ZELQ_BOOL typing);
    void sigShareStarted();
    void sigGroupConferencePrepared(QString confId, XS_MeetingCallJoinInfo info);
    // result first; for conference results only 0 versus non-zero matters
    void sigGroupCallRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfCloseRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfMuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigConfUnmuteRst(ZELQ_INT result, ZELQ_INT error);
    void sigLoginResult(ZELQ_INT result, ZELQ_INT state);
};
typedef QSharedPointer<XS_ImUnifiedChat> XS_ImUnifiedChatSP;

// IM history; synchronous.
class XS_ImHistoryQuery : public QObject
{
    Q_OBJECT
public:
    explicit XS_ImHistoryQuery(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ImHistoryQuery() override = default;

    // chats with history: multi-party, then fixed groups
    virtual void getHistoryPeers(QVector<XS_ImGroup>& multi, QVector<XS_ImGroup>& fixed) = 0;
    // accounts of strangers with history
    virtual void getHistoryChats(QStringList& out) = 0;
    // one page in out, the number of matches in total
    virtual void search(const XS_ImHistorySearchConds& conds, QVector<XS_ImHistoryData>& out, ZELQ_ULONG& total) = 0;
};
typedef QSharedPointer<XS_ImHistoryQuery> XS_ImHistoryQuerySP;

class XS_ImService : public QObject
{
    Q_OBJECT
public:
    explicit XS_ImService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_ImService() override = default;

    // peer as account or number; null on failure
    virtual XS_ImUnifiedChatSP createSingleChat(const QString& peer) = 0;
    // any chat id; null when unknown
    virtual XS_ImUnifiedChatSP getUnifiedChat(const QString& chatId) = 0;
    virtual XS_ImUnifiedChatSP getGroupChat(const QString& groupId) = 0;
    // the multi-party chat of a temporary group or conversation id
    virtual XS_ImUnifiedChatSP getMultiChat(const QString& groupId) = 0;
    virtual XS_ImUnifiedChatSP getSystemChat() = 0;
    // null when there is no such chat
    virtual XS_ImUnifiedChatSP getConfChat(const QString& confIdOrChatId) = 0;
    // the new chat at once, or null
    virtual XS_ImUnifiedChatSP createMultiChat(const QString& subject, const QStringList& numbers) = 0;
    // null with err 1 too few members, 2 too many, 3 failed
    virtual XS_ImUnifiedChatSP createTempGroup(const QString& subject, const QStringList& members, int& err) = 0;
    // the user leaves; sigExitTempGroup(id) later
    virtual void exitMultiChat(const QString& id) = 0;
    virtual XS_ImHistoryQuerySP getHistoryQuery() = 0;
    // false hides the chat input and chat actions
    virtual bool isMessagingEnabled() = 0;

    void createSingleChat(XS_ImUnifiedChatSP& out, const QString& peer) { out = createSingleChat(peer); }
    void getUnifiedChat(XS_ImUnifiedChatSP& out, const QString& chatId) { out = getUnifiedChat(chatId); }
    void getGroupChat(XS_ImUnifiedChatSP& out, const QString& groupId) { out = getGroupChat(groupId); }
    void getSystemChat(XS_ImUnifiedChatSP& out) { out = getSystemChat(); }
    void getConfChat(XS_ImUnifiedChatSP& out, const QString& confIdOrChatId) { out = getConfChat(confIdOrChatId); }
    void getHistoryQuery(XS_ImHistoryQuerySP& out) { out = getHistoryQuery(); }

signals:
    // kind 0 one-to-one, 1 multi-party, 2 fixed group
    void sigMessageArrived(ZELQ_INT kind, QString chatId, QString msgId);
    void sigSystemArrived(QString msgId);
    void sigAllUnreadMsgsCleared();
    // a peer escalated the user's call
    void sigTwoToThreeArrived(QString tempGroupId, ZELQ_ULONG callId);
    void sigExitTempGroup(QString tempGroupId);
};
typedef QSharedPointer<XS_ImService> XS_ImServiceSP;

class XS_ImFactory
{
public:
    static int initial();
    static XS_ImServiceSP getService();
    static void destroy();
};
