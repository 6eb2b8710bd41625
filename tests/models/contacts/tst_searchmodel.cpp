// The search bar's model: local matches and the typed-number row, the row types 29 to 33,
// directory pages with the states the drop-down reads, time-outs with late answers, answers
// that no longer belong to what is shown, and contact rows read when first asked for.
#include "directoryworld.h"
#include "kq_model_searchcontactitemdata.h"
#include "kq_model_searchmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace DirWorld;

namespace {

const QString kEab = QStringLiteral("XS_ContactEabSearch::start");

QSharedPointer<KQ_Model_SearchContactItemData> rowAt(KQ_Model_SearchModel& model, int row)
{
    return qSharedPointerDynamicCast<KQ_Model_SearchContactItemData>(model.itemData(model.index(row, 0)));
}

QStringList names(KQ_Model_SearchModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const XS_ContactData c = rowAt(model, row)->contactData();
        out.append(c.name.isEmpty() ? QLatin1Char('#') + c.mobileNumber : c.name);
    }
    return out;
}

// (type, state, rows) of each sigSearchResult.
QList<QList<int>> results(const QSignalSpy& spy)
{
    QList<QList<int>> out;
    for (const QVariantList& args : spy)
        out.append({args.at(0).toInt(), args.at(1).toInt(), args.at(2).toInt()});
    return out;
}

} // namespace

class TestSearchModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(start()); }

    void localSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("names") << "Delta" << QStringList{"Delta 001", "Delta 099"};
        QTest::newRow("digits: the typed number last") << typed(Delta, 1) << QStringList{"Delta 001", "#" + typed(Delta, 1)};
        QTest::newRow("a plus sign") << account(Delta, 1) << QStringList{"Delta 001"};
        // Digits grouped otherwise than stored still find the number, but name no number to dial.
        QTest::newRow("a blank: the contact, no typed number") << "24 0000001" << QStringList{"Delta 001"};
        QTest::newRow("a letter") << "2400000O1" << QStringList{};
        QTest::newRow("empty text: an empty typed number") << "" << QStringList{"#"};
    }

    void localSearch()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        KQ_Model_SearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        model.search(text);
        QCOMPARE(names(model), rows);
        QCOMPARE(results(result), (QList<QList<int>>{{0, 1, int(rows.size())}}));
        QCOMPARE(model.searchType(), 0);
        QCOMPARE(pagesAsked(), QList<int>());
    }

    void rowTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<int>("type");
        QTest::newRow("29 a personal contact") << "Delta 001" << false << 29;
        QTest::newRow("29 a contact found in the directory") << "Delta 099" << true << 29;
        QTest::newRow("30 someone else") << "Bravo 01" << true << 30;
        QTest::newRow("31 a contact without an account") << "Plumber" << false << 31;
        QTest::newRow("32 the typed number") << "80291112233" << false << 32;
        QTest::newRow("33 the user") << "Mia Self" << true << 33;
    }

    void rowTypes()
    {
        QFETCH(QString, text);
        QFETCH(bool, directory);
        QFETCH(int, type);
        KQ_Model_SearchModel model;
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        if (directory) {
            model.searchEnterprise(text, false);
            QTRY_COMPARE(result.size(), 2);
        } else {
            model.search(text);
        }
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(rowAt(model, 0)->type(), type);
    }

    void directoryStatus()
    {
        KQ_Model_SearchModel model;
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        model.searchEnterprise(QStringLiteral("Alpha 02"), false);
        QTRY_COMPARE(result.size(), 2);
        QCOMPARE(rowAt(model, 0)->presenceStatus(), 1);
        model.search(QStringLiteral("Alpha 02"));
        QCOMPARE(rowAt(model, 0)->presenceStatus(), 0);
    }

    void paging_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("secondListed");   // persons page 2 lists (-1 a whole page)
        QTest::addColumn<int>("rows");            // after the first two pages
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("asked");    // what a next page asks for then
        QTest::newRow("40 of 45: page 2 completes it") << "Bravo" << -1 << 45 << 2 << QList<int>{};
        QTest::newRow("80 of 80") << "Foxtrot" << -1 << 80 << 2 << QList<int>{};
        QTest::newRow("45 of 90: page 3") << "Charlie" << 5 << 45 << 1 << QList<int>{3};
    }

    void paging()
    {
        QFETCH(QString, keyword);
        QFETCH(int, secondListed);
        QFETCH(int, rows);
        QFETCH(int, state);
        QFETCH(QList<int>, asked);
        KQ_Model_SearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        model.searchEnterprise(keyword, false);
        QCOMPARE(results(result), (QList<QList<int>>{{1, 0, 0}}));
        QTRY_COMPARE(result.size(), 2);
        QCOMPARE(results(result).last(), (QList<int>{1, 1, 40}));
        QCOMPARE(model.searchType(), 1);

        if (secondListed >= 0)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactEabSearch::getResults"), secondListed);
        model.searchEnterprise(keyword, true);
        QCOMPARE(results(result).last(), (QList<int>{1, 0, 40}));
        QTRY_COMPARE(result.size(), 4);
        QCOMPARE(results(result).last(), (QList<int>{1, state, rows}));
        QCOMPARE(pagesAsked(), (QList<int>{1, 2}));

        model.searchEnterprise(keyword, true);
        QCOMPARE(pagesAsked(), asked);
        if (asked.isEmpty())
            QCOMPARE(results(result).last(), (QList<int>{1, 2, rows}));
        else
            QCOMPARE(results(result).last(), (QList<int>{1, 0, rows}));
    }

    void lateAndStaleAnswers()
    {
        KQ_Model_SearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        XS_LocalControl* control = XS_LocalControl::instance();

        // After the drop-down gave up, the answer is still taken.
        control->withhold(kEab);
        model.searchEnterprise(QStringLiteral("Bravo"), false);
        model.setTimedOut();
        QCOMPARE(results(result).last(), (QList<int>{1, 3, 0}));
        control->release(kEab);
        QTRY_COMPARE(result.size(), 3);
        QCOMPARE(results(result).last(), (QList<int>{1, 1, 40}));

        // The user typed again: the local search owns the list, the answer changes nothing.
        control->withhold(kEab);
        model.searchEnterprise(QStringLiteral("Bravo"), true);
        model.search(QStringLiteral("Delta"));
        control->release(kEab);
        drain();
        QCOMPARE(names(model), (QStringList{"Delta 001", "Delta 099"}));
        QCOMPARE(results(result).last(), (QList<int>{0, 1, 2}));

        // A replaced task: only the newer request's answer counts.
        control->withhold(kEab);
        model.searchEnterprise(QStringLiteral("Alpha"), false);
        model.searchEnterprise(QStringLiteral("Foxtrot"), false);
        control->release(kEab);
        drain();
        QCOMPARE(model.rowCount(), 40);
        QVERIFY(names(model).first().startsWith(QStringLiteral("Foxtrot")));
        QCOMPARE(results(result).last(), (QList<int>{1, 1, 40}));
    }

    // A row is read from the contacts when first asked for: a contact removed after the search
    // and before its row was read gives no row.
    void aContactRemovedBeforeItsRowIsRead()
    {
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        KQ_Model_SearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        model.search(QStringLiteral("Delta"));
        QCOMPARE(results(result), (QList<QList<int>>{{0, 1, 2}}));
        const QList<ZELQ_ULONG> found = service->searchLocal(QStringLiteral("Delta 099"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(service->getGroup(QStringLiteral("Work"))->removeContact(found.first()), 1);
        QVERIFY(rowAt(model, 1).isNull());
        QCOMPARE(model.rowCount(), 2);   // the view reading it keeps it until the next turn
        QTRY_COMPARE(model.rowCount(), 1);
        QCOMPARE(names(model), QStringList{"Delta 001"});
    }

    void failures()
    {
        KQ_Model_SearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        // A failed first page: the list stays empty and, with no total known, complete.
        XS_LocalControl::instance()->setNextResult(kEab, 8);
        model.searchEnterprise(QStringLiteral("Bravo"), false);
        QTRY_COMPARE(result.size(), 2);
        QCOMPARE(results(result).last(), (QList<int>{1, 2, 0}));

        // No task: the rows go, also for a next page, and the request stays "running".
        model.search(QStringLiteral("Delta"));
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ContactService::createEabSearch"));
        model.searchEnterprise(QStringLiteral("Delta"), false);
        QCOMPARE(results(result).last(), (QList<int>{1, 0, 0}));
        QCOMPARE(model.rowCount(), 0);

        // No contact service: nothing happens, nothing is said.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact);
        const int before = result.size();
        model.search(QStringLiteral("Delta"));
        model.searchEnterprise(QStringLiteral("Delta"), false);
        QCOMPARE(result.size(), before);
    }
};

KQ_TEST_MAIN(TestSearchModel)
#include "tst_searchmodel.moc"
