/*
 * Stores groups and their members and serves the signed-in account's requests about them. Reads go
 * through groupRow() and memberRow(), which use a cache emptied whenever its table is written;
 * writes to member rows mostly go through putMember() and dropMember(), which send no signals
 * themselves. createGroup() and acceptInvitation() are queued, check the situation at delivery,
 * write, and then signal. groupObject() hands out one shared XS_LocalGroup per group while
 * somebody holds it, and the constructor passes membership news on to an open chat.
 */
#include "xs_localgroupservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localgroup.h"
#include "xs_localgroupsearch.h"
#include "xs_localimstore.h"
#include "xs_localimunifiedchat.h"
#include "xs_localpeers.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

#include <QSqlQuery>

namespace {

using XS_LocalShared::backend;

using XS_LocalShared::world;

// The group tables are read far more often than written: every row of the groups tab asks for
// each of its members on every refresh, one query each. Rows read stay here until the world's
// next write to their table (or a rolled-back transaction, or another world file).
struct MemberFields
{
    // The member row reduced to plain fields; memberRow() turns it back into a map under the
    // column names. joinState is 0 for joined and 1 for invited.
    QString name;
    int joinState = 0;
    int isAdmin = 0;
    int msgFilterMask = 0;
    qint64 position = 0;
};

struct GroupMembers
{
    // Holds the same accounts as order: the hash serves the lookup of one member, the list keeps
    // the sequence of the query, which a hash would lose.
    QHash<QString, MemberFields> byAccount;
    QStringList order;   // administrator first, then by position
};

struct GroupTablesCache
{
    // Stamps are comparable within one world. The pointer shows when another world has taken its
    // place, whose stamps might happen to be equal.
    const XS_LocalWorld* world = nullptr;
    quint64 groupsStamp = 0;
    QHash<QString, QVariantMap> groups;   // groupId -> its row, empty when none or dismissed
    quint64 membersStamp = 0;
    QHash<QString, GroupMembers> members;   // groupId -> its member rows
};

GroupTablesCache& tables()
{
    // One cache for the whole program, brought up to date on each call. A reference into its
    // hashes should be used at once, because the next call may clear them.
    static GroupTablesCache cache;
    XS_LocalWorld& w = world();
    const quint64 groupsStamp = w.changeStamp(QStringLiteral("chat_groups"));
    const quint64 membersStamp = w.changeStamp(QStringLiteral("chat_group_members"));
    if (cache.world != &w) {
        cache = GroupTablesCache();
        cache.world = &w;
    }
    // The two tables are followed separately: a changed filter mask drops the member rows but
    // leaves the group rows, and the other way round.
    if (cache.groupsStamp != groupsStamp) {
        cache.groups.clear();
        cache.groupsStamp = groupsStamp;
    }
    if (cache.membersStamp != membersStamp) {
        cache.members.clear();
        cache.membersStamp = membersStamp;
    }
    return cache;
}

// The member rows of a group, read at once (whoever asks for one member asks for the others
// next); null when the world cannot be read.
const GroupMembers* membersOf(const QString& groupId)
{
    GroupTablesCache& cache = tables();
    auto group = cache.members.find(groupId);
    // A group without members is stored as an empty entry, so it counts as known and is not
    // queried again.
    if (group != cache.members.end())
        return &*group;
    GroupMembers read;
    // The sort puts the flagged administrator first, then goes by position, with rowid settling
    // equal positions. The lambda reads the columns by index, so its numbers 0 to 5 must follow
    // the order of the SELECT list.
    const bool ok = world().forEach(QStringLiteral("SELECT account, name, joinState, isAdmin, msgFilterMask, position FROM chat_group_members "
                                                   "WHERE groupId = :g ORDER BY isAdmin DESC, position, rowid"),
                                    {{QStringLiteral("g"), groupId}}, [&read](const QSqlQuery& q) {
                                        const QString account = q.value(0).toString();
                                        MemberFields& f = read.byAccount[account];
                                        f.name = q.value(1).toString();
                                        f.joinState = q.value(2).toInt();
                                        f.isAdmin = q.value(3).toInt();
                                        f.msgFilterMask = q.value(4).toInt();
                                        f.position = q.value(5).toLongLong();
                                        read.order.append(account);
                                    });
    // A failed read is not stored, so the next call tries again instead of taking the group for
    // empty.
    if (!ok)
        return nullptr;
    // The pointer leads into the cache and is meant for immediate use; a later insert or clear can
    // make it invalid.
    return &*cache.members.insert(groupId, read);
}

} // namespace

