// Call hooks of the control object, with the call service.
#include "xs_control.h"

#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localimotherside.h"
#include "xs_localimservice.h"
#include "xs_localimpeerchat.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localmeetingstore.h"
#include "xs_localshared.h"

namespace {

// Builds the key that a hook is logged under and, where it posts an event itself, delivered under.
// "peerHold" gives "XS_LocalControl::peerHold".
QString controlHook(const char* name)
{
    return QStringLiteral("XS_LocalControl::") + QLatin1String(name);
}

using XS_LocalShared::k;

// Gives a null call when no call service is active, so each hook tests the result before using it.
XS_LocalCallCallSP callOf(ZELQ_ULONG callId)
{
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    return calls ? calls->call(callId) : XS_LocalCallCallSP();
}

// The member accounts of owner's copy of a multi-party chat, in order.
QStringList chatMembers(const QString& owner, const QString& chatId)
{
    // Stays empty when no row matches. incomingCall then refuses, as neither party is in the list,
    // while twoToThreeArrived simply gains nobody.
    QStringList out;
    for (const QVariantMap& r : XS_LocalImStore::instance()->world().select(
             QStringLiteral("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY position"), {{k("o"), owner}, {k("c"), chatId}}))
        out.append(r.value(k("account")).toString());
    return out;
}

// Whether account shows present to the user: neither offline nor hidden.
bool escalationReaches(const QString& account)
{
    const int status = XS_LocalImStore::instance()->world()
                           .scalar(QStringLiteral("SELECT status FROM presence WHERE account = :a"), {{k("a"), account}}, 4)
                           .toInt();
    // twoToThreeArrived turns this answer into participant state 1 or 0.
    return status != 3 && status != 4;
}

// A running conference that chair started with people (chatId: the chat it belongs to); each
// person's presence in it as given in states (absent when not given). Its id, "" on failure.
QString peerConference(const QString& chair, const QStringList& people, const QHash<QString, int>& states, const QString& subject, bool video,
                       const QString& chatId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    XS_MeetingManageConfInfo info = XS_LocalMeetingStore::runningInfo(chair, subject, video ? EN_MEETING_MEDIA_VIDEO : EN_MEETING_MEDIA_VOICE);
    QList<XS_MeetingManagePartInfo> parts;
    for (const QString& who : people) {
        XS_MeetingManagePartInfo p;
        p.number = who;
        p.name = store->personName(who);
        parts.append(p);
    }
    // The count is at least 3 even for a smaller list: 2 people give 3, 5 people give 5. The cast
    // gives qMax two arguments of the same type.
    info.attendeeCount = qMax(3, int(parts.size()));
    QString confId;
    // The conference, its participant states and the attendance marks are written in one
    // transaction, and any failing step makes the lambda return false.
    const bool ok = store->world().transaction([&] {
        confId = meetings->create(chair, info, parts, chatId);
        if (confId.isEmpty())
            return false;
        // Those in at once attended it: it is among their past conferences as well.
        for (auto it = states.constBegin(); it != states.constEnd(); ++it) {
            // State 0 is skipped, which leaves that person as create stored them. Only state 1
            // counts as attendance, and only for real accounts, since a caller may be a bare
            // number.
            if (it.value() != 0 && !meetings->setParticipantState(confId, it.key(), it.value()))
                return false;
            if (it.value() == 1 && store->isAccount(it.key()))
                meetings->markAttended(it.key(), confId);
        }
        return true;
    });
    // confId may already be filled when a later step fails, so the outcome of the transaction
    // decides and not the string.
    return ok ? confId : QString();
}

} // namespace

