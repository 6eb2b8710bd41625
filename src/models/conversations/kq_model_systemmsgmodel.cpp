/*
 * Fills the system-message page with one history search per call: the old rows go first, then each
 * record found becomes an item carrying the record and the search's total. The kind selects both
 * the chat that is searched and the type of the rows.
 */
#include "kq_model_systemmsgmodel.h"

#include "kq_model_systemmsgdata.h"
#include "xs_im.h"

namespace {

// Each kind has its own row widget in the history window.
int rowTypeOfKind(int kind)
{
    switch (kind) {
    case EN_SYSTEM_MSG_ENTERPRISE: return ITEM_TYPE_HISTORY_SYSTEM_MSG_1;
    case EN_SYSTEM_MSG_GROUP: return ITEM_TYPE_HISTORY_SYSTEM_MSG_2;
    default: return ITEM_TYPE_HISTORY_SYSTEM_MSG;
    }
}

} // namespace

KQ_Model_SystemMsgModel::KQ_Model_SystemMsgModel(QObject* parent)
    : KQ_Common_ListModel(parent)
{
}

KQ_Model_SystemMsgModel::~KQ_Model_SystemMsgModel() = default;

void KQ_Model_SystemMsgModel::query(int kind, int pageIndex, int pageSize, const QString& keyword)
{
    // Cleared before the service is looked up, so without a service or a history query the list
    // ends up empty instead of showing the previous page.
    removeAll();
    const XS_ImServiceSP im = XS_ImFactory::getService();
    XS_ImHistoryQuerySP historyQuery;
    if (im)
        im->getHistoryQuery(historyQuery);
    if (!historyQuery)
        return;
    XS_ImHistorySearchConds conds;
    // Group verification messages are kept with the fixed groups.
    conds.kind = kind == EN_SYSTEM_MSG_GROUP ? 3 : 5;
    // The kind's number serves as the chat id: kind 2 searches chat "2" with conds.kind 3, kind 0
    // searches chat "0" with conds.kind 5.
    conds.chatId = QString::number(kind);
    conds.pageIndex = pageIndex;
    conds.pageSize = pageSize;
    conds.keyword = keyword;
    ZELQ_ULONG total = 0;
    QVector<XS_ImHistoryData> records;
    historyQuery->search(conds, records, total);
    for (const XS_ImHistoryData& record : std::as_const(records)) {
        const int row = int(m_rows.size());
        // The new row's index is the current size, so it must be taken and announced before the
        // item is appended.
        beginInsertRows(QModelIndex(), row, row);
        auto item = QSharedPointer<KQ_Model_SystemMsgData>::create(rowTypeOfKind(kind));
        item->setData(record, total);
        appendItemData(item);
        endInsertRows();
    }
}
