/*
 * Puts the owner into a multi-party chat chaired by another account, and reports who came in. The
 * work is split in two: join checks the ids and writes the chat and its member rows in one
 * transaction, while announce changes no membership and only emits the signals and stores the
 * notification. The people join returns are those who were not members before, which is the list
 * announce needs, so join has to come first. The state both work on is the owner's own copy of the
 * chat, keyed by owner and chatId.
 */
#include "xs_localimpeerchat.h"

#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

using XS_LocalShared::MaxMembers;

} // namespace

// An id with no chat row yet also passes, since join uses this check before creating the chat.
// Blank ids, the system chat, ids that resolve to a person and group ids are refused first, so a
// new multi-party chat can't take one of them.
bool XS_LocalImPeerChat::isMultiChatId(const QString& owner, const QString& chatId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (chatId.trimmed().isEmpty() || chatId == XS_LocalImStore::systemChatId() || !store->peerId(chatId).isEmpty() || store->isGroupId(chatId))
        return false;
    const QVariantMap row = store->chatRow(owner, chatId);
    return row.isEmpty() || row.value(k("kind")).toInt() == 1;
}

// Returns nullopt when the request is refused or a write fails, and an empty list when everyone
// was already a member; callers must keep the two apart. One unknown member refuses the whole
// request before anything is written.
std::optional<QStringList> XS_LocalImPeerChat::join(const QString& owner, const QString& chatId, const QString& chairAny,
                                                    const QStringList& members, const QString& subject)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString chair = store->peerId(chairAny);
    if (owner.isEmpty() || chair.isEmpty() || chair == owner || !store->isAccount(chair) || !isMultiChatId(owner, chatId))
        return std::nullopt;
    QStringList wanted{chair};
    for (const QString& any : members) {
        const QString who = store->peerId(any);
        if (who.isEmpty() || !store->isAccount(who))
            return std::nullopt;
        if (!wanted.contains(who))
            wanted.append(who);
    }
    // The owner goes last even if named among the members: chair A with members B, owner, C gives
    // A, B, C, owner, which becomes the position order in a new chat.
    wanted.removeAll(owner);
    wanted.append(owner);
    XS_LocalWorld& world = store->world();
    const QVariantMap binds{{k("o"), owner}, {k("c"), chatId}};
    QStringList present;
    for (const QVariantMap& r : world.select(QStringLiteral("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c"), binds))
        present.append(r.value(k("account")).toString());
    QStringList joined;
    for (const QString& who : std::as_const(wanted))
        if (!present.contains(who))
            joined.append(who);
    // Only newcomers are added to the present count, so people named again don't use up the limit.
    if (present.size() + joined.size() > MaxMembers)
        return std::nullopt;
    const bool isNew = store->chatRow(owner, chatId).isEmpty();
    const bool ok = world.transaction([&] {
        if (isNew) {
            // The subject matters only for a new chat; an existing one keeps its title.
            const QString title = subject.trimmed().isEmpty() ? QString() : subject;
            if (!store->ensureChat(owner, chatId, 1, title, chair))
                return false;
        } else if (!world.exec(QStringLiteral("UPDATE chats SET isMember = 1 WHERE owner = :o AND chatId = :c"), binds)) {
            return false;
        }
        // With no members the query gives -1, so the pre-increment below starts at 0; if the
        // highest position is 3, the next member gets 4.
        int position = world.scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) FROM chat_members WHERE owner = :o AND chatId = :c"), binds, -1)
                           .toInt();
        // Read back from the stored row, so the chairman's role follows the chat's recorded chair,
        // even when an existing chat is joined with another chairAny.
        const QString chairNow = store->chatRow(owner, chatId).value(k("chairAccount")).toString();
        for (const QString& who : std::as_const(joined)) {
            const bool chairs = who == chairNow;
            if (!world.exec(QStringLiteral("INSERT INTO chat_members(owner, chatId, account, name, role, isChairman, position) "
                                           "VALUES (:o, :c, :a, :n, :r, :ch, :p)"),
                            {{k("o"), owner},
                             {k("c"), chatId},
                             {k("a"), who},
                             {k("n"), store->personName(who)},
                             {k("r"), chairs ? 2 : 0},
                             {k("ch"), chairs ? 1 : 0},
                             {k("p"), ++position}}))
                return false;
        }
        return true;
    });
    if (!ok)
        return std::nullopt;
    return joined;
}

// Returns an empty string, with no signal or message, when nobody joined.
QString XS_LocalImPeerChat::announce(const QString& owner, const QString& chatId, const QString& chair, const QStringList& joined,
                                     const QString& op, bool toService)
{
    if (joined.isEmpty())
        return QString();
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // The lambda holds copies of its values and looks the chat up when it runs; without a live
    // chat object no signal is emitted, but the notification below is stored regardless.
    XS_LocalBackend::instance()->post(op, nullptr, [owner, chatId, joined] {
        if (const XS_LocalImUnifiedChatSP chat = XS_LocalImStore::instance()->liveChat(owner, chatId)) {
            emit chat->sigMembersUpdated(joined, {});
            emit chat->sigUnifiedChatChanged(chatId);
        }
    });
    const QString from = store->peerId(chair);
    // The notification is stored as already read, with the chair as sender. Its text is "1"
    // followed by the accounts, so A and B joining gives "1||A||B".
    return store->arrive({{k("owner"), owner},
                          {k("chatId"), chatId},
                          {k("chatKind"), 1},
                          {k("msgType"), int(EN_IM_MSG_NOTIFICATION)},
                          {k("isRead"), 1},
                          {k("senderAccount"), from},
                          {k("senderName"), store->personName(from)},
                          {k("text"), (QStringList{QStringLiteral("1")} + joined).join(QStringLiteral("||"))}},
                         op, toService);
}
