// The picker's member table: what a keyword lists in each layout, the personal contacts of an
// empty keyword, paging while scrolling (once per request, never outside directory pages), the
// selection kept across a page, the result band, double clicks and the add action, and the
// avatar press of the browse layout.
#include "directoryworld.h"
#include "kq_common_action.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_selectmenu.h"
#include "kq_etpcontact_wcheckitemwidget.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_model_etpcontactselectmodel.h"
#include "etpcontacttestinput.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>

using namespace DirWorld;

namespace {

// Layout numbers handed to the view's constructor. The first test ties 1 to the object name ending
// in Search and 2 to the one ending in Select.
constexpr int kBrowse = 1;
constexpr int kSelect = 2;
// withhold() and release() know a request by this name, so both must be given the same string.
const QString kEab = QStringLiteral("XS_ContactEabSearch::start");

// Reads the rows through the model in table order. A row without contact data gives an empty
// string instead of being left out, so the list is as long as the table and its size can stand for
// the row count.
QStringList names(KQ_EtpContact_WSelectView& view)
{
    QStringList out;
    KQ_Model_EtpContactSelectModel* model = view.selectModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        XS_ContactEabData entry;
        out.append(model->eabDataAt(row, entry) ? entry.contactData.name : QString());
    }
    return out;
}

