// The picker's result table: personal contacts, local matches with the typed-number row,
// directory pages counted from the directory rows received, terminals on top, the guard timer,
// late and stale answers, the saved selection, and the person cell by status and connection.
#include "directoryworld.h"
#include "kq_common_abstractitemdata.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_uiglobalstate.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QSignalSpy>
#include <QTimer>

using namespace DirWorld;

namespace {

const QString kEab = QStringLiteral("XS_ContactEabSearch::start");
const QString kOff = QStringLiteral(":/image/global/a-pi-status-off.png");

QStringList names(KQ_Model_EtpContactSelectModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        XS_ContactEabData entry;
        out.append(model.eabDataAt(row, entry) ? entry.contactData.name : QStringLiteral("<none>"));
    }
    return out;
}

int typeAt(KQ_Model_EtpContactSelectModel& model, int row)
{
    return model.rowType(row);
}

QVariantHash cell(KQ_Model_EtpContactSelectModel& model, int row)
{
    return model.data(model.index(row, 0)).toHash();
}

// The rows of a keyword: the local stage, then its first directory page.
void searchLocalThenDirectory(KQ_Model_EtpContactSelectModel& model, const QString& keyword)
{
    QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
    model.searchText(keyword);
    model.search(keyword, false, false);
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, 5000));
}

// The first directory page of a keyword alone.
void searchDirectory(KQ_Model_EtpContactSelectModel& model, const QString& keyword)
{
    QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
    model.resetSearch();
    model.search(keyword, false, false);
    QVERIFY(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
}

} // namespace

class TestEtpContactSelectModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(start()); }

    void personalContactsInSelectionMode()
    {
        KQ_Model_EtpContactSelectModel model(KQ_Model_EtpContactSelectModel::ModeSelection);
        TableModelCheck check(&model);
        // Alpha 02 is in two groups: one row. Plumber Pete, a contact with no account, is listed
        // as well (known by his contact id).
        QCOMPARE(names(model), (QStringList{"Delta 001", "Alpha 02", "Plumber Pete", "Delta 099"}));
        QCOMPARE(typeAt(model, 2), 31);
        QCOMPARE(typeAt(model, 0), 29);
        QCOMPARE(model.data(model.index(0, 1)).toString(), account(Delta, 1));
        QCOMPARE(model.columnCount(), 2);

        KQ_Model_EtpContactSelectModel plain(0);
        QCOMPARE(plain.rowCount(), 0);
    }

    void localStage_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("stage");
        QTest::newRow("empty: every contact") << "" << QStringList{"Delta 001", "Alpha 02", "Plumber Pete", "Delta 099"} << 100;
        QTest::newRow("local matches") << "Delta" << QStringList{"Delta 001", "Delta 099"} << 101;
        QTest::newRow("a contact of no account") << "Plumber" << QStringList{"Plumber Pete"} << 101;
        QTest::newRow("his number: his row, no bare number beside it") << "80171234567" << QStringList{"Plumber Pete"} << 101;
        QTest::newRow("digits of an account: the typed number") << typed(Bravo, 1) << QStringList{typed(Bravo, 1)} << 101;
        QTest::newRow("letters among the digits") << "22000000l" << QStringList{} << 101;
        QTest::newRow("digits that are no account: the typed number") << "55555" << QStringList{"55555"} << 101;
    }

    void localStage()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, rows);
        QFETCH(int, stage);
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        model.searchText(keyword);
        QCOMPARE(names(model), rows);
        QCOMPARE(model.searchState(), stage);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{int(rows.size()), stage, false}));
        QCOMPARE(pagesAsked(), QList<int>());
        if (keyword == typed(Bravo, 1)) {
            // Every number of the typed row is the keyword; it has no account.
            XS_ContactEabData entry;
            QVERIFY(model.eabDataAt(0, entry));
            const XS_ContactData& c = entry.contactData;
            for (const QString& number : {c.serviceNumber, c.mobileNumber, c.companyNumber, c.homeNumber, c.otherNumber})
                QCOMPARE(number, keyword);
            QCOMPARE(typeAt(model, 0), 31);
        }
    }

    void typedNumberMakesWayForTheDirectory()
    {
        // Selection mode: the directory's answer replaces the typed row by the person.
        KQ_Model_EtpContactSelectModel model(KQ_Model_EtpContactSelectModel::ModeSelection);
        TableModelCheck check(&model);
        searchLocalThenDirectory(model, typed(Bravo, 1));
        QCOMPARE(names(model), QStringList{"Bravo 01"});
        QCOMPARE(typeAt(model, 0), 30);
        QCOMPARE(model.searchState(), 102);
    }

    void genuineLocalRowStays()
    {
        // The keyword is part of Delta 099's number (a local contact) but no account: the typed
        // row stands beside him, and the directory's answer removes that row only.
        KQ_Model_EtpContactSelectModel model(KQ_Model_EtpContactSelectModel::ModeSelection);
        TableModelCheck check(&model);
        const QString keyword = typed(Delta, 99).left(8);
        model.searchText(keyword);
        QCOMPARE(names(model), (QStringList{"Delta 099", keyword}));
        QList<int> kept;
        model.saveSelection({0});
        model.search(keyword, false, false);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        QVERIFY(finished.wait(5000));
        const QStringList rows = names(model);
        QCOMPARE(rows.first(), QStringLiteral("Delta 099"));
        QCOMPARE(rows.mid(1), (QStringList{"Delta 090", "Delta 091", "Delta 092", "Delta 093", "Delta 094", "Delta 095", "Delta 096",
                                           "Delta 097", "Delta 098"}));
        model.takeSavedSelection(kept);
        QCOMPARE(kept, QList<int>{0});
    }

    void paging_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("nextPages");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("asked");

        QTest::newRow("40 of 40: everything shown") << "Alpha" << true << -1 << 0 << 40 << QList<int>{};
        // 2 local rows + 39 new rows of the first page: a page number worked out from the row
        // count (41 rows fill parts of two pages: page 3 next) would skip page 2.
        QTest::newRow("41 rows of 100, one directory page") << "Delta" << true << -1 << 0 << 41 << QList<int>{2};
        QTest::newRow("80 of 100: page 3") << "Delta" << false << -1 << 1 << 80 << QList<int>{3};
        QTest::newRow("a short page ends it") << "Delta" << false << 5 << 0 << 5 << QList<int>{};
    }

    void paging()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, local);
        QFETCH(int, listed);
        QFETCH(int, nextPages);
        QFETCH(int, rows);
        QFETCH(QList<int>, asked);
        KQ_Model_EtpContactSelectModel model(KQ_Model_EtpContactSelectModel::ModeSelection);
        TableModelCheck check(&model);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        QSignalSpy allLoaded(&model, &KQ_Model_EtpContactSelectModel::sigAllSearchFinished);
        if (listed >= 0)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactEabSearch::getResults"), listed);
        if (local)
            model.searchText(keyword);
        else
            model.resetSearch();
        model.search(keyword, false, false);
        const int before = finished.size();
        QTRY_COMPARE(finished.size(), before + 1);
        for (int i = 0; i < nextPages; ++i) {
            model.search(keyword, true, false);
            QTRY_COMPARE(finished.size(), before + 2 + i);
        }
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(pagesAsked().size(), 1 + nextPages);
        QVERIFY(!model.directoryAllLoaded());

        model.search(keyword, true, false);
        QCOMPARE(pagesAsked(), asked);
        QCOMPARE(model.directoryAllLoaded(), asked.isEmpty());
        QCOMPARE(allLoaded.size(), asked.isEmpty() ? 1 : 0);
    }

    void nothingLeftThenTheGuard()
    {
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        searchLocalThenDirectory(model, QStringLiteral("Alpha"));
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        QSignalSpy oneAll(&model, &KQ_Model_EtpContactSelectModel::sigOneSearchAllFinished);
        QSignalSpy allLoaded(&model, &KQ_Model_EtpContactSelectModel::sigAllSearchFinished);
        model.search(QStringLiteral("Alpha"), true, false);
        QCOMPARE(oneAll.size(), 1);
        QCOMPARE(allLoaded.size(), 1);
        QVERIFY(model.directoryAllLoaded() && model.terminalsAllLoaded());
        // The guard starts again after the request that was not sent; its time-out reports.
        QTimer* guard = model.findChild<QTimer*>();
        QVERIFY(guard->isActive());
        QCOMPARE(guard->interval(), 10000);
        QMetaObject::invokeMethod(guard, "timeout");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{40, 102, true}));
    }

    void guardAndLateAnswer()
    {
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        XS_LocalControl::instance()->withhold(kEab);
        model.search(QStringLiteral("Bravo"), false, false);
        QTimer* guard = model.findChild<QTimer*>();
        QVERIFY(guard->isActive());
        QCOMPARE(guard->interval(), 10000);
        QMetaObject::invokeMethod(guard, "timeout");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{0, 102, true}));
        // The late answer still adds its rows and reports the whole search once more.
        XS_LocalControl::instance()->release(kEab);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.last(), (QVariantList{40, 102, false}));
    }

    void staleAnswerIgnored()
    {
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        QSignalSpy one(&model, &KQ_Model_EtpContactSelectModel::sigOneSearchFinished);
        XS_LocalControl::instance()->withhold(kEab);
        model.search(QStringLiteral("Alpha"), false, false);
        model.search(QStringLiteral("Bravo"), false, false);
        XS_LocalControl::instance()->release(kEab);
        drain();
        QCOMPARE(one.size(), 1);
        QCOMPARE(model.rowCount(), 40);
        QVERIFY(names(model).first().startsWith(QStringLiteral("Bravo")));
    }

    void terminalsOnTop()
    {
        const int mode = KQ_Model_EtpContactSelectModel::ModeTerminals;
        KQ_Model_EtpContactSelectModel model(mode);
        TableModelCheck check(&model);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        QSignalSpy allLoaded(&model, &KQ_Model_EtpContactSelectModel::sigAllSearchFinished);
        model.search(QStringLiteral("Room"), false, false);
        QTRY_COMPARE(finished.size(), 1);
        // Room Alpha Twin has Room Alpha's number: one row; the last terminal stands first.
        QCOMPARE(names(model), (QStringList{"Room Bravo", "Room Alpha"}));
        QCOMPARE(typeAt(model, 0), 31);
        QCOMPARE(finished.first(), (QVariantList{2, 102, false}));

        // With people: the terminals stand above them whichever answer comes first.
        for (const bool terminalsLast : {true, false}) {
            XS_LocalControl::instance()->setDelay(terminalsLast ? QStringLiteral("XS_ConfTerminalSearch::start") : kEab, 30);
            model.search(QStringLiteral("Alpha"), false, false);
            QTRY_COMPARE(finished.size(), terminalsLast ? 2 : 3);
            XS_LocalControl::instance()->setDelay(terminalsLast ? QStringLiteral("XS_ConfTerminalSearch::start") : kEab, -1);
            QCOMPARE(model.rowCount(), 41);
            QCOMPARE(names(model).mid(0, 2), (QStringList{"Room Alpha", "Alpha 01"}));
        }
        // A next page asks for no terminals.
        XS_LocalControl::instance()->takeLog();
        model.search(QStringLiteral("Alpha"), true, false);
        for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
            QVERIFY(e.op != QLatin1String("XS_ConfTerminalSearch::start"));
        QVERIFY(model.terminalsAllLoaded());
        QCOMPARE(allLoaded.size(), 1);   // the only one: first pages were never all loaded

        // Without the meeting service the terminal part never reports: only the guard ends it.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Meeting);
        model.search(QStringLiteral("Bravo"), false, false);
        drain();
        QCOMPARE(finished.size(), 3);
        QMetaObject::invokeMethod(model.findChild<QTimer*>(), "timeout");
        QCOMPARE(finished.last(), (QVariantList{40, 102, true}));
    }

    void failures()
    {
        KQ_Model_EtpContactSelectModel model(KQ_Model_EtpContactSelectModel::ModeSelection);
        TableModelCheck check(&model);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        QSignalSpy allLoaded(&model, &KQ_Model_EtpContactSelectModel::sigAllSearchFinished);

        // A failed answer adds nothing but counts as done.
        XS_LocalControl::instance()->setNextResult(kEab, 8);
        model.searchText(QStringLiteral("Delta"));
        model.search(QStringLiteral("Delta"), false, false);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.last(), (QVariantList{2, 102, false}));

        // No task: the rows go (unless local matches are listed), the part is done and complete.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ContactService::createEabSearch"));
        model.search(QStringLiteral("Delta"), false, false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(finished.last(), (QVariantList{0, 102, false}));
        QCOMPARE(allLoaded.size(), 1);
        model.searchText(QStringLiteral("Delta"));
        model.search(QStringLiteral("Delta"), false, false);
        QCOMPARE(model.rowCount(), 2);

        // No contact service: a keyword lists nothing; the directory part reports at once.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact);
        const int before = finished.size();
        model.searchText(QStringLiteral("Delta"));
        QCOMPARE(finished.size(), before);
        QCOMPARE(model.rowCount(), 0);
        model.search(QStringLiteral("Delta"), false, false);
        QCOMPARE(finished.size(), before + 1);
        QCOMPARE(allLoaded.size(), 3);
    }

    void selectionAcrossChanges()
    {
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        searchLocalThenDirectory(model, QStringLiteral("Delta"));
        model.saveSelection({1, 3, 39, 70});
        model.removeRow(1);
        model.removeRow(99);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        model.search(QStringLiteral("Delta"), true, false);
        QTRY_COMPARE(finished.size(), 1);
        QList<int> rows{7};
        model.takeSavedSelection(rows);
        // Row 1 went; the others moved up by one; 70 was outside the rows when saved.
        QCOMPARE(rows, (QList<int>{7, 2, 38}));
        rows.clear();
        model.takeSavedSelection(rows);
        QVERIFY(rows.isEmpty());

        model.resetSearch();
        QCOMPARE(model.rowCount(), 0);
        XS_ContactEabData entry;
        QVERIFY(!model.eabDataAt(0, entry));
    }

    void personCellByStatus()
    {
        KQ_Model_EtpContactSelectModel model(0);
        TableModelCheck check(&model);
        searchDirectory(model, QStringLiteral("Alpha"));
        const QStringList expected{":/image/global/a-pi-status-online.png", ":/image/global/a-pi-status-busy.png",
                                   ":/image/global/a-pi-status-away.png", kOff, kOff, kOff};
        for (int row = 0; row < 6; ++row)
            QCOMPARE(cell(model, row).value(QStringLiteral("accountStatus")).toString(), expected.at(row));
        QCOMPARE(cell(model, 0).value(QStringLiteral("accountPic")).toString(), QStringLiteral("/avatars/alpha01.png"));
        QCOMPARE(cell(model, 0).value(QStringLiteral("account")).toString(), QStringLiteral("Alpha 01"));
        // Without a published avatar: the default avatar of the person's address.
        QVERIFY(cell(model, 1).value(QStringLiteral("accountPic")).toString().startsWith(QStringLiteral(":/image/global/global-avatar-contact-20-")));
        QCOMPARE(model.data(model.index(1, 1)).toString(), account(Alpha, 2));
        QVERIFY(model.data(model.index(1, 1), Qt::ToolTipRole).toString().isEmpty());

        XS_LocalControl::instance()->setPresence(account(Alpha, 5), 2);
        drain();
        QCOMPARE(cell(model, 4).value(QStringLiteral("accountStatus")).toString(), QStringLiteral(":/image/global/a-pi-status-away.png"));

        // The remark name the user gave replaces the name.
        searchDirectory(model, QStringLiteral("Delta 001"));
        QCOMPARE(cell(model, 0).value(QStringLiteral("account")).toString(), QStringLiteral("Dee E4001"));

        // While the connection is lost every person shows offline.
        searchDirectory(model, QStringLiteral("Alpha"));
        const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
        state->initConnections();
        XS_LocalControl::instance()->connectionLost();
        QTRY_VERIFY(state->isDisconnected());
        for (int row = 0; row < 6; ++row)
            QCOMPARE(cell(model, row).value(QStringLiteral("accountStatus")).toString(), kOff);
        XS_LocalControl::instance()->connectionBack();
        QTRY_VERIFY(!state->isDisconnected());
        QCOMPARE(cell(model, 0).value(QStringLiteral("accountStatus")).toString(), expected.first());
    }
};

KQ_TEST_MAIN(TestEtpContactSelectModel)
#include "tst_etpcontactselectmodel.moc"
