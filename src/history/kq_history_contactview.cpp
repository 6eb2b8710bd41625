#include "kq_history_contactview.h"

#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_common_scrollbar.h"
#include "kq_history_wcontactitemwidget.h"
#include "kq_history_wgroupitemwidget.h"
#include "kq_history_wgroupwidget.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

KQ_History_ContactView::KQ_History_ContactView(QWidget* parent)
    : QTreeView(parent)
    , m_rowWidgets(this, [this] { fitRowWidgets(); })
{
    setHeaderHidden(true);
    setIndentation(0);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Every row is one style sheet item high: the tree places an open group of tens of thousands
    // of rows without measuring each.
    setUniformRowHeights(true);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
}

KQ_History_ContactView::~KQ_History_ContactView()
{
    replaceModel(nullptr);
}

void KQ_History_ContactView::replaceModel(QAbstractItemModel* model)
{
    QAbstractItemModel* old = QTreeView::model();
    setModel(model);
    m_rowWidgets.clear();
    delete old;
    m_rowWidgets.schedule();
}

QWidget* KQ_History_ContactView::makeRowWidget(const QModelIndex& index, int childCount, bool open)
{
    const QSharedPointer<KQ_Common_AbstractItemData> item = KQ_Common_AbstractItemModel::itemDataOf(index);
    switch (item ? item->type() : 0) {
    case ITEM_TYPE_CONTACT_GROUP: return new KQ_History_WGroupItemWidget(index, childCount, open, false);
    case ITEM_TYPE_HISTORY_GROUP: return new KQ_History_WGroupItemWidget(index, 0, open, true);
    case ITEM_TYPE_CONTACT:
    case ITEM_TYPE_HISTORY_STRANGER: return new KQ_History_WContactItemWidget(item);
    case ITEM_TYPE_HISTORY_FIXED_GROUP:
    case ITEM_TYPE_HISTORY_MULTI_CHAT: return new KQ_History_WGroupWidget(index, item->type());
    default: return nullptr;
    }
}

QWidget* KQ_History_ContactView::rowWidget(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != model())
        return nullptr;
    if (QWidget* widget = indexWidget(index))
        return widget;
    QWidget* widget = makeRowWidget(index, model()->rowCount(index), isExpanded(index));
    if (!widget)
        return nullptr;
    if (auto* node = qobject_cast<KQ_History_WGroupItemWidget*>(widget))
        connect(node, &KQ_History_WGroupItemWidget::sigNodeEvent, this, &KQ_History_ContactView::slotNodeEvent);
    setIndexWidget(index, widget);
    m_rowWidgets.add(index);
    return widget;
}

void KQ_History_ContactView::fitRowWidgets()
{
    m_rowWidgets.passStarted();
    if (m_fitting || !model())
        return;
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    executeDelayedItemsLayout();
    // The rows from a page above the view to a page below it, found before any widget is set: a
    // widget set asks for a layout of every row, which the next look at a row's place would run.
    const int page = qMax(1, viewport()->height());
    QModelIndex row = indexAt(QPoint(1, 1));
    if (!row.isValid())
        row = model()->index(0, 0);
    for (QModelIndex above = indexAbove(row); above.isValid() && visualRect(above).bottom() >= -page; above = indexAbove(above))
        row = above;
    QList<std::pair<QModelIndex, QRect>> band;
    for (; row.isValid(); row = indexBelow(row)) {
        const QRect rect = visualRect(row);
        if (rect.isValid() && rect.top() > 2 * page)
            break;
        if (!indexWidget(row))
            band.append({row, rect});
    }
    // Rows more than two pages out of the view, and those under a closed node, give their widgets
    // back; the current row and the one under the mouse keep theirs.
    const QModelIndex current = currentIndex();
    m_rowWidgets.releaseFar(2, 2, [&current](const QModelIndex& index, QWidget* widget) { return index == current || widget->underMouse(); });
    for (const auto& [index, rect] : std::as_const(band))
        if (QWidget* widget = rowWidget(index))
            widget->setGeometry(rect);
    // A node's arrow shows whether it is open, also after the tree opened or closed it itself.
    for (const QPersistentModelIndex& index : m_rowWidgets.rows())
        showOpen(index, isExpanded(index));
}

void KQ_History_ContactView::showOpen(const QModelIndex& index, bool open)
{
    if (auto* node = qobject_cast<KQ_History_WGroupItemWidget*>(indexWidget(index)))
        node->showOpen(open);
}

void KQ_History_ContactView::slotNodeEvent(QModelIndex index, bool expand)
{
    if (expand)
        this->expand(index);
    else
        collapse(index);
    showOpen(index, isExpanded(index));
}

void KQ_History_ContactView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // The rows scrolled into view are drawn with their widgets, not empty first.
    fitRowWidgets();
}

void KQ_History_ContactView::updateGeometries()
{
    QTreeView::updateGeometries();
    m_rowWidgets.schedule();
}

void KQ_History_ContactView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    rowWidget(current);
}

void KQ_History_ContactView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
    QWidget* child = childAt(event->position().toPoint());
    if (!child || event->button() != Qt::LeftButton)
        return;
    QWidget* parent = child->parentWidget();
    auto pick = [&](auto* none) -> decltype(none) {
        using T = std::remove_pointer_t<decltype(none)>;
        if (auto* w = qobject_cast<T*>(child))
            return w;
        return qobject_cast<T*>(parent);
    };
    if (auto* contact = pick(static_cast<KQ_History_WContactItemWidget*>(nullptr)))
        emit sigContactHistoryShow(contact->historyId(), contact->historyKind());
    else if (auto* chat = pick(static_cast<KQ_History_WGroupWidget*>(nullptr)))
        emit sigContactHistoryShow(chat->groupIdentifier(), chat->historyKind());
}
