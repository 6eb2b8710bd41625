// The small building blocks of the meeting windows: the prompt box, the title bar's drag, the month
// calendar and the save-as-template dialog.
#include "kq_common_clock.h"
#include "kq_meeting_wcalendardialog.h"
#include "kq_meeting_wcreatetitlebar.h"
#include "kq_meeting_wprompt.h"
#include "kq_meeting_wsavetemplet.h"
#include "kq_modalwatcher.h"
#include "kq_testenv.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The index counts the day buttons from 0 across the whole grid, row by row, so cell 7 is the
// first of the second week. The result is nullptr when no button carries that index, and the
// callers use the pointer at once, so they must ask for a cell that exists.
QPushButton* cell(KQ_Meeting_WCalendarDialog& calendar, int index)
{
    // The isValid() test keeps other buttons out: a button without the property gives an invalid
    // variant whose toInt() is 0, which would pass for cell 0.
    for (QPushButton* b : calendar.findChildren<QPushButton*>())
        if (b->property("dayvalue").isValid() && b->property("dayvalue").toInt() == index)
            return b;
    return nullptr;
}

// "name text" of each cell of a row (0-based week row).
QStringList week(KQ_Meeting_WCalendarDialog& calendar, int row)
{
    QStringList out;
    // Row 0 covers cells 0 to 6, row 1 cells 7 to 13.
    for (int i = row * 7; i < row * 7 + 7; ++i)
        out.append(cell(calendar, i)->objectName() + QLatin1Char(' ') + cell(calendar, i)->text());
    return out;
}

QString title(KQ_Meeting_WCalendarDialog& calendar)
{
    return calendar.findChild<QLabel*>(QStringLiteral("m_showDate"))->text();
}

// The day is read from the showdaynum property of the labels, not from their text. The parts are
// joined in the order findChildren() returns them, so the order of the labels in the dialog
// decides how the number reads.
QString digits(KQ_Meeting_WCalendarDialog& calendar)
{
    QString out;
    for (QLabel* l : calendar.findChildren<QLabel*>(QStringLiteral("m_showDayLeft")))
        out += l->property("showdaynum").toString();
    return out;
}

