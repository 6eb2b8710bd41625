/*
 * Sets the item type that marks a row as the view-more row.
 */
#include "kq_model_immsgmoremsgitemdata.h"

KQ_Model_ImMsgMoreMsgItemData::KQ_Model_ImMsgMoreMsgItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_MORE_MSG;
}

KQ_Model_ImMsgMoreMsgItemData::~KQ_Model_ImMsgMoreMsgItemData() = default;
