/*
 * Rows reach this table by two paths: contacts from the feed go in by id in slotContacts(), while
 * directory people, typed numbers and terminals go in as records of their own through
 * insertEntry(). Both paths count the row's key, and rowLeaving() and allRowsLeaving() take it out
 * again, so the duplicate checks depend on these counts staying in step with the rows.
 * searchText() starts a local stage, and continueSearch() or search() leads on into the directory.
 * A directory round is reported once the directory and the terminals have both set their flags, or
 * when the guard timer runs out.
 */
#include "kq_model_etpcontactselectmodel.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_personalcontactfeed.h"
#include "kq_model_uisetting.h"

#include <QTimer>

#include <utility>

namespace {

XS_ContactEabData entryOf(const KQ_Model_EtpContactData& record)
{
    XS_ContactEabData entry;
    entry.contactData = record.contactData;
    entry.status = record.eabKind;
    return entry;
}

// Two numbers that the service dials as one telephone ("017-2900000" and "0172900000").
bool sameTelephone(const QString& a, const QString& b)
{
    // An empty conversion matches nothing; without this test, two texts that both fail to convert
    // would count as the same telephone.
    const QString converted = normalizeNumber(b);
    return !converted.isEmpty() && normalizeNumber(a) == converted;
}

// Digits, with separators or a leading "+" as people write numbers.
bool isTypedNumber(const QString& text)
{
    // "+375 17 290-00-00" loses its leading plus, then its spaces and hyphens, and is tested as
    // "375172900000". Only a plus at the very start is dropped; one further in stays in the text.
    QString bare = text.trimmed();
    if (bare.startsWith(QLatin1Char('+')))
        bare.remove(0, 1);
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('.')})
        bare.remove(c);
    return KQ_Model_EtpContactRules::isAllDigits(bare);
}

} // namespace

KQ_Model_EtpContactSelectModel::KQ_Model_EtpContactSelectModel(int mode, QObject* parent)
    : KQ_Model_PeopleTable(parent)
    , m_mode(mode)
    , m_guardTimer(new QTimer(this))
{
    // data() works out the meaning of its columns from how many titles are set here, so a title
    // added or removed needs a matching change there.
    QStringList titles{tr("联系人")};
    if (KQ_Model_UISetting::getInstance()->getAppName() == QLatin1String("Ferlo"))
        titles.append(tr("KQ账号"));
    titles.append(tr("手机号码"));
    setHeaderLabels(titles);
    connect(m_guardTimer, &QTimer::timeout, this, &KQ_Model_EtpContactSelectModel::slotSearchOvertime);
    connect(feed(), &KQ_Model_PersonalContactFeed::sigContacts, this, &KQ_Model_EtpContactSelectModel::slotContacts);
    connect(feed(), &KQ_Model_PersonalContactFeed::sigFinished, this, &KQ_Model_EtpContactSelectModel::slotContactsFinished);
    // The feed's signals are connected above, so no slice of this first filling can be missed.
    // m_feedStage is still ETP_SEARCH_NONE, which is why slotContactsFinished() ends this filling
    // without emitting sigSearchFinished.
    if (m_mode & ModeSelection)
        addAllContacts();
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        service->getMyContactData(m_ownEntry.contactData);
    m_ownEntry.status = 0;

    // Connected in the constructor, this slot runs before the directly connected slots of outside
    // receivers, so they find the typed-number row already settled. In the other modes
    // m_numberRowPending is never set.
    if (m_mode & ModeSelection)
        connect(this, &KQ_Model_EtpContactSelectModel::sigSearchFinished, this, &KQ_Model_EtpContactSelectModel::slotSearchFinished);
    connect(this, &KQ_Model_EtpContactSelectModel::sigOneSearchFinished, this, &KQ_Model_EtpContactSelectModel::slotOneSearchFinished);
    connect(this, &KQ_Model_EtpContactSelectModel::sigOneSearchAllFinished, this,
            &KQ_Model_EtpContactSelectModel::slotOneSearchAllFinished);
    if (const XS_PresenceServiceSP presence = KQ_Common_ServiceAccess::presenceService()) {
        if (const XS_PresMyPresenceSP mine = presence->getMyPresence())
            connect(mine.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_Model_EtpContactSelectModel::sloPresMyInfoChanged,
                    Qt::QueuedConnection);
    }
}