XS_LocalGroupService::XS_LocalGroupService(QObject* parent)
    : XS_GroupService(parent)
{
    // The group's chat hears of a new administrator too, as the server tells both: its member
    // panel crowns the administrator from the chat's own report.
    connect(this, &XS_GroupService::sigGroupAdminChanged, this, [](const QString& groupId) {
        if (const auto chat = XS_LocalImStore::instance()->liveChat(XS_LocalSession::account(), groupId))
            emit chat->sigGroupAdminChanged();
    });
    // So do members joining and leaving: an open chat's member panel lists who is in the group now.
    connect(this, &XS_GroupService::sigMemberEnter, this, [](const QString& groupId, const QString& account) {
        tellChatMembers(groupId, {account}, {});
    });
    connect(this, &XS_GroupService::sigMemberLeft, this, [](const QString& groupId, const QString& account) {
        tellChatMembers(groupId, {}, {account});
    });
    connect(this, &XS_GroupService::sigInvitationRst, this, [](const QString& groupId, const QString& account, const QString&, int result) {
        // 1 is an accepted invitation. With another result nobody joined, so the chat's panel has
        // nothing to add.
        if (result == 1)
            tellChatMembers(groupId, {account}, {});
    });
}

void XS_LocalGroupService::tellChatMembers(const QString& groupId, const QStringList& joined, const QStringList& left)
{
    // The chat is looked up under the signed-in account with the group id as its key. If no such
    // chat is live there is nobody to tell and the call does nothing.
    if (const auto chat = XS_LocalImStore::instance()->liveChat(XS_LocalSession::account(), groupId))
        emit chat->sigMembersUpdated(joined, left);
}

XS_LocalGroupService::~XS_LocalGroupService() = default;

QStringList XS_LocalGroupService::getMyGroupIds()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::getMyGroupIds"));
    QStringList ids;
    const QString me = XS_LocalSession::account();
    if (me.isEmpty())
        return ids;
    // The join state keeps out groups the account is merely invited to, and the order by rowid
    // keeps the list steady from one call to the next.
    const auto rows = world().select(QStringLiteral("SELECT g.groupId FROM chat_groups g JOIN chat_group_members m ON m.groupId = g.groupId "
                                                    "WHERE m.account = :a AND m.joinState = 0 AND g.dismissed = 0 ORDER BY g.rowid"),
                                     {{QStringLiteral("a"), me}});
    for (const QVariantMap& row : rows)
        ids.append(row.value(QStringLiteral("groupId")).toString());
    return ids;
}

XS_GroupSP XS_LocalGroupService::getGroup(const QString& groupId)
{
    static const QString op = QStringLiteral("XS_GroupService::getGroup");
    XS_LocalControl::instance()->record(op, {groupId});
    if (XS_LocalControl::instance()->isGetterNull(op))
        return {};
    return groupObject(groupId);
}

