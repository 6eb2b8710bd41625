/*
 * Reads presence records from the world's tables, hands out one shared presence object per account
 * and turns changes into signals. Whoever changes a record writes the world first and then calls
 * one of the post methods; the backend delivers the answer, and only then is the record read and
 * sent to the service's listeners, the account's object and the groups. Contact records pass
 * through a cache in presData that is checked against the tables' change stamps, while the own
 * record is read afresh each time.
 */
#include "xs_localpresenceservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localgroupservice.h"
#include "xs_localprescontactpresence.h"
#include "xs_localpresmypresence.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

#include <algorithm>
#include <iterator>

namespace {

using XS_LocalShared::world;

// Fills the fields that contact and own records share. A NULL column turns into 0 or an empty
// string, so a row without a uri needs no special case.
void fillCommon(XS_PresCommData& data, const QVariantMap& row)
{
    data.status = row.value(QStringLiteral("status")).toInt();
    data.uri = row.value(QStringLiteral("uri")).toString();
    data.nickname = row.value(QStringLiteral("nickname")).toString();
    data.signature = row.value(QStringLiteral("signature")).toString();
    data.phone = row.value(QStringLiteral("phone")).toString();
    data.note = row.value(QStringLiteral("note")).toString();
    data.avatarPath = row.value(QStringLiteral("avatarPath")).toString();
    data.spare = row.value(QStringLiteral("spare")).toString();
}

// The LEFT JOIN keeps an account that has a presence row but no people row; only its uri is then
// NULL. Callers take an empty map to mean that there is no presence row.
QVariantMap presenceRow(const QString& account)
{
    return world().selectOne(QStringLiteral("SELECT p.status, p.nickname, p.signature, p.phone, p.note, p.avatarPath, p.spare, p.markState, "
                                            "pe.uri FROM presence p LEFT JOIN people pe ON pe.account = p.account WHERE p.account = :a"),
                             {{QStringLiteral("a"), account}});
}

} // namespace

XS_LocalPresenceService::XS_LocalPresenceService(QObject* parent)
    : XS_PresenceService(parent)
{
    // The own presence object belongs to one session.
    connect(XS_LocalBackend::instance(), &XS_LocalBackend::sigAccountChanged, this, [this] { m_my.reset(); });
}

XS_LocalPresenceService::~XS_LocalPresenceService() = default;

XS_PresContactPresenceSP XS_LocalPresenceService::getPresence(const QString& accountOrNumberOrUri)
{
    static const QString op = QStringLiteral("XS_PresenceService::getPresence");
    XS_LocalControl::instance()->record(op, {accountOrNumberOrUri});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady() || XS_LocalControl::instance()->isGetterNull(op))
        return {};
    // Objects are keyed by the canonical account, so a number and a URI that lead to the same
    // account share one object.
    const QString account = backend->canonical(accountOrNumberOrUri);
    if (account.isEmpty())
        return {};
    if (QSharedPointer<XS_LocalPresContactPresence> live = liveObject(account))
        return live;
    // Only accounts of the service have presence; numbers of number-only people do not.
    if (world().scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE account = :a"), {{QStringLiteral("a"), account}}, 0).toInt() == 0)
        return {};
    auto object = QSharedPointer<XS_LocalPresContactPresence>::create(account);
    // The table holds a weak pointer, so the callers own the object. Once the last of them lets
    // go, the entry stays but yields null, and the next getPresence for the account overwrites it.
    m_objects.insert(account, object);
    return object;
}

XS_PresMyPresenceSP XS_LocalPresenceService::getMyPresence()
{
    static const QString op = QStringLiteral("XS_PresenceService::getMyPresence");
    XS_LocalControl::instance()->record(op);
    const QString account = XS_LocalSession::account();
    if (account.isEmpty() || XS_LocalControl::instance()->isGetterNull(op))
        return {};
    // Unlike the contact objects, this one is held strongly and lives on between calls until the
    // account changes.
    if (!m_my || m_my->account() != account)
        m_my = QSharedPointer<XS_LocalPresMyPresence>::create(account);
    return m_my;
}

void XS_LocalPresenceService::acceptAddRequest(const QString& account)
{
    static const QString op = QStringLiteral("XS_PresenceService::acceptAddRequest");
    XS_LocalControl::instance()->record(op, {account});
    const QString me = XS_LocalSession::account();
    const QString watcher = XS_LocalBackend::instance()->canonical(account);
    // The signed-in user is the watched account and the requester the watcher; swapping the two
    // would grant the right in the wrong direction. Accepting twice leaves one row with state 1.
    if (me.isEmpty() || watcher.isEmpty())
        return;
    // The requester may watch the user from now on; nobody reads an answer.
    world().exec(QStringLiteral("INSERT INTO presence_watchers(account, watcher, state) VALUES (:a, :w, 1) "
                                "ON CONFLICT(account, watcher) DO UPDATE SET state = 1"),
                 {{QStringLiteral("a"), me}, {QStringLiteral("w"), watcher}});
}

