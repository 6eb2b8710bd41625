/*
 * Answers history questions for the signed-in account with SQL over its stored messages, filling
 * the caller's containers before returning. Two methods list the conversations that have history,
 * multi-party and fixed groups in one and one-to-one peers outside the contacts in the other,
 * while search pages through the rows of one conversation. All three record the call and clear
 * their outputs first, so with nobody signed in or the backend not ready the caller gets empty
 * results, not old ones. Nothing is remembered between calls: each page is a new query, and a
 * message arriving between two of them shifts the rows.
 */
#include "xs_localimhistoryquery.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

// The file state a history row shows, from a message's stored state.
int fileStateOf(const QVariantMap& r)
{
    // Only a sent row is translated. Its failed, cancelled and refused states become 2, 7 and 8,
    // and whatever else is stored, such as still sending or already received by the peer, shows as
    // 1.
    const int state = r.value(k("state")).toInt();
    if (r.value(k("isSend")).toInt()) {
        switch (state) {
        case EN_FILE_STATE_SEND_FAILED: return 2;
        case EN_FILE_STATE_CANCELED: return 7;
        case EN_FILE_STATE_FAILED: return 8;
        default: return 1;
        }
    }
    // A received row's state is passed on unchanged.
    return state;
}

} // namespace

XS_LocalImHistoryQuery::XS_LocalImHistoryQuery(QObject* parent)
    : XS_ImHistoryQuery(parent)
{
}

XS_LocalImHistoryQuery::~XS_LocalImHistoryQuery() = default;

void XS_LocalImHistoryQuery::getHistoryPeers(QVector<XS_ImGroup>& multi, QVector<XS_ImGroup>& fixed)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImHistoryQuery::getHistoryPeers"), {});
    multi.clear();
    fixed.clear();
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // EXISTS drops chats without a single message. The order follows the highest seq in each chat,
    // so the chat with the latest message comes first, and both output lists keep that order.
    const QList<QVariantMap> rows = backend->world().select(
        QStringLiteral("SELECT c.chatId, c.kind, c.subject, c.isMember FROM chats c WHERE c.owner = :o AND c.kind IN (1, 2) "
                       "AND EXISTS (SELECT 1 FROM messages m WHERE m.owner = c.owner AND m.chatId = c.chatId) "
                       "ORDER BY (SELECT MAX(m.seq) FROM messages m WHERE m.owner = c.owner AND m.chatId = c.chatId) DESC"),
        {{k("o"), owner}});
    for (const QVariantMap& r : rows) {
        XS_ImGroup g;
        g.id = r.value(k("chatId")).toString();
        // A multi-party chat carries its subject and membership in the owner's own chats row. For
        // a fixed group both are asked of the store, and membership means being in its member list
        // now.
        if (r.value(k("kind")).toInt() == 1) {
            g.name = r.value(k("subject")).toString();
            g.isMember = r.value(k("isMember")).toInt();
            multi.append(g);
        } else {
            g.name = store->groupName(g.id);
            g.isMember = store->groupMembers(g.id).contains(owner) ? 1 : 0;
            fixed.append(g);
        }
    }
}

void XS_LocalImHistoryQuery::getHistoryChats(QStringList& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImHistoryQuery::getHistoryChats"), {});
    out.clear();
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return;
    XS_LocalImStore* store = XS_LocalImStore::instance();
    // Grouping gives each peer once however many messages it has, and MAX(seq) puts the latest
    // conversation first. It reads messages alone, so a peer needs no chats row to be found.
    const QList<QVariantMap> rows = backend->world().select(
        QStringLiteral("SELECT chatId FROM messages WHERE owner = :o AND chatKind = 0 GROUP BY chatId ORDER BY MAX(seq) DESC"), {{k("o"), owner}});
    for (const QVariantMap& r : rows) {
        const QString peer = r.value(k("chatId")).toString();
        // Contacts are dropped after the query, which leaves the order of the remaining peers
        // intact.
        if (!store->isContact(owner, peer))
            out.append(peer);
    }
}

