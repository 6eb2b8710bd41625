#include "xs_localimotherside.h"

#include "xs_call.h"
#include "xs_im.h"
#include "xs_imcallresult.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localmediafiles.h"
#include "xs_localreceivepath.h"
#include "xs_localshared.h"
#include "xs_localworld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace {

using XS_LocalShared::k;

// Kinds of message kept for the other side: texts with their emoticons, files, pictures, and
// the voice clips and cards a colleague sends (the client sends neither, but its rows draw
// both sent and received). Locations come only from outside accounts; call records, notices and
// system messages are each side's own.
bool passesBetweenPeople(int msgType)
{
    switch (msgType) {
    case EN_IM_MSG_TEXT:
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    case EN_IM_MSG_FILE3:
    case EN_IM_MSG_IMAGE:
    case EN_IM_MSG_VOICE:
    case EN_IM_MSG_VCARD: return true;
    default: return false;
    }
}

bool carriesContent(int msgType)
{
    return msgType != EN_IM_MSG_TEXT;
}

// The content of a message sent from a file, stored once; -1 when there is none to keep.
qint64 blobOfFile(const QString& path, const QString& name)
{
    XS_LocalWorld& world = XS_LocalBackend::instance()->world();
    const qint64 limit = world.configInt(k("maxFileSizeKb"), 20480) * qint64(1024);
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).size() > limit || !file.open(QIODevice::ReadOnly))
        return -1;
    return world.insert(k("INSERT INTO blobs(name, data) VALUES (:n, :d)"), {{k("n"), name}, {k("d"), file.readAll()}});
}

// A picture (or clip) the sender's own copy shows from, as the user's sent pictures show from theirs: the
// stored content written to <data directory>/send/<account>/ under a generated name. "" when it
// cannot be written (the copy then keeps only its stored content).
QString sentPictureFile(const QString& account, const QString& fileName, qint64 blobId, const QString& defaultSuffix)
{
    if (!XS_LocalReceivePath::isSafeName(account))
        return QString();
    const QByteArray data = XS_LocalImStore::instance()->blob(blobId);
    if (data.isEmpty())
        return QString();
    QString suffix = QFileInfo(XS_LocalReceivePath::namePart(fileName)).suffix().toLower();
    if (suffix.isEmpty() || suffix.size() > 8 || !std::all_of(suffix.cbegin(), suffix.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        suffix = defaultSuffix;
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + suffix;
    const QString folder = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir) + k("/send/") + account;
    const QString path = XS_LocalReceivePath::target(folder + QLatin1Char('/') + name, name, name);
    return XS_LocalReceivePath::write(path, data) ? path : QString();
}

} // namespace

QString XS_LocalImOtherSide::copyKey()
{
    return k("otherSideCopy");
}

// Everyone a chat of owner reaches besides owner: the peer of a one-to-one chat, the members of
// a multi-party chat (owner's copy lists them) or of a group (accounts only).
QStringList XS_LocalImOtherSide::othersOf(const QString& owner, int chatKind, const QString& chatId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    QStringList people;
    if (chatKind == 0) {
        people.append(chatId);
    } else if (chatKind == 1) {
        if (!store->chatRow(owner, chatId).value(k("isMember")).toInt())
            return {};
        for (const QVariantMap& r : store->world().select(k("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY position"),
                                                          {{k("o"), owner}, {k("c"), chatId}}))
            people.append(r.value(k("account")).toString());
    } else if (chatKind == 2) {
        people = store->groupMembers(chatId);
    }
    QStringList out;
    for (const QString& who : std::as_const(people))
        if (who != owner && !out.contains(who) && store->isAccount(who))
            out.append(who);
    return out;
}

bool XS_LocalImOtherSide::mirrorMultiChat(const QString& from, const QString& to, const QString& chatId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalWorld& world = store->world();
    const QVariantMap binds{{k("f"), from}, {k("t"), to}, {k("c"), chatId}};
    return world.transaction([&] {
        return world.exec(k("INSERT OR IGNORE INTO chats(owner, chatId, kind, subject, chairAccount, groupId, confId, isMember, createdAt) "
                            "SELECT :t, chatId, kind, subject, chairAccount, groupId, confId, 1, createdAt FROM chats "
                            "WHERE owner = :f AND chatId = :c AND kind = 1"),
                          binds)
            && world.exec(k("INSERT OR IGNORE INTO chat_members(owner, chatId, account, name, role, isChairman, position) "
                            "SELECT :t, chatId, account, name, role, isChairman, position FROM chat_members WHERE owner = :f AND chatId = :c"),
                          binds);
    });
}

