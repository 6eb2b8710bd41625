/*
 * Gives row widgets neutral defaults for their hooks and reports pointer enter, pointer leave and
 * destruction to KQ_Common_RowHover.
 */
#include "kq_common_abstractitemwidget.h"

#include "kq_common_rowhover.h"

KQ_Common_AbstractItemWidget::KQ_Common_AbstractItemWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
{
}

KQ_Common_AbstractItemWidget::~KQ_Common_AbstractItemWidget()
{
    // The subclass part is already destroyed at this point, so a virtual call on the widget made
    // from here runs this class's version.
    KQ_Common_RowHover::forget(this);
}

void KQ_Common_AbstractItemWidget::refreshItem() {}

void KQ_Common_AbstractItemWidget::selectAllText(int, int, int, int) {}

void KQ_Common_AbstractItemWidget::appendSelectedText(QString&) {}

bool KQ_Common_AbstractItemWidget::keepsState() const
{
    return false;
}

void KQ_Common_AbstractItemWidget::showHoverControls(bool) {}

void KQ_Common_AbstractItemWidget::enterEvent(QEnterEvent* event)
{
    KQ_Common_QssWidget::enterEvent(event);
    // Comes after the base class has handled the event, as in leaveEvent.
    KQ_Common_RowHover::entered(this);
}

void KQ_Common_AbstractItemWidget::leaveEvent(QEvent* event)
{
    KQ_Common_QssWidget::leaveEvent(event);
    KQ_Common_RowHover::left(this);
}
