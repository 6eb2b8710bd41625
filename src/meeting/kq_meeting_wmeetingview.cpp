/*
 * Gives the rows of the tree their own widgets and keeps these in step with the model.
 * rowsInserted creates and fills a widget per row, dataChanged passes later changes on to it, and
 * the removal hook watches for the last conference. The tree is expanded again after inserts,
 * changes and height changes, so conference rows stay visible under their dates.
 */
#include "kq_meeting_wmeetingview.h"

#include "kq_common_daywatch.h"
#include "kq_common_scrollbar.h"
#include "kq_meeting_groupitemwidget.h"
#include "kq_meeting_meetingitemwidget.h"
#include "kq_meeting_meetingviewfctory.h"

#include <QHeaderView>

KQ_Meeting_WMeetingView::KQ_Meeting_WMeetingView(QWidget* parent)
    : QTreeView(parent)
{
    setObjectName(QStringLiteral("KQ_Meeting_WMeetingView"));
    header()->hide();
    setIndentation(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFocusPolicy(Qt::NoFocus);
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical));
    setExpandsOnDoubleClick(false);
    connect(KQ_Common_DayWatch::instance(), &KQ_Common_DayWatch::dayChanged, this, &KQ_Meeting_WMeetingView::slotRedrawDays);
}

KQ_Meeting_WMeetingView::~KQ_Meeting_WMeetingView() = default;

void KQ_Meeting_WMeetingView::slotHeightChanged()
{
    expandAll();
    // Recomputes the scroll range, which depends on the row heights.
    updateGeometries();
}

void KQ_Meeting_WMeetingView::slotRedrawDays()
{
    // Date rows are the top-level rows, so the children need no visit; without a model the loop
    // ends at once.
    for (int row = 0; model() && row < model()->rowCount(); ++row)
        if (auto* date = qobject_cast<KQ_Meeting_GroupItemWidget*>(indexWidget(model()->index(row, 0))))
            date->redraw();
}

void KQ_Meeting_WMeetingView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    // Only a change of a single cell reaches a row widget; a wider range is left to the base
    // class.
    if (topLeft.isValid() && topLeft == bottomRight) {
        QWidget* widget = indexWidget(topLeft);
        if (auto* meeting = qobject_cast<KQ_Meeting_MeetingItemWidget*>(widget))
            meeting->dataChanged(topLeft);
        else if (auto* date = qobject_cast<KQ_Meeting_GroupItemWidget*>(widget))
            date->dataChanged(topLeft);
    }
    expandAll();
    updateGeometries();
}

void KQ_Meeting_WMeetingView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // The base class must know the new rows before widgets are set on them.
    QTreeView::rowsInserted(parent, start, end);
    if (!model())
        return;
    const QSharedPointer<KQ_Meeting_MeetingViewFctory> factory = KQ_Meeting_MeetingViewFctory::getInstance();
    for (int row = start; row <= end && factory; ++row) {
        const QModelIndex index = model()->index(row, 0, parent);
        QWidget* widget = nullptr;
        if (!parent.isValid()) {
            widget = factory->createItemWidget(index);
            // At the top level only date widgets are accepted; another kind is deleted here
            // because nobody owns it yet.
            if (widget && !qobject_cast<KQ_Meeting_GroupItemWidget*>(widget)) {
                delete widget;
                widget = nullptr;
            }
        } else if (parent.column() == 0) {
            widget = factory->createItemWidget(index);
        }
        if (!widget)
            continue;
        // From here on the view owns the widget.
        setIndexWidget(index, widget);
        if (auto* meeting = qobject_cast<KQ_Meeting_MeetingItemWidget*>(widget)) {
            connect(meeting, &KQ_Meeting_MeetingItemWidget::sigHeightChange, this, &KQ_Meeting_WMeetingView::slotHeightChanged);
            meeting->dataChanged(index);
        } else if (auto* date = qobject_cast<KQ_Meeting_GroupItemWidget*>(widget)) {
            date->dataChanged(index);
        }
    }
    expandAll();
    // Counts dates, not conferences, so a further conference under the only date emits this again,
    // and receivers must accept repeats.
    if (model()->rowCount() == 1)
        emit sigIsEmpty(false);
}

void KQ_Meeting_WMeetingView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still present at this point, so 1 means the last one is going. With one date
    // and two conferences the second count is 2 and nothing is emitted.
    if (model() && model()->rowCount() == 1 && model()->rowCount(parent) == 1)
        emit sigIsEmpty(true);
}
