/*
 * Maps Qt's indexes onto a tree of linked nodes. Each index made here carries its node's pointer,
 * and nodeFromIndex turns it back, with the invalid index standing for the root. The other lookups
 * go through that method, so the root itself is never shown as a row.
 */
#include "kq_common_treemodel.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_treenode.h"

KQ_Common_TreeModel::KQ_Common_TreeModel(QObject* parent)
    : KQ_Common_AbstractItemModel(parent)
    , m_rootNode(nullptr)
{
}

KQ_Common_TreeModel::~KQ_Common_TreeModel()
{
    delete m_rootNode;
}

QModelIndex KQ_Common_TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_rootNode || row < 0 || column < 0 || row >= rowCount(parent))
        return QModelIndex();
    KQ_Common_TreeNode* parentNode = nodeFromIndex(parent);
    KQ_Common_TreeNode* childNode = parentNode ? parentNode->child(row) : nullptr;
    if (!childNode)
        return QModelIndex();
    // The pointer is not owned, so the index must not be used once its node is deleted.
    return createIndex(row, column, childNode);
}

QModelIndex KQ_Common_TreeModel::parent(const QModelIndex& index) const
{
    KQ_Common_TreeNode* node = nodeFromIndex(index);
    if (!node)
        return QModelIndex();
    KQ_Common_TreeNode* parentNode = node->m_parentNode;
    // A top-level node's parent is the root, which has no index of its own, so the answer is the
    // invalid index.
    if (!parentNode || !parentNode->m_parentNode)
        return QModelIndex();
    return createIndex(parentNode->row(), 0, parentNode);
}

int KQ_Common_TreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    KQ_Common_TreeNode* node = nodeFromIndex(parent);
    return node ? node->childCount() : 0;
}

int KQ_Common_TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QSharedPointer<KQ_Common_AbstractItemData> KQ_Common_TreeModel::itemData(const QModelIndex& index)
{
    if (!m_rootNode)
        return QSharedPointer<KQ_Common_AbstractItemData>();
    KQ_Common_TreeNode* node = nodeFromIndex(index);
    return node ? node->itemData() : QSharedPointer<KQ_Common_AbstractItemData>();
}

KQ_Common_TreeNode* KQ_Common_TreeModel::nodeFromIndex(const QModelIndex& index) const
{
    if (!index.isValid())
        return m_rootNode;
    // An index of another model carries no node of this tree.
    if (index.model() != this)
        return nullptr;
    return static_cast<KQ_Common_TreeNode*>(index.internalPointer());
}

void KQ_Common_TreeModel::setRootNode(KQ_Common_TreeNode* root)
{
    beginResetModel();
    // Passing the current root deletes nothing but still resets the views. A different root
    // replaces the old one inside the reset, which tells the views that their indexes are void.
    if (root != m_rootNode) {
        delete m_rootNode;
        m_rootNode = root;
    }
    endResetModel();
}
