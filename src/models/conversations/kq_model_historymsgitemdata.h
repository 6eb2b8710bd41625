#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_im.h"

// One stored message of the history window's message page. Its item type follows the message
// type (the history window's row for it); a type without a history row keeps 0.
class KQ_Model_HistoryMsgItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_HistoryMsgItemData(QObject* parent = nullptr);
    ~KQ_Model_HistoryMsgItemData() override;

    // Stores the record and sets the item type from its message type.
    void setData(const XS_ImHistoryData& record);
    using KQ_Common_AbstractItemData::data;
    // The held record into out.
    void data(XS_ImHistoryData& out) const;

private:
    XS_ImHistoryData m_record;
};
