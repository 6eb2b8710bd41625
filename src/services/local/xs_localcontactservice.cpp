#include "xs_localcontactservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcontact.h"
#include "xs_localcontacteabsearch.h"
#include "xs_localcontactgroup.h"
#include "xs_localcontactimport.h"
#include "xs_localcontactsearchindex.h"
#include "xs_localcontactsync.h"
#include "xs_localcontactstructuresearch.h"
#include "xs_localimportmarkers.h"
#include "xs_localnumbers.h"
#include "xs_localpersonnumbers.h"
#include "xs_localpresenceservice.h"
#include "xs_localsession.h"
#include "xs_localshared.h"

#include <QHash>
#include <QMultiHash>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace {

using XS_LocalShared::backend;

using XS_LocalShared::world;

QString ownerKey(const QString& owner, const QString& part)
{
    return owner + QLatin1Char('\n') + part;
}

// The directory's late answers already given, by owner and key, with the stamp of the people
// they were read from: a person is answered once until the people change, so that a view that
// looks a name up each time it paints is not answered (and repainted) forever.
bool lateAnswerDue(const QString& owner, const QString& key)
{
    static QHash<QString, quint64> given;
    const quint64 stamp = world().changeStamp(QStringLiteral("people"));
    const QString entry = owner + QLatin1Char('\n') + key;
    const auto it = given.constFind(entry);
    if (it != given.constEnd() && it.value() == stamp)
        return false;
    given.insert(entry, stamp);
    return true;
}

XS_ContactData personRecord(const QVariantMap& row)
{
    XS_ContactData data = XS_LocalWorld::contactFromRow(row);
    data.id = ZELQ_INVALID_ID;
    return data;
}

// The columns of a contact's eight numbers, in the order of XS_ContactData's.
constexpr std::array<const char*, 8> kNumberColumns{"number",     "serviceNumber", "mobileNumber", "companyNumber",
                                                   "homeNumber", "otherNumber",   "extraNumber1", "extraNumber2"};
using Numbers = std::array<QString, 8>;

// Ids by key with the lowest of each at hand. Most keys name one contact; the others of a key that
// several share are kept apart, so that the next lowest is known when the lowest leaves the key.
struct IdsByKey
{
    QHash<QString, qint64> lowest;
    QMultiHash<QString, qint64> others;

    void add(const QString& key, qint64 id)
    {
        const auto it = lowest.find(key);
        if (it == lowest.end()) {
            lowest.insert(key, id);
        } else if (id < it.value()) {
            others.insert(key, it.value());
            it.value() = id;
        } else {
            others.insert(key, id);
        }
    }
    void remove(const QString& key, qint64 id)
    {
        const auto it = lowest.find(key);
        if (it == lowest.end())
            return;
        if (it.value() != id) {
            others.remove(key, id);
            return;
        }
        const QList<qint64> rest = others.values(key);
        if (rest.isEmpty()) {
            lowest.erase(it);
            return;
        }
        const qint64 next = *std::min_element(rest.cbegin(), rest.cend());
        it.value() = next;
        others.remove(key, next);
    }
    void removeKey(const QString& key)
    {
        lowest.remove(key);
        others.remove(key);
    }
    qint64 value(const QString& key) const { return lowest.value(key, -1); }
    // The lowest id of key that is not except, or below when that is lower; -1 for none.
    qint64 lowestBut(const QString& key, qint64 except, qint64 below) const
    {
        qint64 found = lowest.value(key, -1);
        if (found == except) {
            found = -1;
            for (auto it = others.constFind(key); it != others.cend() && it.key() == key; ++it)
                if (it.value() != except && (found < 0 || it.value() < found))
                    found = it.value();
        }
        if (found < 0)
            return below;
        return below < 0 ? found : qMin(found, below);
    }
    void clear()
    {
        lowest.clear();
        others.clear();
    }
};

// The signed-in user's contacts as the lookups see them, kept while the contacts table, the
// owner and the number rules stay the same: rows by id, read when first asked for, and the
// non-temporary contacts by account, by the number key of a contact without one, and by the key
// of any of their numbers, each with the lowest id first. A contact's addition, edit, move or
// removal is taken in where it is made, so that one change does not cost the next lookup a read
// of every contact (a front desk's tens of thousands).
struct ContactCache
{
    const XS_LocalWorld* source = nullptr;
    quint64 stamp = 0;
    QString owner;
    QString rules;   // country code and domain the keys were made with
    // Rows by id as their values in the order of columns (a map per row would take several times
    // the memory); an empty list for an id without a row.
    QStringList columns;
    QHash<qint64, QVariantList> rows;
    QHash<qint64, XS_ContactData> records;   // the records of rows asked for as records
    // The accounts of contacts just stored (the whole row of each is read only when asked for).
    QHash<qint64, QString> accounts;
    bool indexed = false;
    IdsByKey byAccount;
    IdsByKey byNumber;   // contacts without an account, by the key of "number"
    IdsByKey byAnyNumber;
    // Temporary contacts (typed numbers, people met before) by account and by any number's key.
    IdsByKey tempByAccount;
    IdsByKey tempByAnyNumber;

    static QString rulesNow() { return backend()->countryCode() + QLatin1Char('\n') + backend()->domain(); }

    // The first temporary contact with the account or a number of the key; -1 when none.
    qint64 findTemporary(const QString& account, const QString& key)
    {
        index();
        const qint64 byAccount = account.isEmpty() ? -1 : tempByAccount.value(account);
        const qint64 byKey = key.isEmpty() ? -1 : tempByAnyNumber.value(key);
        if (byAccount < 0 || byKey < 0)
            return qMax(byAccount, byKey);
        return qMin(byAccount, byKey);
    }

