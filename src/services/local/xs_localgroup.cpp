/*
 * Carries out chat group operations for the signed-in account against the stored group tables. A
 * group object keeps just its id, so its getters look the rows up again through
 * XS_LocalGroupService. Most requests are recorded, queued through answer() and decided at
 * delivery: a chosen result can stand in for the permission check, further checks and the write
 * follow, and signals then report the outcome. transferAdmin() and leave() can refuse before they
 * return, and leave() also writes before it returns. The object must be owned by a QSharedPointer,
 * because queued work holds it through sharedFromThis().
 */
#include "xs_localgroup.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localgroupmember.h"
#include "xs_localgroupservice.h"
#include "xs_localpeers.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

namespace {

using GS = XS_LocalGroupService;

using XS_LocalShared::backend;

using XS_LocalShared::world;

QString me()
{
    return XS_LocalSession::account();
}

// joinState 0 is a joined member and 1 an open invitation. The emptiness test is needed because a
// missing row would also read as 0 through toInt() and pass for a member.
bool isMember(const QString& groupId, const QString& account)
{
    const QVariantMap row = GS::memberRow(groupId, account);
    return !row.isEmpty() && row.value(QStringLiteral("joinState")).toInt() == 0;
}

// When nobody is signed in the account is empty, and the adminAccount of a missing group reads as
// empty too. Without the first test those two would match and the right would be granted.
bool isAdmin(const QString& groupId, const QString& account)
{
    return !account.isEmpty() && GS::groupRow(groupId).value(QStringLiteral("adminAccount")).toString() == account;
}

// The reason an administrator's request is refused, or Ok.
int adminCheck(const QString& groupId)
{
    // The order decides which refusal is reported: being offline comes before a missing or
    // dismissed group, and that before the lack of the right.
    if (!XS_LocalSession::online())
        return GS::Failed;
    if (GS::groupRow(groupId).isEmpty())
        return GS::NoSuchGroup;
    return isAdmin(groupId, me()) ? GS::Ok : GS::NoRight;
}

} // namespace

XS_LocalGroup::XS_LocalGroup(const QString& groupId, QObject* parent)
    : XS_Group(parent)
    , m_groupId(groupId)
{
}

XS_LocalGroup::~XS_LocalGroup() = default;

// The chosen result is taken at delivery, not when the request is made, so a result set in between
// still counts. Without one, fn gets 0 and false and has to work out its own result; the 0 then
// means nothing.
void XS_LocalGroup::answer(const QString& op, std::function<void(int chosen, bool hasChosen)> fn)
{
    // The callers' lambdas capture a bare this. The strong reference held here keeps the object
    // alive until fn has run, even if the caller has dropped its last pointer by then.
    backend()->post(op, nullptr, [self = sharedFromThis(), op, fn] {
        const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op);
        fn(chosen ? chosen->result : 0, chosen.has_value());
    });
}

QString XS_LocalGroup::getGroupId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getGroupId"), {m_groupId});
    return m_groupId;
}

XS_GroupInfo XS_LocalGroup::getInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getInfo"), {m_groupId});
    // For a missing or dismissed group the row is empty, so the info comes back with empty texts.
    // The id is set again afterwards so that the caller can still tell which group it asked about.
    XS_GroupInfo info = GS::infoOf(GS::groupRow(m_groupId));
    info.groupId = m_groupId;
    return info;
}

QStringList XS_LocalGroup::getMemberIds()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getMemberIds"), {m_groupId});
    // The member rows are read without regard to the dismissed flag, so the group itself is
    // checked first. The list that follows includes people who are invited but have not joined.
    if (GS::groupRow(m_groupId).isEmpty())
        return {};
    return GS::memberAccounts(m_groupId);
}