KQ_Model_EtpContactSelectModel::~KQ_Model_EtpContactSelectModel() = default;

QVariant KQ_Model_EtpContactSelectModel::data(const QModelIndex& index, int role) const
{
    const QVariant empty = QVariant(QString());
    // Other roles get an empty string too, not an invalid QVariant.
    if (!index.isValid() || role != Qt::DisplayRole)
        return empty;
    KQ_Model_EtpContactData record;
    // The person cell stays a cell for a contact the service no longer has.
    if (!recordAt(index.row(), record))
        return index.column() == 0 ? QVariant(QVariantHash()) : empty;
    const XS_ContactData& person = record.contactData;
    // The number stands in the last title's column; the edition with three titles shows the
    // service number between the person and the number.
    const bool threeColumns = headerLabels().size() == 3;
    // With three titles the columns are person 0, service number 1, number 2; with two they are
    // person 0, number 1.
    const int numberColumn = threeColumns ? 2 : 1;
    if (index.column() == 0)
        return KQ_Model_EtpContactRules::personCell(KQ_Model_EtpContactRules::PickerTable, person, record.eabKind, m_ownEntry.contactData,
                                                    m_ownEntry.status);
    if (index.column() == numberColumn)
        return firstBundleNumber(person);
    if (index.column() == 1 && threeColumns)
        return person.serviceNumber;
    return empty;
}

KQ_Model_EtpContactData KQ_Model_EtpContactSelectModel::contactRecord(const XS_ContactData& contact) const
{
    KQ_Model_EtpContactData record;
    record.contactData = contact;
    record.eabKind = 0;
    return record;
}

KQ_Model_EtpContactSelectModel::RowKey KQ_Model_EtpContactSelectModel::keyOf(const XS_ContactData& person)
{
    RowKey key;
    key.company = person.companyNumber;
    key.number = firstBundleNumber(person);
    // A row is known either by its number or by its id and phones, never by both. With a bundle
    // number, id stays invalid and phones stays empty, and countKey(), isPresent() and
    // slotContacts() all rely on that split.
    if (!key.number.isEmpty()) {
        key.converted = normalizeNumber(key.number);
        return key;
    }
    key.id = person.id;
    for (const QString& phone : {person.mobileNumber, person.companyNumber, person.homeNumber, person.otherNumber})
        if (!phone.isEmpty())
            key.phones.append(phone);
    return key;
}

// The key is worked out once and then read from the cache. This also keeps the counts balanced: if
// a contact's numbers change while it is listed, rowLeaving() still subtracts the key that was
// added. A contact whose record cannot be had gets an empty key, which counts nowhere.
KQ_Model_EtpContactSelectModel::RowKey KQ_Model_EtpContactSelectModel::rowKey(int row) const
{
    if (const QSharedPointer<KQ_Model_EtpContactData> own = ownRecordAt(row)) {
        const auto cached = m_ownKeys.constFind(own.data());
        if (cached != m_ownKeys.constEnd())
            return *cached;
        return *m_ownKeys.insert(own.data(), keyOf(own->contactData));
    }
    const ZELQ_ULONG id = contactIdAt(row);
    const auto cached = m_contactKeys.constFind(id);
    if (cached != m_contactKeys.constEnd())
        return *cached;
    KQ_Model_EtpContactData record;
    return *m_contactKeys.insert(id, recordAt(row, record) ? keyOf(record.contactData) : RowKey());
}

