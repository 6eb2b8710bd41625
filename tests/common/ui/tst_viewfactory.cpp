// View factories, composite views and row widgets: the page built once, the model owned and
// replaced, the registry by name, row widgets chosen by item type, and a list that makes its row
// widgets only as rows come into view.

#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QSignalSpy>
#include <QTest>

#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_listmodel.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_treemodel.h"
#include "kq_common_wcompsiteview.h"
#include "kq_common_witemlistview.h"
#include "kq_testenv.h"

namespace {

class Item : public KQ_Common_AbstractItemData
{
public:
    explicit Item(int type) { m_itemType = type; }
};

class CountingModel : public KQ_Common_ListModel
{
public:
    void add(int type)
    {
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        appendItemData(QSharedPointer<KQ_Common_AbstractItemData>(new Item(type)));
        endInsertRows();
    }
    void addMany(int count, int type)
    {
        beginInsertRows(QModelIndex(), rowCount(), rowCount() + count - 1);
        for (int i = 0; i < count; ++i)
            appendItemData(QSharedPointer<KQ_Common_AbstractItemData>(new Item(type)));
        endInsertRows();
    }
    void addEmpty()
    {
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        appendItemData(QSharedPointer<KQ_Common_AbstractItemData>());
        endInsertRows();
    }
    void touch(int row) { emit dataChanged(index(row, 0), index(row, 0)); }
};

class Row : public KQ_Common_AbstractItemWidget
{
public:
    explicit Row(const QModelIndex& index)
        : type(KQ_Common_AbstractItemModel::itemDataOf(index)->type())
    {
    }
    void refreshItem() override { ++refreshes; }
    bool keepsState() const override { return playing; }
    int type;
    int refreshes = 0;
    // As a voice clip that plays.
    bool playing = false;
};

// Rows of their own heights, as a message delegate measures them: 20 px plus 15 px per step of
// the row number, more when the list is narrow (text wraps), and what a row's data adds.
class MeasuringDelegate : public QStyledItemDelegate
{
public:
    explicit MeasuringDelegate(QAbstractItemView* view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int wrap = m_view->viewport()->width() < 200 ? 2 : 1;
        return QSize(1, (20 + 15 * (index.row() % 4)) * wrap + extra.value(index.row()));
    }
    static int expected(int row, int wrap = 1) { return (20 + 15 * (row % 4)) * wrap; }
    QHash<int, int> extra;

private:
    QAbstractItemView* m_view;
};

// A page factory as the modules build theirs: the page once, the model handed to setModel,
// row widgets by item type (only 5 and 12 have one here).
class PageFactory : public KQ_Common_MVDFactory
{
public:
    int modelsCreated = 0;
    bool giveView = true;

    QWidget* createCompsiteView(QWidget* parent) override
    {
        if (m_compsiteView)
            return m_compsiteView;
        auto* page = new KQ_Common_WCompsiteView(parent);
        QWidget* view = createView();
        if (!view) {
            delete page;
            return nullptr;
        }
        page->setView(view);
        auto* list = static_cast<KQ_Common_WItemListView*>(view);
        KQ_Common_AbstractItemModel* model = createModel();
        if (!model) {
            delete page;
            return nullptr;
        }
        list->setModel(model);
        list->setFactory(this);
        m_compsiteView = page;
        return page;
    }
    QWidget* createView() override { return giveView ? new KQ_Common_WItemListView : nullptr; }
    KQ_Common_AbstractItemModel* createModel() override
    {
        ++modelsCreated;
        setModel(new CountingModel);
        return model();
    }
    QWidget* createItemWidget(const QModelIndex& index) override
    {
        // As the module factories do: the model must be one of the bases, and the row needs item data.
        const auto* model = index.model();
        if (!qobject_cast<const KQ_Common_TreeModel*>(model) && !qobject_cast<const KQ_Common_ListModel*>(model))
            return nullptr;
        const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(index);
        if (!data)
            return nullptr;
        switch (data->type()) {
        case ITEM_TYPE_IM_TEXT:
        case ITEM_TYPE_IM_VOICE:
            return new Row(index);
        default:
            return nullptr;
        }
    }
};

// A list view showing a model's rows with the page factory's row widgets.
struct ShownList
{
    PageFactory factory;
    KQ_Common_WItemListView view;
    CountingModel model;

    ShownList(int rows, int type, QSize size = QSize(300, 280))
    {
        if (rows > 0)
            model.addMany(rows, type);
        view.setModel(&model);
        view.setFactory(&factory);
        view.resize(size);
        view.show();
    }
    // Shown on the screen and its row widgets made.
    bool exposed()
    {
        const bool shown = QTest::qWaitForWindowExposed(&view);
        view.createVisibleWidgets();
        return shown;
    }
    QWidget* widgetOf(int row) const { return view.indexWidget(model.index(row, 0)); }
    void scrollTo(bool bottom) { view.verticalScrollBar()->setValue(bottom ? view.verticalScrollBar()->maximum() : 0); }
};

} // namespace