XS_GroupMemberSP XS_LocalGroup::getMember(const QString& account)
{
    static const QString op = QStringLiteral("XS_Group::getMember");
    XS_LocalControl::instance()->record(op, {m_groupId, account});
    const QString acc = backend()->canonical(account);
    // "XS_Group::getMember/<account>" nulls the member object of that account only.
    if (XS_LocalControl::instance()->isGetterNull(op) || XS_LocalControl::instance()->isGetterNull(op + QLatin1Char('/') + acc)
        || GS::groupRow(m_groupId).isEmpty() || GS::memberRow(m_groupId, acc).isEmpty())
        return {};
    // A new object on each call, so two calls for one account give different pointers. It is built
    // with the canonical account, since the member class compares and looks up that text exactly.
    return QSharedPointer<XS_LocalGroupMember>::create(m_groupId, acc);
}

int XS_LocalGroup::isOwner()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::isOwner"), {m_groupId});
    return isAdmin(m_groupId, me()) ? 1 : 0;
}

int XS_LocalGroup::getGroupState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getGroupState"), {m_groupId});
    // An invited account still gets 0 here; the state becomes 1 when its row changes to joinState
    // 0.
    return !GS::groupRow(m_groupId).isEmpty() && isMember(m_groupId, me()) ? 1 : 0;
}

int XS_LocalGroup::inviteMembers(const QList<XS_MemberInfo>& members)
{
    static const QString op = QStringLiteral("XS_Group::inviteMembers");
    QStringList accounts;
    for (const XS_MemberInfo& m : members)
        accounts.append(m.account);
    XS_LocalControl::instance()->record(op, {m_groupId, accounts});
    const QString groupId = m_groupId;
    answer(op, [this, groupId, accounts](int chosen, bool hasChosen) {
        // A chosen result replaces the permission check alone. A chosen Ok still passes through
        // the account and room checks below and is written like a normal request.
        int result = hasChosen ? chosen : adminCheck(groupId);
        QStringList fresh;
        if (result == GS::Ok) {
            for (const QString& account : accounts) {
                const QString acc = backend()->canonical(account);
                // One account that is not among the known people refuses the whole request, so
                // nobody from the list is invited in that case.
                if (world().scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE account = :a"), {{QStringLiteral("a"), acc}}, 0).toInt() == 0) {
                    result = GS::UnknownAccount;
                    break;
                }
                // People who already have a row, joined or invited, are passed over without an
                // error, and an account given twice is counted once. Otherwise the room check
                // would count them double.
                if (GS::memberRow(groupId, acc).isEmpty() && !fresh.contains(acc))
                    fresh.append(acc);
            }
        }
        if (result == GS::Ok && !fresh.isEmpty()) {
            const int room = GS::maxMembers(GS::groupRow(groupId));
            const int joined = GS::joinedCount(groupId);
            // With room for 200, 195 joined and 3 invited, 4 new people give 199 joined at most
            // but 202 with the open invitations, so the answer is FullWithInvitations. With 6 new
            // people 195 + 6 = 201 is already too many and the answer is GroupFull.
            if (joined + fresh.size() > room)
                result = GS::GroupFull;
            else if (joined + GS::invitedCount(groupId) + fresh.size() > room)
                result = GS::FullWithInvitations;   // room only if open invitations lapse
        }
        // The invitations are written together or not at all: the first failed putMember() ends
        // the transaction with false and the request is answered with Failed. An empty list writes
        // nothing and stays Ok.
        if (result == GS::Ok && !world().transaction([&] {
                for (const QString& acc : fresh)
                    if (!GS::putMember(groupId, acc, 1))
                        return false;
                return true;
            }))
            result = GS::Failed;
        // The answer carries the accounts as the caller wrote them, not their canonical form, so
        // it can be matched to the request. Listeners hear of the change, and the peers of their
        // invitations, after the rows are in place.
        emit sigInviteMemberRst(accounts, result);
        if (result == GS::Ok && !fresh.isEmpty()) {
            emit sigGroupChanged();
            XS_LocalPeers::instance()->invited(groupId, fresh);
        }
    });
    return 0;
}

