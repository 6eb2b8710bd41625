/*
 * Runs the client as a process of its own and works it from outside, with xdotool as the user's
 * mouse and keys. KqPeerWindows, asked with the client's data folder, gives windows and widgets by
 * name with the rectangles the client tells, while XScreen gives the rectangles the X server has.
 * A click joins the two: drawn finds the window on the screen and drawnIn shifts the widget's
 * rectangle to match. The constructor prepares the folders, unusable tells whether a run can work,
 * and start comes before the steps that follow.
 */
#include "kq_outsideclient.h"

#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

#include <xcb/xcb.h>

// The windows a process has mapped, as the X server draws them: asked on a connection of the
// test's own, looking into the frames of the window manager.
class KqOutsideClient::XScreen
{
public:
    XScreen()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        // On an error the root and the atom stay at none, which is what usable() tests.
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const char name[] = "_NET_WM_PID";
        // The 0 has the server make the atom if nobody has yet, so it is valid even before the
        // first client sets the property. The length leaves out the string's closing zero.
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof(name) - 1, name), nullptr);
        if (atom)
            m_pidAtom = atom->atom;
        std::free(atom);
    }
    // xcb_connect returns an object even when it fails, and that one has to be released too.
    ~XScreen() { xcb_disconnect(m_c); }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool usable() const { return m_root != XCB_WINDOW_NONE && m_pidAtom != XCB_ATOM_NONE; }

    // The screen rectangles of the process's viewable windows.
    QList<QRect> windowsOf(qint64 pid) const
    {
        QList<QRect> found;
        collect(m_root, pid, 0, &found);
        return found;
    }

private:
    // Walks down the window tree from the root. A window of the process is recorded and not looked
    // into, so its child windows do not appear as windows of their own. Others are searched while
    // depth is below 2, which reaches three levels: the root's children, their children and one
    // more.
    void collect(xcb_window_t parent, qint64 pid, int depth, QList<QRect>* found) const
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, parent), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const xcb_window_t w = children[i];
            xcb_get_window_attributes_reply_t* attributes =
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            // A window that is not viewable is passed over with everything inside it.
            if (!viewable)
                continue;
            if (pidOf(w) == pid) {
                xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
                // Geometry gives a position relative to the parent, which inside a frame is not
                // the place on the screen. Translating the window's own origin to the root does:
                // at (4, 24) in a borderless frame at (100, 50) it gives (104, 74).
                xcb_translate_coordinates_reply_t* at =
                    xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, w, m_root, 0, 0), nullptr);
                if (geometry && at)
                    found->append(QRect(at->dst_x, at->dst_y, geometry->width, geometry->height));
                std::free(geometry);
                std::free(at);
            } else if (depth < 2) {
                // A frame of the window manager holds the client's window.
                collect(w, pid, depth + 1, found);
            }
        }
        std::free(tree);
    }

    qint64 pidOf(xcb_window_t window) const
    {
        // One 32-bit unit is read from the start of the property, which is left in place. A window
        // without it gives -1, which is no process's id.
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            pid = *static_cast<const quint32*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

KqOutsideClient::KqOutsideClient()
    : m_screen(std::make_unique<XScreen>())
{
    // Each early return leaves m_data empty, and unusable() reports that; it is therefore set
    // last, once folder and settings file are there.
    if (!m_root.isValid())
        return;
    m_env = KqTest::clientEnvironment(m_root.path());
    if (m_env.isEmpty())
        return;
    const QString data = m_root.path() + QStringLiteral("/XDG_DATA_HOME/Calvrenna");
    if (!QDir().mkpath(data))
        return;
    QFile settings(data + QStringLiteral("/appcfg.ini"));
    if (!settings.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    // Written before the client starts, so that its first reading of the settings finds the
    // language.
    settings.write("[KQ_Setting]\nLanguage=zh_CN\n");
    m_data = data;
}

KqOutsideClient::~KqOutsideClient()
{
    // The process must be stopped while m_root still exists, since its data folder lies in there.
    stop();
}

QString KqOutsideClient::unusable() const
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs an X display (run by the test command under Xvfb)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("needs xdotool for the user's mouse and keys");
    if (!m_screen->usable())
        return QStringLiteral("the X server cannot be asked for the client's windows");
    if (m_data.isEmpty())
        return QStringLiteral("the client's folders could not be made");
    return QString();
}

void KqOutsideClient::start()
{
    m_client.setProcessEnvironment(m_env);
    // The client's error output goes straight to the test's own, so its messages can be read
    // beside the test's.
    m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_client.start(KqTest::appDir() + QStringLiteral("/Calvrenna"), {});
    QVERIFY(m_client.waitForStarted(10000));
}

void KqOutsideClient::signIn()
{
    const QString login = QStringLiteral("KQ_Login_WMainFrame");
    const std::optional<Shown> window = waitForWindow(login, 30000);
    QVERIFY(window);
    // The client may tell of a window before the server has it viewable at that size, and a click
    // needs the drawn place.
    QTRY_VERIFY_WITH_TIMEOUT(drawn(*window), 10000);
    // Only the first field is waited for; the password field and the button are looked up once, as
    // parts of the same form.
    const std::optional<Shown> account = waitForWidget(login, QStringLiteral("m_edtUserName"));
    QVERIFY(account);
    QVERIFY(click(*window, *account));
    // Whatever the field already holds is selected and deleted, so the typed account stands alone.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("291000001")});
    const std::optional<Shown> password = shownNow(login, QStringLiteral("m_edtPassWord"));
    QVERIFY(password);
    QVERIFY(click(*window, *password));
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("demo1234")});
    const std::optional<Shown> button = shownNow(login, QStringLiteral("m_btnLogin"));
    QVERIFY(button);
    QVERIFY(click(*window, *button));
    QVERIFY(waitForWindow(QStringLiteral("KQ_MainFrame_WMainFrame"), 30000));
}

