// Group search and join against the local backend: the no-result line, paging at half range
// with the keyword searched, the bottom spinner while a page is on its way, the cells and menu of
// groups that cannot be joined, the join flow by policy, and the keys of the dialog.
#include "kq_common_lineedit.h"
#include "kq_group_grouprightmenu.h"
#include "kq_group_searchgroupdelegate.h"
#include "kq_group_searchgrouptableview.h"
#include "kq_group_wsearchgroupwidget.h"
#include "kq_groupfixture.h"
#include "kq_model_groupsearchmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTextEdit>

using namespace KqGroupFixture;

namespace {

// Runs the search dialog through real searches and checks two sides of the result: what the
// dialog, table and model show, and which calls the local backend logged. SearchDialog makes the
// first search and waits for its answer, so tests built on it begin with the model settled. The
// log is shared, and searchesLogged and joinLogged consume what they read; a test therefore
// empties it just before the action it wants to count. The world is started afresh before each
// test, with 45 extra groups that do not fit on one page.
QList<QVariantList> searchesLogged()
{
    QList<QVariantList> out;
    for (const auto& entry : XS_LocalControl::instance()->takeLog())
        if (entry.op == QStringLiteral("XS_GroupService::createGroupSearch"))
            out.append(entry.args);
    return out;
}

// Looks for a join request whose first argument is the group id, and copies its second argument to
// reason when a pointer is given. Without a match reason stays untouched. Either way the log has
// been taken, so a second call cannot find the same request again.
bool joinLogged(const QString& groupId, QString* reason = nullptr)
{
    for (const auto& entry : XS_LocalControl::instance()->takeLog())
        if (entry.op == QStringLiteral("XS_Group::requestJoin") && entry.args.value(0) == groupId) {
            if (reason)
                *reason = entry.args.value(1).toString();
            return true;
        }
    return false;
}

// Builds groups with distinct ids, numbers and names. The number is padded to three digits after
// the 5, so i = 7 gives id B7, number 5007 and name "Big 7".
QJsonArray bigGroups(int count)
{
    QJsonArray out;
    for (int i = 0; i < count; ++i)
        out.append(KqContactWorld::chatGroup(QStringLiteral("B%1").arg(i), QStringLiteral("5%1").arg(i, 3, 10, QLatin1Char('0')),
                                             QStringLiteral("Big %1").arg(i), Dan, 1, QJsonArray{Eve}));
    return out;
}

// The dialog after a search for the keyword, its first answer in.
struct SearchDialog
{
    // The spy is set up before the click so that an early answer is not lost. The loop passes over
    // signals whose first argument is 0 and ends at the first one that is not. If no signal comes
    // for three seconds it gives up without failing, so the test's own checks have to notice the
    // missing rows.
    explicit SearchDialog(const QString& keyword)
    {
        dialog.show();
        dialog.searchEdit()->setText(keyword);
        QSignalSpy answers(model(), &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        dialog.slotBtnSearchClicked();
        while (answers.isEmpty() || answers.last().first().toInt() == 0)
            if (!answers.wait(3000))
                break;
    }
    KQ_Model_GroupSearchModel* model() const { return dialog.table()->searchModel(); }
    // Matches the id against the edit-role data of column 0, not the displayed text. It returns -1
    // when the group is not among the loaded rows, which callers check before building an index.
    int rowOf(const QString& groupId) const
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            if (model()->index(r, 0).data(Qt::EditRole).toString() == groupId)
                return r;
        return -1;
    }
    KQ_Group_WSearchGroupWidget dialog;
};

} // namespace