int XS_LocalGroupService::createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy,
                                      const QList<XS_MemberInfo>& members)
{
    static const QString op = QStringLiteral("XS_GroupService::createGroup");
    QStringList invited;
    for (const XS_MemberInfo& m : members)
        invited.append(m.account);
    XS_LocalControl::instance()->record(op, {name, summary, announcement, joinPolicy, invited});
    const QString me = XS_LocalSession::account();
    // These refusals are given by the return value and no signal follows. Once past them the
    // method returns Ok, which means the request was sent, not that the group exists.
    if (me.isEmpty() || name.trimmed().isEmpty() || joinPolicy < EN_GROUP_JOIN_VERIFY || joinPolicy > EN_GROUP_JOIN_NOBODY)
        return Failed;
    backend()->post(op, this, [this, me, name, summary, announcement, joinPolicy, invited] {
        const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op);
        // A negative chosen result stands for no answer at all: the timeout signal replaces
        // sigCreateGroupRst.
        if (chosen && chosen->result < 0) {
            emit sigCreateGroupTimeOut(name);
            return;
        }
        int result = chosen ? chosen->result : Ok;
        // The account was captured when the request was made. If another one is signed in by now,
        // the group must not be created in either name.
        if (result == Ok && (me != XS_LocalSession::account() || !XS_LocalSession::online()))
            result = Failed;
        if (result == Ok) {
            const int owned = world()
                                  .scalar(QStringLiteral("SELECT COUNT(*) FROM chat_groups WHERE adminAccount = :a AND dismissed = 0"),
                                          {{QStringLiteral("a"), me}}, 0)
                                  .toInt();
            // With the default limit of 10, an account that administers 9 groups may create one
            // more and with 10 it is refused. Dismissed groups do not count.
            if (owned >= world().configInt(QStringLiteral("ownedGroupLimit"), 10))
                result = LimitReached;
        }
        if (result != Ok) {
            emit sigCreateGroupRst(QString(), result);
            return;
        }
        // Declared outside the transaction because the signals need both after it has ended.
        QString groupId;
        QStringList asked;
        const int limit = world().configInt(QStringLiteral("groupSizeLimit"), 200);
        const bool ok = world().transaction([&] {
            // One above the highest number so far, dismissed groups included; an empty table gives
            // 1000 + 1 = 1001 and the id G1001.
            qint64 number = world().scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(number AS INTEGER)), 1000) + 1 FROM chat_groups"), {}, 1001).toLongLong();
            // Id and number are separate columns, so the next number can be free while its id is
            // taken. If G1001 already exists under another number, the loop moves on to 1002 and
            // G1002.
            while (world().scalar(QStringLiteral("SELECT COUNT(*) FROM chat_groups WHERE groupId = :g OR number = :n"),
                                  {{QStringLiteral("g"), QStringLiteral("G%1").arg(number)}, {QStringLiteral("n"), QString::number(number)}}, 1)
                       .toInt()
                   > 0)
                ++number;
            groupId = QStringLiteral("G%1").arg(number);
            // The size limit is copied into the row, so a later change of groupSizeLimit applies
            // to new groups and leaves this one as it is.
            if (!world().exec(QStringLiteral("INSERT INTO chat_groups(groupId, number, name, adminAccount, summary, announcement, joinPolicy, "
                                             "maxMembers, createdAt) VALUES (:id, :num, :name, :admin, :sum, :ann, :pol, :max, :at)"),
                              {{QStringLiteral("id"), groupId},
                               {QStringLiteral("num"), QString::number(number)},
                               {QStringLiteral("name"), name},
                               {QStringLiteral("admin"), me},
                               {QStringLiteral("sum"), summary},
                               {QStringLiteral("ann"), announcement},
                               {QStringLiteral("pol"), joinPolicy},
                               {QStringLiteral("max"), limit},
                               {QStringLiteral("at"), backend()->now().toUTC().toString(Qt::ISODate)}}))
                return false;
            // putMember() inserts with isAdmin 0, so the flag needs its own update. It has to
            // agree with the adminAccount written above, or the member list would not start with
            // the administrator.
            if (!putMember(groupId, me, 0)
                || !world().exec(QStringLiteral("UPDATE chat_group_members SET isAdmin = 1 WHERE groupId = :g AND account = :a"),
                                 {{QStringLiteral("g"), groupId}, {QStringLiteral("a"), me}}))
                return false;
            // The chosen people are invited, as far as the group has room.
            int room = limit - 1;
            for (const QString& account : invited) {
                // Unlike inviteMembers(), unsuitable entries are skipped and the group is created
                // all the same: unknown people, the creator and anyone beyond the room. A repeated
                // account is noticed because the row just written empties the member cache, so
                // memberRow() finds it.
                const QString acc = backend()->canonical(account);
                if (room <= 0 || acc.isEmpty() || acc == me || !memberRow(groupId, acc).isEmpty()
                    || world().scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE account = :a"), {{QStringLiteral("a"), acc}}, 0).toInt() == 0)
                    continue;
                // A failed write is different from a skipped entry: it ends the transaction, so no
                // group is left behind with part of its invitations.
                if (!putMember(groupId, acc, 1))
                    return false;
                asked.append(acc);
                --room;
            }
            return true;
        });
        if (!ok) {
            emit sigCreateGroupRst(QString(), Failed);
            return;
        }
        // Sent after the transaction, so listeners can fetch the new group by its id. The peers
        // are told last, and just about the people who were really invited.
        emit sigCreateGroupRst(groupId, Ok);
        emit sigGroupCreated(groupId);
        XS_LocalPeers::instance()->invited(groupId, asked);
    });
    return Ok;
}

