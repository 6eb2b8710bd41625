/*
 * Backs a voice clip row: the record and the fetch both go through voice(), which finds the voice
 * object behind m_message.
 */
#include "kq_model_immsgvoiceitemdata.h"

KQ_Model_ImMsgVoiceItemData::KQ_Model_ImMsgVoiceItemData(QObject* parent)
    : KQ_Model_ImMsgAbstractData(parent)
{
    m_itemType = ITEM_TYPE_IM_VOICE;
}

KQ_Model_ImMsgVoiceItemData::~KQ_Model_ImMsgVoiceItemData() = default;

XS_ImVoiceSP KQ_Model_ImMsgVoiceItemData::voice() const
{
    // Null when the message is missing or of another kind; callers test it before use.
    return qSharedPointerDynamicCast<XS_ImVoice>(m_message);
}

XS_ImVoiceInfo KQ_Model_ImMsgVoiceItemData::voiceInfo() const
{
    const XS_ImVoiceSP v = voice();
    return v ? v->getVoiceInfo() : XS_ImVoiceInfo();
}

int KQ_Model_ImMsgVoiceItemData::acceptVoice(const QString& savePath)
{
    const XS_ImVoiceSP v = voice();
    return v ? v->accept(savePath) : 1;
}
