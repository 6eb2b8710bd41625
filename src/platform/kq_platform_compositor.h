#pragma once

// Whether a compositing manager runs, which blends translucent windows with what lies below them.
// Without one, X11 shows a window's transparent pixels black, so frames drop their translucent
// shadow margin and the see-through hover strip hides itself. On X11 the manager owns the
// selection _NET_WM_CM_S<screen>; other window systems always composite.
class KQ_Platform_Compositor
{
public:
    static bool isRunning();
    // Tests answer for the display: 1 a compositor runs, 0 none does, -1 the display is asked.
    static void setAnswer(int answer);
};
