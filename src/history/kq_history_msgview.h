#pragma once

#include "xs_im.h"
#include "zelq.h"

#include <QListView>

class KQ_Common_AbstractItemWidget;
class KQ_Model_historyMsgModel;

// One peer's page of stored messages in the message tab: a row widget by message kind on every
// row, heights from the history delegate. The view owns its model.
class KQ_History_MsgView : public QListView
{
    Q_OBJECT

public:
    KQ_History_MsgView(const XS_ImHistorySearchConds& conds, ZELQ_ULONG* total, QWidget* parent = nullptr);
    ~KQ_History_MsgView() override;

    // The row widget of a stored message by its item type; null for a type without one.
    static KQ_Common_AbstractItemWidget* createRowWidget(const QModelIndex& index, int itemType, int width);

    static constexpr int FirstFillWidth = 560;
    static constexpr int LaterWidthMargin = 28;

signals:
    void sigGetHistoryMsg(const XS_ImHistorySearchConds& conds, ZELQ_ULONG& total);
    void sigClearAllData();

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    void placeRowWidget(int row, int width);

    KQ_Model_historyMsgModel* m_model = nullptr;
};