void KqOutsideClient::startAndSignIn()
{
    // A failed QVERIFY only returns from the method it stands in, so the test's state has to be
    // asked before going on.
    start();
    if (!QTest::currentTestFailed())
        signIn();
}

void KqOutsideClient::dockMainWindow(int left, bool slide)
{
    const QString main = QStringLiteral("KQ_MainFrame_WMainFrame");
    const std::optional<Shown> window = waitForWindow(main);
    QVERIFY(window);
    const std::optional<Shown> title = shownNow(main, QStringLiteral("m_titleLable"));
    QVERIFY(title);
    QTRY_VERIFY_WITH_TIMEOUT(drawn(*window), 10000);
    // The optional can be read without a check because the wait above has just seen it filled; the
    // window must not change size in between.
    const QRect at = *drawn(*window);
    // The title is the handle, and the pointer travels as far as the window should. Drawn at (300,
    // 200) with left 100, it is dragged by (-200, -220), which brings its corner to (100, -20).
    const QPoint grip = drawnIn(at, *window, *title).center();
    // Right to -20: a step that would take the top beyond it is refused whole.
    drag(grip, grip - QPoint(at.left() - left, at.top() + 20));
    QVERIFY(waitForMainWindow([&](const QRect& r) { return r.topLeft() == QPoint(left, -20); }));
    if (!slide)
        return;
    // The pointer rests 100 pixels beyond the right edge, so it has left the window, and the top
    // is expected to go higher than -20.
    pointerTo(QPoint(left + at.width() + 100, at.center().y()));
    QVERIFY(waitForMainWindow([](const QRect& r) { return r.top() < -20; }));
    // Touching the top of the screen, halfway along the window, is expected to bring it back to
    // exactly -20.
    pointerTo(QPoint(left + at.width() / 2, 2));
    QVERIFY(waitForMainWindow([](const QRect& r) { return r.top() == -20; }));
}

void KqOutsideClient::quitFromMainMenu()
{
    const QString main = QStringLiteral("KQ_MainFrame_WMainFrame");
    const std::optional<Shown> window = waitForWindow(main);
    QVERIFY(window);
    const std::optional<Shown> menuButton = shownNow(main, QStringLiteral("m_bMenuButton"));
    QVERIFY(menuButton);
    QVERIFY(click(*window, *menuButton));
    QVERIFY(waitForWindow(QStringLiteral("mainMenu")));
    // 退出 is the menu's last entry: the key up from none comes to it.
    xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
    // The process must end by itself with code 0; a crash or a hang fails here and is not covered
    // up by stop().
    QVERIFY(m_client.waitForFinished(30000));
    QCOMPARE(m_client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_client.exitCode(), 0);
}

