// The call history model against the local backend: pages of 25 and the page moves, the
// conditions of kind and keyword searches, display names (remark name, contact name, the
// directory's name, number), type texts and icons, start times and durations, and the model
// without a call service.
#include "kq_meetinghistoryworld.h"
#include "kq_model_historytelmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>

using namespace KqMeetingWorld;

namespace {

// The owner is fixed to Me, so callers give only what tells two calls apart. Duration is in
// seconds.
QJsonObject call(const QString& number, const QString& time, int duration, int type)
{
    return QJsonObject{{"owner", Me}, {"number", number}, {"time", time}, {"duration", duration}, {"type", type}};
}

// Sixty missed calls (two of Bob and Zed among numbers of nobody) the day before yesterday, and
// yesterday a dialled call to Carol of 3725 s, a received one of 59 s and three more of numbers
// of nobody that a test changes.
QByteArray callWorld()
{
    // The types stored here sort into the kinds a search takes: 4 and 5 are found by kind 1, 0 and
    // 2 by kind 2, and 1 by kind 3.
    QJsonArray calls;
    // The two-digit index is both the end of the number and the minute, so 58 rounds stay below
    // minute 60 and give 58 different numbers. With Bob and Zed below that makes 60 missed calls,
    // or pages of 25, 25 and 10.
    for (int i = 0; i < 58; ++i)
        calls.append(call(QStringLiteral("+3751710000%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("day-2 08:%1").arg(i, 2, 10, QLatin1Char('0')),
                          0, 4));
    calls.append(call(Bob, "day-2 09:00", 0, 4));
    calls.append(call(Zed, "day-2 09:01", 0, 5));
    // 3725 s is 1 h, 2 min and 5 s, so hours, minutes and seconds all differ from zero in the
    // shown duration.
    calls.append(call(Carol, "day-1 10:00", 3725, 1));
    calls.append(call(Carol, "day-1 11:00", 59, 0));
    // callRows finds this number and the next one by their text in its UPDATE statements, so a
    // change here must be made there too.
    calls.append(call("+375172000000", "day-1 12:00", 30, 0));
    calls.append(call("+375173000000", "day-1 13:00", 30, 0));
    calls.append(call("+375174000000", "day-1 14:00", 36000, 2));
    return world({{"calls", calls}});
}

// Gives the text expected in the start column for a call stored as "day-1 hh:mm"; the seconds are
// 00 because the stored times carry none.
QString yesterdayAt(const QString& hhmm)
{
    return QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd ")) + hhmm + QStringLiteral(":00");
}

// Arguments of sigDataChanged: current page, number of pages and the fixed page size of 25.
QVariantList pageSignal(int current, int count)
{
    return QVariantList{current, count, 25};
}

// The model tester's complaints. Column 0 shows a hash of number and icon, which the tester's
// rule "the display role is text" refuses; the model is held to every other check.
QStringList complaints;
// Set in initTestCase; keepComplaints hands it every message that is not the tester's, and
// cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

void keepComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The category may be null, so it is checked before the comparison. A tester message is stored
    // and goes no further; cleanup judges it later.
    if (context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
        complaints.append(text);
        return;
    }
    previousHandler(type, context, text);
}

// Warning mode makes the tester log a broken rule instead of failing the test at once, which is
// what lets keepComplaints collect it and cleanup let the one expected complaint pass.
struct Tester
{
    explicit Tester(QAbstractItemModel* model)
        : tester(model, QAbstractItemModelTester::FailureReportingMode::Warning)
    {
    }
    // Checks the model on its signals for as long as it lives. The tests declare it after the
    // model, so it is destroyed first.
    QAbstractItemModelTester tester;
};

} // namespace

class TestHistoryTelModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(keepComplaints); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void init()
    {
        // Emptied before each test and data row, so a complaint is charged to the run that caused
        // it.
        complaints.clear();
        QVERIFY(!start(callWorld()).isEmpty());
    }

    // Runs once the test's model and tester are gone, so the list is complete. A complaint passes
    // only if it quotes the display role check; any other one fails the test with its own text.
    void cleanup()
    {
        for (const QString& complaint : std::as_const(complaints))
            QVERIFY2(complaint.contains(QLatin1String("variant.canConvert<QString>()")), qPrintable(complaint));
    }

    void pagesOfMissedCalls()
    {
        KQ_Model_HistoryTelModel model;
        Tester tester(&model);
        // The first query, made by the constructor: the missed calls.
        QCOMPARE(model.rowCount(), 25);
        // Kind 1, page 1, 25 rows. The keyword and the time filter that follow are left out of the
        // comparison.
        QCOMPARE(calls(QStringLiteral("XS_CallHistoryQuery::search")).first().mid(0, 3), (QVariantList{1, 1, 25}));

        QSignalSpy changed(&model, &KQ_Model_HistoryTelModel::sigDataChanged);
        // Runs one page move and checks the rows and the signal. An empty expected signal means
        // the move must emit nothing, so the count has to stay as it was. takeLast removes a
        // checked signal from the spy, so the next move starts from a clear count.
        const auto move = [&](void (KQ_Model_HistoryTelModel::*op)(), int rows, const QVariantList& signal) {
            const qsizetype before = changed.size();
            (model.*op)();
            QCOMPARE(model.rowCount(), rows);
            if (signal.isEmpty())
                QCOMPARE(changed.size(), before);
            else
                QCOMPARE(changed.takeLast(), signal);
        };
        // 60 calls make three pages, and the last one holds 60 - 50 = 10.
        move(&KQ_Model_HistoryTelModel::lastPage, 10, pageSignal(3, 3));
        // Already on the last page, so this and the next move keep the rows and stay silent.
        move(&KQ_Model_HistoryTelModel::nextPage, 10, {});
        move(&KQ_Model_HistoryTelModel::lastPage, 10, {});
        move(&KQ_Model_HistoryTelModel::prevPage, 25, pageSignal(2, 3));
        move(&KQ_Model_HistoryTelModel::homePage, 25, pageSignal(1, 3));
        // The same at the other end: on page 1, homePage and prevPage change nothing.
        move(&KQ_Model_HistoryTelModel::homePage, 25, {});
        move(&KQ_Model_HistoryTelModel::prevPage, 25, {});
        move(&KQ_Model_HistoryTelModel::nextPage, 25, pageSignal(2, 3));
        // The last move went to page 2, and the query for it still carries kind 1: paging keeps
        // the search it started from.
        QCOMPARE(calls(QStringLiteral("XS_CallHistoryQuery::search")).last().mid(0, 3), (QVariantList{1, 2, 25}));

        XS_CallHistoryData record;
        // Rows count within the shown page, so 0 to 24 are valid here although 60 calls match.
        QVERIFY(model.callAt(24, record));
        QVERIFY(!record.number.isEmpty());
        QVERIFY(!model.callAt(25, record));
        QVERIFY(!model.callAt(-1, record));
    }

    void noMatches()
    {
        KQ_Model_HistoryTelModel model;
        Tester tester(&model);
        QSignalSpy changed(&model, &KQ_Model_HistoryTelModel::sigDataChanged);
        const QDateTime from(QDate::currentDate().addDays(-10), QTime(0, 0));
        model.search(true, QStringLiteral("nomatch"), from, QDateTime::currentDateTime());
        // With nothing found the current page stays 1 while the page count is 0. Taking the signal
        // out leaves the spy empty for the check after the moves.
        QCOMPARE(changed.takeFirst(), pageSignal(1, 0));
        QCOMPARE(model.rowCount(), 0);
        // A keyword search runs over every kind with the time filter off.
        QCOMPARE(calls(QStringLiteral("XS_CallHistoryQuery::search")).last(), (QVariantList{4, 1, 25, QStringLiteral("nomatch"), 0}));
        // With no pages there is nowhere to go, so neither move may signal.
        model.nextPage();
        model.lastPage();
        QCOMPARE(changed.size(), 0);
    }

    // A keyword search followed by a kind: the kind search keeps the keyword.
    void callRows_data()
    {
        // The first two columns drive the search; the others are what the single row found must
        // show.
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("duration");
        QTest::newRow("remark name of a contact") << QString::fromLatin1(Bob) << 1 << QString::fromLatin1(Bob) << QStringLiteral("Bobby")
                                                  << QStringLiteral("语音通话") << QStringLiteral(":/image/history/g-messages-sms-endcall.png")
                                                  << QStringLiteral("00:00:00");
        QTest::newRow("a person of the directory who is no contact goes by the directory's name")
            << QString::fromLatin1(Zed) << 1 << QString::fromLatin1(Zed) << QStringLiteral("Zed") << QStringLiteral("视频通话")
            << QStringLiteral(":/image/history/global-rightkey-videocall-missed.png") << QStringLiteral("00:00:00");
        // Carol has two calls. Kind 3 picks the dialled one, and kind 2 in the next row the
        // received one.
        QTest::newRow("contact name, hours") << QString::fromLatin1(Carol) << 3 << QString::fromLatin1(Carol) << QStringLiteral("Carol")
                                             << QStringLiteral("语音通话") << QStringLiteral(":/image/history/g-messages-sms-callout.png")
                                             << QStringLiteral("01:02:05");
        QTest::newRow("seconds") << QString::fromLatin1(Carol) << 2 << QString::fromLatin1(Carol) << QStringLiteral("Carol")
                                 << QStringLiteral("语音通话") << QStringLiteral(":/image/history/g-messages-sms-incall.png")
                                 << QStringLiteral("00:00:59");
        QTest::newRow("ten hours") << QStringLiteral("+375174000000") << 2 << QStringLiteral("+375174000000") << QStringLiteral("+375174000000")
                                   << QStringLiteral("视频通话") << QStringLiteral(":/image/history/global-rightkey-videocall-incoming.png")
                                   << QStringLiteral("10:00:00");
        // Changed in the store: an end of 0, and a type the client does not know.
        QTest::newRow("an end before the start") << QStringLiteral("+375172000000") << 2 << QStringLiteral("+375172000000")
                                                 << QStringLiteral("+375172000000") << QStringLiteral("语音通话")
                                                 << QStringLiteral(":/image/history/g-messages-sms-incall.png") << QStringLiteral("00:00:00");
        // Type 7 is searched with kind 4, which covers every kind. Type text and icon stay empty,
        // while number, name and the 30 s are shown as usual.
        QTest::newRow("an unknown type") << QStringLiteral("+375173000000") << 4 << QStringLiteral("+375173000000")
                                         << QStringLiteral("+375173000000") << QString() << QString() << QStringLiteral("00:00:30");
    }

    void callRows()
    {
        QFETCH(QString, keyword);
        QFETCH(int, kind);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, typeText);
        QFETCH(QString, icon);
        QFETCH(QString, duration);
        XS_LocalWorld& store = XS_LocalBackend::instance()->world();
        // Both updates come before the model is built, because its constructor already queries. An
        // end time of 0 lies before the start, and the duration must then read 00:00:00.
        QVERIFY(store.exec(QStringLiteral("UPDATE call_history SET endTime = 0 WHERE number = '+375172000000'")));
        QVERIFY(store.exec(QStringLiteral("UPDATE call_history SET type = 7 WHERE number = '+375173000000'")));
        KQ_Model_HistoryTelModel model;
        Tester tester(&model);
        // The order matters: search sets the keyword and searchByType then narrows it by kind.
        // Without the keyword kind 1 would match all sixty missed calls instead of one row.
        model.search(false, keyword, QDateTime(), QDateTime());
        model.searchByType(kind);
        QCOMPARE(model.rowCount(), 1);
        // Column 0 holds a hash with the number and the icon path instead of a text.
        const QVariantHash cell = model.data(model.index(0, 0)).toHash();
        QCOMPARE(cell.value(QStringLiteral("TelNumber")).toString(), number);
        QCOMPARE(cell.value(QStringLiteral("TelPicPath")).toString(), icon);
        QCOMPARE(model.data(model.index(0, 1)).toString(), name);
        QCOMPARE(model.data(model.index(0, 2)).toString(), typeText);
        QCOMPARE(model.data(model.index(0, 4)).toString(), duration);
        XS_CallHistoryData record;
        QVERIFY(model.callAt(0, record));
        // The record carries the same resolved name as column 1, for example Bobby for Bob's
        // number.
        QCOMPARE(record.name, name);
        // Other roles answer an empty text.
        QCOMPARE(model.data(model.index(0, 1), Qt::ToolTipRole).toString(), QString());
    }

    void startTimeInLocalTime()
    {
        KQ_Model_HistoryTelModel model;
        model.search(false, QString::fromLatin1(Carol), QDateTime(), QDateTime());
        // Kind 3 leaves only Carol's dialled call, stored at day-1 10:00.
        model.searchByType(3);
        QCOMPARE(model.data(model.index(0, 3)).toString(), yesterdayAt(QStringLiteral("10:00")));
    }

    void withoutCallService()
    {
        // Has to come before the model, whose constructor makes the first query.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Call);
        KQ_Model_HistoryTelModel model;
        Tester tester(&model);
        QSignalSpy changed(&model, &KQ_Model_HistoryTelModel::sigDataChanged);
        // Each entry point is tried in turn; none may add a row or emit a signal.
        model.searchByType(4);
        model.search(false, QString::fromLatin1(Carol), QDateTime(), QDateTime());
        model.nextPage();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(changed.size(), 0);
        // The header is there all the same.
        QCOMPARE(model.columnCount(), 5);
        QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("时长"));
        // 129 is Qt::AlignLeft (1) together with Qt::AlignVCenter (128).
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
        QVERIFY(model.headerData(1, Qt::Horizontal, Qt::DecorationRole).canConvert<QIcon>());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
KQ_TEST_MAIN(TestHistoryTelModel)
#include "tst_historytelmodel.moc"