void XS_LocalGroupService::acceptInvitation(const QString& groupId)
{
    static const QString op = QStringLiteral("XS_GroupService::acceptInvitation");
    XS_LocalControl::instance()->record(op, {groupId});
    const QString me = XS_LocalSession::account();
    backend()->post(op, this, [this, me, groupId] {
        int result = XS_LocalControl::instance()->resultOr(op, Ok);
        // Read at delivery, since the group may have been dismissed since the invitation was
        // shown. The chain below reports the first reason that applies.
        const QVariantMap group = groupRow(groupId);
        if (result == Ok && (me.isEmpty() || me != XS_LocalSession::account() || !XS_LocalSession::online()))
            result = Failed;
        else if (result == Ok && group.isEmpty())
            result = NoSuchGroup;
        else if (result == Ok && memberRow(groupId, me).value(QStringLiteral("joinState"), -1).toInt() != 1)
            result = InvitationExpired;
        else if (result == Ok && joinedCount(groupId) >= maxMembers(group))
            result = GroupFull;
        if (result == Ok && !putMember(groupId, me, 0))
            result = Failed;
        emit sigAcceptInvitationRst(groupId, result);
        if (result != Ok)
            return;
        emit sigGroupChanged(groupId, 0);
        // An object is told if somebody holds one, but none is created for it. The row is already
        // written, so its listeners see the new membership.
        if (const auto object = liveGroup(groupId))
            object->emitMemberEntered(me);
    });
}

void XS_LocalGroupService::rejectInvitation(const QString& groupId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::rejectInvitation"), {groupId});
    const QString me = XS_LocalSession::account();
    // The test for 1 also protects a joined member, whose row would otherwise be deleted by this
    // call. Nothing is queued and no signal follows; a later acceptInvitation() finds no row and
    // answers InvitationExpired.
    if (me.isEmpty() || memberRow(groupId, me).value(QStringLiteral("joinState")).toInt() != 1)
        return;
    dropMember(groupId, me);
}

XS_GroupSearchSP XS_LocalGroupService::createGroupSearch(int page, int pageSize, const QString& keyword)
{
    static const QString op = QStringLiteral("XS_GroupService::createGroupSearch");
    XS_LocalControl::instance()->record(op, {page, pageSize, keyword});
    if (XS_LocalControl::instance()->isGetterNull(op))
        return {};
    // Nothing is searched until start() is called. It must be made through a shared pointer,
    // because start() keeps itself alive with sharedFromThis().
    return QSharedPointer<XS_LocalGroupSearch>::create(page, pageSize, keyword);
}

