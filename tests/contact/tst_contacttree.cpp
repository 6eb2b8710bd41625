// The contact tree against the local backend with its real row widgets: group rows with their
// counts, open groups kept across runs, the row widgets near the view while an import's batches
// move rows, the pinned group header, dragging a contact, and the mouse rules of the empty area
// and the group rows.
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wblankmenu.h"
#include "kq_contact_wcontactview.h"
#include "kq_contacttabworld.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace KqContactTab;

namespace {

QJsonArray people;
QJsonArray groups;
QJsonArray presenceRecords;
int contactCount = 0;

void buildWorld()
{
    QJsonArray alpha, beta, gamma;
    int n = 0;
    const auto add = [&](QJsonArray& members, const QString& name, int status) {
        const QString acc = account(++n);
        people.append(person(acc, name));
        members.append(member(acc));
        presenceRecords.append(presence(acc, status, QStringLiteral("sig ") + name));
        ++contactCount;
    };
    for (int i = 0; i < 4; ++i)
        add(alpha, QStringLiteral("Alpha %1").arg(i), i == 0 ? 0 : 4);
    for (int i = 0; i < 24; ++i)
        add(beta, QStringLiteral("Beta %1").arg(i, 2, 10, QLatin1Char('0')), i < 3 ? 1 : 4);
    for (int i = 0; i < 2; ++i)
        add(gamma, QStringLiteral("Gamma %1").arg(i), 4);
    groups = {group("Alpha", alpha), group("Beta", beta), group("Gamma", gamma), group("Empty", {})};
}

QPoint rowCentre(KQ_Contact_WContactView* view, const QModelIndex& index)
{
    return view->visualRect(index).center();
}

// An import's batch of contacts of the group, named by the numbers given, stored and handed to
// the tree as the importer does.
void importBatch(KQ_Contact_WContactView* view, const XS_ContactImportSP& import, const QString& group,
                 const QList<int>& numbers)
{
    QList<XS_ContactImportEntry> entries;
    for (const int n : numbers) {
        XS_ContactImportEntry entry;
        entry.groupName = group;
        entry.data.name = QStringLiteral("zd%1").arg(n, 5, 10, QLatin1Char('0'));
        entry.data.mobileNumber = QStringLiteral("+37529%1").arg(7000000 + n);
        entries.append(entry);
    }
    QStringList newGroups;
    QVERIFY(import->addBatch(entries, newGroups));
    view->addImportedContacts(entries);
}

// What the viewport shows of the contact rows, checked against the model: each contact row in
// view has one visible row widget standing on it, and that widget shows the row's contact; no
// other contact row widget is visible in the viewport. What is wrong, or nothing.
QString shownRowsFault(KQ_Contact_WContactView* view)
{
    QWidget* viewport = view->viewport();
    QHash<QPersistentModelIndex, QList<KQ_Contact_ContactItemWidget*>> standing;
    for (auto* widget : viewport->findChildren<KQ_Contact_ContactItemWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isVisible() || !widget->geometry().intersects(viewport->rect()))
            continue;
        const QModelIndex under = view->indexAt(widget->geometry().center());
        if (!under.isValid() || view->visualRect(under) != widget->geometry())
            return QStringLiteral("%1 is drawn at %2,%3 off any row").arg(widget->displayName()).arg(widget->x()).arg(widget->y());
        standing[under].append(widget);
    }
    QAbstractItemModel* model = view->model();
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        if (!view->isExpanded(group))
            continue;
        for (int c = 0; c < model->rowCount(group); ++c) {
            const QModelIndex index = model->index(c, 0, group);
            if (!view->visualRect(index).intersects(viewport->rect()))
                continue;
            const QString name = KQ_Contact_WContactView::recordAt(index).name;
            const QList<KQ_Contact_ContactItemWidget*> there = standing.take(index);
            QStringList drawn;
            for (const KQ_Contact_ContactItemWidget* widget : there)
                drawn << widget->displayName();
            if (drawn != QStringList{name})
                return QStringLiteral("the row of %1 at y %2 shows [%3]").arg(name).arg(view->visualRect(index).y()).arg(drawn.join(QLatin1Char(',')));
        }
    }
    if (!standing.isEmpty())
        return QStringLiteral("%1 is drawn on a row that is not shown").arg(standing.cbegin().value().first()->displayName());
    return QString();
}

} // namespace

class TestContactTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void groupRowsShowCountsOverTheirContacts();
    void narrowListKeepsTheCountsWhole();
    void openGroupsAreKeptAcrossRuns();
    void rowWidgetsStandOnTheirRows();
    void manyContactsHaveWidgetsNearTheViewOnly();
    void importBatchesLeaveOneWidgetPerShownRow();
    void rowRemovedWhileItsMenuRuns();
    void pinnedHeaderFollowsScrolling();
    void renamedOpenGroupKeepsItsPlace();
    void dragPayloadAndDrops();
    void dragEndingOutsideTheTreeLetsGroupsOpenAgain();
    void mouseRulesOfEmptyAreaAndGroupRows();
};

void TestContactTree::initTestCase()
{
    buildWorld();
}

void TestContactTree::init()
{
    QVERIFY(start(world(people, groups, presenceRecords)));
    KQ_Model_UISetting::getInstance()->slotsetUnfoldGroup({});
}

void TestContactTree::groupRowsShowCountsOverTheirContacts()
{
    Tree tree;
    QVERIFY(load(tree, contactCount));
    // The model orders the groups by name.
    QTRY_COMPARE(groupLabels(tree), (QStringList{"Alpha (1/4)", "Beta (3/24)", "Empty (0/0)", "Gamma (0/2)"}));
    // Contact rows carry their own widget: name, signature and presence.
    KQ_Contact_ContactItemWidget* row = contactRow(tree, QStringLiteral("Alpha 0"));
    QVERIFY(row);
    QCOMPARE(row->displayName(), QStringLiteral("Alpha 0"));
    QCOMPARE(row->findChild<QLabel*>(QStringLiteral("m_isInLineLab"))->property("STATUS").toString(), QStringLiteral("online"));
}

void TestContactTree::narrowListKeepsTheCountsWhole()
{
    // A group's name of twenty characters in a list of the main window's narrowest width: the
    // name gives way with "…" (its whole form in the tool tip), the counts stay whole and the
    // text fits its label; in a wider list all of it shows.
    Tree tree;
    QVERIFY(load(tree, contactCount, 220, 400));
    const QString name = QStringLiteral("华东区大客户销售部合作伙伴与渠道商联络组");
    QCOMPARE(name.size(), 20);
    QCOMPARE(XS_ContactFactory::getService()->getGroup(QStringLiteral("Beta"))->rename(name), 1);
    tree.model->slotSortGroups(name);
    const auto label = [&]() -> QLabel* {
        KQ_Contact_GroupItemWidget* row = tree.view->groupWidget(groupIndex(tree.model, name));
        return row ? row->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
    };
    QTRY_VERIFY(label() && label()->isVisible());
    const QString whole = name + QStringLiteral(" (3/24)");
    QTRY_VERIFY2(label()->text().endsWith(QStringLiteral("… (3/24)")), qPrintable(label()->text()));
    QVERIFY2(label()->fontMetrics().horizontalAdvance(label()->text()) <= label()->contentsRect().width(), qPrintable(label()->text()));
    QCOMPARE(label()->toolTip(), whole);
    tree.window->resize(700, 400);
    QTRY_COMPARE(label()->text(), whole);
    QVERIFY(label()->toolTip().isEmpty());
}

void TestContactTree::openGroupsAreKeptAcrossRuns()
{
    KQ_Model_UISetting::getInstance()->slotsetUnfoldGroup({QStringLiteral("Beta")});
    {
        Tree tree;
        QVERIFY(load(tree, contactCount));
        // A saved group opens as its row is inserted, arrow included.
        QVERIFY(tree.view->isExpanded(groupIndex(tree.model, "Beta")));
        QVERIFY(groupRow(tree, "Beta")->isOpen());
        QVERIFY(!tree.view->isExpanded(groupIndex(tree.model, "Alpha")));
        QVERIFY(!groupRow(tree, "Alpha")->isOpen());
        // Closing every group and ending keeps the list saved before.
        tree.view->collapseAll();
    }
    QCOMPARE(KQ_Model_UISetting::getInstance()->getUnfoldGroupList(), QStringList{"Beta"});
    {
        Tree tree;
        QVERIFY(load(tree, contactCount));
        tree.view->collapse(groupIndex(tree.model, "Beta"));
        tree.view->expand(groupIndex(tree.model, "Gamma"));
        tree.view->expand(groupIndex(tree.model, "Alpha"));
        // At shutdown the model goes with its factory before the tree goes with the main window.
        delete tree.model;
        tree.model = nullptr;
    }
    QCOMPARE(KQ_Model_UISetting::getInstance()->getUnfoldGroupList(), (QStringList{"Alpha", "Gamma"}));
}

