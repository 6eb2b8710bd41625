// IM hooks of the control object, with the IM and conversation services.
#include "xs_control.h"

#include "xs_localbackend.h"
#include "xs_localconversationservice.h"
#include "xs_localimpeerchat.h"
#include "xs_localimservice.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localmediafiles.h"
#include "xs_localmeetingstore.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

// Builds each hook's full name once and keeps it. The reference points into the hash, so a caller
// that holds the name across further calls takes a copy, as peerMultiChat and chatEvent do.
const QString& hook(const char* name)
{
    static QHash<QString, QString> names;
    const QString key = QLatin1String(name);
    auto it = names.find(key);
    // The first use of "chatEvent" stores "XS_LocalControl::chatEvent"; later calls find it under
    // the short name.
    if (it == names.end())
        it = names.insert(key, QStringLiteral("XS_LocalControl::") + key);
    return *it;
}

// The live chat of the signed-in user for a chat id or peer, made when the chat exists.
XS_LocalImUnifiedChatSP chatOf(const QString& chatOrPeer)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    if (owner.isEmpty() || !XS_LocalBackend::instance()->isReady())
        return {};
    // A stored chat comes first because its row knows the kind. Only without a row is the kind
    // worked out from the id: 2 for a fixed group, otherwise 0 for a single peer.
    const QVariantMap row = store->chatRow(owner, chatOrPeer);
    if (!row.isEmpty())
        return XS_LocalImUnifiedChat::open(owner, chatOrPeer, row.value(k("kind")).toInt());
    if (store->isGroupId(chatOrPeer))
        return XS_LocalImUnifiedChat::open(owner, chatOrPeer, 2);
    const QString peer = store->peerId(chatOrPeer);
    // An id that resolves to no peer, or to the user's own account, gives a null pointer, which
    // chatEvent treats as nothing to do.
    return peer.isEmpty() || peer == owner ? XS_LocalImUnifiedChatSP() : XS_LocalImUnifiedChat::open(owner, peer, 0);
}

} // namespace

