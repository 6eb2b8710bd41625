/*
 * Keeps the chosen people as table rows and tests newcomers against the rows already there. Both
 * ways of adding end in appendRecord, which inserts the row, stores its numbers in m_rowKeys and
 * counts them in three hashes. addPerson then looks a newcomer up by bundle number and
 * addNumberPerson by phone number, without walking the rows. removeRowList counts a row's stored
 * key out again, so rows and hashes must change together. Cells are made on demand from the row's
 * record.
 */
#include "kq_model_etpcontactresultmodel.h"

#include "kq_common_functions.h"
#include "kq_common_listnode.h"
#include "kq_common_serviceaccess.h"
#include "kq_model_etpcontactitemdata.h"
#include "kq_model_etpcontactrules.h"
#include "kq_model_uisetting.h"

#include <QHash>

#include <utility>

namespace {

// A temporary contact is reached by its typed number only: no presence, so it starts offline.
constexpr int kTempContactStatus = 4;

} // namespace

KQ_Model_EtpContactResultModel::KQ_Model_EtpContactResultModel(QObject* parent)
    : KQ_Common_TableModel(parent)
{
    // The number of titles set here decides the column layout: threeColumns reads it back, so
    // adding a title also changes what data and the number column do.
    QStringList titles{tr("联系人")};
    if (KQ_Model_UISetting::getInstance()->getAppName() == QLatin1String("Ferlo"))
        titles.append(tr("KQ账号"));
    titles.append(tr("手机号码"));
    setHeaderLabels(titles);
    // Read once, at construction; personCell compares each person with this copy to recognise the
    // user's own row.
    if (const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService())
        service->getMyContactData(m_myContact);
    // Rows emptied by the base's removeAllRows take their keys with them.
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] {
        // removeRowList raises this signal too. While rows remain, their keys and counts are still
        // needed, so only an emptied table clears them.
        if (!m_rows.isEmpty())
            return;
        m_rowKeys.clear();
        m_numbers.clear();
        m_converted.clear();
        m_phones.clear();
    });
}

KQ_Model_EtpContactResultModel::~KQ_Model_EtpContactResultModel() = default;

bool KQ_Model_EtpContactResultModel::threeColumns() const
{
    return headerLabels().size() == 3;
}

QVariant KQ_Model_EtpContactResultModel::data(const QModelIndex& index, int role) const
{
    // A valid variant holding an empty string, not an invalid one; it answers bad indexes, rows of
    // another kind and roles not handled below.
    const QVariant empty = QVariant(QString());
    if (!index.isValid())
        return empty;
    const QSharedPointer<KQ_Model_EtpContactItemData> item = personRow(this, index.row());
    if (!item)
        return empty;
    const KQ_Model_EtpContactData record = item->etpContactData();
    const XS_ContactData& c = record.contactData;
    // The chosen number stands in the last title's column; the edition with three titles shows
    // the service number between the person and the number.
    const int numberColumn = threeColumns() ? 2 : 1;
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        if (column == 0)
            return KQ_Model_EtpContactRules::personCell(KQ_Model_EtpContactRules::ResultTable, c, record.eabKind, m_myContact);
        if (column == numberColumn)
            return record.chosenNumber;
        // With two titles column 1 is the number column and was answered above, so the service
        // number shows only with three.
        if (column == 1 && threeColumns())
            return c.serviceNumber;
        switch (column) {
        case 4:
            return c.companyNumber;
        case 5:
            return c.otherNumber;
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
    if (role == Qt::CheckStateRole) {
        if (column == numberColumn)
            return record.checked;
        if (column == 1 && threeColumns())
            return record.primaryChosen;
        if (column == 4)
            return record.companyChosen;
        if (column == 5)
            return record.otherChosen;
    }
    return empty;
}

QVariant KQ_Model_EtpContactResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return KQ_Model_EtpContactRules::headerData(this, section, orientation, role);
}

KQ_Model_EtpContactResultModel::RowKey KQ_Model_EtpContactResultModel::keyOf(const XS_ContactData& contact)
{
    // The texts must be made by the same functions that isPresent and addNumberPerson use for
    // their lookups, or a listed person would not be found.
    RowKey key;
    key.number = firstBundleNumber(contact);
    key.converted = key.number.isEmpty() ? QString() : normalizeNumber(key.number);
    key.phone = firstPhoneNumber(contact);
    return key;
}

void KQ_Model_EtpContactResultModel::countKey(const RowKey& key, int step)
{
    // Counts are needed because rows may share a number: two bundle numbers with the same phone
    // give that phone a count of 2. Removing one row leaves 1 and the phone still counts as
    // listed; removing the other reaches 0 and drops the entry, which matters because the lookups
    // use contains.
    for (const auto& [counts, text] : {std::pair{&m_numbers, key.number}, {&m_converted, key.converted}, {&m_phones, key.phone}}) {
        if (text.isEmpty())
            continue;
        int& n = (*counts)[text];
        n += step;
        if (n <= 0)
            counts->remove(text);
    }
}

bool KQ_Model_EtpContactResultModel::isPresent(const XS_ContactData& contact) const
{
    const QString key = firstBundleNumber(contact);
    // A person without a number the service knows cannot be told apart: never added.
    if (key.isEmpty())
        return true;
    // The same number once converted by the service (the same text when it does not convert).
    const QString converted = normalizeNumber(key);
    // Compares converted with converted, so two spellings of one number match when the service
    // converts them alike; the raw text decides only when the conversion gives nothing.
    return converted.isEmpty() ? m_numbers.contains(key) : m_converted.contains(converted);
}

