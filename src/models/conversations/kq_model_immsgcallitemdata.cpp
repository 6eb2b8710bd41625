/*
 * Reads the call record through a dynamic cast, so a null message and one of another kind both
 * give a default-constructed record.
 */
#include "kq_model_immsgcallitemdata.h"

KQ_Model_ImMsgCallItemData::KQ_Model_ImMsgCallItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_CALL;
}

KQ_Model_ImMsgCallItemData::~KQ_Model_ImMsgCallItemData() = default;

XS_ImCallInfo KQ_Model_ImMsgCallItemData::callInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImCall>(m_message);
    return message ? message->getCallInfo() : XS_ImCallInfo();
}
