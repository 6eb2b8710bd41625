#include "kq_mainframe_wboguswiget.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframeworld.h"
#include "kq_model_uisetting.h"
#include "kq_platform_compositor.h"
#include "kq_platform_keepontop.h"
#include "kq_testenv.h"

#include <QCursor>
#include <QEnterEvent>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <memory>

// Records what the window manager is asked for and keeps the resulting state per window.
class RecordingKeepOnTop : public KQ_Platform_KeepOnTop
{
public:
    bool setKeepOnTop(QWidget* window, bool on) override
    {
        state[window] = on;
        ++requests;
        return true;
    }
    QHash<QWidget*, bool> state;
    int requests = 0;
};

// Edge docking of the main window on the offscreen screen: the drag limits, the slides and the
// keep-on-top state, with the pointer placed where the user would put it.
class TestDocking : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<KQ_MainFrame_WMainFrame> m_window;
    RecordingKeepOnTop m_keepOnTop;

    int hiddenTop() const { return 21 - m_window->height(); }
    QWidget* strip() const { return m_window->bogusWidget(); }
    // Drags the window's top to the row, as the top panel's drag steps do.
    void dragTopTo(int y) { m_window->slotMove(QPoint(0, y - m_window->y())); }
    void pointerOutside() { QCursor::setPos(m_window->geometry().center() + QPoint(0, 2000)); }
    void leaveWindow()
    {
        pointerOutside();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
    }
    void hoverStrip()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(strip()->x() + 5, 5));
        QCoreApplication::sendEvent(strip(), &enter);
    }
    bool onTop(QWidget* w) const { return m_keepOnTop.state.value(w, false); }

