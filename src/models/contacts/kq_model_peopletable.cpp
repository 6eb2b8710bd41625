/*
 * Keeps the rows of a people table as contact ids or as records of their own, and turns either
 * into a full record when asked. Rows come in through appendContacts and insertRecord and go
 * through removeRowAt and removeAllRows, with every insertion and removal announced to the views
 * by Qt's begin and end calls. The leaving hooks run while the rows can still be read, so that a
 * derived table can settle its own bookkeeping.
 */
#include "kq_model_peopletable.h"

#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_personalcontactfeed.h"

KQ_Model_PeopleTable::KQ_Model_PeopleTable(QObject* parent)
    : QAbstractTableModel(parent)
    , m_feed(new KQ_Model_PersonalContactFeed(this))
{
}

KQ_Model_PeopleTable::~KQ_Model_PeopleTable() = default;

int KQ_Model_PeopleTable::rowCount(const QModelIndex& parent) const
{
    // A row count under a cell would make every cell a parent of the whole table again.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int KQ_Model_PeopleTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headerLabels.size());
}

QVariant KQ_Model_PeopleTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    return KQ_Model_EtpContactRules::headerData(m_headerLabels, section, orientation, role);
}

bool KQ_Model_PeopleTable::recordAt(int row, KQ_Model_EtpContactData& out) const
{
    if (row < 0 || row >= m_rows.size())
        return false;
    const Row& r = m_rows.at(row);
    // The row's own record wins over its contact id: after setRecordAt a contact's row has both,
    // and the service's record would undo the change.
    if (r.own) {
        out = *r.own;
        return true;
    }
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    const XS_ContactSP contact = service ? service->getContact(r.contact) : XS_ContactSP();
    if (!contact)
        return false;
    out = contactRecord(contact->getData());
    return true;
}

ZELQ_ULONG KQ_Model_PeopleTable::contactIdAt(int row) const
{
    return row < 0 || row >= m_rows.size() ? ZELQ_INVALID_ID : m_rows.at(row).contact;
}

KQ_Model_EtpContactData KQ_Model_PeopleTable::contactRecord(const XS_ContactData& contact) const
{
    return KQ_Model_EtpContactData(contact);
}

void KQ_Model_PeopleTable::appendContacts(const QList<ZELQ_ULONG>& ids)
{
    if (ids.isEmpty())
        return;
    const int first = int(m_rows.size());
    // The last row is inclusive: 3 ids after 10 rows announce rows 10 to 12. An empty list would
    // give a last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), first, first + int(ids.size()) - 1);
    m_rows.reserve(first + ids.size());
    for (const ZELQ_ULONG id : ids)
        m_rows.append(Row{id, {}});
    endInsertRows();
}

QSharedPointer<KQ_Model_EtpContactData> KQ_Model_PeopleTable::insertRecord(int row, const KQ_Model_EtpContactData& record)
{
    auto own = QSharedPointer<KQ_Model_EtpContactData>::create(record);
    insertRecord(row, own);
    return own;
}

void KQ_Model_PeopleTable::insertRecord(int row, const QSharedPointer<KQ_Model_EtpContactData>& own)
{
    // With 5 rows, 9 becomes 5 (the end) and -1 becomes 0.
    const int at = qBound(0, row, int(m_rows.size()));
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(at, Row{ZELQ_INVALID_ID, own});
    endInsertRows();
}

void KQ_Model_PeopleTable::setRecordAt(int row, const KQ_Model_EtpContactData& record)
{
    if (row < 0 || row >= m_rows.size())
        return;
    Row& r = m_rows[row];
    // Written into the same object, so that its address stays and rowOfRecord still finds the row
    // for a caller that keeps the pointer.
    if (r.own)
        *r.own = record;
    else
        r.own = QSharedPointer<KQ_Model_EtpContactData>::create(record);
}

void KQ_Model_PeopleTable::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Before the removal is announced, as the hook may read the row by its number.
    rowLeaving(row);
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void KQ_Model_PeopleTable::removeAllRows()
{
    // Stopped even when no row is there yet, or a slice still due would fill the emptied table.
    m_feed->stop();
    if (m_rows.isEmpty())
        return;
    allRowsLeaving();
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows = {};
    endRemoveRows();
}

int KQ_Model_PeopleTable::rowOfRecord(const KQ_Model_EtpContactData* record) const
{
    // A contact's row usually has no own record, so a null pointer would match the first such row.
    if (!record)
        return -1;
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).own.data() == record)
            return row;
    return -1;
}

int KQ_Model_PeopleTable::rowOfContact(ZELQ_ULONG id) const
{
    // Rows inserted with a record of their own carry this id, so a search for it would find one of
    // them.
    if (id == ZELQ_INVALID_ID)
        return -1;
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row).contact == id)
            return row;
    return -1;
}

QSharedPointer<KQ_Model_EtpContactData> KQ_Model_PeopleTable::ownRecordAt(int row) const
{
    return row < 0 || row >= m_rows.size() ? QSharedPointer<KQ_Model_EtpContactData>() : m_rows.at(row).own;
}

void KQ_Model_PeopleTable::rowLeaving(int) {}

void KQ_Model_PeopleTable::allRowsLeaving() {}