void KQ_Model_EtpContactSelectModel::countKey(const RowKey& key, int step)
{
    // Counts are needed, not a plain set, because two rows may share a text. With "017-2900000"
    // and "0172900000" both listed, their common converted form stands at 2; when one row leaves
    // it drops to 1 and the person still counts as listed. At zero the entry is erased, since the
    // lookups ask only whether the key exists.
    const auto count = [step](QHash<QString, int>& counts, const QString& text) {
        if (text.isEmpty())
            return;
        int& n = counts[text];
        n += step;
        if (n <= 0)
            counts.remove(text);
    };
    count(m_listedNumbers, key.number);
    count(m_listedConverted, key.converted);
    // Typed numbers and terminals have no contact id, so without a bundle number they leave no
    // count at all. isPresent() and addTerminalRow() find them by going through the rows.
    if (key.number.isEmpty() && key.id != ZELQ_INVALID_ID) {
        int& n = m_listedIds[key.id];
        n += step;
        if (n <= 0)
            m_listedIds.remove(key.id);
    }
}

void KQ_Model_EtpContactSelectModel::rowLeaving(int row)
{
    // The key has to be read before the own record's cache entry goes, or it would be worked out
    // and stored again for a row on its way out. A contact's key stays cached for the next search.
    countKey(rowKey(row), -1);
    if (const QSharedPointer<KQ_Model_EtpContactData> own = ownRecordAt(row))
        m_ownKeys.remove(own.data());
}

void KQ_Model_EtpContactSelectModel::allRowsLeaving()
{
    // All counts go at once, so no row has to be looked up. m_contactKeys is left alone, as its
    // keys remain valid for contacts that come back.
    m_listedNumbers.clear();
    m_listedConverted.clear();
    m_listedIds.clear();
    m_ownKeys.clear();
}

bool KQ_Model_EtpContactSelectModel::isListed(const RowKey& key) const
{
    // The same person: equal converted numbers (equal texts when the new one does not convert).
    return key.converted.isEmpty() ? m_listedNumbers.contains(key.number) : m_listedConverted.contains(key.converted);
}

bool KQ_Model_EtpContactSelectModel::isPresent(const XS_ContactEabData& entry) const
{
    const QString key = firstBundleNumber(entry.contactData);
    if (key.isEmpty()) {
        // No account among its numbers: a personal contact is the same row as its own id; anything
        // else (the typed number) is listed when no row holds its number.
        const XS_ContactData& person = entry.contactData;
        if (person.id != ZELQ_INVALID_ID)
            return m_listedIds.contains(person.id);
        const QString phone = firstPhoneNumber(person);
        // An entry with neither a number nor an id is reported as present, so addPersonRow() never
        // lists a row that could not be reached or told apart.
        if (phone.isEmpty())
            return true;
        // This is the slow path, one pass over all rows, taken only for entries without bundle
        // number and id. Part of a number is enough here: "2900" counts as present when a row
        // holds "0172900000".
        for (int row = 0; row < rowCount(); ++row) {
            const RowKey listed = rowKey(row);
            for (const QString& held : listed.phones)
                if (held.contains(phone) || sameTelephone(held, phone))
                    return true;
            if (!listed.number.isEmpty() && listed.number.contains(phone))
                return true;
        }
        return false;
    }
    // Both forms are filled in so that isListed() can fall back on the plain text when the number
    // does not convert.
    RowKey listed;
    listed.number = key;
    listed.converted = normalizeNumber(key);
    return isListed(listed);
}

QSharedPointer<KQ_Model_EtpContactData> KQ_Model_EtpContactSelectModel::addPersonRow(const XS_ContactEabData& entry)
{
    // A null result means that nothing was added, which callers use to tell whether there is a new
    // row to remember.
    if (isPresent(entry))
        return {};
    return appendPersonRow(entry);
}

QSharedPointer<KQ_Model_EtpContactData> KQ_Model_EtpContactSelectModel::appendPersonRow(const XS_ContactEabData& entry)
{
    return insertEntry(rowCount(), entry);
}

