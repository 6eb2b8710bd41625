#pragma once

class QPoint;
class QWidget;

// Where the X server really has a top-level window. Qt reads a window's position from the
// ConfigureNotify events of its X window; one made while the window was unmapped (a resize or a
// move before the first show) can be read only after a reparenting window manager has taken the
// window into its frame and before it has placed that frame, and Qt then keeps the frame's
// position of that moment, (0, 0), until the window is moved again.
class KQ_Platform_WindowPlace
{
public:
    // The screen position of the window's top-left corner as the X server has it; false off X11
    // or without a native window.
    static bool realPosition(const QWidget* window, QPoint* position);
    // Moves Qt's idea of the window to where the X server has it when the two differ: nothing
    // moves on the screen. False when nothing had to be done.
    static bool followRealPosition(QWidget* window);
};
