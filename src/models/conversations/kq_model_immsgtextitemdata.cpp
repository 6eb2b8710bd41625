/*
 * Backs a text row by casting the row's message at each call and reading the text record from it.
 */
#include "kq_model_immsgtextitemdata.h"

KQ_Model_ImMsgTextItemData::KQ_Model_ImMsgTextItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_TEXT;
}

KQ_Model_ImMsgTextItemData::~KQ_Model_ImMsgTextItemData() = default;

XS_ImTextInfo KQ_Model_ImMsgTextItemData::textInfo() const
{
    const auto message = qSharedPointerDynamicCast<XS_ImText>(m_message);
    return message ? message->getTextInfo() : XS_ImTextInfo();
}
