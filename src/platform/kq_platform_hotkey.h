#pragma once

#include <QObject>

// The system-wide hot key that brings the client to the front. Keys and modifiers are given as
// the settings build them: a Windows virtual-key code and the flags ModAlt, ModControl, ModShift
// (ModWin for the logo key). A pressed hot key is reported by sigHotKey with its id, the key XOR
// the modifiers. Tests install a replacement with setInstance().
class KQ_Platform_HotKey : public QObject
{
    Q_OBJECT
public:
    enum Modifier { ModAlt = 1, ModControl = 2, ModShift = 4, ModWin = 8 };
    // Codes of our own, in a range Windows leaves unassigned, for two keys it has only on the
    // keypad: the main keyboard's "=" and "*" (on some layouts the shifted "0" and "8", on others
    // keys of their own).
    enum OwnKey { VkEqual = 0xD8, VkAsterisk = 0xD9 };

    explicit KQ_Platform_HotKey(QObject* parent = nullptr);
    ~KQ_Platform_HotKey() override;

    // True when the key is now reserved for the client; false when it is unknown, already
    // registered, taken by another program, or when there is no way to grab keys here.
    virtual bool registerHotKey(int virtualKey, int modifiers) = 0;
    // Gives up the hot key of that id; false when none is registered under it.
    virtual bool unregisterHotKey(int virtualKey, int modifiers) = 0;

    static int hotKeyId(int virtualKey, int modifiers) { return virtualKey ^ modifiers; }

    // The one in use: a test's replacement, else a key grab on X11, else one that refuses every
    // registration and says why. Made on first use, after the application object.
    static KQ_Platform_HotKey* instance();
    // Not owned; nullptr goes back to the default.
    static void setInstance(KQ_Platform_HotKey* hotKey);

signals:
    void sigHotKey(int id);
};

// instance()->registerHotKey(virtualKey, modifiers).
bool registerGlobalHotKey(int virtualKey, int modifiers);
// instance()->unregisterHotKey(virtualKey, modifiers).
bool unregisterGlobalHotKey(int virtualKey, int modifiers);
