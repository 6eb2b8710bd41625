// The recent tab's controller, factory and list page against the local backend: one controller
// and one factory registration, the page built once with the stored conversations in it, a row
// widget per kind, contact changes reaching every list, the batch delete and the list commands.
#include "kq_common_abstractitemwidget.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_objectmgr.h"
#include "kq_model_recentabstractitemdata.h"
#include "kq_model_recentmodel.h"
#include "kq_recent.h"
#include "kq_recent_itemgroupchatwidget.h"
#include "kq_recent_itemmultichatwidget.h"
#include "kq_recent_itemsystemmsgwidget.h"
#include "kq_recent_recentviewfctory.h"
#include "kq_recent_wrecentcompsiteview.h"
#include "kq_recent_wrecentview.h"
#include "kq_recent_wtopbar.h"
#include "kq_recentworld.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localbackend.h"

#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>

using namespace KqRecentWorld;

namespace {

// A row widget that counts its refreshes.
class CountingRow : public KQ_Common_AbstractItemWidget
{
public:
    int refreshes = 0;
    void refreshItem() override { ++refreshes; }
};

// A recent item of any type.
class TypedItem : public KQ_Model_RecentAbstractItemData
{
public:
    // Writes the inherited type field directly, so a row of any kind, even one outside the recent
    // range, can be made without a stored conversation behind it.
    explicit TypedItem(int type) { m_itemType = type; }
};

// A list model with one row holding an item of the given type.
class TypedModel : public KQ_Common_ListModel
{
public:
    // The type is the only thing set on the item, so whatever the factory builds for this row was
    // chosen by type alone.
    explicit TypedModel(int type) { appendItemData(QSharedPointer<TypedItem>::create(type)); }
};

// Returns the ids of the removeConversation calls logged since the last read, in call order.
// Reading takes the entries out of the log, so a result can be compared once only; a second call
// returns just what was asked in between.
QStringList removalsAsked()
{
    QStringList ids;
    for (const QVariantList& args : operations(QStringLiteral("XS_ConversationService::removeConversation")))
        ids.append(args.value(0).toString());
    return ids;
}

// Leaves exactly the given rows selected: the old selection is cleared, then each row is added
// with the Select flag, which does not drop the ones before it. It goes through the selection
// model, so no mouse press is involved and no menu opens.
void selectRows(KQ_Recent_WRecentView* view, const QList<int>& rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
}

// The point is in viewport coordinates, so the presses that use it have to be sent to
// view->viewport() and not to the view.
QPoint centreOfRow(KQ_Recent_WRecentView* view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

} // namespace

// The controller and the factory live on from one test to the next. A test that builds a page
// therefore starts its own world first and leaves the removal of the page to cleanup().
class TestRecentPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, including those that built no page or
    // deleted it themselves. That relies on compsiteView() giving null then, which delete accepts.
    void cleanup()
    {
        delete KQ_Recent_RecentViewFctory::getInstance()->compsiteView();
        // Lets work that is still queued run out before the next test starts its world.
        drain();
    }

    void oneControllerAndOneFactoryRegistration()
    {
        const QSharedPointer<KQ_Recent> first = KQ_Recent::getInstance();
        QCOMPARE(KQ_Recent::getInstance(), first);
        // The registry finds factories by name. The controller was fetched first because creating
        // it is what registers this one.
        const QSharedPointer<KQ_Common_MVDFactory> registered = KQ_Common_MVDFactory::findObject(QStringLiteral("recentViewFactory"));
        QCOMPARE(registered.data(), KQ_Recent_RecentViewFctory::getInstance().data());
        // A second controller's registration is refused: the first factory stays the one found.
        KQ_Recent second;
        // Compared while the second controller is still alive, since it goes out of scope at the
        // end of the test.
        QCOMPARE(KQ_Common_MVDFactory::findObject(QStringLiteral("recentViewFactory")).data(), registered.data());
        QCOMPARE(KQ_Recent_RecentViewFctory::getInstance(), KQ_Recent_RecentViewFctory::getInstance());
    }

