// Group hooks of the control object: what the other members and administrators of fixed chat
// groups do. The world changes at once; the signals follow through the queued delivery.
#include "xs_control.h"

#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_localgroup.h"
#include "xs_localgroupservice.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

namespace {

using GS = XS_LocalGroupService;

using XS_LocalShared::world;

// Members are compared and stored by canonical account, so accounts taken from arguments pass
// through here before they reach a table.
QString canon(const QVariant& v)
{
    return XS_LocalBackend::instance()->canonical(v.toString());
}

// A group-verification notice in the system chat ("||"-separated fields); its message id.
QString systemNotice(const QString& sender, const QStringList& fields)
{
    // For kind 3, injectMessage takes the chat id from the store and sets the sender to "system"
    // itself; the sender given here shows in the recorded call. The result is the new message's
    // id, or an empty string if injectMessage refuses.
    return XS_LocalControl::instance()->injectMessage(3, QStringLiteral("system"), sender, EN_IM_MSG_SYSTEM,
                                                      {{QStringLiteral("systemType"), 2}, {QStringLiteral("text"), fields.join(QStringLiteral("||"))}});
}

} // namespace

// Returns the id of the notice in the system chat, or an empty string when no invitation was made.
QString XS_LocalControl::groupInvite(const QString& groupId, const QString& admin)
{
    static const QString op = QStringLiteral("XS_LocalControl::groupInvite");
    record(op, {groupId, admin});
    const QString me = XS_LocalSession::account();
    const QVariantMap group = GS::groupRow(groupId);
    // joinState 0 means the user is a member already. Without a member row the default -1 applies
    // and the invitation goes ahead; a row with state 1, an invitation still open, may be invited
    // again.
    if (me.isEmpty() || group.isEmpty() || GS::memberRow(groupId, me).value(QStringLiteral("joinState"), -1).toInt() == 0) {
        ZELQ_LogErrStr("XS_LocalControl", "%s no invitation possible to %s", "XS_LocalControl::groupInvite", qPrintable(groupId));
        return QString();
    }
    // The invitation is open until the user answers it.
    if (!GS::putMember(groupId, me, 1))
        return QString();
    // Without a named inviter the group's stored administrator is used.
    const QString from = admin.isEmpty() ? group.value(QStringLiteral("adminAccount")).toString() : canon(admin);
    // The leading "0" marks an invitation, where groupJoinRequest writes "1". Group g1 called Team
    // gives "0||g1||Team||2".
    return systemNotice(from, {QStringLiteral("0"), groupId, group.value(QStringLiteral("name")).toString(), QStringLiteral("2")});
}

// Somebody asks to join a group that the signed-in user administers. The request is stored first
// and then announced in the system chat, so a reader of the notice finds its row.
QString XS_LocalControl::groupJoinRequest(const QString& groupId, const QString& account, const QString& name, const QString& info)
{
    static const QString op = QStringLiteral("XS_LocalControl::groupJoinRequest");
    record(op, {groupId, account, name, info});
    const QString me = XS_LocalSession::account();
    const QVariantMap group = GS::groupRow(groupId);
    const QString acc = canon(account);
    // An unknown group has an empty row, so its administrator reads as an empty string and the
    // comparison refuses it as well.
    if (me.isEmpty() || group.value(QStringLiteral("adminAccount")).toString() != me || acc.isEmpty()) {
        ZELQ_LogErrStr("XS_LocalControl", "%s the user does not administer %s", "XS_LocalControl::groupJoinRequest", qPrintable(groupId));
        return QString();
    }
    // The name given by the caller comes first, then the name the world knows for the account.
    const QString shownName = name.isEmpty() ? world().personByAccount(acc).name : name;
    // There is one row per group and account, which needs a unique key over both columns. Asking
    // again overwrites name, info and time and puts state back to 2, the undecided value; an
    // answer writes 0 or 1, as sigRequestRst does in groupEvent.
    world().exec(QStringLiteral("INSERT INTO chat_group_requests(groupId, account, name, info, state, time) VALUES (:g, :a, :n, :i, 2, :t) "
                                "ON CONFLICT(groupId, account) DO UPDATE SET name = excluded.name, info = excluded.info, state = 2, "
                                "time = excluded.time"),
                 {{QStringLiteral("g"), groupId},
                  {QStringLiteral("a"), acc},
                  {QStringLiteral("n"), shownName},
                  {QStringLiteral("i"), info},
                  {QStringLiteral("t"), XS_LocalBackend::instance()->now().toUTC().toString(Qt::ISODate)}});
    // Account, shown name and info follow the four fields that an invitation has too, so this
    // notice has seven.
    return systemNotice(acc, {QStringLiteral("1"), groupId, group.value(QStringLiteral("name")).toString(), QStringLiteral("2"), acc, shownName, info});
}

