/*
 * Chooses the object behind the global hot key calls and forwards them to it. The default is built
 * at the first request made without a replacement and kept for the rest of the run. A replacement
 * goes before it for as long as it is set.
 */
#include "kq_platform_hotkey.h"

#include "kq_platform_xcbhotkey.h"

#include <QDebug>
#include <QGuiApplication>

namespace {

// Off X11 there is no way for a program to reserve a key for the whole desktop.
class UnavailableHotKey : public KQ_Platform_HotKey
{
public:
    bool registerHotKey(int virtualKey, int modifiers) override
    {
        // The id is logged in hex: key 0x41 with ModAlt and ModControl (3) reads 0x42.
        qDebug() << "global hot key" << Qt::hex << Qt::showbase << hotKeyId(virtualKey, modifiers)
                 << "not registered: global hot keys need an X11 display, this one is"
                 << QGuiApplication::platformName();
        return false;
    }

    bool unregisterHotKey(int, int) override { return false; }
};

KQ_Platform_HotKey* g_hotKeyReplacement = nullptr;

KQ_Platform_HotKey* makeDefaultHotKey()
{
    // Before the application object exists the platform name is empty, and the refusing object
    // would then be kept for good.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto* grab = new KQ_Platform_XcbHotKey;
        if (grab->isUsable())
            return grab;
        delete grab;
    }
    return new UnavailableHotKey;
}

} // namespace

KQ_Platform_HotKey::KQ_Platform_HotKey(QObject* parent)
    : QObject(parent)
{
}

KQ_Platform_HotKey::~KQ_Platform_HotKey() = default;

KQ_Platform_HotKey* KQ_Platform_HotKey::instance()
{
    if (g_hotKeyReplacement)
        return g_hotKeyReplacement;
    // Never destroyed: its native event filter must not be taken off a dead application.
    static KQ_Platform_HotKey* const defaultHotKey = makeDefaultHotKey();
    return defaultHotKey;
}

void KQ_Platform_HotKey::setInstance(KQ_Platform_HotKey* hotKey)
{
    // Only the pointer changes: keys registered with the earlier object and connections to its
    // sigHotKey stay with it.
    g_hotKeyReplacement = hotKey;
}

bool registerGlobalHotKey(int virtualKey, int modifiers)
{
    return KQ_Platform_HotKey::instance()->registerHotKey(virtualKey, modifiers);
}

bool unregisterGlobalHotKey(int virtualKey, int modifiers)
{
    return KQ_Platform_HotKey::instance()->unregisterHotKey(virtualKey, modifiers);
}
