// The styled widget base: edge hit test, cursors, the Frame operations it calls, and the
// style-sheet helpers.

#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QVBoxLayout>

#include "kq_common_functions.h"
#include "kq_common_qsswidget.h"
#include "kq_testenv.h"

namespace {

// Records the Frame operations the base calls.
class Probe : public KQ_Common_QssWidget
{
public:
    using KQ_Common_QssWidget::KQ_Common_QssWidget;
    // Each list holds the edge codes in call order, so a comparison checks both how often an
    // operation ran and with which edge. Codes add up: 1 left, 2 top, 4 right, 8 bottom.
    QList<int> pressEdges;
    QList<int> releaseEdges;
    QList<int> hoverEdges;
    int hoverEnters = 0;
    int hoverLeaves = 0;
    QPoint moved;
    Qt::MouseButtons pressed() const { return m_pressedButtons; }

protected:
    void FrameMousePressEvent(QMouseEvent*, int edge) override { pressEdges << edge; }
    void FrameMouseReleaseEvent(QMouseEvent*, int edge) override { releaseEdges << edge; }
    void FrameEdgeHoverEvent(QHoverEvent*, Qt::MouseButtons, int edge) override { hoverEdges << edge; }
    void FrameHoverEnterEvent(QHoverEvent*, Qt::MouseButtons) override { ++hoverEnters; }
    void FrameHoverLeaveEvent(QHoverEvent*, Qt::MouseButtons) override { ++hoverLeaves; }

public:
    void slotMove(QPoint moveDistance) override { moved = moveDistance; }
};

// Delivers the event synchronously, past the window system, so the caller has to supply a
// consistent button state: buttons includes button for a press and no longer includes it for a
// release. With sendEvent the event may live on the stack.
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void sendHover(QWidget* w, QEvent::Type type, QPoint pos)
{
    QHoverEvent event(type, pos, w->mapToGlobal(pos), pos);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Mouse and hover tests send events into a Probe and compare what it recorded, while the edge and
// cursor tests call free functions with rows from the matching _data slot. Widgets are local to
// each slot, so no state passes between tests.
class TestQssWidget : public QObject
{
    Q_OBJECT

private slots:
    // With margins of 20 the contents begin at x = 20, y = 20, and the right and bottom edges
    // count from 180 and 80. Uncut bands: left x 18 to 20, top y 18 to 19, right x 180 to 182,
    // bottom y 80 to 82. Where two bands cross, the codes add up, so (180, 80) gives 4 + 8 = 12.
    void edgeAtPoint_data()
    {
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<bool>("onLayout");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edge");
        QTest::addColumn<bool>("cut");
        // Widget 200 x 100.
        const QMargins m20(20, 20, 20, 20);
        QTest::newRow("contents corner is left only") << m20 << false << QPoint(20, 20) << 1 << false;
        QTest::newRow("outer left-top band") << m20 << false << QPoint(18, 18) << 3 << false;
        QTest::newRow("left band start") << m20 << false << QPoint(18, 50) << 1 << false;
        QTest::newRow("left of left band") << m20 << false << QPoint(17, 50) << 0 << false;
        QTest::newRow("left band takes first contents column") << m20 << false << QPoint(20, 50) << 1 << false;
        QTest::newRow("inside contents") << m20 << false << QPoint(21, 50) << 0 << false;
        QTest::newRow("top band has two rows") << m20 << false << QPoint(50, 19) << 2 << false;
        QTest::newRow("top band not at t") << m20 << false << QPoint(50, 20) << 0 << false;
        QTest::newRow("above top band") << m20 << false << QPoint(50, 17) << 0 << false;
        QTest::newRow("right band start") << m20 << false << QPoint(180, 50) << 4 << false;
        QTest::newRow("right band end") << m20 << false << QPoint(182, 50) << 4 << false;
        QTest::newRow("past right band") << m20 << false << QPoint(183, 50) << 0 << false;
        QTest::newRow("bottom band end") << m20 << false << QPoint(50, 82) << 8 << false;
        QTest::newRow("right-bottom corner") << m20 << false << QPoint(180, 80) << 12 << false;
        QTest::newRow("top-right corner") << m20 << false << QPoint(181, 18) << 6 << false;
        QTest::newRow("left-bottom corner") << m20 << false << QPoint(19, 81) << 9 << false;
        QTest::newRow("margins of the layout win") << m20 << true << QPoint(18, 18) << 3 << false;
        QTest::newRow("zero margins: only x = 0") << QMargins() << false << QPoint(0, 50) << 1 << false;
        // With no margin the right band would start at x = 200, one past the last column 199; the
        // bottom band likewise at y = 100.
        QTest::newRow("zero margins: right edge unreachable") << QMargins() << false << QPoint(199, 50) << 0 << false;
        QTest::newRow("zero margins: bottom edge unreachable") << QMargins() << false << QPoint(50, 99) << 0 << false;
        // The right edge is 200 - 15 = 185, so 186 lies in its band; the top margin of 10 puts y =
        // 8 in the band 8 to 9. Together 4 + 2 = 6.
        QTest::newRow("uneven margins") << QMargins(5, 10, 15, 8) << false << QPoint(186, 8) << 6 << false;
        // Margins cut away (no compositor): the bands lie on the panel's outer three pixels.
        QTest::newRow("cut: outside the panel") << m20 << false << QPoint(18, 50) << 0 << true;
        // The panel covers x 20 to 179 and y 20 to 79, so the bands turn inward: left 20 to 22,
        // right 177 to 179, top 20 to 22, bottom 77 to 79.
        QTest::newRow("cut: left band") << m20 << false << QPoint(20, 50) << 1 << true;
        QTest::newRow("cut: left band end") << m20 << false << QPoint(22, 50) << 1 << true;
        QTest::newRow("cut: inside") << m20 << false << QPoint(23, 50) << 0 << true;
        QTest::newRow("cut: right band") << m20 << false << QPoint(179, 50) << 4 << true;
        QTest::newRow("cut: right band start") << m20 << false << QPoint(177, 50) << 4 << true;
        QTest::newRow("cut: past the panel's right") << m20 << false << QPoint(180, 50) << 0 << true;
        QTest::newRow("cut: top band") << m20 << false << QPoint(50, 20) << 2 << true;
        QTest::newRow("cut: right-bottom corner") << m20 << false << QPoint(179, 79) << 12 << true;
        // y = 79 alone would fit the bottom band, but x = 180 is already cut away. A point outside
        // the panel gives 0 as a whole, not 8.
        QTest::newRow("cut: corner beside the margin") << m20 << false << QPoint(180, 79) << 0 << true;
    }

    void edgeAtPoint()
    {
        QFETCH(QMargins, margins);
        QFETCH(bool, onLayout);
        QFETCH(QPoint, point);
        QFETCH(int, edge);
        QFETCH(bool, cut);
        QWidget w;
        w.resize(200, 100);
        w.setProperty("kqShadowMarginCut", cut);
        if (onLayout) {
            // The widget's own margins must be ignored when it has a layout.
            w.setContentsMargins(1, 1, 1, 1);
            (new QVBoxLayout(&w))->setContentsMargins(margins);
        } else {
            w.setContentsMargins(margins);
        }
        // The leading :: is needed because this slot has the same name and would hide the free
        // function. The widget is never shown: size, margins and the property decide the result.
        QCOMPARE(::edgeAtPoint(&w, point), edge);
    }

    void cursorForEdge_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("shape");
        QTest::newRow("none") << 0 << int(Qt::ArrowCursor);
        QTest::newRow("left") << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("right") << 4 << int(Qt::SizeHorCursor);
        QTest::newRow("top") << 2 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << 8 << int(Qt::SizeVerCursor);
        QTest::newRow("left-top") << 3 << int(Qt::SizeFDiagCursor);
        QTest::newRow("right-bottom") << 12 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << 6 << int(Qt::SizeBDiagCursor);
        QTest::newRow("left-bottom") << 9 << int(Qt::SizeBDiagCursor);
        QTest::newRow("left and right never combine") << 5 << int(Qt::ArrowCursor);
        QTest::newRow("top and bottom never combine") << 10 << int(Qt::ArrowCursor);
        QTest::newRow("all") << 15 << int(Qt::ArrowCursor);
        // -1 has all bits set, so a lookup that tests single bits would pick a resize cursor here;
        // the code has to match as a whole.
        QTest::newRow("negative") << -1 << int(Qt::ArrowCursor);
    }

    void cursorForEdge()
    {
        QFETCH(int, edge);
        QFETCH(int, shape);
        QCOMPARE(int(::cursorForEdge(edge)), shape);
    }

    void pressAndReleaseReachFrameOperations()
    {
        Probe probe;
        probe.setContentsMargins(10, 10, 10, 10);
        probe.resize(100, 80);
        sendMouse(&probe, QEvent::MouseButtonPress, QPoint(50, 40), Qt::LeftButton, Qt::LeftButton);
        // The point lies inside the contents, edge 0, so the press operation is not called, yet
        // the base still records the button. Release differs: its operation is called even with
        // edge 0.
        QVERIFY(probe.pressEdges.isEmpty());
        QCOMPARE(probe.pressed(), Qt::MouseButtons(Qt::LeftButton));
        sendMouse(&probe, QEvent::MouseButtonRelease, QPoint(50, 40), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(probe.releaseEdges, QList<int>{0});
        QCOMPARE(probe.pressed(), Qt::MouseButtons());

        // For 100 x 80 with margins of 10 the left band is x 8 to 10, so (9, 40) is edge 1. The
        // second press comes with the left button still held and is reported again with its own
        // edge.
        sendMouse(&probe, QEvent::MouseButtonPress, QPoint(9, 40), Qt::LeftButton, Qt::LeftButton);
        sendMouse(&probe, QEvent::MouseButtonPress, QPoint(9, 40), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(probe.pressEdges, (QList<int>{1, 1}));
        QCOMPARE(probe.pressed(), Qt::LeftButton | Qt::RightButton);
        // The released button drops out.
        sendMouse(&probe, QEvent::MouseButtonRelease, QPoint(90, 71), Qt::RightButton, Qt::LeftButton);
        QCOMPARE(probe.pressed(), Qt::MouseButtons(Qt::LeftButton));
        // The release edge is worked out at the release point, not kept from the press: x = 90 is
        // in the right band from 90, y = 71 in the bottom band from 70, giving 12.
        QCOMPARE(probe.releaseEdges.last(), 12);
    }

    void hoverOnlyWithHoverAttribute()
    {
        Probe probe;
        probe.setContentsMargins(10, 10, 10, 10);
        probe.resize(100, 80);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        // Qt produces hover events from mouse moves only for widgets with WA_Hover, so moving over
        // the border and into the contents must leave the records untouched.
        QTest::mouseMove(&probe, QPoint(9, 40));
        QTest::mouseMove(&probe, QPoint(50, 40));
        QVERIFY(probe.hoverEdges.isEmpty());
        QCOMPARE(probe.hoverEnters, 0);

        probe.setAttribute(Qt::WA_Hover);
        sendHover(&probe, QEvent::HoverEnter, QPoint(50, 40));
        sendHover(&probe, QEvent::HoverMove, QPoint(9, 40));
        sendHover(&probe, QEvent::HoverMove, QPoint(90, 9));
        sendHover(&probe, QEvent::HoverLeave, QPoint(-1, -1));
        QCOMPARE(probe.hoverEnters, 1);
        QCOMPARE(probe.hoverEdges, (QList<int>{1, 6}));
        QCOMPARE(probe.hoverLeaves, 1);
    }

    void slotMoveIsVirtualForStringConnections()
    {
        // Modules connect "slotMove(QPoint)" by name; the override must receive it.
        Probe probe;
        // Probe has no Q_OBJECT of its own, so the name is found in the base's meta-object; the
        // call reaches the override only because slotMove is virtual.
        QVERIFY(QMetaObject::invokeMethod(&probe, "slotMove", Q_ARG(QPoint, QPoint(3, -4))));
        QCOMPARE(probe.moved, QPoint(3, -4));
    }

    void baseSlotMoveMovesByScreenDistance()
    {
        QWidget parent;
        parent.resize(300, 300);
        auto* child = new KQ_Common_QssWidget(&parent);
        child->setGeometry(10, 20, 50, 50);
        child->slotMove(QPoint(7, -5));
        // The distance is added to the position in either case: in parent coordinates 10 + 7 and
        // 20 - 5 for the child, on the screen 100 - 30 and 100 + 12 for the window.
        QCOMPARE(child->pos(), QPoint(17, 15));
        KQ_Common_QssWidget top;
        top.move(100, 100);
        top.slotMove(QPoint(-30, 12));
        QCOMPARE(top.pos(), QPoint(70, 112));
    }

    void setTabOrdersChainsTheArray()
    {
        QWidget host;
        auto* base = new KQ_Common_QssWidget(&host);
        auto* layout = new QVBoxLayout(&host);
        QList<QLabel*> labels;
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(QString::number(i), &host);
            // QLabel takes no focus by default; without this policy Tab would skip the labels.
            label->setFocusPolicy(Qt::TabFocus);
            layout->addWidget(label);
            labels << label;
        }
        QWidget* order[] = {labels[2], labels[0], labels[1]};
        base->setTabOrders(order, 3);
        base->setTabOrders(nullptr, 3); // nothing, no crash
        host.show();
        // Keyboard focus needs an active window; before that focusWidget() could be null and the
        // key click would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        labels[2]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), labels[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), labels[1]);
    }

    void readTextFileAndApplyQssFile()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // Read as Latin-1: every byte maps to one character.
        file.write("QLabel { color: #123456; }\xe9");
        file.close();
        QCOMPARE(readTextFile(file.fileName()), QStringLiteral("QLabel { color: #123456; }\u00e9"));
        QCOMPARE(readTextFile(QStringLiteral("/no/such/file.qss")), QString());
        QVERIFY(!readTextFile(QStringLiteral(":/qss/kq_common_tipsdialog.qss")).isEmpty());

        QLabel label;
        applyQssFile(file.fileName(), &label);
        QVERIFY(label.styleSheet().startsWith(QStringLiteral("QLabel")));
        // A missing file reads as empty text, and that replaces the sheet set before rather than
        // leaving it.
        applyQssFile(QStringLiteral(":/qss/missing.qss"), &label);
        QCOMPARE(label.styleSheet(), QString());
    }

    void repolishAppliesChangedProperty()
    {
        QLabel label;
        QCOMPARE(label.styleSheet(), QString());
        ensureStyleSheet(&label);
        QCOMPARE(label.styleSheet(), QStringLiteral("{}"));

        label.setStyleSheet(QStringLiteral("QLabel { color: #000000; } QLabel[STATUS=\"busy\"] { color: #ff0000; }"));
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 0));
        label.setProperty("STATUS", QStringLiteral("busy"));
        // Changing a dynamic property does not make Qt evaluate the [STATUS] selector again, so
        // black stays until repolishWidget(), which then turns the text red.
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 0));
        repolishWidget(&label);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(label.styleSheet().contains(QStringLiteral("STATUS")));
    }

    void elideHelpers()
    {
        QLabel label;
        label.resize(60, 20);
        const QString longText = QStringLiteral("a rather long text that cannot fit");
        const QString cut = elideTextToWidth(longText, &label);
        QVERIFY(cut.endsWith(QChar(0x2026)));
        QVERIFY(label.fontMetrics().horizontalAdvance(cut) <= 60);
        QCOMPARE(elideTextToWidth(QStringLiteral("ok"), &label), QStringLiteral("ok"));

        QFont title(QStringLiteral("Microsoft YaHei"));
        title.setPixelSize(18);
        const QString titleCut = elideTitleText(longText, 100);
        QVERIFY(titleCut.endsWith(QChar(0x2026)));
        // The limit is checked with the title font at 18 pixels, so the helper has to measure with
        // matching metrics; a smaller font there could let the text run over 100.
        QVERIFY(QFontMetrics(title).horizontalAdvance(titleCut) <= 100);
    }
};

KQ_TEST_MAIN(TestQssWidget)
#include "tst_qsswidget.moc"
