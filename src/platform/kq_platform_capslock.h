#pragma once

// The state of the Caps Lock key, for the login window's tip. On X11 it comes from XKB; on other
// platforms nothing is known and the tip stays hidden. Tests install a replacement with
// setInstance().
class KQ_Platform_CapsLock
{
public:
    virtual ~KQ_Platform_CapsLock();

    // Caps Lock is toggled on.
    virtual bool isLocked() = 0;
    // The Caps Lock key is held down right now.
    virtual bool isHeld() = 0;

    // The one in use: a test's replacement, else XKB on X11, else a source that reports off.
    // Made on first use, after the application object.
    static KQ_Platform_CapsLock* instance();
    // Not owned; nullptr goes back to the default.
    static void setInstance(KQ_Platform_CapsLock* capsLock);
};

// True when Caps Lock is toggled on and its key is not held down.
bool isCapsLockOn();
