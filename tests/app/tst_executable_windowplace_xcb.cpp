// The client's executable under openbox, which takes the frameless windows into frames of its own
// and places them: the user signs in, opens the main menu and the dial pad from their buttons,
// quits with 主菜单 → 退出, starts the client again and signs in again. Each time the windows are
// where the client has them (its console's "windows"), and the menu and the pad are drawn on the
// screen where their buttons and window put them. What is drawn is read from the X server; the
// mouse goes where the X server shows a widget, so that the road is the same whether or not the
// client knows where its windows are.

#include "kq_peerwindows.h"
#include "kq_testenv.h"
#include "kq_windowmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <optional>

#include <xcb/xcb.h>

namespace {

using KqPeerWindows::Shown;

// The windows a process has mapped, as the X server draws them: asked on a connection of the
// test's own, looking into the frames of the window manager.
class XScreen
{
public:
    XScreen()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof(name) - 1, name), nullptr);
        if (atom)
            m_pidAtom = atom->atom;
        std::free(atom);
    }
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
            if (!viewable)
                continue;
            if (pidOf(w) == pid) {
                xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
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

void xdotool(const QStringList& args)
{
    QProcess::execute(QStringLiteral("xdotool"), args);
}

} // namespace

class TestExecutableWindowPlace : public QObject
{
    Q_OBJECT

private:
    KqWindowManager m_wm;
    XScreen m_screen;
    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QString m_data;
    QProcess m_client;

    // The first thing shown that fits, once it has come to rest (notices slide in).
    std::optional<Shown> waitFor(const std::function<bool(const Shown&)>& fits, int timeoutMs = 15000)
    {
        return KqPeerWindows::waitFor(m_data, fits, timeoutMs);
    }

    std::optional<Shown> waitForWindow(const QString& name, int timeoutMs = 15000)
    {
        return waitFor([&](const Shown& s) { return s.kind == QLatin1String("window") && s.name == name; }, timeoutMs);
    }

    std::optional<Shown> waitForWidget(const QString& window, const QString& name)
    {
        return waitFor([&](const Shown& s) { return s.kind != QLatin1String("window") && s.window == window && s.name == name; });
    }

    // Where the X server draws the client's window that the console lists: the one of its size.
    std::optional<QRect> drawn(const Shown& window) const
    {
        std::optional<QRect> found;
        for (const QRect& rect : m_screen.windowsOf(m_client.processId())) {
            if (rect.size() != window.rect.size())
                continue;
            if (found)
                return std::nullopt;   // two of that size: no answer
            found = rect;
        }
        return found;
    }

    // Where the X server draws a widget of a window: its place in the window, on the window as drawn.
    static QRect drawnIn(const QRect& windowDrawn, const Shown& window, const Shown& widget)
    {
        return widget.rect.translated(windowDrawn.topLeft() - window.rect.topLeft());
    }

