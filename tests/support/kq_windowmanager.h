#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>

#include <xcb/xcb.h>

class QWidget;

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
    // The window's parent: the root, or the manager's frame once the manager has taken the window.
    xcb_window_t parentOf(xcb_window_t window) const;
    xcb_window_t root() const { return m_root; }
    // For a top-level widget just shown: waits until the manager has taken its window into a frame
    // and, when that frame is still the one pixel it is made as (neither sized nor placed, its
    // margins not yet told), holds the manager there while Qt reads its events for a moment: the
    // server is grabbed through Qt's own connection, so that the manager waits while Qt goes on,
    // as happens when a program is busy building its windows. False when the manager had sized
    // the frame first.
    bool holdInUnsizedFrame(QWidget* shown) const;

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QProcess m_wm;
};
