#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// The corners of a frameless window's panel (the window less its shadow margin) as the screen
// shows them, read from a grab of the whole screen: on an X server without a compositor what the
// panel leaves transparent must show what lies below it, never black.
class KqFrameCorners
{
public:
    // The panel on the screen: the window's rectangle less the contents margins of its layout (of
    // the window itself when it has none).
    static QRect panel(const QWidget* window);
    // One line per corner of the panel (on the screen) whose 8 x 8 square holds black pixels,
    // naming them in the panel's coordinates; empty when none does.
    static QStringList blackPixels(const QRect& panel);
};
