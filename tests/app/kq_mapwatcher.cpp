/*
 * Listens on the root window for top-level windows being created, moved and mapped. The events
 * wait on the watcher's own connection until drain reads them; it keeps the latest rectangle of
 * each window and, at a map event, stores the one known at that moment. offScreen drains first,
 * then compares the stored places with the screen.
 */
#include "kq_mapwatcher.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdlib>

KqMapWatcher::KqMapWatcher()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_screen = QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // From here on every map at the top level reaches this connection.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

KqMapWatcher::~KqMapWatcher()
{
    xcb_disconnect(m_connection);
}

void KqMapWatcher::drain()
{
    if (xcb_connection_has_error(m_connection))
        return;
    // Whatever the client asked for has reached the server.
    QCoreApplication::processEvents();
    // The reply is not needed, only the round trip: events the server sent before it have arrived
    // by then, so the polling below finds them without waiting.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit marks events another client sent; without the mask those would match no
        // case.
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            m_places.insert(created->window, QRect(created->x, created->y, created->width, created->height));
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            m_places.insert(configured->window, QRect(configured->x, configured->y, configured->width, configured->height));
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            m_mapped.append({mapped->window, m_places.value(mapped->window)});
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
}

QList<QPair<quint32, QRect>> KqMapWatcher::offScreen()
{
    drain();
    QList<QPair<quint32, QRect>> outside;
    for (const auto& [window, place] : std::as_const(m_mapped)) {
        // One shared pixel counts as on the screen: at a width of 1920, a window at x 1919 touches
        // it and one at x 1920 does not.
        if (!place.intersects(m_screen))
            outside.append({window, place});
    }
    return outside;
}
