#pragma once

#include "kq_conf.h"
#include "xs_call.h"
#include "xs_presence.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// The remote side of the local service, for tests and the demo: it plays the other users and the
// servers and switches faults on. One per process (GUI thread).
//
// Operations are named "Class::operation" after the service interface that declares them
// ("XS_LoginService::login", "XS_ContactEabSearch::start", "XS_Group::requestJoin"); events the
// hooks cause are named after the hook ("XS_LocalControl::incomingCall"). These names key the
// results, delays, withholds and the log. Every answer and event, the hooks' included, goes
// through the same queued delivery (XS_LocalBackend::post).
//
// The general hooks are built in xs_control.cpp. The hooks of one area are defined in that area's
// file and belong with that area's services: xs_control_login.cpp, xs_control_presence.cpp,
// xs_control_contact.cpp, xs_control_group.cpp, xs_control_im.cpp, xs_control_call.cpp,
// xs_control_meeting.cpp, xs_control_om.cpp, xs_control_peers.cpp.
class XS_LocalControl : public QObject
{
    Q_OBJECT
public:
    // The factories, for the fail and null switches.
    enum Service { Base, Om, Login, Presence, Contact, Call, Meeting, Im, Conversation, Group };
    Q_ENUM(Service)

    // One client operation as the services saw it.
    struct LogEntry
    {
        QString op;
        QVariantList args;      // passwords appear as "<hidden>"
        QString toString() const;   // "XS_LoginService::login(+375291000001, <hidden>, 1, false, )"
    };

    // A result chosen by a test for an operation's answer.
    struct Result
    {
        int result = 0;
        int error = 0;
    };

    static XS_LocalControl* instance();

    // ---- General hooks ----

    // Every switch, chosen result, delay, withhold and the log and clock back to normal. Pending
    // answers are dropped. The world and the running services stay.
    void reset();

    // The next initial() of that factory returns code (0 takes the switch back).
    void setInitialFails(Service service, int code);
    // A null service from getService() while on.
    void setServiceNull(Service service, bool on = true);
    // A null sub-object from that getter while on ("XS_OmService::getUpgrade", "XS_ImUnifiedChat::getMsg").
    // "XS_Group::getMember/<canonical account>" nulls one member object only.
    void setGetterNull(const QString& op, bool on = true);

    // The result (and error code) of every answer of op from now on, also of answers still
    // withheld; services take it when they build the answer.
    void setResult(const QString& op, int result, int error = 0);
    // The result of the next answer of op only; several queue up in order. Wins over setResult.
    void setNextResult(const QString& op, int result, int error = 0);
    void clearResult(const QString& op);

    // Late or withheld answers (time-outs, answers to replaced tasks).
    void setDelay(const QString& op, int ms);
    void withhold(const QString& op);
    // "all" releases every operation.
    void release(const QString& op);
    void releaseAll();
    // Queued and withheld answers of op (all when empty).
    int pending(const QString& op = QString()) const;

    // Every client operation since the last call, in order (at most the newest 20000); the log is emptied.
    QList<LogEntry> takeLog();

    // Deterministic "now" (today, yesterday); an invalid time returns to the real clock.
    void setClock(const QDateTime& time);
    // The world file for the next seeding (a new data directory); empty = the shipped one.
    void setWorldFile(const QString& path);

    // What XSW_MeetingWidgetFatory::getWidgetContainer hands out (null by default).
    void setMeetingWidgetContainer(const XSW_MeetingWidgetContainerSP& container);

    // ---- For the services ----

    // Writes op with its arguments into the log; safe from any thread.
    void record(const QString& op, const QVariantList& args = QVariantList());
    // The switch of setInitialFails, taken (it fires once).
    int takeInitialFail(Service service);
    bool isServiceNull(Service service) const;
    bool isGetterNull(const QString& op) const;
    // The result chosen for op's next answer: the next one-shot, else the standing one, else none.
    std::optional<Result> takeResult(const QString& op);
    // takeResult's result, or dflt; *error gets its error (0 without a chosen result).
    int resultOr(const QString& op, int dflt, int* error = nullptr);
    XSW_MeetingWidgetContainerSP meetingWidgetContainer() const;

    // ---- Login and connection (xs_control_login.cpp) ----

    // The connection drops: 1->2, then retries 2->3->2 until connectionBack.
    void connectionLost();
    // The connection returns: 3->1.
    void connectionBack();
    // Logged in on another device: 1->0 with reason 7.
    void kickedElsewhere();

