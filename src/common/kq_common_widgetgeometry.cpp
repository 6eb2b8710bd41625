#include "kq_common_widgetgeometry.h"

#include <QLayout>
#include <QMargins>
#include <QWidget>

QPoint offsetWidgetPos(QWidget* widget, int dx, int dy)
{
    const QPoint global = widget->mapToGlobal(widget->mapFromParent(widget->pos()));
    return widget->mapToParent(widget->mapFromGlobal(global + QPoint(dx, dy)));
}

void getWidgetContentsMargins(QWidget* widget, int* left, int* top, int* right, int* bottom)
{
    const QMargins margins = widget->layout() ? widget->layout()->contentsMargins() : widget->contentsMargins();
    if (left)
        *left = margins.left();
    if (top)
        *top = margins.top();
    if (right)
        *right = margins.right();
    if (bottom)
        *bottom = margins.bottom();
}