void XS_LocalImOtherSide::keepMultiChat(const QString& owner, const QString& chatId, const QString& noticeId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap notice = store->messageRow(owner, noticeId);
    for (const QString& member : othersOf(owner, 1, chatId)) {
        // A member who has the chat already (or left it) keeps what it has.
        if (!store->chatRow(member, chatId).isEmpty() || !mirrorMultiChat(owner, member, chatId))
            continue;
        if (notice.isEmpty())
            continue;
        // The maker's membership notification opens the chat in the member's recent list.
        store->arrive({{copyKey(), true},
                       {k("owner"), member},
                       {k("chatId"), chatId},
                       {k("chatKind"), 1},
                       {k("msgType"), notice.value(k("msgType"))},
                       {k("isRead"), 1},
                       {k("senderAccount"), notice.value(k("senderAccount"))},
                       {k("senderName"), notice.value(k("senderName"))},
                       {k("time"), notice.value(k("time"))},
                       {k("text"), notice.value(k("text"))}},
                      k("XS_LocalImOtherSide::keepMultiChat"), false);
    }
}

void XS_LocalImOtherSide::keepMembers(const QString& owner, const QString& chatId, const QStringList& joined, const QStringList& left)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    XS_LocalWorld& world = store->world();
    const auto notify = [&](const QString& member, const QString& flag, const QStringList& accounts) {
        if (accounts.isEmpty())
            return;
        store->arrive({{copyKey(), true},
                       {k("owner"), member},
                       {k("chatId"), chatId},
                       {k("chatKind"), 1},
                       {k("msgType"), int(EN_IM_MSG_NOTIFICATION)},
                       {k("isRead"), 1},
                       {k("senderAccount"), owner},
                       {k("text"), (QStringList{flag} + accounts).join(QStringLiteral("||"))}},
                      k("XS_LocalImOtherSide::keepMembers"), false);
    };
    const QList<QVariantMap> holders = world.select(k("SELECT owner FROM chats WHERE chatId = :c AND kind = 1 AND isMember = 1 AND owner <> :o"),
                                                    {{k("c"), chatId}, {k("o"), owner}});
    for (const QVariantMap& holder : holders) {
        const QString member = holder.value(k("owner")).toString();
        if (joined.contains(member))
            continue;   // made anew below
        const QVariantMap binds{{k("t"), member}, {k("c"), chatId}};
        if (left.contains(member)) {
            world.transaction([&] {
                return world.exec(k("UPDATE chats SET isMember = 0 WHERE owner = :t AND chatId = :c"), binds)
                    && world.exec(k("DELETE FROM chat_members WHERE owner = :t AND chatId = :c AND account = :t"), binds);
            });
            continue;
        }
        const bool ok = world.transaction([&] {
            int position = world.scalar(k("SELECT COALESCE(MAX(position), -1) FROM chat_members WHERE owner = :t AND chatId = :c"), binds, -1).toInt();
            for (const QString& who : joined)
                if (!world.exec(k("INSERT OR IGNORE INTO chat_members(owner, chatId, account, name, position) VALUES (:t, :c, :a, :n, :p)"),
                                {{k("t"), member}, {k("c"), chatId}, {k("a"), who}, {k("n"), store->personName(who)}, {k("p"), ++position}}))
                    return false;
            for (const QString& who : left)
                if (!world.exec(k("DELETE FROM chat_members WHERE owner = :t AND chatId = :c AND account = :a"),
                                {{k("t"), member}, {k("c"), chatId}, {k("a"), who}}))
                    return false;
            return true;
        });
        if (!ok)
            continue;
        notify(member, QStringLiteral("1"), joined);
        notify(member, QStringLiteral("0"), left);
    }
    // Who joined holds the chat as the owner holds it now (again, after leaving it once).
    for (const QString& who : joined) {
        if (who == owner || !store->isAccount(who))
            continue;
        const QVariantMap binds{{k("t"), who}, {k("c"), chatId}};
        const bool ok = world.transaction([&] {
            return world.exec(k("UPDATE chats SET isMember = 1 WHERE owner = :t AND chatId = :c AND kind = 1"), binds)
                && world.exec(k("DELETE FROM chat_members WHERE owner = :t AND chatId = :c"), binds);
        }) && mirrorMultiChat(owner, who, chatId);
        if (ok)
            notify(who, QStringLiteral("1"), joined);
    }
}

