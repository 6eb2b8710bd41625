#pragma once

#include <QPoint>
#include <QSize>

// Where a window of the given size opens for a request at (x, y) over the desktop: (0, 0)
// centres it; a point where it would pass the desktop's right or bottom edge puts it at
// (20, 20); any other point at (x + 20, y + 50). The detail windows and the chat windows share it.
QPoint placeNearPoint(QSize window, QSize desktop, int x, int y);
// The desktop of placeNearPoint: the primary screen's available area measured from its origin
// (its right and bottom edges + 1); empty without a screen.
QSize primaryDesktopSize();
