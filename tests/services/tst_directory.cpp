// Directory searches: pages of 40 with a total that stays the same over the pages, what a keyword
// matches, tasks that still answer after being replaced, withheld answers, and the department
// structure.
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localdirectoryindex.h"
#include "xs_login.h"
#include "xs_testsession.h"

#include <QSignalSpy>

namespace {

// Runs directory searches as a signed-in user and compares the answers with known people and
// departments. A test builds a task, attaches a spy, calls start() and waits in the event loop;
// the signal brings a result code and, for people searches, the total, while the rows are read
// from the task afterwards. The control object withholds, fails or shortens answers by operation
// name, which is what this constant is for. One test goes below the service and compares the index
// with a plain scan of the same world.
const QString kEab = QStringLiteral("XS_ContactEabSearch::start");

// Returns the task unstarted, so that the caller can attach its spy before start(). Pages count
// from 1 and hold up to 40 rows. The result is null when the getter is switched to null.
XS_ContactEabSearchSP search(const QString& keyword, int page)
{
    XS_ContactEabSearchConds conds;
    conds.keyword = keyword;
    conds.page = page;
    conds.pageSize = 40;
    return XS_ContactFactory::getService()->createEabSearch(conds);
}

// Keeps the order in which the task lists its rows, so comparing the names also checks the
// sorting. The task must not be null.
QStringList names(const XS_ContactEabSearchSP& task)
{
    QList<XS_ContactEabData> results;
    task->getResults(results);
    QStringList out;
    for (const XS_ContactEabData& r : results)
        out.append(r.contactData.name);
    return out;
}

} // namespace

