#include "kq_model_etpcontactselectmodel.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_etpcontactselectitemdata.h"
#include "kq_model_uisetting.h"

#include <QTimer>

namespace {

QSharedPointer<KQ_Model_EtpContactSelectItemData> entryRow(const KQ_Common_TableModel* model, int row)
{
    return qSharedPointerDynamicCast<KQ_Model_EtpContactSelectItemData>(model->rowData(row));
}

// Two numbers that the service dials as one telephone ("017-2900000" and "0172900000").
bool sameTelephone(const QString& a, const QString& b)
{
    const QString converted = normalizeNumber(b);
    return !converted.isEmpty() && normalizeNumber(a) == converted;
}

// Digits, with separators or a leading "+" as people write numbers.
bool isTypedNumber(const QString& text)
{
    QString bare = text.trimmed();
    if (bare.startsWith(QLatin1Char('+')))
        bare.remove(0, 1);
    for (const QChar c : {QLatin1Char(' '), QLatin1Char('-'), QLatin1Char('('), QLatin1Char(')'), QLatin1Char('.')})
        bare.remove(c);
    return KQ_Model_EtpContactRules::isAllDigits(bare);
}

} // namespace

KQ_Model_EtpContactSelectModel::KQ_Model_EtpContactSelectModel(int mode, QObject* parent)
    : KQ_Common_TableModel(parent)
    , m_mode(mode)
    , m_guardTimer(new QTimer(this))
{
    QStringList titles{tr("联系人")};
    if (KQ_Model_UISetting::getInstance()->getAppName() == QLatin1String("Ferlo"))
        titles.append(tr("KQ账号"));
    titles.append(tr("手机号码"));
    setHeaderLabels(titles);
    connect(m_guardTimer, &QTimer::timeout, this, &KQ_Model_EtpContactSelectModel::slotSearchOvertime);
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] { m_rowKeys.clear(); });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_rowKeys.clear(); });
    if (m_mode & ModeSelection)
        addAllContacts();
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        service->getMyContactData(m_ownEntry.contactData);
    m_ownEntry.status = 0;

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
    if (!index.isValid() || role != Qt::DisplayRole)
        return empty;
    const QSharedPointer<KQ_Model_EtpContactSelectItemData> item = entryRow(this, index.row());
    if (!item)
        return empty;
    const XS_ContactEabData entry = item->eabData();
    // The number stands in the last title's column; the edition with three titles shows the
    // service number between the person and the number.
    const bool threeColumns = headerLabels().size() == 3;
    const int numberColumn = threeColumns ? 2 : 1;
    if (index.column() == 0)
        return KQ_Model_EtpContactRules::personCell(KQ_Model_EtpContactRules::PickerTable, entry.contactData, entry.status,
                                                    m_ownEntry.contactData, m_ownEntry.status);
    if (index.column() == numberColumn)
        return firstBundleNumber(entry.contactData);
    if (index.column() == 1 && threeColumns)
        return entry.contactData.serviceNumber;
    return empty;
}

QVariant KQ_Model_EtpContactSelectModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return KQ_Model_EtpContactRules::headerData(this, section, orientation, role);
}

KQ_Model_EtpContactSelectModel::RowKey KQ_Model_EtpContactSelectModel::rowKey(const QSharedPointer<KQ_Common_AbstractItemData>& item) const
{
    const auto cached = m_rowKeys.constFind(item.data());
    if (cached != m_rowKeys.constEnd())
        return *cached;
    RowKey key;
    if (const auto entry = qSharedPointerDynamicCast<KQ_Model_EtpContactSelectItemData>(item)) {
        const XS_ContactData person = entry->eabData().contactData;
        key.number = firstBundleNumber(person);
        if (!key.number.isEmpty()) {
            key.converted = normalizeNumber(key.number);
        } else {
            key.id = person.id;
            for (const QString& phone : {person.mobileNumber, person.companyNumber, person.homeNumber, person.otherNumber})
                if (!phone.isEmpty())
                    key.phones.append(phone);
        }
    }
    m_rowKeys.insert(item.data(), key);
    return key;
}