ZELQ_ULONG XS_LocalControl::incomingCall(const QString& peer, bool video, bool meeting, bool groupCall, const QString& subject,
                                         const QString& name, const QString& confOrChatId)
{
    // Recorded ahead of the checks, so refused calls appear in the log too.
    record(controlHook("incomingCall"), {peer, video, meeting, groupCall, subject, name, confOrChatId});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
    const QString owner = backend->currentAccount();
    const QString number = store->peerId(peer);
    // Nothing has been stored yet at this point, so a refusal here leaves no trace but the log
    // entry.
    if (!calls || owner.isEmpty() || !backend->isReady() || number.isEmpty() || number == owner)
        return ZELQ_INVALID_ID;
    XS_LocalCallCall::Setup setup;
    setup.owner = owner;
    setup.peerNumber = number;
    // Left empty for a number that is no account; twoToThreeArrived later refuses to escalate such
    // a call.
    setup.peerAccount = store->isAccount(number) ? number : QString();
    setup.peerName = name.isEmpty() ? store->personName(number) : name;
    setup.video = video;
    setup.conference = meeting || groupCall;
    setup.meeting = meeting;
    setup.groupCall = groupCall;
    setup.subject = subject;
    if (!confOrChatId.isEmpty()) {
        // The call of a running conference: a conference by its id, or the one of a chat (started
        // by the caller when the chat has none running yet).
        QVariantMap conf = meetings->row(confOrChatId);
        // No conference has this id, so it is tried as the id of a fixed group or multi-party
        // chat.
        if (conf.isEmpty()) {
            const QString chatId = confOrChatId;
            const bool isGroup = store->isGroupId(chatId);
            const QVariantMap chat = store->chatRow(owner, chatId);
            // Stays empty for an unknown chat, one of another kind or one the user is no longer a
            // member of, and the check below then refuses the call.
            QStringList members;
            if (isGroup)
                members = store->groupMembers(chatId);
            else if (chat.value(k("kind")).toInt() == 1 && chat.value(k("isMember")).toInt())
                members = chatMembers(owner, chatId);
            if (!members.contains(owner) || !members.contains(number))
                return ZELQ_INVALID_ID;
            conf = meetings->runningOfChat(chatId);
            if (conf.isEmpty()) {
                const XS_LocalImUnifiedChatSP live = XS_LocalImUnifiedChat::open(owner, chatId, isGroup ? 2 : 1);
                // The name is cut to 30 characters before the tag and chat id are added, so a long
                // name cannot cut those off. A chat that does not open gives an empty name.
                const QString title = (live ? live->getName() : QString()).left(30) + XS_LocalMeetingStore::chatTag() + chatId;
                // Only the caller starts with state 1. The user is listed as a participant but
                // gets state 2 further down, as for a conference that was already running.
                conf = meetings->row(peerConference(number, members, {{number, 1}}, title, video, chatId));
            }
        }
        // Covers both a conference that could not be made or found and one that was found by its
        // id but has ended.
        if (conf.isEmpty() || conf.value(k("state")).toInt() == EN_MEETING_STATE_ENDED)
            return ZELQ_INVALID_ID;
        // A conference tied to a chat makes this a group call, and one without a chat counts as a
        // meeting unless groupCall was asked for. With both flags false, a chat's conference gives
        // groupCall true and meeting false, a plain one the reverse.
        const bool ofChat = !conf.value(k("chatId")).toString().isEmpty();
        setup.confId = conf.value(k("conferenceId")).toString();
        setup.conference = true;
        setup.groupCall = groupCall || ofChat;
        setup.meeting = meeting || !setup.groupCall;
        // A subject passed to the hook wins over the stored one.
        if (setup.subject.isEmpty())
            setup.subject = conf.value(k("subject")).toString();
        // The user is being called into it.
        if (!meetings->setParticipantState(setup.confId, owner, 2))
            return ZELQ_INVALID_ID;
        // The lambda runs later from the queue, so it captures copies and not references to these
        // locals.
        const QString confId = setup.confId;
        backend->post(controlHook("incomingCall"), nullptr, [confId, owner] {
            emit XS_LocalMeetingStore::instance()->participantStateChanged(confId, owner, 2);
        });
    }
    // Offered last, so that for a conference the user's state 2 is already stored when the call
    // comes into being.
    return calls->offer(setup)->getCallId();
}

