#pragma once

#include "kq_common_listmodel.h"
#include "xs_im.h"

// One page of the stored messages of one conversation in the history window, the newest last:
// the query's records in reverse order, only those that have a history row.
class KQ_Model_historyMsgModel : public KQ_Common_ListModel
{
    Q_OBJECT

public:
    // Runs the query at once: the new model holds the requested page and total holds the count.
    KQ_Model_historyMsgModel(const XS_ImHistorySearchConds& conds, ZELQ_ULONG& total, QObject* parent = nullptr);
    ~KQ_Model_historyMsgModel() override;

public slots:
    // Removes the rows; the stored history stays.
    void slotClearAllData();
    // Queries the conditions and replaces every row; total receives the number of all matching
    // messages. Without the history query nothing changes, total included.
    void slotGetHistoryMsg(const XS_ImHistorySearchConds& conds, ZELQ_ULONG& total);
};