QSharedPointer<KQ_Model_EtpContactData> KQ_Model_EtpContactSelectModel::insertEntry(int row, const XS_ContactEabData& entry)
{
    KQ_Model_EtpContactData record;
    record.contactData = entry.contactData;
    record.eabKind = entry.status;
    const RowKey key = keyOf(entry.contactData);
    // Its key is known before the views hear of the row.
    const auto own = QSharedPointer<KQ_Model_EtpContactData>::create(record);
    m_ownKeys.insert(own.data(), key);
    // The count must be raised here exactly once for each inserted record, because rowLeaving()
    // lowers it once when the row goes.
    countKey(key, 1);
    insertRecord(row, own);
    return own;
}

void KQ_Model_EtpContactSelectModel::addTerminalRow(const XS_ContactEabData& entry)
{
    const QString number = entry.contactData.companyNumber;
    for (int row = 0; row < rowCount(); ++row) {
        const QString listed = rowKey(row).company;
        // An empty number never matches, so terminals without a number each get a row.
        if (!listed.isEmpty() && listed == number)
            return;
    }
    // Each terminal goes in at row 0, so those of one answer end up in reverse order and all other
    // rows move down by one. Row numbers held from before are no longer valid afterwards.
    insertEntry(0, entry);
}

void KQ_Model_EtpContactSelectModel::slotContacts(const QList<XS_ContactData>& contacts)
{
    // The typed number matters only in the local stage; while every contact is being listed,
    // m_typedHeld stays false.
    const bool typedDigits = m_feedStage == ETP_SEARCH_LOCAL && KQ_Model_EtpContactRules::isAllDigits(m_keyword);
    QList<ZELQ_ULONG> ids;
    for (const XS_ContactData& contact : contacts) {
        auto cached = m_contactKeys.find(contact.id);
        if (cached == m_contactKeys.end())
            cached = m_contactKeys.insert(contact.id, keyOf(contact));
        const RowKey key = *cached;
        // A person listed already (in another group, say) keeps the one row.
        if (key.number.isEmpty() ? m_listedIds.contains(contact.id) : isListed(key))
            continue;
        // Counting inside the loop, before the rows exist, lets the check above catch a person who
        // appears twice in the same slice.
        countKey(key, 1);
        ids.append(contact.id);
        // A typed number is no row of its own when a listed person has that very telephone.
        for (const QString& phone : key.phones)
            m_typedHeld = m_typedHeld || (typedDigits && sameTelephone(phone, m_keyword));
    }
    appendContacts(ids);
}

void KQ_Model_EtpContactSelectModel::slotContactsFinished()
{
    // The stage is cleared before anything is emitted. A receiver may start a new search from
    // within the signal, and the stage that search sets must not be wiped afterwards.
    const int stage = std::exchange(m_feedStage, ETP_SEARCH_NONE);
    if (stage == ETP_SEARCH_ALL_CONTACTS)
        emit sigSearchFinished(rowCount(), ETP_SEARCH_ALL_CONTACTS, false);
    else if (stage == ETP_SEARCH_LOCAL)
        finishLocalStage();
}

void KQ_Model_EtpContactSelectModel::addAllContacts()
{
    feed()->feedAll();
}

bool KQ_Model_EtpContactSelectModel::isLoading() const
{
    return feed()->isFeeding();
}

void KQ_Model_EtpContactSelectModel::searchText(QString keyword)
{
    removeAllRows();
    m_numberRow.clear();
    m_keyword = keyword;
    m_stage = ETP_SEARCH_LOCAL;
    m_typedHeld = false;
    // An empty keyword lists every contact. The stage is set before the feed starts, so that
    // slotContactsFinished() knows what to report.
    if (keyword.isEmpty()) {
        m_stage = ETP_SEARCH_ALL_CONTACTS;
        m_feedStage = ETP_SEARCH_ALL_CONTACTS;
        addAllContacts();
        return;
    }
    if (!KQ_Common_ServiceAccess::contactService())
        return;
    m_feedStage = ETP_SEARCH_LOCAL;
    feed()->feedMatches(keyword);
}