class TestViewFactory : public QObject
{
    Q_OBJECT

private slots:
    void pageIsBuiltOnce()
    {
        PageFactory factory;
        QWidget host;
        QWidget* page = factory.createCompsiteView(&host);
        QVERIFY(page);
        QCOMPARE(page->parentWidget(), &host);
        QCOMPARE(factory.createCompsiteView(&host), page);
        QCOMPARE(factory.modelsCreated, 1);
        QCOMPARE(factory.compsiteView(), page);
    }

    void missingViewLeavesNothing()
    {
        PageFactory factory;
        factory.giveView = false;
        QWidget host;
        QVERIFY(!factory.createCompsiteView(&host));
        QVERIFY(host.children().isEmpty());
        factory.giveView = true;
        QVERIFY(factory.createCompsiteView(&host));
    }

    void modelOwnership()
    {
        QPointer<KQ_Common_AbstractItemModel> first = new CountingModel;
        QPointer<KQ_Common_AbstractItemModel> second = new CountingModel;
        {
            KQ_Common_MVDFactory factory;
            QVERIFY(!factory.createModel());
            factory.setModel(first);
            QCOMPARE(factory.createModel(), first.data());
            factory.setModel(first);
            QVERIFY(first);
            factory.setModel(second);
            QVERIFY(!first);
            QCOMPARE(factory.model(), second.data());
        }
        QVERIFY(!second);
    }

    // A model that its view or dialog deleted first is not deleted a second time.
    void modelDeletedElsewhere()
    {
        KQ_Common_MVDFactory factory;
        auto* model = new CountingModel;
        factory.setModel(model);
        delete model;
        QVERIFY(!factory.model());
        factory.setModel(new CountingModel);
    }

