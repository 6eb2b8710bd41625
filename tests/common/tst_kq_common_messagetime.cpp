/*
 * Checks how message times stored in UTC become the text shown to a reader: the short form against
 * a given day, the fallback for unreadable text, and labels that change when the day does. Both
 * the zone and the clock are state of the whole process, so a test sets its zone before it
 * converts anything. The zone found at the start is put back after the last test, and the replaced
 * clock is reset by a scope guard.
 */
#include "kq_common_clock.h"
#include "kq_common_messagetime.h"
#include "kq_testenv.h"

#include <QDateTime>
#include <QLabel>
#include <QObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <ctime>

// Message times are stored as UTC and shown in the local time of their own date.
class TestMessageTime : public QObject
{
    Q_OBJECT

    QByteArray m_savedZone;

    static void setZone(const QByteArray& zone)
    {
        // Changing the variable alone is not enough: tzset makes the C library read TZ again.
        qputenv("TZ", zone);
        tzset();
    }

private slots:
    void initTestCase() { m_savedZone = qgetenv("TZ"); }
    void cleanupTestCase() { setZone(m_savedZone); }

    void shortTime_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("shown");
        // Half past eleven at night in UTC falls on the next day further east: at UTC+3 it is
        // 02:30 on 3 March. The rows can so tell a comparison by local date from one by UTC date.
        const QString lateMarch = QStringLiteral("2015-03-02T23:30:00Z");
        QTest::newRow("UTC+3, a later day") << QByteArray("Europe/Moscow") << lateMarch << QDate(2015, 3, 10)
                                           << QStringLiteral("2015-03-03 02:30:00");
        QTest::newRow("UTC+3, the same day") << QByteArray("Europe/Moscow") << lateMarch << QDate(2015, 3, 3)
                                            << QStringLiteral("02:30:00");
        // The date is added only when today is later than the message's local date, so a message
        // from ahead of today shows its time alone.
        QTest::newRow("UTC+3, an earlier day") << QByteArray("Europe/Moscow") << lateMarch << QDate(2015, 3, 1)
                                              << QStringLiteral("02:30:00");
        // Half-hour zones keep their half hour.
        QTest::newRow("UTC+5:30") << QByteArray("Asia/Kolkata") << lateMarch << QDate(2015, 3, 3)
                                  << QStringLiteral("05:00:00");
        // Summer time counts (+2 in July, +1 in January).
        QTest::newRow("summer") << QByteArray("Europe/Berlin") << QStringLiteral("2015-07-01T12:00:00Z")
                                << QDate(2015, 7, 1) << QStringLiteral("14:00:00");
        QTest::newRow("winter") << QByteArray("Europe/Berlin") << QStringLiteral("2015-01-01T12:00:00Z")
                                << QDate(2015, 1, 1) << QStringLiteral("13:00:00");
        // A stored time that ends in T instead of Z is still read as UTC.
        QTest::newRow("final T read as Z") << QByteArray("UTC") << QStringLiteral("2015-01-01T12:00:00T")
                                           << QDate(2015, 1, 1) << QStringLiteral("12:00:00");
        // shortTime has no fallback of its own and gives an empty text here; the current time
        // comes in with shownTime and fullTime.
        QTest::newRow("unreadable") << QByteArray("UTC") << QStringLiteral("yesterday") << QDate(2015, 1, 1)
                                    << QString();
    }

    void shortTime()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, stored);
        QFETCH(QDate, today);
        QFETCH(QString, shown);
        setZone(zone);
        QCOMPARE(KQ_Common_MessageTime::shortTime(stored, today), shown);
    }

    // An unreadable time shows the current time; a readable one of today its own.
    void fallbacks()
    {
        setZone("UTC");
        const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
        // The current time cannot be known in advance, so only its form is matched.
        QVERIFY(clock.match(KQ_Common_MessageTime::shownTime(QStringLiteral("garbage"))).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(KQ_Common_MessageTime::fullTime(QString()))
                    .hasMatch());
        // Noon of the current UTC date; with the zone set to UTC it is also today in local time,
        // so no date is expected.
        const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddT12:00:00Z"));
        QCOMPARE(KQ_Common_MessageTime::shownTime(now), QStringLiteral("12:00:00"));
        QCOMPARE(KQ_Common_MessageTime::fullTime(QStringLiteral("2015-03-02T23:30:00Z")),
                 QStringLiteral("2015-03-02 23:30:00"));
    }

    // A label showing a message's time shows it as the day is: today's time alone, and its date
    // too once that day is over, without anything else asking; an unreadable time keeps what it
    // stood in with.
    void shownTimeFollowsTheDay()
    {
        setZone("UTC");
        const QDate day(2031, 3, 5);
        // Twenty seconds before midnight. The QDateTime is in local time, so the zone has to be
        // set first.
        KQ_Common_Clock::setNow(QDateTime(day, QTime(23, 59, 40)));
        // A failing QCOMPARE returns from the test early, and the guard still runs then.
        const auto restore = qScopeGuard([] { KQ_Common_Clock::setNow(QDateTime()); });
        QLabel sent;
        QLabel received;
        QLabel unreadable;
        QLabel nothing;
        KQ_Common_MessageTime::show(&sent, QStringLiteral("2031-03-05T23:59:30Z"));
        // The third argument is put before the time and has to survive the later change of the
        // text.
        KQ_Common_MessageTime::show(&received, QStringLiteral("2031-03-05T08:00:00Z"), QStringLiteral("李娜  "));
        KQ_Common_MessageTime::show(&unreadable, QStringLiteral("garbage"), QStringLiteral("李娜  "));
        KQ_Common_MessageTime::show(&nothing, QStringLiteral("garbage"), QString(), KQ_Common_MessageTime::Unreadable::Nothing);
        QCOMPARE(sent.text(), QStringLiteral("23:59:30"));
        QCOMPARE(received.text(), QStringLiteral("李娜  08:00:00"));
        QCOMPARE(unreadable.text(), QStringLiteral("李娜  23:59:40"));
        QCOMPARE(nothing.text(), QString());

        // Thirty seconds later it is the next day. No label is passed to show() again and no event
        // loop runs before the comparisons, so the texts must change within this call.
        KQ_Common_Clock::setNow(QDateTime(day.addDays(1), QTime(0, 0, 10)));
        QCOMPARE(sent.text(), QStringLiteral("2031-03-05 23:59:30"));
        QCOMPARE(received.text(), QStringLiteral("李娜  2031-03-05 08:00:00"));
        QCOMPARE(unreadable.text(), QStringLiteral("李娜  23:59:40"));
        QCOMPARE(nothing.text(), QString());
    }
};

KQ_TEST_MAIN(TestMessageTime)
#include "tst_kq_common_messagetime.moc"