void XS_LocalControl::peerAnswer(ZELQ_ULONG callId, int callType)
{
    record(controlHook("peerAnswer"), {callId, callType});
    // Only a call that is still dialing can be answered; in another state the hook is logged and
    // does nothing.
    if (const XS_LocalCallCallSP call = callOf(callId); call && call->state() == XS_LocalCallCall::Dialing)
        call->connectNow(callType);
}

void XS_LocalControl::peerHangup(ZELQ_ULONG callId, int reason)
{
    record(controlHook("peerHangup"), {callId, reason});
    // Unlike peerAnswer this does not look at the state: the call gets the reason whatever stage
    // it is in.
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->end(reason);
}

void XS_LocalControl::peerHold(ZELQ_ULONG callId)
{
    record(controlHook("peerHold"), {callId});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->peerHeld(true);
}

void XS_LocalControl::peerUnhold(ZELQ_ULONG callId)
{
    record(controlHook("peerUnhold"), {callId});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->peerHeld(false);
}

void XS_LocalControl::peerVideo(ZELQ_ULONG callId, const QString& signal)
{
    record(controlHook("peerVideo"), {callId, signal});
    // The name is handed on unchanged; the call object decides what it means.
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->peerVideo(signal);
}

void XS_LocalControl::qos(ZELQ_ULONG callId, int level, const XS_QosInfoData& figures)
{
    // The figures are wrapped in a QVariant for the log, where LogEntry::toString can show a
    // struct only by its type name.
    record(controlHook("qos"), {callId, level, QVariant::fromValue(figures)});
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->setQos(level, figures);
}

void XS_LocalControl::setNetwork(ZELQ_ULONG callId, int level)
{
    record(controlHook("setNetwork"), {callId, level});
    // The log keeps the level as given, while the call gets it limited to 0..2: -1 becomes 0 and 5
    // becomes 2.
    if (const XS_LocalCallCallSP call = callOf(callId))
        call->setNetwork(qBound(0, level, 2));
}