void TestContactTree::rowWidgetsStandOnTheirRows()
{
    // The tree places its row widgets itself, in one pass: each stands on its row's rectangle,
    // after groups open and close and the list scrolls; rows of closed groups are hidden.
    Tree tree;
    QVERIFY(load(tree, contactCount, 300, 400));
    KQ_Contact_WContactView* view = tree.view;
    const auto check = [&] {
        for (int g = 0; g < tree.model->rowCount(); ++g) {
            const QModelIndex group = tree.model->index(g, 0);
            QCOMPARE(view->indexWidget(group)->geometry(), view->visualRect(group));
            for (int c = 0; c < tree.model->rowCount(group); ++c) {
                const QModelIndex index = tree.model->index(c, 0, group);
                QWidget* row = view->indexWidget(index);
                QCOMPARE(row->isHidden(), !view->isExpanded(group));
                if (view->isExpanded(group))
                    QCOMPARE(row->geometry(), view->visualRect(index));
            }
        }
    };
    view->expand(groupIndex(tree.model, "Alpha"));
    view->expand(groupIndex(tree.model, "Beta"));
    QCoreApplication::processEvents();
    check();
    view->verticalScrollBar()->setValue(500);
    QCoreApplication::processEvents();
    check();
    view->collapse(groupIndex(tree.model, "Alpha"));
    view->expand(groupIndex(tree.model, "Gamma"));
    QCoreApplication::processEvents();
    check();
}

void TestContactTree::manyContactsHaveWidgetsNearTheViewOnly()
{
    // A group of 1,500 contacts (an import's batch) opened: the rows in and near the view have
    // their widgets, each on its row; scrolled to the end, the rows there get theirs and the
    // first rows give theirs back, and back at the top the reverse; a row asked for by name gets
    // one, which it keeps.
    const int count = 1500;
    Tree tree;
    QVERIFY(load(tree, contactCount, 300, 400));
    wire(tree);
    KQ_Contact_WContactView* view = tree.view;
    const XS_ContactImportSP import = XS_ContactFactory::getService()->createImport(QStringLiteral("many.csv"), count);
    QList<XS_ContactImportEntry> entries;
    for (int n = 1; n <= count; ++n) {
        XS_ContactImportEntry entry;
        entry.groupName = QStringLiteral("Many");
        entry.data.name = QStringLiteral("Many %1").arg(n, 4, 10, QLatin1Char('0'));
        entry.data.mobileNumber = QStringLiteral("+37529%1").arg(8000000 + n);
        entries.append(entry);
    }
    QStringList newGroups;
    QVERIFY(import->addBatch(entries, newGroups));
    view->addImportedContacts(entries);
    import->finish();
    const QModelIndex many = groupIndex(tree.model, "Many");
    QCOMPARE(tree.model->rowCount(many), count);
    view->collapseAll();
    view->expand(many);
    const auto rowsWithWidgets = [&] {
        QList<int> rows;
        for (int row = 0; row < count; ++row)
            if (view->indexWidget(tree.model->index(row, 0, many)))
                rows << row;
        return rows;
    };
    // Every row that shows in the view has its widget on its rectangle, and few rows have one:
    // what is wrong, or nothing.
    const auto fault = [&]() -> QString {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int shown = 0;
        for (int row = 0; row < count; ++row) {
            const QModelIndex index = tree.model->index(row, 0, many);
            if (!view->visualRect(index).intersects(view->viewport()->rect()))
                continue;
            ++shown;
            QWidget* widget = view->indexWidget(index);
            if (!widget || !widget->isVisible() || widget->geometry() != view->visualRect(index))
                return QStringLiteral("row %1 shows without its widget on it").arg(row);
        }
        if (shown == 0)
            return QStringLiteral("no row shows");
        if (rowsWithWidgets().size() >= 300)
            return QStringLiteral("%1 rows have widgets").arg(rowsWithWidgets().size());
        return QString();
    };
    QTRY_VERIFY(!rowsWithWidgets().isEmpty());
    QVERIFY2(fault().isEmpty(), qPrintable(fault()));
    QVERIFY(rowsWithWidgets().contains(0));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QVERIFY2(fault().isEmpty(), qPrintable(fault()));
    QVERIFY(rowsWithWidgets().contains(count - 1));
    QVERIFY(!rowsWithWidgets().contains(0));
    // Back at the top, the rows at the end give theirs back in turn.
    view->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    QVERIFY2(fault().isEmpty(), qPrintable(fault()));
    QVERIFY(!rowsWithWidgets().contains(count - 1));
    // The rows a page below the view get theirs too, a few at a time, so that scrolling on meets
    // them ready.
    const int pageRows = view->viewport()->height() / KQ_Contact_ContactItemWidget::RowHeight;
    QTRY_VERIFY(rowsWithWidgets().contains(2 * pageRows + 2));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    // Asked for by name far from the view: made, and kept when the list scrolls on.
    KQ_Contact_ContactItemWidget* first = contactRow(tree, QStringLiteral("Many 0001"));
    QVERIFY(first);
    QCOMPARE(first->displayName(), QStringLiteral("Many 0001"));
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() - 1);
    QCoreApplication::processEvents();
    QVERIFY2(fault().isEmpty(), qPrintable(fault()));
    QCOMPARE(view->indexWidget(tree.model->index(0, 0, many)), first);
}