// The first argument is the group id for every signal. Each branch writes to the world at once and
// posts its signals for later, as contactEvent does for contacts.
void XS_LocalControl::groupEvent(const QString& signal, const QVariantList& args)
{
    static const QString op = QStringLiteral("XS_LocalControl::groupEvent");
    record(op, QVariantList{signal} + args);
    const QSharedPointer<GS> service = GS::active();
    const QString groupId = args.value(0).toString();
    const QString me = XS_LocalSession::account();
    const QVariantMap group = GS::groupRow(groupId);
    // An unknown group stops every event here, before its signal name is looked at.
    if (!service || group.isEmpty()) {
        ZELQ_LogErrStr("XS_LocalControl", "%s no group %s for %s", "XS_LocalControl::groupEvent", qPrintable(groupId), qPrintable(signal));
        return;
    }
    // Taken before a branch changes the group. The dismissal and removal signals report the name
    // and administrator from this copy, and the information update falls back on it for values not
    // given.
    const XS_GroupInfo info = GS::infoOf(group);
    const QWeakPointer<GS> weak = service;
    // Weak pointer for the service and copies for the rest: the queued function runs after this
    // call has returned, when its locals no longer exist.
    auto post = [&](std::function<void(GS*)> fn) {
        XS_LocalBackend::instance()->post(op, service.data(), [weak, fn] {
            if (const auto s = weak.toStrongRef())
                fn(s.data());
        });
    };

    if (signal == QLatin1String("sigMemberEnter")) {
        const QString member = canon(args.value(1));
        GS::putMember(groupId, member, 0);
        // liveGroup is asked at delivery, so a group object counts if it exists then, whether or
        // not it did when the event was raised.
        post([groupId, member](GS* s) {
            emit s->sigMemberEnter(groupId, member);
            emit s->sigGroupChanged(groupId, 1);
            if (const auto object = s->liveGroup(groupId))
                object->emitMemberEntered(member);
        });
    } else if (signal == QLatin1String("sigMemberLeft")) {
        const QString member = canon(args.value(1));
        // The row goes now and the signals come later, so a slot that reads the member list no
        // longer finds the account.
        GS::dropMember(groupId, member);
        post([groupId, member](GS* s) {
            emit s->sigMemberLeft(groupId, member);
            if (const auto object = s->liveGroup(groupId))
                object->emitMemberLeft(member);
        });
    } else if (signal == QLatin1String("sigGroupDismissed")) {
        // The group row stays and is only flagged, while its member rows are deleted. The &&
        // passes a failure of either statement to the transaction.
        world().transaction([&] {
            const QVariantMap binds{{QStringLiteral("g"), groupId}};
            return world().exec(QStringLiteral("UPDATE chat_groups SET dismissed = 1 WHERE groupId = :g"), binds)
                && world().exec(QStringLiteral("DELETE FROM chat_group_members WHERE groupId = :g"), binds);
        });
        post([info](GS* s) {
            emit s->sigGroupDismissed(info.groupId, info.name, info.adminAccount);
            emit s->sigGroupChanged(info.groupId, 2);
        });
    } else if (signal == QLatin1String("sigMemberRemoved")) {
        // The administrator removed the user.
        GS::dropMember(groupId, me);
        // Two signals tell the same event: the removal with the group's details, then the general
        // change with kind 2, user taken out.
        post([info](GS* s) {
            emit s->sigMemberRemoved(info.groupId, info.name, info.adminAccount);
            emit s->sigGroupChanged(info.groupId, 2);
        });
    } else if (signal == QLatin1String("sigGroupChanged")) {
        // (id, kind[, name, summary, announcement, joinPolicy]): kind 0 the user was added, 1 the
        // information changed, 2 the user was taken out.
        const int kind = args.value(1).toInt();
        // A missing kind reads as 0 and so adds the user. Kind 1 writes only if new values follow.
        // An empty name keeps the old one, but an empty summary or announcement is stored as
        // given; values left off the end stay as they were. joinPolicy is held to 0..2, so 7
        // becomes 2 and -1 becomes 0.
        if (kind == 0)
            GS::putMember(groupId, me, 0);
        else if (kind == 2)
            GS::dropMember(groupId, me);
        else if (kind == 1 && args.size() > 2)
            world().exec(QStringLiteral("UPDATE chat_groups SET name = :n, summary = :s, announcement = :a, joinPolicy = :p WHERE groupId = :g"),
                         {{QStringLiteral("n"), args.value(2).toString().isEmpty() ? info.name : args.value(2).toString()},
                          {QStringLiteral("s"), args.size() > 3 ? args.value(3).toString() : info.summary},
                          {QStringLiteral("a"), args.size() > 4 ? args.value(4).toString() : info.announcement},
                          {QStringLiteral("p"), args.size() > 5 ? qBound(0, args.value(5).toInt(), 2) : info.joinPolicy},
                          {QStringLiteral("g"), groupId}});
        post([groupId, kind](GS* s) { emit s->sigGroupChanged(groupId, kind); });
    } else if (signal == QLatin1String("sigGroupAdminChanged")) {
        const QString admin = canon(args.value(1));
        // The new administrator is made a member first, so that there is a row for the flag to
        // land on. The last statement sets isAdmin to 1 where the account matches and to 0 on the
        // group's other rows, which keeps it in step with adminAccount and leaves one
        // administrator.
        world().transaction([&] {
            const QVariantMap binds{{QStringLiteral("g"), groupId}, {QStringLiteral("a"), admin}};
            return GS::putMember(groupId, admin, 0) && world().exec(QStringLiteral("UPDATE chat_groups SET adminAccount = :a WHERE groupId = :g"), binds)
                && world().exec(QStringLiteral("UPDATE chat_group_members SET isAdmin = (account = :a) WHERE groupId = :g"), binds);
        });
        post([groupId, admin](GS* s) { emit s->sigGroupAdminChanged(groupId, admin); });
    } else if (signal == QLatin1String("sigInvitationRst")) {
        // (id, member, result[, name]): an invitee answers the user's invitation; 1 joined, 2 refused.
        const QString member = canon(args.value(1));
        const int result = args.value(2).toInt();
        // The name may be left out; the world's name for the member is used then.
        const QString name = args.size() > 3 ? args.value(3).toString() : world().personByAccount(member).name;
        // A result other than 1 or 2 leaves the membership alone, yet the signal still carries it.
        if (result == 1)
            GS::putMember(groupId, member, 0);
        else if (result == 2)
            GS::dropMember(groupId, member);
        post([groupId, member, name, result](GS* s) {
            emit s->sigInvitationRst(groupId, member, name, result);
            if (const auto object = s->liveGroup(groupId))
                object->emitInvitationRst(member, result);
        });
    } else if (signal == QLatin1String("sigRequestRst")) {
        // (id, result): the administrator answers the user's join request; 1 accepted, 2 refused.
        const int result = args.value(1).toInt();
        // Only an acceptance makes the user a member; a refusal touches nothing but the request.
        if (result == 1)
            GS::putMember(groupId, me, 0);
        // The stored state is numbered differently from the result: accepted, result 1, is stored
        // as 0, and any other result as 1.
        world().exec(QStringLiteral("UPDATE chat_group_requests SET state = :s WHERE groupId = :g AND account = :a"),
                     {{QStringLiteral("s"), result == 1 ? 0 : 1}, {QStringLiteral("g"), groupId}, {QStringLiteral("a"), me}});
        // After an acceptance, sigGroupChanged with kind 0 follows the answer, the same kind that
        // reports the user being added.
        post([info, result](GS* s) {
            emit s->sigRequestRst(info.groupId, info.name, info.adminAccount, result);
            if (result == 1)
                emit s->sigGroupChanged(info.groupId, 0);
        });
    } else if (signal == QLatin1String("sigStatusChanged")) {
        const QString member = canon(args.value(1));
        const int status = args.value(2).toInt();
        // Presence is kept per account, not per group, so the new status holds wherever the
        // account appears. It is a plain UPDATE: an account without a presence row does not get
        // one.
        world().exec(QStringLiteral("UPDATE presence SET status = :s WHERE account = :a"), {{QStringLiteral("s"), status}, {QStringLiteral("a"), member}});
        post([groupId, member, status](GS* s) { emit s->sigStatusChanged(groupId, member, status); });
    } else {
        // The event has been recorded by now, but an unknown name changes nothing and posts
        // nothing.
        ZELQ_LogErrStr("XS_LocalControl", "%s unknown event %s", "XS_LocalControl::groupEvent", qPrintable(signal));
    }
}