bool KQ_Model_EtpContactSelectModel::isPresent(const XS_ContactEabData& entry) const
{
    const QString key = firstBundleNumber(entry.contactData);
    if (key.isEmpty()) {
        // No account among its numbers: a personal contact is the same row as its own id; anything
        // else (the typed number) is listed when no row holds its number.
        const XS_ContactData& person = entry.contactData;
        const QString phone = firstPhoneNumber(person);
        if (person.id == ZELQ_INVALID_ID && phone.isEmpty())
            return true;
        for (int row = 0; row < rowCount(); ++row) {
            const RowKey listed = rowKey(rowData(row));
            if (person.id != ZELQ_INVALID_ID) {
                if (listed.id == person.id)
                    return true;
                continue;
            }
            for (const QString& held : listed.phones)
                if (held.contains(phone) || sameTelephone(held, phone))
                    return true;
            if (!listed.number.isEmpty() && listed.number.contains(phone))
                return true;
        }
        return false;
    }
    // The same person: equal converted numbers (equal texts when the new one does not convert).
    const QString converted = normalizeNumber(key);
    for (int row = 0; row < rowCount(); ++row) {
        const RowKey listed = rowKey(rowData(row));
        if (listed.number.isEmpty())
            continue;
        if (converted.isEmpty() ? listed.number == key : listed.converted == converted)
            return true;
    }
    return false;
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Model_EtpContactSelectModel::addPersonRow(const XS_ContactEabData& entry)
{
    if (isPresent(entry))
        return {};
    return appendPersonRow(entry);
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Model_EtpContactSelectModel::appendPersonRow(const XS_ContactEabData& entry)
{
    auto item = QSharedPointer<KQ_Model_EtpContactSelectItemData>::create();
    item->setEabData(entry);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendRowData(item);
    endInsertRows();
    return item;
}

void KQ_Model_EtpContactSelectModel::addTerminalRow(const XS_ContactEabData& entry)
{
    const QString number = entry.contactData.companyNumber;
    for (int row = 0; row < rowCount(); ++row) {
        const QSharedPointer<KQ_Model_EtpContactSelectItemData> item = entryRow(this, row);
        if (!item)
            continue;
        const QString listed = item->eabData().contactData.companyNumber;
        if (!listed.isEmpty() && listed == number)
            return;
    }
    auto item = QSharedPointer<KQ_Model_EtpContactSelectItemData>::create();
    item->setEabData(entry);
    beginInsertRows(QModelIndex(), 0, 0);
    prependRowData(item);
    endInsertRows();
}

void KQ_Model_EtpContactSelectModel::addLocalContact(const XS_ContactSP& contact)
{
    if (!contact)
        return;
    XS_ContactEabData entry;
    contact->getData(entry.contactData);
    addPersonRow(entry);
}

void KQ_Model_EtpContactSelectModel::addAllContacts()
{
    forEachPersonalContact([this](const XS_ContactSP& contact) {
        addLocalContact(contact);
        return true;
    });
}

int KQ_Model_EtpContactSelectModel::rowOfItem(const QSharedPointer<KQ_Common_AbstractItemData>& item) const
{
    if (!item)
        return -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (rowData(row) == item)
            return row;
    }
    return -1;
}

void KQ_Model_EtpContactSelectModel::searchText(QString keyword)
{
    removeAllRows();
    m_numberRow.clear();
    m_keyword = keyword;
    m_stage = ETP_SEARCH_LOCAL;
    if (keyword.isEmpty()) {
        m_stage = ETP_SEARCH_ALL_CONTACTS;
        addAllContacts();
        emit sigSearchFinished(rowCount(), ETP_SEARCH_ALL_CONTACTS, false);
        return;
    }
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    QList<ZELQ_ULONG> ids;
    service->searchLocal(ids, keyword);
    for (const ZELQ_ULONG id : ids) {
        XS_ContactSP contact;
        service->getContact(contact, id);
        addLocalContact(contact);
    }
    // A number typed in any form names the person who has that telephone ("0172900000",
    // "017-2900000" and "+375172900000" are one): listed by name, not as a bare number.
    if (isTypedNumber(keyword)) {
        XS_ContactData known;
        // Only a person without an account: an account's digits keep their own row, which is
        // named after its person wherever it is used.
        if (service->getContactInfo(keyword, known) == 0 && !known.name.isEmpty() && known.name != keyword
            && firstBundleNumber(known).isEmpty()) {
            XS_ContactEabData person;
            person.contactData = known;
            addPersonRow(person);
        }
    }
    // A keyword of digits is also a number to reach, as the main search bar lists it, whatever
    // the contacts' numbers contain.
    if (KQ_Model_EtpContactRules::isAllDigits(keyword)) {
        XS_ContactEabData typed;
        XS_ContactData& c = typed.contactData;
        c.serviceNumber = c.name = c.mobileNumber = c.companyNumber = c.homeNumber = c.otherNumber = keyword;
        // Not when a listed person has that very telephone.
        bool held = false;
        for (int row = 0; row < rowCount() && !held; ++row) {
            const RowKey listed = rowKey(rowData(row));
            for (const QString& phone : listed.phones)
                held = held || sameTelephone(phone, keyword);
        }
        if (!held)
            m_numberRow = appendPersonRow(typed);
    }
    emit sigSearchFinished(rowCount(), ETP_SEARCH_LOCAL, false);
}

void KQ_Model_EtpContactSelectModel::search(QString keyword, bool nextPage, bool keepRows)
{
    m_directoryDone = false;
    m_directoryAllLoaded = false;
    const bool byDepartment = !m_departmentId.isEmpty();
    // Conference terminals belong to no department.
    const bool skipTerminals = nextPage || !(m_mode & ModeTerminals) || byDepartment;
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
        const QString word = byDepartment ? m_departmentId : keyword.isEmpty() ? m_keyword : keyword;
        int page = 1;
        bool ask = true;
        if (nextPage) {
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
                connect(m_directoryTask.data(), &XS_ContactEabSearch::sigSearchRst, this, &KQ_Model_EtpContactSelectModel::slotSearchRst);
                if (!nextPage && m_stage != ETP_SEARCH_LOCAL && !keepRows)
                    removeAllRows();
                m_directoryTask->start();
            } else {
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
    m_guardTimer->start(KQ_Model_EtpContactRules::GuardMs);
}

void KQ_Model_EtpContactSelectModel::resetSearch()
{
    dropTasks();
    m_keyword.clear();
    m_departmentId.clear();
    removeAllRows();
}

void KQ_Model_EtpContactSelectModel::setDepartment(const QString& departmentId)
{
    m_departmentId = departmentId;
}

void KQ_Model_EtpContactSelectModel::continueSearch(QString keyword)
{
    const QSharedPointer<KQ_Common_AbstractItemData> typed = m_numberRow.toStrongRef();
    dropTasks();
    removeRow(rowOfItem(typed));
    search(keyword, false, true);
}

void KQ_Model_EtpContactSelectModel::dropTasks()
{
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
    const QSharedPointer<KQ_Model_EtpContactSelectItemData> item = entryRow(this, row);
    if (!item)
        return false;
    out = item->eabData();
    return true;
}

void KQ_Model_EtpContactSelectModel::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    removeRowData(row);
    endRemoveRows();
}

void KQ_Model_EtpContactSelectModel::saveSelection(QList<int> rows)
{
    for (const int row : rows) {
        if (row >= 0 && row < rowCount())
            m_savedSelection.append(rowData(row).toWeakRef());
    }
}

void KQ_Model_EtpContactSelectModel::takeSavedSelection(QList<int>& rows)
{
    while (!m_savedSelection.isEmpty()) {
        const int row = rowOfItem(m_savedSelection.takeFirst().toStrongRef());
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
    if (m_numberRowPending) {
        // Only the typed-number row this model added goes; a local match is never taken for it.
        removeRow(rowOfItem(m_numberRow.toStrongRef()));
        m_numberRow.clear();
        m_numberRowPending = false;
    }
    if (result == 0) {
        m_directoryTotal = int(total);
        QList<XS_ContactEabData> persons;
        m_directoryTask->getResults(persons);
        for (const XS_ContactEabData& person : persons)
            addPersonRow(person);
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
            entry.contactData.name = terminal.name;
            entry.contactData.companyNumber = terminal.number;
            addTerminalRow(entry);
        }
    }
    m_terminalsDone = true;
    emit sigOneSearchFinished();
    m_terminalsAllLoaded = true;
    emit sigOneSearchAllFinished();
}

void KQ_Model_EtpContactSelectModel::slotSearchFinished(int rowCount, int stage, bool)
{
    if (stage != ETP_SEARCH_LOCAL || m_numberRowPending || !KQ_Model_EtpContactRules::isAllDigits(m_keyword) || rowCount <= 0)
        return;
    XS_ContactEabData typed;
    typed.contactData.serviceNumber = typed.contactData.name = typed.contactData.mobileNumber = m_keyword;
    if (const QSharedPointer<KQ_Common_AbstractItemData> added = addPersonRow(typed))
        m_numberRow = added;
    m_numberRowPending = true;
}

void KQ_Model_EtpContactSelectModel::slotSearchOvertime()
{
    m_guardTimer->stop();
    m_directoryDone = true;
    m_terminalsDone = true;
    emit sigSearchFinished(rowCount(), ETP_SEARCH_DIRECTORY, true);
}

void KQ_Model_EtpContactSelectModel::slotOneSearchFinished()
{
    if (!m_directoryDone || !m_terminalsDone)
        return;
    m_guardTimer->stop();
    emit sigSearchFinished(rowCount(), ETP_SEARCH_DIRECTORY, false);
}

void KQ_Model_EtpContactSelectModel::slotOneSearchAllFinished()
{
    if (!m_terminalsAllLoaded || !m_directoryAllLoaded)
        return;
    m_guardTimer->stop();
    emit sigAllSearchFinished();
}

void KQ_Model_EtpContactSelectModel::sloPresMyInfoChanged(XS_PresMyData data)
{
    m_ownEntry.status = data.status;
}