// Returns an empty record while the backend is not ready, and does not cache it. An account
// without a presence row gets status 4, which is cached like any other record.
XS_PresData XS_LocalPresenceService::presData(const QString& account)
{
    XS_PresData data;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady() || account.isEmpty())
        return data;
    // Every group row and member row reads its people's presence on each refresh, and a person is
    // in many groups: records read stay here until the next write to one of their tables.
    struct Cache
    {
        const XS_LocalWorld* world = nullptr;
        QString me;
        quint64 stamps[3] = {0, 0, 0};
        QHash<QString, XS_PresData> records;
    };
    // One cache serves all callers in the process and has no lock, so calls must not overlap
    // between threads.
    static Cache cache;
    XS_LocalWorld& w = world();
    const QString me = backend->currentAccount();
    // One stamp for each table a record is built from: people gives the uri and presence_remarks
    // the remark name. If a single stamp differs, all records are dropped, not just those of the
    // changed person. A new table in the query needs a stamp here too.
    const quint64 stamps[3] = {w.changeStamp(QStringLiteral("presence")), w.changeStamp(QStringLiteral("people")),
                               w.changeStamp(QStringLiteral("presence_remarks"))};
    // The user is part of the check because remark names belong to their owner: after a change of
    // account the old records would show the previous user's names.
    if (cache.world != &w || cache.me != me || !std::equal(std::begin(stamps), std::end(stamps), std::begin(cache.stamps))) {
        cache.records.clear();
        cache.world = &w;
        cache.me = me;
        std::copy(std::begin(stamps), std::end(stamps), std::begin(cache.stamps));
    }
    const auto known = cache.records.constFind(account);
    if (known != cache.records.constEnd())
        return *known;
    const QVariantMap row = presenceRow(account);
    if (row.isEmpty()) {
        data.status = 4;
    } else {
        fillCommon(data, row);
        data.markState = row.value(QStringLiteral("markState")).toInt();
        if (!me.isEmpty())
            data.remarkName = world()
                                  .scalar(QStringLiteral("SELECT remarkName FROM presence_remarks WHERE owner = :o AND account = :a"),
                                          {{QStringLiteral("o"), me}, {QStringLiteral("a"), account}})
                                  .toString();
    }
    cache.records.insert(account, data);
    return data;
}

// Nobody signed in gives a default record, a signed-in user without a presence row gives status 4.
XS_PresMyData XS_LocalPresenceService::myData()
{
    XS_PresMyData data;
    const QString me = XS_LocalSession::account();
    if (me.isEmpty())
        return data;
    const QVariantMap row = presenceRow(me);
    if (row.isEmpty()) {
        data.status = 4;
        return data;
    }
    fillCommon(data, row);
    return data;
}

QSharedPointer<XS_LocalPresContactPresence> XS_LocalPresenceService::liveObject(const QString& account) const
{
    // An unknown account and one whose object is gone both end as null here.
    return m_objects.value(account).toStrongRef();
}

// Runs on delivery. The account must be in its canonical form, since it is used unchanged as the
// key of m_objects and in the query.
void XS_LocalPresenceService::emitChanged(const QString& account)
{
    emit sigPresInfoChanged(account);
    const XS_PresData data = presData(account);
    // The strong reference keeps the object alive while its listeners run, even if one of them
    // drops the last outside holder.
    if (const auto object = liveObject(account))
        object->emitChanged(data);
    if (const auto groups = XS_LocalGroupService::active())
        groups->emitMemberStatus(account, data.status);
}

void XS_LocalPresenceService::postChanged(const QString& op, const QString& account)
{
    // Only the account is captured. Two changes posted before the first delivery therefore both
    // announce the latest record, not the state at each post.
    XS_LocalBackend::instance()->post(op, this, [this, account] { emitChanged(account); });
}

void XS_LocalPresenceService::postMyChanged(const QString& op)
{
    XS_LocalBackend::instance()->post(op, this, [this] {
        const XS_PresMyData data = myData();
        // The object may have been reset or belong to another account by the time of delivery, so
        // it is checked here; the service's signal goes out either way.
        if (m_my && m_my->account() == XS_LocalSession::account())
            m_my->emitChanged(data);
        emit sigPresMyInfoChanged();
    });
}

void XS_LocalPresenceService::postAddResult(const QString& op, const QString& account, ZELQ_ULONG result)
{
    // The result is fixed when posting, since nothing is read from the world on delivery.
    XS_LocalBackend::instance()->post(op, this, [this, account, result] { emit sigPresAddRst(account, result); });
}

void XS_LocalPresenceService::postAddRequest(const QString& op, const QString& account)
{
    XS_LocalBackend::instance()->post(op, this, [this, account] { emit sigPresAddReq(account); });
}

void XS_LocalPresenceService::postFriendOnline(const QString& op, const QString& account)
{
    XS_LocalBackend::instance()->post(op, this, [this, account] {
        // The new record goes out before the tone, so listeners to the tone have already been told
        // of the change. Without a live object there is no tone.
        emitChanged(account);
        if (const auto object = liveObject(account))
            object->emitFriendOnline();
    });
}
