#pragma once

#include "kq_platform_keepontop.h"

// Keep-on-top on X11: the window manager's "_NET_WM_STATE_ABOVE" state, asked for by a client
// message to the root window (an unmapped window gets the state in its property, read when it
// is mapped).
class KQ_Platform_XcbKeepOnTop : public KQ_Platform_KeepOnTop
{
public:
    bool setKeepOnTop(QWidget* window, bool on) override;

    // True when the application runs on X11.
    static bool isAvailable();
};