void KQ_Model_EtpContactSelectModel::finishLocalStage()
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    const QString keyword = m_keyword;
    // A number typed in any form names the person who has that telephone ("0172900000",
    // "017-2900000" and "+375172900000" are one): listed by name, not as a bare number.
    QSharedPointer<KQ_Model_EtpContactData> known;
    if (isTypedNumber(keyword)) {
        XS_ContactData person;
        // Only a person without an account: an account's digits keep their own row, which is
        // named after its person wherever it is used.
        if (service->getContactInfo(keyword, person) == 0 && !person.name.isEmpty() && person.name != keyword
            && firstBundleNumber(person).isEmpty()) {
            XS_ContactEabData entry;
            entry.contactData = person;
            known = addPersonRow(entry);
        }
    }
    // A keyword of digits is also a number to reach, as the main search bar lists it, whatever
    // the contacts' numbers contain; not when a listed person has that very telephone.
    if (KQ_Model_EtpContactRules::isAllDigits(keyword)) {
        // m_typedHeld covers the contacts that came through the feed; the person just found by
        // number is checked separately, because that row was added after the feed ended.
        bool held = m_typedHeld;
        if (known)
            for (const QString& phone : m_ownKeys.value(known.data()).phones)
                held = held || sameTelephone(phone, keyword);
        if (!held) {
            XS_ContactEabData typed;
            XS_ContactData& c = typed.contactData;
            c.serviceNumber = c.name = c.mobileNumber = c.companyNumber = c.homeNumber = c.otherNumber = keyword;
            // Appended without the duplicate check on purpose: isPresent() would reject "2900" as
            // soon as some listed number contains it, and the user could not pick the number as
            // typed. The weak pointer lets the row be found later without keeping its record
            // alive.
            m_numberRow = appendPersonRow(typed);
        }
    }
    emit sigSearchFinished(rowCount(), ETP_SEARCH_LOCAL, false);
}

