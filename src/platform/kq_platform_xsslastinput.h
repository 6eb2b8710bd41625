#pragma once

#include "kq_platform_lastinput.h"

// Last input on X11: the X server's idle time (XScreenSaver extension), which covers input to
// every program of the display, taken back from the tick now.
class KQ_Platform_XssLastInput : public KQ_Platform_LastInput
{
public:
    int lastInputTick() override;
    quint32 tickCount() override;

    // True when the application runs on X11 and the server offers the extension.
    static bool isAvailable();
    // The server's idle time in ms; false when it cannot be read.
    static bool idleTime(quint32* idleMs);
};
