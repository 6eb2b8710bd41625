/*
 * Answers two separate questions about Caps Lock from the X server: whether the lock is on, and
 * whether the key is down at this moment. Both ask the server anew at each call and answer false
 * when there is no display.
 */
#include "kq_platform_xkbcapslock.h"

#include <QGuiApplication>

// X11 headers last: they define macros (Bool, Status, None ...) that collide with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

Display* applicationDisplay()
{
    // Null without a QGuiApplication, and also when the application runs on another platform such
    // as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

KQ_Platform_XkbCapsLock::KQ_Platform_XkbCapsLock(_XDisplay* display)
    : m_display(display)
{
}

Display* KQ_Platform_XkbCapsLock::display() const
{
    return m_display ? m_display : applicationDisplay();
}

bool KQ_Platform_XkbCapsLock::isAvailable()
{
    // Asks the application's display, not one handed to a constructor, as there is no object here.
    Display* display = applicationDisplay();
    if (!display)
        return false;
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    return XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor) != 0;
}

bool KQ_Platform_XkbCapsLock::isLocked()
{
    Display* d = display();
    if (!d)
        return false;
    XkbStateRec state{};
    if (XkbGetState(d, XkbUseCoreKbd, &state) != Success)
        return false;
    // Tests the locked modifiers alone, so holding Shift or another key does not count.
    return (state.locked_mods & LockMask) != 0;
}

bool KQ_Platform_XkbCapsLock::isHeld()
{
    Display* d = display();
    if (!d)
        return false;
    const KeyCode code = XKeysymToKeycode(d, XK_Caps_Lock);
    // No key of the present layout gives Caps Lock.
    if (code == 0)
        return false;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    // The key map has one bit for each of 256 key codes: code 66 is bit 2 of byte 8.
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}
