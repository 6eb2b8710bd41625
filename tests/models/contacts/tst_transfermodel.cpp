// The transfer table against the local directory: personal contacts first, local results with
// their placeholder row, directory pages counted from the directory rows received, the guard
// timer and late answers, answers of replaced tasks, the number cells and their clicks.
#include "directoryworld.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_transfermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QIcon>
#include <QSignalSpy>
#include <QTimer>

using namespace DirWorld;

namespace {

const QString kEab = QStringLiteral("XS_ContactEabSearch::start");

QStringList names(KQ_Model_TransferModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        KQ_Model_EtpContactData d;
        out.append(model.rowData(row, d) ? d.contactData.name : QStringLiteral("<none>"));
    }
    return out;
}

QVariantHash cell(KQ_Model_TransferModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toHash();
}

} // namespace

class TestTransferModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(start()); }

    void personalContactsFirst()
    {
        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        // Alpha 02 is in two groups and gets one row; Plumber Pete has no account and none.
        QCOMPARE(names(model), (QStringList{"Delta 001", "Alpha 02", "Delta 099"}));
        QCOMPARE(model.columnCount(), 9);

        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        model.searchText(QString(), 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QString(), 3, 0}));
        QVERIFY(model.isLocalResult());

        // Without the contact service: no rows and no signal.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Contact);
        KQ_Model_TransferModel none;
        QSignalSpy noneFinished(&none, &KQ_Model_TransferModel::sigSearchFinished);
        none.searchText(QStringLiteral("Delta"), 0);
        none.searchText(QString(), 0);
        QCOMPARE(none.rowCount(), 0);
        QCOMPARE(noneFinished.size(), 0);
    }

    void localResultAndItsPlaceholder()
    {
        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        model.searchText(QStringLiteral("Delta"), 0);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("Delta"), 3, 1}));
        QVERIFY(model.isLocalResult());
        QCOMPARE(pagesAsked(), QList<int>());
        // Row 0 holds the place of the link to the directory: an empty record.
        QCOMPARE(names(model), (QStringList{QString(), "Delta 001", "Delta 099"}));

        // Following the link drops exactly that row and appends the directory after the local
        // rows; the local people are not listed twice.
        model.search(QStringLiteral("Delta"), false, true);
        QVERIFY(!model.isLocalResult());
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(finished.last(), (QVariantList{QStringLiteral("Delta"), 41, 2}));
        const QStringList rows = names(model);
        QCOMPARE(rows.mid(0, 3), (QStringList{"Delta 001", "Delta 099", "Delta 002"}));
        QCOMPARE(rows.count(QStringLiteral("Delta 001")), 1);
    }

    void paging_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("local");         // the local result first, then its link
        QTest::addColumn<int>("listed");         // persons the first answer lists (-1 a whole page)
        QTest::addColumn<int>("nextPages");      // next pages loaded before the one looked at
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("asked");   // what the next page asks for (empty: nothing)

        QTest::newRow("40 of 40: everything shown") << "Alpha" << false << -1 << 0 << 40 << QList<int>{};
        // 2 local rows + 39 new directory rows of the first page: a page number worked out from
        // the row count (41 rows fill parts of two pages) would skip to page 3 and never show page 2.
        QTest::newRow("41 rows of 100, one directory page") << "Delta" << true << -1 << 0 << 41 << QList<int>{2};
        QTest::newRow("80 of 100: page 3") << "Delta" << false << -1 << 1 << 80 << QList<int>{3};
        QTest::newRow("all 100 in") << "Delta" << false << -1 << 2 << 100 << QList<int>{};
        QTest::newRow("a short page ends it") << "Delta" << false << 5 << 0 << 5 << QList<int>{};
    }

    void paging()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, local);
        QFETCH(int, listed);
        QFETCH(int, nextPages);
        QFETCH(int, rows);
        QFETCH(QList<int>, asked);

        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        if (listed >= 0)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactEabSearch::getResults"), listed);
        if (local) {
            model.searchText(keyword, 0);
            model.search(keyword, false, true);
        } else {
            model.clearRows();
            model.search(keyword, false, false);
        }
        QTRY_COMPARE(finished.size(), local ? 2 : 1);
        for (int i = 0; i < nextPages; ++i) {
            model.search(keyword, true, false);
            QTRY_COMPARE(finished.size(), (local ? 2 : 1) + i + 1);
        }
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(pagesAsked().size(), 1 + nextPages);
        QVERIFY(!model.isAllLoaded(keyword));

        model.search(keyword, true, false);
        QCOMPARE(pagesAsked(), asked);
        QCOMPARE(model.isAllLoaded(keyword), asked.isEmpty());
        // A stale scroll for another keyword never pages.
        QVERIFY(model.isAllLoaded(QStringLiteral("other")));
    }

    void guardTimerAndLateAnswer()
    {
        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        model.clearRows();
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        QSignalSpy timeout(&model, &KQ_Model_TransferModel::sigTimeout);
        XS_LocalControl::instance()->withhold(kEab);
        model.search(QStringLiteral("Bravo"), false, false);
        QTimer* guard = model.findChild<QTimer*>();
        QVERIFY(guard && guard->isActive());
        QCOMPARE(guard->interval(), 10000);

        QMetaObject::invokeMethod(guard, "timeout");
        QCOMPARE(timeout.size(), 1);
        QCOMPARE(timeout.first(), (QVariantList{QStringLiteral("Bravo"), 0}));
        QVERIFY(!guard->isActive());

        // The task stays current: its late answer is still taken.
        XS_LocalControl::instance()->release(kEab);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("Bravo"), 40, 2}));
    }

    void staleAnswersIgnored()
    {
        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        model.clearRows();
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        XS_LocalControl::instance()->withhold(kEab);
        model.search(QStringLiteral("Alpha"), false, false);
        model.search(QStringLiteral("Bravo"), false, false);
        XS_LocalControl::instance()->release(kEab);
        QTRY_COMPARE(finished.size(), 1);
        drain();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("Bravo"), 40, 2}));
        QVERIFY(names(model).first().startsWith(QStringLiteral("Bravo")));
    }

    void failures()
    {
        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);

        // A failed answer adds nothing but still reports the rows shown.
        XS_LocalControl::instance()->setNextResult(kEab, 8);
        model.search(QStringLiteral("Bravo"), false, false);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("Bravo"), 3, 2}));

        // No task: every row goes, silently.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ContactService::createEabSearch"));
        model.search(QStringLiteral("Bravo"), false, false);
        QCOMPARE(model.rowCount(), 0);
        drain();
        QCOMPARE(finished.size(), 1);
    }

    void peopleWithoutAccountKeepTheirRows()
    {
        KQ_Model_TransferModel model;
        model.clearRows();
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        model.search(QStringLiteral("Desk"), false, false);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(names(model), (QStringList{"Front Desk", "Back Desk"}));
    }

    void numberCellsAndClicks()
    {
        KQ_Model_TransferModel model;
        TableModelCheck check(&model);
        model.clearRows();
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        model.search(QStringLiteral("Front"), false, false);
        model.search(QStringLiteral("Alpha 03"), false, false);
        QTRY_COMPARE(finished.size(), 1);
        model.search(QStringLiteral("Front"), false, false);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(names(model), (QStringList{"Alpha 03", "Front Desk"}));

        auto state = [&](int row) {
            QList<bool> s;
            for (int column = 2; column <= 5; ++column)
                s.append(cell(model, row, column).value(QStringLiteral("EtpState")).toBool());
            return s;
        };
        // A new row has the service number chosen.
        const QVariantHash service = cell(model, 0, 2);
        QCOMPARE(service.value(QStringLiteral("EtpColumn")).toInt(), 2);
        QCOMPARE(service.value(QStringLiteral("EtpColumnData")).toString(), typed(Alpha, 3));
        QCOMPARE(state(0), (QList<bool>{true, false, false, false}));
        QCOMPARE(cell(model, 0, 4).value(QStringLiteral("EtpColumnData")).toString(), QStringLiteral("017-1000003"));

        struct Click { int row; int column; QList<bool> after; };
        const QList<Click> clicks{
            {0, 3, {false, true, false, false}},   // mobile
            {0, 4, {false, false, true, false}},   // fixed number: flag 4
            {0, 6, {false, false, false, false}},  // not a number column: nothing chosen
            {0, 2, {true, false, false, false}},
            {1, 3, {false, false, false, false}},  // Front Desk has no mobile: nothing chosen
            {1, 4, {false, false, true, false}},
        };
        for (const Click& c : clicks) {
            model.slotFilterClicked(c.row, c.column);
            QCOMPARE(state(c.row), c.after);
        }
        KQ_Model_EtpContactData chosen;
        QVERIFY(model.rowData(1, chosen));
        QVERIFY(chosen.companyChosen && !chosen.primaryChosen && !chosen.mobileChosen && !chosen.otherChosen);
        // Rows with no person are left alone.
        model.slotFilterClicked(7, 3);
        QVERIFY(!model.rowData(7, chosen));
    }

    void cellsAndHeader()
    {
        KQ_Model_TransferModel model;
        model.clearRows();
        QSignalSpy finished(&model, &KQ_Model_TransferModel::sigSearchFinished);
        model.search(QStringLiteral("Alpha"), false, false);
        QTRY_COMPARE(finished.size(), 1);

        // Alpha 01 publishes an avatar and has no staff number; Alpha 02 is busy without one.
        const QVariantHash first = cell(model, 0, 0);
        QCOMPARE(first.value(QStringLiteral("accountPic")).toString(), QStringLiteral("/avatars/alpha01.png"));
        QCOMPARE(first.value(QStringLiteral("account")).toString(), QStringLiteral("Alpha 01"));
        QCOMPARE(first.value(QStringLiteral("accountStatus")).toString(), QStringLiteral(":/image/global/a-pi-status-online.png"));
        const QVariantHash second = cell(model, 1, 0);
        QCOMPARE(second.value(QStringLiteral("accountPic")).toString(), QStringLiteral(":/image/global/a-pi-smallavanta-contact-01.png"));
        QCOMPARE(second.value(QStringLiteral("account")).toString(), QStringLiteral("Alpha 02(E1002)"));
        QCOMPARE(second.value(QStringLiteral("accountStatus")).toString(), QStringLiteral(":/image/global/a-pi-status-busy.png"));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("Alpha"));
        QCOMPARE(model.data(model.index(1, 3)).toHash().value(QStringLiteral("EtpColumnData")).toString(), account(Alpha, 2));
        // Other roles hold an empty text.
        const QVariant other = model.data(model.index(1, 1), Qt::ToolTipRole);
        QVERIFY(other.isValid());
        QVERIFY(other.toString().isEmpty());

        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("联系人(工号)"));
        QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Email"));
        QCOMPARE(model.headerData(3, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 0x81);
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::DecorationRole).isValid());
        QVERIFY(model.headerData(1, Qt::Horizontal, Qt::DecorationRole).canConvert<QIcon>());
        QVERIFY(!model.headerData(9, Qt::Horizontal).isValid());
    }
};

KQ_TEST_MAIN(TestTransferModel)
#include "tst_transfermodel.moc"
