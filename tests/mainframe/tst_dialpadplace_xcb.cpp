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

#include <xcb/xcb.h>

namespace {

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

    // The main window shown as a start shows it, with its place kept at the screen's top-left
    // corner, held by openbox in a frame not yet sized while Qt reads its events. False when
    // openbox always sized the frame first.
    bool showHeld(QSharedPointer<KQ_MainFrame_WMainFrame>* shown)
    {
        const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
        for (int attempt = 0; attempt < 50; ++attempt) {
            if (const QSharedPointer<KQ_MainFrame_WMainFrame> before = KQ_MainFrame::mainFrame()) {
                before->hide();
                // Given back by openbox before it is shown again.
                const auto id = xcb_window_t(before->winId());
                QElapsedTimer released;
                released.start();
                while (m_wm.parentOf(id) != m_wm.root() && released.elapsed() < 10000)
                    QTest::qWait(10);
            }
            KQ_Model_UISetting::getInstance()->setMainFrameRect(QRect(0, 0, 340, 760));
            // A sign-in after a sign-out, as the client's start after its last quit.
            controller->slotLogout();
            controller->slotLoginFinish(0);
            *shown = KQ_MainFrame::mainFrame();
            if (!*shown)
                return false;
            if (m_wm.holdInUnsizedFrame(shown->get()))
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
