/*
 * Backs a business card row: reading the card, reading a card file and receiving one all go
 * through vcard(), which finds the card object behind m_message.
 */
#include "kq_model_immsgvcarditemdata.h"

KQ_Model_ImMsgVcardItemData::KQ_Model_ImMsgVcardItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_VCARD;
}

KQ_Model_ImMsgVcardItemData::~KQ_Model_ImMsgVcardItemData() = default;

XS_ImVcardSP KQ_Model_ImMsgVcardItemData::vcard() const
{
    // Null when the message is missing or is no card, which leads the methods below to their
    // defaults.
    return qSharedPointerDynamicCast<XS_ImVcard>(m_message);
}

XS_ImVcardInfo KQ_Model_ImMsgVcardItemData::vcardInfo() const
{
    const XS_ImVcardSP v = vcard();
    return v ? v->getVcardInfo() : XS_ImVcardInfo();
}

XS_ImVcardInfo KQ_Model_ImMsgVcardItemData::vcardInfoOf(const QString& path) const
{
    const XS_ImVcardSP v = vcard();
    return v ? v->getVcardInfoOf(path) : XS_ImVcardInfo();
}

int KQ_Model_ImMsgVcardItemData::acceptVcard(const QString& savePath)
{
    const XS_ImVcardSP v = vcard();
    return v ? v->accept(savePath) : 1;
}
