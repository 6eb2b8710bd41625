/*
 * Keeps table rows as a list of heap-allocated nodes, each carrying one shared item-data object,
 * and takes its columns from the header labels. The model owns the nodes: the methods that add a
 * row create them through makeNode(), and the removing methods and the destructor delete them. A
 * pointer from rowNode() is therefore good only until its row is removed, while the shared pointer
 * from rowData() keeps the data alive beyond that.
 */
#include "kq_common_tablemodel.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_listnode.h"

namespace {

KQ_Common_ListNode* makeNode(QSharedPointer<KQ_Common_AbstractItemData> itemData)
{
    auto* node = new KQ_Common_ListNode;
    node->setItemData(std::move(itemData));
    return node;
}

} // namespace

KQ_Common_TableModel::KQ_Common_TableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

KQ_Common_TableModel::~KQ_Common_TableModel()
{
    // The list is emptied before the nodes are deleted, so it never holds dangling pointers.
    qDeleteAll(std::exchange(m_rows, {}));
}

int KQ_Common_TableModel::rowCount(const QModelIndex& parent) const
{
    // A row count under a cell too would make every cell a parent of the whole table again.
    if (parent.isValid())
        return 0;
    return m_rows.size();
}

int KQ_Common_TableModel::columnCount(const QModelIndex&) const
{
    return m_headerLabels.size();
}

QVariant KQ_Common_TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With three labels, sections 0 to 2 pass and section 3 gets an empty variant.
    if (section < 0 || section >= m_headerLabels.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return m_headerLabels.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void KQ_Common_TableModel::setHeaderLabels(QStringList labels)
{
    m_headerLabels = std::move(labels);
}

void KQ_Common_TableModel::appendRowData(QSharedPointer<KQ_Common_AbstractItemData> itemData)
{
    m_rows.append(makeNode(std::move(itemData)));
}

void KQ_Common_TableModel::prependRowData(QSharedPointer<KQ_Common_AbstractItemData> itemData)
{
    m_rows.prepend(makeNode(std::move(itemData)));
}

void KQ_Common_TableModel::removeRowData(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Taken out of the list first, then deleted; a row out of range is ignored.
    delete m_rows.takeAt(row);
}

void KQ_Common_TableModel::insertRowData(QSharedPointer<KQ_Common_AbstractItemData> itemData, int row)
{
    // The position is clamped: with three rows, -1 inserts at the front and 9 appends at 3.
    m_rows.insert(qBound(0, row, int(m_rows.size())), makeNode(std::move(itemData)));
}

void KQ_Common_TableModel::removeAllRows()
{
    if (m_rows.isEmpty())
        return;
    // The last index is inclusive: four rows give 0 to 3. An empty table would give 0 to -1, hence
    // the early return.
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    qDeleteAll(std::exchange(m_rows, {}));
    endRemoveRows();
}

KQ_Common_ListNode* KQ_Common_TableModel::rowNode(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    return m_rows.at(row);
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Common_TableModel::rowData(int row) const
{
    KQ_Common_ListNode* node = rowNode(row);
    // A row out of range gives a null shared pointer.
    return node ? node->itemData() : QSharedPointer<KQ_Common_AbstractItemData>();
}
