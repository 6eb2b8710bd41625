/*
 * Fills the call-transfer table from the personal contacts or from the directory, and serves its
 * cells. searchText starts a feed whose slices reach slotContacts; if a local search ends without
 * rows, slotContactsFinished goes on to search, which starts a directory task answered in
 * slotSearchRst. m_listing tells which feed is running, and m_accounts, raised by takeIn and
 * lowered by rowLeaving, keeps one account from being listed twice.
 */
#include "kq_model_transfermodel.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_personalcontactfeed.h"

#include <QTimer>
#include <QVariantHash>

#include <utility>

namespace {

// Records of this table come from contact records, which carry no status: the person cell
// starts from offline until presence data says otherwise.
constexpr int kUnknownStatus = 4;

// Columns 2 to 5: which number and which chosen flag.
QString numberOfColumn(const KQ_Model_EtpContactData& record, int column)
{
    // The column numbers must agree with flagOfColumn and slotFilterClicked, or a click would mark
    // another number than the one shown.
    switch (column) {
    case 2:
        return record.contactData.serviceNumber;
    case 3:
        return record.contactData.mobileNumber;
    case 4:
        return record.contactData.companyNumber;
    case 5:
        return record.contactData.otherNumber;
    default:
        return QString();
    }
}

bool flagOfColumn(const KQ_Model_EtpContactData& record, int column)
{
    switch (column) {
    case 2:
        return record.primaryChosen;
    case 3:
        return record.mobileChosen;
    case 4:
        return record.companyChosen;
    case 5:
        return record.otherChosen;
    default:
        return false;
    }
}

// A number or account in the one form the service compares people by.
QString transferComparable(const QString& number)
{
    QString converted;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    // A number the service can't convert is compared as it was written.
    if (service && service->convertServiceNum(number, converted) == 0 && !converted.isEmpty())
        return converted;
    return number;
}

} // namespace

KQ_Model_TransferModel::KQ_Model_TransferModel(QObject* parent)
    : KQ_Model_PeopleTable(parent)
    , m_guardTimer(new QTimer(this))
{
    setHeaderLabels({tr("联系人(工号)"), tr("部门"), tr("KQ账号"), tr("手机号码"), tr("固定号码"), tr("其它号码"), tr("短号"), tr("传真"),
                     tr("Email")});
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        service->getMyContactData(m_myContact);
    connect(m_guardTimer, &QTimer::timeout, this, &KQ_Model_TransferModel::slotSearchTimeOut);
    // Connected before loadAllContacts, because the first slice is emitted before feedAll returns
    // and would otherwise be lost.
    connect(feed(), &KQ_Model_PersonalContactFeed::sigContacts, this, &KQ_Model_TransferModel::slotContacts);
    connect(feed(), &KQ_Model_PersonalContactFeed::sigFinished, this, &KQ_Model_TransferModel::slotContactsFinished);
    loadAllContacts();
}

KQ_Model_TransferModel::~KQ_Model_TransferModel() = default;

QVariant KQ_Model_TransferModel::data(const QModelIndex& index, int role) const
{
    const QVariant empty = QVariant(QString());
    if (!index.isValid() || role != Qt::DisplayRole)
        return empty;
    KQ_Model_EtpContactData record;
    // The person cell stays a cell for a contact the service no longer has.
    if (!recordAt(index.row(), record))
        return index.column() == 0 ? QVariant(QVariantHash()) : empty;
    const XS_ContactData& c = record.contactData;
    const int column = index.column();
    switch (column) {
    case 0:
        return KQ_Model_EtpContactRules::personCell(KQ_Model_EtpContactRules::TransferTable, c, record.eabKind, m_myContact);
    case 1:
        return c.department;
    case 2:
    case 3:
    case 4:
    case 5: {
        // The cell needs the number and its chosen state together: column 3 carries mobileNumber
        // with mobileChosen.
        QVariantHash cell;
        cell.insert(QStringLiteral("EtpColumn"), column);
        cell.insert(QStringLiteral("EtpColumnData"), numberOfColumn(record, column));
        cell.insert(QStringLiteral("EtpState"), flagOfColumn(record, column));
        return cell;
    }
    case 6:
        return c.homeNumber;
    case 7:
        return c.faxNumber;
    case 8:
        return c.email;
    default:
        return empty;
    }
}

KQ_Model_EtpContactData KQ_Model_TransferModel::contactRecord(const XS_ContactData& contact) const
{
    // Built anew at each read, so nothing set on the result lasts unless setRecordAt stores it in
    // the row.
    KQ_Model_EtpContactData record(contact);
    record.eabKind = kUnknownStatus;
    // The service number is the chosen one until the user clicks another.
    record.primaryChosen = true;
    return record;
}

bool KQ_Model_TransferModel::containsAccount(const XS_ContactData& contact) const
{
    // People without an account are never the same person: each of them keeps a row.
    return !contact.number.isEmpty() && m_accounts.contains(contact.number);
}