    // Clears what no longer holds; true when the cache was kept.
    bool check(const QString& forOwner)
    {
        const quint64 now = XS_LocalBackend::instance()->world().changeStamp(QStringLiteral("contacts"));
        const QString nowRules = rulesNow();
        if (source == &XS_LocalBackend::instance()->world() && stamp == now && owner == forOwner && rules == nowRules)
            return true;
        source = &XS_LocalBackend::instance()->world();
        stamp = now;
        owner = forOwner;
        rules = nowRules;
        rows.clear();
        records.clear();
        accounts.clear();
        columns.clear();
        indexed = false;
        byAccount.clear();
        byNumber.clear();
        byAnyNumber.clear();
        tempByAccount.clear();
        tempByAnyNumber.clear();
        return false;
    }

    // Whether the cache is that of forOwner's contacts at stampBefore; when so it takes the
    // contacts' stamp of now, the caller taking in the one write made since.
    bool takeWrite(const QString& forOwner, quint64 stampBefore)
    {
        if (source != &XS_LocalBackend::instance()->world() || stamp != stampBefore || owner != forOwner || rules != rulesNow())
            return false;   // not current: the next lookup reads everything anyway
        stamp = XS_LocalBackend::instance()->world().changeStamp(QStringLiteral("contacts"));
        return true;
    }

    // Files contact id under its keys (or takes it out of them, add false) as index() reads it.
    void file(qint64 id, bool temporary, const QString& account, const Numbers& numbers, bool add)
    {
        const QString cc = backend()->countryCode();
        const QString domain = backend()->domain();
        QString keys[8];
        for (size_t i = 0; i < numbers.size(); ++i)
            if (!numbers[i].isEmpty())
                keys[i] = XS_LocalPersonNumbers::keyOf(numbers[i], cc, domain);
        const auto put = [id, add](IdsByKey& map, const QString& key) {
            if (add)
                map.add(key, id);
            else
                map.remove(key, id);
        };
        if (temporary) {
            if (!account.isEmpty())
                put(tempByAccount, account);
        } else if (!account.isEmpty()) {
            put(byAccount, account);
        } else if (!keys[0].isEmpty()) {
            put(byNumber, keys[0]);
        }
        IdsByKey& any = temporary ? tempByAnyNumber : byAnyNumber;
        // A key two of its numbers share is filed once.
        for (size_t i = 0; i < numbers.size(); ++i)
            if (!keys[i].isEmpty() && std::find(keys, keys + i, keys[i]) == keys + i)
                put(any, keys[i]);
    }

    static Numbers numbersOf(const XS_ContactData& r)
    {
        return {r.number,      r.serviceNumber, r.mobileNumber, r.companyNumber, r.homeNumber, r.otherNumber, r.extraNumber1,
                r.extraNumber2};
    }

    static Numbers numbersOf(const QVariantMap& row)
    {
        Numbers numbers;
        for (size_t i = 0; i < kNumberColumns.size(); ++i)
            numbers[i] = row.value(QLatin1String(kNumberColumns[i])).toString();
        return numbers;
    }

    // Takes in contacts just stored while the cache was current at stampBefore.
    void noteAdded(const QString& forOwner, quint64 stampBefore, const QList<XS_LocalContactService::AddedContact>& added)
    {
        if (!takeWrite(forOwner, stampBefore))
            return;
        keepRecords(added);
        if (!indexed)
            return;
        for (const XS_LocalContactService::AddedContact& contact : added) {
            file(contact.id, false, contact.account, numbersOf(contact.record), true);
            // A temporary contact of the same person became this one.
            if (!contact.account.isEmpty())
                tempByAccount.removeKey(contact.account);
        }
    }

    // Takes in a temporary contact just stored while the cache was current at stampBefore.
    void noteTemporaryAdded(const QString& forOwner, quint64 stampBefore, qint64 id, const QString& account, const QVariantMap& row)
    {
        if (!takeWrite(forOwner, stampBefore))
            return;
        if (indexed)
            file(id, true, account, numbersOf(row), true);
    }

    // Contact id, whose row was rowBefore while the cache was current at stampBefore, was just
    // edited, moved or removed: its keys are taken out and those of its row now filed.
    void noteChanged(const QString& forOwner, quint64 stampBefore, qint64 id, const QVariantMap& rowBefore)
    {
        if (!takeWrite(forOwner, stampBefore))
            return;
        rows.remove(id);
        records.remove(id);
        accounts.remove(id);
        if (!indexed || rowBefore.isEmpty())
            return;
        file(id, rowBefore.value(QStringLiteral("temporary")).toInt() != 0, rowBefore.value(QStringLiteral("account")).toString(),
             numbersOf(rowBefore), false);
        world().forEach(QStringLiteral("SELECT account, number, serviceNumber, mobileNumber, companyNumber, homeNumber, otherNumber, "
                                       "extraNumber1, extraNumber2, temporary FROM contacts WHERE owner = :o AND id = :id"),
                        {{QStringLiteral("o"), owner}, {QStringLiteral("id"), id}}, [&](const QSqlQuery& q) {
                            Numbers numbers;
                            for (int i = 0; i < 8; ++i)
                                numbers[size_t(i)] = q.value(i + 1).toString();
                            file(id, q.value(9).toInt() != 0, q.value(0).toString(), numbers, true);
                        });
    }

    // The records of contacts just stored, as reading their rows would give them.
    void keepRecords(const QList<XS_LocalContactService::AddedContact>& added)
    {
        for (const XS_LocalContactService::AddedContact& contact : added) {
            XS_ContactData record = contact.record;
            record.id = ZELQ_ULONG(contact.id);
            records.insert(contact.id, record);
            accounts.insert(contact.id, contact.account);
        }
    }

