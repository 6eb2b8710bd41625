#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_call.h"

// One stored call of the history window's call table (item type 0).
class KQ_Model_HistoryTelItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryTelItemData(QObject* parent = nullptr);
    ~KQ_Model_HistoryTelItemData() override;

    virtual void setCall(XS_CallHistoryData call);
    XS_CallHistoryData callData() const;

private:
    XS_CallHistoryData m_call;
};
