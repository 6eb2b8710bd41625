// The day watch tells a change of the local day once: at midnight by its timer, after a jump of
// the clock or a suspend by its periodic look, also a clock put back; a set client clock is looked
// at at once. What follows the day is replaced when followed again and ends with its owner. The
// client's clock stands or runs from the time set.

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "kq_common_clock.h"
#include "kq_common_daywatch.h"
#include "kq_testenv.h"

namespace {

// A day as the tests count days, far from any change of summer time.
const QDate Day(2031, 3, 5);

} // namespace

class TestDayWatch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { KQ_Common_Clock::setNow(QDateTime()); }

    // A clock that runs from shortly before midnight: the timer armed to midnight tells the new
    // day, once.
    void midnightTimer()
    {
        QElapsedTimer since;
        since.start();
        const QDateTime start(Day, QTime(23, 59, 59, 800));
        // The periodic look is far off: only the midnight timer can tell it.
        KQ_Common_DayWatch watch([&] { return start.addMSecs(since.elapsed()); }, 3600 * 1000);
        QCOMPARE(watch.day(), Day);
        QSignalSpy changed(&watch, &KQ_Common_DayWatch::dayChanged);
        QVERIFY(changed.wait(3000));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), Day.addDays(1));
        QCOMPARE(watch.day(), Day.addDays(1));
    }

    // A clock that the watch is not told of moves (a jump, a suspend the timer did not count):
    // the periodic look finds the new day; a move within the day tells nothing; a clock put back
    // to the day before is a change too.
    void periodicLook()
    {
        QDateTime now(Day, QTime(10, 0));
        int looks = 0;
        KQ_Common_DayWatch watch(
            [&] {
                ++looks;
                return now;
            },
            20);
        QSignalSpy changed(&watch, &KQ_Common_DayWatch::dayChanged);
        // Looked at within the day: nothing to tell.
        now = QDateTime(Day, QTime(18, 0));
        const int before = looks;
        QTRY_VERIFY(looks > before);
        QCOMPARE(changed.size(), 0);
        now = QDateTime(Day.addDays(2), QTime(7, 30));
        QVERIFY(changed.wait(2000));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), Day.addDays(2));
        now = QDateTime(Day.addDays(1), QTime(23, 0));
        QVERIFY(changed.wait(2000));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(0).toDate(), Day.addDays(1));
    }

    // The client's watch follows the client's clock: a set clock is looked at at once; a set
    // within the same day tells nothing (the next change is the only one told).
    void clientClockSet()
    {
        KQ_Common_Clock::setNow(QDateTime(Day, QTime(23, 0)));
        QSignalSpy changed(KQ_Common_DayWatch::instance(), &KQ_Common_DayWatch::dayChanged);
        KQ_Common_Clock::setNow(QDateTime(Day, QTime(23, 30)));
        KQ_Common_Clock::setNow(QDateTime(Day.addDays(1), QTime(0, 0, 5)));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), Day.addDays(1));
        QCOMPARE(KQ_Common_Clock::today(), Day.addDays(1));
    }

    // Standing, the clock reads the time set; running, it goes on from it; unset, it is the
    // system's.
    void clientClockStandsOrRuns()
    {
        const QDateTime set(Day, QTime(12, 0));
        KQ_Common_Clock::setNow(set);
        QCOMPARE(KQ_Common_Clock::now(), set);
        KQ_Common_Clock::setNow(set, true);
        QVERIFY(KQ_Common_Clock::now() >= set);
        QTRY_VERIFY(KQ_Common_Clock::now() > set.addMSecs(50));
        QVERIFY(KQ_Common_Clock::now() < set.addSecs(60));
        KQ_Common_Clock::setNow(QDateTime());
        QVERIFY(qAbs(KQ_Common_Clock::now().secsTo(QDateTime::currentDateTime())) <= 1);
    }

    // What an owner follows the day with is replaced when it follows again, and ends with it.
    void followersBelongToTheirOwner()
    {
        KQ_Common_Clock::setNow(QDateTime(Day, QTime(12, 0)));
        QStringList drawn;
        auto owner = std::make_unique<QLabel>();
        KQ_Common_DayWatch::follow(owner.get(), [&] { drawn << QStringLiteral("first"); });
        KQ_Common_DayWatch::follow(owner.get(), [&] { drawn << QStringLiteral("second"); });
        KQ_Common_Clock::setNow(QDateTime(Day.addDays(1), QTime(12, 0)));
        QCOMPARE(drawn, QStringList{QStringLiteral("second")});
        owner.reset();
        KQ_Common_Clock::setNow(QDateTime(Day.addDays(2), QTime(12, 0)));
        QCOMPARE(drawn, QStringList{QStringLiteral("second")});
    }
};

KQ_TEST_MAIN(TestDayWatch)
#include "tst_kq_common_daywatch.moc"
