#include "kq_platform_windowplace.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>

#include <cstdlib>

#include <xcb/xcb.h>

bool KQ_Platform_WindowPlace::realPosition(const QWidget* window, QPoint* position)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto id = xcb_window_t(window->effectiveWinId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!id || !screen)
        return false;
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr);
    if (!reply)
        return false;
    if (position)
        *position = QPoint(reply->dst_x, reply->dst_y);
    std::free(reply);
    return true;
}

bool KQ_Platform_WindowPlace::followRealPosition(QWidget* window)
{
    QPoint real;
    if (!window || !window->isVisible() || !realPosition(window, &real))
        return false;
    const QPoint known = window->geometry().topLeft();
    if (real == known)
        return false;
    // The window manager is asked to keep the frame where it is; Qt's geometry is right at once.
    window->move(window->pos() + (real - known));
    return true;
}
