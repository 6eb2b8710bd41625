#include "kq_common_witemlistview.h"

#include <QResizeEvent>
#include <QStyledItemDelegate>

#include "kq_common_abstractitemwidget.h"
#include "kq_common_mvdfactory.h"

namespace {

// Gives every row the view's row height; the row widget draws the row. A module's own delegate
// takes its place when the rows have heights of their own.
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
    , m_rowHeightDelegate(new RowHeightDelegate(this))
    , m_rowHeight(28)
    , m_rowWidgets(this, [this] { createVisibleWidgets(); })
{
    setItemDelegate(m_rowHeightDelegate);
    setUniformItemSizes(true);
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

KQ_Common_WItemListView::~KQ_Common_WItemListView() = default;

void KQ_Common_WItemListView::setFactory(KQ_Common_MVDFactory* factory)
{
    m_factory = factory;
    m_rowWidgets.schedule();
}

void KQ_Common_WItemListView::setRowHeight(int height)
{
    if (height < 1 || height == m_rowHeight)
        return;
    m_rowHeight = height;
    scheduleDelayedItemsLayout();
    m_rowWidgets.schedule();
}

bool KQ_Common_WItemListView::hasUniformRowHeights() const
{
    return itemDelegate() == m_rowHeightDelegate;
}

void KQ_Common_WItemListView::doItemsLayout()
{
    // One height for all rows lets the list place thousands of rows without asking each; a
    // delegate of the module's own is asked row by row.
    setUniformItemSizes(hasUniformRowHeights());
    QListView::doItemsLayout();
}

void KQ_Common_WItemListView::createVisibleWidgets()
{
    m_rowWidgets.passStarted();
    if (!m_factory || !model())
        return;
    executeDelayedItemsLayout();
    const int rows = model()->rowCount(rootIndex());
    const QModelIndex top = indexAt(QPoint(0, 0));
    const int first = top.isValid() ? top.row() : 0;
    const int bottom = viewport()->height();
    for (int row = first; row < rows; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        if (visualRect(index).top() >= bottom)
            break;
        if (indexWidget(index))
            continue;
        if (QWidget* widget = m_factory->createItemWidget(index)) {
            setIndexWidget(index, widget);
            m_rowWidgets.add(index);
        }
    }
    // Only the widgets within a page of the view stay, and those that hold state of their own.
    m_rowWidgets.releaseFar(1, 1, [](const QModelIndex&, QWidget* widget) {
        const auto* row = qobject_cast<const KQ_Common_AbstractItemWidget*>(widget);
        return row && row->keepsState();
    });
}

void KQ_Common_WItemListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    m_rowWidgets.schedule();
}

void KQ_Common_WItemListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    if (!model() || !topLeft.isValid() || !bottomRight.isValid())
        return;
    // A row's new data may give it a new height.
    if (!hasUniformRowHeights())
        scheduleDelayedItemsLayout();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        auto* widget = qobject_cast<KQ_Common_AbstractItemWidget*>(indexWidget(model()->index(row, 0, topLeft.parent())));
        if (widget)
            widget->refreshItem();
    }
}

void KQ_Common_WItemListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    m_rowWidgets.schedule();
}

void KQ_Common_WItemListView::updateGeometries()
{
    QListView::updateGeometries();
    m_rowWidgets.schedule();
}

void KQ_Common_WItemListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    // Rows measured from their text take new heights at a new width; a list flowing top to
    // bottom lays itself out again only when its height changes.
    if (!hasUniformRowHeights() && event->size().width() != event->oldSize().width())
        scheduleDelayedItemsLayout();
    m_rowWidgets.schedule();
}