// Makes a message arrive for the signed-in user and returns its id, or an empty string if it is
// refused. Chat and sender are settled first, then the values are gathered with defaults by type,
// and the store takes them in at the end.
QString XS_LocalControl::injectMessage(int chatKind, const QString& chatOrPeer, const QString& sender, int msgType, const QVariantMap& payload)
{
    record(hook("injectMessage"), {chatKind, chatOrPeer, sender, msgType});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = backend->currentAccount();
    // The message types this hook accepts. Others, such as 6, are refused before anything is
    // touched.
    static const QSet<int> kinds = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 256, 257, 258};
    if (owner.isEmpty() || !backend->isReady() || !kinds.contains(msgType))
        return QString();
    QString chatId;
    // May be empty at this point. Kind 0 fills it in and kind 3 replaces it; kinds 1 and 2 need a
    // sender that resolves, or the check after the switch refuses the message.
    QString from = store->peerId(sender);
    switch (chatKind) {
    case 0:
        chatId = store->peerId(chatOrPeer);
        // In a chat with one peer, a message without a sender comes from that peer.
        if (from.isEmpty())
            from = chatId;
        break;
    case 1:
        // A chat without a row reads as kind 0, so this holds only for a multi-party chat that is
        // already stored.
        if (store->chatRow(owner, chatOrPeer).value(k("kind")).toInt() == 1) {
            chatId = chatOrPeer;
        } else if (!from.isEmpty()) {
            // A multi-party chat the user never had: the sender made it with the user (and the
            // payload's "members"); its first message is what the user sees of it.
            if (XS_LocalImPeerChat::join(owner, chatOrPeer, from, payload.value(k("members")).toStringList(), payload.value(k("subject")).toString()))
                chatId = chatOrPeer;
        }
        break;
    case 2:
        // An id that is no group leaves chatId empty, and the common check below turns the message
        // away.
        if (store->isGroupId(chatOrPeer))
            chatId = chatOrPeer;
        break;
    case 3:
        // The caller's chat and sender are not used for system messages; both are fixed here.
        chatId = XS_LocalImStore::systemChatId();
        from = k("system");
        break;
    default: break;
    }
    // System messages live in the system chat only, and the system chat holds nothing else.
    if (chatId.isEmpty() || from.isEmpty() || chatId == owner || (msgType == EN_IM_MSG_SYSTEM) != (chatKind == 3))
        return QString();
    // The columns every type shares. isSend 0 marks the message as incoming, and the system chat's
    // messages carry no sender name.
    QVariantMap values{{k("owner"), owner},
                       {k("chatId"), chatId},
                       {k("chatKind"), chatKind},
                       {k("msgType"), msgType},
                       {k("isSend"), 0},
                       {k("senderAccount"), from},
                       {k("senderName"), chatKind == 3 ? QString() : store->personName(from)},
                       {k("state"), payload.value(k("state"), 0).toInt()},
                       {k("text"), payload.value(k("text")).toString()}};
    // Notifications, calls and recordings count as read on arrival and other types as unread,
    // unless the payload's "read" says otherwise.
    const bool noRow = msgType == EN_IM_MSG_NOTIFICATION || msgType == EN_IM_MSG_CALL || msgType == EN_IM_MSG_RECORD;
    values.insert(k("isRead"), payload.value(k("read"), noRow).toBool() ? 1 : 0);
    // Content given in the payload is used as it is; the cases below make up a file name or data
    // only where one is empty.
    QByteArray data = payload.value(k("data")).toByteArray();
    QString fileName = payload.value(k("fileName")).toString();
    switch (msgType) {
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    case EN_IM_MSG_FILE3:
        if (fileName.isEmpty())
            fileName = k("file.bin");
        // The filler gets the size the payload announces, or 1024 if it names none.
        if (data.isEmpty())
            data = XS_LocalMediaFiles::filler(payload.value(k("fileSize"), 1024).toLongLong());
        break;
    case EN_IM_MSG_IMAGE:
        if (fileName.isEmpty())
            fileName = k("picture.png");
        if (data.isEmpty())
            data = XS_LocalMediaFiles::png();
        break;
    case EN_IM_MSG_VOICE:
        if (fileName.isEmpty())
            fileName = k("clip.amr");
        // Must be set before the clip is made, because the generated audio takes its length from
        // this value. The default is 3.
        values.insert(k("duration"), payload.value(k("duration"), 3).toInt());
        if (data.isEmpty())
            data = XS_LocalMediaFiles::amr(values.value(k("duration")).toInt());
        break;
    case EN_IM_MSG_VCARD: {
        if (fileName.isEmpty())
            fileName = k("card.vcf");
        // A card given as "name||number" is made into a vCard; the summary is known once read.
        const QString summary = values.value(k("text")).toString();
        // A text of "Ann||555" is cut at the bars into the name "Ann" and the number "555".
        // Without bars the whole text is the name and the number is empty.
        if (data.isEmpty())
            data = XS_LocalMediaFiles::vcard(summary.section(QStringLiteral("||"), 0, 0), summary.section(QStringLiteral("||"), 1, 1));
        values.insert(k("text"), QString());
        break;
    }
    // Without a number of its own, the message takes the chat id as the peer's number.
    case EN_IM_MSG_IPSMS: values.insert(k("peerNumber"), payload.value(k("peerNumber"), chatId).toString()); break;
    case EN_IM_MSG_SYSTEM: values.insert(k("systemType"), payload.value(k("systemType"), 0).toInt()); break;
    case EN_IM_MSG_CALL: {
        // Times are in seconds since the epoch. A missing start is now, and a missing end equals
        // the start: a start of 100 alone gives 100 to 100, a call of no length.
        const qint64 start = payload.value(k("startTime"), backend->now().toSecsSinceEpoch()).toLongLong();
        values.insert(k("peerNumber"), payload.value(k("peerNumber"), from).toString());
        values.insert(k("startTime"), start);
        values.insert(k("endTime"), payload.value(k("endTime"), start).toLongLong());
        values.insert(k("mediaType"), payload.value(k("mediaType"), 0).toInt());
        values.insert(k("isOutgoing"), payload.value(k("isOutgoing"), 0).toInt());
        break;
    }
    case EN_IM_MSG_RECORD: {
        // Times default as for a call. A recording is given by its file path; no content is
        // generated for it.
        const qint64 start = payload.value(k("startTime"), backend->now().toSecsSinceEpoch()).toLongLong();
        values.insert(k("filePath"), payload.value(k("filePath")).toString());
        values.insert(k("startTime"), start);
        values.insert(k("endTime"), payload.value(k("endTime"), start).toLongLong());
        break;
    }
    default: break;
    }
    // Outside the switch on purpose: a file name or data in the payload is kept for the types
    // without defaults too.
    if (!fileName.isEmpty())
        values.insert(k("fileName"), fileName);
    if (!data.isEmpty()) {
        values.insert(k("data"), data);
        // The announced size may differ from the data held: 10 bytes with a fileSize of 5000 are
        // stored with a totalSize of 5000. Without fileSize it is the data's own length.
        values.insert(k("totalSize"), payload.value(k("fileSize"), data.size()).toLongLong());
    }
    return store->arrive(values, hook("injectMessage"));
}