QSharedPointer<XS_LocalGroup> XS_LocalGroupService::groupObject(const QString& groupId)
{
    // Tested before the live object is looked up, so a dismissed group gives null even while
    // somebody still holds its object.
    if (!backend()->isReady() || groupRow(groupId).isEmpty())
        return {};
    // Callers share the object because signals are emitted on it; with a second one for the same
    // group, some listeners would miss them.
    if (QSharedPointer<XS_LocalGroup> live = liveGroup(groupId))
        return live;
    auto group = QSharedPointer<XS_LocalGroup>::create(groupId);
    // The map does not own the group: it lives as long as its holders do. The insert also replaces
    // an entry whose object is gone.
    m_groups.insert(groupId, group);
    return group;
}

QSharedPointer<XS_LocalGroup> XS_LocalGroupService::liveGroup(const QString& groupId) const
{
    // Null both for an id not in the map and for an object that has been destroyed since.
    return m_groups.value(groupId).toStrongRef();
}

void XS_LocalGroupService::emitMemberStatus(const QString& account, int status)
{
    const QString me = XS_LocalSession::account();
    if (me.isEmpty() || account.isEmpty())
        return;
    // Finds the groups in which the signed-in account has joined and the other person has a row,
    // joined or invited. Someone in two shared groups causes two signals, one per group. The rows
    // are fetched before the first signal, so the slots do not run inside an open query.
    const auto rows = world().select(QStringLiteral("SELECT m.groupId FROM chat_group_members m JOIN chat_group_members mine "
                                                    "ON mine.groupId = m.groupId AND mine.account = :me AND mine.joinState = 0 "
                                                    "JOIN chat_groups g ON g.groupId = m.groupId AND g.dismissed = 0 WHERE m.account = :a"),
                                     {{QStringLiteral("me"), me}, {QStringLiteral("a"), account}});
    for (const QVariantMap& row : rows)
        emit sigStatusChanged(row.value(QStringLiteral("groupId")).toString(), account, status);
}

QVariantMap XS_LocalGroupService::groupRow(const QString& groupId)
{
    // An empty map means there is no such group to work with, be it unknown, dismissed or not
    // readable yet. Answers given before the backend is ready are not cached.
    if (!backend()->isReady() || groupId.isEmpty())
        return {};
    GroupTablesCache& cache = tables();
    const auto known = cache.groups.constFind(groupId);
    if (known != cache.groups.constEnd())
        return *known;
    const QVariantMap row = world().selectOne(QStringLiteral("SELECT * FROM chat_groups WHERE groupId = :g AND dismissed = 0"), {{QStringLiteral("g"), groupId}});
    // Misses are stored as well, which saves repeated queries for unknown ids. Creating the group
    // later changes the table's stamp and clears the entry.
    cache.groups.insert(groupId, row);
    return row;
}

XS_GroupInfo XS_LocalGroupService::infoOf(const QVariantMap& row)
{
    // An empty row gives empty texts and joinPolicy 0, so callers that need to know whether the
    // group exists must test the row itself.
    XS_GroupInfo info;
    info.groupId = row.value(QStringLiteral("groupId")).toString();
    info.number = row.value(QStringLiteral("number")).toString();
    info.name = row.value(QStringLiteral("name")).toString();
    info.adminAccount = row.value(QStringLiteral("adminAccount")).toString();
    info.summary = row.value(QStringLiteral("summary")).toString();
    info.announcement = row.value(QStringLiteral("announcement")).toString();
    info.joinPolicy = row.value(QStringLiteral("joinPolicy")).toInt();
    return info;
}

