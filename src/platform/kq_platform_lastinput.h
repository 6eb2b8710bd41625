#pragma once

#include <QtGlobal>

// When the user last touched the keyboard or the mouse, on a millisecond tick that wraps
// every 49.7 days (32 bits). The user's presence state polls it to go away after a time without
// input. Tests install a replacement (a clock and an idle source of their own) with setInstance().
class KQ_Platform_LastInput
{
public:
    virtual ~KQ_Platform_LastInput();

    // The tick of the last input, as a signed 32-bit value; -1 when it cannot be read (which
    // is also what a tick with all 32 bits set reads as).
    virtual int lastInputTick() = 0;
    // The tick now.
    virtual quint32 tickCount() = 0;

    // The one in use: a test's replacement, else XScreenSaver's idle time on X11, else the
    // input this application has seen. Made on first use, after the application object.
    static KQ_Platform_LastInput* instance();
    // Not owned; nullptr goes back to the default.
    static void setInstance(KQ_Platform_LastInput* lastInput);

    // Milliseconds of the system's monotonic clock, cut to 32 bits.
    static quint32 systemTickCount();
};

// instance()->lastInputTick().
int getLastInputTick();
// instance()->tickCount().
quint32 getTickCount();
