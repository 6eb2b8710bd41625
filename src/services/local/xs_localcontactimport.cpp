/*
 * Adds contacts in batches, each batch as a whole or not at all. addBatch lets judge decide about
 * the entries in memory, then writes the accepted ones, the groups they need and the import's
 * progress in one transaction. After the commit it brings the lookups, group names and
 * subscriptions of XS_LocalContactService up to date. finish ends the import: it removes the mark
 * and the import row, and from then on addBatch refuses further entries.
 */
#include "xs_localcontactimport.h"

#include "xs_control.h"
#include "xs_localcontactservice.h"
#include "xs_localimportmarkers.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

#include <QSet>

namespace {

using XS_LocalShared::backend;
using XS_LocalShared::world;

// The numbers of a stored record by which findContactIdByNumber finds it.
QStringList reachableNumbers(const XS_ContactData& record)
{
    return {record.number, record.serviceNumber, record.mobileNumber, record.companyNumber, record.homeNumber,
            record.otherNumber, record.extraNumber1, record.extraNumber2};
}

// The keys of the entries added so far in one batch, in the forms the stored contacts are
// looked up by (XS_LocalContactService::findContact and findContactByAnyNumber).
struct BatchKeys
{
    // Accounts of the accepted entries, compared with the form that canonical returns.
    QSet<QString> accounts;
    QSet<QString> numbers;      // the number's key of a contact without an account
    QSet<QString> anyNumbers;   // the key of any number of a contact

    // Tries the text both as an account and as a telephone number, since a field of an import can
    // hold either. Empty forms are skipped, so two entries without a usable number do not count as
    // the same contact.
    bool reaches(const QString& accountOrNumber) const
    {
        if (accountOrNumber.trimmed().isEmpty())
            return false;
        const QString account = backend()->canonical(accountOrNumber);
        const QString key = XS_LocalContactService::numberKey(accountOrNumber);
        return (!account.isEmpty() && accounts.contains(account)) || (!key.isEmpty() && numbers.contains(key));
    }
    bool hasAnyNumber(const QString& number) const
    {
        const QString key = number.isEmpty() ? QString() : XS_LocalContactService::numberKey(number);
        return !key.isEmpty() && anyNumbers.contains(key);
    }
    // A contact with an account is kept under that account and not in numbers, but its telephone
    // numbers still go into anyNumbers, where hasAnyNumber finds them.
    void add(const QString& account, const XS_ContactData& record)
    {
        if (!account.isEmpty()) {
            accounts.insert(account);
        } else if (const QString key = XS_LocalContactService::numberKey(record.number); !key.isEmpty()) {
            numbers.insert(key);
        }
        for (const QString& number : reachableNumbers(record)) {
            if (const QString key = number.isEmpty() ? QString() : XS_LocalContactService::numberKey(number); !key.isEmpty())
                anyNumbers.insert(key);
        }
    }
};

} // namespace

XS_LocalContactImport::XS_LocalContactImport(const QString& owner, qint64 importId, bool marked, QObject* parent)
    : XS_ContactImport(parent)
    , m_owner(owner)
    , m_importId(importId)
    , m_marked(marked)
{
}

XS_LocalContactImport::~XS_LocalContactImport() = default;