int XS_LocalGroup::removeMembers(const QStringList& accounts)
{
    static const QString op = QStringLiteral("XS_Group::removeMembers");
    XS_LocalControl::instance()->record(op, {m_groupId, accounts});
    const QString groupId = m_groupId;
    answer(op, [this, groupId, accounts](int chosen, bool hasChosen) {
        int result = hasChosen ? chosen : adminCheck(groupId);
        QStringList gone;
        if (result == GS::Ok) {
            // Read at delivery, like the account in adminCheck(), so both refer to whoever is
            // signed in at that moment.
            const QString admin = me();
            for (const QString& account : accounts) {
                const QString acc = backend()->canonical(account);
                if (acc == admin) {
                    result = GS::NoRight;   // the administrator hands over or dismisses instead
                    break;
                }
                // Accounts without a row are skipped rather than refused. A row with an open
                // invitation is removed in the same way as a joined member.
                if (!GS::memberRow(groupId, acc).isEmpty())
                    gone.append(acc);
            }
        }
        // One failed delete fails the request as a whole, so the answer never reports success for
        // a list that was partly removed.
        if (result == GS::Ok && !world().transaction([&] {
                for (const QString& acc : gone)
                    if (!GS::dropMember(groupId, acc))
                        return false;
                return true;
            }))
            result = GS::Failed;
        emit sigRmvMemberRst(accounts, result);
        if (result == GS::Ok && !gone.isEmpty()) {
            emit sigGroupChanged();
            // The service signals sent here do not include sigMemberLeft, which would otherwise
            // pass the news on to an open chat, so the chat is told directly.
            GS::tellChatMembers(groupId, {}, gone);
            // The group's member count changed for the lists that show it.
            if (const auto service = GS::active())
                emit service->sigGroupChanged(groupId, 1);
        }
    });
    return 0;
}

int XS_LocalGroup::modifyInfo(const XS_GroupInfo& info)
{
    static const QString op = QStringLiteral("XS_Group::modifyInfo");
    XS_LocalControl::instance()->record(op, {m_groupId, info.name, info.joinPolicy});
    const QString groupId = m_groupId;
    answer(op, [this, groupId, info](int chosen, bool hasChosen) {
        int result = hasChosen ? chosen : adminCheck(groupId);
        // The name is trimmed for this test alone and stored as given. The policy test relies on
        // the join policies being one unbroken range from EN_GROUP_JOIN_VERIFY to
        // EN_GROUP_JOIN_NOBODY.
        if (result == GS::Ok && (info.name.trimmed().isEmpty() || info.joinPolicy < EN_GROUP_JOIN_VERIFY || info.joinPolicy > EN_GROUP_JOIN_NOBODY))
            result = GS::Failed;
        // The id, the number and the administrator are not changed this way.
        if (result == GS::Ok
            && !world().exec(QStringLiteral("UPDATE chat_groups SET name = :n, summary = :s, announcement = :a, joinPolicy = :p WHERE groupId = :g"),
                             {{QStringLiteral("n"), info.name},
                              {QStringLiteral("s"), info.summary},
                              {QStringLiteral("a"), info.announcement},
                              {QStringLiteral("p"), info.joinPolicy},
                              {QStringLiteral("g"), groupId}}))
            result = GS::Failed;
        emit sigModifyGroupRst(result);
        if (result == GS::Ok)
            if (const auto service = GS::active())
                emit service->sigGroupChanged(groupId, 1);
    });
    return 0;
}