    // ---- Presence (xs_control_presence.cpp) ----

    // Another user's status changes (service and presence-object signals).
    void setPresence(const QString& account, int status);
    // Another user's whole record changes.
    void setPresenceData(const QString& account, const XS_PresCommData& data);
    // The own record changes from elsewhere (another device).
    void setOwnPresence(const XS_PresMyData& data);
    // A friend comes online (sigFriendOnlineTone).
    void friendOnline(const QString& account);

    // ---- Contacts (xs_control_contact.cpp) ----

    // A remote contact event, named by the signal it causes with that signal's arguments:
    // "sigContactRecvAddReq" (account; also sigPresAddReq), "sigPresAddReq" (account),
    // "sigContactInfoChanged" (id, changed XS_ContactData), "sigContactGroupAdd" (name),
    // "sigContactGroupDel" (name), "sigContactAddAnomaly" (account, id), "sigContactDelAnomaly"
    // (account, id), "sigContactInfoGetRst" (key, XS_ContactData), "sigContactMyInfoChanged" ().
    void contactEvent(const QString& signal, const QVariantList& args = QVariantList());

    // ---- Groups (xs_control_group.cpp) ----

    // The group's administrator invites the user: a kind-2 system message; returns its id.
    QString groupInvite(const QString& groupId, const QString& admin);
    // Somebody asks to join a group the user administers; returns the system message id.
    QString groupJoinRequest(const QString& groupId, const QString& account, const QString& name, const QString& info);
    // A remote group event, named by the signal of XS_GroupService or XS_Group it causes, with that
    // signal's arguments (group id first): "sigMemberEnter", "sigMemberLeft", "sigGroupDismissed",
    // "sigMemberRemoved", "sigGroupChanged", "sigGroupAdminChanged", "sigInvitationRst",
    // "sigRequestRst", "sigStatusChanged", ... The world changes as the signal says.
    void groupEvent(const QString& signal, const QVariantList& args = QVariantList());

    // ---- IM (xs_control_im.cpp) ----

    // An arrival of any kind; returns the new message id. chatKind 0 one-to-one (chatOrPeer = the
    // peer), 1 multi-party, 2 fixed group (chatOrPeer = the chat or group id), 3 system chat.
    // msgType EnImMsgType; payload by kind: "text" (text, SMS, location, notification, system
    // content; a card as "name||number"), "fileName", "fileSize", "data" (QByteArray content),
    // "duration", "state", "systemType", "peerNumber", "mediaType", "isOutgoing", "startTime",
    // "endTime", "filePath" (recording), "read". A failed send is chosen with setNextResult on
    // the send operation ("XS_ImUnifiedChat::sendText", ...). A multi-party chat the user never
    // had is made by the arrival: the sender chairs it, "members" (QStringList) and "subject" of
    // the payload complete it.
    QString injectMessage(int chatKind, const QString& chatOrPeer, const QString& sender, int msgType,
                          const QVariantMap& payload = QVariantMap());
    // Another user (creator) makes a multi-party chat with the user and members (chatId empty: a
    // new id), or adds the user to its chat chatId, one the user never had or left: the user's copy
    // of the chat (creator chairs a new one), its members and the creator's membership
    // notification are stored, then the signals the user sees follow (sigMembersUpdated on a live
    // chat; the IM service's sigMessageArrived of kind 1; the conversation's arrival). The chat
    // id; "" when refused (the user is in that chat already; an id of another kind of chat; a
    // creator or member who is no account; more than 40 members).
    QString peerMultiChat(const QString& creator, const QStringList& members, const QString& subject = QString(),
                          const QString& chatId = QString());
    // The course of a transfer of a file, picture, voice clip or card: steps of "NN" (percent),
    // "ok", "fail", "reject", "cancel", "deliver", "timeout", played in order. Progress and "ok"
    // for an offer not taken yet wait for its accept.
    void scriptTransfer(const QString& msgId, const QStringList& steps);
    // The peer types (sigComposing(true)).
    void peerTyping(const QString& peer);
    // Every message is read elsewhere (sigAllUnreadMsgsCleared).
    void markAllRead();
    // A chat event, named by the signal of XS_ImUnifiedChat, XS_ImChatMember or XS_ImService it
    // causes, with that signal's arguments: "sigMembersUpdated" (joined, left), "sigExitTempGroup",
    // "sigUnifiedChatChanged" (new subject), "sigPartStateChanged" (account, state),
    // "sigPartSpeaking" and "sigStatusChanged" (account, value), "sigGroupAdminChanged",
    // "sigComposing", "sigShareStarted", "sigGroupCallRst", "sigConfCloseRst", "sigConfMuteRst",
    // "sigConfUnmuteRst", "sigLoginResult", "sigAddMemberRst".
    void chatEvent(const QString& chatId, const QString& signal, const QVariantList& args = QVariantList());

