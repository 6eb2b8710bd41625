// Under a reparenting window manager (openbox, when installed): a frameless window of the bases
// placed before it is first shown must be where Qt thinks it is, or a menu opened under one of its
// buttons opens elsewhere. Without a window manager the two always agree.

#include "kq_common_qssdialog.h"
#include "kq_common_qsswindow.h"
#include "kq_testenv.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <memory>

#include <xcb/xcb.h>

namespace {

// A connection of the test's own, so that waiting on the X server reads no event of Qt's.
class XcbProbe
{
public:
    XcbProbe()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~XcbProbe() { xcb_disconnect(m_c); }

    bool usable() const { return m_root != XCB_WINDOW_NONE; }

    // Where the server has the window's top-left corner on the screen.
    QPoint position(xcb_window_t window) const
    {
        xcb_translate_coordinates_reply_t* reply =
            xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr);
        if (!reply)
            return QPoint(-100000, -100000);
        const QPoint at(reply->dst_x, reply->dst_y);
        std::free(reply);
        return at;
    }

    xcb_window_t parentOf(xcb_window_t window) const
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
        if (!tree)
            return XCB_WINDOW_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        return parent;
    }

    bool windowManagerRuns() const
    {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof(name) - 1, name), nullptr);
        if (!atom)
            return false;
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        std::free(atom);
        xcb_window_t check = XCB_WINDOW_NONE;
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

    xcb_window_t root() const { return m_root; }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

// A frame the way the client builds its login window or a dialog: a layout of content, placed
// but never resized before show(), so that Qt sizes it only after its X window exists.
template <typename Base>
std::unique_ptr<Base> placedFrame(QPushButton** button)
{
    auto frame = std::make_unique<Base>();
    auto* layout = new QVBoxLayout(frame.get());
    frame->setMarginWidth(10);
    *button = new QPushButton(QStringLiteral("Menu"), frame.get());
    (*button)->setMinimumSize(120, 30);
    layout->addWidget(*button);
    layout->addStretch();
    frame->setMinimumSize(300, 200);
    frame->move(100, 100);
    return frame;
}

} // namespace

class TestWindowPlaceX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty())
            QSKIP("openbox is not installed");
        QVERIFY(m_probe.usable());
        QVERIFY2(!m_probe.windowManagerRuns(), "the display already has a window manager");
        m_wm.setProgram(openbox);
        m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wm.setStandardOutputFile(QProcess::nullDevice());
        // The window manager ends with this test even when it crashes or is killed on a time-out:
        // the display's other tests run without one.
        m_wm.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_wm.start();
        QVERIFY(m_wm.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_probe.windowManagerRuns(), 20000);
    }

    void cleanupTestCase()
    {
        // The other tests of the display run without a window manager.
        if (m_wm.state() != QProcess::NotRunning) {
            m_wm.terminate();
            if (!m_wm.waitForFinished(10000)) {
                m_wm.kill();
                m_wm.waitForFinished(5000);
            }
        }
    }

    void menuOpensUnderItsButton_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("window") << false;
        QTest::newRow("dialog") << true;
    }

    void menuOpensUnderItsButton()
    {
        QFETCH(bool, dialog);
        xcb_connection_t* qtConnection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        QPushButton* button = nullptr;
        std::unique_ptr<QWidget> frame;
        xcb_window_t id = XCB_WINDOW_NONE;
        // The fault needs Qt to read its window's events after the window manager has taken the
        // window into its frame and before it has placed the frame, as happens when the program is
        // busy building its windows. That moment is held here: the server is grabbed through Qt's
        // own connection as soon as the window is reparented, so that the manager waits while Qt
        // goes on. A window placed before the grab is tried again.
        for (int attempt = 0; attempt < 50 && id == XCB_WINDOW_NONE; ++attempt) {
            if (dialog)
                frame = placedFrame<KQ_Common_QssDialog>(&button);
            else
                frame = placedFrame<KQ_Common_QssWindow>(&button);
            frame->show();
            const auto shown = xcb_window_t(frame->winId());
            xcb_flush(qtConnection);
            QElapsedTimer waited;
            waited.start();
            while (m_probe.parentOf(shown) == m_probe.root() && waited.elapsed() < 10000) {
            }
            xcb_grab_server(qtConnection);
            xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
                qtConnection, xcb_translate_coordinates(qtConnection, shown, m_probe.root(), 0, 0), nullptr);
            const bool unplaced = reply && QPoint(reply->dst_x, reply->dst_y) != QPoint(100, 100);
            std::free(reply);
            if (unplaced) {
                QTest::qWait(200);
                id = shown;
            }
            xcb_ungrab_server(qtConnection);
            xcb_flush(qtConnection);
        }
        if (id == XCB_WINDOW_NONE)
            QSKIP("the window manager always placed the window before it could be held");
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QTRY_COMPARE(m_probe.position(id), QPoint(100, 100));

        // The window stays where the window manager put it; Qt must come to know that place.
        QTRY_COMPARE(frame->mapToGlobal(QPoint(0, 0)), m_probe.position(id));
        QCOMPARE(frame->geometry().topLeft(), m_probe.position(id));

        QMenu menu;
        menu.addAction(QStringLiteral("Settings"));
        menu.addAction(QStringLiteral("Sign out"));
        menu.popup(button->mapToGlobal(button->rect().bottomLeft() + QPoint(0, 1)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QPoint underButton = m_probe.position(id) + button->mapTo(frame.get(), button->rect().bottomLeft() + QPoint(0, 1));
        QTRY_COMPARE(m_probe.position(xcb_window_t(menu.winId())), underButton);
        menu.close();
    }

private:
    XcbProbe m_probe;
    QProcess m_wm;
};

KQ_TEST_MAIN(TestWindowPlaceX11)
#include "tst_windowplace_xcb.moc"