    void index()
    {
        if (indexed)
            return;
        indexed = true;
        world().forEach(QStringLiteral("SELECT id, account, number, serviceNumber, mobileNumber, companyNumber, homeNumber, otherNumber, "
                                       "extraNumber1, extraNumber2, temporary FROM contacts WHERE owner = :o ORDER BY id"),
                        {{QStringLiteral("o"), owner}}, [&](const QSqlQuery& q) {
                            Numbers numbers;
                            for (int i = 0; i < 8; ++i)
                                numbers[size_t(i)] = q.value(i + 2).toString();
                            file(q.value(0).toLongLong(), q.value(10).toInt() != 0, q.value(1).toString(), numbers, true);
                        });
    }
};

ContactCache& contactCache()
{
    static ContactCache cache;
    return cache;
}

} // namespace

XS_LocalContactService::XS_LocalContactService(QObject* parent)
    : XS_ContactService(parent)
    , m_searchIndex(new XS_LocalContactSearchIndex(this))
{
    connect(backend(), &XS_LocalBackend::sigAccountChanged, this, &XS_LocalContactService::reloadGroupNames);
    connect(backend(), &XS_LocalBackend::sigWorldClosed, this, &XS_LocalContactService::reloadGroupNames);
    // The rows of imports that finished while the disk was full, tried again as the user signs
    // out and as the world closes; what is left then is the marks' to tell (another world may
    // open next).
    connect(backend(), &XS_LocalBackend::sigAccountChanged, this, &XS_LocalContactService::dropFinishedImportRows);
    connect(backend(), &XS_LocalBackend::sigWorldClosing, this, [this] {
        dropFinishedImportRows();
        m_finishedImportRows.clear();
    });
    reloadGroupNames();
}

// The client's exit lets the service go before the world closes.
XS_LocalContactService::~XS_LocalContactService()
{
    dropFinishedImportRows();
}

XS_LocalContactSearchIndex* XS_LocalContactService::searchIndex() const
{
    return m_searchIndex;
}

void XS_LocalContactService::setDefaultGroupName(const QString& name)
{
    m_defaultGroupName = name;
}

QString XS_LocalContactService::defaultGroupName() const
{
    return m_defaultGroupName;
}

void XS_LocalContactService::reloadGroupNames()
{
    QStringList names;
    if (backend()->isReady() && !backend()->currentAccount().isEmpty())
        names = world().contactGroupNames(backend()->currentAccount());
    QMutexLocker lock(&m_groupNamesMutex);
    m_groupNames = names;
}

// Also called from the contact loader thread: only the cache, never the world's connection.
QStringList XS_LocalContactService::getGroupNames()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getGroupNames"));
    QMutexLocker lock(&m_groupNamesMutex);
    return m_groupNames;
}

XS_ContactGroupSP XS_LocalContactService::getGroup(const QString& name)
{
    static const QString op = QStringLiteral("XS_ContactService::getGroup");
    XS_LocalControl::instance()->record(op, {name});
    if (XS_LocalControl::instance()->isGetterNull(op))
        return {};
    return groupObject(XS_LocalSession::account(), name);
}

QString XS_LocalContactService::getGroupNameByAccount(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getGroupNameByAccount"), {account});
    const QString owner = XS_LocalSession::account();
    const ZELQ_ULONG id = findContact(owner, account);
    if (id == ZELQ_INVALID_ID)
        return QString();
    return contactRow(owner, id).value(QStringLiteral("groupName")).toString();
}

ZELQ_ULONG XS_LocalContactService::findContactId(const QString& accountOrNumber)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::findContactId"), {accountOrNumber});
    return findContact(XS_LocalSession::account(), accountOrNumber);
}

ZELQ_ULONG XS_LocalContactService::findContactIdByNumber(const QString& number)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::findContactIdByNumber"), {number});
    return findContactByAnyNumber(XS_LocalSession::account(), number);
}

ZELQ_ULONG XS_LocalContactService::findContactByAnyNumber(const QString& owner, const QString& number)
{
    if (owner.isEmpty() || number.isEmpty() || !backend()->isReady())
        return ZELQ_INVALID_ID;
    const QString wanted = numberKey(number);
    if (wanted.isEmpty())
        return ZELQ_INVALID_ID;
    ContactCache& cache = contactCache();
    cache.check(owner);
    cache.index();
    const qint64 id = cache.byAnyNumber.value(wanted);
    return id >= 0 ? ZELQ_ULONG(id) : ZELQ_INVALID_ID;
}

void XS_LocalContactService::noteContactsAdded(const QString& owner, quint64 stampBefore, const QList<AddedContact>& added)
{
    contactCache().noteAdded(owner, stampBefore, added);
}

void XS_LocalContactService::noteContactChanged(const QString& owner, quint64 stampBefore, ZELQ_ULONG id, const QVariantMap& rowBefore)
{
    contactCache().noteChanged(owner, stampBefore, qint64(id), rowBefore);
}

void XS_LocalContactService::noteContactEdited(const QString& owner, quint64 stampBefore, ZELQ_ULONG id, const QVariantMap& rowBefore)
{
    noteContactChanged(owner, stampBefore, id, rowBefore);
    if (const auto service = active())
        service->m_searchIndex->noteEdited(owner, stampBefore, qint64(id));
}

void XS_LocalContactService::answerSubscription(const QString& owner, ZELQ_ULONG id, const QString& account)
{
    static const QString subscribe = QStringLiteral("XS_PresenceService::sigPresAddRst");
    backend()->post(subscribe, nullptr, [owner, id, account] {
        const int answer = XS_LocalControl::instance()->resultOr(subscribe, 0);
        world().exec(QStringLiteral("UPDATE contacts SET subscribed = :s WHERE owner = :o AND id = :id"),
                     {{QStringLiteral("s"), answer == 0 ? 2 : 0}, {QStringLiteral("o"), owner}, {QStringLiteral("id"), qint64(id)}});
        if (const auto presence = XS_LocalPresenceService::active())
            emit presence->sigPresAddRst(account, ZELQ_ULONG(answer));
    });
}

