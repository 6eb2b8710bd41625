/*
 * Works out where a window opens over a desktop, and measures the primary screen for it.
 */
#include "kq_common_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

QPoint placeNearPoint(QSize window, QSize desktop, int x, int y)
{
    if (x == 0 && y == 0)
        return {(desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2};
    if (x + window.width() > desktop.width() || y + window.height() > desktop.height())
        return {20, 20};
    return {x + 20, y + 50};
}

QSize primaryDesktopSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // QRect::right() is left + width - 1, so an area at x 100 and 800 wide has right 899 and gives
    // 900.
    const QRect area = screen->availableGeometry();
    return {area.right() + 1, area.bottom() + 1};
}
