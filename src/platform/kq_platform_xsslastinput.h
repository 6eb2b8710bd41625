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

    // The tick of the last input from an idle time read at the tick now. The server's idle time
    // and the local clock are read at two moments, so "now - idle" wobbles by a few ms without any
    // input; the tick answered before stays unless input happened: the idle time went down, or
    // the last input moved later by more than the tolerance.
    quint32 settle(quint32 now, quint32 idleMs);
    static constexpr quint32 kToleranceMs = 1000;

private:
    bool m_hasReading = false;
    quint32 m_tick = 0;
    quint32 m_idle = 0;
};
