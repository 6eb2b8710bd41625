#pragma once

#include "kq_platform_capslock.h"

struct _XDisplay;

// Caps Lock on X11: the locked modifiers of the core keyboard (XKB) and the key map of the keys
// held down, read from the application's display or from one given (tests).
class KQ_Platform_XkbCapsLock : public KQ_Platform_CapsLock
{
public:
    // display null: the display of the running X11 application.
    explicit KQ_Platform_XkbCapsLock(_XDisplay* display = nullptr);

    bool isLocked() override;
    bool isHeld() override;

    // True when the application runs on X11 and the server offers XKB.
    static bool isAvailable();

private:
    _XDisplay* display() const;

    _XDisplay* m_display;
};