    void registryByName()
    {
        const auto factory = kqSharedObject(new PageFactory);
        QVERIFY(!KQ_Common_MVDFactory::registerObject(QString(), factory));
        QVERIFY(!KQ_Common_MVDFactory::registerObject(QStringLiteral("testViewFactory"), QSharedPointer<KQ_Common_MVDFactory>()));
        QVERIFY(KQ_Common_MVDFactory::registerObject(QStringLiteral("testViewFactory"), factory));
        QVERIFY(!KQ_Common_MVDFactory::registerObject(QStringLiteral("testViewFactory"), kqSharedObject(new PageFactory)));
        const QSharedPointer<KQ_Common_MVDFactory> found = KQ_Common_MVDFactory::findObject(QStringLiteral("testViewFactory"));
        QCOMPARE(found.data(), factory.data());
        QVERIFY(!KQ_Common_MVDFactory::findObject(QStringLiteral("nothingHere")));

        KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("notAFactory"), kqSharedObject(new QObject));
        QVERIFY(!KQ_Common_MVDFactory::findObject(QStringLiteral("notAFactory")));
    }

    void compositeViewKeepsOneView()
    {
        KQ_Common_WCompsiteView page;
        QPointer<QWidget> first = new QWidget;
        page.setView(first);
        QCOMPARE(first->parentWidget(), &page);
        page.setView(nullptr);
        QCOMPARE(page.view(), first.data());
        page.setView(first);
        QVERIFY(first);
        QPointer<QWidget> second = new QWidget;
        page.setView(second);
        QVERIFY(!first);
        QCOMPARE(page.view(), second.data());
    }

    void rowWidgetsByItemType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("widget");
        QTest::newRow("text") << int(ITEM_TYPE_IM_TEXT) << true;
        QTest::newRow("voice") << int(ITEM_TYPE_IM_VOICE) << true;
        QTest::newRow("system message: no case") << int(ITEM_TYPE_IM_SYS_MSG) << false;
        QTest::newRow("message base: no case") << int(ITEM_TYPE_IM_MSG) << false;
    }

    void rowWidgetsByItemType()
    {
        QFETCH(int, type);
        QFETCH(bool, widget);
        PageFactory factory;
        CountingModel model;
        model.add(type);
        std::unique_ptr<QWidget> row(factory.createItemWidget(model.index(0, 0)));
        QCOMPARE(bool(row), widget);
        if (row)
            QCOMPARE(static_cast<Row*>(row.get())->type, type);
    }

    void rowWithoutItemData()
    {
        PageFactory factory;
        CountingModel model;
        model.addEmpty();
        QVERIFY(!factory.createItemWidget(model.index(0, 0)));
        QVERIFY(!factory.createItemWidget(QModelIndex()));
    }

    // Of 5,000 rows only those in view have a widget; scrolling makes the next ones and gives
    // back the far ones, and a row whose type has no widget stays empty.
    void listMakesRowWidgetsAsRowsComeIntoView()
    {
        ShownList list(0, ITEM_TYPE_IM_TEXT);
        list.view.setRowHeight(28);
        QVERIFY(list.exposed());
        list.model.add(ITEM_TYPE_IM_SYS_MSG);
        list.model.addMany(4999, ITEM_TYPE_IM_TEXT);
        list.view.createVisibleWidgets();

        auto widgetCount = [&] { return list.view.viewport()->findChildren<Row*>(QString(), Qt::FindDirectChildrenOnly).size(); };
        const int inView = list.view.viewport()->height() / 28 + 1;
        QVERIFY2(widgetCount() <= inView && widgetCount() >= inView - 2, qPrintable(QString::number(widgetCount())));
        QVERIFY(!list.widgetOf(0));
        QVERIFY(list.widgetOf(1));
        QVERIFY(!list.widgetOf(200));

        list.scrollTo(true);
        QTRY_VERIFY(list.widgetOf(4999));
        QVERIFY(!list.widgetOf(2500));
        QCOMPARE(list.widgetOf(4999)->width(), list.view.viewport()->width());
        // The rows left far behind gave their widgets back; they get new ones when they return.
        QVERIFY(!list.widgetOf(1));
        QTRY_VERIFY(widgetCount() <= 3 * inView);
        list.scrollTo(false);
        QTRY_VERIFY(list.widgetOf(1));
        QVERIFY(!list.widgetOf(4999));
    }

    // A view given a delegate of its own places each row at the delegate's height, measures the
    // rows again when its width changes and when a row's data changed, and still makes widgets
    // only for the rows in view.
    void listRowsOfTheirOwnHeights()
    {
        ShownList list(3000, ITEM_TYPE_IM_TEXT);
        auto* delegate = new MeasuringDelegate(&list.view);
        list.view.setItemDelegate(delegate);
        QVERIFY(!list.view.hasUniformRowHeights());
        QVERIFY(list.exposed());

        auto checkRows = [&](int wrap) {
            int top = list.view.visualRect(list.model.index(0, 0)).top();
            for (int row = 0; row < 6; ++row) {
                QWidget* widget = list.widgetOf(row);
                if (!widget)
                    return QStringLiteral("row %1 has no widget").arg(row);
                const int height = MeasuringDelegate::expected(row, wrap) + delegate->extra.value(row);
                if (widget->geometry() != QRect(0, top, list.view.viewport()->width(), height))
                    return QStringLiteral("row %1 at %2,%3 %4x%5").arg(row).arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height());
                top += height;
            }
            return QString();
        };
        QCOMPARE(checkRows(1), QString());
        QVERIFY(!list.widgetOf(40));

        delegate->extra.insert(1, 33);
        list.model.touch(1);
        QTRY_COMPARE(checkRows(1), QString());

        list.view.resize(150, 280);
        QTRY_COMPARE(checkRows(2), QString());

        list.scrollTo(true);
        QTRY_VERIFY(list.widgetOf(2999));
        QCOMPARE(list.view.visualRect(list.model.index(2999, 0)).bottom(), list.view.viewport()->height() - 1);
        QVERIFY(!list.widgetOf(1));
    }

    // A row widget holding state of its own stays however far its row scrolls and is the same
    // widget when the row comes back; its neighbours are given back as usual.
    void listKeepsRowsThatHoldState()
    {
        ShownList list(2000, ITEM_TYPE_IM_VOICE);
        QVERIFY(list.exposed());
        auto* playing = static_cast<Row*>(list.widgetOf(2));
        QVERIFY(playing);
        playing->playing = true;
        QPointer<QWidget> guard = playing;

        list.scrollTo(true);
        QTRY_VERIFY(list.widgetOf(1999));
        QTRY_VERIFY(!list.widgetOf(3));
        QVERIFY(guard);
        QCOMPARE(list.widgetOf(2), playing);

        list.scrollTo(false);
        QTRY_VERIFY(list.widgetOf(3));
        QCOMPARE(list.widgetOf(2), playing);

        // Once it stops, it goes like the others.
        playing->playing = false;
        list.scrollTo(true);
        QTRY_VERIFY(!guard);
    }

    void listRefreshesChangedRows()
    {
        ShownList list(3, ITEM_TYPE_IM_TEXT, QSize(200, 200));
        list.view.createVisibleWidgets();
        auto* row = static_cast<Row*>(list.widgetOf(1));
        QVERIFY(row);
        const int before = row->refreshes;
        list.model.touch(1);
        QCOMPARE(row->refreshes, before + 1);
        list.model.removeRowAt(1);
        QTRY_COMPARE(list.view.viewport()->findChildren<Row*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    }
};

KQ_TEST_MAIN(TestViewFactory)
#include "tst_viewfactory.moc"