QVariantMap XS_LocalGroupService::memberRow(const QString& groupId, const QString& account)
{
    // The account must be canonical, since the hash compares it exactly. The group's dismissed
    // flag is not looked at here.
    if (!backend()->isReady() || account.isEmpty())
        return {};
    const GroupMembers* group = membersOf(groupId);
    if (!group)
        return {};
    const auto member = group->byAccount.constFind(account);
    if (member == group->byAccount.constEnd())
        return {};
    // Built anew under the column names, so callers can treat it like a row from the world and
    // take an empty map to mean no member.
    return {{QStringLiteral("groupId"), groupId},          {QStringLiteral("account"), account},
            {QStringLiteral("name"), member->name},         {QStringLiteral("joinState"), member->joinState},
            {QStringLiteral("isAdmin"), member->isAdmin},   {QStringLiteral("msgFilterMask"), member->msgFilterMask},
            {QStringLiteral("position"), member->position}};
}

QStringList XS_LocalGroupService::memberAccounts(const QString& groupId)
{
    if (!backend()->isReady())
        return {};
    const GroupMembers* group = membersOf(groupId);
    return group ? group->order : QStringList();
}

int XS_LocalGroupService::joinedCount(const QString& groupId)
{
    // Counts joined members by query instead of through the cache; open invitations are left to
    // invitedCount(), so each caller decides whether they use up room.
    return world().scalar(QStringLiteral("SELECT COUNT(*) FROM chat_group_members WHERE groupId = :g AND joinState = 0"),
                          {{QStringLiteral("g"), groupId}}, 0)
        .toInt();
}

int XS_LocalGroupService::invitedCount(const QString& groupId)
{
    return world().scalar(QStringLiteral("SELECT COUNT(*) FROM chat_group_members WHERE groupId = :g AND joinState = 1"),
                          {{QStringLiteral("g"), groupId}}, 0)
        .toInt();
}

int XS_LocalGroupService::maxMembers(const QVariantMap& groupRow)
{
    // The 200 applies when the row lacks the column, as the empty row of a missing group does.
    return groupRow.value(QStringLiteral("maxMembers"), 200).toInt();
}

bool XS_LocalGroupService::putMember(const QString& groupId, const QString& account, int joinState)
{
    // An existing row keeps its name, position, flag and mask, so an invited person who joins
    // stays in the same place in the list. The caller checks rights, room and whether the person
    // is known.
    const QVariantMap existing = memberRow(groupId, account);
    if (!existing.isEmpty())
        return world().exec(QStringLiteral("UPDATE chat_group_members SET joinState = :j WHERE groupId = :g AND account = :a"),
                            {{QStringLiteral("j"), joinState}, {QStringLiteral("g"), groupId}, {QStringLiteral("a"), account}});
    // New members go to the end: after positions 1, 2 and 5 the next is 6. Gaps left by people who
    // have gone are not filled.
    const qint64 position = world()
                                .scalar(QStringLiteral("SELECT COALESCE(MAX(position), 0) + 1 FROM chat_group_members WHERE groupId = :g"),
                                        {{QStringLiteral("g"), groupId}}, 1)
                                .toLongLong();
    // The name is copied into the member row at this moment and is not refreshed by later calls
    // for the same person.
    const QString name = world().personByAccount(account).name;
    return world().exec(QStringLiteral("INSERT INTO chat_group_members(groupId, account, name, joinState, isAdmin, msgFilterMask, position) "
                                       "VALUES (:g, :a, :n, :j, 0, 0, :p)"),
                        {{QStringLiteral("g"), groupId},
                         {QStringLiteral("a"), account},
                         {QStringLiteral("n"), name},
                         {QStringLiteral("j"), joinState},
                         {QStringLiteral("p"), position}});
}

bool XS_LocalGroupService::dropMember(const QString& groupId, const QString& account)
{
    // Deleting a row that does not exist also succeeds. Keeping the administrator in the group and
    // telling listeners are up to the caller.
    return world().exec(QStringLiteral("DELETE FROM chat_group_members WHERE groupId = :g AND account = :a"),
                        {{QStringLiteral("g"), groupId}, {QStringLiteral("a"), account}});
}
