#pragma once

#include "kq_common_listmodel.h"

#include <QString>

// One page of the stored system messages of one kind (0 system announcements, 1 enterprise
// announcements, 2 group verification messages) in the history window, in the query's order.
class KQ_Model_SystemMsgModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    explicit KQ_Model_SystemMsgModel(QObject* parent = nullptr);
    ~KQ_Model_SystemMsgModel() override;

    // Replaces every row with one page of the kind's messages. The rows are of item type 42, 43
    // or 44 for the kinds 0, 1 and 2.
    void query(int kind, int pageIndex, int pageSize, const QString& keyword);
};