QString XS_LocalControl::twoToThreeArrived(const QString& tempGroupId, ZELQ_ULONG callId, const QStringList& others)
{
    // The same key serves the log, the announcement in the chat and the posted signals, so one
    // delay or withhold set on it applies to the signals posted below.
    const QString op = controlHook("twoToThreeArrived");
    record(op, {tempGroupId, callId, others});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = backend->currentAccount();
    const XS_LocalCallCallSP call = callOf(callId);
    // Needs a connected one-to-one call whose peer is an account, because that peer becomes the
    // chair of the new conference.
    if (owner.isEmpty() || !backend->isReady() || !call || call->state() != XS_LocalCallCall::Connected || call->setup().conference
        || call->setup().peerAccount.isEmpty())
        return QString();
    // The caller chairs; the user, the caller, the people the caller brings and the members of
    // the user's chat of that id are in at once.
    const QString chair = call->setup().peerAccount;
    // The chair comes first and the user second; a conference without a chat lists the names in
    // this order in its subject.
    QStringList people{chair, owner};
    QStringList named = others;
    // An id that is not a multi-party chat of the user adds nobody here; whether it can be used is
    // settled by the join below.
    if (!tempGroupId.isEmpty() && store->chatRow(owner, tempGroupId).value(k("kind")).toInt() == 1)
        named += chatMembers(owner, tempGroupId);
    for (const QString& any : std::as_const(named)) {
        // Ids are brought to one form before the duplicate test, so a person named twice counts
        // once. One unknown person refuses the whole escalation while nothing is stored yet.
        const QString who = store->peerId(any);
        if (who.isEmpty() || !store->isAccount(who))
            return QString();
        if (!people.contains(who))
            people.append(who);
    }
    // The chair and the user already make two, so at least one other person is needed. Naming only
    // the chair in others leaves two and is refused.
    if (people.size() < 3)
        return QString();
    // The caller and the user are in at once; those the caller brings when they can answer: a
    // person offline is no part of the talk.
    QHash<QString, int> states;
    // The whole chain of conditions feeds the choice: with a third person whose status is 3, the
    // states are 1, 1 and 0.
    for (const QString& who : std::as_const(people))
        states.insert(who, who == chair || who == owner || escalationReaches(who) ? 1 : 0);
    QString confId;
    QStringList joined;
    // With no chat to name it after, the conference takes the people's names as its subject, or
    // the account where a name is empty.
    if (tempGroupId.isEmpty()) {
        QStringList names;
        for (const QString& who : std::as_const(people))
            names.append(store->personName(who).isEmpty() ? who : store->personName(who));
        confId = peerConference(chair, people, states, names.join(QStringLiteral("、")), call->setup().video, QString());
    } else {
        // An empty optional means the join was refused, which differs from a list with nobody new
        // in it.
        const std::optional<QStringList> added = XS_LocalImPeerChat::join(owner, tempGroupId, chair, people, QString());
        if (!added || !XS_LocalMeetingStore::instance()->runningOfChat(tempGroupId).isEmpty())
            return QString();
        joined = *added;
        const XS_LocalImUnifiedChatSP chat = XS_LocalImUnifiedChat::open(owner, tempGroupId, 1);
        const QString title = (chat ? chat->getName() : QString()).left(30) + XS_LocalMeetingStore::chatTag() + tempGroupId;
        // The members are read again after the join, so the conference gets the chat's stored
        // membership, newcomers included, and not just the people named here.
        confId = peerConference(chair, chatMembers(owner, tempGroupId), states, title, call->setup().video, tempGroupId);
    }
    if (confId.isEmpty())
        return QString();
    XS_LocalMeetingStore::instance()->markAttended(owner, confId);
    // The conference is stored before the call is moved to it, so its subject can be read back
    // from the row.
    call->escalate(confId, !tempGroupId.isEmpty(), XS_LocalMeetingStore::instance()->row(confId).value(k("subject")).toString());
    if (!tempGroupId.isEmpty())
        XS_LocalImPeerChat::announce(owner, tempGroupId, chair, joined, op, false);
    // Runs later, so everything is captured by value. The new conference is announced before its
    // participants, so that listeners know it when the states arrive.
    backend->post(op, nullptr, [owner, tempGroupId, callId, confId, people] {
        XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
        emit meetings->conferenceAdded(confId);
        // States are read at delivery and not captured, so the signals carry what is stored by
        // then; people in state 0 or below are passed over.
        for (const QString& who : people)
            if (const int state = meetings->participantState(confId, who); state > 0)
                emit meetings->participantStateChanged(confId, who, state);
        const QSharedPointer<XS_LocalImService> im = XS_LocalImService::active();
        // The user may have logged out or switched accounts since the post. The meeting store's
        // signals still go out then, but the IM signal is held back.
        if (im && XS_LocalBackend::instance()->currentAccount() == owner)
            emit im->sigTwoToThreeArrived(tempGroupId, callId);
    });
    // Every member's account holds the conference's chat as the user's does, with the news of who
    // joined it; those new to it get it whole. After the user's own news, which comes first.
    if (!tempGroupId.isEmpty())
        XS_LocalImOtherSide::keepMembers(owner, tempGroupId, joined, {});
    return confId;
}

void XS_LocalControl::closeTwoToThree(ZELQ_ULONG callId, int code)
{
    record(controlHook("closeTwoToThree"), {callId, code});
    const XS_LocalCallCallSP call = callOf(callId);
    if (!call)
        return;
    // The escalation is over for this call: it is told, then it ends.
    XS_LocalBackend::instance()->post(controlHook("closeTwoToThree"), nullptr, [call, callId, code] { emit call->sigCallCloseTwoToThree(callId, code); });
    // The posted lambda holds its own copy of call, so the signal can still be emitted on it after
    // this has ended the call with reason 0, a normal end.
    call->end(0);
}
