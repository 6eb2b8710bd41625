/*
 * Reads and changes the contacts of one group, which the database knows by owner and name. Changes
 * are written at once and the caller gets an immediate return value; a posted closure then plays
 * the server's answer and takes the change back if that answer is a refusal. The closures hold a
 * shared reference to the group, so it must be owned by a QSharedPointer. Before the posted step,
 * each change checks usable and tells XS_LocalContactService about it or has it reload its names,
 * so that its lookups and group objects follow the tables.
 */
#include "xs_localcontactgroup.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcontact.h"
#include "xs_localcontactservice.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

#include <QSqlQuery>

namespace {

using XS_LocalShared::world;

} // namespace

XS_LocalContactGroup::XS_LocalContactGroup(const QString& owner, const QString& name, QObject* parent)
    : XS_ContactGroup(parent)
    , m_owner(owner)
    , m_name(name)
{
}

XS_LocalContactGroup::~XS_LocalContactGroup() = default;

// The group names are read anew on each call, so an object whose group has gone stops making
// changes. The owner must also be the account of the session, which rules out an object kept from
// an earlier sign-in.
bool XS_LocalContactGroup::usable() const
{
    return !m_owner.isEmpty() && m_owner == XS_LocalSession::account() && world().contactGroupNames(m_owner).contains(m_name);
}

QString XS_LocalContactGroup::getName()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::getName"));
    return m_name;
}

// Returns the ids in display order, with id deciding between equal positions. Temporary contacts
// are left out, and another account's session gets an empty list.
QList<ZELQ_ULONG> XS_LocalContactGroup::getMemberIds()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::getMemberIds"), {m_name});
    QList<ZELQ_ULONG> ids;
    if (m_owner != XS_LocalSession::account())
        return ids;
    // Read straight into the list: a group may hold tens of thousands of contacts.
    world().forEach(QStringLiteral("SELECT id FROM contacts WHERE owner = :o AND groupName = :g AND temporary = 0 ORDER BY position, id"),
                    {{QStringLiteral("o"), m_owner}, {QStringLiteral("g"), m_name}},
                    [&ids](const QSqlQuery& row) { ids.append(ZELQ_ULONG(row.value(0).toLongLong())); });
    return ids;
}

XS_ContactSP XS_LocalContactGroup::getContact(ZELQ_ULONG id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactGroup::getContact"), {m_name, QVariant::fromValue(id)});
    if (m_owner != XS_LocalSession::account())
        return {};
    const QVariantMap row = XS_LocalContactService::contactRow(m_owner, id);
    // contactRow looks up by owner and id alone, so membership is checked here: a temporary
    // contact or one of another group gives a null pointer.
    if (row.isEmpty() || row.value(QStringLiteral("temporary")).toInt() != 0 || row.value(QStringLiteral("groupName")).toString() != m_name)
        return {};
    const auto service = XS_LocalContactService::active();
    return service ? service->contactObject(m_owner, id) : XS_ContactSP();
}

