/*
 * Runs an openbox process on the test's display and asks the X server what that manager has done
 * with windows. The questions go over an xcb connection separate from Qt's, each a blocking round
 * trip whose missing reply turns into a fallback value. start() polls runs() until the manager
 * answers for the display, and holdInUnsizedFrame() uses both connections: its own to watch for
 * the frame, Qt's to stop the server for other clients.
 */
#include "kq_windowmanager.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>

KqWindowManager::KqWindowManager()
    : m_c(xcb_connect(nullptr, nullptr))
{
    // xcb_connect() gives an object even when it fails, so the destructor can disconnect it either
    // way; m_root then stays XCB_WINDOW_NONE, on which start() and runs() give up.
    if (!xcb_connection_has_error(m_c))
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
}

KqWindowManager::~KqWindowManager()
{
    stop();
    xcb_disconnect(m_c);
}

bool KqWindowManager::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

QString KqWindowManager::start()
{
    if (!installed())
        return QStringLiteral("openbox is not installed");
    if (m_root == XCB_WINDOW_NONE)
        return QStringLiteral("no X display");
    if (runs())
        return QStringLiteral("the display already has a window manager");
    m_wm.setProgram(QStandardPaths::findExecutable(QStringLiteral("openbox")));
    m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_wm.setStandardOutputFile(QProcess::nullDevice());
    // Set in the child before openbox is executed, and kept across that. The kernel sends the
    // signal when the thread that started the process ends, so call start() from a thread that
    // lasts as long as the tests.
    m_wm.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_wm.start();
    if (!m_wm.waitForStarted())
        return QStringLiteral("openbox did not start");
    const QDeadlineTimer deadline(20000);
    while (!runs()) {
        if (deadline.hasExpired() || m_wm.state() == QProcess::NotRunning)
            return QStringLiteral("openbox did not take the display");
        QThread::msleep(20);
    }
    return QString();
}

void KqWindowManager::stop()
{
    if (m_wm.state() == QProcess::NotRunning)
        return;
    m_wm.terminate();
    if (!m_wm.waitForFinished(10000)) {
        m_wm.kill();
        m_wm.waitForFinished(5000);
    }
}

bool KqWindowManager::runs() const
{
    if (m_root == XCB_WINDOW_NONE)
        return false;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return false;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::free(atom);
    xcb_window_t check = XCB_WINDOW_NONE;
    // A property that is not set comes back as a reply of length zero, which leaves check at
    // XCB_WINDOW_NONE.
    if (reply && xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        check = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    if (check == XCB_WINDOW_NONE)
        return false;
    // A manager that has gone may leave the property behind, not its window.
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, check), nullptr);
    const bool alive = geometry != nullptr;
    std::free(geometry);
    return alive;
}

QPoint KqWindowManager::placeOnScreen(xcb_window_t window) const
{
    xcb_translate_coordinates_reply_t* reply =
        xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
    // X coordinates are 16 bits wide, so this point cannot be mistaken for a real place.
    if (!reply)
        return QPoint(-100000, -100000);
    const QPoint at(reply->dst_x, reply->dst_y);
    std::free(reply);
    return at;
}

xcb_window_t KqWindowManager::parentOf(xcb_window_t window) const
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
    const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return parent;
}

bool KqWindowManager::holdInUnsizedFrame(QWidget* shown) const
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !shown)
        return false;
    xcb_connection_t* qt = x11->connection();
    const auto id = xcb_window_t(shown->winId());
    // Qt's buffered requests must reach the server first, or the loop below could wait for a
    // window the manager has not been told of.
    xcb_flush(qt);
    // Qt's events are not read meanwhile.
    QElapsedTimer waited;
    waited.start();
    while (parentOf(id) == m_root && waited.elapsed() < 10000) {
    }
    // From here the server answers Qt's connection alone: a query on m_c, such as parentOf(),
    // would block until the ungrab.
    xcb_grab_server(qt);
    bool unsized = false;
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(qt, xcb_query_tree(qt, id), nullptr)) {
        xcb_get_geometry_reply_t* frame = xcb_get_geometry_reply(qt, xcb_get_geometry(qt, tree->parent), nullptr);
        unsized = tree->parent != m_root && frame && frame->width == 1 && frame->height == 1;
        std::free(frame);
        std::free(tree);
    }
    if (unsized)
        QTest::qWait(200);
    xcb_ungrab_server(qt);
    // The ungrab is only buffered until this flush; without it the manager could stay frozen.
    xcb_flush(qt);
    return unsized;
}
