/*
 * Fills a list with one queried page of messages. The constructor runs the same slot as a later
 * refresh: it queries, clears the rows and appends an item for each record that has a row, walking
 * from the last record to the first.
 */
#include "kq_model_historymsgmodel.h"

#include "kq_model_historymsgitemdata.h"

KQ_Model_historyMsgModel::KQ_Model_historyMsgModel(const XS_ImHistorySearchConds& conds, ZELQ_ULONG& total, QObject* parent)
    : KQ_Common_ListModel(parent)
{
    slotGetHistoryMsg(conds, total);
}

KQ_Model_historyMsgModel::~KQ_Model_historyMsgModel() = default;

void KQ_Model_historyMsgModel::slotClearAllData()
{
    removeAll();
}

void KQ_Model_historyMsgModel::slotGetHistoryMsg(const XS_ImHistorySearchConds& conds, ZELQ_ULONG& total)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    XS_ImHistoryQuerySP query;
    if (im)
        im->getHistoryQuery(query);
    if (!query)
        return;
    QVector<XS_ImHistoryData> records;
    query->search(conds, records, total);
    slotClearAllData();
    for (auto it = records.crbegin(); it != records.crend(); ++it) {
        auto item = QSharedPointer<KQ_Model_HistoryMsgItemData>::create();
        item->setData(*it);
        const int type = item->type();
        // The test relies on the numeric order of the constants: a new row type must lie between
        // these two to be shown. Skipping before beginInsertRows keeps the row numbers free of
        // gaps.
        if (type < ITEM_TYPE_IM_TEXT || type > ITEM_TYPE_IM_CALL || type == ITEM_TYPE_IM_MORE_MSG)
            continue;
        const int row = int(m_rows.size());
        beginInsertRows(QModelIndex(), row, row);
        appendItemData(item);
        endInsertRows();
    }
}