XS_ContactImportSP XS_LocalContactService::createImport(const QString& source, int total)
{
    static const QString op = QStringLiteral("XS_ContactService::createImport");
    XS_LocalControl::instance()->record(op, {source, total});
    const QString owner = XS_LocalSession::account();
    if (owner.isEmpty() || !backend()->isReady() || XS_LocalControl::instance()->isGetterNull(op))
        return {};
    dropFinishedImportRows();
    const qint64 importId = world().nextSequence(QStringLiteral("contactImports"));
    if (importId <= 0)
        return {};
    // Without its mark (the account's folder cannot be written) the import runs all the same, its
    // row alone saying that it runs, as in earlier versions.
    const bool marked = XS_LocalImportMarkers::make(owner, importId);
    if (!marked)
        ZELQ_LogErrStr("XS_LocalContactService", "%s the mark of import %lld could not be made: its row alone tells it", "createImport",
                       importId);
    if (!world().exec(QStringLiteral("INSERT INTO contact_imports(owner, importId, source, total, startedAt, marked) "
                                     "VALUES (:o, :i, :s, :t, :at, :m)"),
                      {{QStringLiteral("o"), owner}, {QStringLiteral("i"), importId}, {QStringLiteral("s"), source},
                       {QStringLiteral("t"), qMax(0, total)}, {QStringLiteral("at"), backend()->now().toUTC().toString(Qt::ISODate)},
                       {QStringLiteral("m"), marked ? 1 : 0}})) {
        if (marked)
            XS_LocalImportMarkers::remove(owner, importId);
        return {};
    }
    auto import = QSharedPointer<XS_LocalContactImport>::create(owner, importId, marked);
    m_imports.insert(ownerKey(owner, QString::number(importId)), import);
    return import;
}

QList<XS_ContactImportState> XS_LocalContactService::takeUnfinishedImports()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::takeUnfinishedImports"));
    QList<XS_ContactImportState> states;
    const QString owner = XS_LocalSession::account();
    if (owner.isEmpty() || !backend()->isReady())
        return states;
    const auto running = [&](qint64 id) {
        const auto import = m_imports.value(ownerKey(owner, QString::number(id))).toStrongRef();
        return import && !import->isFinished();
    };
    const QList<qint64> marks = XS_LocalImportMarkers::marked(owner);
    const QSet<qint64> finishedHere = m_finishedImportRows.value(owner);
    QList<qint64> dropped;
    world().forEach(QStringLiteral("SELECT importId, source, total, done, added, marked FROM contact_imports WHERE owner = :o ORDER BY importId"),
                    {{QStringLiteral("o"), owner}}, [&](const QSqlQuery& q) {
                        const qint64 id = q.value(0).toLongLong();
                        if (running(id))
                            return;
                        dropped.append(id);
                        // A marked import whose mark is gone finished, and so did one that finished
                        // in this run: only its row could not be deleted then.
                        if (finishedHere.contains(id) || (q.value(5).toInt() != 0 && !marks.contains(id)))
                            return;
                        states.append({q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()});
                    });
    // The marks of the imports told go now, so that each is told once even when a full disk keeps
    // its row; so do marks without a row (the row's write failed, or the world was set aside).
    for (const qint64 id : marks)
        if (!running(id))
            XS_LocalImportMarkers::remove(owner, id);
    if (dropImportRows(owner, dropped))
        m_finishedImportRows.remove(owner);
    return states;
}

bool XS_LocalContactService::dropImportRows(const QString& owner, const QList<qint64>& ids)
{
    if (!backend()->isReady())
        return false;
    return world().transaction([&] {
        for (const qint64 id : ids)
            if (!world().exec(QStringLiteral("DELETE FROM contact_imports WHERE owner = :o AND importId = :i"),
                              {{QStringLiteral("o"), owner}, {QStringLiteral("i"), id}}))
                return false;
        return true;
    });
}

void XS_LocalContactService::keepFinishedImportRow(const QString& owner, qint64 importId)
{
    m_finishedImportRows[owner].insert(importId);
}

void XS_LocalContactService::dropFinishedImportRows()
{
    for (auto it = m_finishedImportRows.begin(); it != m_finishedImportRows.end();) {
        if (dropImportRows(it.key(), it.value().values()))
            it = m_finishedImportRows.erase(it);
        else
            ++it;
    }
}

XS_ContactSP XS_LocalContactService::getContact(ZELQ_ULONG id)
{
    static const QString op = QStringLiteral("XS_ContactService::getContact");
    XS_LocalControl::instance()->record(op, {QVariant::fromValue(id)});
    if (XS_LocalControl::instance()->isGetterNull(op))
        return {};
    return contactObject(XS_LocalSession::account(), id);
}

int XS_LocalContactService::getContactInfo(const QString& key, XS_ContactData& out)
{
    static const QString op = QStringLiteral("XS_ContactService::getContactInfo");
    XS_LocalControl::instance()->record(op, {key});
    out = XS_ContactData();
    const QString owner = XS_LocalSession::account();
    if (!backend()->isReady() || key.trimmed().isEmpty())
        return 1;
    const ZELQ_ULONG id = findContact(owner, key);
    if (id != ZELQ_INVALID_ID) {
        out = XS_LocalWorld::contactFromRow(contactRow(owner, id));
        return 0;
    }
    const QVariantMap person = personRow(key);
    if (!person.isEmpty()) {
        out = personRecord(person);
        // The directory answers once more, later, under the caller's key.
        const XS_ContactData record = out;
        if (lateAnswerDue(owner, key))
            backend()->post(op, this, [this, key, record] { emit sigContactInfoGetRst(key, record); });
        return 0;
    }
    // A temporary contact (a typed number or a directory person met before).
    const QString account = backend()->canonical(key);
    const QString wanted = numberKey(key);
    ContactCache& cache = contactCache();
    cache.check(owner);
    const qint64 temporary = cache.findTemporary(account, wanted);
    if (temporary < 0)
        return 1;
    out = XS_LocalWorld::contactFromRow(contactRow(owner, ZELQ_ULONG(temporary)));
    out.id = ZELQ_INVALID_ID;
    return 0;
}

