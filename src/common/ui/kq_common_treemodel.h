#pragma once

#include "kq_common_abstractitemmodel.h"
#include "kq_common_treenode.h"

// Base of the tree models: one column, a root node that the model owns (none at first), indexes
// that carry their node. Derived models build the tree and announce their own changes.
class KQ_Common_TreeModel : public KQ_Common_AbstractItemModel
{
    Q_OBJECT

public:
    explicit KQ_Common_TreeModel(QObject* parent = nullptr);
    ~KQ_Common_TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;

    // Without a root: null. Else the item data of the index's node; an invalid index gives the root's.
    using KQ_Common_AbstractItemModel::itemData;
    QSharedPointer<KQ_Common_AbstractItemData> itemData(const QModelIndex& index) override;
    // The node of a valid index; the root for any other index.
    KQ_Common_TreeNode* nodeFromIndex(const QModelIndex& index) const override;

    // Replaces the tree (the old one is deleted) inside a model reset.
    virtual void setRootNode(KQ_Common_TreeNode* root);

    KQ_Common_TreeNode* rootNode() const { return m_rootNode; }

private:
    KQ_Common_TreeNode* m_rootNode;
};
