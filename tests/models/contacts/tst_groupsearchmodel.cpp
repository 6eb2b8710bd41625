// The group search model against the local backend: the states it reports, paging, the protect
// timer and a late answer, answers of replaced searches, the cells and the administrator column.
#include "kq_contactmodelworld.h"
#include "kq_model_groupsearchmodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>
#include <QTimer>

using namespace KqContactWorld;

namespace {

// Administrator of the 45 "Club" groups. The groups store only this number; the column test
// expects the name "Bob", which comes from the person entry in the world.
const QString Bob = QStringLiteral("+375291000002");
const QString StartOp = QStringLiteral("XS_GroupSearch::start");

// 45 groups share the word "Club", so with pages of 40 that search fills one page and leaves 5
// rows for a second. "Solo" matches exactly one group.
QByteArray searchWorld()
{
    QJsonArray groups;
    for (int n = 1; n <= 45; ++n) {
        // Two digits keep the keywords exact: "Club 01" finds one group and "Club 0" finds nine,
        // 01 to 09. Unpadded, "Club 1" would also match "Club 10" to "Club 19".
        const QString two = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        // The user is a member of the first group only, and n % 3 varies the value that column 4
        // shows.
        groups.append(chatGroup("C" + two, QString::number(200 + n), "Club " + two, Bob, n % 3, n == 1 ? QJsonArray{Me} : QJsonArray{}));
    }
    groups.append(chatGroup("S", "300", "Solo", Me, 1, QJsonArray{}));
    return world(QJsonArray{person(Bob, "Bob")}, {}, {}, groups);
}

using States = QList<QPair<int, int>>;

// Reduces each report to (state, rows in the table). In the tests below 0 opens a search, 1 brings
// rows, 2 adds none and 3 is the time-out.
States states(const QSignalSpy& spy)
{
    States out;
    for (const QVariantList& args : spy)
        out.append({args.at(0).value<GroupSearchState>(), args.at(1).toInt()});
    return out;
}

// Reading the log also empties it, so each call returns only the searches made since the previous
// one. Other operations logged in between are dropped.
QList<QVariantList> searchesAsked()
{
    QList<QVariantList> out;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
        if (e.op == QLatin1String("XS_GroupService::createGroupSearch"))
            out.append(e.args);
    return out;
}

} // namespace