class TestDirectory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(!XsSession::start().isEmpty());
        // Needed by the tests below: without a session a search answers with a non-zero result and
        // no rows.
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
    }

    void pagesAndTotal_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::newRow("first page") << 1 << 40;
        // 44 matches at 40 a page leave 44 - 40 = 4 for page 2 and nothing for page 3.
        QTest::newRow("last page, partly filled") << 2 << 4;
        QTest::newRow("past the end") << 3 << 0;
    }

    void pagesAndTotal()
    {
        QFETCH(int, page);
        QFETCH(int, rows);
        // "Sales" is a department: its people and those of "Sales East" below it (44).
        const XS_ContactEabSearchSP task = search(QStringLiteral("Sales"), page);
        QSignalSpy spy(task.data(), &XS_ContactEabSearch::sigSearchRst);
        task->start();
        // start() returns before the answer is emitted; the signal comes later, from the event
        // loop.
        QCOMPARE(spy.size(), 0);
        QTRY_COMPARE(spy.size(), 1);
        // Result 0 and total 44 are expected on all three pages, so asking past the end is a
        // success with no rows, not an error.
        QCOMPARE(spy.first(), (QList<QVariant>{QVariant::fromValue(ZELQ_ULONG(0)), QVariant::fromValue(ZELQ_ULONG(44))}));
        const QStringList found = names(task);
        QCOMPARE(found.size(), rows);
        // The first three names and the last one pin the order. It is not plain name order, since
        // "Front desk" comes after "Person 10".
        if (page == 1)
            QCOMPARE(found.mid(0, 3), (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Person 10")}));
        if (page == 2)
            QCOMPARE(found.last(), QStringLiteral("Front desk"));
    }

    void keywordMatches_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("name, any case") << "carol" << QStringList{"Carol"};
        // Matches inside the longer account +375290000003, so the prefix may be left out.
        QTest::newRow("account digits") << "290000003" << QStringList{"Carol"};
        QTest::newRow("staff number") << "E1" << QStringList{"Alice"};
        QTest::newRow("mobile number") << "440000001" << QStringList{"Alice"};
        QTest::newRow("fixed number") << "017-1000000" << QStringList{"Front desk"};
        QTest::newRow("department name") << "Labs" << QStringList{"Carol", "Dave"};
        QTest::newRow("another enterprise") << "Partner" << QStringList{"Pat Partner"};
        QTest::newRow("nobody") << "zzz" << QStringList{};
    }

    void keywordMatches()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, expected);
        const XS_ContactEabSearchSP task = search(keyword, 1);
        QSignalSpy spy(task.data(), &XS_ContactEabSearch::sigSearchRst);
        task->start();
        QTRY_COMPARE(spy.size(), 1);
        // All matches of these keywords fit on page 1, so the total equals the number of expected
        // rows.
        QCOMPARE(spy.first().last().value<ZELQ_ULONG>(), ZELQ_ULONG(expected.size()));
        QCOMPARE(names(task), expected);
    }

    void indexAgreesWithReadingEveryone_data()
    {
        QTest::addColumn<QString>("keyword");
        // These rows give no expected people: the test only demands that the index and the scan
        // agree, whatever they find.
        QTest::newRow("everybody") << "";
        QTest::newRow("name, other case") << "PERSON 1";
        QTest::newRow("department above") << "sales";
        QTest::newRow("department, other case") << "EAST";
        QTest::newRow("digits") << "2900000";
        QTest::newRow("digits grouped otherwise") << "(17) 100 00";
        // Looks like the end of one text joined to the start of another. An index that glued its
        // texts together could find it where a person-by-person reading does not.
        QTest::newRow("across two texts") << "Carol+375";
        QTest::newRow("cyrillic, other case") << "ПЁТР";
        // A capital sigma has two small forms, and the name inserted below ends in the final one,
        // so case folding has to be the same in both ways of matching.
        QTest::newRow("greek final sigma") << "ΟΔΥΣΣΕΥΣ";
        QTest::newRow("sharp s") << "STRASSE";
        // Such a character takes two QChars, so folding case one QChar at a time would not handle
        // it.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("\xf0\x90\x90\x80");
        // Built from a QChar because a plain literal would end at the nul and give the empty
        // keyword of the first row.
        QTest::newRow("a nul") << QString(QChar(u'\0'));
        QTest::newRow("nobody") << "zzz";
    }

    void indexAgreesWithReadingEveryone()
    {
        // The index answers exactly what reading every person would, also once people and
        // departments changed after it was built.
        QFETCH(QString, keyword);
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        XS_LocalDirectoryIndex& index = XS_LocalDirectoryIndex::instance();
        index.prepare(world);
        QCOMPARE(index.matches(world, keyword), XS_LocalDirectoryIndex::scan(world, keyword));
        const QString insert = QStringLiteral("INSERT INTO people(account, deptId, name, mobileNumber, position) VALUES (:a, :d, :n, :m, :p)");
        // Goes straight to the database without telling the index, which has to notice the change
        // itself at the next matches(). The names carry the letters that the Cyrillic, Greek and
        // sharp s rows look for.
        QVERIFY(world.exec(insert, {{"a", "+375290009001"}, {"d", "D2"}, {"n", QString::fromUtf8("Пётр Ὀδυσσεύς")}, {"m", "+375290009001"}, {"p", -1}}));
        QVERIFY(world.exec(insert, {{"a", "+375290009002"}, {"d", "D11"}, {"n", QString::fromUtf8("Straße \xf0\x90\x90\xa8")}, {"m", "+375290009002"}, {"p", 0}}));
        QCOMPARE(index.matches(world, keyword), XS_LocalDirectoryIndex::scan(world, keyword));
        // Gives the "zzz" row something to find: the keyword that matched nobody now matches the
        // name of a department with people in it.
        QVERIFY(world.exec(QStringLiteral("UPDATE departments SET name = 'Person Labs ZZZ' WHERE id = 'D2'")));
        // D11 already lies below D1, so each is now above the other. Walking up the parents must
        // still come to an end, in the index and in the scan.
        QVERIFY(world.exec(QStringLiteral("UPDATE departments SET parentId = 'D11' WHERE id = 'D1'")));   // a loop
        // Read ahead on the background thread, for the world as it is, and for a world that
        // changes while the reading is under way or before it is taken.
        index.prepare(world);
        QCOMPARE(index.matches(world, keyword), XS_LocalDirectoryIndex::scan(world, keyword));
        QVERIFY(world.exec(QStringLiteral("UPDATE people SET name = 'Carol Renamed' WHERE account = '+375290000003'")));
        index.prepare(world);
        // Comes after prepare(), so anything read ahead may still hold the deleted person. Using
        // it as it is would list her where the scan no longer does.
        QVERIFY(world.exec(QStringLiteral("DELETE FROM people WHERE account = '+375290000003'")));
        const QList<qint64> after = index.matches(world, keyword);
        QCOMPARE(after, XS_LocalDirectoryIndex::scan(world, keyword));
        // Asking again with nothing changed in between must give the same rows in the same order.
        QCOMPARE(index.matches(world, keyword), after);
    }

    void replacedTasksStillAnswer()
    {
        // The first task's answer comes late; the client has replaced the task meanwhile and
        // tells the answers apart by their sender.
        XS_LocalControl::instance()->withhold(kEab);
        const XS_ContactEabSearchSP first = search(QStringLiteral("Labs"), 1);
        QSignalSpy firstSpy(first.data(), &XS_ContactEabSearch::sigSearchRst);
        first->start();
        QTest::qWait(20);
        QCOMPARE(firstSpy.size(), 0);   // withheld
        // The answer is waiting, not lost: one delivery is queued under this operation.
        QCOMPARE(XS_LocalControl::instance()->pending(kEab), 1);
        XS_LocalControl::instance()->release(kEab);
        // Starts after the release and gets its answer without one of its own, so release() also
        // ends the withholding for later searches.
        const XS_ContactEabSearchSP second = search(QStringLiteral("carol"), 1);
        QSignalSpy secondSpy(second.data(), &XS_ContactEabSearch::sigSearchRst);
        second->start();
        QTRY_COMPARE(secondSpy.size(), 1);
        // The first answer was queued earlier and has arrived by the time the second one does.
        // Each task keeps its own rows, as the next two checks show.
        QCOMPARE(firstSpy.size(), 1);
        QCOMPARE(names(first), (QStringList{QStringLiteral("Carol"), QStringLiteral("Dave")}));
        QCOMPARE(names(second), QStringList{QStringLiteral("Carol")});

        // A task dropped by its caller still answers.
        XS_ContactEabSearchSP dropped = search(QStringLiteral("Labs"), 1);
        QSignalSpy droppedSpy(dropped.data(), &XS_ContactEabSearch::sigSearchRst);
        dropped->start();
        // Gives up the caller's only reference while the answer is outstanding. The spy holds no
        // reference either, so the signal can only arrive if the running search keeps the task
        // alive.
        dropped.reset();
        QTRY_COMPARE(droppedSpy.size(), 1);
    }

    void failedSearches()
    {
        XS_LocalControl::instance()->setNextResult(kEab, 8);
        XS_ContactEabSearchSP task = search(QStringLiteral("Labs"), 1);
        QSignalSpy spy(task.data(), &XS_ContactEabSearch::sigSearchRst);
        task->start();
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().value<ZELQ_ULONG>(), 8u);
        QVERIFY(names(task).isEmpty());

        // Without a session the directory does not answer with people.
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        task = search(QStringLiteral("Labs"), 1);
        QSignalSpy signedOut(task.data(), &XS_ContactEabSearch::sigSearchRst);
        task->start();
        QTRY_COMPARE(signedOut.size(), 1);
        // Any non-zero result will do here; what matters is that the failure is reported and no
        // names come with it.
        QVERIFY(signedOut.first().first().value<ZELQ_ULONG>() != 0);
        QVERIFY(names(task).isEmpty());

        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ContactService::createEabSearch"));
        // The service itself is still there; just this getter answers null, and search() passes
        // that on.
        QVERIFY(search(QStringLiteral("Labs"), 1).isNull());
    }

    void listedFewerThanThePage()
    {
        // A server may count entries it does not hand out: the answer lists fewer persons than a
        // page while the total still counts every match; the next answer lists whole pages again.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactEabSearch::getResults"), 5);
        const XS_ContactEabSearchSP cut = search(QStringLiteral("Sales"), 1);
        QSignalSpy cutSpy(cut.data(), &XS_ContactEabSearch::sigSearchRst);
        cut->start();
        QTRY_COMPARE(cutSpy.size(), 1);
        // Only the rows are cut, from 40 to 5; the total stays at 44. The setting is a one-shot,
        // so the second search lists 40 again.
        QCOMPARE(cutSpy.first().last().value<ZELQ_ULONG>(), ZELQ_ULONG(44));
        QCOMPARE(names(cut).size(), 5);
        const XS_ContactEabSearchSP whole = search(QStringLiteral("Sales"), 1);
        QSignalSpy wholeSpy(whole.data(), &XS_ContactEabSearch::sigSearchRst);
        whole->start();
        QTRY_COMPARE(wholeSpy.size(), 1);
        QCOMPARE(names(whole).size(), 40);
    }

    void structure_data()
    {
        QTest::addColumn<QString>("deptId");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("children");   // "id name"
        // Only direct children are listed: "Sales East" lies below "Sales" and so is missing here.
        QTest::newRow("top") << "ROOT" << 0 << QStringList{"D1 Sales", "D2 Labs"};
        QTest::newRow("middle") << "D1" << 0 << QStringList{"D11 Sales East"};
        QTest::newRow("leaf") << "D11" << 0 << QStringList{};
        // An unknown department answers with result 2, which sets it apart from a leaf, where the
        // list is empty as well but the result is 0.
        QTest::newRow("unknown") << "D9" << 2 << QStringList{};
    }

    void structure()
    {
        QFETCH(QString, deptId);
        QFETCH(int, result);
        QFETCH(QStringList, children);
        XS_ContactStructureSearchConds conds;
        conds.deptId = deptId;
        const XS_ContactStructureSearchSP task = XS_ContactFactory::getService()->createStructureSearch(conds);
        QSignalSpy spy(task.data(), &XS_ContactStructureSearch::sigSearchStructureRst);
        task->start();
        QCOMPARE(spy.size(), 0);
        QTRY_COMPARE(spy.size(), 1);
        // The second argument repeats the department asked for, where a people search has its
        // total.
        QCOMPARE(spy.first(), (QList<QVariant>{QVariant::fromValue(ZELQ_ULONG(result)), deptId}));
        XS_ContactStructureData data;
        task->getResults(data);
        QStringList got;
        // Joins id and name into one text, so that a single comparison covers both as well as the
        // order.
        for (const XS_ContactDepartmentData& d : data.departments)
            got.append(d.id + QLatin1Char(' ') + d.name);
        QCOMPARE(got, children);
    }
};

KQ_TEST_MAIN(TestDirectory)
#include "tst_directory.moc"