void TestContactTree::importBatchesLeaveOneWidgetPerShownRow()
{
    // An import's batches go in between the rows already there (each batch is moved into order),
    // while the open group is scrolled to its middle and scrolled on between batches: every place
    // shown has one row widget, that of the contact the model has there. A widget the tree gives
    // back is deleted only once the event loop it was given back in gets to it (a menu opened
    // meanwhile holds that off; the test never lets it): until then it must not show.
    Tree tree;
    QVERIFY(load(tree, contactCount, 300, 400));
    wire(tree);
    KQ_Contact_WContactView* view = tree.view;
    const int batches = 4;
    const int perBatch = 400;
    const XS_ContactImportSP import =
        XS_ContactFactory::getService()->createImport(QStringLiteral("zd.csv"), batches * perBatch);
    QScrollBar* bar = view->verticalScrollBar();
    for (int batch = 0; batch < batches; ++batch) {
        // Batch b holds the numbers b, b + 4, b + 8, ...: each lands among the rows of the others.
        QList<int> numbers;
        for (int i = 0; i < perBatch; ++i)
            numbers << i * batches + (batches - 1 - batch);
        importBatch(view, import, QStringLiteral("zd"), numbers);
        if (batch == 0) {
            view->collapseAll();
            view->expand(groupIndex(tree.model, "zd"));
        }
        QCoreApplication::processEvents();
        QVERIFY2(shownRowsFault(view).isEmpty(), qPrintable(QStringLiteral("batch %1: ").arg(batch) + shownRowsFault(view)));
        // Scrolled on by a few rows and by pages, as a user follows the list while it grows.
        for (const int to : {bar->maximum() / 2, bar->maximum() / 2 + 3 * KQ_Contact_ContactItemWidget::RowHeight / 2,
                             bar->maximum() / 3}) {
            bar->setValue(to);
            QCoreApplication::processEvents();
            QVERIFY2(shownRowsFault(view).isEmpty(),
                     qPrintable(QStringLiteral("batch %1 at %2: ").arg(batch).arg(to) + shownRowsFault(view)));
        }
    }
    import->finish();
    // The group deleted while its first rows show under the others, as its row's menu does it:
    // its rows' widgets leave the view with it.
    bar->setValue(0);
    QCoreApplication::processEvents();
    QCOMPARE(XS_ContactFactory::getService()->deleteGroup(QStringLiteral("zd")), 1);
    tree.model->slotDeleteGroup(QStringLiteral("zd"));
    QVERIFY(!groupIndex(tree.model, "zd").isValid());
    QCoreApplication::processEvents();
    QVERIFY2(shownRowsFault(view).isEmpty(), qPrintable(QStringLiteral("the group gone: ") + shownRowsFault(view)));
}