// Gives each entry its result in list order, without writing to the database. An entry is compared
// with the stored contacts and with those accepted earlier in the batch, which have no rows yet.
// If two new entries share a number that has a key, the first becomes Added and the second Exists.
void XS_LocalContactImport::judge(QList<XS_ContactImportEntry>& entries, QList<QString>& accounts) const
{
    BatchKeys batch;
    const auto isContact = [&](const QString& accountOrNumber) {
        return !accountOrNumber.isEmpty()
            && (XS_LocalContactService::findContact(m_owner, accountOrNumber) != ZELQ_INVALID_ID || batch.reaches(accountOrNumber));
    };
    const auto isContactsNumber = [&](const QString& number) {
        return !number.isEmpty()
            && (XS_LocalContactService::findContactByAnyNumber(m_owner, number) != ZELQ_INVALID_ID || batch.hasAnyNumber(number));
    };
    accounts.clear();
    for (XS_ContactImportEntry& entry : entries) {
        XS_ContactData& data = entry.data;
        const QString account = XS_LocalContactService::accountOf(data);
        // Appended before any continue, so that accounts has one element per entry and addBatch
        // can use the same index for both lists.
        accounts.append(account);
        entry.id = ZELQ_INVALID_ID;
        // Tests the number as given, before it may be replaced by the account further down.
        const bool exists = isContact(data.number) || isContactsNumber(data.mobileNumber) || isContactsNumber(data.companyNumber)
            || isContactsNumber(data.homeNumber) || isContactsNumber(data.otherNumber);
        if (exists) {
            entry.result = XS_ContactImportEntry::Exists;
            continue;
        }
        // As one addition: a second contact of an account (or number) is refused, and so is one
        // with nothing to show or reach.
        const QString reach = account.isEmpty() ? data.number : account;
        // isContact(reach) matters when the account was found by something other than data.number:
        // the number alone did not show the existing contact, but the account does.
        if (data.name.isEmpty() || entry.groupName.trimmed().isEmpty() || isContact(reach)
            || (data.name.trimmed().isEmpty() && reach.isEmpty() && data.mobileNumber.isEmpty())) {
            entry.result = XS_ContactImportEntry::Refused;
            continue;
        }
        if (!account.isEmpty()) {
            // A person of the service is known by its account; the directory fills what is missing.
            const XS_ContactData person = world().personByAccount(account);
            data.number = account;
            if (data.uri.isEmpty())
                data.uri = person.uri;
            if (data.serviceNumber.isEmpty())
                data.serviceNumber = person.serviceNumber;
        }
        entry.result = XS_ContactImportEntry::Added;
        // Comes after the account and service number are filled in, so that later entries are
        // compared with the record as it will be stored.
        batch.add(account, data);
    }
}

