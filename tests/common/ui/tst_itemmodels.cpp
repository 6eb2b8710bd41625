// Item-model bases: tree, list and table models under QAbstractItemModelTester, their silent and
// announced changes, and the item data reached through them.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QWeakPointer>

#include "kq_common_abstractitemdata.h"
#include "kq_common_listmodel.h"
#include "kq_common_listnode.h"
#include "kq_common_tablemodel.h"
#include "kq_common_treemodel.h"
#include "kq_common_treenode.h"
#include "kq_testenv.h"

namespace {

// Item data with a name, so that tests can tell rows apart. The type is assigned in the
// constructor's body because m_itemType belongs to the base class and cannot stand in this class's
// initialiser list.
class Item : public KQ_Common_AbstractItemData
{
public:
    explicit Item(int type, QString name = QString())
        : name(std::move(name))
    {
        m_itemType = type;
    }
    QString name;
};

// Returns the base pointer type that nodes and models store.
QSharedPointer<KQ_Common_AbstractItemData> item(int type, const QString& name = QString())
{
    return QSharedPointer<KQ_Common_AbstractItemData>(new Item(type, name));
}

// The cast is unchecked, so pass data made by item() and nothing else. A null pointer gives a
// readable text, which makes a comparison fail with a message where a dereference would crash.
QString nameOf(const QSharedPointer<KQ_Common_AbstractItemData>& data)
{
    return data ? static_cast<Item*>(data.data())->name : QStringLiteral("<null>");
}

// The caller owns the new node until it is appended to a parent or given to a model as root.
KQ_Common_TreeNode* node(const QString& name, int type = 3)
{
    auto* n = new KQ_Common_TreeNode;
    n->setItemData(item(type, name));
    return n;
}

// root -> group A (contacts a1, a2), group B (contact b1)
KQ_Common_TreeNode* sampleTree()
{
    // Types are 1 for the root, 2 for groups and 3 for contacts. The caller must hand the root to
    // setRootNode(), or delete it as treeNodes() does through its unique_ptr.
    KQ_Common_TreeNode* root = node(QStringLiteral("root"), 1);
    KQ_Common_TreeNode* a = node(QStringLiteral("A"), 2);
    a->appendChild(node(QStringLiteral("a1")));
    a->appendChild(node(QStringLiteral("a2")));
    KQ_Common_TreeNode* b = node(QStringLiteral("B"), 2);
    b->appendChild(node(QStringLiteral("b1")));
    root->appendChild(a);
    root->appendChild(b);
    return root;
}

// A list model as the derived models use it: silent appends wrapped in their own notification,
// and a display text from the item data.
class NameListModel : public KQ_Common_ListModel
{
public:
    void add(const QString& name)
    {
        // The range is computed before the append, so with 2 rows present it is 2 to 2, the row
        // about to exist. Since appendItemData() announces nothing, views would miss the row
        // without this pair of calls.
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        appendItemData(item(5, name));
        endInsertRows();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // itemData() is not const while data() must be, hence the cast; the call is used for
        // reading here.
        return nameOf(const_cast<NameListModel*>(this)->itemData(index));
    }
};

// Cells show the row's name followed by the column number, so row a reads a0, a1, which makes
// mixed-up rows or columns visible.
class NameTableModel : public KQ_Common_TableModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return nameOf(rowData(index.row())) + QString::number(index.column());
    }
    void fill(const QStringList& names)
    {
        // appendRowData() is silent, so a reset around the loop tells views and the tester about
        // all the new rows at once.
        beginResetModel();
        for (const QString& name : names)
            appendRowData(item(0, name));
        endResetModel();
    }
};

} // namespace

class TestItemModels : public QObject
{
    Q_OBJECT