bool XS_LocalImOtherSide::adoptMultiChat(const QString& from, const QString& to, const QString& chatId, qint64 beforeSeq)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (!mirrorMultiChat(from, to, chatId))
        return false;
    const QList<QVariantMap> rows = store->world().select(
        k("SELECT msgId FROM messages WHERE owner = :o AND chatId = :c AND chatKind = 1 AND (:b < 0 OR seq < :b) ORDER BY seq"),
        {{k("o"), from}, {k("c"), chatId}, {k("b"), beforeSeq}});
    for (const QVariantMap& r : rows)
        copyTo(from, r.value(k("msgId")).toString(), {to}, true);
    return true;
}

void XS_LocalImOtherSide::adoptMultiChats(const QString& account)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // Chats another member's account holds with this account in them that this account lacks
    // (made before members got copies): the chair's copy is taken first, then any member's.
    const QList<QVariantMap> sources = store->world().select(
        k("SELECT c.owner AS owner, c.chatId AS chatId FROM chats c JOIN chat_members m ON m.owner = c.owner AND m.chatId = c.chatId "
          "WHERE c.kind = 1 AND c.isMember = 1 AND m.account = :a AND c.owner <> :a "
          "AND NOT EXISTS (SELECT 1 FROM chats o WHERE o.owner = :a AND o.chatId = c.chatId) "
          "ORDER BY c.chatId, c.owner = c.chairAccount DESC, c.owner"),
        {{k("a"), account}});
    QString done;
    for (const QVariantMap& source : sources) {
        const QString owner = source.value(k("owner")).toString();
        const QString chatId = source.value(k("chatId")).toString();
        if (chatId != done && store->isAccount(owner) && adoptMultiChat(owner, account, chatId, -1))
            done = chatId;
    }
}

void XS_LocalImOtherSide::keepMessage(const QString& owner, const QString& msgId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap row = store->messageRow(owner, msgId);
    const int chatKind = row.value(k("chatKind")).toInt();
    // Notices and call records are each side's own: the maker's notice of a new multi-party chat
    // must not hand the members a copy here, without the notice keepMultiChat gives them.
    if (row.isEmpty() || chatKind < 0 || chatKind > 2 || !passesBetweenPeople(row.value(k("msgType")).toInt()))
        return;
    const QString chatId = row.value(k("chatId")).toString();
    const QStringList people = othersOf(owner, chatKind, chatId);
    if (chatKind == 1) {
        // Members without a copy of the chat get one first, with what was said before.
        for (const QString& member : people)
            if (store->chatRow(member, chatId).isEmpty())
                adoptMultiChat(owner, member, chatId, row.value(k("seq")).toLongLong());
    }
    copyTo(owner, msgId, people, false);
}

