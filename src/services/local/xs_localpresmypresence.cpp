/*
 * Lets the signed-in user read and change the own presence record. An object is bound to the
 * account it was created for and refuses its work once another account, or none, is signed in.
 * Changes are checked at once, written when the backend delivers the post, and then announced here
 * and on the service.
 */
#include "xs_localpresmypresence.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localpresenceservice.h"
#include "xs_localsession.h"

XS_LocalPresMyPresence::XS_LocalPresMyPresence(const QString& account, QObject* parent)
    : XS_PresMyPresence(parent)
    , m_account(account)
{
}

XS_LocalPresMyPresence::~XS_LocalPresMyPresence() = default;

QString XS_LocalPresMyPresence::account() const
{
    return m_account;
}

XS_PresMyData XS_LocalPresMyPresence::getMyData()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresMyPresence::getMyData"));
    // A caller may still hold the object after the session ended; it then gets an empty record
    // instead of the next user's.
    if (m_account != XS_LocalSession::account())
        return XS_PresMyData();
    return XS_LocalPresenceService::myData();
}

// Returns 1 at once, with no signal, for a wrong session, field or status. A return of 0 only
// means that the change was posted; its outcome comes with sigUpdateMyInfoRst.
int XS_LocalPresMyPresence::uploadMyInfo(int field, const QString& value)
{
    static const QString op = QStringLiteral("XS_PresMyPresence::uploadMyInfo");
    XS_LocalControl::instance()->record(op, {field, value});
    if (m_account.isEmpty() || m_account != XS_LocalSession::account())
        return 1;
    QString column;
    switch (field) {
    case EN_PRES_FIELD_SIGNATURE:
        column = QStringLiteral("signature");
        break;
    case EN_PRES_FIELD_DISPLAY_NAME:
        column = QStringLiteral("nickname");
        break;
    case EN_PRES_FIELD_STATUS: {
        bool ok = false;
        const int status = value.trimmed().toInt(&ok);
        // " 3 " is accepted as 3, while "256", "-1" and "abc" are refused before anything is
        // posted.
        if (!ok || status < 0 || status > 255)
            return 1;
        column = QStringLiteral("status");
        break;
    }
    case EN_PRES_FIELD_AVATAR:
        column = QStringLiteral("avatarPath");
        break;
    default:
        return 1;
    }
    const QString account = m_account;
    XS_LocalBackend::instance()->post(op, this, [this, account, field, column, value] {
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && (account != XS_LocalSession::account() || !XS_LocalSession::online()))
            result = 1;   // the session ended or lost its server meanwhile
        if (result == 0) {
            // The status is stored as a number, trimmed as in the check above; texts are stored as
            // given, spaces included.
            const QVariant stored = column == QLatin1String("status") ? QVariant(value.trimmed().toInt()) : QVariant(value);
            // The column name comes from the fixed list above, never from the caller.
            if (!XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE presence SET %1 = :v WHERE account = :a").arg(column),
                                                           {{QStringLiteral("v"), stored}, {QStringLiteral("a"), account}}))
                result = 1;
        }
        // Sent on failure too, with the field number so that the caller can tell which upload it
        // answers. The change signals below follow only on success.
        emit sigUpdateMyInfoRst(ZELQ_ULONG(field), ZELQ_ULONG(result));
        if (result == 0) {
            emit sigPresMyInfoChanged(XS_LocalPresenceService::myData());
            if (const auto service = XS_LocalPresenceService::active())
                emit service->sigPresMyInfoChanged();
        }
    });
    return 0;
}

void XS_LocalPresMyPresence::emitChanged(const XS_PresMyData& data)
{
    emit sigPresMyInfoChanged(data);
}
