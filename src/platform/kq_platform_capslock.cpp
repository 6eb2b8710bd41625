#include "kq_platform_capslock.h"

#include "kq_platform_xkbcapslock.h"

#include <QGuiApplication>

namespace {

// Where the state cannot be read: the tip never shows.
class UnknownCapsLock : public KQ_Platform_CapsLock
{
public:
    bool isLocked() override { return false; }
    bool isHeld() override { return false; }
};

KQ_Platform_CapsLock* g_capsLockReplacement = nullptr;

KQ_Platform_CapsLock* makeDefaultCapsLock()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb") && KQ_Platform_XkbCapsLock::isAvailable())
        return new KQ_Platform_XkbCapsLock;
    return new UnknownCapsLock;
}

} // namespace

KQ_Platform_CapsLock::~KQ_Platform_CapsLock() = default;

KQ_Platform_CapsLock* KQ_Platform_CapsLock::instance()
{
    if (g_capsLockReplacement)
        return g_capsLockReplacement;
    static KQ_Platform_CapsLock* const defaultSource = makeDefaultCapsLock();
    return defaultSource;
}

void KQ_Platform_CapsLock::setInstance(KQ_Platform_CapsLock* capsLock)
{
    g_capsLockReplacement = capsLock;
}

bool isCapsLockOn()
{
    KQ_Platform_CapsLock* capsLock = KQ_Platform_CapsLock::instance();
    // Held down while toggling is not "on" yet: the state settles when the key is released.
    return capsLock->isLocked() && !capsLock->isHeld();
}
