#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_im.h"

// One stored system message of the history window's system-message page, with the total count
// of the query that produced it (the same on every row of one query).
class KQ_Model_SystemMsgData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_SystemMsgData(int itemType, QObject* parent = nullptr);
    ~KQ_Model_SystemMsgData() override;

    void setData(const XS_ImHistoryData& record, ZELQ_ULONG total);
    using KQ_Common_AbstractItemData::data;
    XS_ImHistoryData data() const;
    ZELQ_ULONG totalCount() const;

private:
    XS_ImHistoryData m_record;
    ZELQ_ULONG m_total;
};
