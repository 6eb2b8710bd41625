/*
 * Keeps a copy of one message record and maps its message type to a row type. Both happen in
 * setData, so it has to run before the item's type is read, as KQ_Model_historyMsgModel does
 * before filtering.
 */
#include "kq_model_historymsgitemdata.h"

KQ_Model_HistoryMsgItemData::KQ_Model_HistoryMsgItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
}

KQ_Model_HistoryMsgItemData::~KQ_Model_HistoryMsgItemData() = default;

void KQ_Model_HistoryMsgItemData::setData(const XS_ImHistoryData& record)
{
    m_record = record;
    switch (record.msgType) {
    case EN_IM_MSG_TEXT: m_itemType = ITEM_TYPE_IM_TEXT; break;
    case EN_IM_MSG_LOCATION: m_itemType = ITEM_TYPE_IM_LOCATION; break;
    case EN_IM_MSG_FILE:
    case EN_IM_MSG_FILE2:
    // The three file types share their rows, which differ only by direction.
    case EN_IM_MSG_FILE3: m_itemType = record.isSend ? ITEM_TYPE_IM_FILE_SEND : ITEM_TYPE_IM_FILE_RCV; break;
    case EN_IM_MSG_IMAGE: m_itemType = ITEM_TYPE_IM_IMAGE; break;
    case EN_IM_MSG_VOICE: m_itemType = ITEM_TYPE_IM_VOICE; break;
    case EN_IM_MSG_IPSMS: m_itemType = ITEM_TYPE_IM_SMS; break;
    case EN_IM_MSG_VCARD: m_itemType = ITEM_TYPE_IM_VCARD; break;
    case EN_IM_MSG_CALL: m_itemType = ITEM_TYPE_IM_CALL; break;
    default: break;
    }
}

void KQ_Model_HistoryMsgItemData::data(XS_ImHistoryData& out) const
{
    out = m_record;
}