// A search that reaches the service reports twice, once at the start and once with its outcome.
// The tests therefore wait for spy sizes of 2, 4, 6 and 8 to know that a search is over.
class TestGroupSearchModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so delays, renamed contacts and log entries are not meant to
    // carry over from one test to the next.
    void init()
    {
        QVERIFY(!start(searchWorld()).isEmpty());
    }

    void emptyKeywordAndNothingFound()
    {
        KQ_Model_GroupSearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy spy(&model, &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        model.search("Solo", false);
        QTRY_COMPARE(model.rowCount(), 1);
        // Discards the "Solo" request, otherwise the check for an empty log below would find it.
        searchesAsked();
        spy.clear();
        // An empty keyword clears the table without asking the service.
        model.search(QString(), false);
        // Compared without waiting: the report has to come from within search() itself, and there
        // is no opening state 0.
        QCOMPARE(states(spy), (States{{2, 0}}));
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(searchesAsked().isEmpty());

        spy.clear();
        model.search("zzz", false);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(states(spy), (States{{0, 0}, {2, 0}}));
    }

    void paging()
    {
        KQ_Model_GroupSearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy spy(&model, &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        model.search("Club", false);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(states(spy), (States{{0, 0}, {1, 40}}));
        model.search("Club", true);
        QTRY_COMPARE(spy.size(), 4);
        // mid(2) skips the two reports of the first page. The opening report already counts the 40
        // rows kept from it.
        QCOMPARE(states(spy).mid(2), (States{{0, 40}, {1, 45}}));
        // 45 rows: the next page is the third; it finds nothing more.
        model.search("Club", true);
        QTRY_COMPARE(spy.size(), 6);
        QCOMPARE(states(spy).mid(4), (States{{0, 45}, {2, 45}}));
        const QList<QVariantList> asked = searchesAsked();
        QCOMPARE(asked.size(), 3);
        // Page number, page size, keyword; pages count from 1.
        QCOMPARE(asked.at(0), (QVariantList{1, 40, "Club"}));
        QCOMPARE(asked.at(1), (QVariantList{2, 40, "Club"}));
        QCOMPARE(asked.at(2), (QVariantList{3, 40, "Club"}));

        // A first search starts over.
        model.search("Solo", false);
        QTRY_COMPARE(spy.size(), 8);
        QCOMPARE(model.rowCount(), 1);
    }

    void timeOutThenLateAnswer()
    {
        KQ_Model_GroupSearchModel model;
        QSignalSpy spy(&model, &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        // Must come before search(), so that no answer can arrive ahead of the time-out.
        XS_LocalControl::instance()->withhold(StartOp);
        model.search("Solo", false);
        auto* timer = model.findChild<QTimer*>();
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        // Changing the interval of a running timer restarts it with the new value, so the default
        // of 10000 has to be checked first.
        timer->setInterval(20);   // the wait itself is not under test
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(states(spy).last(), (QPair<int, int>{3, 0}));
        QCOMPARE(model.searchState(), GROUP_SEARCH_TIMEOUT);

        // The task was not stopped: its late answer still counts.
        XS_LocalControl::instance()->release(StartOp);
        QTRY_COMPARE(spy.size(), 3);
        QCOMPARE(states(spy).last(), (QPair<int, int>{1, 1}));
        QCOMPARE(model.rowCount(), 1);
    }

    void replacedSearchIgnored()
    {
        KQ_Model_GroupSearchModel model;
        QSignalSpy spy(&model, &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        // Only the first search is started under the delay. It is set back to 0 before the second,
        // which lets the later search answer first.
        XS_LocalControl::instance()->setDelay(StartOp, 150);
        model.search("Club", false);
        XS_LocalControl::instance()->setDelay(StartOp, 0);
        model.search("Solo", false);
        QTRY_COMPARE(model.rowCount(), 1);
        // Counted once the second answer is in, so a further report caused by the first one would
        // show in the comparison below.
        const int reports = spy.size();
        // The first search answers after the second: its groups never reach the table.
        drain();
        // Proves that the delayed answer is no longer outstanding; without this the checks below
        // could pass simply because it had not come yet.
        QCOMPARE(XS_LocalControl::instance()->pending(StartOp), 0);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(spy.size(), reports);
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Solo"));
    }

    void cells()
    {
        KQ_Model_GroupSearchModel model;
        QSignalSpy spy(&model, &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        model.search("Club 0", false);
        QTRY_COMPARE(spy.size(), 2);
        QCOMPARE(model.rowCount(), 9);
        QCOMPARE(model.columnCount(), 6);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("群组名称"));
        // Column 0 gives the group's id under the edit role only; its display text is empty.
        QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), QStringLiteral("C01"));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QString());
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Club 02"));
        QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("202"));
        QCOMPARE(model.data(model.index(1, 3)).toString(), QStringLiteral("Bob"));
        // Second row, n = 2: 2 % 3 = 2.
        QCOMPARE(model.data(model.index(1, 4)).toInt(), 2);
        // Whether the user is in the group: a member of the first, not of the second.
        QCOMPARE(model.data(model.index(0, 5)).toBool(), true);
        QCOMPARE(model.data(model.index(1, 5)).toBool(), false);
        QCOMPARE(model.data(model.index(1, 3), Qt::ToolTipRole).toString(), QString());
        // Sections 0 and 1 have no icon, 2 to 5 have one.
        for (int section = 0; section < 6; ++section)
            QCOMPARE(model.headerData(section, Qt::Horizontal, Qt::DecorationRole).canConvert<QIcon>(), section >= 2);

        model.search("Solo", false);
        QTRY_COMPARE(spy.size(), 4);
        QCOMPARE(model.data(model.index(0, 5)).toBool(), true);   // the user's own group
    }

    void administratorNames()
    {
        KQ_Model_GroupSearchModel model;
        model.search("Club 01", false);
        QTRY_COMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Bob"));
        // Created after the row is filled, so changes made while loading are not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The service answers the look-up once more with the same name: nothing to show anew.
        drain();
        QVERIFY(changed.isEmpty());
        // A different name for the administrator refreshes the cell.
        XS_ContactData renamed;
        renamed.name = QStringLiteral("Robert");
        // The new record carries nothing but a name; Bob's number in the first argument says whose
        // it is.
        XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactInfoGetRst"), {Bob, QVariant::fromValue(renamed)});
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, 3));
    }
};

KQ_TEST_MAIN(TestGroupSearchModel)
#include "tst_groupsearchmodel.moc"