private slots:
    void initTestCase()
    {
        KQ_Platform_KeepOnTop::setInstance(&m_keepOnTop);
        QVERIFY(KqMainFrameWorld::start(KqMainFrameWorld::world({})));
    }
    void cleanupTestCase() { KQ_Platform_KeepOnTop::setInstance(nullptr); }

    void init()
    {
        KQ_Model_UISetting::getInstance()->slotsetAwaysOnTopStatus(false);
        m_keepOnTop.state.clear();
        m_window = std::make_unique<KQ_MainFrame_WMainFrame>();
        m_window->setGeometry(100, 100, 300, 500);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        pointerOutside();
    }
    void cleanup() { m_window.reset(); }

    void stripFollowsTheWindowAlongTheTopEdge()
    {
        QVERIFY(strip());
        QVERIFY(strip()->isWindow());
        QVERIFY(strip()->windowFlags() & Qt::WindowStaysOnTopHint);
        dragTopTo(40);
        QCOMPARE(strip()->geometry(), QRect(m_window->x() + 22, 0, 300 - 44, 10));
    }

    void dragStopsAtMinus20()
    {
        dragTopTo(-20);
        QCOMPARE(m_window->y(), -20);
        m_window->slotMove(QPoint(0, -1));
        QCOMPARE(m_window->y(), -20);
        dragTopTo(0);
        dragTopTo(-21);
        QCOMPARE(m_window->y(), 0);
    }

    // A drag by the title bar, the header or the panel itself moves the window as far as the
    // pointer went, and upwards it stops at -20 with the pointer's last step.
    void dragMovesTheWindowOneToOne_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("title bar") << "mainFrameTitleBar";
        QTest::newRow("header") << "KQ_MainFrame_WPersonInfo";
    }

    void dragMovesTheWindowOneToOne()
    {
        QFETCH(QString, part);
        QWidget* grip = m_window->findChild<QWidget*>(part);
        QVERIFY2(grip, qPrintable(part));
        QWindow* window = m_window->windowHandle();
        const QPoint start = m_window->pos();
        // A point of the part, not of a button or a field on it.
        QPoint local(-1, -1);
        for (int y = 2; y < grip->height() && local.x() < 0; y += 3) {
            for (int x = 2; x < grip->width(); x += 3) {
                const QWidget* child = grip->childAt(x, y);
                if (!child || !(child->focusPolicy() & Qt::ClickFocus || child->inherits("QAbstractButton"))) {
                    local = QPoint(x, y);
                    break;
                }
            }
        }
        QVERIFY(local.x() >= 0);
        QPoint pointer = grip->mapToGlobal(local);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(pointer));
        // Steps of 10 px, as a pointer moves.
        auto dragBy = [&](QPoint step, int count) {
            for (int i = 0; i < count; ++i) {
                pointer += step;
                QTest::mouseMove(window, window->mapFromGlobal(pointer));
            }
        };
        dragBy(QPoint(-10, 0), 10);
        QTRY_COMPARE(m_window->pos(), start + QPoint(-100, 0));
        dragBy(QPoint(0, 10), 5);
        QTRY_COMPARE(m_window->pos(), start + QPoint(-100, 50));
        // Up to the limit: the top stops at -20, not beyond.
        dragBy(QPoint(0, -10), 20);
        QTRY_COMPARE(m_window->pos(), QPoint(start.x() - 100, -20));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(pointer));
    }

    void dockingStartsAtMinus15_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("slidesUp");
        QTest::newRow("-14 is free") << -14 << false;
        QTest::newRow("-15 docks") << -15 << true;
        QTest::newRow("-20 docks") << -20 << true;
    }
    void dockingStartsAtMinus15()
    {
        QFETCH(int, top);
        QFETCH(bool, slidesUp);
        dragTopTo(top);
        QCOMPARE(m_window->y(), top);
        leaveWindow();
        if (slidesUp) {
            // The first docked window the pointer leaves slides up at once.
            QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
            QVERIFY(strip()->isVisible());
        } else {
            QTest::qWait(400);
            QCOMPARE(m_window->y(), top);
        }
    }

    // Without a compositor the strip would be a solid bar: it stays off the screen, and the
    // pointer coming over its place still slides the docked window down.
    void withoutACompositorTheStripWatchesThePointer()
    {
        KQ_Platform_Compositor::setAnswer(0);
        m_window = std::make_unique<KQ_MainFrame_WMainFrame>();
        KQ_Platform_Compositor::setAnswer(-1);
        m_window->setGeometry(100, 100, 300, 500);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto* watching = static_cast<KQ_MainFrame_WBogusWiget*>(strip());
        QVERIFY(watching->watchesPointer());
        QVERIFY(watching->testAttribute(Qt::WA_DontShowOnScreen));
        pointerOutside();
        dragTopTo(-20);
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        QVERIFY(strip()->isVisible());
        QCursor::setPos(strip()->geometry().center());
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), -20, 1000);
        QVERIFY(!strip()->isVisible());
    }

    void afterTheFirstSlideUpADockedWindowWaitsForTheStrip()
    {
        dragTopTo(-15);
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        // Dragged down (undocked) and up again: not slid out, so leaving does not hide it.
        m_window->move(m_window->x(), 50);
        dragTopTo(50);
        dragTopTo(-16);
        leaveWindow();
        QTest::qWait(400);
        QCOMPARE(m_window->y(), -16);
        // The strip slides it down only from hidden; activation brings it out likewise.
        m_window->move(m_window->x(), hiddenTop());
        hoverStrip();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), -20, 1000);
        QVERIFY(!strip()->isVisible());
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        QVERIFY(strip()->isVisible());
    }

    void pointerBackWithin100msKeepsTheWindow()
    {
        dragTopTo(-18);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
        QCursor::setPos(m_window->geometry().center());
        QTest::qWait(400);
        QCOMPARE(m_window->y(), -18);
    }

    void slideDownFromTheStripDropsTopmostUnlessAlwaysOnTop_data()
    {
        QTest::addColumn<bool>("alwaysOnTop");
        QTest::newRow("setting off") << false;
        QTest::newRow("setting on") << true;
    }
    void slideDownFromTheStripDropsTopmostUnlessAlwaysOnTop()
    {
        QFETCH(bool, alwaysOnTop);
        KQ_Model_UISetting::getInstance()->slotsetAwaysOnTopStatus(alwaysOnTop);
        dragTopTo(-20);
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        QVERIFY(onTop(m_window.get()));
        hoverStrip();
        QVERIFY(onTop(m_window.get()));
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), -20, 1000);
        QTRY_COMPARE(onTop(m_window.get()), alwaysOnTop);
        QVERIFY(onTop(strip()));
    }

    void draggingADockedWindowDownUndocksIt()
    {
        dragTopTo(-20);
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        QVERIFY(onTop(m_window.get()));
        m_window->move(m_window->x(), -20);
        dragTopTo(30);
        QCOMPARE(m_window->y(), 30);
        QVERIFY(!onTop(m_window.get()));
        QVERIFY(onTop(strip()));
        leaveWindow();
        QTest::qWait(400);
        QCOMPARE(m_window->y(), 30);
    }

    void activationSlidesTheHiddenWindowDown()
    {
        dragTopTo(-20);
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(m_window.get(), &activate);
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), -20, 1000);
        QVERIFY(onTop(m_window.get()));
    }

    // Quit while docked, slid up or down (the tray's 退出 reaches the window as the main menu's
    // does): the next start gets the window back just below the screen's top edge at its own size.
    void dockedQuitKeepsTheWindowsSize_data()
    {
        QTest::addColumn<bool>("slidDown");
        QTest::newRow("slid up") << false;
        QTest::newRow("slid down from the strip") << true;
    }
    void dockedQuitKeepsTheWindowsSize()
    {
        QFETCH(bool, slidDown);
        const QSharedPointer<KQ_Model_UISetting> settings = KQ_Model_UISetting::getInstance();
        const QRect kept = settings->getMainFrameRect();
        const auto restore = qScopeGuard([&] { settings->setMainFrameRect(kept); });
        dragTopTo(-20);
        leaveWindow();
        QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), hiddenTop(), 1000);
        if (slidDown) {
            hoverStrip();
            QTRY_COMPARE_WITH_TIMEOUT(m_window->y(), -20, 1000);
        }
        m_window->closeForExit();
        QCOMPARE(settings->getMainFrameRect(), QRect(100, 15, 300, 500));
    }
};

KQ_TEST_MAIN(TestDocking)
#include "tst_docking.moc"
