/*
 * Decides for a popup's event filter which key and mouse events close the popup, and whether the
 * closing press is replayed.
 */
#include "kq_common_popupclose.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

bool kqClosePopupOnOutside(QWidget* popup, const QWidget* opener, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        popup->hide();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    if (popup->rect().contains(press->position().toPoint()))
        return false;
    const bool onOpener = opener && opener->rect().contains(opener->mapFromGlobal(press->globalPosition().toPoint()));
    // Written on each closing press, true or false, so an earlier close leaves no stale value, and
    // before hide().
    popup->setAttribute(Qt::WA_NoMouseReplay, onOpener);
    popup->hide();
    return true;
}