int KQ_Model_EtpContactResultModel::appendRecord(const KQ_Model_EtpContactData& record)
{
    auto item = QSharedPointer<KQ_Model_EtpContactItemData>::create();
    item->setData(record);
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    appendRowData(item);
    // The key is counted before endInsertRows, so that a slot run by rowsInserted already finds
    // this person listed.
    const RowKey key = keyOf(record.toContactData());
    m_rowKeys.insert(rowNode(row), key);
    countKey(key, 1);
    endInsertRows();
    // The first row of an empty table returns 2, so a success can't be mistaken for the -1 or 0 of
    // the callers.
    return rowCount() + 1;
}

int KQ_Model_EtpContactResultModel::addPerson(XS_ContactEabData person)
{
    if (isPresent(person.contactData))
        return -1;
    KQ_Model_EtpContactData record(person.contactData);
    record.eabKind = person.status;
    record.checked = true;
    record.chosenNumber = firstBundleNumber(person.contactData);
    return appendRecord(record);
}

int KQ_Model_EtpContactResultModel::addTempContact(XS_ContactEabData person)
{
    if (person.contactData.mobileNumber.isEmpty())
        return -1;
    return addNumberPerson(person);
}

int KQ_Model_EtpContactResultModel::addNumberPerson(const XS_ContactEabData& person)
{
    const QString number = firstPhoneNumber(person.contactData);
    if (number.isEmpty())
        return -1;
    // Phone numbers are compared as plain text, without the conversion isPresent uses.
    if (m_phones.contains(number))
        return 0;
    KQ_Model_EtpContactData record(person.contactData);
    // The number reached is the first one the record has; it stands in the number column.
    XS_ContactData& c = record.contactData;
    // The first matching field wins: a number that is both mobile and fixed marks the mobile only.
    if (c.mobileNumber == number)
        record.mobileChosen = true;
    else if (c.companyNumber == number)
        record.companyChosen = true;
    else if (c.otherNumber == number)
        record.otherChosen = true;
    else {
        // The number came from a field other than these three. It is copied into the mobile field,
        // replacing what stood there in this row's record, so that the chosen mark has a field to
        // refer to.
        c.mobileNumber = number;
        record.mobileChosen = true;
    }
    record.chosenNumber = number;
    // Chosen to be reached: it is listed marked, like a person taken from the results.
    record.checked = true;
    // personCell starts from this value; 4 is none of the statuses with an icon of their own, so
    // statusIconPath gives the offline icon.
    record.eabKind = kTempContactStatus;
    return appendRecord(record);
}

bool KQ_Model_EtpContactResultModel::rowFlag(int row, int kind)
{
    const QSharedPointer<KQ_Model_EtpContactItemData> item = personRow(this, row);
    if (!item)
        return false;
    const KQ_Model_EtpContactData record = item->etpContactData();
    switch (kind) {
    case 1:
        return record.checked;
    case 4:
        return record.companyChosen;
    case 5:
        return record.otherChosen;
    default:
        return false;
    }
}

void KQ_Model_EtpContactResultModel::setRowFlag(int row, int kind, bool value)
{
    const QSharedPointer<KQ_Model_EtpContactItemData> item = personRow(this, row);
    if (!item)
        return;
    // The reset makes views drop their selection and invalidates persistent indexes, so callers
    // must not keep either across this call.
    beginResetModel();
    KQ_Model_EtpContactData record = item->etpContactData();
    if (kind == 1)
        record.checked = value;
    item->setData(record);
    endResetModel();
}

void KQ_Model_EtpContactResultModel::removeRowList(QList<int> rows)
{
    if (rows.isEmpty())
        return;
    // Rows are found again by their node: earlier removals shift the numbers of later ones.
    QHash<int, KQ_Common_ListNode*> nodes;
    // With rows 1 and 2 listed, removing 1 moves the second to place 1; its node, noted before any
    // removal, still leads to it.
    for (const int row : rows) {
        if (KQ_Common_ListNode* node = rowNode(row))
            nodes.insert(row, node);
    }
    for (const int row : rows) {
        // take empties the entry, so a row number listed twice gives null the second time and is
        // skipped, as is one outside the table.
        KQ_Common_ListNode* node = nodes.take(row);
        if (!node)
            continue;
        const int now = int(m_rows.indexOf(node));
        if (now < 0)
            continue;
        beginRemoveRows(QModelIndex(), now, now);
        m_rows.removeAt(now);
        // The key leaves the hash before the node is deleted, since the node's address is the hash
        // key and a later node could get the same address.
        countKey(m_rowKeys.take(node), -1);
        endRemoveRows();
        delete node;
    }
}

void KQ_Model_EtpContactResultModel::collectRows(QList<KQ_Model_EtpContactData>& out)
{
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!service)
        return;
    // Records are added behind whatever out already holds. Without a contact service the method
    // has returned by now and out is unchanged.
    for (int row = 0; row < rowCount(); ++row) {
        const QSharedPointer<KQ_Model_EtpContactItemData> item = personRow(this, row);
        if (!item)
            continue;
        const KQ_Model_EtpContactData record = item->etpContactData();
        out.append(record);
        service->addTempContact(record.toContactData());
    }
}
