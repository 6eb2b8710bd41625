/*
 * Sets or clears the keep-above state of a top-level window by one of two routes. A visible window
 * has the window manager asked through a message to the root window; one not shown has its state
 * property rewritten directly. Both need the same atoms and the native window's id, which are
 * collected first.
 */
#include "kq_platform_xcbkeepontop.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

namespace {

xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The atom is created if the server does not know it yet, so XCB_ATOM_NONE here means that the
// request failed.
xcb_atom_t internAtom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, name.size(), name.constData()), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Asked of the server for this very window, so the root is that of the screen it is on.
xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree)
        return XCB_WINDOW_NONE;
    const xcb_window_t root = tree->root;
    std::free(tree);
    return root;
}

// The state list of an unmapped window, with the atom added or removed.
void rewriteStateProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t state, xcb_atom_t above, bool on)
{
    // Other states are kept in their order and the atom is left out while copying, so adding it
    // twice cannot list it twice: {A, above, B} becomes {A, B, above} when on and {A, B} when off.
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (reply) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            if (values[i] != above)
                atoms.push_back(values[i]);
        std::free(reply);
    }
    if (on)
        atoms.push_back(above);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()), atoms.data());
}

} // namespace

bool KQ_Platform_XcbKeepOnTop::isAvailable()
{
    return x11Connection() != nullptr;
}

bool KQ_Platform_XcbKeepOnTop::setKeepOnTop(QWidget* window, bool on)
{
    xcb_connection_t* c = x11Connection();
    // Tested before winId(), which would itself create a native window. A child widget may be
    // passed, as its top-level window is the one used.
    if (!c || !window || !window->window()->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto id = xcb_window_t(window->window()->winId());
    const xcb_atom_t state = internAtom(c, QByteArrayLiteral("_NET_WM_STATE"));
    const xcb_atom_t above = internAtom(c, QByteArrayLiteral("_NET_WM_STATE_ABOVE"));
    const xcb_window_t root = rootOf(c, id);
    if (state == XCB_ATOM_NONE || above == XCB_ATOM_NONE || root == XCB_WINDOW_NONE)
        return false;

    if (!window->window()->isVisible()) {
        rewriteStateProperty(c, id, state, above, on);
    } else {
        // _NET_WM_STATE request: action 1 add / 0 remove, the state, no second state, source 1
        // (a normal application).
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = id;
        event.type = state;
        event.data.data32[0] = on ? 1 : 0;
        event.data.data32[1] = above;
        event.data.data32[2] = 0;
        event.data.data32[3] = 1;
        // The window manager is the client that listens on the root with the redirect mask, so it
        // is the one that receives this event.
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
    }
    // Neither route waits for an answer: true means that the request was sent, not that the
    // manager granted it.
    xcb_flush(c);
    return true;
}
