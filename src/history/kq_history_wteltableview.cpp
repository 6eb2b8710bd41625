/*
 * Shows the call log and turns searches, page codes and call kinds into requests to historyModel.
 * The answer comes back as the model's sigDataChanged, which goes out again as sigViewChanged with
 * the page numbers. A right click reads the call of its row from the model and opens the menu for
 * it.
 */
#include "kq_history_wteltableview.h"

#include "kq_history_teldelegate.h"
#include "kq_history_telmenu.h"
#include "kq_model_historytelmodel.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>

KQ_History_WTelTableView::KQ_History_WTelTableView(QWidget* parent)
    : KQ_Common_WTableView(parent)
{
    initView();
}

KQ_History_WTelTableView::~KQ_History_WTelTableView() = default;

void KQ_History_WTelTableView::initView()
{
    historyModel = new KQ_Model_HistoryTelModel(this);
    setModel(historyModel);
    telDelegate = new KQ_History_TelDelegate(this);
    setItemDelegate(telDelegate);
    setRightSpace(10);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsClickable(false);
    // The model has to be set before this: the header ignores a width for a column it does not
    // have yet.
    for (int column = 0; column < 5; ++column)
        setColumnWidth(column, ColumnWidths[column]);
    connect(historyModel, &KQ_Model_HistoryTelModel::sigDataChanged, this, &KQ_History_WTelTableView::sigViewChanged);
}

void KQ_History_WTelTableView::slotSearchChanged(bool scope, QString text, QDateTime from, QDateTime to)
{
    historyModel->search(scope, text, from, to);
}

void KQ_History_WTelTableView::slotTurnPage(int code)
{
    // The codes are those of the page bar: 1 is the last page, 2 the one before the current. Code
    // 4, clear, falls to default and does nothing here.
    switch (code) {
    case 0: historyModel->homePage(); break;
    case 1: historyModel->lastPage(); break;
    case 2: historyModel->prevPage(); break;
    case 3: historyModel->nextPage(); break;
    default: break;
    }
}

void KQ_History_WTelTableView::slotTypeChanged(int kind)
{
    historyModel->searchByType(kind);
}

void KQ_History_WTelTableView::slotAction(QAction*)
{
}

void KQ_History_WTelTableView::contextMenuEvent(QContextMenuEvent* event)
{
    if (historyModel->rowCount() == 0)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    XS_CallHistoryData call;
    if (!historyModel->callAt(index.row(), call))
        return;
    // The menu's parent is the table, so without deleteLater each right click would leave a menu
    // behind until the table goes. exec returns when the menu is closed.
    auto* menu = new KQ_History_TelMenu(call, this);
    menu->exec(QCursor::pos());
    menu->deleteLater();
}
