// The import preview table: its cells and titles, one row's check mark, and the header box that
// gives every row its state.
#include "kq_model_loadtabelmodel.h"
#include "kq_testenv.h"

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QSignalSpy>

namespace {

Datastruct row(const QString& group, const QString& name, bool selected)
{
    Datastruct d;
    d.groupName = group;
    d.selected = selected;
    d.contact.name = name;
    d.contact.mobileNumber = QStringLiteral("+375440000000");
    d.contact.department = QStringLiteral("Dept ") + name;
    return d;
}

QList<bool> flags(const KQ_Model_LoadTabelModel& model)
{
    QList<bool> out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.data(model.index(r, 0), Qt::UserRole).toBool());
    return out;
}

} // namespace

class TestLoadTabelModel : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndTitles()
    {
        KQ_Model_LoadTabelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Without rows the header still has its titles and its box.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("分组"));
        QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("手机"));
        QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
        QVERIFY(model.headerData(0, Qt::Horizontal, Qt::DecorationRole).canConvert<QIcon>());

        Datastruct ann = row("Friends", "Ann", true);
        ann.contact.mobileNumber = QStringLiteral("+375441112233");
        model.setContactList({ann});
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Friends"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Ann"));
        QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("+375441112233"));
        QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("Dept Ann"));
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(model.data(model.index(0, 2), Qt::UserRole).toBool(), true);
        QVERIFY(!model.data(model.index(0, 1), Qt::ToolTipRole).isValid());
    }

    void checkMarks()
    {
        const QVector<Datastruct> given{row("A", "Ann", true), row("A", "Ben", true), row("B", "Cy", false)};
        KQ_Model_LoadTabelModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setContactList(given);

        // One row at a time, inverted; twice restores it; rows outside are ignored.
        model.slotChangeCheckState(2);
        QCOMPARE(flags(model), (QList<bool>{true, true, true}));
        model.slotChangeCheckState(2);
        model.slotChangeCheckState(3);
        model.slotChangeCheckState(-1);
        QCOMPARE(flags(model), (QList<bool>{true, true, false}));

        // The header box sets every row to its own new state, whatever the rows held.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.slotHeadBoxChecked();
        QCOMPARE(flags(model), (QList<bool>{true, true, true}));
        QCOMPARE(resets.size(), 3);
        model.slotHeadBoxChecked();
        QCOMPARE(flags(model), (QList<bool>{false, false, false}));

        // The dialog's own vector is left as it was handed over.
        QCOMPARE(given.at(2).selected, false);
        QCOMPARE(given.at(0).selected, true);
    }
};

KQ_TEST_MAIN(TestLoadTabelModel)
#include "tst_loadtabelmodel.moc"
