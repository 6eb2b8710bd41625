/*
 * Lists stored notices, giving each row a widget chosen by the type of its item. A query goes to
 * the view's own model; when rows arrive, rowsInserted builds their widgets and then reports how
 * many pages the total makes. When a row's data changes, its existing widget is asked to refresh.
 */
#include "kq_history_wsystemmsgview.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_scrollbar.h"
#include "kq_history_wsystemmsgcompanyitem.h"
#include "kq_history_wsystemmsggroupitem.h"
#include "kq_history_wsystemmsgitem.h"
#include "kq_model_systemmsgdata.h"
#include "kq_model_systemmsgmodel.h"

KQ_History_WSystemMsgView::KQ_History_WSystemMsgView(QWidget* parent)
    : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QListView::item{height:92px;}"));
    m_model = new KQ_Model_SystemMsgModel;
    setModel(m_model);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
}

KQ_History_WSystemMsgView::~KQ_History_WSystemMsgView()
{
    // A view does not own its model, so it is deleted here, and detached first so that the view no
    // longer refers to it.
    setModel(nullptr);
    delete m_model;
}

void KQ_History_WSystemMsgView::query(int kind, int page, const QString& keyword)
{
    m_model->query(kind, page, PageSize, keyword);
}

void KQ_History_WSystemMsgView::clearRows()
{
    m_model->removeAll();
}

void KQ_History_WSystemMsgView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class has to take in the new rows before widgets are attached to them.
    QListView::rowsInserted(parent, start, end);
    QSharedPointer<KQ_Model_SystemMsgData> last;
    for (int row = start; row <= end; ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        const auto item = qSharedPointerObjectCast<KQ_Model_SystemMsgData>(m_model->itemData(index));
        if (!item)
            continue;
        // Remembered before the type is looked at, so an item of an unknown type gets no widget
        // but still supplies the total.
        last = item;
        KQ_Common_AbstractItemWidget* widget = nullptr;
        switch (item->type()) {
        case 42: widget = new KQ_History_WSystemMsgItem(index); break;
        case 43: widget = new KQ_History_WSystemMsgCompanyItem(index); break;
        case 44: widget = new KQ_History_WSystemMsgGroupItem(index); break;
        default: break;
        }
        if (widget)
            setIndexWidget(index, widget);
    }
    if (last) {
        const ZELQ_ULONG total = last->totalCount();
        // Rounds up: a total of 50 makes 2 pages, 51 makes 3. Inserted rows without usable data
        // send no count.
        emit sigGroupMsgPageCount(int(total / PageSize + (total % PageSize ? 1 : 0)));
    }
}

void KQ_History_WSystemMsgView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    if (!m_model->itemData(topLeft))
        return;
    // A row that was given no widget yields null here and is skipped.
    if (auto* row = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(topLeft)))
        row->refreshItem();
}