int XS_LocalContactService::getMyContactData(XS_ContactData& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getMyContactData"));
    const QString me = XS_LocalSession::account();
    out = me.isEmpty() ? XS_ContactData() : world().personByAccount(me);
    return me.isEmpty() ? 1 : 0;
}

QList<ZELQ_ULONG> XS_LocalContactService::searchLocal(const QString& text)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::searchLocal"), {text});
    QList<ZELQ_ULONG> ids;
    const QString owner = XS_LocalSession::account();
    const QString needle = text.trimmed();
    if (owner.isEmpty() || needle.isEmpty() || !backend()->isReady())
        return ids;
    XS_LocalContactSearchIndex& index = *m_searchIndex;
    index.make(owner);
    // A whole number typed in another form than the stored one ("0172900000", "+375172900000"
    // for "017-2900000") names the same telephone.
    // A number is digits and "-"; an international one, written with its "+", may also be spaced as
    // it is printed. Anything else (a letter, a blank inside bare digits) is no whole number, though
    // its digits may be part of one (below).
    static const QRegularExpression numberChars(QStringLiteral("^(?:[0-9-]+|\\+[0-9 -]+)$"));
    const QString typedAccount = backend()->canonical(needle);
    const bool wholeNumber = numberChars.match(needle).hasMatch() && XS_LocalNumbers::isAccountForm(typedAccount);
    if (wholeNumber)
        index.makeAccounts();
    // A keyword written as a number also finds the numbers stored with other separators, or none
    // ("25 100-00-40", "1000040" for "+375 (25) 100-00-40").
    const QString wantedDigits = XS_LocalNumbers::searchDigits(needle);
    const auto has = [&needle](const QString& t) { return t.contains(needle, Qt::CaseInsensitive); };
    const QList<XS_LocalContactSearchIndex::Entry>& entries = index.entries();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const XS_LocalContactSearchIndex::Entry& entry = entries.at(i);
        // A name or an account equal to one of the numbers names the same telephone as that number.
        const bool found = std::any_of(entry.numbers.cbegin(), entry.numbers.cend(), has) || has(entry.name) || has(entry.account)
                           || (wholeNumber && entry.accounts.contains(typedAccount))
                           || (!wantedDigits.isEmpty() && index.digitsOf(i).contains(wantedDigits));
        if (found)
            ids.append(ZELQ_ULONG(entry.id));
    }
    return ids;
}

int XS_LocalContactService::convertServiceNum(const QString& in, QString& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::convertServiceNum"), {in});
    const QString account = backend()->canonical(in);
    if (!XS_LocalNumbers::isAccountForm(account)) {
        out = in;
        return 1;
    }
    out = account;
    return 0;
}

QString XS_LocalContactService::toServiceNum(const QString& number)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::toServiceNum"), {number});
    const QString account = backend()->canonical(number);
    return XS_LocalNumbers::isAccountForm(account) ? account : number;
}

QString XS_LocalContactService::formatNumber(const QString& a, const QString& b)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::formatNumber"), {a, b});
    const QString owner = XS_LocalSession::account();
    if (backend()->isReady() && !a.trimmed().isEmpty()) {
        // The name the user gave the person comes first, wherever the person is named.
        const QString remark = owner.isEmpty() ? QString()
                                               : world()
                                                     .scalar(QStringLiteral("SELECT remarkName FROM presence_remarks WHERE owner = :o AND account = :a"),
                                                             {{QStringLiteral("o"), owner}, {QStringLiteral("a"), backend()->canonical(a)}})
                                                     .toString();
        if (!remark.isEmpty())
            return remark;
        const ZELQ_ULONG id = findContact(owner, a);
        const QString contactName = id == ZELQ_INVALID_ID ? QString() : contactRow(owner, id).value(QStringLiteral("name")).toString();
        if (!contactName.isEmpty())
            return contactName;
        const QString personName = personRow(a).value(QStringLiteral("name")).toString();
        if (!personName.isEmpty())
            return personName;
    }
    if (!b.isEmpty() && b != a)
        return b;
    const QString account = backend()->canonical(a);
    // A bare number is shown in the telephone form; callers strip the scheme.
    return XS_LocalNumbers::isAccountForm(account) ? QStringLiteral("tel:") + account : account;
}

int XS_LocalContactService::getNumberKind(const QString& numberOrName)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getNumberKind"), {numberOrName});
    if (!backend()->isReady() || numberOrName.trimmed().isEmpty())
        return 0;
    QVariantMap row = personRow(numberOrName);
    if (row.isEmpty())
        row = world().selectOne(QStringLiteral("SELECT * FROM people WHERE name = :n ORDER BY position LIMIT 1"),
                                {{QStringLiteral("n"), numberOrName.trimmed()}});
    if (row.isEmpty())
        return 0;
    if (!row.value(QStringLiteral("enterprise")).toString().isEmpty())
        return 3;
    return row.value(QStringLiteral("account")).isNull() ? 2 : 1;
}

int XS_LocalContactService::getIconIndex(const QString& uri)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::getIconIndex"), {uri});
    // Stable for an address across runs and forms: a plain sum of the canonical form.
    uint sum = 0;
    for (const QChar c : backend()->canonical(uri))
        sum += c.unicode();
    return int(sum % 3);
}

QString XS_LocalContactService::uniqueDefaultName(const QString& owner)
{
    const QString base = m_defaultGroupName.isEmpty() ? QStringLiteral("New group") : m_defaultGroupName;
    const QStringList names = world().contactGroupNames(owner);
    QString name = base;
    for (int n = 2; names.contains(name); ++n)
        name = base + QString::number(n);
    return name;
}