// Another person makes a multi-party chat that includes the user, or adds the user to one. Returns
// the chat's id, or an empty string when nothing changed.
QString XS_LocalControl::peerMultiChat(const QString& creator, const QStringList& members, const QString& subject, const QString& chatId)
{
    const QString op = hook("peerMultiChat");
    record(op, {creator, members, subject, chatId});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return QString();
    // The caller may choose the id, for example to bring the user back into a known chat;
    // otherwise the store makes a new one.
    const QString id = chatId.isEmpty() ? store->newTempGroupId() : chatId;
    // Adding the user to a chat the user is in already is no change.
    const QVariantMap row = store->chatRow(owner, id);
    // Only a current membership stops here. A row with isMember 0, a chat the user is no longer
    // in, goes on to join.
    if (!row.isEmpty() && row.value(k("isMember")).toInt())
        return QString();
    // The optional tells failure from an empty list: a join that yields no names still counts as
    // done.
    const std::optional<QStringList> joined = XS_LocalImPeerChat::join(owner, id, creator, members, subject);
    if (!joined)
        return QString();
    // Announces the list that join returned, not the one the caller passed. injectMessage calls
    // the same join without this step, since there the first message makes the chat known.
    XS_LocalImPeerChat::announce(owner, id, creator, *joined, op, true);
    return id;
}

void XS_LocalControl::scriptTransfer(const QString& msgId, const QStringList& steps)
{
    record(hook("scriptTransfer"), {msgId, steps});
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    // The message must belong to the signed-in account; an unknown id or an empty script ends the
    // call after it was recorded.
    const XS_ImMessageSP message = store->message(owner, msgId);
    if (!message || steps.isEmpty())
        return;
    // Progress and arrival of an offer nobody took yet wait for the accept; everything else is now.
    const QVariantMap row = store->messageRow(owner, msgId);
    // Only the first step is tested, and it decides for the whole script: a number means progress.
    bool isNumber = false;
    steps.first().toInt(&isNumber);
    // An offer waits if it is incoming, still in state 0 and not fetched. Voice clips and vCards
    // are left out, so their scripts play at once.
    const bool waiting = !row.value(k("isSend")).toInt() && row.value(k("state")).toInt() == 0 && !row.value(k("fetched")).toInt()
        && row.value(k("msgType")).toInt() != EN_IM_MSG_VOICE && row.value(k("msgType")).toInt() != EN_IM_MSG_VCARD;
    // For a waiting offer, the steps "40", "ok" are kept with the message. A first step that is
    // neither a number nor "ok" is played now, even though nobody has taken the offer.
    if (waiting && (isNumber || steps.first() == QLatin1String("ok"))) {
        store->setScript(msgId, steps);
        return;
    }
    XS_LocalImStore::playSteps(message, steps, hook("scriptTransfer"));
}

// Typing reaches only a chat that is live at delivery; liveChat is asked then, and without such a
// chat nothing happens. Nothing is stored.
void XS_LocalControl::peerTyping(const QString& peer)
{
    record(hook("peerTyping"), {peer});
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    const QString chatId = XS_LocalImStore::instance()->peerId(peer);
    // Owner and chat id are fixed now, so the event stays with the account that was signed in when
    // it was raised.
    XS_LocalBackend::instance()->post(hook("peerTyping"), nullptr, [owner, chatId] {
        if (const XS_LocalImUnifiedChatSP chat = XS_LocalImStore::instance()->liveChat(owner, chatId))
            emit chat->sigComposing(1);
    });
}

void XS_LocalControl::markAllRead()
{
    record(hook("markAllRead"), {});
    // Covers the account signed in at this moment; the hook's name goes along as the origin of the
    // change.
    XS_LocalConversationService::clearAllUnread(XS_LocalBackend::instance()->currentAccount(), hook("markAllRead"));
}

