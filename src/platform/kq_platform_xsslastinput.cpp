/*
 * Turns the X server's idle time into the tick of the last input. lastInputTick() reads the idle
 * time and the local clock, and settle() compares them with the reading before to decide whether
 * the tick moves. That memory belongs to the object, so readings should reach settle() in the
 * order they were taken.
 */
#include "kq_platform_xsslastinput.h"

#include <QGuiApplication>

// X11 headers last: they define macros (Bool, Status, None ...) that collide with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

Display* x11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool KQ_Platform_XssLastInput::isAvailable()
{
    Display* display = x11Display();
    if (!display)
        return false;
    int eventBase = 0;
    int errorBase = 0;
    return XScreenSaverQueryExtension(display, &eventBase, &errorBase) != 0;
}

// idleMs is written only on success. The info structure is Xlib's to allocate and is freed with
// XFree on both outcomes of the query.
bool KQ_Platform_XssLastInput::idleTime(quint32* idleMs)
{
    Display* display = x11Display();
    if (!display)
        return false;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info)
        return false;
    const bool ok = XScreenSaverQueryInfo(display, DefaultRootWindow(display), info) != 0;
    if (ok)
        *idleMs = quint32(info->idle);
    XFree(info);
    return ok;
}

int KQ_Platform_XssLastInput::lastInputTick()
{
    quint32 idle = 0;
    // A failed reading returns before settle(), so the remembered tick and idle time stay as they
    // were.
    if (!idleTime(&idle))
        return -1;
    return int(settle(systemTickCount(), idle));
}

// First reading now 10000, idle 3000: tick 7000. Then now 11005, idle 4000: 7005 is within the
// tolerance, so 7000 stays. Then now 15000, idle 200: the idle time fell, so the tick is 14800.
quint32 KQ_Platform_XssLastInput::settle(quint32 now, quint32 idleMs)
{
    const quint32 tick = now - idleMs;
    // Signed 32-bit difference: right across the wrap of the tick.
    const bool input = !m_hasReading || idleMs < m_idle || qint32(tick - m_tick) > qint32(kToleranceMs);
    // Stored even when the tick stays, because the next call must compare with the latest idle
    // time.
    m_idle = idleMs;
    if (input) {
        m_tick = tick;
        m_hasReading = true;
    }
    return m_tick;
}

quint32 KQ_Platform_XssLastInput::tickCount()
{
    return systemTickCount();
}
