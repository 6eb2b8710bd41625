/*
 * Turns virtual-key codes into X keycodes and grabs them on the root window, then matches incoming
 * key presses against the list of grabs. Registration translates the key to a keysym and that to a
 * keycode, grabs it under four lock states and only then records it in m_grabs. The event filter,
 * unregistering and the destructor all work from that list, so it must hold exactly what the
 * server has granted.
 */
#include "kq_platform_xcbhotkey.h"

#include <QDebug>
#include <QGuiApplication>

#include <cstdlib>

#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

// The lock modifiers a hot key must not depend on: Caps Lock and Num Lock (Mod2 on every
// common keyboard map).
const quint16 kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
// What a press is compared by: Shift, Control, Mod1 and Mod4. The event's state also carries lock
// and mouse button bits, which must not spoil a match.
const quint16 kHotKeyMasks = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

} // namespace

KQ_Platform_XcbHotKey::KQ_Platform_XcbHotKey(QObject* parent)
    : KQ_Platform_HotKey(parent)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    m_connection = x11 ? x11->connection() : nullptr;
    // Without a connection the members keep their null defaults, isUsable() stays false and no
    // filter is installed.
    if (!m_connection)
        return;
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    m_root = screens.data ? screens.data->root : 0;
    m_keySymbols = xcb_key_symbols_alloc(m_connection);
    qGuiApp->installNativeEventFilter(this);
}