int XS_LocalGroup::transferAdmin(const QString& account)
{
    static const QString op = QStringLiteral("XS_Group::transferAdmin");
    XS_LocalControl::instance()->record(op, {m_groupId, account});
    // Here the chosen result is taken at once, because a refusal is the return value and not a
    // signal. A chosen 0 does not force success; the normal checks still follow.
    if (const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op); chosen && chosen->result != 0)
        return chosen->result;
    const QString acc = backend()->canonical(account);
    const QString admin = me();
    // The new administrator must have joined already; an open invitation is not enough. Handing
    // over to oneself is refused as well.
    if (adminCheck(m_groupId) != GS::Ok || acc == admin || !isMember(m_groupId, acc))
        return 1;
    const QString groupId = m_groupId;
    backend()->post(op, nullptr, [self = sharedFromThis(), groupId, acc, admin] {
        // The right is checked again for the account that asked. If two hand-overs are queued, to
        // B and then to C, the first makes B the administrator and the second ends here without a
        // signal.
        if (!isAdmin(groupId, admin))
            return;   // handed over meanwhile
        const bool ok = world().transaction([&] {
            const QVariantMap binds{{QStringLiteral("g"), groupId}, {QStringLiteral("a"), acc}};
            // The administrator is stored twice: adminAccount decides rights, isAdmin puts the
            // member first in the list. The second update sets the flag to 1 for the new account
            // and to 0 for the rest in one statement, and the transaction keeps both places in
            // agreement.
            return world().exec(QStringLiteral("UPDATE chat_groups SET adminAccount = :a WHERE groupId = :g"), binds)
                && world().exec(QStringLiteral("UPDATE chat_group_members SET isAdmin = (account = :a) WHERE groupId = :g"), binds);
        });
        if (ok)
            if (const auto service = GS::active())
                emit service->sigGroupAdminChanged(groupId, acc);
    });
    return 0;
}

int XS_LocalGroup::getMsgFilterMask()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getMsgFilterMask"), {m_groupId});
    // Without a member row, or with nobody signed in, the mask reads as 0.
    return GS::memberRow(m_groupId, me()).value(QStringLiteral("msgFilterMask"), 0).toInt();
}

void XS_LocalGroup::setMsgFilterMask(int mask)
{
    static const QString op = QStringLiteral("XS_Group::setMsgFilterMask");
    XS_LocalControl::instance()->record(op, {m_groupId, mask});
    const QString groupId = m_groupId;
    const QString account = me();
    // The chosen result is ignored, since the answer is a mask and not a result code. The account
    // is the one that asked, so a change of account before delivery cannot write to another
    // member's row.
    answer(op, [this, groupId, account, mask](int, bool) {
        if (mask >= 0 && mask <= 3 && isMember(groupId, account) && XS_LocalSession::online())
            world().exec(QStringLiteral("UPDATE chat_group_members SET msgFilterMask = :m WHERE groupId = :g AND account = :a"),
                         {{QStringLiteral("m"), mask}, {QStringLiteral("g"), groupId}, {QStringLiteral("a"), account}});
        // The answer is the mask now in force, the old one when the change was refused.
        emit sigMsgFilterMaskChanged(GS::memberRow(groupId, account).value(QStringLiteral("msgFilterMask"), 0).toInt());
    });
}

int XS_LocalGroup::requestJoin(const QString& reason)
{
    static const QString op = QStringLiteral("XS_Group::requestJoin");
    XS_LocalControl::instance()->record(op, {m_groupId, reason});
    const QString groupId = m_groupId;
    const QString account = me();
    answer(op, [groupId, account, reason](int chosen, bool hasChosen) {
        const QVariantMap group = GS::groupRow(groupId);
        int result = hasChosen ? chosen : GS::Ok;
        if (!hasChosen) {
            // The account is compared with the one signed in now: a request queued before a
            // sign-out or a change of account is answered with Failed and not carried out for
            // someone else.
            if (account.isEmpty() || account != me() || !XS_LocalSession::online())
                result = GS::Failed;
            else if (group.isEmpty())
                result = GS::NoSuchGroup;
            else if (isMember(groupId, account))
                result = GS::Joined;
            else if (group.value(QStringLiteral("joinPolicy")).toInt() == EN_GROUP_JOIN_NOBODY)
                result = GS::JoinForbidden;
            else if (GS::joinedCount(groupId) >= GS::maxMembers(group))
                result = GS::GroupFull;
            else if (group.value(QStringLiteral("joinPolicy")).toInt() == EN_GROUP_JOIN_ANYONE)
                result = GS::putMember(groupId, account, 0) ? GS::Joined : GS::Failed;
            else {
                // Verification: the request waits for the administrator (sigRequestRst later).
                const bool ok = world().exec(QStringLiteral("INSERT INTO chat_group_requests(groupId, account, name, info, state, time) "
                                                            "VALUES (:g, :a, :n, :i, 2, :t) ON CONFLICT(groupId, account) DO UPDATE SET "
                                                            "info = excluded.info, state = 2, time = excluded.time"),
                                             {{QStringLiteral("g"), groupId},
                                              {QStringLiteral("a"), account},
                                              {QStringLiteral("n"), world().personByAccount(account).name},
                                              {QStringLiteral("i"), reason},
                                              {QStringLiteral("t"), backend()->now().toUTC().toString(Qt::ISODate)}});
                result = ok ? GS::Ok : GS::Failed;
            }
        } else if (result == GS::Joined && !group.isEmpty()) {
            // The row is written so that later reads agree with the answer. Other chosen results
            // are reported without changing the tables.
            GS::putMember(groupId, account, 0);   // a chosen "joined" is joined
        }
        // Without an active service the rows written above stay; there is just nobody to report
        // to.
        const auto service = GS::active();
        if (!service)
            return;
        emit service->sigRequestGroupRst(groupId, result);
        if (result == GS::Joined)
            emit service->sigGroupChanged(groupId, 0);
    });
    return 0;
}

