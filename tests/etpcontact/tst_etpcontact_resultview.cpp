// The chosen-contacts table: a person chosen twice is listed once while people whose numbers
// contain one another both are, the delete mark's release area, one press in a check box toggles
// once, and removing several selected rows removes exactly those.
#include "directoryworld.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_resultdelegate.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_model_etpcontactresultmodel.h"
#include "kq_testenv.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

using namespace DirWorld;

namespace {

// The first match for the keyword, or an empty entry if there is none, since first() must not be
// called on an empty list.
XS_ContactEabData entry(const QString& keyword)
{
    const QList<XS_ContactEabData> found = directory(keyword);
    return found.isEmpty() ? XS_ContactEabData() : found.first();
}

QStringList names(KQ_EtpContact_WResultView& view)
{
    QList<KQ_Model_EtpContactData> records;
    view.resultModel()->collectRows(records);
    QStringList out;
    for (const KQ_Model_EtpContactData& record : records)
        out.append(record.contactData.name);
    return out;
}

// Shown for real, because the clicks below need row rectangles that are laid out. A failed check
// in the constructor leaves the constructor only, and the test runs on.
struct Table
{
    KQ_EtpContact_WResultView view;
    Table()
    {
        view.resize(692, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    void choose(const QStringList& keywords)
    {
        // Goes through the slot for a double click in the member list and not straight to the
        // model, so the check for people already listed is part of what is tested.
        for (const QString& keyword : keywords)
            view.slotRecvSelectDoubleClicked(0, entry(keyword));
    }
    // In viewport coordinates and computed on each call, as rows move up when one above them is
    // removed.
    int rowY(int row) const { return view.visualRect(view.model()->index(row, 0)).center().y(); }
};

} // namespace

class TestEtpContactResultView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start()); }

    void samePersonIsListedOnce()
    {
        Table table;
        table.choose({QStringLiteral("Alpha 07"), QStringLiteral("Alpha 07"), QStringLiteral("Echo Short"), QStringLiteral("Echo Long")});
        // Four choices leave three rows: the second Alpha 07 is dropped, while Echo Short and Echo
        // Long both stay because numbers are compared whole and not by containment.
        QCOMPARE(names(table.view), (QStringList{"Alpha 07", "Echo Short", "Echo Long"}));
        // Temporary numbers: once per mobile number, none without one.
        XS_ContactEabData guest;
        guest.contactData.mobileNumber = QStringLiteral("80171234567");
        table.view.slotAddTmpContact(guest);
        table.view.slotAddTmpContact(guest);
        table.view.slotAddTmpContact(XS_ContactEabData());
        // Three people and one guest: the repeated mobile number and the entry without one add no
        // row.
        QCOMPARE(table.view.model()->rowCount(), 4);
    }

    void releaseOnTheDeleteMarkRemovesTheRow()
    {
        Table table;
        table.choose({QStringLiteral("Alpha 07"), QStringLiteral("Bravo 03")});
        const int left = KQ_EtpContact_ResultDelegate::DeleteMarkRight - KQ_EtpContact_ResultDelegate::DeleteMarkSize;
        QCOMPARE(table.view.deleteAreaLeft(), left);
        // One pixel left of the area does nothing; the pixel at its left edge, used next, already
        // removes the row.
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, QPoint(left - 1, table.rowY(1)));
        QCOMPARE(table.view.model()->rowCount(), 2);
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, QPoint(left, table.rowY(1)));
        QCOMPARE(names(table.view), QStringList{"Alpha 07"});
        // The right edge belongs to the area too. Row 0 is the only row left by now.
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, QPoint(KQ_EtpContact_ResultDelegate::DeleteMarkRight, table.rowY(0)));
        QCOMPARE(table.view.model()->rowCount(), 0);
    }

    void onePressInABoxTogglesOnce()
    {
        Table table;
        table.choose({QStringLiteral("Alpha 07"), QStringLiteral("Bravo 03")});
        KQ_Model_EtpContactResultModel* model = table.view.resultModel();
        // The box starts ticked, so the first click has to clear it. A click handled twice would
        // leave it ticked and be caught.
        QVERIFY(model->rowFlag(1, 1));
        const QRect box = KQ_EtpContact_ResultDelegate::boxRect(table.view.visualRect(model->index(1, 1)));
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, box.center());
        // Lets calls that were queued by the click run, so that a late second toggle would show as
        // well.
        QCoreApplication::processEvents();
        QVERIFY(!model->rowFlag(1, 1));
        QVERIFY(model->rowFlag(0, 1));
        QVERIFY(table.view.selectionModel()->isRowSelected(1, QModelIndex()));
        // Painting the selected row again changes nothing.
        table.view.viewport()->grab();
        table.view.viewport()->repaint();
        QCoreApplication::processEvents();
        QVERIFY(!model->rowFlag(1, 1));
        // Next to the box: no toggle.
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, box.topRight() + QPoint(30, 0));
        QCoreApplication::processEvents();
        QVERIFY(!model->rowFlag(1, 1));
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, box.center());
        QCoreApplication::processEvents();
        QVERIFY(model->rowFlag(1, 1));
    }

    void removingSeveralSelectedRows()
    {
        Table table;
        table.choose({QStringLiteral("Alpha 07"), QStringLiteral("Bravo 03"), QStringLiteral("Charlie 11"), QStringLiteral("Delta 005"),
                      QStringLiteral("Foxtrot 02")});
        // Choosing may leave rows selected, and those would be removed along with the three picked
        // here.
        table.view.selectionModel()->clearSelection();
        for (const int row : {1, 2, 4})
            table.view.selectWholeRow(row);
        table.view.slotDeleteTriggered();
        // Rows 1, 2 and 4 go, so 0 and 3 stay. Removing from the top without allowing for the
        // shift would go wrong: once row 1 is gone, the old row 2 is row 1.
        QCOMPARE(names(table.view), (QStringList{"Alpha 07", "Delta 005"}));

        // "删除" of the context menu does the same.
        table.view.selectionModel()->clearSelection();
        table.view.selectWholeRow(0);
        // Stands in for showing the menu, which would otherwise wait for a user. It triggers the
        // first entry and returns it as the one picked.
        KQ_EtpContact_ModalRunner::setMenuRunner([](QMenu* menu, const QPoint&) {
            QAction* remove = menu->actions().value(0);
            remove->trigger();
            return remove;
        });
        const QPoint at(100, table.rowY(0));
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table.view.viewport()->mapToGlobal(at));
        QApplication::sendEvent(table.view.viewport(), &event);
        // The runner is set through a static call and outlives this table, so it is taken out
        // again.
        KQ_EtpContact_ModalRunner::setMenuRunner({});
        QCOMPARE(names(table.view), QStringList{"Delta 005"});
    }
};

KQ_TEST_MAIN(TestEtpContactResultView)
#include "tst_etpcontact_resultview.moc"