KQ_Platform_XcbHotKey::~KQ_Platform_XcbHotKey()
{
    // An entry exists only after a successful grab, so the connection is set whenever this loop
    // has something to release.
    for (const Grab& g : std::as_const(m_grabs))
        ungrab(g.keycode, g.mask);
    if (m_keySymbols)
        xcb_key_symbols_free(m_keySymbols);
    if (m_connection && qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool KQ_Platform_XcbHotKey::isUsable() const
{
    return m_connection && m_root && m_keySymbols;
}

// Ranges are mapped by offset, as both code sets number these keys consecutively: 0x43 gives XK_a
// + 2, which is XK_c, and 0x74 gives XK_F1 + 4, which is XK_F5. Letters use the lower-case keysym,
// the one the key has without Shift.
quint32 KQ_Platform_XcbHotKey::keysymForVirtualKey(int vk)
{
    if (vk >= 0x30 && vk <= 0x39)   // digits
        return XK_0 + quint32(vk - 0x30);
    if (vk >= 0x41 && vk <= 0x5A)   // letters
        return XK_a + quint32(vk - 0x41);
    if (vk >= 0x70 && vk <= 0x87)   // F1 .. F24
        return XK_F1 + quint32(vk - 0x70);
    if (vk >= 0x60 && vk <= 0x69)   // keypad digits
        return XK_KP_0 + quint32(vk - 0x60);
    switch (vk) {
    case 0x08: return XK_BackSpace;
    case 0x09: return XK_Tab;
    case 0x0D: return XK_Return;
    case 0x13: return XK_Pause;
    case 0x1B: return XK_Escape;
    case 0x20: return XK_space;
    case 0x21: return XK_Prior;
    case 0x22: return XK_Next;
    case 0x23: return XK_End;
    case 0x24: return XK_Home;
    case 0x25: return XK_Left;
    case 0x26: return XK_Up;
    case 0x27: return XK_Right;
    case 0x28: return XK_Down;
    case 0x2C: return XK_Print;
    case 0x2D: return XK_Insert;
    case 0x2E: return XK_Delete;
    case 0x6A: return XK_KP_Multiply;
    case 0x6B: return XK_KP_Add;
    case 0x6D: return XK_KP_Subtract;
    case 0x6E: return XK_KP_Decimal;
    case 0x6F: return XK_KP_Divide;
    case 0xBA: return XK_semicolon;
    // The OEM keys by the character they type, so that the key found is the one that types it
    // on this keyboard's layout ("+" is a shifted "=" on some, a key of its own on others).
    case 0xBB: return XK_plus;
    case 0xBC: return XK_comma;
    case 0xBD: return XK_minus;
    case 0xBE: return XK_period;
    case 0xBF: return XK_slash;
    case 0xC0: return XK_grave;
    case 0xDB: return XK_bracketleft;
    case 0xDC: return XK_backslash;
    case 0xDD: return XK_bracketright;
    case 0xDE: return XK_apostrophe;
    case VkEqual: return XK_equal;
    case VkAsterisk: return XK_asterisk;
    default: return 0;
    }
}

// Alt is taken as Mod1 and the Windows key as Mod4, their usual places on X keyboard maps. Flags
// other than these four are dropped.
quint16 KQ_Platform_XcbHotKey::modifierMask(int modifiers)
{
    quint16 mask = 0;
    if (modifiers & ModAlt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & ModControl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & ModShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & ModWin)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// The server matches a grab's modifiers exactly, hence one grab for each lock state. All four
// succeed or none stays: if the third is refused, the first two are released.
bool KQ_Platform_XcbHotKey::grab(quint8 keycode, quint16 mask)
{
    for (int i = 0; i < 4; ++i) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 1, m_root, mask | kLockMasks[i], keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        // Waits for the server's verdict on this one request; null means the grab was granted.
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            for (int j = 0; j < i; ++j)
                xcb_ungrab_key(m_connection, keycode, m_root, mask | kLockMasks[j]);
            xcb_flush(m_connection);
            return false;
        }
    }
    return true;
}

void KQ_Platform_XcbHotKey::ungrab(quint8 keycode, quint16 mask)
{
    for (quint16 lock : kLockMasks)
        xcb_ungrab_key(m_connection, keycode, m_root, mask | lock);
    // Ungrab requests get no reply, so without the flush they could linger in the output buffer
    // while the key stays taken.
    xcb_flush(m_connection);
}

bool KQ_Platform_XcbHotKey::registerHotKey(int virtualKey, int modifiers)
{
    if (!isUsable())
        return false;
    const int id = hotKeyId(virtualKey, modifiers);
    const quint32 keysym = keysymForVirtualKey(virtualKey);
    xcb_keycode_t* keycodes = keysym ? xcb_key_symbols_get_keycode(m_keySymbols, keysym) : nullptr;
    // The list belongs to the caller and ends with 0. Only its first keycode is used, copied
    // before the list is freed; 0 covers both an unknown code and a key this keyboard lacks.
    const quint8 keycode = keycodes ? keycodes[0] : 0;
    std::free(keycodes);
    if (keycode == 0) {
        qDebug() << "global hot key" << Qt::hex << Qt::showbase << id << "not registered: the key" << virtualKey << "is not on this keyboard";
        return false;
    }
    const quint16 mask = modifierMask(modifiers);
    // Two virtual keys can end at one keycode, such as VkEqual and 0xBB where "+" is a shifted
    // "=". The server would let the same client grab it again, so the clash has to be caught here.
    for (const Grab& g : std::as_const(m_grabs)) {
        if (g.keycode == keycode && g.mask == mask)
            return false;
    }
    if (!grab(keycode, mask)) {
        qDebug() << "global hot key" << Qt::hex << Qt::showbase << id << "not registered: another program holds the key";
        return false;
    }
    m_grabs.append({id, keycode, mask});
    return true;
}

bool KQ_Platform_XcbHotKey::unregisterHotKey(int virtualKey, int modifiers)
{
    const int id = hotKeyId(virtualKey, modifiers);
    for (qsizetype i = 0; i < m_grabs.size(); ++i) {
        if (m_grabs.at(i).id == id) {
            // Releases the keycode stored at registration rather than looking it up again, so it
            // is the one that was grabbed.
            ungrab(m_grabs.at(i).keycode, m_grabs.at(i).mask);
            m_grabs.removeAt(i);
            return true;
        }
    }
    return false;
}

bool KQ_Platform_XcbHotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result)
    if (m_grabs.isEmpty() || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // With Control and Caps Lock down the state is 0x06; the mask leaves 0x04, which equals the
    // grab's Control mask.
    const quint16 state = press->state & kHotKeyMasks;
    for (const Grab& g : std::as_const(m_grabs)) {
        if (g.keycode == press->detail && g.mask == state) {
            emit sigHotKey(g.id);
            // True ends the handling of this event, so Qt does not also deliver the key to a
            // widget.
            return true;
        }
    }
    return false;
}