void KQ_Model_EtpContactSelectModel::search(QString keyword, bool nextPage, bool keepRows)
{
    // Personal contacts still coming in end here: the directory's pages follow what is listed.
    feed()->stop();
    // With the stage cleared, a finish signal of the stopped feed reports nothing.
    m_feedStage = ETP_SEARCH_NONE;
    m_directoryDone = false;
    m_directoryAllLoaded = false;
    const bool byDepartment = !m_departmentId.isEmpty();
    // Conference terminals belong to no department.
    const bool skipTerminals = nextPage || !(m_mode & ModeTerminals) || byDepartment;
    // Terminals that are not asked count as done from the start; otherwise slotOneSearchFinished()
    // would wait for an answer that never comes.
    m_terminalsDone = skipTerminals;
    m_terminalsAllLoaded = skipTerminals;

    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service) {
        m_stage = ETP_SEARCH_DIRECTORY;
        m_directoryDone = true;
        m_directoryAllLoaded = true;
        emit sigOneSearchFinished();
        emit sigOneSearchAllFinished();
    } else {
        // A department comes before any keyword. Without one, the given keyword is used, and the
        // model's own when that is empty.
        const QString word = byDepartment ? m_departmentId : keyword.isEmpty() ? m_keyword : keyword;
        int page = 1;
        bool ask = true;
        if (nextPage) {
            // When the last page is already in, no task is created and only the all-loaded signal
            // goes out.
            if (m_pages.allLoaded()) {
                m_directoryAllLoaded = true;
                emit sigOneSearchAllFinished();
                ask = false;
            } else {
                page = m_pages.nextPage();
            }
        } else {
            m_pages.reset();
        }
        if (ask) {
            XS_ContactEabSearchSP task;
            service->createEabSearch(task, KQ_Model_EtpContactRules::searchConds(
                                               word, page, byDepartment ? XS_ContactEabSearchConds::ByDepartment
                                                                        : XS_ContactEabSearchConds::ByKeyword));
            m_directoryTask = task;
            if (m_directoryTask) {
                // Connected before start(), so that an answer cannot be missed however soon it
                // comes.
                connect(m_directoryTask.data(), &XS_ContactEabSearch::sigSearchRst, this, &KQ_Model_EtpContactSelectModel::slotSearchRst);
                // Only a first page replaces what is listed. The matches of a local stage stay,
                // and so do the rows when keepRows is set. The clearing has to happen before
                // start(), or it could remove rows of the new answer.
                if (!nextPage && m_stage != ETP_SEARCH_LOCAL && !keepRows)
                    removeAllRows();
                m_directoryTask->start();
            } else {
                // Without a task the directory part counts as finished and fully loaded, so the
                // round can still end, with the terminals if they are asked.
                if (m_stage != ETP_SEARCH_LOCAL)
                    removeAllRows();
                m_stage = ETP_SEARCH_DIRECTORY;
                m_directoryDone = true;
                m_directoryAllLoaded = true;
                emit sigOneSearchFinished();
                emit sigOneSearchAllFinished();
            }
        }
    }

    if (!skipTerminals) {
        if (const XS_MeetingServiceSP meeting = KQ_Common_ServiceAccess::meetingService()) {
            m_terminalTask = meeting->createTerminalSearch();
            if (m_terminalTask) {
                connect(m_terminalTask.data(), &XS_ConfTerminalSearch::sigConfTerminalSearchResult, this,
                        &KQ_Model_EtpContactSelectModel::slotConfTerminalSearchResult);
                XS_ConfTerminalSearchCondition condition;
                condition.page = 1;
                condition.pageSize = KQ_Model_EtpContactRules::PageSize;
                condition.keyword = keyword;
                m_terminalTask->start(condition);
            }
        }
    }
    // Starting a running timer restarts it, so the time limit counts from the latest search.
    m_guardTimer->start(KQ_Model_EtpContactRules::GuardMs);
}

void KQ_Model_EtpContactSelectModel::resetSearch()
{
    m_feedStage = ETP_SEARCH_NONE;
    // The tasks are dropped before the rows, and from then on a late answer of theirs finds no
    // matching task and adds no rows.
    dropTasks();
    m_keyword.clear();
    m_departmentId.clear();
    removeAllRows();
}

void KQ_Model_EtpContactSelectModel::release()
{
    resetSearch();
    m_stage = ETP_SEARCH_NONE;
    m_feedStage = ETP_SEARCH_NONE;
    m_savedSelection = {};
    // The keys go after the rows: while a contact is listed, its cached key is the one that was
    // counted, and a key worked out anew might differ from it.
    m_contactKeys = {};
}

void KQ_Model_EtpContactSelectModel::setDepartment(const QString& departmentId)
{
    m_departmentId = departmentId;
}

void KQ_Model_EtpContactSelectModel::continueSearch(QString keyword)
{
    // Taken first, because dropTasks() clears m_numberRow and the typed row could not be found
    // afterwards.
    const QSharedPointer<KQ_Model_EtpContactData> typed = m_numberRow.toStrongRef();
    dropTasks();
    removeRow(rowOfRecord(typed.data()));
    // The rows are kept, so directory people who are listed already are left out by
    // addPersonRow().
    search(keyword, false, true);
}

void KQ_Model_EtpContactSelectModel::dropTasks()
{
    // Resetting the pointers also shuts out late answers, as both result slots compare the sender
    // with the current task.
    m_directoryTask.reset();
    m_terminalTask.reset();
    m_directoryTotal = 0;
    m_numberRowPending = false;
    m_numberRow.clear();
    m_directoryDone = false;
    m_terminalsDone = false;
    m_directoryAllLoaded = false;
    m_terminalsAllLoaded = false;
    m_pages.reset();
}

