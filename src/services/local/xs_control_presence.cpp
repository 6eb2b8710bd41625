// Presence hooks of the control object: other users' presence changes in the world, then reaches
// the client through the presence service's queued signals.
#include "xs_control.h"

#include "xs_localbackend.h"
#include "xs_localpresenceservice.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::world;

// Writes one account's presence as an upsert: a new account gets a row, a known one has its row
// updated in place. False means that the world is closed, the account is empty or the statement
// failed, and the callers then post no signal.
bool writePresence(const QString& account, const XS_PresCommData& data, bool statusOnly)
{
    if (!XS_LocalBackend::instance()->isReady() || account.isEmpty())
        return false;
    QVariantMap binds{{QStringLiteral("a"), account}, {QStringLiteral("s"), data.status}};
    // The short form names only the status column, so a nickname, signature or phone already
    // stored survives a plain status change.
    if (statusOnly)
        return world().exec(QStringLiteral("INSERT INTO presence(account, status) VALUES (:a, :s) "
                                           "ON CONFLICT(account) DO UPDATE SET status = excluded.status"),
                            binds);
    // The full form overwrites all these columns: a field left empty in data blanks what was
    // stored.
    binds.insert(QStringLiteral("n"), data.nickname);
    binds.insert(QStringLiteral("sig"), data.signature);
    binds.insert(QStringLiteral("ph"), data.phone);
    binds.insert(QStringLiteral("no"), data.note);
    binds.insert(QStringLiteral("av"), data.avatarPath);
    binds.insert(QStringLiteral("sp"), data.spare);
    return world().exec(QStringLiteral("INSERT INTO presence(account, status, nickname, signature, phone, note, avatarPath, spare) "
                                       "VALUES (:a, :s, :n, :sig, :ph, :no, :av, :sp) ON CONFLICT(account) DO UPDATE SET "
                                       "status = excluded.status, nickname = excluded.nickname, signature = excluded.signature, "
                                       "phone = excluded.phone, note = excluded.note, avatarPath = excluded.avatarPath, "
                                       "spare = excluded.spare"),
                        binds);
}

} // namespace

// The account is brought to its canonical form first, so that different spellings of one number
// reach the same row. The signal is posted only after the write, and only while a presence service
// exists.
void XS_LocalControl::setPresence(const QString& account, int status)
{
    static const QString op = QStringLiteral("XS_LocalControl::setPresence");
    record(op, {account, status});
    const QString acc = XS_LocalBackend::instance()->canonical(account);
    XS_PresCommData data;
    data.status = status;
    if (!writePresence(acc, data, true))
        return;
    if (const auto presence = XS_LocalPresenceService::active())
        presence->postChanged(op, acc);
}

// Replaces the whole presence of the account, unlike setPresence(), which leaves all but the
// status alone.
void XS_LocalControl::setPresenceData(const QString& account, const XS_PresCommData& data)
{
    static const QString op = QStringLiteral("XS_LocalControl::setPresenceData");
    record(op, {account, QVariant::fromValue(data)});
    const QString acc = XS_LocalBackend::instance()->canonical(account);
    if (!writePresence(acc, data, false))
        return;
    if (const auto presence = XS_LocalPresenceService::active())
        presence->postChanged(op, acc);
}

void XS_LocalControl::setOwnPresence(const XS_PresMyData& data)
{
    static const QString op = QStringLiteral("XS_LocalControl::setOwnPresence");
    record(op, {QVariant::fromValue(data)});
    const QString me = XS_LocalSession::account();
    // Without a signed-in user there is no row to write, so the event ends here. The user's own
    // change is announced through postMyChanged(), not through postChanged() as for others.
    if (me.isEmpty() || !writePresence(me, data, false))
        return;
    if (const auto presence = XS_LocalPresenceService::active())
        presence->postMyChanged(op);
}

void XS_LocalControl::friendOnline(const QString& account)
{
    static const QString op = QStringLiteral("XS_LocalControl::friendOnline");
    record(op, {account});
    const QString acc = XS_LocalBackend::instance()->canonical(account);
    XS_PresCommData data;
    // Coming online is written as status 0, and the other columns keep their values because only
    // the status is written.
    data.status = 0;
    if (!writePresence(acc, data, true))
        return;
    if (const auto presence = XS_LocalPresenceService::active())
        presence->postFriendOnline(op, acc);
}