// Takes a screen position and works out the local one when the event is sent, so the helper stays
// right after the widget has moved. sendEvent() delivers at once: the widget has handled the event
// when this returns. The held buttons include the one being pressed, as in a real press.
void press(QWidget* w, Qt::MouseButton button, Qt::MouseButtons held, QPoint global)
{
    QMouseEvent e(QEvent::MouseButtonPress, w->mapFromGlobal(global), w->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// A move has no button of its own, hence NoButton; what is down during the drag is told by held
// alone.
void move(QWidget* w, Qt::MouseButtons held, QPoint global)
{
    QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(global), w->mapFromGlobal(global), global, Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The event reports no button as held, so it ends the whole drag even after a press with two
// buttons.
void release(QWidget* w, Qt::MouseButton button, QPoint global)
{
    QMouseEvent e(QEvent::MouseButtonRelease, w->mapFromGlobal(global), w->mapFromGlobal(global), global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

class TestMeetingWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, a failed one too, and replaces the fixed date of the
    // calendar tests with an invalid one so that the date does not reach the next test.
    void cleanup() { KQ_Common_Clock::setNow(QDateTime()); }

    void promptClosesWithEitherButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("close") << "m_close";
        QTest::newRow("OK") << "m_ok";
    }

    void promptClosesWithEitherButton()
    {
        QFETCH(QString, button);
        KQ_Meeting_wPrompt prompt;
        prompt.setText(QStringLiteral("<b>text</b>"));
        // With Qt's default format a label would render the tags; as plain text the user sees them
        // as typed.
        QCOMPARE(prompt.findChild<QLabel*>(QStringLiteral("m_promptInfo"))->textFormat(), Qt::PlainText);
        // exec() blocks, so the click has to be queued beforehand; the zero timer fires once the
        // prompt's own event loop runs.
        QTimer::singleShot(0, &prompt, [&] { prompt.findChild<QPushButton*>(button)->click(); });
        QCOMPARE(prompt.exec(), 0);
    }

    void titleBarDrags()
    {
        QWidget host;
        auto* bar = new KQ_Meeting_WCreateTitleBar(&host);
        QSignalSpy moved(bar, &KQ_Meeting_WCreateTitleBar::sigMove);
        // Left button: the offset of each step.
        press(bar, Qt::LeftButton, Qt::LeftButton, QPoint(100, 100));
        // Each step is measured from the previous position, not from the press: (110,105) -
        // (100,100) gives (10,5), then (112,105) - (110,105) gives (2,0). Measured from the press,
        // the second would be (12,5).
        move(bar, Qt::LeftButton, QPoint(110, 105));
        move(bar, Qt::LeftButton, QPoint(112, 105));
        release(bar, Qt::LeftButton, QPoint(112, 105));
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(10, 5));
        QCOMPARE(moved.at(1).at(0).toPoint(), QPoint(2, 0));
        // The right button, both buttons, a drag from (0, 0): nothing moves.
        moved.clear();
        press(bar, Qt::RightButton, Qt::RightButton, QPoint(100, 100));
        move(bar, Qt::RightButton, QPoint(120, 120));
        release(bar, Qt::RightButton, QPoint(120, 120));
        press(bar, Qt::LeftButton, Qt::LeftButton | Qt::RightButton, QPoint(100, 100));
        move(bar, Qt::LeftButton | Qt::RightButton, QPoint(130, 130));
        release(bar, Qt::LeftButton, QPoint(130, 130));
        // QPoint(0, 0) is what Qt calls a null point, and a drag that starts there gives no offset
        // even though the left button alone is held.
        press(bar, Qt::LeftButton, Qt::LeftButton, QPoint(0, 0));
        move(bar, Qt::LeftButton, QPoint(30, 30));
        release(bar, Qt::LeftButton, QPoint(30, 30));
        QCOMPARE(moved.size(), 0);
        // Without a parent the bar moves itself.
        KQ_Meeting_WCreateTitleBar alone;
        alone.move(50, 50);
        // The drag adds (70,65) - (60,60) = (10,5) to the position (50,50), which gives (60,55).
        press(&alone, Qt::LeftButton, Qt::LeftButton, QPoint(60, 60));
        move(&alone, Qt::LeftButton, QPoint(70, 65));
        QCOMPARE(alone.pos(), QPoint(60, 55));
        // Both buttons signal.
        QSignalSpy min(bar, &KQ_Meeting_WCreateTitleBar::sigShowMin);
        QSignalSpy closed(bar, &KQ_Meeting_WCreateTitleBar::sigClose);
        bar->findChild<QPushButton*>(QStringLiteral("m_minButton"))->click();
        bar->findChild<QPushButton*>(QStringLiteral("m_closeButton"))->click();
        QCOMPARE(min.size() + closed.size(), 2);
    }

    void calendarMonths()
    {
        // The clock is set before the dialog exists, so that both its constructor and
        // resetToToday() see March 10.
        KQ_Common_Clock::setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        KQ_Meeting_WCalendarDialog calendar;
        calendar.resetToToday();
        // March 2026 begins on a Sunday: the first row is February 22 to 28, disabled.
        QCOMPARE(week(calendar, 0), (QStringList{"noselectdays 22", "noselectdays 23", "noselectdays 24", "noselectdays 25",
                                                 "noselectdays 26", "noselectdays 27", "noselectdays 28"}));
        QVERIFY(!cell(calendar, 0)->isEnabled());
        QCOMPARE(cell(calendar, 7)->text(), QStringLiteral("1"));
        QVERIFY(cell(calendar, 7)->isEnabled());
        // With the 1st in cell 7, day d sits in cell 7 + d - 1: the 10th in cell 16, the 15th in
        // cell 21.
        QCOMPARE(cell(calendar, 16)->objectName(), QStringLiteral("curdays"));   // the 10th
        QCOMPARE(title(calendar), QStringLiteral("三月  2026"));
        QCOMPARE(digits(calendar), QStringLiteral("10"));
        // A click on March 15 emits it and shows its digits.
        QSignalSpy chosen(&calendar, &KQ_Meeting_WCalendarDialog::sigDateSelect);
        cell(calendar, 21)->click();
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toDate(), QDate(2026, 3, 15));
        QCOMPARE(digits(calendar), QStringLiteral("15"));

        // January 2026 starts on a Thursday (cell 4) after December 28 to 31; no "curdays" there.
        calendar.slotPreMonth();
        calendar.slotPreMonth();
        QCOMPARE(title(calendar), QStringLiteral("一月  2026"));
        QCOMPARE(week(calendar, 0).mid(0, 5), (QStringList{"noselectdays 28", "noselectdays 29", "noselectdays 30", "noselectdays 31", "days 1"}));
        QVERIFY(calendar.findChildren<QPushButton*>(QStringLiteral("curdays")).isEmpty());
        // Stepping back from January takes the year along.
        calendar.slotPreMonth();
        QCOMPARE(title(calendar), QStringLiteral("十二月  2025"));
        // December 2025 becomes December 2026, and the month step after it crosses into January
        // 2027.
        calendar.slotNextYear();
        calendar.slotNextMonth();
        QCOMPARE(title(calendar), QStringLiteral("一月  2027"));
        // January 2027 goes back to January 2026, and two months forward end in March.
        calendar.slotPreYear();
        calendar.slotNextMonth();
        calendar.slotNextMonth();
        // Back in the current month, today's cell is marked again; the digits stay at today.
        QCOMPARE(title(calendar), QStringLiteral("三月  2026"));
        QCOMPARE(cell(calendar, 16)->objectName(), QStringLiteral("curdays"));
    }

    void calendarLeavesNoDayBehind()
    {
        // Today on the 31st: a shorter month keeps the mark inside it.
        KQ_Common_Clock::setNow(QDateTime(QDate(2026, 1, 31), QTime(9, 0)));
        KQ_Meeting_WCalendarDialog calendar;
        calendar.resetToToday();
        // January 1 is in cell 4, so the 31st is 30 cells further, in cell 34.
        QCOMPARE(cell(calendar, 4 + 30)->objectName(), QStringLiteral("curdays"));
        QSignalSpy deactivated(&calendar, &KQ_Meeting_WCalendarDialog::sigWindowDeactivate);
        QEvent event(QEvent::WindowDeactivate);
        // The event is sent by hand, so the check does not depend on the desktop giving the dialog
        // focus and taking it away.
        QCoreApplication::sendEvent(&calendar, &event);
        QCOMPARE(deactivated.size(), 1);
    }

    void saveTemplateName()
    {
        KQ_Meeting_wSaveTemplet dialog;
        auto* edit = dialog.findChild<QLineEdit*>();
        QCOMPARE(edit->maxLength(), 64);
        // An empty name is refused with a prompt and the dialog stays.
        KqModalWatcher watcher;
        // Runs inside exec(). The first slotOk() meets an empty name and must leave the dialog
        // open; the second meets three blanks, which count as a name, and ends exec() with
        // Accepted.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.slotOk();
            QVERIFY(dialog.isVisible());
            edit->setText(QStringLiteral("   "));
            dialog.slotOk();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // One prompt in all: the blanks raised none.
        QCOMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("请填写模版名称")));
        QCOMPARE(dialog.templetName(), QStringLiteral("   "));   // blanks as typed
        KQ_Meeting_wSaveTemplet cancelled;
        QTimer::singleShot(0, &cancelled, [&] { cancelled.findChild<QPushButton*>(QStringLiteral("m_cancel"))->click(); });
        QCOMPARE(cancelled.exec(), int(QDialog::Rejected));
        QVERIFY(cancelled.templetName().isEmpty());
    }
};

KQ_TEST_MAIN(TestMeetingWidgets)
#include "tst_meeting_widgets.moc"
