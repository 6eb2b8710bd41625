#include "kq_common_witemlistview.h"

#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTimer>

#include "kq_common_abstractitemwidget.h"
#include "kq_common_mvdfactory.h"

namespace {

// Gives every row the view's row height; the row widget draws the row.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    RowHeightDelegate(KQ_Common_WItemListView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(1, m_view->rowHeight());
    }

    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    KQ_Common_WItemListView* m_view;
};

} // namespace

KQ_Common_WItemListView::KQ_Common_WItemListView(QWidget* parent)
    : QListView(parent)
    , m_rowHeight(28)
    , m_scheduled(false)
{
    setItemDelegate(new RowHeightDelegate(this));
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

KQ_Common_WItemListView::~KQ_Common_WItemListView() = default;

void KQ_Common_WItemListView::setFactory(KQ_Common_MVDFactory* factory)
{
    m_factory = factory;
    scheduleVisibleWidgets();
}

void KQ_Common_WItemListView::setRowHeight(int height)
{
    if (height < 1 || height == m_rowHeight)
        return;
    m_rowHeight = height;
    scheduleDelayedItemsLayout();
    scheduleVisibleWidgets();
}

void KQ_Common_WItemListView::createVisibleWidgets()
{
    m_scheduled = false;
    if (!m_factory || !model())
        return;
    executeDelayedItemsLayout();
    const int rows = model()->rowCount(rootIndex());
    const QModelIndex top = indexAt(QPoint(0, 0));
    const int first = top.isValid() ? top.row() : 0;
    int last = first - 1;
    const int bottom = viewport()->height();
    for (int row = first; row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        if (visualRect(index).top() >= bottom)
            break;
        last = row;
        if (indexWidget(index))
            continue;
        if (QWidget* widget = m_factory->createItemWidget(index)) {
            setIndexWidget(index, widget);
            m_rowsWithWidgets.emplace_back(index);
        }
    }
    releaseFarWidgets(first, last);
}

void KQ_Common_WItemListView::releaseFarWidgets(int first, int last)
{
    // Every widget kept costs time at each layout of the view: only those near the view stay.
    const int page = viewport()->height() / m_rowHeight + 1;
    auto kept = m_rowsWithWidgets.begin();
    for (auto it = m_rowsWithWidgets.begin(); it != m_rowsWithWidgets.end(); ++it) {
        const QModelIndex index = *it;
        // A removed row's widget went with the row.
        if (!index.isValid() || !indexWidget(index))
            continue;
        if (index.row() < first - page || index.row() > last + page) {
            setIndexWidget(index, nullptr);
            continue;
        }
        *kept++ = *it;
    }
    m_rowsWithWidgets.erase(kept, m_rowsWithWidgets.end());
}

void KQ_Common_WItemListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    scheduleVisibleWidgets();
}

void KQ_Common_WItemListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    if (!model() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        auto* widget = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(model()->index(row, 0, topLeft.parent())));
        if (widget)
            widget->refreshItem();
    }
}

void KQ_Common_WItemListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    scheduleVisibleWidgets();
}

void KQ_Common_WItemListView::updateGeometries()
{
    QListView::updateGeometries();
    scheduleVisibleWidgets();
}

void KQ_Common_WItemListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    scheduleVisibleWidgets();
}

void KQ_Common_WItemListView::scheduleVisibleWidgets()
{
    // Many changes in one turn of the event loop (a page of rows, a scroll) make one pass.
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        if (m_scheduled)
            createVisibleWidgets();
    });
}
