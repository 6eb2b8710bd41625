/*
 * Reads a selection, such as the clipboard, over an X connection of its own, with limits on size
 * and waiting time. The owner is asked to copy the data into a property of a small private window;
 * the reader waits for its notice and takes the property. Large data comes in pieces by the INCR
 * protocol, where deleting the property requests the next piece, so reading, deleting and waiting
 * must keep their order.
 */
#include "kq_platform_xcbselection.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <poll.h>

namespace {

// xcb hands out replies and events allocated with malloc, so they need free() rather than delete.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect
{
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// A property's value is asked for in pieces of at most this many 32-bit units (16 MB).
constexpr uint32_t PieceLongs = 1u << 22;

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The next event that fits, waiting waitMs at most; null when none came or the connection broke.
template <class Fits>
Reply<xcb_generic_event_t> waitFor(xcb_connection_t* c, int waitMs, Fits fits)
{
    // One clock covers the whole wait, so unrelated events do not extend it: with waitMs 500 and
    // 480 ms gone, the next poll lasts 20 ms at most. Events that do not fit are dropped for good.
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The queue is emptied before sleeping, because xcb may have read events off the socket
        // already while it fetched a reply; poll() would not wake for those.
        while (xcb_generic_event_t* next = xcb_poll_for_event(c)) {
            Reply<xcb_generic_event_t> event(next);
            if (fits(event.get()))
                return event;
        }
        const qint64 left = waitMs - clock.elapsed();
        if (xcb_connection_has_error(c) || left <= 0)
            return {};
        pollfd wake{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&wake, 1, int(left));
    }
}

// The property is deleted only for Whole; after the other two it stays, so the owner is not asked
// for more.
enum class Taken { Whole, TooLarge, Failed };

// The property's whole value appended to out, then the property deleted (which, in an incremental
// transfer, asks the owner for the next piece).
Taken takeProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, qint64 maxBytes, QByteArray* out, xcb_atom_t* type)
{
    for (uint32_t offset = 0;;) {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset, PieceLongs), nullptr));
        if (!reply)
            return Taken::Failed;
        *type = reply->type;
        const int length = xcb_get_property_value_length(reply.get());
        // Counts what out already holds, so in an incremental transfer the limit applies to the
        // sum of the pieces. Exactly maxBytes still passes.
        if (qint64(out->size()) + length > maxBytes)
            return Taken::TooLarge;
        out->append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        if (reply->bytes_after == 0 || length <= 0)
            break;
        // The offset counts 32-bit units and the length bytes: a full piece of 16777216 bytes
        // moves it on by 4194304.
        offset += uint32_t(length / 4);
    }
    xcb_delete_property(c, window, property);
    xcb_flush(c);
    return Taken::Whole;
}

} // namespace

// Empty when the application is not on X11, so a display named only in the environment does not
// count then.
QByteArray KQ_Platform_XcbSelection::displayName()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return QByteArray();
    if (Display* display = x11->display())
        return QByteArray(XDisplayString(display));
    return qgetenv("DISPLAY");
}

KQ_Platform_XcbSelection::Reading KQ_Platform_XcbSelection::read(const QByteArray& display, const QByteArray& selection,
                                                                  const QByteArray& format, qint64 maxBytes, int waitMs)
{
    Reading reading;
    // With a separate connection the waits below take no events from Qt's queue. Closing it on
    // return also destroys the window and its property. xcb_connect never returns null, so failure
    // shows only in xcb_connection_has_error.
    const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr));
    xcb_connection_t* c = connection.get();
    const xcb_screen_t* screen = xcb_connection_has_error(c) ? nullptr : xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return reading;
    // A window of its own, told of changes to its properties, receives the copy.
    const xcb_window_t window = xcb_generate_id(c);
    // Without this mask no property events would arrive and an incremental transfer would stall
    // after its first step.
    const uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, events);
    const xcb_atom_t property = atom(c, QByteArrayLiteral("KQ_SELECTION"));
    const xcb_atom_t incremental = atom(c, QByteArrayLiteral("INCR"));
    xcb_convert_selection(c, window, atom(c, selection), atom(c, format), property, XCB_CURRENT_TIME);
    xcb_flush(c);

    const Reply<xcb_generic_event_t> notified = waitFor(c, waitMs, [window](const xcb_generic_event_t* e) {
        return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY && reinterpret_cast<const xcb_selection_notify_event_t*>(e)->requestor == window;
    });
    if (!notified)
        return reading;
    // The owner, or the server when there is no owner, reports a refusal by naming no property.
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(notified.get())->property == XCB_ATOM_NONE) {
        reading.outcome = Outcome::Refused;
        return reading;
    }
    xcb_atom_t type = XCB_ATOM_NONE;
    // Kept apart from reading.bytes, since for INCR this value is only a size hint and not part of
    // the data.
    QByteArray first;
    Taken taken = takeProperty(c, window, property, maxBytes, &first, &type);
    // An owner that has nothing in that format may still answer, with nothing.
    if (taken == Taken::Whole && type != incremental) {
        reading.outcome = first.isEmpty() ? Outcome::Refused : Outcome::Read;
        reading.bytes = first;
        return reading;
    }
    // In pieces: deleting the property asked for the first; each new value is the next, an empty
    // one the end.
    const auto newValue = [window, property](const xcb_generic_event_t* e) {
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        // Our own deletions raise events for this property too, told apart by their state. The
        // event for the INCR value itself preceded the owner's notice and was dropped by the first
        // wait.
        return (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && changed->window == window && changed->atom == property
            && changed->state == XCB_PROPERTY_NEW_VALUE;
    };
    while (taken == Taken::Whole) {
        // Each piece gets the full waitMs, so a long transfer may take longer than that in total.
        if (!waitFor(c, waitMs, newValue))
            return reading;
        const qsizetype before = reading.bytes.size();
        taken = takeProperty(c, window, property, maxBytes, &reading.bytes, &type);
        // An unchanged size marks the empty piece that ends the transfer: pieces of 65536, 1000
        // and 0 bytes give 66536 bytes and Read.
        if (taken == Taken::Whole && reading.bytes.size() == before) {
            reading.outcome = reading.bytes.isEmpty() ? Outcome::Refused : Outcome::Read;
            return reading;
        }
    }
    // Reached when a take failed or passed the limit, the first one included; the partial copy is
    // dropped.
    reading.bytes.clear();
    reading.outcome = taken == Taken::TooLarge ? Outcome::TooLarge : Outcome::NoAnswer;
    return reading;
}
