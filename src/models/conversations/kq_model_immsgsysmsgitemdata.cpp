/*
 * Backs a system message row by casting the row's message at each call and reading its record,
 * with nothing kept in between.
 */
#include "kq_model_immsgsysmsgitemdata.h"

KQ_Model_ImMsgSysMsgItemData::KQ_Model_ImMsgSysMsgItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_SYS_MSG;
}

KQ_Model_ImMsgSysMsgItemData::~KQ_Model_ImMsgSysMsgItemData() = default;

XS_ImSystemInfo KQ_Model_ImMsgSysMsgItemData::systemInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImSystem>(m_message);
    return message ? message->getSystemInfo() : XS_ImSystemInfo();
}