int XS_LocalGroup::leave()
{
    static const QString op = QStringLiteral("XS_Group::leave");
    XS_LocalControl::instance()->record(op, {m_groupId});
    const QString account = me();
    const QVariantMap group = GS::groupRow(m_groupId);
    // The checks and the delete run before the return, so membership is already gone when the
    // caller gets 0. The queued part does nothing but report it.
    if (group.isEmpty() || !isMember(m_groupId, account) || isAdmin(m_groupId, account) || !XS_LocalSession::online())
        return 1;
    if (!GS::dropMember(m_groupId, account))
        return 1;
    // Name and administrator come from the row read before the delete, because the signals need
    // them on a later turn, when the group may have been dismissed.
    const XS_GroupInfo info = GS::infoOf(group);
    backend()->post(op, nullptr, [self = sharedFromThis(), info] {
        if (const auto service = GS::active()) {
            emit service->sigMemberRemoved(info.groupId, info.name, info.adminAccount);
            emit service->sigGroupChanged(info.groupId, 2);
        }
    });
    return 0;
}

int XS_LocalGroup::dismiss()
{
    static const QString op = QStringLiteral("XS_Group::dismiss");
    XS_LocalControl::instance()->record(op, {m_groupId});
    const QString groupId = m_groupId;
    answer(op, [groupId](int chosen, bool hasChosen) {
        // Must be read before the update below: groupRow() hides dismissed groups, and the signals
        // would then go out without name and administrator.
        const XS_GroupInfo info = GS::infoOf(GS::groupRow(groupId));
        int result = hasChosen ? chosen : adminCheck(groupId);
        if (result == GS::Ok && !world().transaction([&] {
                const QVariantMap binds{{QStringLiteral("g"), groupId}};
                // The group's row stays and is merely marked, so createGroup() still sees its
                // number and does not give it out again. Members and requests are deleted
                // outright.
                return world().exec(QStringLiteral("UPDATE chat_groups SET dismissed = 1 WHERE groupId = :g"), binds)
                    && world().exec(QStringLiteral("DELETE FROM chat_group_members WHERE groupId = :g"), binds)
                    && world().exec(QStringLiteral("DELETE FROM chat_group_requests WHERE groupId = :g"), binds);
            }))
            result = GS::Failed;
        const auto service = GS::active();
        if (!service)
            return;
        // Sent for refusals too, with an empty name if the group was not found. The two signals
        // after it follow a real dismissal; the 2 tells lists that the group is gone for this
        // account, where 0 stands for entered and 1 for changed.
        emit service->sigDismissGroupRst(groupId, info.name, info.adminAccount, result);
        if (result != GS::Ok)
            return;
        emit service->sigGroupDismissed(groupId, info.name, info.adminAccount);
        emit service->sigGroupChanged(groupId, 2);
    });
    return 0;
}