void KqOutsideClient::stop()
{
    if (m_client.state() == QProcess::NotRunning)
        return;
    // terminate() only asks, giving the client up to 20 seconds to close in its own way; kill() is
    // for when it does not.
    m_client.terminate();
    if (!m_client.waitForFinished(20000))
        m_client.kill();
}

std::optional<KqOutsideClient::Shown> KqOutsideClient::waitFor(const std::function<bool(const Shown&)>& fits, int timeoutMs) const
{
    return KqPeerWindows::waitFor(m_data, fits, timeoutMs);
}

// The test is made on the rectangle the client tells, not on the one the X server has.
std::optional<KqOutsideClient::Shown> KqOutsideClient::waitForMainWindow(const std::function<bool(const QRect&)>& fits) const
{
    return waitFor([&](const Shown& s) {
        return s.kind == QLatin1String("window") && s.name == QLatin1String("KQ_MainFrame_WMainFrame") && fits(s.rect);
    });
}

std::optional<KqOutsideClient::Shown> KqOutsideClient::waitForWindow(const QString& name, int timeoutMs) const
{
    return waitFor([&](const Shown& s) { return s.kind == QLatin1String("window") && s.name == name; }, timeoutMs);
}

// Waits for the widget to be told of, while shownNow looks once and gives nothing when it is not
// there at that moment.
std::optional<KqOutsideClient::Shown> KqOutsideClient::waitForWidget(const QString& window, const QString& name) const
{
    return waitFor([&](const Shown& s) { return s.kind != QLatin1String("window") && s.window == window && s.name == name; });
}

std::optional<KqOutsideClient::Shown> KqOutsideClient::shownNow(const QString& window, const QString& name) const
{
    for (const Shown& s : KqPeerWindows::shown(m_data))
        if (s.kind != QLatin1String("window") && s.window == window && s.name == name)
            return s;
    return std::nullopt;
}

// The server's windows carry no client names, so a window is recognised by its size among those of
// the process. Two of the same size give nothing rather than a guess, as does none, so callers
// wait or check the result.
std::optional<QRect> KqOutsideClient::drawn(const Shown& window) const
{
    std::optional<QRect> found;
    for (const QRect& rect : m_screen->windowsOf(m_client.processId())) {
        if (rect.size() != window.rect.size())
            continue;
        if (found)
            return std::nullopt;
        found = rect;
    }
    return found;
}

QRect KqOutsideClient::drawnIn(const QRect& windowDrawn, const Shown& window, const Shown& widget)
{
    // Both rectangles the client tells share one origin, so the window's shift holds for the
    // widget: told at (10, 10) and drawn at (110, 60), it moves a widget at (30, 40) to (130, 90).
    return widget.rect.translated(windowDrawn.topLeft() - window.rect.topLeft());
}

bool KqOutsideClient::click(const Shown& window, const Shown& widget) const
{
    const std::optional<QRect> at = drawn(window);
    if (!at)
        return false;
    clickAt(drawnIn(*at, window, widget).center());
    return true;
}

void KqOutsideClient::xdotool(const QStringList& args)
{
    // execute() blocks until xdotool has ended, which keeps separate calls in the order they are
    // made.
    QProcess::execute(QStringLiteral("xdotool"), args);
}

// xdotool sends its events in order on one connection; it is not asked to wait for the pointer
// to arrive, which never ends when the pointer is there already.
void KqOutsideClient::pointerTo(const QPoint& p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

void KqOutsideClient::clickAt(const QPoint& p)
{
    // Move and click go in one command, so no other call can move the pointer between them.
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void KqOutsideClient::drag(const QPoint& from, const QPoint& to)
{
    pointerTo(from);
    // The button goes down only after the pointer is on the handle, and stays down through the
    // steps until the mouseup.
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start, multiplying before dividing, so rounding does
        // not add up: a way of 25 pixels puts step 3 at 8 and step 10 at exactly 25.
        pointerTo(from + (to - from) * i / steps);
        // Each step reaches the client before the next, as a hand's do.
        QTest::qWait(20);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// The file belongs to the account signIn() uses. A missing file or key gives a null rectangle.
QRect KqOutsideClient::storedFrameRect() const
{
    const QSettings user(m_data + QStringLiteral("/Userconf/+375291000001/user.ini"), QSettings::IniFormat);
    return user.value(QStringLiteral("Frame_Rect")).toRect();
}
