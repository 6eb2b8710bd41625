// Title bar, panel and spacer: the pieces a mask builds, dragging, maximise state.

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "kq_common_wpanel.h"
#include "kq_common_wspacer.h"
#include "kq_common_wtitlebar.h"
#include "kq_testenv.h"

namespace {

// Maps the global point with the widget's position at the time of the call, so a bar that has
// moved itself between two events still gets a local point that matches the global one. sendEvent
// delivers before it returns and takes no ownership, so the event can live on the stack and
// callers can check results at once.
void send(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Left drag from `from` by (10, 5) and then (5, 0).
void drag(QWidget* w, QPoint from, Qt::MouseButtons held = Qt::LeftButton, Qt::MouseButton pressed = Qt::LeftButton)
{
    // pressed is the button that caused the event, held the full set that is down. They differ for
    // a press made while another button is already held.
    send(w, QEvent::MouseButtonPress, from, pressed, held);
    // A move has no causing button, hence NoButton; the receiver can tell a drag from held alone.
    send(w, QEvent::MouseMove, from + QPoint(10, 5), Qt::NoButton, held);
    send(w, QEvent::MouseMove, from + QPoint(15, 5), Qt::NoButton, held);
    // The release leaves nothing held and repeats the last position, so it adds no further step.
    send(w, QEvent::MouseButtonRelease, from + QPoint(15, 5), pressed, Qt::NoButton);
}

// Unpacks the first argument of each recorded emission in order, so one comparison checks the
// number of steps as well as their values.
QList<QPoint> moves(const QSignalSpy& spy)
{
    QList<QPoint> out;
    for (const auto& args : spy)
        out << args.at(0).toPoint();
    return out;
}

} // namespace

// The drag tests feed synthetic mouse events through the helpers above, while the others find the
// bar's pieces by object name. Renaming a child object therefore breaks these tests even when
// nothing changes on screen.
class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void maskChoosesThePieces()
    {
        // Declared before the bar so that it is destroyed after it. In the other order the host
        // would delete a child that lives on the stack.
        QWidget host;
        // 26 is 16 + 8 + 2; the bits 4 and 1 that it leaves out belong to the logo and the
        // maximise button.
        KQ_Common_WTitleBar bar(&host, 26, 1); // title, minimise, close
        QVERIFY(bar.findChild<QLabel*>(QStringLiteral("m_titleLable")));
        QVERIFY(!bar.findChild<QLabel*>(QStringLiteral("m_logoLable")));
        auto* minButton = bar.findChild<QPushButton*>(QStringLiteral("m_minButton"));
        auto* closeButton = bar.findChild<QPushButton*>(QStringLiteral("m_closeButton"));
        QVERIFY(minButton && closeButton);
        QVERIFY(!bar.findChild<QPushButton*>(QStringLiteral("m_maxButton")));
        // The last constructor argument, 1 here, reaches both buttons as a dynamic property.
        QCOMPARE(minButton->property("mintype").toInt(), 1);
        QCOMPARE(closeButton->property("closetype").toInt(), 1);
        // Spacers exist whatever the mask says, and those of absent pieces are hidden. isHidden is
        // used because the bar is never shown, which makes isVisible false for every child.
        QVERIFY(bar.findChild<KQ_Common_WSpacer*>(QStringLiteral("m_maxSpace"))->isHidden());
        QVERIFY(bar.findChild<KQ_Common_WSpacer*>(QStringLiteral("m_logoSpace"))->isHidden());
        QVERIFY(!bar.findChild<KQ_Common_WSpacer*>(QStringLiteral("m_minBtnSpace"))->isHidden());
        QCOMPARE(bar.findChildren<KQ_Common_WSpacer*>().size(), 6);