    static void clickAt(const QPoint& p)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
                 QStringLiteral("1")});
    }

    // Clicks a widget of a window where it is drawn; false when the window is not drawn.
    bool click(const Shown& window, const Shown& widget)
    {
        const std::optional<QRect> at = drawn(window);
        if (!at)
            return false;
        clickAt(drawnIn(*at, window, widget).center());
        return true;
    }

    void startClient()
    {
        m_client.setProcessEnvironment(m_env);
        m_client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_client.start(KqTest::appDir() + QStringLiteral("/Calvrenna"), {});
        QVERIFY(m_client.waitForStarted(10000));
    }

    // The login window agrees with the X server; the user signs in through it with the mouse and
    // keys (an account the client remembers is typed over).
    void signIn()
    {
        const QString login = QStringLiteral("KQ_Login_WMainFrame");
        const std::optional<Shown> window = waitForWindow(login, 30000);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(drawn(*window), 10000);
        QCOMPARE(window->rect.topLeft(), drawn(*window)->topLeft());
        const std::optional<Shown> account = waitForWidget(login, QStringLiteral("m_edtUserName"));
        QVERIFY(account);
        QVERIFY(click(*window, *account));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("291000001")});
        const std::optional<Shown> password = waitForWidget(login, QStringLiteral("m_edtPassWord"));
        QVERIFY(password);
        QVERIFY(click(*window, *password));
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("demo1234")});
        const std::optional<Shown> button = waitForWidget(login, QStringLiteral("m_btnLogin"));
        QVERIFY(button);
        QVERIFY(click(*window, *button));
        QVERIFY(waitForWindow(QStringLiteral("KQ_MainFrame_WMainFrame"), 30000));
    }

    // The main window agrees with the X server; the main menu opens just above its button, the
    // dial pad where the main window puts it, on the screen as the client means them.
    void popupsAtTheirButtons()
    {
        const QString main = QStringLiteral("KQ_MainFrame_WMainFrame");
        const std::optional<Shown> window = waitForWindow(main);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(drawn(*window), 10000);
        const QRect mainDrawn = *drawn(*window);
        QCOMPARE(window->rect.topLeft(), mainDrawn.topLeft());

        const std::optional<Shown> menuButton = waitForWidget(main, QStringLiteral("m_bMenuButton"));
        QVERIFY(menuButton);
        QVERIFY(click(*window, *menuButton));
        const std::optional<Shown> menu = waitForWindow(QStringLiteral("mainMenu"));
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT(drawn(*menu), 10000);
        const QRect menuDrawn = *drawn(*menu);
        const QRect buttonDrawn = drawnIn(mainDrawn, *window, *menuButton);
        QCOMPARE(menuDrawn.bottomLeft() + QPoint(0, 1), buttonDrawn.topLeft());
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!drawn(*menu), 10000);

        const std::optional<Shown> dialButton = waitForWidget(main, QStringLiteral("dialButton"));
        QVERIFY(dialButton);
        QVERIFY(click(*window, *dialButton));
        const std::optional<Shown> pad = waitForWindow(QStringLiteral("KQ_Mainframe_WDialWidget"));
        QVERIFY(pad);
        QTRY_VERIFY_WITH_TIMEOUT(drawn(*pad), 10000);
        QCOMPARE(drawn(*pad)->topLeft() - mainDrawn.topLeft(), pad->rect.topLeft() - window->rect.topLeft());
        QCOMPARE(pad->rect.topLeft(), drawn(*pad)->topLeft());
        const std::optional<Shown> close = waitForWidget(pad->name, QStringLiteral("m_exitButton"));
        QVERIFY(close);
        QVERIFY(click(*pad, *close));
        QTRY_VERIFY_WITH_TIMEOUT(!drawn(*pad), 10000);
    }

    // A start of the client, the user's sign-in, and the popups looked at.
    void startSignInAndLook()
    {
        startClient();
        if (QTest::currentTestFailed())
            return;
        signIn();
        if (QTest::currentTestFailed())
            return;
        popupsAtTheirButtons();
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool for the user's mouse and keys");
        if (!KqWindowManager::installed())
            QSKIP("openbox is not installed");
        QVERIFY(m_screen.usable());
        QVERIFY(m_root.isValid());
        m_env = KqTest::clientEnvironment(m_root.path());
        QVERIFY(!m_env.isEmpty());
        m_data = m_root.path() + QStringLiteral("/XDG_DATA_HOME/Calvrenna");
        QVERIFY(QDir().mkpath(m_data));
        QFile settings(m_data + QStringLiteral("/appcfg.ini"));
        QVERIFY(settings.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        settings.write("[KQ_Setting]\nLanguage=zh_CN\n");
        settings.close();
        const QString why = m_wm.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void cleanupTestCase()
    {
        if (m_client.state() != QProcess::NotRunning) {
            m_client.terminate();
            if (!m_client.waitForFinished(20000))
                m_client.kill();
        }
        // The display's other tests run without a window manager.
        m_wm.stop();
    }

    void firstStart()
    {
        startSignInAndLook();
    }

    // 主菜单 → 退出 ends the client, which keeps the main window's place for the next start.
    void quitAndStartAgain()
    {
        const QString main = QStringLiteral("KQ_MainFrame_WMainFrame");
        const std::optional<Shown> window = waitForWindow(main);
        QVERIFY(window);
        const std::optional<Shown> menuButton = waitForWidget(main, QStringLiteral("m_bMenuButton"));
        QVERIFY(menuButton);
        QVERIFY(click(*window, *menuButton));
        QVERIFY(waitForWindow(QStringLiteral("mainMenu")));
        // 退出 is the menu's last entry: the key up from none comes to it.
        xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY(m_client.waitForFinished(30000));
        QCOMPARE(m_client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_client.exitCode(), 0);

        startSignInAndLook();
    }
};

KQ_TEST_MAIN(TestExecutableWindowPlace)

#include "tst_executable_windowplace_xcb.moc"