void XS_LocalImHistoryQuery::search(const XS_ImHistorySearchConds& conds, QVector<XS_ImHistoryData>& out, ZELQ_ULONG& total)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImHistoryQuery::search"),
                                        {conds.kind, conds.chatId, conds.pageIndex, conds.pageSize, conds.keyword});
    out.clear();
    total = 0;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return;
    // The condition and its binds grow together, since each placeholder added to the text needs
    // its value in the map. The same pair then serves the count and the page.
    QString where = QStringLiteral("owner = :o");
    QVariantMap binds{{k("o"), owner}};
    // This test must come before the group branch, or kind 3 with chatId "2" would be looked up as
    // a group. Here chatId is a notice type, not a chat: kind 5 with "1" reads the system chat's
    // rows whose systemType is 1. A chatId that is not a number, the empty one included, ends with
    // no rows and total 0.
    if (conds.kind == 5 || (conds.kind == 3 && conds.chatId == QLatin1String("2"))) {
        bool isNumber = false;
        const int systemType = conds.chatId.toInt(&isNumber);
        if (!isNumber)
            return;
        where += QStringLiteral(" AND chatId = :c AND systemType = :st");
        binds.insert(k("c"), XS_LocalImStore::systemChatId());
        binds.insert(k("st"), systemType);
    } else if (conds.kind == 0 || conds.kind == 1) {
        where += QStringLiteral(" AND chatKind = 0 AND chatId = :c");
        // Both one-to-one kinds filter alike; the caller's id goes through peerId first to match
        // the stored chatId.
        binds.insert(k("c"), XS_LocalImStore::instance()->peerId(conds.chatId));
    } else if (conds.kind == 2 || conds.kind == 3) {
        where += QStringLiteral(" AND chatKind = :ck AND chatId = :c");
        // The caller's kinds and the stored chatKind are numbered differently: 2 becomes 1 and 3
        // becomes 2.
        binds.insert(k("ck"), conds.kind == 2 ? 1 : 2);
        binds.insert(k("c"), conds.chatId);
    } else {
        return;
    }
    where += QStringLiteral(" AND msgType <> 6");
    if (!conds.keyword.isEmpty()) {
        // The keyword is plain text: LIKE's wildcards in it are escaped.
        QString pattern = conds.keyword;
        // The backslash is doubled first; done last, it would also double the ones just added
        // before % and _. For example, 5%_a becomes 5\%\_a.
        pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
        where += QStringLiteral(" AND (text LIKE :kw ESCAPE '\\' OR fileName LIKE :kw ESCAPE '\\')");
        binds.insert(k("kw"), QLatin1Char('%') + pattern + QLatin1Char('%'));
    }
    XS_LocalWorld& world = backend->world();
    // Counted before the limit and offset are bound, so total covers every match and not just this
    // page.
    total = ZELQ_ULONG(world.scalar(QStringLiteral("SELECT COUNT(*) FROM messages WHERE ") + where, binds, 0).toLongLong());
    // A page size of zero or less becomes 25, and the offset is worked out from that corrected
    // size so that limit and offset agree.
    const int pageSize = conds.pageSize > 0 ? conds.pageSize : 25;
    binds.insert(k("lim"), pageSize);
    binds.insert(k("off"), XS_LocalWorld::pageOffset(conds.pageIndex, pageSize));
    const QList<QVariantMap> rows = world.select(QStringLiteral("SELECT * FROM messages WHERE ") + where
                                                     + QStringLiteral(" ORDER BY seq DESC LIMIT :lim OFFSET :off"),
                                                 binds);
    out.reserve(rows.size());
    for (const QVariantMap& r : rows) {
        XS_ImHistoryData d;
        const int type = r.value(k("msgType")).toInt();
        d.account = r.value(k("senderAccount")).toString();
        d.time = r.value(k("time")).toString();
        d.text = r.value(k("text")).toString();
        d.isSend = r.value(k("isSend")).toInt();
        d.msgType = type;
        if (type == EN_IM_MSG_FILE || type == EN_IM_MSG_FILE2 || type == EN_IM_MSG_FILE3 || type == EN_IM_MSG_IMAGE || type == EN_IM_MSG_VCARD
            || type == EN_IM_MSG_VOICE) {
            d.fileState = fileStateOf(r);
            const QString path = r.value(k("filePath")).toString();
            // Without a stored path the bare file name is given, so the row still has something to
            // show.
            d.filePath = path.isEmpty() ? r.value(k("fileName")).toString() : path;
            d.fileSize = uint(r.value(k("totalSize")).toLongLong());
        }
        if (type == EN_IM_MSG_CALL) {
            const qint64 start = r.value(k("startTime")).toLongLong();
            const qint64 end = r.value(k("endTime")).toLongLong();
            d.callStartTime = uint(start);
            // The comparison keeps the unsigned result from wrapping: 100 to 160 gives 60, while
            // an end of 0 gives 0.
            d.callDuration = end > start ? uint(end - start) : 0;
            d.callMediaType = r.value(k("mediaType")).toInt();
            d.callDirection = r.value(k("isOutgoing")).toInt();
            // In a call row the state column holds how the call ended, not a file state.
            d.callResult = r.value(k("state")).toInt();
        }
        // A voice row has also passed through the file block above, so it carries both a path and
        // a duration.
        if (type == EN_IM_MSG_VOICE)
            d.voiceDuration = uint(r.value(k("duration")).toInt());
        out.append(d);
    }
}