// Sorted, because the selection model returns rows in the order of its selection ranges. Without
// that a compare with {3, 5} would depend on how the rows were picked. A row counts only when it
// is selected in full.
QList<int> selectedRows(KQ_EtpContact_WSelectView& view)
{
    QList<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows(0))
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// A table on screen, small enough that a page of 40 rows scrolls.
struct Table
{
    KQ_EtpContact_WSelectView view;
    // Shows the view at once, since scroll ranges and cell positions mean something only after a
    // layout. A failed QVERIFY here leaves the constructor alone: the failure is recorded and the
    // calling test runs on.
    explicit Table(int mode)
        : view(mode)
    {
        view.resize(692, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // The spy exists before the slot is called, so a listing that finishes inside the call is
    // already counted. wait() looks for a new signal and would run into its 5 s limit after such a
    // finish, hence the check for an empty spy. An empty keyword is never waited for.
    void search(const QString& text)
    {
        QSignalSpy finished(view.selectModel(), &KQ_Model_EtpContactSelectModel::sigSearchFinished);
        view.slotSearchContentChanged(text);
        if (!text.isEmpty() && finished.isEmpty())
            QVERIFY(finished.wait(5000));
    }
    // The point is in viewport coordinates, which is why the tests send their mouse events to
    // viewport() and not to the view.
    QPoint cellCentre(int row, int column = 1) const
    {
        return view.visualRect(view.model()->index(row, column)).center();
    }
};

} // namespace

// The tests share one control and its log, and count requests with pagesAsked(), which has to
// report only the pages asked since its last call. A test that wants to count from a certain point
// therefore calls it once and drops the result.
class TestEtpContactSelectView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start()); }
    void init()
    {
        // The result band test ends with a directory search still withheld, so the test after it
        // depends on this reset.
        XS_LocalControl::instance()->reset();
        XS_LocalControl::instance()->takeLog();
    }
    // The menu runner is global, and one test installs a lambda that refers to its own local list.
    // Taking it out here, which also happens after a failed test, keeps it from being called when
    // that list is gone.
    void cleanup() { KQ_EtpContact_ModalRunner::setMenuRunner({}); }

    void keywordListsByLayout()
    {
        Table browse(kBrowse);
        QCOMPARE(browse.view.objectName(), QStringLiteral("KQ_EtpContact_WSelectViewSearch"));
        browse.search(QStringLiteral("Delta"));
        // Three states are seen in these tests: 102 after a directory page, 101 after a local
        // listing and 100 once the keyword has been emptied.
        QCOMPARE(browse.view.selectModel()->searchState(), 102);
        QCOMPARE(names(browse.view).size(), 40);
        QCOMPARE(names(browse.view).first(), QStringLiteral("Delta 001"));
        QCOMPARE(pagesAsked(), QList<int>{1});

        Table select(kSelect);
        QCOMPARE(select.view.objectName(), QStringLiteral("KQ_EtpContact_WSelectViewSelect"));
        select.search(QStringLiteral("Delta"));
        // Two of the four personal contacts match. No page is asked for them, as the empty list
        // from pagesAsked() below shows.
        QCOMPARE(names(select.view), (QStringList{"Delta 001", "Delta 099"}));
        QCOMPARE(select.view.selectModel()->searchState(), 101);
        QCOMPARE(pagesAsked(), QList<int>());
        // All digits: the typed number has a row of its own.
        select.search(typed(Bravo, 7));
        QCOMPARE(names(select.view), QStringList{typed(Bravo, 7)});
    }

    void emptyKeywordByLayout()
    {
        Table select(kSelect);
        // Listed at once, the first selected.
        QCOMPARE(names(select.view), (QStringList{"Delta 001", "Alpha 02", "Plumber Pete", "Delta 099"}));
        QCOMPARE(selectedRows(select.view), QList<int>{0});
        select.search(QStringLiteral("Delta"));
        // From two matches back to the four contacts. The compares follow without a wait, so the
        // listing has to be complete when the slot returns.
        select.view.slotSearchContentChanged(QString());
        QCOMPARE(select.view.selectModel()->searchState(), 100);
        QCOMPARE(names(select.view).size(), 4);
        QCOMPARE(selectedRows(select.view), QList<int>{0});

        Table browse(kBrowse);
        // Unlike the select layout, this one lists nobody for an empty keyword.
        QCOMPARE(browse.view.model()->rowCount(), 0);
        browse.search(QStringLiteral("Delta"));
        browse.view.slotSearchContentChanged(QString());
        QCOMPARE(browse.view.model()->rowCount(), 0);
        QVERIFY(browse.view.loadingLabel()->isHidden());
        // The log covers the whole test: the one page belongs to the browse search for "Delta".
        // The select layout and both emptied keywords asked for none.
        QCOMPARE(pagesAsked(), QList<int>{1});
    }

    void pagesWhileScrolling()
    {
        Table table(kBrowse);
        // Ninety people match, so the pages of 40 bring the table to 40, 80 and then 90 rows.
        table.search(QStringLiteral("Charlie"));
        QCOMPARE(table.view.model()->rowCount(), 40);
        pagesAsked();
        // A search may leave a row selected. Clearing first makes 3 and 5 the whole selection, and
        // selectWholeRow() has to add to it for both to remain.
        table.view.selectionModel()->clearSelection();
        table.view.selectWholeRow(3);
        table.view.selectWholeRow(5);

        // Holding back the answer keeps page 2 on its way, so the states between request and
        // arrival can be checked one by one.
        XS_LocalControl::instance()->withhold(kEab);
        QScrollBar* bar = table.view.verticalScrollBar();
        // The range is set by the layout, which may come later. Above 3, a third of the maximum is
        // at least 1, so the value one below it is still in range.
        QTRY_VERIFY(bar->maximum() > 3);
        // The next page is due at a third of the range, in whole numbers: with a maximum of 32,
        // value 9 asks for nothing and value 10 asks for page 2.
        bar->setValue(bar->maximum() / 3 - 1);
        QCOMPARE(pagesAsked(), QList<int>());
        bar->setValue(bar->maximum() / 3);
        QCOMPARE(pagesAsked(), QList<int>{2});
        // A page on its way is not announced in mid-list.
        QVERIFY(table.view.loadingLabel()->isHidden());
        // While it is on its way: no second request; the bottom shows the animation.
        bar->setValue(bar->maximum() - 1);
        bar->setValue(bar->maximum());
        QCOMPARE(pagesAsked(), QList<int>());
        QVERIFY(!table.view.loadingLabel()->isHidden());

        // Made before the release, so the finish cannot slip by unseen.
        QSignalSpy finished(table.view.selectModel(), &KQ_Model_EtpContactSelectModel::sigSearchFinished);
        XS_LocalControl::instance()->release(kEab);
        QVERIFY(finished.wait(5000));
        QCOMPARE(table.view.model()->rowCount(), 80);
        QVERIFY(table.view.loadingLabel()->isHidden());
        // The rows of page 2 must go in without resetting the selection.
        QCOMPARE(selectedRows(table.view), (QList<int>{3, 5}));

        // The last page (90 of 90): nothing more is asked, however far one scrolls.
        bar->setValue(bar->maximum());
        QVERIFY(QTest::qWaitFor([&] { return table.view.model()->rowCount() == 90; }, 5000));
        pagesAsked();
        // The scroll bar signals only a changed value. Going to the top first makes the jump to
        // the bottom a real scroll.
        bar->setValue(0);
        bar->setValue(bar->maximum());
        QCOMPARE(pagesAsked(), QList<int>());
    }

    void noPagingOutsideDirectoryPages()
    {
        Table select(kSelect);
        select.search(QStringLiteral("a"));
        QCOMPARE(select.view.selectModel()->searchState(), 101);
        select.view.verticalScrollBar()->setValue(select.view.verticalScrollBar()->maximum());
        select.view.slotSearchContentChanged(QString());
        // Called directly, so the check does not depend on the short contact list having anything
        // to scroll.
        select.view.slotIsBottom(1000);
        QCOMPARE(pagesAsked(), QList<int>());
    }

    void resultBandSaysWhatTheSearchFound()
    {
        // A local listing in the select layout offers the directory.
        Table select(kSelect);
        // No personal contact matches "Charlie", so the table is empty and the band with its link
        // is all there is to press.
        select.search(QStringLiteral("Charlie"));
        QCOMPARE(select.view.model()->rowCount(), 0);
        KQ_EtpContact_WCheckItemWidget* band = select.view.resultLabel();
        QVERIFY(!band->isHidden());
        QVERIFY(band->isLinkShown());
        QSignalSpy finished(select.view.selectModel(), &KQ_Model_EtpContactSelectModel::sigSearchFinished);
        QTest::mouseClick(band, Qt::LeftButton, {}, band->rect().center());
        QVERIFY(finished.wait(5000));
        QCOMPARE(pagesAsked(), QList<int>{1});
        QCOMPARE(select.view.model()->rowCount(), 40);
        QVERIFY(band->isHidden());

        // Going on from local matches keeps them first; the directory adds each other person once.
        select.search(QStringLiteral("Delta"));
        QCOMPARE(names(select.view), (QStringList{"Delta 001", "Delta 099"}));
        QVERIFY(band->isLinkShown() && !band->isHidden());
        QTest::mouseClick(band, Qt::LeftButton, {}, band->rect().center());
        // The same spy serves again: wait() needs a signal that comes after this call, so earlier
        // finishes do not satisfy it.
        QVERIFY(finished.wait(5000));
        const QStringList listed = names(select.view);
        QCOMPARE(listed.mid(0, 2), (QStringList{"Delta 001", "Delta 099"}));
        QVERIFY(listed.size() > 2);
        // A set drops repeated names, so equal sizes mean nobody is listed twice. "Delta 001", for
        // one, is both a local match and a directory entry.
        QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()).size(), listed.size());

        // Nobody found in the directory: the no-result text; after the time-out, the network text.
        Table browse(kBrowse);
        browse.search(QStringLiteral("Zulu"));
        QVERIFY(!browse.view.resultLabel()->isHidden());
        // This layout has asked the directory already, so there is no link to offer.
        QVERIFY(!browse.view.resultLabel()->isLinkShown());
        QCOMPARE(browse.view.resultLabel()->text(), QStringLiteral("搜索无相关结果"));
        XS_LocalControl::instance()->withhold(kEab);
        browse.view.slotSearchContentChanged(QStringLiteral("Yankee"));
        // The time-out is called by hand instead of being waited for. With the request withheld,
        // no answer can get in first.
        browse.view.selectModel()->slotSearchOvertime();
        QCOMPARE(browse.view.resultLabel()->text(), QStringLiteral("网络质量差，请稍候"));
        QVERIFY(!browse.view.resultLabel()->isHidden());
        QVERIFY(browse.view.loadingLabel()->isHidden());
    }

    void chosenPeopleLeaveByDoubleClickOrAdd()
    {
        Table table(kSelect);
        QSignalSpy chosen(&table.view, &KQ_EtpContact_WSelectView::sigDoubleClicked);
        doubleClick(table.view.viewport(), table.cellCentre(3, 1));
        QCOMPARE(chosen.size(), 1);
        // The first argument tells the two ways apart: 1 for a double click, 0 for the add action
        // further down. Row 3 is the last of the four contacts, "Delta 099".
        QCOMPARE(chosen.first().at(0).toInt(), 1);
        QCOMPARE(chosen.first().at(1).value<XS_ContactEabData>().contactData.name, QStringLiteral("Delta 099"));

        chosen.clear();
        table.view.selectionModel()->clearSelection();
        table.view.selectWholeRow(0);
        table.view.selectWholeRow(1);
        // The context menu's only entry, "添加".
        KQ_EtpContact_ModalRunner::setMenuRunner([](QMenu* menu, const QPoint&) {
            QAction* add = menu->actions().value(0);
            if (add)
                add->trigger();
            return add;
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, table.cellCentre(0), table.view.viewport()->mapToGlobal(table.cellCentre(0)));
        QApplication::sendEvent(table.view.viewport(), &event);
        // One signal for each selected person. sendEvent() returns after the event is handled, so
        // both are already counted.
        QCOMPARE(chosen.size(), 2);
        for (const QList<QVariant>& args : chosen)
            QCOMPARE(args.at(0).toInt(), 0);
    }

    void browseDoubleClickOpensAChat()
    {
        Table table(kBrowse);
        table.search(QStringLiteral("Delta 00"));
        QSignalSpy chats(KQ_EtpContact::getInstance().data(), qOverload<QSharedPointer<IMParam>>(&KQ_EtpContact::sigShowIM));
        doubleClick(table.view.viewport(), table.cellCentre(0));
        QCOMPARE(chats.size(), 1);
        const auto param = chats.first().at(0).value<QSharedPointer<IMParam>>();
        // The chat is addressed by the account of the person in row 0, not by the name shown.
        QCOMPARE(param->id, account(Delta, 1));
        QCOMPARE(param->chatKind, 0);
        QCOMPARE(param->windowMode, 1);
        QCOMPARE(param->mediaRequest, 0);
    }

    void avatarPressShowsTheCard()
    {
        Table table(kBrowse);
        table.search(QStringLiteral("Delta 00"));
        QSignalSpy cards(KQ_EtpContact::getInstance().data(), &KQ_EtpContact::sigShowContactDetail);
        const int y = table.cellCentre(1).y();
        // The points lie on both sides of each edge of the avatar: 5 and 29 are meant to hit, 4
        // and 30 to miss, which makes two cards. Rows count from 0 and people from 1, so row 1 is
        // person 2.
        for (const int x : {4, 5, 29, 30})
            QTest::mousePress(table.view.viewport(), Qt::LeftButton, {}, QPoint(x, y));
        QCOMPARE(cards.size(), 2);
        QCOMPARE(cards.first().at(0).value<XS_ContactData>().number, account(Delta, 2));

        // The select layout has no card press.
        Table select(kSelect);
        // x = 10 lies between the two hits of the browse layout. The spy listens to the shared
        // KQ_EtpContact instance, so it would also notice a card asked for by this second table.
        QTest::mousePress(select.view.viewport(), Qt::LeftButton, {}, QPoint(10, select.cellCentre(0).y()));
        QCOMPARE(cards.size(), 2);
    }

    void browseContextMenuIsTheEntryMenu()
    {
        Table table(kBrowse);
        table.search(QStringLiteral("Delta 00"));
        table.view.selectionModel()->clearSelection();
        table.view.selectWholeRow(1);
        table.view.selectWholeRow(2);
        QList<XS_ContactData> people;
        // The people are copied out while the menu exists, and null is returned as if nothing had
        // been picked. A menu of another type leaves the list empty and fails the size check.
        KQ_EtpContact_ModalRunner::setMenuRunner([&](QMenu* menu, const QPoint&) -> QAction* {
            if (auto* entryMenu = qobject_cast<KQ_EtpContact_SelectMenu*>(menu))
                people = entryMenu->people();
            return nullptr;
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, table.cellCentre(1), table.view.viewport()->mapToGlobal(table.cellCentre(1)));
        QApplication::sendEvent(table.view.viewport(), &event);
        QCOMPARE(people.size(), 2);
        // The right press on row 1, itself part of the selection, keeps both rows, and they arrive
        // in table order.
        QCOMPARE(people.at(0).name, QStringLiteral("Delta 002"));
    }
};

KQ_TEST_MAIN(TestEtpContactSelectView)
#include "tst_etpcontact_selectview.moc"