bool KQ_Model_TransferModel::isLeftOut(const XS_ContactData& contact) const
{
    if (m_leftOut.isEmpty())
        return false;
    // One match among the five is enough. Both sides went through transferComparable, so two
    // spellings of a number can meet.
    for (const QString& number : {contact.number, contact.serviceNumber, contact.mobileNumber, contact.companyNumber, contact.otherNumber})
        if (!number.isEmpty() && m_leftOut.contains(transferComparable(number)))
            return true;
    return false;
}

bool KQ_Model_TransferModel::takeIn(const XS_ContactData& contact)
{
    if (containsAccount(contact) || isLeftOut(contact))
        return false;
    // Counted before the row exists, so that a second contact with this account in the same slice
    // is refused. The caller must then add the row, as the count is given back when a row leaves.
    if (!contact.number.isEmpty())
        ++m_accounts[contact.number];
    return true;
}

void KQ_Model_TransferModel::rowLeaving(int row)
{
    KQ_Model_EtpContactData record;
    if (!recordAt(row, record) || record.contactData.number.isEmpty())
        return;
    // At a count of 1 the entry is erased, not left at 0: containsAccount asks only whether the
    // key exists, and the person could never be listed again.
    const auto listed = m_accounts.find(record.contactData.number);
    if (listed != m_accounts.end() && --listed.value() <= 0)
        m_accounts.erase(listed);
}

void KQ_Model_TransferModel::allRowsLeaving()
{
    m_accounts.clear();
}

void KQ_Model_TransferModel::setLeftOut(const QStringList& numbers)
{
    m_leftOut.clear();
    for (const QString& number : numbers)
        if (!number.isEmpty())
            m_leftOut.append(transferComparable(number));
    // The contacts still to come are passed over as they come.
    for (int row = rowCount() - 1; row >= 0; --row) {
        // Going down from the last row, a removal shifts only rows already checked: when row 7
        // goes, the old row 8 takes its number.
        KQ_Model_EtpContactData record;
        if (!isPlaceholder(row) && recordAt(row, record) && isLeftOut(record.contactData))
            removeRowAt(row);
    }
}

bool KQ_Model_TransferModel::appendRecord(KQ_Model_EtpContactData record)
{
    if (!takeIn(record.contactData))
        return false;
    // The service number is the chosen one until the user clicks another.
    record.primaryChosen = true;
    insertRecord(rowCount(), record);
    return true;
}

void KQ_Model_TransferModel::slotContacts(const QList<XS_ContactData>& contacts)
{
    QList<ZELQ_ULONG> ids;
    // Contacts without an account are passed over here, while appendRecord lists directory people
    // without one.
    for (const XS_ContactData& contact : contacts)
        if (!contact.number.isEmpty() && takeIn(contact))
            ids.append(contact.id);
    // A slice that adds nobody must not add the placeholder either: slotContactsFinished takes a
    // row count of 0 for no local result.
    if (ids.isEmpty())
        return;
    // The first row of a local result holds the place of the dialog's link to the directory.
    if (m_listing == LocalMatches && rowCount() == 0) {
        // Known as the placeholder before the views hear of the row.
        const auto placeholder = QSharedPointer<KQ_Model_EtpContactData>::create();
        m_placeholder = placeholder;
        insertRecord(0, placeholder);
    }
    appendContacts(ids);
}

void KQ_Model_TransferModel::slotContactsFinished()
{
    // Reset before any signal goes out, so that a search started by a receiver keeps the value it
    // sets.
    const Listing listing = std::exchange(m_listing, NoListing);
    if (listing == AllContacts) {
        // The last argument names the source of the rows: 0 for all contacts, 1 for local matches,
        // 2 for a directory answer.
        emit sigSearchFinished(QString(), rowCount(), 0);
        return;
    }
    if (listing != LocalMatches)
        return;
    // Matches that are all left out are no local result either.
    if (rowCount() == 0) {
        // The table is empty here, so there is no first row to drop.
        search(m_keyword, m_nextPage != 0, false);
        return;
    }
    emit sigSearchFinished(m_keyword, rowCount(), 1);
}

void KQ_Model_TransferModel::loadAllContacts()
{
    if (!KQ_Common_ServiceAccess::contactService())
        return;
    // Set before the feed starts: a short list finishes inside feedAll, and slotContactsFinished
    // would find NoListing and report nothing.
    m_listing = AllContacts;
    feed()->feedAll();
}

bool KQ_Model_TransferModel::isLoading() const
{
    return feed()->isFeeding();
}

bool KQ_Model_TransferModel::isPlaceholder(int row) const
{
    const QSharedPointer<KQ_Model_EtpContactData> own = ownRecordAt(row);
    // The null check comes first: once the placeholder's row is gone the weak pointer gives null
    // as well, and a contact's row without a record would compare equal to it.
    return own && own == m_placeholder.toStrongRef();
}

