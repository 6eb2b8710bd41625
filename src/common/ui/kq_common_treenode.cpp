/*
 * Links nodes both ways: appendChild sets the parent pointer and the list entry together, and row
 * searches that list, so its cost grows with the number of siblings.
 */
#include "kq_common_treenode.h"

KQ_Common_TreeNode::KQ_Common_TreeNode()
    : m_parentNode(nullptr)
{
}

KQ_Common_TreeNode::~KQ_Common_TreeNode()
{
    // Taken out first so that nothing reaches a half-deleted child through this list.
    const QList<KQ_Common_TreeNode*> children = std::exchange(m_children, {});
    qDeleteAll(children);
}

KQ_Common_TreeNode* KQ_Common_TreeNode::child(int i) const
{
    if (i < 0 || i >= m_children.size())
        return nullptr;
    return m_children.at(i);
}

int KQ_Common_TreeNode::row() const
{
    if (!m_parentNode)
        return 0;
    return m_parentNode->m_children.indexOf(const_cast<KQ_Common_TreeNode*>(this));
}

void KQ_Common_TreeNode::appendChild(KQ_Common_TreeNode* child)
{
    if (!child)
        return;
    // A former parent is not told, so the child must not be in another node's list.
    child->m_parentNode = this;
    m_children.append(child);
}
