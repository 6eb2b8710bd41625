// The department tree: the first level loaded and expanded at once, deeper levels asked once on
// expanding, a failed department asked again, the delayed single click and the double click, the
// taller rows and the mark of an expanded department without sub-departments.
#include "directoryworld.h"
#include "kq_etpcontact_structdelegate.h"
#include "kq_etpcontact_wstructview.h"
#include "kq_model_etpcontactstructmodel.h"
#include "etpcontacttestinput.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QImage>
#include <QSignalSpy>

using namespace DirWorld;

namespace {

// Names the request whose next result a test sets, to make one department load fail.
const QString kStructure = QStringLiteral("XS_ContactStructureSearch::start");

// Searches depth first, testing each row before its children, and returns the first match, so the
// tests need department names that occur once. Only rows already in the model are visited: a
// department not loaded yet gives an invalid index, which the tests use as proof that it is
// missing.
QModelIndex find(const QAbstractItemModel* model, const QString& name, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
        const QModelIndex below = find(model, name, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

// A tree on screen with its first level in.
struct Tree
{
    KQ_EtpContact_WStructView view;
    Tree()
    {
        view.resize(240, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Two rounds of loading lie behind the starting state: ROOT, and then the departments D1
        // to D5 that its answer brings.
        drain();
        drain();
    }
    QModelIndex at(const QString& name) const { return find(view.model(), name); }
    // A row below a collapsed parent has an empty rectangle, so only departments in view can be
    // clicked this way.
    QPoint centre(const QString& name) const { return view.visualRect(at(name)).center(); }
};

} // namespace

// Every test builds its own Tree, which asks for the first levels again. Tests that count later
// requests call departmentsAsked() once beforehand to drop those.
class TestEtpContactStructView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start()); }
    void init()
    {
        XS_LocalControl::instance()->reset();
        XS_LocalControl::instance()->takeLog();
    }

    void firstLevelOpensWithItsChildren()
    {
        Tree tree;
        // D1 to D5 are asked for without a click because they open at once. D11, which is Alpha
        // North one level further down, is not in the list although its row is already there.
        QCOMPARE(departmentsAsked(), (QStringList{"ROOT", "D1", "D2", "D3", "D4", "D5"}));
        QVERIFY(tree.view.isExpanded(tree.at(QStringLiteral("Alpha Dept"))));
        QVERIFY(tree.at(QStringLiteral("Alpha North")).isValid());
        QVERIFY(!tree.view.isExpanded(tree.at(QStringLiteral("Alpha North"))));
        // The model gives the decoration as the path of an icon, so the states can be compared as
        // strings.
        QCOMPARE(tree.at(QStringLiteral("Alpha Dept")).data(Qt::DecorationRole).toString(), tree.view.expandedIcon());
        QCOMPARE(tree.at(QStringLiteral("Alpha North")).data(Qt::DecorationRole).toString(), tree.view.collapsedIcon());
    }

    void expandingAsksOnce()
    {
        Tree tree;
        departmentsAsked();
        // The index is kept across the load. The new rows go in below it, so its own row and
        // parent stay the same.
        const QModelIndex north = tree.at(QStringLiteral("Alpha North"));
        tree.view.expand(north);
        tree.view.collapse(north);
        // The second expanding comes before drain(), when the first request may still be open. A
        // single D11 in the log shows that an open request is not repeated.
        tree.view.expand(north);
        drain();
        QCOMPARE(departmentsAsked(), QStringList{"D11"});
        QVERIFY(tree.at(QStringLiteral("North Lab")).isValid());
        QCOMPARE(north.data(Qt::DecorationRole).toString(), tree.view.expandedIcon());
        tree.view.collapse(north);
        QCOMPARE(north.data(Qt::DecorationRole).toString(), tree.view.collapsedIcon());
    }

    void failedDepartmentIsAskedAgain()
    {
        Tree tree;
        departmentsAsked();
        // Applies to the next department request only, so the second attempt below can succeed.
        XS_LocalControl::instance()->setNextResult(kStructure, 1);
        const QModelIndex north = tree.at(QStringLiteral("Alpha North"));
        tree.view.expand(north);
        drain();
        QCOMPARE(departmentsAsked(), QStringList{"D11"});
        QCOMPARE(tree.view.model()->rowCount(north), 0);
        // Expanding a row that is already expanded does nothing in a tree view. It has to be
        // collapsed first for the department to be asked again.
        tree.view.collapse(north);
        tree.view.expand(north);
        drain();
        QCOMPARE(departmentsAsked(), QStringList{"D11"});
        QVERIFY(tree.at(QStringLiteral("North Lab")).isValid());
    }

