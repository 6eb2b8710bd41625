// On a real X server: keep-on-top is asked of the window manager as its "_NET_WM_STATE_ABOVE"
// state, by a client message for a shown window and in the state list of one not shown yet.

#include "kq_platform_keepontop.h"
#include "kq_platform_xcbkeepontop.h"
#include "kq_testenv.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

namespace {

// Asks the server and waits for its answer. The 0 for only_if_exists makes the server create a
// name it does not know yet, so XCB_ATOM_NONE comes back only when there is no reply.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    const QByteArray n(name);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, n.size(), n.constData()), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Reads the property afresh from the server on each call, so it can be polled. The list is empty
// when the window has no such property or the request fails; at most 64 atoms are read.
std::vector<xcb_atom_t> states(xcb_connection_t* c, xcb_window_t w)
{
    std::vector<xcb_atom_t> out;
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    if (r) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        // The length is in bytes: two atoms give 8 / 4 = 2 entries. The values lie inside the
        // reply, so they are copied before it is freed.
        out.assign(v, v + xcb_get_property_value_length(r) / int(sizeof(xcb_atom_t)));
        std::free(r);
    }
    return out;
}

bool holds(const std::vector<xcb_atom_t>& list, xcb_atom_t a)
{
    for (xcb_atom_t x : list)
        if (x == a)
            return true;
    return false;
}

} // namespace

class TestKeepOnTop : public QObject
{
    Q_OBJECT

private:
    xcb_connection_t* m_conn = nullptr;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        // The cast gives null for another implementation, which would leave the tests below
        // checking the wrong one.
        QVERIFY(dynamic_cast<KQ_Platform_XcbKeepOnTop*>(KQ_Platform_KeepOnTop::instance()));
        m_conn = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when connecting failed, so the error state has to be
        // asked for too.
        QVERIFY(m_conn && !xcb_connection_has_error(m_conn));
    }
    void cleanupTestCase()
    {
        // Still null when initTestCase skipped or failed before connecting.
        if (m_conn)
            xcb_disconnect(m_conn);
    }

    void windowNotShownCarriesTheStateInItsList()
    {
        QWidget w;
        w.setAttribute(Qt::WA_NativeWindow);
        // winId() gives an X window without show(), so it is not mapped yet.
        const auto id = xcb_window_t(w.winId());
        const xcb_atom_t above = atom(m_conn, "_NET_WM_STATE_ABOVE");
        const xcb_atom_t other = atom(m_conn, "_NET_WM_STATE_SKIP_PAGER");
        // An unrelated state is put in the list first, to show that adding and removing "above"
        // keeps the other entries.
        xcb_change_property(m_conn, XCB_PROP_MODE_REPLACE, id, atom(m_conn, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &other);
        xcb_flush(m_conn);

        QVERIFY(setWindowKeepOnTop(&w, true));
        // The change arrives over another connection, so it is polled for.
        QTRY_VERIFY(holds(states(m_conn, id), above));
        QVERIFY(holds(states(m_conn, id), other));
        QVERIFY(setWindowKeepOnTop(&w, false));
        QTRY_VERIFY(!holds(states(m_conn, id), above));
        QVERIFY(holds(states(m_conn, id), other));
    }

    void shownWindowAsksTheWindowManager()
    {
        // This connection plays the window manager: it receives the requests sent to the root.
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        // Only one client at a time may select this mask on the root; the server refuses it with
        // an error when a window manager already has it.
        xcb_generic_error_t* error =
            xcb_request_check(m_conn, xcb_change_window_attributes_checked(m_conn, screen->root, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            std::free(error);
            QSKIP("a window manager runs on this display");
        }
        QWidget w;
        w.resize(50, 50);
        w.show();

        // Requests of the widget's mapping may come first; wait for the state request.
        const auto id = xcb_window_t(w.winId());
        QVERIFY(setWindowKeepOnTop(&w, true));
        const xcb_atom_t state = atom(m_conn, "_NET_WM_STATE");
        const xcb_atom_t above = atom(m_conn, "_NET_WM_STATE_ABOVE");
        bool seen = false;
        QElapsedTimer clock;
        clock.start();
        while (!seen && clock.elapsed() < 3000) {
            QCoreApplication::processEvents();
            while (xcb_generic_event_t* e = xcb_poll_for_event(m_conn)) {
                // The top bit marks events sent by a client: a client message, 33, arrives as 161,
                // and 161 & 0x7f is 33 again.
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    // In a state request the first word is the action, where 1 means add, and the
                    // second the state it concerns.
                    auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                    // The toolkit sends state requests of its own; ours adds "above".
                    if (m->window == id && m->type == state && m->data.data32[0] == 1u && m->data.data32[1] == above)
                        seen = true;
                } else if ((e->response_type & 0x7f) == XCB_MAP_REQUEST) {
                    auto* m = reinterpret_cast<xcb_map_request_event_t*>(e);
                    // With the redirect held, show() only produces this request; the window stays
                    // unmapped unless it is mapped here.
                    xcb_map_window(m_conn, m->window);
                    xcb_flush(m_conn);
                }
                std::free(e);
            }
            QTest::qWait(10);
        }
        // Gives the redirect back before the check, since a failing QVERIFY returns at once and
        // would leave it held.
        const uint32_t none = 0;
        xcb_change_window_attributes(m_conn, screen->root, XCB_CW_EVENT_MASK, &none);
        xcb_flush(m_conn);
        QVERIFY(seen);
    }
};

KQ_TEST_MAIN(TestKeepOnTop)
#include "tst_kq_platform_keepontop_xcb.moc"