bool KQ_Model_EtpContactSelectModel::eabDataAt(int row, XS_ContactEabData& out)
{
    KQ_Model_EtpContactData record;
    // On failure out is left as it was.
    if (!recordAt(row, record))
        return false;
    out = entryOf(record);
    return true;
}

int KQ_Model_EtpContactSelectModel::rowType(int row) const
{
    KQ_Model_EtpContactData record;
    if (!recordAt(row, record))
        return -1;
    const QString account = record.contactData.number;
    // The account is tested first, so a personal contact without an account gets the no-account
    // type, the same order as in KQ_Model_EtpContactSelectItemData::setEabData().
    if (account.isEmpty())
        return ITEM_TYPE_PERSON_NO_ACCOUNT;
    // A row that stands for a contact needs no lookup. Only own records with an account go on to
    // the service, and without a service they count as contacts.
    if (contactIdAt(row) != ZELQ_INVALID_ID)
        return ITEM_TYPE_PERSON_CONTACT;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return ITEM_TYPE_PERSON_CONTACT;
    return service->getContact(service->findContactId(account)) ? ITEM_TYPE_PERSON_CONTACT : ITEM_TYPE_PERSON_STRANGER;
}

void KQ_Model_EtpContactSelectModel::removeRow(int row)
{
    removeRowAt(row);
}

void KQ_Model_EtpContactSelectModel::saveSelection(QList<int> rows)
{
    for (const int row : rows) {
        // Rows out of range are skipped. Saved rows add up over several calls until
        // takeSavedSelection() empties the list.
        if (row >= 0 && row < rowCount())
            m_savedSelection.append(SavedRow{contactIdAt(row), ownRecordAt(row).toWeakRef()});
    }
}

void KQ_Model_EtpContactSelectModel::takeSavedSelection(QList<int>& rows)
{
    if (m_savedSelection.isEmpty())
        return;
    // One pass over the rows finds every saved one, however many the user chose.
    QHash<ZELQ_ULONG, int> contactRows;
    QHash<const KQ_Model_EtpContactData*, int> ownRows;
    // Going from the last row up means that the topmost row wins if an id occurs twice, since a
    // later insert replaces the earlier one.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (contactIdAt(row) != ZELQ_INVALID_ID)
            contactRows.insert(contactIdAt(row), row);
        else if (const QSharedPointer<KQ_Model_EtpContactData> own = ownRecordAt(row))
            ownRows.insert(own.data(), row);
    }
    // The saved list is emptied as it is read, so a selection is restored once. The row numbers
    // are appended to what the caller passed in, in the order they were saved.
    for (const SavedRow& saved : std::exchange(m_savedSelection, {})) {
        // A removed row's record yields null here and is skipped; a bare address could by then
        // belong to another record.
        const QSharedPointer<KQ_Model_EtpContactData> own = saved.own.toStrongRef();
        const int row = saved.contact != ZELQ_INVALID_ID ? contactRows.value(saved.contact, -1) : own ? ownRows.value(own.data(), -1) : -1;
        if (row >= 0)
            rows.append(row);
    }
}

void KQ_Model_EtpContactSelectModel::slotSearchRst(ZELQ_ULONG result, ZELQ_ULONG total)
{
    m_stage = ETP_SEARCH_DIRECTORY;
    // An answer of a replaced task belongs to an earlier search.
    if (!m_directoryTask || sender() != m_directoryTask.data())
        return;
    m_directoryDone = true;
    if (m_terminalsDone)
        m_guardTimer->stop();
    // The typed row has to go before the people are added. A person without bundle number and id
    // who has that telephone would otherwise count as present and be dropped.
    if (m_numberRowPending) {
        // Only the typed-number row this model added goes; a local match is never taken for it.
        removeRow(rowOfRecord(m_numberRow.toStrongRef().data()));
        m_numberRow.clear();
        m_numberRowPending = false;
    }
    if (result == 0) {
        m_directoryTotal = int(total);
        QList<XS_ContactEabData> persons;
        m_directoryTask->getResults(persons);
        for (const XS_ContactEabData& person : persons)
            addPersonRow(person);
        // The page counter gets the size of the answer, not the number of rows added, because
        // people already listed still take up places on the page. A failed answer does not reach
        // it.
        m_pages.takeAnswer(m_directoryTotal, int(persons.size()));
    }
    emit sigOneSearchFinished();
}

