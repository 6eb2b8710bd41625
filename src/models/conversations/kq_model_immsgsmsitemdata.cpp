/*
 * Backs an SMS row, whose record has the same type as a text row's but is read from an XS_ImIpSMS
 * message.
 */
#include "kq_model_immsgsmsitemdata.h"

KQ_Model_ImMsgSmsItemData::KQ_Model_ImMsgSmsItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_SMS;
}

KQ_Model_ImMsgSmsItemData::~KQ_Model_ImMsgSmsItemData() = default;

XS_ImTextInfo KQ_Model_ImMsgSmsItemData::smsInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImIpSMS>(m_message);
    return message ? message->getSmsInfo() : XS_ImTextInfo();
}
