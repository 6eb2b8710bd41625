#pragma once

#include "kq_common_wtableview.h"

#include <QDateTime>

class KQ_History_TelDelegate;
class KQ_Model_HistoryTelModel;
class QAction;

// The call log table: 25 calls a page of the chosen kind or keyword; a right click on a call
// offers to call again.
class KQ_History_WTelTableView : public KQ_Common_WTableView
{
    Q_OBJECT

public:
    explicit KQ_History_WTelTableView(QWidget* parent = nullptr);
    ~KQ_History_WTelTableView() override;

    KQ_Model_HistoryTelModel* historyModel = nullptr;
    static constexpr int ColumnWidths[5] = {140, 128, 88, 128, 84};

signals:
    void sigViewChanged(int currentPage, int pageCount, int pageSize);

public slots:
    void slotSearchChanged(bool scope, QString text, QDateTime from, QDateTime to);
    void slotTurnPage(int code);
    void slotTypeChanged(int kind);
    void slotAction(QAction* action);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void initView() override;

    KQ_History_TelDelegate* telDelegate = nullptr;
};