    void pageBuiltOnceWithTheStoredConversations()
    {
        // The world comes before the page: the test is about conversations that are already stored
        // when the page is created.
        QVERIFY(startKindsWorld());
        // Two parents, so that the second call can show both that the same page comes back and
        // that it is not moved to the new parent.
        QWidget parentA, parentB;
        const QSharedPointer<KQ_Recent_RecentViewFctory> factory = KQ_Recent_RecentViewFctory::getInstance();
        QWidget* page = factory->createCompsiteView(&parentA);
        // qobject_cast gives null for another class, so this check is also what makes the
        // static_cast further down valid.
        QVERIFY(qobject_cast<KQ_Recent_WRecentCompsiteView*>(page));
        QCOMPARE(factory->createCompsiteView(&parentB), page);
        QCOMPARE(page->parentWidget(), &parentA);
        auto* view = qobject_cast<KQ_Recent_WRecentView*>(static_cast<KQ_Recent_WRecentCompsiteView*>(page)->view());
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("KQ_Recent_View"));
        QCOMPARE(view->model(), factory->model());

        // The conversations stored before the page existed have their rows and widgets, shown.
        const QStringList newestFirst{QString::fromLatin1(Bob), QString::fromLatin1(Zed), QStringLiteral("system"), QStringLiteral("T1"),
                                      QStringLiteral("G1")};
        QStringList ids;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            // The index comes from the view's model and the data from the factory's. This works
            // because both were just compared as the same object.
            const auto item = qSharedPointerObjectCast<KQ_Model_RecentAbstractItemData>(factory->model()->itemData(view->model()->index(row, 0)));
            ids.append(item->conversationId());
        }
        QCOMPARE(ids, newestFirst);
        // Rows 4, 2 and 3 follow from the order checked above: G1 is last, "system" is third and
        // T1 fourth. A change to the stored times means changing these row numbers too.
        auto* group = qobject_cast<KQ_Recent_ItemGroupChatWidget*>(view->indexWidget(view->model()->index(4, 0)));
        QVERIFY(group);
        QCOMPARE(group->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"))->text(), QStringLiteral("Team"));
        QVERIFY(qobject_cast<KQ_Recent_ItemSystemMsgWidget*>(view->indexWidget(view->model()->index(2, 0))));
        QVERIFY(qobject_cast<KQ_Recent_ItemMultiChatWidget*>(view->indexWidget(view->model()->index(3, 0))));
        // Deleted before parentA goes out of scope. The page takes itself out of its parent's
        // children, so parentA does not delete it again.
        delete page;
    }

    void rowWidgetByItemType_data()
    {
        // Types 19 to 24 each have a row widget. 18 and 25 lie just outside that range and 2 far
        // below it; an empty class name stands for no widget.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("widgetClass");
        QTest::newRow("abstract recent item") << 18 << QString();
        QTest::newRow("contact") << 19 << QStringLiteral("KQ_Recent_ItemContactWidget");
        QTest::newRow("user-defined contact") << 20 << QStringLiteral("KQ_Recent_ItemCustomContactWidget");
        QTest::newRow("stranger") << 21 << QStringLiteral("KQ_Recent_ItemStrangerWidget");
        QTest::newRow("group chat") << 22 << QStringLiteral("KQ_Recent_ItemGroupChatWidget");
        QTest::newRow("system messages") << 23 << QStringLiteral("KQ_Recent_ItemSystemMsgWidget");
        QTest::newRow("multi-party chat") << 24 << QStringLiteral("KQ_Recent_ItemMultiChatWidget");
        QTest::newRow("beyond the recent kinds") << 25 << QString();
        QTest::newRow("a contact-list row") << 2 << QString();
    }

    void rowWidgetByItemType()
    {
        QFETCH(int, type);
        QFETCH(QString, widgetClass);
        TypedModel model(type);
        // The widget comes back without a parent, as checked below, so the scoped pointer has to
        // own it.
        QScopedPointer<QWidget> widget(KQ_Recent_RecentViewFctory::getInstance()->createItemWidget(model.index(0, 0)));
        // Compares the exact class name, so a subclass or a base class would not pass. A null
        // widget is turned into the empty string the data uses.
        QCOMPARE(widget ? QString::fromLatin1(widget->metaObject()->className()) : QString(), widgetClass);
        if (widget)
            QVERIFY(!widget->parentWidget());
    }

    void noRowWidgetForAnotherModel()
    {
        // This index is valid but belongs to a model that is no KQ_Common_ListModel; the default
        // index in the second check is invalid. Both have to be turned down without a crash.
        QStandardItemModel other(1, 1);
        QVERIFY(!KQ_Recent_RecentViewFctory::getInstance()->createItemWidget(other.index(0, 0)));
        QVERIFY(!KQ_Recent_RecentViewFctory::getInstance()->createItemWidget(QModelIndex()));
    }

    void contactChangeReachesEveryListAfterTheEvent()
    {
        QVERIFY(startKindsWorld());
        QVERIFY(buildPage());
        // A second list on its own model, as a second page would have.
        KQ_Recent_WRecentView second;
        // setModel() takes no ownership, so the second model lives on the stack beside its view.
        KQ_Model_RecentModel secondModel;
        second.setModel(&secondModel);
        QVERIFY(secondModel.init());
        // The spies are made after both lists are loaded, so they count from zero and see only
        // what the contact change causes.
        QSignalSpy firstChanged(model(), &QAbstractItemModel::dataChanged);
        QSignalSpy secondChanged(&secondModel, &QAbstractItemModel::dataChanged);
        QSignalSpy firstSorted(model(), &QAbstractItemModel::layoutChanged);

        // The group's conversation is now the newest: the list follows once the event is over.
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conversations SET time = '2024-05-10T11:00:00Z' WHERE convId = 'G1'"));
        emit KQ_Recent::getInstance()->sigUpdateContact(QStringLiteral("G1"));
        // Still nothing right after the emit, and Bob is still first: the update is queued and
        // waits for the event loop.
        QCOMPARE(firstChanged.size(), 0);
        QCOMPARE(rowIds().first(), QString::fromLatin1(Bob));
        // QTRY_COMPARE runs the event loop until the count is reached, which is what lets the
        // queued update happen.
        QTRY_COMPARE(firstChanged.size(), 1);
        QTRY_COMPARE(secondChanged.size(), 1);
        // One layout change for one contact change: G1 moves from row 4 to row 0 in a single sort.
        QCOMPARE(firstSorted.size(), 1);
        QCOMPARE(rowIds().first(), QStringLiteral("G1"));
        // The row widget moved with its row.
        QCOMPARE(listView()->indexWidget(model()->index(0, 0)), static_cast<QWidget*>(rowOf(QStringLiteral("G1"))));
        QVERIFY(qobject_cast<KQ_Recent_ItemGroupChatWidget*>(listView()->indexWidget(model()->index(0, 0))));

        // An id that matches no row changes nothing.
        emit KQ_Recent::getInstance()->sigUpdateContact(QStringLiteral("+375000000000"));
        // That nothing happens cannot be waited for, so the event loop gets 20 ms in which a
        // queued change would have shown. The count then stays at 1.
        QTest::qWait(20);
        QCOMPARE(firstChanged.size(), 1);
    }

    void rightPressShowsTheBatchMenuOnlyForSeveralRows()
    {
        QVERIFY(startKindsWorld());
        QVERIFY(buildPage());
        KQ_Recent_WRecentView* view = listView();
        MenuScript menus;

        selectRows(view, {0});
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, centreOfRow(view, 0));
        QVERIFY(menus.menus.isEmpty());

        // The press lands on row 3, outside the selection of rows 0 and 1, and the menu still
        // opens. So the rows are counted before the press changes the selection; counted
        // afterwards there would be one row and no menu.
        selectRows(view, {0, 1});
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, centreOfRow(view, 3));
        QCOMPARE(menus.menus, (QList<QStringList>{{QStringLiteral("批量删除")}}));
        // The press still selects: the row under it alone.
        const QModelIndexList selected = view->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 3);
    }

    void batchDeleteRemovesEverySelectedConversation()
    {
        QVERIFY(startKindsWorld());
        QVERIFY(buildPage());
        KQ_Recent_WRecentView* view = listView();
        MenuScript menus;
        // Called for its effect only: it drops the operations logged so far, so that the reads
        // below see just what this test causes.
        operations(QString());

        // One selected row: the batch delete does nothing.
        selectRows(view, {1});
        // The slot is called directly, because with one selected row the menu that leads to it
        // does not open.
        view->slotDelSelectItem();
        QVERIFY(removalsAsked().isEmpty());

        selectRows(view, {1, 3});
        // The choice is set before the press, since the menu opens and is answered while the press
        // is being handled.
        menus.choose(QStringLiteral("批量删除"));
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, centreOfRow(view, 1));
        QCOMPARE(menus.menus.size(), 1);
        // Rows 1 and 3 of Bob, Zed, system, T1, G1. Both are asked for, although the press itself
        // was on row 1 only.
        QCOMPARE(removalsAsked(), (QStringList{QString::fromLatin1(Zed), QStringLiteral("T1")}));
        // The rows go when the service reports the removals.
        QCOMPARE(model()->rowCount(), 5);
        drain();
        QCOMPARE(rowIds(), (QStringList{QString::fromLatin1(Bob), QStringLiteral("system"), QStringLiteral("G1")}));
    }

    void listCommands()
    {
        QVERIFY(startKindsWorld());
        QVERIFY(buildPage());
        KQ_Recent_WRecentView* view = listView();
        operations(QString());

        view->slotClick(656);
        QCOMPARE(operations(QStringLiteral("XS_ConversationService::ignoreAllUnread")).size(), 1);
        view->slotClick(654);
        view->slotClick(0);
        // Empty because the read after code 656 took that entry out of the log; codes 654 and 0
        // added none.
        QVERIFY(operations(QStringLiteral("XS_ConversationService::ignoreAllUnread")).isEmpty());
        QVERIFY(removalsAsked().isEmpty());

        // Every id in row order, all asked before any row goes.
        const QStringList before = rowIds();
        view->slotClick(655);
        QCOMPARE(removalsAsked(), before);
        drain();
        QCOMPARE(model()->rowCount(), 0);

        // An empty list asks nothing.
        view->slotClick(655);
        QVERIFY(removalsAsked().isEmpty());
    }

    void topBarCommandsReachTheList()
    {
        QVERIFY(startKindsWorld());
        KQ_Recent_WRecentCompsiteView* page = buildPage();
        QVERIFY(page);
        operations(QString());
        // The bar's signal carries the same code that slotClick() takes in listCommands(), and has
        // the same effect on the service.
        emit page->topBar()->sigClickMenu(656);
        QCOMPARE(operations(QStringLiteral("XS_ConversationService::ignoreAllUnread")).size(), 1);
    }

    void aChangeOverSeveralRowsRefreshesTheFirstRowOnly()
    {
        QVERIFY(startKindsWorld());
        QVERIFY(buildPage());
        KQ_Recent_WRecentView* view = listView();
        // setIndexWidget() hands both widgets to the view, so they are not deleted here.
        auto* first = new CountingRow;
        auto* second = new CountingRow;
        view->setIndexWidget(model()->index(1, 0), first);
        view->setIndexWidget(model()->index(2, 0), second);
        // Installing a row widget refreshes it once.
        QCOMPARE(first->refreshes, 1);
        QCOMPARE(second->refreshes, 1);
        // The range covers rows 1 and 2, but only the widget of row 1 is refreshed. Code that
        // changes several rows has to emit once for each row whose widget must follow.
        emit model()->dataChanged(model()->index(1, 0), model()->index(2, 0));
        QCOMPARE(first->refreshes, 2);
        QCOMPARE(second->refreshes, 1);
    }
};

// The moc include after this line is needed because the class with Q_OBJECT is defined in a source
// file and not in a header.
KQ_TEST_MAIN(TestRecentPage)
#include "tst_recent_page.moc"
