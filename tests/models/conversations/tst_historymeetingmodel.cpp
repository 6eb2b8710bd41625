// The conference history model against the local backend: created and attended conferences,
// keyword searches within the given time window, the columns, pages, the 10000 ms guard with a
// late result still shown, failures and the rows' conference objects.
#include "kq_meetinghistoryworld.h"
#include "kq_model_historymeetingmodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localworld.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimer>

using namespace KqMeetingWorld;

namespace {

// The name under which the local control logs, withholds, releases and fails search starts. The
// tests share this one constant, so a withheld start and the later count of sent starts refer to
// the same operation.
const QString StartOp = QStringLiteral("XS_MeetingHistorySearch::start");

// Builds one finished conference record with two participants: the owner, and Me, or Bob when Me
// is the owner. past("P2", Bob, "Review", 3) thus holds Bob and Me at 15:00 three days ago.
QJsonObject past(const QString& id, const QString& owner, const QString& subject, int daysAgo, const QJsonObject& more = QJsonObject())
{
    QJsonObject c{{"conferenceId", id},
                  {"owner", owner},
                  {"subject", subject},
                  {"time", QStringLiteral("day-%1 15:00").arg(daysAgo)},
                  {"duration", 45},
                  {"state", 3},
                  {"participants", QJsonArray{part(owner, 1), part(owner == QLatin1String(Me) ? Bob : Me)}}};
    // Runs after the defaults are set, because insert replaces the value of a key that is already
    // there: an entry in more wins over the default.
    for (auto it = more.begin(); it != more.end(); ++it)
        c.insert(it.key(), it.value());
    return c;
}

// Me created Retro (attended), the conference of the chat T5001 and the instant conference of a
// chat that is gone, chaired by an outside SIP address; Me took part in Bob's Review. Then
// "extra" more conferences of Me, one a day further back.
QByteArray pastWorld(int extra = 0)
{
    QJsonArray conferences{
        past("P1", Me, "Retro", 2, {{"mediaType", 6}, {"attended", QJsonArray{Me}}}),
        past("P2", Bob, "Review", 3, {{"chairNumber", Bob}, {"attended", QJsonArray{Me}}}),
        past("P3", Me, "Talk0fxx1grr2T5001", 4),
        past("P4", Me, "Chat0fxx1grr2gone", 5, {{"chairNumber", "ghost@other.example"}, {"mediaType", 4}}),
    };
    // The extras begin ten days back, behind the four fixed conferences (2 to 5 days), so they
    // come after them in the newest-first lists. They have no attended list and therefore count
    // only towards the created ones.
    for (int i = 0; i < extra; ++i)
        conferences.append(past(QStringLiteral("X%1").arg(i), Me, QStringLiteral("Extra %1").arg(i), 10 + i));
    return world({{"conferences", conferences}});
}

// Asks the running contact service, so it can only be used after start() has set up the world.
QString myServiceNumber()
{
    XS_ContactData me;
    XS_ContactFactory::getService()->getMyContactData(me);
    return me.serviceNumber;
}

// Reads the cells as a view would. For column 2 that is more than a read: it makes the model look
// the chairs up, and the answers arrive later through the event loop.
QStringList column(KQ_Model_HistoryMeetingModel& model, int col)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.data(model.index(row, col)).toString());
    return out;
}

// Starts the search and waits for its answer.
bool answered(KQ_Model_HistoryMeetingModel& model, const std::function<void()>& search)
{
    // wait() counts only signals emitted while it runs, so the answer has to come from the event
    // loop, not from inside search(). A second answer in that time gives false. The result code is
    // not looked at: a failed or timed-out search also counts as answered.
    QSignalSpy finished(&model, &KQ_Model_HistoryMeetingModel::sigSearchFinished);
    search();
    return finished.wait(2000) && finished.size() == 1;
}

} // namespace

