/*
 * Gives callers the presence of one other user and lets the signed-in user store a remark name for
 * that person. Reads go through XS_LocalPresenceService::presData, so the object keeps no record
 * of its own. A new remark name is posted to the backend, written on delivery and then announced
 * by signals here and on the service.
 */
#include "xs_localprescontactpresence.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localpresenceservice.h"
#include "xs_localsession.h"

XS_LocalPresContactPresence::XS_LocalPresContactPresence(const QString& account, QObject* parent)
    : XS_PresContactPresence(parent)
    , m_account(account)
{
}

XS_LocalPresContactPresence::~XS_LocalPresContactPresence() = default;

QString XS_LocalPresContactPresence::account() const
{
    return m_account;
}

XS_PresData XS_LocalPresContactPresence::getData()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresContactPresence::getData"), {m_account});
    return XS_LocalPresenceService::presData(m_account);
}

void XS_LocalPresContactPresence::setRemarksName(const QString& name)
{
    static const QString op = QStringLiteral("XS_PresContactPresence::setRemarksName");
    XS_LocalControl::instance()->record(op, {m_account, name});
    // The owner is fixed at the call and compared again on delivery, so a name given under one
    // account is not stored under the next.
    const QString me = XS_LocalSession::account();
    // The post gets no context object, so this reference keeps the object alive until the answer
    // has run; the object must be owned by a QSharedPointer.
    const QSharedPointer<XS_LocalPresContactPresence> self = sharedFromThis();
    XS_LocalBackend::instance()->post(op, nullptr, [self, this, me, name] {
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && (me.isEmpty() || me != XS_LocalSession::account() || !XS_LocalSession::online()))
            result = 1;   // no session, or no server
        if (result == 0) {
            XS_LocalWorld& world = XS_LocalBackend::instance()->world();
            const QVariantMap binds{{QStringLiteral("o"), me}, {QStringLiteral("a"), m_account}, {QStringLiteral("r"), name.trimmed()}};
            // Outer spaces do not count: "  Ann " is stored as "Ann", and a name of spaces alone
            // takes the DELETE branch.
            const bool ok = name.trimmed().isEmpty()
                ? world.exec(QStringLiteral("DELETE FROM presence_remarks WHERE owner = :o AND account = :a AND :r = ''"), binds)
                : world.exec(QStringLiteral("INSERT INTO presence_remarks(owner, account, remarkName) VALUES (:o, :a, :r) "
                                            "ON CONFLICT(owner, account) DO UPDATE SET remarkName = excluded.remarkName"),
                             binds);
            if (!ok)
                result = 1;
        }
        emit sigSetRemarksNameRst(ZELQ_ULONG(result));
        if (result == 0) {
            // Read after the write, so that both signals announce the stored name.
            const XS_PresData data = XS_LocalPresenceService::presData(m_account);
            emit sigPresInfoChanged(data);
            if (const auto service = XS_LocalPresenceService::active())
                emit service->sigPresInfoChanged(m_account);
        }
    });
}

void XS_LocalPresContactPresence::emitChanged(const XS_PresData& data)
{
    emit sigPresInfoChanged(data);
}

void XS_LocalPresContactPresence::emitFriendOnline()
{
    emit sigFriendOnlineTone(m_account);
}