        bar.setTitle(QStringLiteral("<b>peer</b>"));
        // With QLabel's default format the tags would be taken as markup; plain text shows a title
        // exactly as given.
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("m_titleLable"))->textFormat(), Qt::PlainText);

        QSignalSpy minimise(&bar, &KQ_Common_WTitleBar::sigShowMin);
        QSignalSpy close(&bar, &KQ_Common_WTitleBar::sigClose);
        minButton->click();
        closeButton->click();
        QCOMPARE(minimise.size(), 1);
        QCOMPARE(close.size(), 1);

        // Without a maximise button the state slot and a double click do nothing.
        bar.slotSetMaxState(true);
        QTest::mouseDClick(&bar, Qt::LeftButton);
    }

    void maximiseButtonFollowsTheWindowState()
    {
        KQ_Common_WTitleBar bar(nullptr, KQ_Common_WTitleBar::MaxButton | KQ_Common_WTitleBar::CloseButton, 0);
        auto* maxButton = bar.findChild<QPushButton*>(QStringLiteral("m_maxButton"));
        // The checked state is inverted: checked means not maximised, so the button offers to
        // maximise.
        QVERIFY(maxButton->isCheckable() && maxButton->isChecked());
        QCOMPARE(maxButton->toolTip(), QStringLiteral("最大化"));
        QSignalSpy showMax(&bar, &KQ_Common_WTitleBar::sigShowMax);
        QSignalSpy showNormal(&bar, &KQ_Common_WTitleBar::sigShowNormal);

        // A window that does not change keeps the maximise look.
        maxButton->click();
        QCOMPARE(showMax.size(), 1);
        // The click itself toggles a checkable button to unchecked, so finding it checked shows
        // that the bar has set it back to match the window.
        QVERIFY(maxButton->isChecked());
        QCOMPARE(maxButton->toolTip(), QStringLiteral("最大化"));
        // Drops the emission of the unanswered click, so the counts below start from zero.
        showMax.clear();

        // One that does shows restore while maximised.
        connect(&bar, &KQ_Common_WTitleBar::sigShowMax, &bar, &QWidget::showMaximized);
        // The bar has no parent and is its own window, so it can play the window that answers both
        // signals.
        connect(&bar, &KQ_Common_WTitleBar::sigShowNormal, &bar, &QWidget::showNormal);
        maxButton->click();
        QCOMPARE(showMax.size(), 1);
        QVERIFY(!maxButton->isChecked());
        QCOMPARE(maxButton->toolTip(), QStringLiteral("还原"));
        // A double click on the bar clicks the button.
        QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(showNormal.size(), 1);
        QVERIFY(maxButton->isChecked());
        QCOMPARE(maxButton->toolTip(), QStringLiteral("最大化"));

        bar.slotSetMaxState(true);
        QVERIFY(!maxButton->isChecked());
        bar.slotSetMaxState(false);
        QVERIFY(maxButton->isChecked());
        // One sigShowMax from the click and one sigShowNormal from the double click; the two
        // slotSetMaxState calls changed the look without emitting either.
        QCOMPARE(showMax.size() + showNormal.size(), 2);
    }

    void tabOrderRunsOverTheButtons()
    {
        // 31 sets all five bits, so the logo and the three buttons all exist.
        KQ_Common_WTitleBar bar(nullptr, 31, 0);
        auto* minButton = bar.findChild<QPushButton*>(QStringLiteral("m_minButton"));
        auto* maxButton = bar.findChild<QPushButton*>(QStringLiteral("m_maxButton"));
        auto* closeButton = bar.findChild<QPushButton*>(QStringLiteral("m_closeButton"));
        // The focus chain also holds widgets that take no focus, so this demands that the buttons
        // follow each other directly, with no label or spacer between.
        QCOMPARE(minButton->nextInFocusChain(), maxButton);
        QCOMPARE(maxButton->nextInFocusChain(), closeButton);
        QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("m_logoLable"))->focusPolicy(), Qt::NoFocus);
    }

    void dragMovesTheParentOrItself()
    {
        // With a parent: only sigMove.
        QWidget host;
        host.setGeometry(200, 200, 300, 200);
        auto* bar = new KQ_Common_WTitleBar(&host, KQ_Common_WTitleBar::TitleLabel, 0);
        bar->setGeometry(0, 0, 300, 30);
        auto* panel = new KQ_Common_WPanel(&host, QBoxLayout::TopToBottom);
        panel->setGeometry(0, 100, 300, 30);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy barMoves(bar, &KQ_Common_WTitleBar::sigMove);
        QSignalSpy panelMoves(panel, &KQ_Common_WPanel::sigMove);
        drag(bar, bar->mapToGlobal(QPoint(100, 10)));
        drag(panel, panel->mapToGlobal(QPoint(100, 10)));
        // Each step is measured from the previous global position, not from the press: (15, 5) -
        // (10, 5) gives (5, 0).
        QCOMPARE(moves(barMoves), (QList<QPoint>{QPoint(10, 5), QPoint(5, 0)}));
        QCOMPARE(moves(panelMoves), (QList<QPoint>{QPoint(10, 5), QPoint(5, 0)}));
        // Nothing is connected to sigMove, so the host stays put; moving the parent is left to
        // whoever receives the signal.
        QCOMPARE(host.geometry().topLeft(), QPoint(200, 200));
        QCOMPARE(bar->pos(), QPoint(0, 0));

        // A right drag, or one with both buttons held, moves nothing.
        drag(bar, bar->mapToGlobal(QPoint(100, 10)), Qt::RightButton, Qt::RightButton);
        drag(bar, bar->mapToGlobal(QPoint(100, 10)), Qt::LeftButton | Qt::RightButton, Qt::LeftButton);
        // Still the two emissions of the first drag.
        QCOMPARE(barMoves.size(), 2);

        // Without a parent: the bar and the panel move themselves.
        KQ_Common_WTitleBar alone(nullptr, KQ_Common_WTitleBar::CloseButton, 0);
        alone.setGeometry(100, 100, 200, 30);
        KQ_Common_WPanel loose(nullptr, QBoxLayout::LeftToRight);
        loose.setGeometry(100, 300, 200, 30);
        QSignalSpy aloneMoves(&alone, &KQ_Common_WTitleBar::sigMove);
        drag(&alone, QPoint(150, 110));
        drag(&loose, QPoint(150, 310));
        // The steps add up to (15, 5), so (100, 100) becomes (115, 105) and, for the panel, (100,
        // 300) becomes (115, 305).
        QCOMPARE(alone.pos(), QPoint(115, 105));
        QCOMPARE(loose.pos(), QPoint(115, 305));
        QVERIFY(aloneMoves.isEmpty());

        // A press at global (0, 0) starts no drag.
        send(&alone, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
        send(&alone, QEvent::MouseMove, QPoint(20, 20), Qt::NoButton, Qt::LeftButton);
        // Had the press begun a drag, the move by (20, 20) would have put the bar at (135, 125).
        QCOMPARE(alone.pos(), QPoint(115, 105));
    }

    void panelLayoutAndState()
    {
        KQ_Common_WPanel panel(nullptr, QBoxLayout::TopToBottom);
        auto* layout = qobject_cast<QBoxLayout*>(panel.layout());
        QVERIFY(layout);
        QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
        QCOMPARE(layout->spacing(), 0);
        // A default QMargins is zero on all sides, whereas a layout otherwise takes its margins
        // from the style.
        QCOMPARE(layout->contentsMargins(), QMargins());
        QVERIFY(!panel.getParentMaxState());
        panel.setParentMaxState(true);
        QVERIFY(panel.getParentMaxState());
    }
};

KQ_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