void XS_LocalGroup::acceptRequest(const QString& account)
{
    static const QString op = QStringLiteral("XS_Group::acceptRequest");
    XS_LocalControl::instance()->record(op, {m_groupId, account});
    const QString groupId = m_groupId;
    const QString acc = backend()->canonical(account);
    answer(op, [this, groupId, acc](int chosen, bool hasChosen) {
        int result = hasChosen ? chosen : adminCheck(groupId);
        const QVariantMap binds{{QStringLiteral("g"), groupId}, {QStringLiteral("a"), acc}};
        // In chat_group_requests state 2 is open, 0 accepted and 1 rejected. A second answer to
        // the same request finds no open row and ends here.
        if (result == GS::Ok
            && world().scalar(QStringLiteral("SELECT COUNT(*) FROM chat_group_requests WHERE groupId = :g AND account = :a AND state = 2"), binds, 0).toInt()
                == 0)
            result = GS::InvitationExpired;   // no open request (answered already)
        // The request stays open in this case, so it can be accepted later when a member has left.
        if (result == GS::Ok && GS::joinedCount(groupId) >= GS::maxMembers(GS::groupRow(groupId)))
            result = GS::GroupFull;
        // Membership and the closing of the request belong together. If one were written alone, a
        // member could still have an open request, or an accepted person could be missing from the
        // group.
        if (result == GS::Ok && !world().transaction([&] {
                return GS::putMember(groupId, acc, 0)
                    && world().exec(QStringLiteral("UPDATE chat_group_requests SET state = 0 WHERE groupId = :g AND account = :a"), binds);
            }))
            result = GS::Failed;
        emit sigAcceptRequestRst(result);
        if (result != GS::Ok)
            return;
        // The object's own listeners hear it first, then the service's. The service's
        // sigMemberEnter also brings the new member to an open chat's panel.
        emit sigMemberEntered(acc);
        emit sigGroupChanged();
        if (const auto service = GS::active()) {
            emit service->sigMemberEnter(groupId, acc);
            emit service->sigGroupChanged(groupId, 1);
        }
    });
}

void XS_LocalGroup::rejectRequest(const QString& account)
{
    static const QString op = QStringLiteral("XS_Group::rejectRequest");
    XS_LocalControl::instance()->record(op, {m_groupId, account});
    const QString groupId = m_groupId;
    const QString acc = backend()->canonical(account);
    answer(op, [this, groupId, acc](int chosen, bool hasChosen) {
        int result = hasChosen ? chosen : adminCheck(groupId);
        const QVariantMap binds{{QStringLiteral("g"), groupId}, {QStringLiteral("a"), acc}};
        if (result == GS::Ok
            && world().scalar(QStringLiteral("SELECT COUNT(*) FROM chat_group_requests WHERE groupId = :g AND account = :a AND state = 2"), binds, 0).toInt()
                == 0)
            result = GS::InvitationExpired;
        // A single statement, so no transaction is needed. The row is kept with state 1, and a
        // later requestJoin() by the same person opens it again through its ON CONFLICT clause.
        if (result == GS::Ok && !world().exec(QStringLiteral("UPDATE chat_group_requests SET state = 1 WHERE groupId = :g AND account = :a"), binds))
            result = GS::Failed;
        emit sigRejectRequestRst(result);
    });
}

void XS_LocalGroup::emitMemberEntered(const QString& account)
{
    // Nothing is written here. The caller has to store the change first, because listeners that
    // call the getters read the tables at that moment.
    emit sigMemberEntered(account);
    emit sigGroupChanged();
}

void XS_LocalGroup::emitMemberLeft(const QString& account)
{
    emit sigMemberLeft(account);
    emit sigGroupChanged();
}

void XS_LocalGroup::emitInvitationRst(const QString& account, int result)
{
    emit sigInvitationRst(account, result);
    // 1 means the invitation was accepted, so the person is announced as a member. With another
    // result nobody entered, and listeners are just told to read the group again.
    if (result == 1)
        emitMemberEntered(account);
    else
        emit sigGroupChanged();
}

void XS_LocalGroup::emitGroupChanged()
{
    emit sigGroupChanged();
}
