/*
 * Answers a row's data(role) from the item data the node shares with its other holders.
 */
#include "kq_common_abstractitemnode.h"

#include "kq_common_abstractitemdata.h"

KQ_Common_AbstractItemNode::KQ_Common_AbstractItemNode() = default;

KQ_Common_AbstractItemNode::~KQ_Common_AbstractItemNode() = default;

QVariant KQ_Common_AbstractItemNode::data(int role) const
{
    return m_itemData ? m_itemData->data(role) : QVariant();
}

void KQ_Common_AbstractItemNode::setItemData(QSharedPointer<KQ_Common_AbstractItemData> itemData)
{
    // Drops the node's share of the previous data, which is destroyed here if nobody else holds
    // it.
    m_itemData = std::move(itemData);
}