// Stores the contact and returns its id before the server's answer is known. The id is therefore
// provisional: the posted step either confirms it with sigContactAddSuccessed or deletes the row
// again.
ZELQ_ULONG XS_LocalContactGroup::addContact(XS_ContactData& data)
{
    static const QString op = QStringLiteral("XS_ContactGroup::addContact");
    XS_LocalControl::instance()->record(op, {m_name, data.name, data.number});
    if (!usable())
        return ZELQ_INVALID_ID;
    const QString account = XS_LocalContactService::accountOf(data);
    // The account stands for the contact when there is one, otherwise the number as typed. A blank
    // name with no number is still accepted if a mobile number is given, because the check below
    // refuses only when all three are missing.
    const QString reach = account.isEmpty() ? data.number : account;
    if (data.name.trimmed().isEmpty() && reach.isEmpty() && data.mobileNumber.isEmpty())
        return ZELQ_INVALID_ID;
    if (!reach.isEmpty() && XS_LocalContactService::findContact(m_owner, reach) != ZELQ_INVALID_ID)
        return ZELQ_INVALID_ID;   // the account or number is a contact already
    // The directory's additions go into this copy; of the caller's data only the id is changed,
    // and only after the row is stored.
    XS_ContactData record = data;
    if (!account.isEmpty()) {
        // A person of the service is known by its account; the directory fills what is missing.
        const XS_ContactData person = world().personByAccount(account);
        record.number = account;
        if (record.uri.isEmpty())
            record.uri = person.uri;
        if (record.serviceNumber.isEmpty())
            record.serviceNumber = person.serviceNumber;
        if (record.name.trimmed().isEmpty())
            record.name = person.name;
    }
    qint64 id = -1;
    // Taken before the transaction, because noteContactsAdded needs the stamp from before this
    // change.
    const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
    // A commit that fails (a full disk) takes the row back whatever the insert returned.
    const bool stored = world().transaction([&] {
        // A temporary contact of the same person becomes this one.
        if (!account.isEmpty()
            && !world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND temporary = 1 AND account = :a"),
                             {{QStringLiteral("o"), m_owner}, {QStringLiteral("a"), account}}))
            return false;
        // Appends at the end of the group: with a highest position of 4 the new contact gets 5,
        // and in an empty group MAX is NULL, so -1 + 1 gives 0.
        const qint64 position = world()
                                    .scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contacts WHERE owner = :o AND groupName = :g"),
                                            {{QStringLiteral("o"), m_owner}, {QStringLiteral("g"), m_name}}, 0)
                                    .toLongLong();
        QVariantMap binds = XS_LocalWorld::contactBinds(record);
        binds.insert(QStringLiteral("owner"), m_owner);
        binds.insert(QStringLiteral("groupName"), m_name);
        binds.insert(QStringLiteral("position"), position);
        binds.insert(QStringLiteral("account"), account);
        // Only a contact with an account is subscribed to, the same condition under which
        // answerSubscription is called below.
        binds.insert(QStringLiteral("subscribed"), account.isEmpty() ? 0 : 1);
        id = world().insert(QStringLiteral("INSERT INTO contacts(owner, groupName, position, account, temporary, subscribed%1) VALUES (:owner, "
                                           ":groupName, :position, :account, 0, :subscribed%2)")
                                .arg(XS_LocalWorld::contactColumnList(), XS_LocalWorld::contactPlaceholderList()),
                            binds);
        // ZELQ_INVALID_ID means "no contact" to callers, so a row id must stay below it. Returning
        // false also undoes the removal of the temporary contact.
        return id > 0 && id < qint64(ZELQ_INVALID_ID);
    });
    if (!stored || id <= 0 || id >= qint64(ZELQ_INVALID_ID))
        return ZELQ_INVALID_ID;
    const ZELQ_ULONG newId = ZELQ_ULONG(id);
    data.id = newId;
    // The lookups by number take the new contact in, as they do an import's: read again whole,
    // they would cost a read of every contact at the next lookup after each addition.
    XS_LocalContactService::noteContactsAdded(m_owner, stampBefore, {{id, account, record}});

    const QSharedPointer<XS_LocalContactGroup> self = sharedFromThis();
    const QString owner = m_owner;
    XS_LocalBackend::instance()->post(op, nullptr, [self, owner, newId, account] {
        int error = 0;
        const int result = XS_LocalControl::instance()->resultOr(op, 0, &error);
        if (result != 0 || error != 0) {
            // Refused by the server, or lost on the way: the contact goes again.
            world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND id = :id"),
                         {{QStringLiteral("o"), owner}, {QStringLiteral("id"), qint64(newId)}});
            // A result other than 0 is reported as a failure on the group. With result 0 and an
            // error set, the active service reports an anomaly instead, and without a service
            // nothing is sent.
            if (result != 0)
                emit self->sigContactAddFailed(account, newId, ZELQ_ULONG(result));
            else if (const auto service = XS_LocalContactService::active())
                emit service->sigContactAddAnomaly(account, newId);
            return;
        }
        emit self->sigContactAddSuccessed(newId, 0);
        // Then the subscription to the new contact's presence is answered.
        if (!account.isEmpty())
            XS_LocalContactService::answerSubscription(owner, newId, account);
    });
    return newId;
}

