/*
 * Pairs one history record with the total of its query; setData writes both together, and until it
 * runs the total is 0. The creator chooses the item type.
 */
#include "kq_model_systemmsgdata.h"

KQ_Model_SystemMsgData::KQ_Model_SystemMsgData(int itemType, QObject* parent)
    : KQ_Common_AbstractItemData(parent)
    , m_total(0)
{
    m_itemType = itemType;
}

KQ_Model_SystemMsgData::~KQ_Model_SystemMsgData() = default;

void KQ_Model_SystemMsgData::setData(const XS_ImHistoryData& record, ZELQ_ULONG total)
{
    m_record = record;
    m_total = total;
}

XS_ImHistoryData KQ_Model_SystemMsgData::data() const
{
    return m_record;
}

ZELQ_ULONG KQ_Model_SystemMsgData::totalCount() const
{
    return m_total;
}
