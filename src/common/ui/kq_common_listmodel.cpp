/*
 * Keeps a flat list of heap-allocated row nodes and exposes it through Qt's model interface. An
 * index carries its node's pointer, which is how item data is reached from an index and how
 * persistent indexes are matched to rows after a re-order. The model owns the nodes: removing rows
 * or destroying the model deletes them, so node pointers must not be kept beyond that.
 */
#include "kq_common_listmodel.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_listnode.h"

#include <QHash>

KQ_Common_ListModel::KQ_Common_ListModel(QObject* parent)
    : KQ_Common_AbstractItemModel(parent)
{
}

KQ_Common_ListModel::~KQ_Common_ListModel()
{
    qDeleteAll(std::exchange(m_rows, {}));
}

QModelIndex KQ_Common_ListModel::index(int row, int column, const QModelIndex&) const
{
    if (m_rows.isEmpty() || row < 0 || row >= m_rows.size())
        return QModelIndex();
    KQ_Common_AbstractItemNode* node = m_rows.at(row);
    if (!dynamic_cast<KQ_Common_ListNode*>(node))
        return QModelIndex();
    // The pointer is stored as the abstract node type, the same type nodeFromIndex casts back to;
    // the two must stay in step, because a void pointer carries no type.
    return createIndex(row, column, node);
}

QModelIndex KQ_Common_ListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int KQ_Common_ListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children: answering the row count under a row too would make every row
    // its own parent's child again (a tree view would nest without end).
    if (parent.isValid())
        return 0;
    return m_rows.size();
}

int KQ_Common_ListModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Common_ListModel::itemData(const QModelIndex& index)
{
    if (m_rows.isEmpty())
        return QSharedPointer<KQ_Common_AbstractItemData>();
    KQ_Common_AbstractItemNode* node = nodeFromIndex(index);
    return node ? node->itemData() : QSharedPointer<KQ_Common_AbstractItemData>();
}

KQ_Common_AbstractItemNode* KQ_Common_ListModel::nodeFromIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<KQ_Common_AbstractItemNode*>(index.internalPointer());
}

// The new row's number is the row count before the call: with 4 rows, a derived model announces
// the insertion of row 4 first, then appends.
void KQ_Common_ListModel::appendItemData(QSharedPointer<KQ_Common_AbstractItemData> itemData)
{
    auto* node = new KQ_Common_ListNode;
    node->setItemData(std::move(itemData));
    m_rows.append(node);
}

void KQ_Common_ListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    KQ_Common_AbstractItemNode* node = m_rows.takeAt(row);
    endRemoveRows();
    // Views may still read the row while they handle the removal.
    delete node;
}

void KQ_Common_ListModel::applyRowOrder(const QList<KQ_Common_AbstractItemNode*>& order)
{
    QHash<KQ_Common_AbstractItemNode*, int> newRow;
    newRow.reserve(order.size());
    for (int row = 0; row < order.size(); ++row)
        newRow.insert(order.at(row), row);
    m_rows = order;
    // Read only now, because views may create persistent indexes in response to
    // layoutAboutToBeChanged(). Matching goes by node, not by old row: when A, B, C becomes C, A,
    // B, an index on A moves from row 0 to row 1.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        auto* node = static_cast<KQ_Common_AbstractItemNode*>(old.internalPointer());
        // A node absent from the new order gives -1, and its persistent index becomes invalid.
        const int row = newRow.value(node, -1);
        after.append(row >= 0 ? createIndex(row, old.column(), node) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void KQ_Common_ListModel::removeAll()
{
    // Without this return an empty model would announce the impossible range 0 to -1.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows.size() - 1);
    qDeleteAll(std::exchange(m_rows, {}));
    endRemoveRows();
}
