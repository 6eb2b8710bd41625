/*
 * A list for a popup, with its own scroll bars and style. It does not hide itself: when its window
 * loses activation it emits sigHideView and leaves the hiding to the receiver.
 */
#include "kq_common_wlistview.h"

#include <QEvent>
#include <QMouseEvent>

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"

KQ_Common_WListView::KQ_Common_WListView(QWidget* parent)
    : QListView(parent)
{
    setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, this));
    setHorizontalScrollBar(new KQ_Common_ScrollBar(0, Qt::Horizontal, this));
    // Must follow the replacement above, or the step would go to the discarded bar.
    verticalScrollBar()->setSingleStep(1);
    setLayoutMode(QListView::SinglePass);
    setObjectName(QStringLiteral("KQ_Common_WListView"));
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_common_wcombobox.qss")));
}

bool KQ_Common_WListView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) {
        emit sigHideView();
        // Ends the event here; QListView does not see the deactivation.
        return true;
    }
    return QListView::event(event);
}

void KQ_Common_WListView::mouseReleaseEvent(QMouseEvent* event)
{
    // A right click on the popup selects nothing.
    if (event->button() == Qt::RightButton)
        return;
    QListView::mouseReleaseEvent(event);
}
