// Under openbox (when installed), the main window shown again at the screen's left edge, as a
// start does with the place the window had: the user's click on 拨号盘 opens the dial pad on the
// window's right edge, beside its button, and a second click closes it. The window is shown while
// openbox holds it in a frame not yet sized, as happens when the client is busy starting: what Qt
// reads of the window then must not move the pad.

#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainwindowworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kq_windowmanager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <cstdlib>

#include <xcb/xcb.h>

namespace {

// Asked on a connection of the test's own, so that no event of Qt's is read.
class FrameProbe
{
public:
    FrameProbe()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_c))
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~FrameProbe() { xcb_disconnect(m_c); }
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;

    bool usable() const { return m_root != XCB_WINDOW_NONE; }
    xcb_window_t root() const { return m_root; }

    xcb_window_t parentOf(xcb_window_t window) const { return parentOf(m_c, window); }

    static xcb_window_t parentOf(xcb_connection_t* c, xcb_window_t window)
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
        std::free(tree);
        return parent;
    }

    // Whether the window manager's frame around the window is still the one-pixel window it is
    // made as, before the manager sizes and places it.
    static bool frameUnsized(xcb_connection_t* c, xcb_window_t window)
    {
        xcb_get_geometry_reply_t* frame = xcb_get_geometry_reply(c, xcb_get_geometry(c, parentOf(c, window)), nullptr);
        const bool unsized = frame && frame->width == 1 && frame->height == 1;
        std::free(frame);
        return unsized;
    }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

// The events go in order on xdotool's connection; no waiting for the pointer to arrive, which
// does not end when it is there already.
void clickAt(const QPoint& p)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                                                  QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class TestDialPadPlaceX11 : public QObject
{
    Q_OBJECT

private:
    KqWindowManager m_wm;
    FrameProbe m_probe;

    // The main window shown as a start shows it, with its place kept at the screen's top-left
    // corner; held by openbox in an unsized frame while Qt reads its events, when that could be
    // caught. False when openbox always placed it first.
    bool showHeld(QSharedPointer<KQ_MainFrame_WMainFrame>* shown)
    {
        xcb_connection_t* qtConnection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (const QSharedPointer<KQ_MainFrame_WMainFrame> before = KQ_MainFrame::mainFrame()) {
                before->hide();
                const auto id = xcb_window_t(before->winId());
                xcb_flush(qtConnection);
                // Given back by openbox before it is shown again.
                QElapsedTimer released;
                released.start();
                while (m_probe.parentOf(id) != m_probe.root() && released.elapsed() < 10000)
                    QTest::qWait(10);
            }
            KQ_Model_UISetting::getInstance()->setMainFrameRect(QRect(0, 0, 340, 760));
            // A sign-in after a sign-out, as the client's start after its last quit.
            controller->slotLogout();
            controller->slotLoginFinish(0);
            *shown = KQ_MainFrame::mainFrame();
            if (!*shown)
                return false;
            const auto id = xcb_window_t((*shown)->winId());
            xcb_flush(qtConnection);
            QElapsedTimer waited;
            waited.start();
            while (m_probe.parentOf(id) == m_probe.root() && waited.elapsed() < 10000) {
            }
            // The server is grabbed through Qt's own connection: openbox waits while Qt goes on.
            xcb_grab_server(qtConnection);
            const bool unsized = FrameProbe::frameUnsized(qtConnection, id);
            if (unsized)
                QTest::qWait(200);
            xcb_ungrab_server(qtConnection);
            xcb_flush(qtConnection);
            if (unsized)
                return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool for the user's mouse");
        if (!KqWindowManager::installed())
            QSKIP("openbox is not installed");
        QVERIFY(m_probe.usable());
        QVERIFY(KqMainWindowWorld::start());
        QVERIFY(KqMainWindowWorld::signIn(1));
        const QString why = m_wm.start();
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    void cleanupTestCase()
    {
        if (const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame())
            window->hide();
        // The other tests of the display run without a window manager.
        m_wm.stop();
    }

    void padOpensOnTheWindowsRightEdge()
    {
        QSharedPointer<KQ_MainFrame_WMainFrame> window;
        if (!showHeld(&window))
            QSKIP("openbox always placed the window before it could be held");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const auto id = xcb_window_t(window->winId());
        QTRY_COMPARE(m_wm.placeOnScreen(id), QPoint(0, 0));

        auto* button = window->searchBar()->findChild<QPushButton*>(QStringLiteral("dialButton"));
        QVERIFY(button);
        const QPoint buttonDrawn = m_wm.placeOnScreen(id) + button->mapTo(window.get(), button->rect().center());
        clickAt(buttonDrawn);
        QTRY_VERIFY(window->dialWidget() && window->dialWidget()->isVisible());
        QWidget* pad = window->dialWidget();
        QVERIFY(QTest::qWaitForWindowExposed(pad));
        // Too near the screen's left edge to open on the window's left: it opens over the
        // window's right edge, level with the search bar, clear of the button.
        const QPoint barDrawn = m_wm.placeOnScreen(id) + window->searchBar()->mapTo(window.get(), QPoint(0, 0));
        const QPoint padPlace(m_wm.placeOnScreen(id).x() + window->width() - 34, barDrawn.y() - 20);
        QTRY_COMPARE(m_wm.placeOnScreen(xcb_window_t(pad->winId())), padPlace);
        QVERIFY(!QRect(padPlace, pad->size()).contains(buttonDrawn));

        clickAt(buttonDrawn);
        QTRY_VERIFY(!pad->isVisible());
    }
};

KQ_TEST_MAIN(TestDialPadPlaceX11)
#include "tst_dialpadplace_xcb.moc"
