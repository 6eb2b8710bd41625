// The department tree: the top level, then one search per top-level department at once, deeper
// levels on request, failed departments left not loaded, the guard timer, and answers of a
// department searched twice (only the later search counts).
#include "directoryworld.h"
#include "kq_model_etpcontactstructitemdata.h"
#include "kq_model_etpcontactstructmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimer>

using namespace DirWorld;

namespace {

// Key of the structure search in the local control. Root and department searches share it, so the
// order in which searches start decides which of them a scripted result or a withheld answer
// meets.
const QString kStructure = QStringLiteral("XS_ContactStructureSearch::start");

// "name[child, child]" for every department under the parent, depth first.
QStringList tree(const KQ_Model_EtpContactStructModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex child = model.index(row, 0, parent);
        // The recursion uses the model's own rowCount() and index(), so it prints what is loaded
        // and requests nothing itself. A department that was not searched prints as a bare name,
        // just like a loaded one without children; isLoaded() tells the two apart.
        const QStringList below = tree(model, child);
        QString text = model.data(child).toString();
        if (!below.isEmpty())
            text += QLatin1Char('[') + below.join(QStringLiteral(", ")) + QLatin1Char(']');
        out.append(text);
    }
    return out;
}

// Gives the first department with exactly this name at any depth. A name that is not found gives
// an invalid index, which itemOf() and rowCount() take for the root, so a misspelt name would test
// the root instead.
QModelIndex find(const KQ_Model_EtpContactStructModel& model, const QString& name)
{
    const QModelIndexList hits = model.match(model.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

// The guard is reached as the model's QTimer child. The tests use the pointer unchecked, so the
// model must own such a timer from construction on, and a second QTimer child would make this
// lookup ambiguous.
QTimer* guardOf(KQ_Model_EtpContactStructModel& model)
{
    return model.findChild<QTimer*>();
}

} // namespace

// Constructing the model starts the root search, so scripted results, withheld answers and null
// getters must be set before the model is declared. The answers arrive through the event loop,
// which is why spies attached right after construction still see the root's answer.
class TestEtpContactStructModel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and skips the function when the check fails here.
    void init() { QVERIFY(start()); }

    void topLevelThenEachFirstLevelDepartment()
    {
        KQ_Model_EtpContactStructModel model;
        // The tester watches the model's signals and indexes while the tree grows; in this mode a
        // broken rule, such as rows inserted without notice, fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy finished(&model, SIGNAL(sigSearchStructFinished(bool)));
        QSignalSpy one(&model, &KQ_Model_EtpContactStructModel::sigOneSearchStructFinished);
        QVERIFY(guardOf(model)->isActive());
        // Ten seconds, in milliseconds. The tests that need the time-out fire it by hand instead
        // of waiting.
        QCOMPARE(guardOf(model)->interval(), 10000);
        QCOMPARE(model.rowCount(), 0);
        // No rows yet, but children are reported, so a view can offer to expand what has not been
        // loaded.
        QVERIFY(model.hasChildren());

        // One answer for the root plus five for D1 to D5 make 6. Alpha North and the other
        // second-level departments are listed by then but not searched themselves.
        QTRY_COMPARE(one.size(), 6);
        QCOMPARE(departmentsAsked(), (QStringList{"ROOT", "D1", "D2", "D3", "D4", "D5"}));
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(tree(model), (QStringList{"Alpha Dept[Alpha North, Alpha South]", "Bravo Dept[Bravo East]", "Charlie Dept",
                                           "Delta Dept", "Office"}));
        // The root's answer came first, for the root (an invalid index); the guard ended with it.
        QVERIFY(!one.first().first().value<QModelIndex>().isValid());
        QCOMPARE(one.at(1).first().value<QModelIndex>(), find(model, QStringLiteral("Alpha Dept")));
        QVERIFY(!guardOf(model)->isActive());
        // The flag tells a time-out from an answer, not success from failure: it is false for
        // these six answers and true when the guard runs out.
        QCOMPARE(finished.size(), 6);
        for (const QVariantList& args : finished)
            QCOMPARE(args.first().toBool(), false);

        // Every department is loaded, also those without children, which keep their expander.
        const QModelIndex office = find(model, QStringLiteral("Office"));
        QVERIFY(model.itemOf(office)->isLoaded());
        QVERIFY(model.hasChildren(office));
        QCOMPARE(model.itemOf(QModelIndex())->departmentId(), QStringLiteral("ROOT"));
        QCOMPARE(model.itemOf(office)->departmentId(), QStringLiteral("D5"));

        // A deeper level when the view asks for it.
        const QModelIndex north = find(model, QStringLiteral("Alpha North"));
        // Alpha's search created this row, but its own children are still unknown, so it counts as
        // not loaded until D11 is searched.
        QVERIFY(!model.itemOf(north)->isLoaded());
        model.searchStructure(QStringLiteral("D11"));
        QTRY_COMPARE(one.size(), 7);
        // The list holds D11 alone, without the six departments compared earlier: reading it also
        // empties it.
        QCOMPARE(departmentsAsked(), QStringList{"D11"});
        QCOMPARE(tree(model).first(), QStringLiteral("Alpha Dept[Alpha North[North Lab], Alpha South]"));
        QVERIFY(model.itemOf(north)->isLoaded());
    }

    void failedDepartmentStaysNotLoaded()
    {
        // The root and D1 answer; D2 fails.
        for (int result : {0, 0, 8})
            XS_LocalControl::instance()->setNextResult(kStructure, result);
        // The scripted results are used up in the order of the searches: 0 for the root, 0 for D1,
        // 8 for D2. D3 to D5 find none left and are answered normally.
        KQ_Model_EtpContactStructModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy one(&model, &KQ_Model_EtpContactStructModel::sigOneSearchStructFinished);
        QSignalSpy finished(&model, SIGNAL(sigSearchStructFinished(bool)));
        // A failed search reports its end as well, so the count still reaches 1 + 5 = 6; a view
        // waiting for a department is not left hanging.
        QTRY_COMPARE(one.size(), 6);
        const QModelIndex bravo = find(model, QStringLiteral("Bravo Dept"));
        QCOMPARE(model.rowCount(bravo), 0);
        QVERIFY(!model.itemOf(bravo)->isLoaded());
        QVERIFY(model.itemOf(find(model, QStringLiteral("Alpha Dept")))->isLoaded());
        // Position 0 is the root and 1 is D1, so 2 is D2. The signal names the department even
        // though nothing was filled.
        QCOMPARE(one.at(2).first().value<QModelIndex>(), bravo);
        QCOMPARE(finished.size(), 6);

        // Asked again it fills.
        model.searchStructure(QStringLiteral("D2"));
        QTRY_COMPARE(one.size(), 7);
        // The index taken before the second search still fits, because filling a department
        // inserts rows below it and does not move its own row.
        QCOMPARE(model.rowCount(bravo), 1);
        QVERIFY(model.itemOf(bravo)->isLoaded());
    }

    void guardTimeOutThenLateAnswers()
    {
        XS_LocalControl::instance()->withhold(kStructure);
        KQ_Model_EtpContactStructModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy finished(&model, SIGNAL(sigSearchStructFinished(bool)));
        // QTimer::timeout is a private signal that other code cannot emit, so it is invoked by
        // name. Doing so runs the connected slots but leaves the timer itself running; that it is
        // inactive afterwards is the model's doing.
        QMetaObject::invokeMethod(guardOf(model), "timeout");
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!guardOf(model)->isActive());

        // The search stays pending: its late answer still fills the tree.
        XS_LocalControl::instance()->release(kStructure);
        QTRY_COMPARE(model.rowCount(), 5);
        // The root's rows are there, but the searches they started may still be open; Alpha's two
        // children need those answers.
        drain();
        QCOMPARE(model.rowCount(find(model, QStringLiteral("Alpha Dept"))), 2);
    }

    void departmentSearchedTwice()
    {
        KQ_Model_EtpContactStructModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy one(&model, &KQ_Model_EtpContactStructModel::sigOneSearchStructFinished);
        // The root answers; the first-level searches it starts are held back.
        bool held = false;
        // exchange() returns the old value: false at the root's answer, which turns the
        // withholding on, and true at later answers, which leave it alone. Without that, the first
        // answer after the release would hold back the rest.
        connect(&model, &KQ_Model_EtpContactStructModel::sigOneSearchStructFinished, this, [&held] {
            if (!std::exchange(held, true))
                XS_LocalControl::instance()->withhold(kStructure);
        });
        QTRY_COMPARE(one.size(), 1);
        // The view expands Alpha Dept meanwhile.
        model.searchStructure(QStringLiteral("D1"));
        // Five first-level searches plus the second one for D1: a repeated request starts a new
        // search although the first is still open.
        QCOMPARE(XS_LocalControl::instance()->pending(kStructure), 6);
        XS_LocalControl::instance()->release(kStructure);
        // Draining instead of waiting for a count lets a surplus signal show up. Seven searches
        // are answered in all, the root's included, but the outdated one for D1 stays silent,
        // which leaves 6.
        drain();
        // The earlier search of D1 answered first and changed nothing; the later one filled it once.
        QCOMPARE(one.size(), 6);
        const QModelIndex alpha = find(model, QStringLiteral("Alpha Dept"));
        // If both answers had been applied, Alpha North and Alpha South would be listed twice.
        QCOMPARE(tree(model).first(), QStringLiteral("Alpha Dept[Alpha North, Alpha South]"));
        QVERIFY(model.itemOf(alpha)->isLoaded());
    }

    void noServiceOrTask()
    {
        // The service exists but hands out no search object. This must be set first, since the
        // constructor already asks for one.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ContactService::createStructureSearch"));
        KQ_Model_EtpContactStructModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy finished(&model, SIGNAL(sigSearchStructFinished(bool)));
        model.searchStructure(QStringLiteral("D1"));
        // At once a failure, then the guard that the request restarted runs out.
        QCOMPARE(finished.size(), 1);
        // A search that could not start reports false, like an answered one; true is kept for the
        // guard.
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(guardOf(model)->isActive());
        QMetaObject::invokeMethod(guardOf(model), "timeout");
        QCOMPARE(finished.size(), 2);
        QCOMPARE(finished.last().first().toBool(), true);
        QCOMPARE(model.rowCount(), 0);

        // One step earlier than before: now there is no contact service at all, and the request
        // must still end with one signal.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact);
        KQ_Model_EtpContactStructModel none;
        QSignalSpy noneFinished(&none, SIGNAL(sigSearchStructFinished(bool)));
        none.searchStructure(QStringLiteral("D1"));
        QCOMPARE(noneFinished.size(), 1);
        QCOMPARE(none.rowCount(), 0);
    }

    void iconPaths()
    {
        KQ_Model_EtpContactStructModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(model.rowCount(), 5);
        const QModelIndex alpha = model.index(0, 0);
        // The decoration is a path string, not an icon, and a collapsed department starts with
        // this image.
        QCOMPARE(model.data(alpha, Qt::DecorationRole).toString(), QStringLiteral(":/image/etpcontact/b-etpcontact-struct-shrink.png"));
        QVERIFY(!model.data(alpha, Qt::ToolTipRole).isValid());
        // No event loop runs from here on, so answers of first-level searches cannot add signals
        // to this count.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(alpha, QStringLiteral(":/image/etpcontact/open.png"), Qt::DecorationRole));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.itemOf(alpha)->iconPath(), QStringLiteral(":/image/etpcontact/open.png"));
        QVERIFY(!model.setData(alpha, QStringLiteral("x"), Qt::DisplayRole));
        QVERIFY(!model.setData(QModelIndex(), QStringLiteral("x"), Qt::DecorationRole));
        // Both refused calls, the name and the invalid index, emitted nothing: the one signal is
        // from the accepted path.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.data(alpha).toString(), QStringLiteral("Alpha Dept"));
    }
};

KQ_TEST_MAIN(TestEtpContactStructModel)
#include "tst_etpcontactstructmodel.moc"