class TestGroupSearch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // With 45 matches for "Big", the first page brings 40 rows and the second the remaining 5.
        QVERIFY(start(standardWorld(bigGroups(45))));
    }

    void emptyKeywordShowsTheNoResultLine()
    {
        SearchDialog search{QString()};
        QVERIFY(search.dialog.noResultLabel()->isVisible());
        QVERIFY(!search.dialog.searchingOverlay()->isVisible());
        QCOMPARE(search.model()->rowCount(), 0);
    }

    void nextPageAtHalfRangeWithTheSearchedKeyword()
    {
        SearchDialog search(QStringLiteral("Big"));
        QCOMPARE(search.model()->rowCount(), 40);
        QVERIFY(!search.dialog.noResultLabel()->isVisible());
        // Discards the logged first search, so that the count below covers only what the scroll
        // signals cause.
        searchesLogged();
        // The edit changed without a new search: the next page still belongs to "Big".
        search.dialog.searchEdit()->setText(QStringLiteral("Other"));
        // Holding the answer back keeps the page outstanding until releaseAll(). The half-range
        // signal is sent twice in that time, and the second must not ask for the page again.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_GroupSearch::start"));
        emit search.dialog.table()->sigScrollBarIsHalf();
        emit search.dialog.table()->sigScrollBarIsHalf();
        const QList<QVariantList> pages = searchesLogged();
        QCOMPARE(pages.size(), 1);
        // The arguments are the page, the page size and the keyword: page 2 of 40 rows each, still
        // for "Big".
        QCOMPARE(pages.first(), (QVariantList{2, 40, "Big"}));
        // While the page is on its way, the bottom shows the spinner.
        QVERIFY(!search.dialog.searchingOverlay()->isVisible());
        // Asking for the page does not raise the overlay by itself; reaching the bottom while the
        // answer is due does.
        emit search.dialog.table()->sigScrollBarIsBottom();
        QVERIFY(search.dialog.searchingOverlay()->isVisible());
        QSignalSpy answers(search.model(), &KQ_Model_GroupSearchModel::sigGroupSearchRst);
        XS_LocalControl::instance()->releaseAll();
        QVERIFY(answers.wait(3000));
        // The new page is appended to the old one: 40 + 5 = 45 rows.
        QCOMPARE(search.model()->rowCount(), 45);
        QVERIFY(!search.dialog.searchingOverlay()->isVisible());
    }

    void groupsThatCannotBeJoined_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("policyText");
        QTest::addColumn<bool>("joined");
        QTest::newRow("policy 2") << "Closed" << "G3" << "不允许" << false;
        // G2's policy would let anyone in, so here the refusal can come only from membership. G3
        // is the reverse: not joined, but closed by its policy.
        QTest::newRow("already joined") << "Open" << "G2" << "不需验证" << true;
    }

    void groupsThatCannotBeJoined()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, groupId);
        QFETCH(QString, policyText);
        QFETCH(bool, joined);
        SearchDialog search(keyword);
        const int row = search.rowOf(groupId);
        QVERIFY(row >= 0);
        KQ_Group_SearchGroupTableView* table = search.dialog.table();
        // Column 4 holds the policy as a number, which the delegate turns into text; column 5
        // holds whether the user has joined.
        QCOMPARE(KQ_Group_SearchGroupDelegate::policyText(search.model()->index(row, 4).data().toInt()), policyText);
        QCOMPARE(search.model()->index(row, 5).data().toBool(), joined);
        table->resize(600, 300);
        table->setCurrentIndex(search.model()->index(row, 1));
        // The arrow over the join cell, a disabled join entry, and a press there sends nothing.
        const QRect cell = table->visualRect(search.model()->index(row, 5));
        // The move is sent straight to the viewport with no button pressed, so the cursor check
        // does not depend on where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, cell.center(), table->viewport()->mapToGlobal(cell.center()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &move);
        QCOMPARE(table->viewport()->cursor().shape(), Qt::ArrowCursor);
        MenuAnswers menus(QStringLiteral("加入群组"));
        QContextMenuEvent context(QContextMenuEvent::Mouse, cell.center(), table->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(table->viewport(), &context);
        // The brackets mark an entry that is present but disabled.
        QVERIFY(menus.entries.contains(QStringLiteral("[加入群组]")));
        XS_LocalControl::instance()->takeLog();
        // Set up before the click so that a dialog opened by mistake would be counted.
        DialogAnswers answers(1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(!joinLogged(groupId));
        QCOMPARE(answers.count, 0);
    }

    void joinByPolicy_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        // An answer of -1 means that no dialog is expected; 1 and 0 are the results given to the
        // reason dialog.
        QTest::newRow("anyone may join") << "Big 1" << "B1" << -1 << true;
        QTest::newRow("verification, reason given") << "Verify" << "G4" << 1 << true;
        QTest::newRow("verification, cancelled") << "Verify" << "G4" << 0 << false;
    }

    void joinByPolicy()
    {
        QFETCH(QString, keyword);
        QFETCH(QString, groupId);
        QFETCH(int, answer);
        QFETCH(bool, sent);
        SearchDialog search(keyword);
        const int row = search.rowOf(groupId);
        QVERIFY(row >= 0);
        KQ_Group_SearchGroupTableView* table = search.dialog.table();
        table->resize(600, 300);
        DialogAnswers answers(answer);
        // Fills whichever kind of editor the dialog has, trying the single-line one first, so the
        // test does not depend on the form's choice of widget.
        answers.onDialog = [](QDialog* dialog) {
            if (auto* edit = dialog->findChild<QLineEdit*>())
                edit->setText(QStringLiteral("colleague"));
            else if (auto* text = dialog->findChild<QTextEdit*>())
                text->setPlainText(QStringLiteral("colleague"));
        };
        XS_LocalControl::instance()->takeLog();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(search.model()->index(row, 5)).center());
        // A group open to anyone must be joined without a question (-1 gives 0 dialogs); one with
        // verification must ask exactly once.
        QCOMPARE(answers.count, answer < 0 ? 0 : 1);
        QString reason;
        QCOMPARE(joinLogged(groupId, &reason), sent);
        if (sent && answer == 1)
            QCOMPARE(reason, QStringLiteral("colleague"));
    }

    void escapeKeepsTheDialogEnterSearches()
    {
        KQ_Group_WSearchGroupWidget dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        dialog.searchEdit()->setText(QStringLiteral("Team"));
        searchesLogged();
        QTest::keyClick(dialog.searchEdit(), Qt::Key_Return);
        QCOMPARE(searchesLogged().size(), 1);

        // A name pasted with the invisible marks a web page copies around it is looked for as it reads.
        QGuiApplication::clipboard()->setText(QStringLiteral("\u202ABig 1\u202C"));
        // Selecting the old text first makes the paste replace "Team" and not add to it. U+202A
        // and U+202C are direction marks with no visible shape, and the edit must drop both.
        dialog.searchEdit()->selectAll();
        QTest::keyClick(dialog.searchEdit(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialog.searchEdit()->text(), QStringLiteral("Big 1"));
        QTest::keyClick(dialog.searchEdit(), Qt::Key_Return);
        const QList<QVariantList> searched = searchesLogged();
        QCOMPARE(searched.size(), 1);
        QCOMPARE(searched.first().value(2).toString(), QStringLiteral("Big 1"));
    }
};

KQ_TEST_MAIN(TestGroupSearch)
#include "tst_group_search.moc"