// Returns 1 once the row is deleted and 0 when nothing was changed. A later refusal reaches the
// caller only through the signals, and success sends none from here.
int XS_LocalContactGroup::removeContact(ZELQ_ULONG id)
{
    static const QString op = QStringLiteral("XS_ContactGroup::removeContact");
    XS_LocalControl::instance()->record(op, {m_name, QVariant::fromValue(id)});
    if (!usable())
        return 0;
    // The whole row is read before the delete, since restoreRow needs it to bring the contact back
    // after a refusal.
    const QVariantMap row = XS_LocalContactService::contactRow(m_owner, id);
    if (row.isEmpty() || row.value(QStringLiteral("temporary")).toInt() != 0 || row.value(QStringLiteral("groupName")).toString() != m_name)
        return 0;
    const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
    if (!world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND id = :id"),
                      {{QStringLiteral("o"), m_owner}, {QStringLiteral("id"), qint64(id)}}))
        return 0;
    XS_LocalContactService::noteContactChanged(m_owner, stampBefore, id, row);
    const QSharedPointer<XS_LocalContactGroup> self = sharedFromThis();
    const QString account = row.value(QStringLiteral("account")).toString();
    XS_LocalBackend::instance()->post(op, nullptr, [self, row, id, account] {
        int error = 0;
        const int result = XS_LocalControl::instance()->resultOr(op, 0, &error);
        if (result == 0 && error == 0)
            return;
        // The server kept the contact: it comes back before the client hears of it.
        XS_LocalContactService::restoreRow(QStringLiteral("contacts"), row);
        if (result != 0)
            emit self->sigContactDelFailed(account, id, ZELQ_ULONG(result));
        else if (const auto service = XS_LocalContactService::active())
            emit service->sigContactDelAnomaly(account, id);
    });
    return 1;
}

int XS_LocalContactGroup::rename(const QString& newName)
{
    static const QString op = QStringLiteral("XS_ContactGroup::rename");
    XS_LocalControl::instance()->record(op, {m_name, newName});
    if (!usable() || newName.trimmed().isEmpty())
        return 0;
    // Must come before the check for a taken name, which would find the group's own name and
    // refuse.
    if (newName == m_name)
        return 1;
    if (world().contactGroupNames(m_owner).contains(newName))
        return 0;
    const QString oldName = m_name;
    // Used for the rename and, with the names swapped, for taking it back. It holds a bare this,
    // which stays valid in the posted closure because self is captured beside it.
    auto move = [this](const QString& from, const QString& to) {
        const QVariantMap binds{{QStringLiteral("o"), m_owner}, {QStringLiteral("f"), from}, {QStringLiteral("t"), to}};
        // Contacts point to their group by name, so both tables must change together; one update
        // alone would leave the members under a name without a group.
        const bool ok = world().transaction([&] {
            return world().exec(QStringLiteral("UPDATE contact_groups SET name = :t WHERE owner = :o AND name = :f"), binds)
                && world().exec(QStringLiteral("UPDATE contacts SET groupName = :t WHERE owner = :o AND groupName = :f"), binds);
        });
        if (!ok)
            return false;
        // Changed only after the commit, so m_name keeps matching the tables when the transaction
        // fails.
        m_name = to;
        if (const auto service = XS_LocalContactService::active()) {
            service->renameGroupObject(m_owner, from, to);
            service->reloadGroupNames();
        }
        return true;
    };
    if (!move(oldName, newName))
        return 0;
    const QSharedPointer<XS_LocalContactGroup> self = sharedFromThis();
    XS_LocalBackend::instance()->post(op, nullptr, [self, move, oldName, newName] {
        const int result = XS_LocalControl::instance()->resultOr(op, 0);
        // The old name comes back only if the group still has the name this call gave it. After A
        // to B and then B to C, a refusal of the first rename finds C, changes nothing and sends
        // no signal. The signal also waits for the move back to succeed.
        if (result == 0 || self->m_name != newName || !move(newName, oldName))
            return;
        if (const auto service = XS_LocalContactService::active())
            emit service->sigContactGroupModFailed(oldName, newName, ZELQ_ULONG(result));
    });
    return 1;
}

void XS_LocalContactGroup::emitContactAdd(ZELQ_ULONG id)
{
    emit sigContactAdd(id);
}

void XS_LocalContactGroup::emitContactDel(ZELQ_ULONG id)
{
    emit sigContactDel(id);
}