int XS_LocalContactService::addGroup(const QString& name)
{
    static const QString op = QStringLiteral("XS_ContactService::addGroup");
    XS_LocalControl::instance()->record(op, {name});
    const QString owner = XS_LocalSession::account();
    if (owner.isEmpty())
        return 0;
    const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op);
    if (chosen && chosen->result != 1)
        return chosen->result;
    // A group asked for without a name gets the default name.
    const bool named = !name.trimmed().isEmpty();
    const QString groupName = named ? name : uniqueDefaultName(owner);
    if (world().contactGroupNames(owner).contains(groupName))
        return 0;
    const bool ok = world().transaction([&] {
        const qint64 position = world()
                                    .scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contact_groups WHERE owner = :o"),
                                            {{QStringLiteral("o"), owner}}, 0)
                                    .toLongLong();
        return world().exec(QStringLiteral("INSERT INTO contact_groups(owner, name, position) VALUES (:o, :n, :p)"),
                            {{QStringLiteral("o"), owner}, {QStringLiteral("n"), groupName}, {QStringLiteral("p"), position}});
    });
    if (!ok)
        return 0;
    reloadGroupNames();
    const int failure = chosen ? chosen->error : 0;
    backend()->post(op, this, [this, owner, groupName, named, failure] {
        if (failure != 0) {
            // The server refused it after all: the group goes again.
            world().exec(QStringLiteral("DELETE FROM contact_groups WHERE owner = :o AND name = :n"),
                         {{QStringLiteral("o"), owner}, {QStringLiteral("n"), groupName}});
            reloadGroupNames();
            emit sigContactGroupAddFailed(groupName, ZELQ_ULONG(failure));
        } else if (!named) {
            // The caller does not know the name the service chose.
            emit sigContactGroupAdd(groupName);
        }
    });
    return 1;
}

int XS_LocalContactService::deleteGroup(const QString& name)
{
    static const QString op = QStringLiteral("XS_ContactService::deleteGroup");
    XS_LocalControl::instance()->record(op, {name});
    const QString owner = XS_LocalSession::account();
    if (owner.isEmpty() || !world().contactGroupNames(owner).contains(name))
        return 0;
    const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op);
    if (chosen && chosen->result != 1)
        return chosen->result;
    const QVariantMap binds{{QStringLiteral("o"), owner}, {QStringLiteral("n"), name}};
    const int failure = chosen ? chosen->error : 0;
    // The rows are read back only for a failure to be reported, which puts them back: reading a
    // group of tens of thousands of contacts held the window for more than a second.
    QVariantMap groupRow;
    QList<QVariantMap> members;
    if (failure != 0) {
        groupRow = world().selectOne(QStringLiteral("SELECT * FROM contact_groups WHERE owner = :o AND name = :n"), binds);
        members = world().select(QStringLiteral("SELECT * FROM contacts WHERE owner = :o AND groupName = :n"), binds);
    }
    // A group goes with every contact in it.
    const bool ok = world().transaction([&] {
        return world().exec(QStringLiteral("DELETE FROM contacts WHERE owner = :o AND groupName = :n"), binds)
            && world().exec(QStringLiteral("DELETE FROM contact_groups WHERE owner = :o AND name = :n"), binds);
    });
    if (!ok)
        return 0;
    reloadGroupNames();
    if (failure != 0) {
        backend()->post(op, this, [this, name, groupRow, members, failure] {
            world().transaction([&] {
                if (!restoreRow(QStringLiteral("contact_groups"), groupRow))
                    return false;
                for (const QVariantMap& row : members)
                    if (!restoreRow(QStringLiteral("contacts"), row))
                        return false;
                return true;
            });
            reloadGroupNames();
            emit sigContactGroupDelFailed(name, ZELQ_ULONG(failure));
        });
    }
    return 1;
}

int XS_LocalContactService::moveContact(ZELQ_ULONG id, const QString& oldGroup, const QString& newGroup)
{
    static const QString op = QStringLiteral("XS_ContactService::moveContact");
    XS_LocalControl::instance()->record(op, {QVariant::fromValue(id), oldGroup, newGroup});
    const QString owner = XS_LocalSession::account();
    if (const std::optional<XS_LocalControl::Result> chosen = XS_LocalControl::instance()->takeResult(op); chosen && chosen->result != 0)
        return chosen->result;
    const QVariantMap row = contactRow(owner, id);
    if (owner.isEmpty() || row.isEmpty() || row.value(QStringLiteral("temporary")).toInt() != 0
        || row.value(QStringLiteral("groupName")).toString() != oldGroup || oldGroup == newGroup
        || !world().contactGroupNames(owner).contains(newGroup))
        return 1;
    const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
    const bool ok = world().transaction([&] {
        const qint64 position = world()
                                    .scalar(QStringLiteral("SELECT COALESCE(MAX(position), -1) + 1 FROM contacts WHERE owner = :o AND groupName = :g"),
                                            {{QStringLiteral("o"), owner}, {QStringLiteral("g"), newGroup}}, 0)
                                    .toLongLong();
        return world().exec(QStringLiteral("UPDATE contacts SET groupName = :g, position = :p WHERE owner = :o AND id = :id"),
                            {{QStringLiteral("g"), newGroup}, {QStringLiteral("p"), position}, {QStringLiteral("o"), owner},
                             {QStringLiteral("id"), qint64(id)}});
    });
    if (ok)
        noteContactChanged(owner, stampBefore, id, row);
    return ok ? 0 : 1;
}

