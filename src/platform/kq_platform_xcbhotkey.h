#pragma once

#include "kq_platform_hotkey.h"

#include <QAbstractNativeEventFilter>
#include <QList>

struct xcb_connection_t;
struct _XCBKeySymbols;

// The hot key on X11: a passive grab of the key on the root window, so that the X server hands
// the key to the client whichever window has the focus; a native event filter turns the key
// press into sigHotKey. Each key is grabbed also with Caps Lock and Num Lock on.
class KQ_Platform_XcbHotKey : public KQ_Platform_HotKey, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit KQ_Platform_XcbHotKey(QObject* parent = nullptr);
    ~KQ_Platform_XcbHotKey() override;

    // False when the application does not run on X11.
    bool isUsable() const;

    bool registerHotKey(int virtualKey, int modifiers) override;
    bool unregisterHotKey(int virtualKey, int modifiers) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X keysym of a Windows virtual-key code; 0 for a code without one.
    static quint32 keysymForVirtualKey(int virtualKey);
    // The X modifier mask of the Windows modifier flags.
    static quint16 modifierMask(int modifiers);

private:
    struct Grab
    {
        int id;
        quint8 keycode;
        quint16 mask;
    };

    // Grabs (or ungrabs) keycode with mask and every lock combination; false when the server
    // refused one (the grabs made are taken back).
    bool grab(quint8 keycode, quint16 mask);
    void ungrab(quint8 keycode, quint16 mask);

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    _XCBKeySymbols* m_keySymbols = nullptr;
    QList<Grab> m_grabs;
};
