#pragma once

class QWidget;

// Keeps a top-level window above the others without changing its Qt window flags (changing
// them would re-create the native window). The window manager is asked for the state. Tests
// install a replacement with setInstance().
class KQ_Platform_KeepOnTop
{
public:
    virtual ~KQ_Platform_KeepOnTop();

    // Asks for (on) or drops (off) the above-others state of the window; false when the request
    // could not be made here (no window manager protocol, no native window).
    virtual bool setKeepOnTop(QWidget* window, bool on) = 0;

    // The one in use: a test's replacement, else the X11 window manager's state on X11, else one
    // that does nothing and answers false. Made on first use, after the application object.
    static KQ_Platform_KeepOnTop* instance();
    // Not owned; nullptr goes back to the default.
    static void setInstance(KQ_Platform_KeepOnTop* keepOnTop);
};

// instance()->setKeepOnTop(window, on).
bool setWindowKeepOnTop(QWidget* window, bool on);
