/*
 * Backs a notification row: the record is read from the row's message at each call, and a message
 * of another kind counts as no message.
 */
#include "kq_model_immsgnotificationitemdata.h"

KQ_Model_ImMsgNotificationItemData::KQ_Model_ImMsgNotificationItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_NOTIFICATION;
}

KQ_Model_ImMsgNotificationItemData::~KQ_Model_ImMsgNotificationItemData() = default;

XS_ImNotificationInfo KQ_Model_ImMsgNotificationItemData::notificationInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImNotification>(m_message);
    return message ? message->getNotificationInfo() : XS_ImNotificationInfo();
}
