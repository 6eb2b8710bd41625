#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

// An openbox of the test's own on the test's display, for the roads that must hold under a
// reparenting window manager as they do without one. It ends with the test process, even one
// killed on a time-out, so that the display's other tests run without a manager.
class KqWindowManager
{
public:
    KqWindowManager();
    ~KqWindowManager();
    KqWindowManager(const KqWindowManager&) = delete;
    KqWindowManager& operator=(const KqWindowManager&) = delete;

    static bool installed();
    // Starts openbox and waits until it manages the display: empty when it does, else why not.
    QString start();
    void stop();
    // Whether some window manager manages the display.
    bool runs() const;
    // Where the X server shows the window's top-left corner on the screen, asked on a connection
    // of the test's own so that no event of Qt's is read.
    QPoint placeOnScreen(xcb_window_t window) const;

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QProcess m_wm;
};