void KQ_Model_TransferModel::searchText(QString keyword, int nextPage)
{
    m_guardTimer->stop();
    m_keyword.clear();
    m_allLoaded = false;
    m_stage = 1;
    // Has to come before m_listing is set below, since it puts it back to NoListing.
    clearRows();
    m_keyword = keyword;
    if (keyword.isEmpty()) {
        loadAllContacts();
        return;
    }
    if (!KQ_Common_ServiceAccess::contactService())
        return;
    // Both values are needed before feedMatches returns: with no match at all, the feed finishes
    // inside the call and the directory search starts from there.
    m_listing = LocalMatches;
    m_nextPage = nextPage;
    feed()->feedMatches(keyword);
}

void KQ_Model_TransferModel::search(QString keyword, bool nextPage, bool dropFirstRow)
{
    // The local listing, if it still runs, ends here: the directory's pages follow what is listed.
    feed()->stop();
    m_listing = NoListing;
    // Row 0 goes whatever it holds, so a caller passes true only when the list begins with the
    // placeholder.
    if (dropFirstRow)
        removeRowAt(0);
    m_stage = 2;
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    m_keyword = keyword;
    m_guardTimer->stop();
    int page = 1;
    if (nextPage) {
        // No task is started and no signal sent in this case; the caller learns of it from
        // isAllLoaded.
        if (m_pages.allLoaded()) {
            m_allLoaded = true;
            return;
        }
        page = m_pages.nextPage();
    } else {
        m_pages.reset();
    }
    XS_ContactEabSearchSP task;
    service->createEabSearch(task, KQ_Model_EtpContactRules::searchConds(keyword, page));
    // From here on slotSearchRst ignores the answers of the task before, as its sender no longer
    // matches.
    m_task = task;
    if (!m_task) {
        clearRows();
        return;
    }
    // Connected before the start, so that no answer can come unheard.
    connect(m_task.data(), &XS_ContactEabSearch::sigSearchRst, this, &KQ_Model_TransferModel::slotSearchRst);
    m_task->start();
    m_guardTimer->start(KQ_Model_EtpContactRules::GuardMs);
}

void KQ_Model_TransferModel::clearRows()
{
    m_guardTimer->stop();
    // A stopped feed sends no sigFinished, so slotContactsFinished won't reset this.
    m_listing = NoListing;
    removeAllRows();
}

bool KQ_Model_TransferModel::isLocalResult()
{
    return m_stage == 1;
}

bool KQ_Model_TransferModel::isAllLoaded(QString keyword)
{
    // m_allLoaded speaks for m_keyword alone; another keyword is answered as having nothing more
    // to load.
    if (keyword != m_keyword)
        return true;
    return m_allLoaded;
}

bool KQ_Model_TransferModel::rowData(int row, KQ_Model_EtpContactData& out)
{
    return recordAt(row, out);
}

void KQ_Model_TransferModel::slotFilterClicked(int row, int column)
{
    KQ_Model_EtpContactData record;
    if (!recordAt(row, record))
        return;
    // All four are cleared first, so at most one number is chosen. A click on column 3 with a
    // mobile number leaves only mobileChosen set; a click on column 0 finds no number and leaves
    // none.
    record.primaryChosen = false;
    record.mobileChosen = false;
    record.companyChosen = false;
    record.otherChosen = false;
    // A click on an empty number chooses nothing.
    const bool chosen = !numberOfColumn(record, column).isEmpty();
    switch (column) {
    case 2:
        record.primaryChosen = chosen;
        break;
    case 3:
        record.mobileChosen = chosen;
        break;
    case 4:
        record.companyChosen = chosen;
        break;
    case 5:
        record.otherChosen = chosen;
        break;
    default:
        break;
    }
    // A contact's row gets a record of its own here, which is what makes the choice last.
    setRecordAt(row, record);
}

void KQ_Model_TransferModel::slotSearchRst(ZELQ_ULONG result, ZELQ_ULONG total)
{
    // An answer of a replaced task belongs to an earlier search.
    if (!m_task || sender() != m_task.data())
        return;
    m_guardTimer->stop();
    if (result == 0) {
        m_total = int(total);
        QList<XS_ContactEabData> persons;
        m_task->getResults(persons);
        for (const XS_ContactEabData& person : persons) {
            KQ_Model_EtpContactData record(person.contactData);
            record.eabKind = kUnknownStatus;
            appendRecord(record);
        }
        // Counts the people in the answer, not the rows added: if 3 of 40 are already listed, 37
        // rows come in but 40 are reported.
        m_pages.takeAnswer(m_total, int(persons.size()));
    }
    // Sent for a failed answer too, with the rows as they were.
    emit sigSearchFinished(m_keyword, rowCount(), 2);
}

void KQ_Model_TransferModel::slotSearchTimeOut()
{
    // A QTimer repeats by default, so it is stopped to report once per search. The task stays
    // current, and a late answer is still taken in.
    m_guardTimer->stop();
    emit sigTimeout(m_keyword, rowCount());
}
