/*
 * Acts as a handle on one contact row, known by owner and id, and holds no copy of its data. The
 * getters record the call and read through XS_LocalContactService. modify writes the row before it
 * returns, then posts the change signals, which go out on this object and on the active service.
 */
#include "xs_localcontact.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcontactservice.h"
#include "xs_localsession.h"


XS_LocalContact::XS_LocalContact(const QString& owner, ZELQ_ULONG id, QObject* parent)
    : XS_Contact(parent)
    , m_owner(owner)
    , m_id(id)
{
}

XS_LocalContact::~XS_LocalContact() = default;

QString XS_LocalContact::getAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::getAccount"), {QVariant::fromValue(m_id)});
    return XS_LocalContactService::contactAccount(m_owner, m_id);
}

XS_ContactData XS_LocalContact::getData()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::getData"), {QVariant::fromValue(m_id)});
    return XS_LocalContactService::contactData(m_owner, m_id);
}

QString XS_LocalContact::getGroupName()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Contact::getGroupName"), {QVariant::fromValue(m_id)});
    return XS_LocalContactService::contactRow(m_owner, m_id).value(QStringLiteral("groupName")).toString();
}

int XS_LocalContact::modify(XS_ContactData& data)
{
    static const QString op = QStringLiteral("XS_Contact::modify");
    XS_LocalControl::instance()->record(op, {QVariant::fromValue(m_id), data.name, data.number});
    // A chosen result other than 0 ends the call before the row is read or written; a chosen 0
    // goes on as usual.
    if (const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op); chosen && chosen->result != 0)
        return chosen->result;
    // Read before the update: the row proves that the contact exists and later gives
    // noteContactEdited the old state.
    const QVariantMap row = XS_LocalContactService::contactRow(m_owner, m_id);
    if (m_owner != XS_LocalSession::account() || row.isEmpty())
        return 1;
    const QString account = row.value(QStringLiteral("account")).toString();
    XS_ContactData record = data;
    // The id of this object replaces whatever id the caller passed in data.
    record.id = m_id;
    // A person of the service stays reachable by its account.
    if (!account.isEmpty())
        record.number = account;
    else if (!record.number.isEmpty() && XS_LocalContactService::findContact(m_owner, record.number, m_id) != ZELQ_INVALID_ID)
        return 2;
    // Each column c becomes "c = :c", so contactBinds must supply a value under every name that
    // contactColumns lists.
    QVariantMap binds = XS_LocalWorld::contactBinds(record);
    QStringList sets;
    for (const QString& column : XS_LocalWorld::contactColumns())
        sets.append(column + QStringLiteral(" = :") + column);
    binds.insert(QStringLiteral("o"), m_owner);
    binds.insert(QStringLiteral("id"), qint64(m_id));
    // The stamp must be taken before the UPDATE, as noteContactEdited is told the state that
    // preceded this write.
    const quint64 stampBefore = XS_LocalBackend::instance()->world().changeStamp(QStringLiteral("contacts"));
    if (!XS_LocalBackend::instance()->world().exec(
            QStringLiteral("UPDATE contacts SET %1 WHERE owner = :o AND id = :id").arg(sets.join(QStringLiteral(", "))), binds))
        return 1;
    XS_LocalContactService::noteContactEdited(m_owner, stampBefore, m_id, row);
    // The caller gets back what was stored, with the id set and, for a person of the service, the
    // account as number. On the earlier returns data stays as it was.
    data = record;
    const ZELQ_ULONG id = m_id;
    // id and record are copied into the closure, so the signals report what this call saved even
    // if the row changes before they go out.
    XS_LocalBackend::instance()->post(op, this, [this, id, record] {
        emit sigContactInfoChanged(record);
        if (const auto service = XS_LocalContactService::active()) {
            emit service->sigContactInfoChanged(id);
            emit service->sigContactUpdate(record);
        }
    });
    return 0;
}

void XS_LocalContact::emitInfoChanged(const XS_ContactData& data)
{
    emit sigContactInfoChanged(data);
}