    void clickSearchesAfterTheDoubleClickWindow()
    {
        Tree tree;
        QSignalSpy spy(&tree.view, &KQ_EtpContact_WStructView::sigSearchEabContacts);
        const QPoint office = tree.centre(QStringLiteral("Office"));
        QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, {}, office);
        // Nothing may be sent yet, since a second press could still turn this click into a double
        // click.
        QVERIFY(spy.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 1000);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("Office"));

        // A double click within 200 ms of the first press: one search, from the double click.
        spy.clear();
        doubleClick(tree.view.viewport(), tree.centre(QStringLiteral("Charlie Dept")));
        // Longer than the 200 ms window, so a delayed search of the first click would have arrived
        // and been counted.
        QTest::qWait(300);
        QCOMPARE(spy.size(), 1);

        // A slow one: the first click's search, then the double click's.
        spy.clear();
        const QPoint bravo = tree.centre(QStringLiteral("Bravo Dept"));
        QTest::mousePress(tree.view.viewport(), Qt::LeftButton, {}, bravo);
        QTest::mouseRelease(tree.view.viewport(), Qt::LeftButton, {}, bravo);
        // 250 ms is past the window: the search of the single click has gone out before the double
        // click begins, which makes two in all.
        QTest::qWait(250);
        QTest::mouseDClick(tree.view.viewport(), Qt::LeftButton, {}, bravo);
        QTest::mouseRelease(tree.view.viewport(), Qt::LeftButton, {}, bravo);
        QTest::qWait(300);
        QCOMPARE(spy.size(), 2);

        // Empty space starts nothing.
        spy.clear();
        // Three pixels above the lower edge, below the last row of the tree, so there is no
        // department under the pointer.
        QTest::mouseClick(tree.view.viewport(), Qt::LeftButton, {}, QPoint(5, tree.view.viewport()->height() - 3));
        QTest::qWait(300);
        QVERIFY(spy.isEmpty());
    }

    void doubleClickLoadsANeverLoadedDepartmentOnce()
    {
        Tree tree;
        departmentsAsked();
        doubleClick(tree.view.viewport(), tree.centre(QStringLiteral("Alpha North")));
        drain();
        // The presses of a double click and the expanding that follows must together lead to one
        // request.
        QCOMPARE(departmentsAsked(), QStringList{"D11"});
        QVERIFY(tree.view.isExpanded(tree.at(QStringLiteral("Alpha North"))));
    }

    void rowsAreTwelvePixelsTaller()
    {
        Tree tree;
        const QModelIndex office = tree.at(QStringLiteral("Office"));
        QStyleOptionViewItem option;
        option.initFrom(&tree.view);
        // The plain Qt delegate gives the reference height for the same option and index, so the
        // test holds for whatever font or style is in use.
        QItemDelegate plain;
        const int base = plain.sizeHint(option, office).height();
        QCOMPARE(tree.view.itemDelegate()->sizeHint(option, office).height(), base + 12);
        // The first compare asks the delegate, this one the row on screen. Together they show that
        // the tree really lays its rows out by that height.
        QCOMPARE(tree.view.visualRect(office).height(), base + 12);
    }

    void childlessExpandedDepartmentShowsItsMark()
    {
        Tree tree;
        const QModelIndex south = tree.at(QStringLiteral("Alpha South"));
        tree.view.expand(south);
        drain();
        // Loaded and still without rows: the expanded icon checked next cannot come from having
        // children.
        QCOMPARE(tree.view.model()->rowCount(south), 0);
        QCOMPARE(south.data(Qt::DecorationRole).toString(), tree.view.expandedIcon());

        const QRect cell = tree.view.visualRect(south);
        const QPixmap mark(tree.view.expandedIcon());
        const QPoint at = KQ_EtpContact_StructDeleGate::expandedMarkPos(cell, mark.size());
        // The mark stands to the left of the cell, and the fraction is cut off: a cell starting at
        // 40 gives 23.5 and so 23. Vertically it is centred in whole pixels: a mark 9 high in a
        // cell 30 high starts 10 below its top.
        QCOMPARE(at.x(), int(cell.left() - 16.5));
        QCOMPARE(at.y(), cell.top() + (cell.height() - mark.height()) / 2);
        // The mark is on screen there: the tree draws nothing of its own for a childless row.
        const QImage shot = tree.view.viewport()->grab().toImage();
        bool blue = false;
        for (int x = at.x(); x < at.x() + mark.width() && !blue; ++x) {
            for (int y = at.y(); y < at.y() + mark.height() && !blue; ++y) {
                const QColor c = shot.pixelColor(x, y);
                // One clearly blue pixel is enough, so smoothed edges do no harm. A white
                // background has full blue as well but fails on red, and both loops stop at the
                // first hit.
                blue = c.blue() > 150 && c.red() < 120;
            }
        }
        QVERIFY(blue);
    }
};

KQ_TEST_MAIN(TestEtpContactStructView)
#include "tst_etpcontact_structview.moc"