void XS_LocalImOtherSide::copyTo(const QString& owner, const QString& msgId, const QStringList& people, bool history)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap row = store->messageRow(owner, msgId);
    const QString chatId = row.value(k("chatId")).toString();
    const int chatKind = row.value(k("chatKind")).toInt();
    const int msgType = row.value(k("msgType")).toInt();
    if (row.isEmpty() || chatId == owner || !passesBetweenPeople(msgType))
        return;
    const bool sentByOwner = row.value(k("isSend")).toInt() != 0;
    const QString sender = sentByOwner ? owner : row.value(k("senderAccount")).toString();
    // A message received is the sender's own: in a one-to-one chat it was sent by the peer; in a
    // shared chat, by one of its members.
    if (chatKind == 0 ? (!sentByOwner && sender != chatId) : (!sentByOwner && !people.contains(sender) && !history))
        return;
    qint64 blob = -1;
    bool blobKnown = false;
    for (const QString& who : people) {
        if (who == owner || !store->isAccount(who))
            continue;
        // In a shared chat, another member's copy is theirs only while they are in it.
        if (chatKind == 1 && !store->chatRow(who, chatId).value(k("isMember")).toInt())
            continue;
        const bool sends = who == sender;
        QVariantMap copy{{copyKey(), true},
                         {k("owner"), who},
                         {k("chatId"), chatKind == 0 ? owner : chatId},
                         {k("chatKind"), chatKind},
                         {k("msgType"), msgType},
                         {k("isSend"), sends ? 1 : 0},
                         {k("isRead"), (sends || history) ? 1 : 0},
                         {k("senderAccount"), row.value(k("senderAccount"))},
                         {k("senderName"), row.value(k("senderName"))},
                         {k("time"), row.value(k("time"))},
                         {k("text"), row.value(k("text"))},
                         {k("fileName"), row.value(k("fileName"))},
                         {k("totalSize"), row.value(k("totalSize"))},
                         {k("duration"), row.value(k("duration"))}};
        if (carriesContent(msgType)) {
            // The receiver's copy waits to be taken; the sender's was sent. Stored content is never
            // deleted, so all copies read the same.
            copy.insert(k("state"), sends ? int(EN_FILE_STATE_SENT) : int(EN_FILE_STATE_WAITING));
            if (!blobKnown) {
                blobKnown = true;
                const QVariant blobId = row.value(k("blobId"));
                blob = (blobId.isValid() && !blobId.isNull()) ? blobId.toLongLong()
                                                               : blobOfFile(row.value(k("filePath")).toString(), row.value(k("fileName")).toString());
            }
            qint64 own = blob;
            if (own < 0 && sends && msgType == EN_IM_MSG_VOICE) {
                // A clip the service made up: the sender's copy plays the same sound.
                own = store->world().insert(k("INSERT INTO blobs(name, data) VALUES (:n, :d)"),
                                            {{k("n"), row.value(k("fileName"))}, {k("d"), store->contentOf(row)}});
            }
            if (own < 0 && !sends)
                continue;   // nothing the receiver could take
            if (own >= 0)
                copy.insert(k("blobId"), own);
            if (msgType == EN_IM_MSG_VCARD && sends && copy.value(k("text")).toString().isEmpty())
                // The sender knows what its card says.
                copy.insert(k("text"), XS_LocalMediaFiles::cardSummary(store->contentOf(row)));
            if (own >= 0 && sends && (msgType == EN_IM_MSG_IMAGE || msgType == EN_IM_MSG_VOICE)) {
                // A sent picture is drawn, a sent clip played, from its file, never fetched.
                const QString path = sentPictureFile(who, row.value(k("fileName")).toString(), own,
                                                     msgType == EN_IM_MSG_VOICE ? k("amr") : k("png"));
                if (!path.isEmpty()) {
                    copy.insert(k("filePath"), path);
                    copy.insert(k("fetched"), 1);
                }
            }
        }
        if (!history) {
            store->arrive(copy, k("XS_LocalImOtherSide::keepMessage"), false);
            continue;
        }
        // Earlier history is stored quietly: the account finds it as read when it signs in.
        const QString text = copy.value(k("text")).toString();
        store->world().transaction([&] {
            return !store->addMessage(copy).isEmpty()
                && store->touchConversation(who, chatKind, chatId, XS_LocalImStore::fromUtc(copy.value(k("time")).toString()),
                                            text.isEmpty() ? copy.value(k("fileName")).toString() : text, msgType, 0, 0, 0)
                       >= 0;
        });
    }
}

QVariantMap XS_LocalImOtherSide::peerFileCopy(const QString& owner, const QVariantMap& row, const QList<int>& states)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QString peer = row.value(k("chatId")).toString();
    if (row.isEmpty() || row.value(k("chatKind")).toInt() != 0 || peer == owner || !store->isAccount(peer) || states.isEmpty())
        return {};
    QVariantMap binds{{k("p"), peer},
                      {k("o"), owner},
                      {k("s"), row.value(k("isSend")).toInt() ? 0 : 1},
                      {k("t"), row.value(k("msgType"))},
                      {k("time"), row.value(k("time"))},
                      {k("n"), row.value(k("fileName"))}};
    QStringList wanted;
    for (int i = 0; i < states.size(); ++i) {
        wanted.append(QStringLiteral(":st%1").arg(i));
        binds.insert(QStringLiteral("st%1").arg(i), states.at(i));
    }
    return store->world().selectOne(
        k("SELECT * FROM messages WHERE owner = :p AND chatId = :o AND chatKind = 0 AND isSend = :s AND msgType = :t "
          "AND time = :time AND fileName = :n AND state IN (%1) ORDER BY seq DESC LIMIT 1")
            .arg(wanted.join(QLatin1Char(','))),
        binds);
}

QString XS_LocalImOtherSide::takenFilesFolder(const QString& account)
{
    if (!XS_LocalReceivePath::isSafeName(account))
        return QString();
    return QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir) + k("/accountFiles/") + account;
}

void XS_LocalImOtherSide::peerTookFile(const QString& owner, const QString& msgId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap row = store->messageRow(owner, msgId);
    if (!row.value(k("isSend")).toInt())
        return;
    // The peer's copy: the same file at the same time, still waiting to be taken.
    const QVariantMap copy = peerFileCopy(owner, row, {int(EN_FILE_STATE_WAITING)});
    if (copy.isEmpty() || copy.value(k("fetched")).toInt())
        return;
    // The peer took it on its own machine: the file is the peer account's, kept where that account
    // finds it, apart from what the signed-in user receives.
    const QString folder = takenFilesFolder(copy.value(k("owner")).toString());
    if (folder.isEmpty())
        return;
    const QString path = XS_LocalReceivePath::newReceivedFile(folder, copy.value(k("fileName")).toString(), copy.value(k("msgId")).toString());
    const QByteArray content = store->contentOf(copy);
    if (path.isEmpty() || !XS_LocalReceivePath::write(path, content))
        return;
    store->updateMessage(copy.value(k("msgId")).toString(),
                         {{k("state"), int(EN_FILE_STATE_RECEIVED)}, {k("fetched"), 1}, {k("filePath"), path}, {k("doneSize"), content.size()}});
}