// On false the batch has left nothing in the tables, and the entries are as the caller gave them
// except that they are Pending and have no id. On true each entry is Added, Exists or Refused, and
// newGroups names the groups created.
bool XS_LocalContactImport::addBatch(QList<XS_ContactImportEntry>& entries, QStringList& newGroups)
{
    static const QString op = QStringLiteral("XS_ContactImport::addBatch");
    XS_LocalControl::instance()->record(op, {m_importId, entries.size()});
    newGroups.clear();
    const auto undecided = [&entries] {
        for (XS_ContactImportEntry& entry : entries) {
            entry.result = XS_ContactImportEntry::Pending;
            entry.id = ZELQ_INVALID_ID;
        }
    };
    // Runs before the checks, so the early returns also leave the entries Pending.
    undecided();
    if (m_finished || m_owner.isEmpty() || m_owner != XS_LocalSession::account() || !backend()->isReady())
        return false;
    if (XS_LocalControl::instance()->resultOr(op, 0) != 0)
        return false;
    // judge overwrites numbers and other fields in place, so the given entries are kept for the
    // case that the transaction fails.
    const QList<XS_ContactImportEntry> asGiven = entries;
    QList<QString> accounts;
    judge(entries, accounts);

    const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
    QList<XS_LocalContactService::AddedContact> added;
    int addedCount = 0;
    const bool stored = world().transaction([&] {
        // Read once and extended as groups are created, so a group named by several entries is
        // inserted once. Entries that were not accepted are skipped first and create no group.
        QStringList groups = world().contactGroupNames(m_owner);
        QHash<QString, qint64> nextPosition;
        const QVariantMap ownerBind{{QStringLiteral("o"), m_owner}};
        for (int i = 0; i < entries.size(); ++i) {
            XS_ContactImportEntry& entry = entries[i];
            if (entry.result != XS_ContactImportEntry::Added)
                continue;
            if (!groups.contains(entry.groupName)) {
                const qint64 position =
                    world().scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contact_groups WHERE owner = :o"), ownerBind, 0)
                        .toLongLong();
                if (!world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) VALUES (:o, :n, :p)"),
                                  {{QStringLiteral("o"), m_owner}, {QStringLiteral("n"), entry.groupName}, {QStringLiteral("p"), position}}))
                    return false;
                groups.append(entry.groupName);
                newGroups.append(entry.groupName);
            }
            // The end of a group is queried at its first entry only and then counted on in memory:
            // after a highest position of 4 the new contacts get 5, 6 and 7. The group must
            // already be created at this point.
            auto position = nextPosition.find(entry.groupName);
            if (position == nextPosition.end()) {
                const qint64 first = world()
                                         .scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contacts WHERE owner = :o AND groupName = :g"),
                                                 {{QStringLiteral("o"), m_owner}, {QStringLiteral("g"), entry.groupName}}, 0)
                                         .toLongLong();
                position = nextPosition.insert(entry.groupName, first);
            }
            const QString& account = accounts.at(i);
            // A temporary contact of the same person becomes this one.
            if (!account.isEmpty()
                && !world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND temporary = 1 AND account = :a"),
                                 {{QStringLiteral("o"), m_owner}, {QStringLiteral("a"), account}}))
                return false;
            QVariantMap binds = XS_LocalWorld::contactBinds(entry.data);
            binds.insert(QStringLiteral("owner"), m_owner);
            binds.insert(QStringLiteral("groupName"), entry.groupName);
            binds.insert(QStringLiteral("position"), position.value()++);
            binds.insert(QStringLiteral("account"), account);
            binds.insert(QStringLiteral("subscribed"), account.isEmpty() ? 0 : 1);
            const qint64 id = world().insert(QStringLiteral("INSERT INTO contacts(owner, groupName, position, account, temporary, subscribed%1) "
                                                            "VALUES (:owner, :groupName, :position, :account, 0, :subscribed%2)")
                                                 .arg(XS_LocalWorld::contactColumnList(), XS_LocalWorld::contactPlaceholderList()),
                                             binds);
            // One failed insert gives up the whole batch, including its new groups and deleted
            // temporary contacts.
            if (id <= 0 || id >= qint64(ZELQ_INVALID_ID))
                return false;
            entry.id = ZELQ_ULONG(id);
            entry.data.id = entry.id;
            added.append({id, account, entry.data});
            ++addedCount;
        }
        // The progress is saved with the contacts, so the counters cannot run ahead of or behind
        // them. For 100 entries of which 97 were accepted, done grows by 100 and added by 97. If
        // no import row was updated, the batch is undone.
        return world().execRows(QStringLiteral("UPDATE contact_imports SET done = done + :d, added = added + :a WHERE owner = :o AND importId = :i"),
                                {{QStringLiteral("d"), entries.size()}, {QStringLiteral("a"), addedCount}, {QStringLiteral("o"), m_owner},
                                 {QStringLiteral("i"), m_importId}})
            == 1;
    });
    if (!stored) {
        // The transaction takes back the tables but not these lists, which may already hold ids
        // and group names of rows that no longer exist.
        entries = asGiven;
        undecided();
        newGroups.clear();
        return false;
    }
    // Told only after the commit, so the lookups never learn of contacts that were rolled back.
    XS_LocalContactService::noteContactsAdded(m_owner, stampBefore, added);
    const auto service = XS_LocalContactService::active();
    if (service && !newGroups.isEmpty())
        service->reloadGroupNames();
    for (const XS_LocalContactService::AddedContact& contact : std::as_const(added))
        if (!contact.account.isEmpty())
            XS_LocalContactService::answerSubscription(m_owner, ZELQ_ULONG(contact.id), contact.account);
    return true;
}

// A repeated call is recorded and does nothing more. If the row cannot be dropped now, the active
// service keeps its id for another try.
void XS_LocalContactImport::finish()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactImport::finish"), {m_importId});
    if (m_finished)
        return;
    m_finished = true;
    // The mark first: its removal needs no space, so the import is known as finished even when a
    // full disk keeps its row from being deleted now.
    if (m_marked)
        XS_LocalImportMarkers::remove(m_owner, m_importId);
    if (XS_LocalContactService::dropImportRows(m_owner, {m_importId}))
        return;
    // Tried again later in this run (the next import, the sign-out, the exit).
    if (const auto service = XS_LocalContactService::active())
        service->keepFinishedImportRow(m_owner, m_importId);
}