void XS_LocalContactService::addTempContact(const XS_ContactData& data)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ContactService::addTempContact"), {QVariant::fromValue(data)});
    const QString owner = XS_LocalSession::account();
    if (owner.isEmpty())
        return;
    const QString account = accountOf(data);
    const QString reach = account.isEmpty() ? (data.number.isEmpty() ? data.mobileNumber : data.number) : account;
    if (reach.isEmpty() || findContact(owner, reach) != ZELQ_INVALID_ID)
        return;   // nothing to reach, or a contact already
    const QString wanted = numberKey(reach);
    ContactCache& cache = contactCache();
    cache.check(owner);
    if (cache.findTemporary(account, wanted) >= 0)
        return;   // known already
    QVariantMap binds = XS_LocalWorld::contactBinds(data);
    binds.insert(QStringLiteral("owner"), owner);
    binds.insert(QStringLiteral("account"), account);
    if (binds.value(QStringLiteral("number")).toString().isEmpty())
        binds.insert(QStringLiteral("number"), reach);
    const quint64 stampBefore = world().changeStamp(QStringLiteral("contacts"));
    const qint64 id =
        world().insert(QStringLiteral("INSERT INTO contacts(owner, groupName, position, account, temporary%1) VALUES (:owner, NULL, 0, :account, 1%2)")
                           .arg(XS_LocalWorld::contactColumnList(), XS_LocalWorld::contactPlaceholderList()),
                       binds);
    // A person met in the directory or a typed number changes neither the contact list nor what a
    // local search looks in: the lookups take the row in, instead of reading every contact again
    // (a front desk's tens of thousands) at the next lookup and the next search.
    if (id > 0) {
        cache.noteTemporaryAdded(owner, stampBefore, id, account, binds);
        m_searchIndex->noteTemporaryAdded(owner, stampBefore);
    }
}

int XS_LocalContactService::startSync(int mode)
{
    static const QString op = QStringLiteral("XS_ContactService::startSync");
    XS_LocalControl::instance()->record(op, {mode});
    const QString owner = XS_LocalSession::account();
    if ((mode != 1 && mode != 3) || owner.isEmpty())
        return 1;
    const ZELQ_ULONG type = ZELQ_ULONG(mode);
    for (const ZELQ_ULONG percent : {25u, 50u, 75u, 100u})
        backend()->post(op, this, [this, type, percent] { emit sigSyncContactProgress(type, percent); });
    backend()->post(op, this, [this, type, owner] {
        int error = 0;
        const int result = XS_LocalControl::instance()->resultOr(op, 0, &error);
        if (error == 0 && result != 0)
            error = result;
        if (error == 0 && (!XS_LocalSession::online() || XS_LocalSession::account() != owner))
            error = XS_LocalContactSync::Offline;   // the server went away meanwhile
        // The list changes on the server's side when the sync completes, and only then.
        XS_LocalContactSync::Changes changes;
        if (error == 0)
            error = type == 3 ? XS_LocalContactSync::backup(owner) : XS_LocalContactSync::restore(owner, &changes);
        if (error == 0 && type == 1) {
            // The local list is the server's now: what left it is reported gone first.
            reloadGroupNames();
            for (const auto& [group, id] : std::as_const(changes.removed))
                emitContactDeleted(owner, group, id);
            for (const QString& name : std::as_const(changes.removedGroups))
                emit sigContactGroupDel(name);
            for (const ZELQ_ULONG id : std::as_const(changes.changed)) {
                const XS_ContactData record = contactData(owner, id);
                if (const QSharedPointer<XS_LocalContact> object = m_contacts.value(ownerKey(owner, QString::number(id))).toStrongRef())
                    object->emitInfoChanged(record);
                emit sigContactInfoChanged(id);
            }
        }
        emit sigSyncContactCompleted(type, error == 0 ? ZELQ_TRUE : ZELQ_FALSE, ZELQ_ULONG(error));
        if (error == 0 && type == 1)
            emit sigRestoreContactSuccess();
    });
    return 0;
}

XS_ContactEabSearchSP XS_LocalContactService::createEabSearch(const XS_ContactEabSearchConds& conds)
{
    static const QString op = QStringLiteral("XS_ContactService::createEabSearch");
    XS_LocalControl::instance()->record(op, {conds.keyword, conds.page, conds.pageSize});
    if (XS_LocalControl::instance()->isGetterNull(op))
        return {};
    return QSharedPointer<XS_LocalContactEabSearch>::create(conds);
}

XS_ContactStructureSearchSP XS_LocalContactService::createStructureSearch(const XS_ContactStructureSearchConds& conds)
{
    static const QString op = QStringLiteral("XS_ContactService::createStructureSearch");
    XS_LocalControl::instance()->record(op, {conds.deptId, conds.page, conds.pageSize});
    if (XS_LocalControl::instance()->isGetterNull(op))
        return {};
    return QSharedPointer<XS_LocalContactStructureSearch>::create(conds);
}

QSharedPointer<XS_LocalContactGroup> XS_LocalContactService::groupObject(const QString& owner, const QString& name)
{
    if (owner.isEmpty() || !backend()->isReady() || !world().contactGroupNames(owner).contains(name))
        return {};
    const QString k = ownerKey(owner, name);
    if (QSharedPointer<XS_LocalContactGroup> live = m_groups.value(k).toStrongRef())
        return live;
    auto group = QSharedPointer<XS_LocalContactGroup>::create(owner, name);
    m_groups.insert(k, group);
    return group;
}

QSharedPointer<XS_LocalContact> XS_LocalContactService::contactObject(const QString& owner, ZELQ_ULONG id)
{
    if (owner.isEmpty() || id == 0 || id == ZELQ_INVALID_ID || contactData(owner, id).id != id)
        return {};
    const QString k = ownerKey(owner, QString::number(id));
    if (QSharedPointer<XS_LocalContact> live = m_contacts.value(k).toStrongRef())
        return live;
    auto contact = QSharedPointer<XS_LocalContact>::create(owner, id);
    m_contacts.insert(k, contact);
    return contact;
}

void XS_LocalContactService::renameGroupObject(const QString& owner, const QString& oldName, const QString& newName)
{
    const QWeakPointer<XS_LocalContactGroup> group = m_groups.take(ownerKey(owner, oldName));
    if (!group.isNull())
        m_groups.insert(ownerKey(owner, newName), group);
}