void XS_LocalImOtherSide::ownerTookFile(const QString& owner, const QString& msgId)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap row = store->messageRow(owner, msgId);
    if (row.value(k("isSend")).toInt())
        return;
    const QVariantMap copy = peerFileCopy(owner, row, {int(EN_FILE_STATE_SENT), int(EN_FILE_STATE_SENDING)});
    if (!copy.isEmpty())
        store->updateMessage(copy.value(k("msgId")).toString(), {{k("state"), int(EN_FILE_STATE_PEER_RECEIVED)}, {k("doneSize"), copy.value(k("totalSize"))}});
}

void XS_LocalImOtherSide::keepFileEnd(const QString& owner, const QString& msgId, int peerState)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    const QVariantMap row = store->messageRow(owner, msgId);
    // The peer's copy of a file the owner sent is an offer, on its way while it waits; of a file the
    // owner was offered, a sent file, on its way until taken.
    const QList<int> onItsWay = row.value(k("isSend")).toInt() ? QList<int>{int(EN_FILE_STATE_WAITING)}
                                                                : QList<int>{int(EN_FILE_STATE_SENT), int(EN_FILE_STATE_SENDING)};
    const QVariantMap copy = peerFileCopy(owner, row, onItsWay);
    if (!copy.isEmpty())
        store->updateMessage(copy.value(k("msgId")).toString(), {{k("state"), peerState}});
}

void XS_LocalImOtherSide::keepCall(const QString& owner, const QString& peer, bool outgoing, bool video, bool connected, qint64 start,
                                   qint64 end, bool refusedByPeer)
{
    XS_LocalImStore* store = XS_LocalImStore::instance();
    if (peer.isEmpty() || peer == owner || !store->isAccount(peer) || !store->isAccount(owner))
        return;
    // The peer's side: the user's outgoing call came in (or was missed), an incoming one went out.
    const bool missed = outgoing && !connected && !refusedByPeer;
    int type = video ? EN_CALL_HISTORY_OUT_VIDEO : EN_CALL_HISTORY_OUT_VOICE;
    if (outgoing && connected)
        type = video ? EN_CALL_HISTORY_IN_VIDEO : EN_CALL_HISTORY_IN_VOICE;
    else if (outgoing)
        type = video ? EN_CALL_HISTORY_MISSED_VIDEO : EN_CALL_HISTORY_MISSED_VOICE;
    // How it ended for the peer, read as the owner's own records read: a call the peer never
    // took is missed (or refused) there, and one the owner never took went unanswered.
    int result = EN_IM_CALL_CONNECTED;
    if (!connected && outgoing)
        result = refusedByPeer ? EN_IM_CALL_REFUSED : EN_IM_CALL_MISSED;
    else if (!connected)
        result = EN_IM_CALL_UNANSWERED;
    const QString ownerName = store->personName(owner);
    store->world().insert(k("INSERT INTO call_history(owner, number, name, account, startTime, endTime, type) VALUES (:o, :n, :name, :a, :s, :e, :t)"),
                          {{k("o"), peer}, {k("n"), owner}, {k("name"), ownerName}, {k("a"), owner}, {k("s"), start}, {k("e"), end}, {k("t"), type}});
    store->arrive({{copyKey(), true},
                   {k("owner"), peer},
                   {k("chatId"), owner},
                   {k("chatKind"), 0},
                   {k("msgType"), int(EN_IM_MSG_CALL)},
                   {k("isSend"), outgoing ? 0 : 1},
                   {k("isRead"), 1},
                   {k("senderAccount"), outgoing ? owner : peer},
                   {k("senderName"), outgoing ? ownerName : store->personName(peer)},
                   {k("peerNumber"), owner},
                   {k("startTime"), start},
                   {k("endTime"), end},
                   {k("mediaType"), video ? 1 : 0},
                   {k("isOutgoing"), outgoing ? 0 : 1},
                   {k("state"), result},
                   {k("missed"), missed ? 1 : 0}},
                  k("XS_LocalImOtherSide::keepCall"), false);
}
