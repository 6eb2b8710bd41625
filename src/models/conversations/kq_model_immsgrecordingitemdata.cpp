/*
 * Backs a recording row: the record comes from the row's message at each call, and a message of
 * another kind counts as none.
 */
#include "kq_model_immsgrecordingitemdata.h"

KQ_Model_ImMsgRecordingItemData::KQ_Model_ImMsgRecordingItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_RECORDING;
}

KQ_Model_ImMsgRecordingItemData::~KQ_Model_ImMsgRecordingItemData() = default;

XS_ImRecordInfo KQ_Model_ImMsgRecordingItemData::recordInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImRecord>(m_message);
    return message ? message->getRecordInfo() : XS_ImRecordInfo();
}