void TestContactTree::rowRemovedWhileItsMenuRuns()
{
    // The contact deleted elsewhere (or its row moved by a presence change) while its row's menu
    // runs: the tree deletes the row's widget inside the menu's loop. Once the menu is closed the
    // widget is not touched again, and the other rows still stand on their places.
    Tree tree;
    QVERIFY(load(tree, contactCount, 300, 400));
    wire(tree);
    KQ_Contact_WContactView* view = tree.view;
    view->expand(groupIndex(tree.model, "Alpha"));
    QCoreApplication::processEvents();
    QPointer<KQ_Contact_ContactItemWidget> row = contactRow(tree, QStringLiteral("Alpha 1"));
    QVERIFY(row);
    const ZELQ_ULONG id = KQ_Contact_WContactView::recordAt(row->index()).id;
    bool removedDuringMenu = false;
    QTimer::singleShot(100, [&] {
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(XS_ContactFactory::getService()->getGroup(QStringLiteral("Alpha"))->removeContact(id), 1);
        tree.model->slotDeleteContact(QStringLiteral("Alpha"), id);
        QTRY_VERIFY(!row);
        removedDuringMenu = true;
        QApplication::activePopupWidget()->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), row->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(row.data(), &event);
    QVERIFY(removedDuringMenu);
    QVERIFY(!row);
    QCoreApplication::processEvents();
    QVERIFY2(shownRowsFault(view).isEmpty(), qPrintable(shownRowsFault(view)));
    QVERIFY(!contactRow(tree, QStringLiteral("Alpha 1")));
}

void TestContactTree::pinnedHeaderFollowsScrolling()
{
    Tree tree;
    QVERIFY(load(tree, contactCount, 300, 400));
    KQ_Contact_WContactView* view = tree.view;
    // Opened by their rows, as a user does.
    QTest::mouseClick(groupRow(tree, "Alpha"), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseClick(groupRow(tree, "Beta"), Qt::LeftButton, {}, QPoint(40, 10));
    QVERIFY(view->isExpanded(groupIndex(tree.model, "Beta")));
    // The rows take their width once the scroll bar has come.
    QTest::qWait(50);
    QScrollBar* bar = view->verticalScrollBar();
    const auto scrollTo = [&](const QModelIndex& index) {
        // The row's top at the top of the viewport (the bar moves by pixels).
        bar->setValue(bar->value() + view->visualRect(index).top());
        QCoreApplication::processEvents();
    };

    // A contact of Alpha at the top: Alpha's copy, pinned at (0, 0), 4 px taller than the row.
    scrollTo(contactIndex(tree.model, "Alpha 2"));
    KQ_Contact_GroupItemWidget* pinned = view->pinnedHeader();
    QVERIFY(pinned);
    QCOMPARE(pinned->objectName(), QStringLiteral("TopGroupItemWidget"));
    QVERIFY(pinned->isVisible());
    QCOMPARE(pinned->pos(), QPoint(0, 0));
    KQ_Contact_GroupItemWidget* alpha = groupRow(tree, "Alpha");
    QCOMPARE(pinned->size(), QSize(alpha->width(), alpha->height() + 4));
    QCOMPARE(pinned->groupName(), QStringLiteral("Alpha"));

    // A group row at the top: no copy.
    scrollTo(groupIndex(tree.model, "Beta"));
    QVERIFY(!view->pinnedHeader());
    QVERIFY(!pinned->isVisible());

    // Into Beta's contacts: Beta's copy in its place.
    scrollTo(contactIndex(tree.model, "Beta 10"));
    KQ_Contact_GroupItemWidget* betaCopy = view->pinnedHeader();
    QVERIFY(betaCopy && betaCopy != pinned);
    QCOMPARE(betaCopy->groupName(), QStringLiteral("Beta"));
    QVERIFY(betaCopy->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"))->text().startsWith(QStringLiteral("Beta (3/24)")));
    // Back into Alpha: the same copy of Alpha again.
    scrollTo(contactIndex(tree.model, "Alpha 3"));
    QCOMPARE(view->pinnedHeader(), pinned);

    // A click on the copy closes the real group.
    scrollTo(contactIndex(tree.model, "Beta 10"));
    QVERIFY(view->isExpanded(groupIndex(tree.model, "Beta")));
    KQ_Contact_GroupItemWidget* closedBy = view->pinnedHeader();
    QTest::mouseClick(closedBy, Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(!view->isExpanded(groupIndex(tree.model, "Beta")));
    QVERIFY(!groupRow(tree, "Beta")->isOpen());

    // Opened again by its row: pinned again, the copy's arrow shows the group open, as the row's
    // does; a click on it closes the group again, and so does every later click.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(groupRow(tree, "Beta"), Qt::LeftButton, {}, QPoint(40, 10));
        QVERIFY(view->isExpanded(groupIndex(tree.model, "Beta")));
        scrollTo(contactIndex(tree.model, "Beta 10"));
        QCOMPARE(view->pinnedHeader(), closedBy);
        QVERIFY(closedBy->isVisible());
        QVERIFY2(closedBy->isOpen(), "the pinned header's arrow shows the open group closed");
        QTest::mouseClick(closedBy, Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(!view->isExpanded(groupIndex(tree.model, "Beta")));
    }

    // Opened by the top bar's 全部展开: the copy's arrow shows it open too.
    QMetaObject::invokeMethod(view, "slotContactWTopBarMenu", Q_ARG(int, 1));
    QCoreApplication::processEvents();
    QVERIFY(view->isExpanded(groupIndex(tree.model, "Beta")));
    scrollTo(contactIndex(tree.model, "Beta 10"));
    QCOMPARE(view->pinnedHeader(), closedBy);
    QVERIFY(closedBy->isOpen());
}

void TestContactTree::renamedOpenGroupKeepsItsPlace()
{
    // Beta open and scrolled into, its header pinned; renamed (as its menu's dialog does) to a
    // name that sorts it after Gamma and Empty, and back: the group stays open, the contact at the
    // top stays there, and the pinned header and the row read the new name.
    Tree tree;
    QVERIFY(load(tree, contactCount, 300, 400));
    KQ_Contact_WContactView* view = tree.view;
    QTest::mouseClick(groupRow(tree, "Gamma"), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseClick(groupRow(tree, "Beta"), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::qWait(50);
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->value() + view->visualRect(contactIndex(tree.model, "Beta 10")).top());
    QCoreApplication::processEvents();
    const auto topName = [&] { return KQ_Contact_WContactView::recordAt(view->indexAt(QPoint(1, 1))).name; };
    QCOMPARE(topName(), QStringLiteral("Beta 10"));
    for (const QString& name : {QStringLiteral("Zulu"), QStringLiteral("Beta")}) {
        KQ_Contact_GroupItemWidget* pinned = view->pinnedHeader();
        QVERIFY(pinned && pinned->isVisible());
        const QString before = pinned->groupName();
        KQ_Contact_GroupItemWidget* row = view->groupWidget(groupIndex(tree.model, before));
        QVERIFY(row);
        row->slotContentText(name);
        QCoreApplication::processEvents();
        const QModelIndex renamed = groupIndex(tree.model, name);
        QVERIFY(renamed.isValid());
        QVERIFY2(view->isExpanded(renamed), qPrintable(name));
        QVERIFY(view->groupWidget(renamed)->isOpen());
        QCOMPARE(topName(), QStringLiteral("Beta 10"));
        QVERIFY(view->pinnedHeader() && view->pinnedHeader()->isVisible());
        const QString pinnedText = view->pinnedHeader()->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"))->text();
        QVERIFY2(pinnedText.startsWith(name + QStringLiteral(" (3/24)")), qPrintable(pinnedText));
        QVERIFY2(shownRowsFault(view).isEmpty(), qPrintable(shownRowsFault(view)));
    }
    QCOMPARE(view->isExpanded(groupIndex(tree.model, "Gamma")), true);
}

void TestContactTree::dragPayloadAndDrops()
{
    QString group;
    qint32 id = 0;
    std::unique_ptr<QMimeData> data(KQ_Contact_WContactView::createDragData(QStringLiteral("Alpha"), 4711));
    QVERIFY(KQ_Contact_WContactView::readDragData(data.get(), group, id));
    QCOMPARE(group, QStringLiteral("Alpha"));
    QCOMPARE(id, 4711);
    QMimeData other;
    other.setText(QStringLiteral("Alpha"));
    QVERIFY(!KQ_Contact_WContactView::readDragData(&other, group, id));

    Tree tree;
    QVERIFY(load(tree, contactCount));
    KQ_Contact_WContactView* view = tree.view;
    view->expand(groupIndex(tree.model, "Alpha"));
    QCoreApplication::processEvents();
    const auto drop = [&](const QModelIndex& at, const QMimeData* mime) {
        // As a drag arrives: entering first, then the drop.
        QDragEnterEvent enter(rowCentre(view, at), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view->viewport(), &enter);
        QDropEvent event(QPointF(rowCentre(view, at)), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        event.setAccepted(false);
        QCoreApplication::sendEvent(view->viewport(), &event);
        return std::make_pair(event.isAccepted(), event.dropAction());
    };
    // Only a group row takes the contact; a contact row and foreign data take nothing.
    QCOMPARE(drop(groupIndex(tree.model, "Gamma"), data.get()), std::make_pair(true, Qt::MoveAction));
    QCOMPARE(drop(contactIndex(tree.model, "Alpha 1"), data.get()).first, false);
    QCOMPARE(drop(groupIndex(tree.model, "Gamma"), &other).first, false);
}

void TestContactTree::dragEndingOutsideTheTreeLetsGroupsOpenAgain()
{
    Tree tree;
    QVERIFY(load(tree, contactCount));
    KQ_Contact_WContactView* view = tree.view;
    view->expand(groupIndex(tree.model, "Alpha"));
    view->expand(groupIndex(tree.model, "Beta"));
    QCoreApplication::processEvents();
    KQ_Contact_ContactItemWidget* row = contactRow(tree, "Alpha 2");
    const XS_ContactData dragged = row->contactData();

    bool ran = false;
    KQ_Contact_WContactView::setDragRunner([&](QDrag* drag) {
        ran = true;
        QString group;
        qint32 id = 0;
        // The payload: the contact's group and id; the groups are closed while it runs.
        [&] {
            QVERIFY(KQ_Contact_WContactView::readDragData(drag->mimeData(), group, id));
            QCOMPARE(group, QStringLiteral("Alpha"));
            QCOMPARE(ZELQ_ULONG(id), dragged.id);
            QCOMPARE(drag->pixmap().size(), QSize(240, 50));
            QVERIFY(!view->isExpanded(groupIndex(tree.model, "Alpha")));
            QVERIFY(!view->isExpanded(groupIndex(tree.model, "Beta")));
            QVERIFY(!groupRow(tree, "Alpha")->isOpen());
            QVERIFY(!view->itemsExpandable());
        }();
        return Qt::IgnoreAction;
    });
    const QPoint at = rowCentre(view, contactIndex(tree.model, "Alpha 2"));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseMove(view->viewport(), at + QPoint(3, 3));
    KQ_Contact_WContactView::setDragRunner({});
    QVERIFY(ran);
    // The drag ended outside the tree: expanding is back all the same.
    QVERIFY(view->itemsExpandable());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

void TestContactTree::mouseRulesOfEmptyAreaAndGroupRows()
{
    Tree tree;
    QVERIFY(load(tree, contactCount));
    KQ_Contact_WContactView* view = tree.view;
    KqUiDriver driver;
    QMenu* opened = nullptr;
    driver.onMenu = [&](QMenu* menu) {
        opened = menu;
        menu->close();
    };
    // Below the last row: the empty area's menu with its four entries.
    const QRect last = view->visualRect(groupIndex(tree.model, "Gamma"));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(20, last.bottom() + 30));
    QTRY_VERIFY(opened);
    QVERIFY(qobject_cast<KQ_Contact_WBlankMenu*>(opened));
    QCOMPARE(driver.menus.last(), (QStringList{"全部折叠", "全部展开", "新建分组", "新建联系人"}));

    // A left click on a group row opens it but never selects it; a contact row is selected.
    QTest::mouseClick(groupRow(tree, "Alpha"), Qt::LeftButton, {}, QPoint(40, 10));
    QVERIFY(view->isExpanded(groupIndex(tree.model, "Alpha")));
    QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    QCoreApplication::processEvents();
    QTest::mouseClick(contactRow(tree, "Alpha 1"), Qt::LeftButton, {}, QPoint(120, 20));
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{contactIndex(tree.model, "Alpha 1")});
    QTest::mouseClick(groupRow(tree, "Beta"), Qt::LeftButton, {}, QPoint(40, 10));
    QCOMPARE(view->selectionModel()->selectedRows(), QModelIndexList{contactIndex(tree.model, "Alpha 1")});
}

KQ_TEST_MAIN(TestContactTree)
#include "tst_contacttree.moc"