    // Every structural signal of a model, counted while a test body runs.
    struct SignalLog
    {
        // The string form of SIGNAL() lets one loop cover signals of different types. The
        // signatures are matched at run time: a misspelt one compiles, but its spy stays empty and
        // the count comes out too low.
        explicit SignalLog(QAbstractItemModel* model)
        {
            for (const char* sig : {SIGNAL(rowsAboutToBeRemoved(QModelIndex,int,int)), SIGNAL(rowsRemoved(QModelIndex,int,int)),
                                    SIGNAL(rowsAboutToBeInserted(QModelIndex,int,int)), SIGNAL(rowsInserted(QModelIndex,int,int)),
                                    SIGNAL(modelAboutToBeReset()), SIGNAL(modelReset()), SIGNAL(layoutChanged(QList<QPersistentModelIndex>,QAbstractItemModel::LayoutChangeHint)),
                                    SIGNAL(dataChanged(QModelIndex,QModelIndex,QList<int>))})
                spies.emplace_back(std::make_unique<QSignalSpy>(model, sig));
        }
        // Adds up all spies, so one announced removal counts as 2: rowsAboutToBeRemoved and
        // rowsRemoved.
        int count() const
        {
            int n = 0;
            for (const auto& spy : spies)
                n += spy->count();
            return n;
        }
        // QSignalSpy can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
    };

private slots:
    void treeModelPassesTheTester()
    {
        KQ_Common_TreeModel model;
        // Attached while the model is still empty, so the tester also follows the changes below.
        // In QtTest mode a broken model rule fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRootNode(sampleTree());
        QCOMPARE(model.rowCount(), 2);
        // Goes from a filled tree to one without rows and back, so the reset is checked in both
        // directions.
        model.setRootNode(node(QStringLiteral("empty root"), 1));
        QCOMPARE(model.rowCount(), 0);
        model.setRootNode(sampleTree());
    }