// Each test starts its own world before it builds a model, since the number of past conferences
// differs between them. The searches are asynchronous: a test triggers one, waits for
// sigSearchFinished, then compares the rows with the start requests in the control's log. The
// result codes seen here are 0 for success, 2 for the guard running out and -1 for a failed
// search.
class TestHistoryMeetingModel : public QObject
{
    Q_OBJECT

private slots:
    void typeSearches_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("created");   // the account is sent
        QTest::addColumn<int>("attended");
        QTest::addColumn<QStringList>("subjects");
        // Bob's Review is left out because Me did not create it. The other two rows show that a
        // subject naming a chat is not displayed as stored: P3 takes the subject of T5001, and P4,
        // whose chat is gone, is named after the user part of its chair's address.
        QTest::newRow("created") << 0 << true << 0 << QStringList{"Retro", "Weekend", "ghost的即时会议"};
        QTest::newRow("attended") << 1 << false << 1 << QStringList{"Retro", "Review"};
    }

    void typeSearches()
    {
        QFETCH(int, type);
        QFETCH(bool, created);
        QFETCH(int, attended);
        QFETCH(QStringList, subjects);
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_Model_HistoryMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy started(&model, &KQ_Model_HistoryMeetingModel::sigSearchStart);
        QSignalSpy finished(&model, &KQ_Model_HistoryMeetingModel::sigSearchFinished);
        QSignalSpy pages(&model, &KQ_Model_HistoryMeetingModel::sigDataChanged);
        model.slotSearchTypeChanged(type);
        // Checked without running the event loop: the start signal and the guard are both due
        // before the slot returns.
        QCOMPARE(started.size(), 1);
        QVERIFY(model.guardTimer()->isActive());
        QCOMPARE(model.guardTimer()->interval(), 10000);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QVERIFY(!model.guardTimer()->isActive());
        // Current page, number of pages, page size. The last value stays 25 although fewer rows
        // came back.
        QCOMPARE(pages.takeFirst(), (QVariantList{1, 1, 25}));
        const QList<QVariantList> sent = calls(StartOp);
        QCOMPARE(sent.size(), 1);
        // page, page size, keyword, account, attended
        QCOMPARE(sent.first(), (QVariantList{1, 25, QString(), created ? myServiceNumber() : QString(), attended}));
        QCOMPARE(column(model, 0), subjects);
    }

    void columns()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        // A media type the client has no name for.
        QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conferences SET mediaType = 9 WHERE conferenceId = 'P3'")));
        KQ_Model_HistoryMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(answered(model, [&] { model.slotSearchTypeChanged(0); }));
        // Rows are P1, P3, P4 with media types 6, 9 and 4; the unknown 9 falls back to its number
        // as text.
        QCOMPARE(column(model, 1), (QStringList{"视频数据会议", "9", "语音数据会议"}));
        // The chair by name, a SIP address of nobody by its user part.
        QSignalSpy repaint(&model, &KQ_Model_HistoryMeetingModel::sigItemDataChanged);
        QCOMPARE(column(model, 2), (QStringList{"Me", "Me", "ghost"}));
        const QString day = QDate::currentDate().addDays(-2).toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), day + QStringLiteral(" 15:00:00"));
        QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("45"));
        QCOMPARE(model.data(model.index(0, 5)).toString(), QString());
        QCOMPARE(model.data(model.index(0, 0), Qt::ToolTipRole).toString(), QString());
        // The directory's later answer with the name shown asks for no repaint: a view repainting
        // on it looks the chair up again, is answered again, and repaints without end.
        int painted = 0;
        // Stands in for a view: each repaint request reads column 2 again, which starts new
        // lookups. Were an unchanged name to ask for a repaint, this would go round in a loop and
        // painted would keep growing.
        connect(&model, &KQ_Model_HistoryMeetingModel::sigItemDataChanged, &model, [&] {
            ++painted;
            column(model, 2);
        });
        // Lets the answers to the lookups made by the first read of column 2 arrive.
        QTest::qWait(200);
        QCOMPARE(painted, 0);
        // A new name for a chair shown repaints once.
        XS_ContactData renamed;
        renamed.name = QStringLiteral("Me Renamed");
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactInfoGetRst"), {QString::fromLatin1(Me), QVariant::fromValue(renamed)});
        // Me chairs two of the rows, P1 and P3, yet the new name asks for a single repaint.
        QTRY_COMPARE(painted, 1);
        QTest::qWait(100);
        QCOMPARE(painted, 1);
        // This spy was set before column 2 was first read, so it also covers the time before the
        // lambda was connected.
        QCOMPARE(repaint.size(), 1);
    }

    void keywordWindow_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<bool>("attended");
        QTest::addColumn<QStringList>("subjects");
        // The rows hold at any hour of the day: Retro took place two days ago at 15:00, while now
        // minus three days always falls on the day before that and now minus one day on the day
        // after.
        const QDateTime now = QDateTime::currentDateTime();
        QTest::newRow("within the window") << now.addDays(-3) << now << false << QStringList{"Retro"};
        QTest::newRow("outside the window") << now.addDays(-1) << now << false << QStringList();
        QTest::newRow("open window") << QDateTime() << QDateTime() << false << QStringList{"Retro"};
        QTest::newRow("attended, open window") << QDateTime() << QDateTime() << true << QStringList{"Retro"};
    }

    void keywordWindow()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(bool, attended);
        QFETCH(QStringList, subjects);
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_Model_HistoryMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(answered(model, [&] { model.search(attended, true, QStringLiteral("Retr"), from, to); }));
        QCOMPARE(column(model, 0), subjects);
        // The logged request has the same five values whatever the window is; the dates do not
        // appear in it.
        QCOMPARE(calls(StartOp).last(), (QVariantList{1, 25, QStringLiteral("Retr"), attended ? QString() : myServiceNumber(), attended ? 1 : 0}));
    }

    void timeOutOnceThenLateResult()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_Model_HistoryMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        XS_LocalControl::instance()->withhold(StartOp);
        QSignalSpy finished(&model, &KQ_Model_HistoryMeetingModel::sigSearchFinished);
        model.slotSearchTypeChanged(1);
        QCOMPARE(model.guardTimer()->interval(), 10000);
        // Ten seconds pass quicker here.
        model.guardTimer()->setInterval(20);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.takeFirst(), QVariantList{2});
        // More than seven guard intervals pass without a second report, so the guard fires once
        // per search.
        QTest::qWait(150);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(model.rowCount(), 0);
        // The held answer now arrives. One search can therefore finish twice, first with 2 and
        // then with 0, and only the second brings rows.
        XS_LocalControl::instance()->release(StartOp);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.takeFirst(), QVariantList{0});
        QCOMPARE(column(model, 0), (QStringList{"Retro", "Review"}));
    }

    void failures()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        {
            KQ_Model_HistoryMeetingModel model;
            QVERIFY(answered(model, [&] { model.slotSearchTypeChanged(1); }));
            // A failed search keeps the rows.
            XS_LocalControl::instance()->setNextResult(StartOp, 1);
            // The rows on show come from an attended search and the failing one asks for created
            // conferences, so replaced rows would be noticed: Weekend would appear and Review
            // would be gone.
            QSignalSpy finished(&model, &KQ_Model_HistoryMeetingModel::sigSearchFinished);
            model.slotSearchTypeChanged(0);
            QVERIFY(finished.wait(2000));
            QCOMPARE(finished.takeFirst(), QVariantList{-1});
            QCOMPARE(column(model, 0), (QStringList{"Retro", "Review"}));
        }
        // Without a search task nothing starts.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_MeetingService::createHistorySearch"));
        KQ_Model_HistoryMeetingModel model;
        QSignalSpy started(&model, &KQ_Model_HistoryMeetingModel::sigSearchStart);
        model.slotSearchTypeChanged(0);
        model.search(false, false, QStringLiteral("Retro"), QDateTime(), QDateTime());
        model.slotNextPage();
        QCOMPARE(started.size(), 0);
        // An armed guard would later report a time-out for a search that never began.
        QVERIFY(!model.guardTimer()->isActive());
    }

    void pages()
    {
        // 23 extras plus Retro, P3 and P4 make 26, one more than a page holds: 25 rows on page 1
        // and a single one on page 2.
        QVERIFY(!start(pastWorld(23)).isEmpty());   // 26 created
        KQ_Model_HistoryMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy pageSpy(&model, &KQ_Model_HistoryMeetingModel::sigDataChanged);
        QVERIFY(answered(model, [&] { model.slotSearchTypeChanged(0); }));
        QCOMPARE(pageSpy.takeLast(), (QVariantList{1, 2, 25}));
        QCOMPARE(model.rowCount(), 25);
        QVERIFY(answered(model, [&] { model.slotTrailerpage(); }));
        QCOMPARE(pageSpy.takeLast(), (QVariantList{2, 2, 25}));
        QCOMPARE(model.rowCount(), 1);

        // Home asks for page 1; the current page stays 2 until the answer says otherwise, so the
        // last page cannot be asked for meanwhile.
        XS_LocalControl::instance()->withhold(StartOp);
        // Drops the starts of the two earlier searches from the log, so that the count below
        // covers just the three calls that follow.
        XS_LocalControl::instance()->takeLog();
        model.slotHomePage();
        model.slotTrailerpage();
        model.slotNextPage();
        const QList<QVariantList> sent = calls(StartOp);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().first(), QVariant(1));
        QSignalSpy finished(&model, &KQ_Model_HistoryMeetingModel::sigSearchFinished);
        XS_LocalControl::instance()->release(StartOp);
        QVERIFY(finished.wait(2000));
        QCOMPARE(pageSpy.takeLast(), (QVariantList{1, 2, 25}));
        model.slotPrePage();
        // Page 1 has no page before it, so nothing is sent. The 0 relies on the earlier calls()
        // having emptied the log.
        QCOMPARE(calls(StartOp).size(), 0);
    }

    void conferenceRows()
    {
        QVERIFY(!start(pastWorld()).isEmpty());
        KQ_Model_HistoryMeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(answered(model, [&] { model.slotSearchTypeChanged(1); }));
        XS_MeetingScheduledConfSP conf;
        // The attended list is Retro (P1) in row 0 and Review (P2) in row 1, so 2 is the first row
        // past the end.
        QVERIFY(model.conferenceAt(1, conf));
        QCOMPARE(conf->getConfId(), QStringLiteral("P2"));
        QVERIFY(!model.conferenceAt(2, conf));
        QVERIFY(!model.conferenceAt(-1, conf));
        // A row out of range is ignored. Removing row 0 afterwards moves Review up into its place.
        model.removeRowData(5);
        QCOMPARE(model.rowCount(), 2);
        model.removeRowData(0);
        QCOMPARE(column(model, 0), QStringList{"Review"});
    }
};

KQ_TEST_MAIN(TestHistoryMeetingModel)
#include "tst_historymeetingmodel.moc"
