/*
 * Finds where a window's panel lies on the screen and looks for black in its four corners. The
 * rectangle from panel is meant for blackPixels, which grabs the whole primary screen once and
 * checks a small square at each corner, so the window must already be drawn there.
 */
#include "kq_framecorners.h"

#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QWidget>

QRect KqFrameCorners::panel(const QWidget* window)
{
    const QMargins margins = window->layout() ? window->layout()->contentsMargins() : window->contentsMargins();
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).marginsRemoved(margins);
}

QStringList KqFrameCorners::blackPixels(const QRect& inside)
{
    constexpr int Side = 8;
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    // QRect's right and bottom are the last pixels inside, hence Side - 1: with a right edge at 99
    // the square covers 92 to 99, eight columns.
    const struct
    {
        const char* name;
        QRect square;
    } corners[] = {{"top left", {inside.topLeft(), QSize(Side, Side)}},
                   {"top right", {inside.topRight() - QPoint(Side - 1, 0), QSize(Side, Side)}},
                   {"bottom left", {inside.bottomLeft() - QPoint(0, Side - 1), QSize(Side, Side)}},
                   {"bottom right", {inside.bottomRight() - QPoint(Side - 1, Side - 1), QSize(Side, Side)}}};
    QStringList found;
    for (const auto& corner : corners) {
        QStringList black;
        for (int y = corner.square.top(); y <= corner.square.bottom(); ++y)
            for (int x = corner.square.left(); x <= corner.square.right(); ++x) {
                // A transparent pixel of the window, as it is drawn without a compositor.
                const QColor shown = screen.pixelColor(x, y);
                // The brightest channel decides, so (15, 15, 15) counts as black while a dark blue
                // (0, 0, 40) does not.
                if (qMax(shown.red(), qMax(shown.green(), shown.blue())) < 16)
                    black << QStringLiteral("(%1, %2)").arg(x - inside.left()).arg(y - inside.top());
            }
        if (!black.isEmpty())
            found << QStringLiteral("%1 corner of the panel %2 x %3 at (%4, %5): black at %6")
                         .arg(QLatin1String(corner.name)).arg(inside.width()).arg(inside.height())
                         .arg(inside.left()).arg(inside.top()).arg(black.join(QStringLiteral(" ")));
    }
    return found;
}