// Finds the chat, opening it if need be, and then acts by signal name. Some branches change the
// chat or a running meeting first; the last one only emits.
void XS_LocalControl::chatEvent(const QString& chatId, const QString& signal, const QVariantList& args)
{
    record(hook("chatEvent"), QVariantList{chatId, signal} + args);
    const XS_LocalImUnifiedChatSP chat = chatOf(chatId);
    if (!chat)
        return;
    const QString op = hook("chatEvent");
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    // The chat's running meeting, or an empty id if there is none. The participant branches below
    // depend on it.
    const QString conf = meetings->runningOfChat(chat->chatId()).value(k("conferenceId")).toString();
    // Of use only to the branches whose first argument is an account: participant state, speaking
    // and status.
    const QString account = backend->canonical(args.value(0).toString());
    if (signal == QLatin1String("sigMembersUpdated")) {
        chat->changeMembers(args.value(0).toStringList(), args.value(1).toStringList(), op, true);
    } else if (signal == QLatin1String("sigExitTempGroup")) {
        // The multi-party chat ended for the user.
        chat->leave(true);
    } else if (signal == QLatin1String("sigUnifiedChatChanged")) {
        // Only a multi-party chat, kind 1, gets a new subject, and an empty one is not written.
        // The signal below goes out either way.
        if (chat->kind() == 1 && !args.value(0).toString().isEmpty())
            XS_LocalImStore::instance()->world().exec(QStringLiteral("UPDATE chats SET subject = :s WHERE owner = :o AND chatId = :c"),
                                                      {{k("s"), args.value(0).toString()}, {k("o"), chat->owner()}, {k("c"), chat->chatId()}});
        // The queued function holds the chat by shared pointer, so it still exists when the signal
        // is emitted.
        backend->post(op, nullptr, [chat] { emit chat->sigUnifiedChatChanged(chat->chatId()); });
    } else if (signal == QLatin1String("sigPartStateChanged")) {
        const int state = args.value(1).toInt();
        // Without a running meeting, or if the store does not take the new state, the event ends
        // without a signal.
        if (conf.isEmpty() || !meetings->setParticipantState(conf, account, state))
            return;
        // This change is emitted by the meeting store, not by the chat.
        backend->post(op, nullptr, [conf, account, state] { emit XS_LocalMeetingStore::instance()->participantStateChanged(conf, account, state); });
    } else if (signal == QLatin1String("sigPartSpeaking") || signal == QLatin1String("sigStatusChanged")) {
        const int value = args.value(1).toInt();
        // The meeting keeps speaking as yes or no, while the member's signal below carries the
        // number itself: a value of 5 is stored as true and emitted as 5. Without a meeting only
        // the signal remains.
        if (signal == QLatin1String("sigPartSpeaking") && !conf.isEmpty())
            meetings->setSpeaking(conf, account, value != 0);
        const bool speaking = signal == QLatin1String("sigPartSpeaking");
        // The member is looked up at delivery; an account without a live member object in the chat
        // gets no signal.
        backend->post(op, nullptr, [chat, account, value, speaking] {
            if (const XS_ImChatMemberSP member = chat->liveMember(account)) {
                if (speaking)
                    emit member->sigPartSpeaking(value);
                else
                    emit member->sigStatusChanged(value);
            }
        });
    } else {
        // The chat's own signals, with their arguments.
        const int a = args.value(0).toInt();
        // Missing arguments read as 0, so sigGroupCallRst with only 3 is emitted as (3, 0).
        const int b = args.value(1).toInt();
        // The names are compared at delivery. A name that matches none of them ends quietly,
        // without the log entry that contactEvent and groupEvent write.
        backend->post(op, nullptr, [chat, signal, a, b] {
            if (signal == QLatin1String("sigGroupAdminChanged"))
                emit chat->sigGroupAdminChanged();
            else if (signal == QLatin1String("sigComposing"))
                emit chat->sigComposing(a);
            else if (signal == QLatin1String("sigShareStarted"))
                emit chat->sigShareStarted();
            else if (signal == QLatin1String("sigGroupCallRst"))
                emit chat->sigGroupCallRst(a, b);
            else if (signal == QLatin1String("sigConfCloseRst"))
                emit chat->sigConfCloseRst(a, b);
            else if (signal == QLatin1String("sigConfMuteRst"))
                emit chat->sigConfMuteRst(a, b);
            else if (signal == QLatin1String("sigConfUnmuteRst"))
                emit chat->sigConfUnmuteRst(a, b);
            else if (signal == QLatin1String("sigLoginResult"))
                emit chat->sigLoginResult(a, b);
            else if (signal == QLatin1String("sigAddMemberRst"))
                emit chat->sigAddMemberRst();
        });
    }
}
