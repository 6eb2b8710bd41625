/*
 * Holds one call record, moved in by setCall and copied out by callData, which
 * KQ_Model_HistoryTelModel reads for its cells.
 */
#include "kq_model_historytelitemdata.h"

KQ_Model_HistoryTelItemData::KQ_Model_HistoryTelItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
}

KQ_Model_HistoryTelItemData::~KQ_Model_HistoryTelItemData() = default;

void KQ_Model_HistoryTelItemData::setCall(XS_CallHistoryData call)
{
    m_call = std::move(call);
}

XS_CallHistoryData KQ_Model_HistoryTelItemData::callData() const
{
    return m_call;
}