QVariantMap XS_LocalContactService::contactRow(const QString& owner, ZELQ_ULONG id)
{
    if (owner.isEmpty() || !backend()->isReady())
        return {};
    ContactCache& cache = contactCache();
    cache.check(owner);
    auto kept = cache.rows.constFind(qint64(id));
    if (kept == cache.rows.constEnd()) {
        const QVariantMap row = world().selectOne(QStringLiteral("SELECT * FROM contacts WHERE owner = :o AND id = :id"),
                                                  {{QStringLiteral("o"), owner}, {QStringLiteral("id"), qint64(id)}});
        if (!row.isEmpty() && cache.columns.isEmpty())
            cache.columns = row.keys();
        // Kept only in the shape of the first row; another shape is read each time.
        if (row.isEmpty() || row.keys() == cache.columns)
            cache.rows.insert(qint64(id), row.values());
        return row;
    }
    QVariantMap row;
    const QVariantList& values = kept.value();
    for (qsizetype i = 0; i < values.size(); ++i)
        row.insert(row.cend(), cache.columns.at(i), values.at(i));   // the columns are in key order
    return row;
}

QString XS_LocalContactService::contactAccount(const QString& owner, ZELQ_ULONG id)
{
    if (owner.isEmpty() || !backend()->isReady())
        return QString();
    ContactCache& cache = contactCache();
    cache.check(owner);
    if (const auto kept = cache.accounts.constFind(qint64(id)); kept != cache.accounts.constEnd())
        return kept.value();
    return contactRow(owner, id).value(QStringLiteral("account")).toString();
}

XS_ContactData XS_LocalContactService::contactData(const QString& owner, ZELQ_ULONG id)
{
    if (owner.isEmpty() || !backend()->isReady())
        return XS_ContactData();
    ContactCache& cache = contactCache();
    cache.check(owner);
    if (const auto kept = cache.records.constFind(qint64(id)); kept != cache.records.constEnd())
        return kept.value();
    const QVariantMap row = contactRow(owner, id);
    const XS_ContactData data = row.isEmpty() ? XS_ContactData() : XS_LocalWorld::contactFromRow(row);
    cache.records.insert(qint64(id), data);
    return data;
}

ZELQ_ULONG XS_LocalContactService::findContact(const QString& owner, const QString& accountOrNumber, ZELQ_ULONG except)
{
    if (owner.isEmpty() || !backend()->isReady() || accountOrNumber.trimmed().isEmpty())
        return ZELQ_INVALID_ID;
    const QString account = backend()->canonical(accountOrNumber);
    const QString wanted = numberKey(accountOrNumber);
    ContactCache& cache = contactCache();
    cache.check(owner);
    cache.index();
    // A contact with an account is found by it; one without by the key of its number.
    qint64 found = -1;
    if (!account.isEmpty())
        found = cache.byAccount.lowestBut(account, qint64(except), found);
    if (!wanted.isEmpty())
        found = cache.byNumber.lowestBut(wanted, qint64(except), found);
    return found < 0 ? ZELQ_INVALID_ID : ZELQ_ULONG(found);
}

QString XS_LocalContactService::accountOf(const XS_ContactData& data)
{
    if (!backend()->isReady())
        return QString();
    for (const QString& candidate : {data.number, data.serviceNumber, data.uri}) {
        const QString account = backend()->canonical(candidate);
        if (!account.isEmpty()
            && world().scalar(QStringLiteral("SELECT COUNT(*) FROM people WHERE account = :a"), {{QStringLiteral("a"), account}}, 0).toInt() > 0)
            return account;
    }
    return QString();
}

QString XS_LocalContactService::numberKey(const QString& number)
{
    return XS_LocalPersonNumbers::keyOf(number, backend()->countryCode(), backend()->domain());
}

QVariantMap XS_LocalContactService::personRow(const QString& anyKey)
{
    const QString account = backend()->canonical(anyKey);
    if (account.isEmpty())
        return {};
    QVariantMap row = world().selectOne(QStringLiteral("SELECT * FROM people WHERE account = :a"), {{QStringLiteral("a"), account}});
    if (!row.isEmpty())
        return row;
    const QString wanted = numberKey(anyKey);
    if (wanted.isEmpty())
        return {};
    const qint64 personId = XS_LocalPersonNumbers::instance().find(world(), backend()->countryCode(), backend()->domain(), wanted);
    if (personId < 0)
        return {};
    return world().selectOne(QStringLiteral("SELECT * FROM people WHERE personId = :p"), {{QStringLiteral("p"), personId}});
}

bool XS_LocalContactService::restoreRow(const QString& table, const QVariantMap& row)
{
    if (row.isEmpty())
        return false;
    // Column names come from the row read out of the same table, never from outside.
    QStringList columns;
    QStringList holders;
    QVariantMap binds;
    int i = 0;
    for (auto it = row.constBegin(); it != row.constEnd(); ++it, ++i) {
        columns.append(it.key());
        holders.append(QStringLiteral(":v%1").arg(i));
        binds.insert(QStringLiteral("v%1").arg(i), it.value());
    }
    return world().exec(QStringLiteral("INSERT OR REPLACE INTO %1(%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')), holders.join(QLatin1Char(','))),
                        binds);
}

void XS_LocalContactService::emitContactAdded(const QString& owner, const QString& group, ZELQ_ULONG id)
{
    emit sigContactAdd(group, id);
    if (const auto object = m_groups.value(ownerKey(owner, group)).toStrongRef())
        object->emitContactAdd(id);
}

void XS_LocalContactService::emitContactDeleted(const QString& owner, const QString& group, ZELQ_ULONG id)
{
    emit sigContactDel(group, id);
    if (const auto object = m_groups.value(ownerKey(owner, group)).toStrongRef())
        object->emitContactDel(id);
}
