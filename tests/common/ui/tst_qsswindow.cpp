// Frameless window and dialog bases: flags, border resizing with its limits, dialog dragging, the
// margin cut off without a compositor, deletion from the event loop.

#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>

#include "kq_asan.h"
#include "kq_common_qssdialog.h"
#include "kq_common_qsswindow.h"
#include "kq_common_wcard.h"
#include "kq_platform_compositor.h"
#include "kq_testenv.h"

// AddressSanitizer reports a read of freed memory by itself. Without it such a read finds the old
// values and goes unnoticed: while g_poisonFreed is set, the memory that delete frees is filled
// with 0xdd first, so that a deleted widget's pointers lead nowhere and a read through them crashes.

namespace {
std::atomic<bool> g_poisonFreed{false};
}

#ifndef KQ_TEST_ASAN
void operator delete(void* memory) noexcept
{
    if (memory && g_poisonFreed.load(std::memory_order_relaxed))
        std::memset(memory, 0xdd, malloc_usable_size(memory));
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
#endif

namespace {

// Drives a window the way the toolkit does during a drag: a press, then hover moves whose local
// positions follow the window as it changes geometry.
class Driver
{
public:
    explicit Driver(QWidget* w) : m_w(w) {}

    void press(QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        m_last = local;
        m_buttons |= button;
        QMouseEvent event(QEvent::MouseButtonPress, local, m_w->mapToGlobal(local), button, m_buttons, Qt::NoModifier);
        QApplication::sendEvent(m_w, &event);
    }

    void moveTo(QPoint global)
    {
        const QPoint local = m_w->mapFromGlobal(global);
        QHoverEvent event(QEvent::HoverMove, local, global, m_last);
        QApplication::sendEvent(m_w, &event);
        m_last = m_w->mapFromGlobal(global);
    }

    void release(Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons &= ~Qt::MouseButtons(button);
        QMouseEvent event(QEvent::MouseButtonRelease, m_last, m_w->mapToGlobal(m_last), button, m_buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(m_w, &event);
    }

private:
    QWidget* m_w;
    QPoint m_last;
    Qt::MouseButtons m_buttons;
};

QStringList* g_debugLines = nullptr;

// Counts the show and hide events a widget receives.
class KqEventCounter : public QObject
{
public:
    KqEventCounter(QWidget* widget, int* shows, int* hides)
        : m_shows(shows)
        , m_hides(hides)
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++*m_shows;
        else if (event->type() == QEvent::Hide)
            ++*m_hides;
        return false;
    }

private:
    int* m_shows;
    int* m_hides;
};

void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (g_debugLines && type == QtDebugMsg)
        g_debugLines->append(text);
}

// A resizable 400 x 300 window at (100, 100) with a 10-pixel border, at least 200 x 150.
struct ResizableWindow
{
    ResizableWindow()
    {
        window.setMarginWidth(10);
        window.setMinimumSize(200, 150);
        window.setGeometry(100, 100, 400, 300);
        window.setResizableByMouseDrag(true);
        window.show();
    }
    KQ_Common_QssWindow window;
};

} // namespace

class TestQssWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowFlagsReplaceTheGivenOnes()
    {
        KQ_Common_QssWindow window(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
        QCOMPARE(window.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::SubWindow | Qt::FramelessWindowHint | Qt::Window);
        QVERIFY(window.isWindow());
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!window.testAttribute(Qt::WA_Hover));
        KQ_Common_WCard card;
        QVERIFY(card.windowFlags().testFlag(Qt::FramelessWindowHint));

        KQ_Common_QssDialog dialog(nullptr, Qt::Tool);
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    }

    void marginWidthGoesToTheLayoutWhenThereIsOne()
    {
        KQ_Common_QssWindow bare;
        bare.setMarginWidth(7);
        QCOMPARE(bare.contentsMargins(), QMargins(7, 7, 7, 7));
        KQ_Common_QssDialog dialog;
        auto* layout = new QHBoxLayout(&dialog);
        dialog.setMarginWidth(5);
        QCOMPARE(layout->contentsMargins(), QMargins(5, 5, 5, 5));
        QCOMPARE(dialog.contentsMargins(), QMargins());
    }

    void cursorAndPressOnlyWhenResizable()
    {
        KQ_Common_QssWindow window;
        window.setMarginWidth(10);
        window.setGeometry(100, 100, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Driver drive(&window);
        // Hover events only arrive once resizing is on; a press on the border starts nothing.
        drive.press(QPoint(9, 150));
        drive.moveTo(QPoint(150, 250));
        drive.release();
        QCOMPARE(window.geometry(), QRect(100, 100, 400, 300));
        QVERIFY(!window.testAttribute(Qt::WA_SetCursor));

        window.setResizableByMouseDrag(true);
        QVERIFY(window.testAttribute(Qt::WA_Hover));
        drive.moveTo(window.mapToGlobal(QPoint(9, 150)));
        QCOMPARE(window.cursor().shape(), Qt::SizeHorCursor);
        drive.moveTo(window.mapToGlobal(QPoint(391, 291)));
        QCOMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
        drive.moveTo(window.mapToGlobal(QPoint(200, 150)));
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

        window.setResizableByMouseDrag(false);
        QVERIFY(!window.testAttribute(Qt::WA_Hover));
    }

    void borderDragResizesAndStopsAtTheMinimum_data()
    {
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("step");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QRect>("expected");
        // Left: the left edge follows until x2 - x1 equals the minimum (one pixel wider than it).
        QTest::newRow("left inward") << QPoint(9, 150) << QPoint(10, 0) << 30 << QRect(QPoint(299, 100), QPoint(499, 399));
        // Outward the contents edge (x1 + l) sits under the mouse, one pixel past the pressed column.
        QTest::newRow("left outward") << QPoint(9, 150) << QPoint(-10, 0) << 5 << QRect(QPoint(49, 100), QPoint(499, 399));
        QTest::newRow("right inward") << QPoint(391, 150) << QPoint(-10, 0) << 30 << QRect(100, 100, 200, 300);
        QTest::newRow("right outward") << QPoint(391, 150) << QPoint(10, 0) << 5 << QRect(100, 100, 451, 300);
        QTest::newRow("bottom inward") << QPoint(200, 291) << QPoint(0, -10) << 30 << QRect(100, 100, 400, 150);
        QTest::newRow("top inward") << QPoint(200, 9) << QPoint(0, 10) << 30 << QRect(QPoint(100, 249), QPoint(499, 399));
        QTest::newRow("right-bottom corner") << QPoint(391, 291) << QPoint(-10, -10) << 30 << QRect(100, 100, 200, 150);
        QTest::newRow("left-top corner outward") << QPoint(9, 9) << QPoint(-5, -5) << 4
                                                 << QRect(QPoint(79, 79), QPoint(499, 399));
    }

    void borderDragResizesAndStopsAtTheMinimum()
    {
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, step);
        QFETCH(int, steps);
        QFETCH(QRect, expected);
        QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        ResizableWindow fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        Driver drive(&fixture.window);
        drive.press(pressAt);
        QPoint global = fixture.window.mapToGlobal(pressAt);
        for (int i = 0; i < steps; ++i) {
            global += step;
            drive.moveTo(global);
        }
        drive.release();
        qInstallMessageHandler(previous);
        QCOMPARE(fixture.window.geometry(), expected);
    }

    void unchangedSizeSetsNoGeometry()
    {
        QStringList lines;
        g_debugLines = &lines;
        QtMessageHandler previous = qInstallMessageHandler(collectDebug);
        ResizableWindow fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        Driver drive(&fixture.window);
        drive.press(QPoint(390, 150));
        // Along the contents' right edge the width stays 400.
        drive.moveTo(fixture.window.mapToGlobal(QPoint(390, 160)));
        const int quiet = lines.filter(QStringLiteral("Change geometry: ")).size();
        drive.moveTo(fixture.window.mapToGlobal(QPoint(400, 160)));
        const int afterStep = lines.filter(QStringLiteral("Change geometry: ")).size();
        drive.release();
        qInstallMessageHandler(previous);
        g_debugLines = nullptr;
        QCOMPARE(quiet, 0);
        QCOMPARE(afterStep, 1);
        QCOMPARE(fixture.window.width(), 410);
    }

    void noResizeWhenMaximisedOrWithOtherButtons()
    {
        ResizableWindow fixture;
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.window));
        Driver drive(&fixture.window);
        // A right press on the border and a left press inside the contents start nothing.
        drive.press(QPoint(9, 150), Qt::RightButton);
        drive.moveTo(fixture.window.mapToGlobal(QPoint(50, 150)));
        drive.release(Qt::RightButton);
        drive.press(QPoint(200, 150));
        drive.moveTo(fixture.window.mapToGlobal(QPoint(250, 150)));
        drive.release();
        QCOMPARE(fixture.window.geometry(), QRect(100, 100, 400, 300));

        fixture.window.showMaximized();
        QTRY_VERIFY(fixture.window.isMaximized());
        const QRect maximised = fixture.window.geometry();
        fixture.window.unsetCursor();
        drive.moveTo(fixture.window.mapToGlobal(QPoint(9, 150)));
        QCOMPARE(fixture.window.cursor().shape(), Qt::ArrowCursor);
        drive.press(QPoint(9, 150));
        drive.moveTo(fixture.window.mapToGlobal(QPoint(60, 150)));
        drive.release();
        QCOMPARE(fixture.window.geometry(), maximised);
    }

    // Without a compositor the translucent margin would show black: window and dialog frames are
    // cut to the inside of their margins (their panel, drawn square here), again after a resize;
    // with one nothing is cut.
    void marginCutWithoutACompositor_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("window, no compositor") << false << false;
        QTest::newRow("dialog, no compositor") << false << true;
        QTest::newRow("window, compositor") << true << false;
        QTest::newRow("dialog, compositor") << true << true;
    }

    void marginCutWithoutACompositor()
    {
        QFETCH(bool, compositor);
        QFETCH(bool, dialog);
        KQ_Platform_Compositor::setAnswer(compositor ? 1 : 0);
        std::unique_ptr<QWidget> frame;
        if (dialog)
            frame = std::make_unique<KQ_Common_QssDialog>();
        else
            frame = std::make_unique<KQ_Common_QssWindow>();
        auto* layout = new QHBoxLayout(frame.get());
        layout->setContentsMargins(20, 20, 20, 10);
        auto* panel = new QWidget;
        panel->setAutoFillBackground(true);
        layout->addWidget(panel);
        frame->resize(200, 120);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        QCOMPARE(frame->mask(), compositor ? QRegion() : QRegion(20, 20, 160, 90));
        frame->resize(300, 150);
        QCOMPARE(frame->mask(), compositor ? QRegion() : QRegion(20, 20, 260, 120));
        // Without margins (maximised, merged as a page) no cut of the old margins stays.
        layout->setContentsMargins(0, 0, 0, 0);
        frame->resize(320, 160);
        QCOMPARE(frame->mask(), QRegion());
        // A mask of the frame's own is not the margins' cut: it stays.
        frame->setMask(QRegion(5, 5, 10, 10));
        frame->resize(330, 170);
        QCOMPARE(frame->mask(), QRegion(5, 5, 10, 10));
        KQ_Platform_Compositor::setAnswer(-1);
    }

    void dialogDragsWithTheLeftButtonOnly()
    {
        KQ_Common_QssDialog dialog;
        dialog.setGeometry(100, 100, 200, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, dialog.mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &event);
        };
        send(QEvent::MouseButtonPress, QPoint(150, 150), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(160, 145), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(170, 150), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dialog.pos(), QPoint(120, 100));
        // Left and right held: no move.
        send(QEvent::MouseMove, QPoint(190, 150), Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(dialog.pos(), QPoint(120, 100));
        send(QEvent::MouseButtonRelease, QPoint(190, 150), Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dialog.pos(), QPoint(120, 100));

        // A press at global (0, 0) stands for no drag.
        send(QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dialog.pos(), QPoint(120, 100));
    }

    // deleteLater() on a shown frame: its DeferredDelete deletes it inside the base's event(), and
    // the frame's own handling after that must not touch it.
    void deletedLaterFrameIsLeftAlone_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("window") << false;
        QTest::newRow("dialog") << true;
    }

    void deletedLaterFrameIsLeftAlone()
    {
        QFETCH(bool, dialog);
        QWidget* frame = dialog ? static_cast<QWidget*>(new KQ_Common_QssDialog) : new KQ_Common_QssWindow;
        frame->setGeometry(100, 100, 200, 100);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        const QPointer<QWidget> watched(frame);
        frame->deleteLater();
        g_poisonFreed = true;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_poisonFreed = false;
        QVERIFY(!watched);
    }

    void cardLaidOutAheadWithoutShowing()
    {
        KQ_Common_WCard card;
        auto* layout = new QHBoxLayout(&card);
        auto* label = new QLabel(QStringLiteral("name"), &card);
        layout->addWidget(label);
        int shows = 0;
        int hides = 0;
        KqEventCounter counter(&card, &shows, &hides);
        card.layOutAhead();
        QVERIFY(card.isHidden());
        QCOMPARE(shows, 1);
        QCOMPARE(hides, 1);
        QVERIFY(card.testAttribute(Qt::WA_WState_Polished));
        QVERIFY(!label->geometry().isEmpty());
        // Never mapped, and the next show puts it on the screen.
        QVERIFY(!card.windowHandle() || !card.windowHandle()->isExposed());
        QVERIFY(!card.testAttribute(Qt::WA_DontShowOnScreen));
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));

        // A card kept off the screen on purpose stays so.
        KQ_Common_WCard offScreen;
        offScreen.setAttribute(Qt::WA_DontShowOnScreen);
        offScreen.layOutAhead();
        QVERIFY(offScreen.testAttribute(Qt::WA_DontShowOnScreen));
    }
};

KQ_TEST_MAIN(TestQssWindow)
#include "tst_qsswindow.moc"