    // ---- Calls (xs_control_call.cpp) ----

    // An incoming call; returns its id (ZELQ_INVALID_ID when refused). With confOrChatId it is the
    // call of a running conference (conference and call flags set, getConfId() its id, the user
    // called in: participant state 2): a conference by its id, or the one of a multi-party chat or
    // fixed group that both the user and the caller are members of (made when none runs: the
    // caller chairs it, a group call). Answering joins it (the user's state 1, the conference
    // running; a meeting's conference shows in the conference window); refusing leaves it.
    ZELQ_ULONG incomingCall(const QString& peer, bool video = false, bool meeting = false, bool groupCall = false,
                            const QString& subject = QString(), const QString& name = QString(), const QString& confOrChatId = QString());
    // The peer takes the user's call (sigCallConnected(callType)).
    void peerAnswer(ZELQ_ULONG callId, int callType);
    // The peer ends the call (reason 0 normal, 1 busy, 2 rejected, 3 unreachable).
    void peerHangup(ZELQ_ULONG callId, int reason);
    void peerHold(ZELQ_ULONG callId);
    void peerUnhold(ZELQ_ULONG callId);
    // The peer's video: "sigAddVideoRequest", "sigAddVideoCancel", "sigAddVideoReject",
    // "sigVideoAdded", "sigVideoRemoved".
    void peerVideo(ZELQ_ULONG callId, const QString& signal);
    // A network quality report (level 0 good, 1 fair, other poor) with its figures.
    void qos(ZELQ_ULONG callId, int level, const XS_QosInfoData& figures);
    // The network of a call turns good (0), fair (1) or poor (2): a report now, and every later
    // report of the call's steady rhythm carries figures of that level.
    void setNetwork(ZELQ_ULONG callId, int level);
    // The peer of the user's connected one-to-one call escalates it with others (accounts): a
    // running conference that the peer chairs, with the user, the peer, the others (and the
    // members of the user's chat tempGroupId) in it, becomes the call's conference (stored, then
    // sigTwoToThreeArrived). With tempGroupId the conference is that multi-party chat's: the
    // user's copy of the chat is made (the peer chairs it) or completed, with the peer's
    // membership notification; empty = a conference without a chat. The conference id; "" when
    // refused (no such call, fewer than three people, someone who is no account, the chat's
    // conference runs already).
    QString twoToThreeArrived(const QString& tempGroupId, ZELQ_ULONG callId, const QStringList& others = QStringList());
    void closeTwoToThree(ZELQ_ULONG callId, int code);

    // ---- Meetings (xs_control_meeting.cpp) ----

    // A conference event, named by the signal of the meeting service or one of its objects it
    // causes, with that signal's arguments (conference id first where it has one):
    // "sigStateChanged", "sigConfInfoChanged" (id, new subject, new start), "sigConferenceCanceled",
    // "sigConferenceInvited", "sigJoinResult", "sigPartStateChanged" (id, account, state),
    // "sigRefurbishRst", "sigLoginResult", "sigConfHangupRst", "sigJoinConfRst", "sigLeaveConfRst";
    // "sigNewConferenceScheduled" (chair, subject, start, minutes) books one with the user in it;
    // "locked" (id, on) locks a conference against joining.
    void meetingEvent(const QString& signal, const QVariantList& args = QVariantList());

    // ---- Operations and maintenance (xs_control_om.cpp) ----

    void setUpgradeAnswer(int force, const QString& version, const QString& address, const QString& notes);
    void setUploadResult(int code);

    // ---- Simulated peers (xs_control_peers.cpp) ----

    // Scripted other users (answer chats, take or refuse calls, join conferences); off by default
    // unless the world file turns them on.
    void setScriptedPeers(bool on);

private:
    XS_LocalControl();

    mutable QMutex m_mutex;
    QList<LogEntry> m_log;
    QHash<int, int> m_initialFails;
    QSet<int> m_nullServices;
    QSet<QString> m_nullGetters;
    QHash<QString, Result> m_results;
    QHash<QString, QQueue<Result>> m_nextResults;
    XSW_MeetingWidgetContainerSP m_widgetContainer;
};
