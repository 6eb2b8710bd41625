#pragma once

class QPoint;
class QWidget;

// Where the X server really has a top-level window. Qt reads a window's position from the
// ConfigureNotify events of its X window, asking the server where the window is when it reads
// one. One made before the window was mapped (a move or resize of an X window that already
// existed) may be read after a reparenting window manager has taken the window into its frame and
// before it has placed that frame: Qt then keeps the frame's position of that moment, (0, 0),
// until the window is moved again, as a manager that puts the window where it asked to be sends
// no word of it. The margins of the frame read at that moment are kept alike: the frame not yet
// sized (1 x 1) gives the widget a frame geometry of 1 x 1 pixel.
class KQ_Platform_WindowPlace
{
public:
    // The screen position of the window's top-left corner as the X server has it; false off X11
    // or without a native window.
    static bool realPosition(const QWidget* window, QPoint* position);
    // Moves Qt's idea of the window (its geometry and where it maps to the screen) to where the
    // X server has it when they differ, and has the widget read its frame's margins again when
    // they are not those of its native window: nothing moves on the screen. False when nothing
    // had to be done.
    static bool followRealPosition(QWidget* window);
    // Called when a top-level window is shown: the first time its native window is exposed after
    // that (mapped, and so placed by a window manager), followRealPosition. Painting does not
    // count: a widget may be drawn into an image before its window is mapped. Nothing for the
    // windows no manager places (pop-ups, tool tips, windows that bypass it); arming it again
    // before the window is exposed changes nothing.
    static void followWhenExposed(QWidget* window);
};
