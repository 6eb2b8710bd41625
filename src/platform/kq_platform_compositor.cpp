/*
 * Answers from a forced value when one is set, else asks the X server over Qt's own connection who
 * owns the compositing selection; that answer is not kept, so a manager started or stopped later
 * shows at the next call.
 */
#include "kq_platform_compositor.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdlib>

#include <xcb/xcb.h>

namespace {

int g_answer = -1;

// Whether the selection _NET_WM_CM_S<screen> of the display has an owner.
bool x11CompositorRuns(xcb_connection_t* connection, int screen)
{
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(screen);
    // The 1 looks the atom up without creating it; xcb allocates this reply and the owner's below,
    // and both are freed here.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;   // never interned: nobody ever owned it
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}

} // namespace

bool KQ_Platform_Compositor::isRunning()
{
    if (g_answer >= 0)
        return g_answer == 1;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // No X11 connection, as on Wayland or before the application object exists, counts as
    // composited.
    if (!connection)
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    // The screen number follows the dot of ":0.1"; the default screen is 0.
    const int dot = display.lastIndexOf('.');
    const int colon = display.lastIndexOf(':');
    // ":0.1" has its dot after the colon and gives 1; in "a.b:0" the dot belongs to the host name,
    // so the screen is 0.
    const int screen = dot > colon ? display.mid(dot + 1).toInt() : 0;
    return x11CompositorRuns(connection, screen);
}

void KQ_Platform_Compositor::setAnswer(int answer)
{
    g_answer = answer < 0 ? -1 : (answer > 0 ? 1 : 0);
}