    // A model without a root must answer as an empty one, with 0 rows, invalid indexes and null
    // data, because a view may ask before setRootNode() is called.
    void rootlessTree()
    {
        KQ_Common_TreeModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.index(0, 0).isValid());
        QVERIFY(!model.parent(QModelIndex()).isValid());
        QVERIFY(!model.itemData(QModelIndex()));
        QVERIFY(!model.itemData(model.index(0, 0)));
        QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
        QVERIFY(!KQ_Common_AbstractItemModel::itemDataOf(QModelIndex()));
    }

    void treeIndexesAndParents()
    {
        KQ_Common_TreeModel model;
        model.setRootNode(sampleTree());
        // The invalid index stands for the root node. The root has no index of its own, which is
        // why the parent of the top-level B is invalid below.
        QCOMPARE(nameOf(model.itemData(QModelIndex())), QStringLiteral("root"));
        const QModelIndex b = model.index(1, 0);
        QCOMPARE(nameOf(KQ_Common_AbstractItemModel::itemDataOf(b)), QStringLiteral("B"));
        QVERIFY(!model.parent(b).isValid());
        const QModelIndex b1 = model.index(0, 0, b);
        QCOMPARE(nameOf(model.itemData(b1)), QStringLiteral("b1"));
        QCOMPARE(model.parent(b1), model.index(1, 0));
        QCOMPARE(model.rowCount(b), 1);
        // An index in column 1 has no children, although B has one under column 0. The index must
        // itself be valid, since an invalid one would mean the root and give 2.
        QCOMPARE(model.rowCount(model.index(1, 1)), 0);
        QCOMPARE(model.columnCount(b), 1);
        // B has the single row 0, so row 1 is one past its end.
        QVERIFY(!model.index(1, 0, b).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        QVERIFY(!model.index(0, -1).isValid());
    }

    void treeNodes()
    {
        // No model takes this tree, so the test must free it itself.
        std::unique_ptr<KQ_Common_TreeNode> root(sampleTree());
        KQ_Common_TreeNode* a = root->child(0);
        // A node without a parent reports row 0; -1 is kept for a node that its parent does not
        // list.
        QCOMPARE(root->row(), 0);
        QCOMPARE(a->child(1)->row(), 1);
        QVERIFY(!a->child(2));
        QVERIFY(!a->child(-1));
        // A node that names a parent which does not list it.
        KQ_Common_TreeNode stray;
        // Set directly and not through appendChild(), so that a does not know the node and the
        // search among its children fails.
        stray.m_parentNode = a;
        QCOMPARE(stray.row(), -1);
    }

    // Replacing the tree releases the old tree's item data.
    void setRootNodeDeletesTheOldTree()
    {
        KQ_Common_TreeModel model;
        KQ_Common_TreeNode* root = sampleTree();
        // Points at a1, two levels down, without keeping it alive. When it turns null, the
        // deletion has reached the whole depth of the tree.
        const QWeakPointer<KQ_Common_AbstractItemData> leaf = root->child(0)->child(0)->itemData();
        model.setRootNode(root);
        QVERIFY(!leaf.isNull());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setRootNode(sampleTree());
        // Replacing the tree is announced as one reset, not as a removal followed by insertions.
        QCOMPARE(reset.count(), 1);
        QVERIFY(leaf.isNull());
    }

    void listModelPassesTheTester()
    {
        NameListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (const char* name : {"a", "b", "c", "d"})
            model.add(QString::fromLatin1(name));
        // Takes b out of a, b, c, d, so c moves up to row 1.
        model.removeRowAt(1);
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("c"));
        model.removeAll();
        QCOMPARE(model.rowCount(), 0);
        // Adding after removeAll() checks that row numbers start from 0 again.
        model.add(QStringLiteral("e"));
    }

    void listModelShape()
    {
        NameListModel model;
        model.add(QStringLiteral("a"));
        model.add(QStringLiteral("b"));
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(model.columnCount(), 1);
        // The list ignores the column when it makes an index: column 7 is accepted although
        // columnCount() is 1, and leads to the data of row 1.
        QCOMPARE(model.index(1, 7).row(), 1);
        QCOMPARE(nameOf(model.itemData(model.index(1, 7))), QStringLiteral("b"));
        QVERIFY(!model.index(2, 0).isValid());
        QVERIFY(!model.index(-1, 0).isValid());
        QVERIFY(!model.parent(first).isValid());
        // A row has no rows under it (a tree view over the list would nest without end).
        QCOMPARE(model.rowCount(first), 0);
        // Unlike the tree, the list has no root data to give for an invalid index.
        QVERIFY(!model.itemData(QModelIndex()));
    }

    void silentChanges()
    {
        NameListModel list;
        SignalLog listLog(&list);
        list.appendItemData(item(5, QStringLiteral("x")));
        QCOMPARE(list.rowCount(), 1);
        // With one row, -1 and 1 are both out of range; they must change nothing and emit nothing.
        list.removeRowAt(-1);
        list.removeRowAt(1);
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(listLog.count(), 0);
        list.removeRowAt(0);
        list.removeAll();
        // The 2 signals come from removing row 0. The list is then empty, and removeAll() adds
        // none, so an empty list causes no notification.
        QCOMPARE(listLog.count(), 2);

        NameTableModel table;
        SignalLog tableLog(&table);
        table.setHeaderLabels({QStringLiteral("name")});
        // The next three calls build a, b, c: b is appended, a goes in front, and c is inserted at
        // 2, which is the end. Removing row 1 then takes b out and leaves 2 rows.
        table.appendRowData(item(0, QStringLiteral("b")));
        table.prependRowData(item(0, QStringLiteral("a")));
        table.insertRowData(item(0, QStringLiteral("c")), 2);
        table.removeRowData(5);
        table.removeRowData(-1);
        table.removeRowData(1);
        // All single-row changes of the table are silent, even removals, whereas the list
        // announces removeRowAt(). Code that changes a shown table must wrap these calls in its
        // own notification.
        QCOMPARE(tableLog.count(), 0);
        QCOMPARE(table.rowCount(), 2);
        table.removeAllRows();
        table.removeAllRows();
        // The first removeAllRows() announces itself with a pair of signals; the second finds no
        // rows and stays quiet.
        QCOMPARE(tableLog.count(), 2);
    }

    // Views may read the removed row while they handle the removal: its node goes afterwards.
    void removedRowOutlivesTheNotification()
    {
        NameListModel model;
        model.add(QStringLiteral("a"));
        // A weak pointer, because a shared one would keep the data alive and hide a release that
        // came too early.
        QWeakPointer<KQ_Common_AbstractItemData> data = model.itemData(model.index(0, 0));
        bool aliveAtRemoved = false;
        // The slot runs inside removeRowAt(), at the moment a view would react, so it records
        // whether the data still exists then.
        connect(&model, &QAbstractItemModel::rowsRemoved, this, [&] { aliveAtRemoved = !data.isNull(); });
        model.removeRowAt(0);
        QVERIFY(aliveAtRemoved);
        // Once the call has returned, the row's data must be gone, or removed rows would pile up
        // in memory.
        QVERIFY(data.isNull());
    }

    void tableModelPassesTheTester()
    {
        NameTableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setHeaderLabels({QStringLiteral("name"), QStringLiteral("number")});
        model.fill({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        // Table indexes lead to no item data this way; a table's row is read with rowData().
        QVERIFY(!KQ_Common_AbstractItemModel::itemDataOf(model.index(0, 0)));
        model.removeAllRows();
    }

    // The new row n goes into a, b. Positions beyond the ends are clamped: 9 acts as 2 and
    // appends, -3 acts as 0 and prepends.
    void tableInsertPositions_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("order");
        QTest::newRow("front") << 0 << "nab";
        QTest::newRow("middle") << 1 << "anb";
        QTest::newRow("end") << 2 << "abn";
        QTest::newRow("past the end") << 9 << "abn";
        QTest::newRow("negative") << -3 << "nab";
    }

    void tableInsertPositions()
    {
        QFETCH(int, row);
        QFETCH(QString, order);
        NameTableModel model;
        model.appendRowData(item(0, QStringLiteral("a")));
        model.appendRowData(item(0, QStringLiteral("b")));
        model.insertRowData(item(0, QStringLiteral("n")), row);
        QString names;
        for (int i = 0; i < model.rowCount(); ++i)
            names += nameOf(model.rowData(i));
        QCOMPARE(names, order);
    }

    void tableHeader_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        const QVariant alignment(int(Qt::AlignLeft | Qt::AlignVCenter));
        QTest::newRow("label") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant(QStringLiteral("号码"));
        QTest::newRow("alignment horizontal") << 0 << int(Qt::Horizontal) << int(Qt::TextAlignmentRole) << alignment;
        QTest::newRow("alignment vertical") << 1 << int(Qt::Vertical) << int(Qt::TextAlignmentRole) << alignment;
        // Qt's default header text is the section number counted from 1, so section 1 shows 2.
        QTest::newRow("vertical display: Qt's default") << 1 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant(2);
        // There are two labels, so section 2 is one past the last. It gets no value even for the
        // alignment, which valid sections receive whatever their label.
        QTest::newRow("section past the labels") << 2 << int(Qt::Horizontal) << int(Qt::TextAlignmentRole) << QVariant();
        QTest::newRow("negative section") << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    }

    void tableHeader()
    {
        QFETCH(int, section);
        // Orientation travels through the table as an int and is cast back for the call.
        QFETCH(int, orientation);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        NameTableModel model;
        model.setHeaderLabels({QStringLiteral("姓名"), QStringLiteral("号码")});
        QCOMPARE(model.headerData(section, Qt::Orientation(orientation), role), value);
        QCOMPARE(model.columnCount(), 2);
    }

    void itemDataOfForeignModels()
    {
        QStandardItemModel standard(2, 1);
        // An index's internal pointer has a meaning for the model that made it and no other. The
        // model must be checked before the pointer is read as a node, otherwise this call would
        // read unrelated memory.
        QVERIFY(!KQ_Common_AbstractItemModel::itemDataOf(standard.index(0, 0)));
        NameListModel list;
        list.add(QStringLiteral("a"));
        KQ_Common_TreeModel tree;
        tree.setRootNode(sampleTree());
        // An index of one model asked of another carries no node of it.
        QVERIFY(!tree.itemData(list.index(0, 0)));
        // The same check is needed in the member itemData(), which must also refuse an index from
        // a model outside this class family.
        QVERIFY(!list.itemData(standard.index(0, 0)));
    }

    void itemTypes()
    {
        KQ_Common_AbstractItemData base;
        QCOMPARE(base.type(), int(ITEM_TYPE_BASE));
        QVERIFY(!base.data(Qt::DisplayRole).isValid());
        // A node that was never given item data must answer with an invalid value and not
        // dereference its null pointer.
        KQ_Common_ListNode emptyNode;
        QVERIFY(!emptyNode.data(Qt::DisplayRole).isValid());
    }
};

KQ_TEST_MAIN(TestItemModels)
#include "tst_itemmodels.moc"
