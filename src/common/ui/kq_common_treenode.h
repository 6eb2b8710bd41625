#pragma once

#include <QList>

#include "kq_common_abstractitemnode.h"

// A node of a tree model. It owns its children: deleting a node deletes its subtree. Derived
// models link nodes themselves (the child's parent and the parent's children), or with appendChild.
class KQ_Common_TreeNode : public KQ_Common_AbstractItemNode
{
public:
    KQ_Common_TreeNode();
    ~KQ_Common_TreeNode() override;

    int childCount() const { return m_children.size(); }
    // Null when i is out of range.
    KQ_Common_TreeNode* child(int i) const;
    // 0 without a parent; else the position among the parent's children, -1 when not found there.
    int row() const;

    // Sets the child's parent to this node and appends it to the children (taking ownership).
    void appendChild(KQ_Common_TreeNode* child);

    KQ_Common_TreeNode* m_parentNode;          // not owned
    QList<KQ_Common_TreeNode*> m_children;     // owned
};
