/*
 * Works out window positions: coordinates are converted between parent and screen, and
 * centreOnWindow() passes its centred rectangle through movedInside() before it moves the window.
 */
#include "kq_common_widgetgeometry.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>

QPoint offsetWidgetPos(QWidget* widget, int dx, int dy)
{
    const QPoint global = widget->mapToGlobal(widget->mapFromParent(widget->pos()));
    return widget->mapToParent(widget->mapFromGlobal(global + QPoint(dx, dy)));
}

QRect movedInside(QRect rect, const QRect& bounds)
{
    // QRect::right() is left + width - 1, hence the + 1: in bounds from 0 to 99, a rectangle 30
    // wide at 90 moves to 70. The qMax is applied last so that the left edge wins when the
    // rectangle is wider than the bounds.
    rect.moveLeft(qMax(bounds.left(), qMin(rect.left(), bounds.right() + 1 - rect.width())));
    rect.moveTop(qMax(bounds.top(), qMin(rect.top(), bounds.bottom() + 1 - rect.height())));
    return rect;
}

void centreOnWindow(QWidget* window, QWidget* over)
{
    if (!window || !over)
        return;
    // The size is known only once the sheet is applied and the layout has run.
    window->ensurePolished();
    window->adjustSize();
    const QRect opener = over->window()->frameGeometry();
    QRect place(QPoint(), window->frameGeometry().size());
    place.moveCenter(opener.center());
    // Null when the opener's centre lies on no screen; the screen Qt assigns to the opener is used
    // then.
    const QScreen* screen = QGuiApplication::screenAt(opener.center());
    if (!screen)
        screen = over->screen();
    if (screen)
        place = movedInside(place, screen->availableGeometry());
    window->move(place.topLeft());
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