void KQ_Model_EtpContactSelectModel::slotConfTerminalSearchResult(ZELQ_INT, ZELQ_INT)
{
    if (!m_terminalTask || sender() != m_terminalTask.data())
        return;
    const QSharedPointer<QList<XS_ConfTerminalPartInfo>> terminals = m_terminalTask->getResults(m_terminalPage, m_terminalTotal);
    if (terminals) {
        for (const XS_ConfTerminalPartInfo& terminal : *terminals) {
            XS_ContactEabData entry;
            // Only name and fixed number are filled in. As the account stays empty, rowType()
            // reports such a row as having no account.
            entry.contactData.name = terminal.name;
            entry.contactData.companyNumber = terminal.number;
            addTerminalRow(entry);
        }
    }
    // Each flag is set before its signal, because the connected slot reads it at once. Terminals
    // are asked for one page only, so they are fully loaded with their first answer.
    m_terminalsDone = true;
    emit sigOneSearchFinished();
    m_terminalsAllLoaded = true;
    emit sigOneSearchAllFinished();
}

void KQ_Model_EtpContactSelectModel::slotSearchFinished(int rowCount, int stage, bool)
{
    // The rowCount here is the signal's argument and hides the method of that name.
    if (stage != ETP_SEARCH_LOCAL || m_numberRowPending || !KQ_Model_EtpContactRules::isAllDigits(m_keyword) || rowCount <= 0)
        return;
    XS_ContactEabData typed;
    typed.contactData.serviceNumber = typed.contactData.name = typed.contactData.mobileNumber = m_keyword;
    // finishLocalStage() has usually added the typed row already, or a listed person holds the
    // number. Then null comes back and m_numberRow keeps what was set there.
    if (const QSharedPointer<KQ_Model_EtpContactData> added = addPersonRow(typed))
        m_numberRow = added;
    // From now on the next directory answer removes the row that m_numberRow points to.
    m_numberRowPending = true;
}

void KQ_Model_EtpContactSelectModel::slotSearchOvertime()
{
    // The timer repeats by default, so it is stopped here to report the timeout once.
    m_guardTimer->stop();
    // Both parts count as done from here on. The tasks are not dropped: an answer that still comes
    // is added and brings another sigSearchFinished, this time without the overtime mark.
    m_directoryDone = true;
    m_terminalsDone = true;
    emit sigSearchFinished(rowCount(), ETP_SEARCH_DIRECTORY, true);
}

void KQ_Model_EtpContactSelectModel::slotOneSearchFinished()
{
    // Whichever part ends first stops here. If the directory answers while the terminals are still
    // out, nothing is emitted; the terminal answer then sets the second flag and the round is
    // reported once.
    if (!m_directoryDone || !m_terminalsDone)
        return;
    m_guardTimer->stop();
    emit sigSearchFinished(rowCount(), ETP_SEARCH_DIRECTORY, false);
}

void KQ_Model_EtpContactSelectModel::slotOneSearchAllFinished()
{
    // The same waiting as above, but for the last page: a directory that has more pages holds the
    // signal back even when the terminals are in.
    if (!m_terminalsAllLoaded || !m_directoryAllLoaded)
        return;
    m_guardTimer->stop();
    emit sigAllSearchFinished();
}

void KQ_Model_EtpContactSelectModel::sloPresMyInfoChanged(XS_PresMyData data)
{
    // data() passes this status to personCell() the next time a person cell is read.
    m_ownEntry.status = data.status;
}
