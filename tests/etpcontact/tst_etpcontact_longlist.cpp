// A front desk's long contact list in the call-transfer dialog and in the picker: the windows open
// with their first rows drawn while the rest comes in, a person the user chooses meanwhile stays
// chosen, the person a call is with is left out wherever in the list he comes, a keyword finds
// people far down the list, the emptied field lists everybody again, and a picker that is done
// keeps what was chosen but not the list.
#include "directoryworld.h"
#include "etpcontacttestinput.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_waddtmpbar.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_personalcontactfeed.h"
#include "kq_model_transfermodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>

using namespace DirWorld;

namespace {

// Customers imported from a file (a name and a mobile number), far more than a window reads at
// once, and then every colleague of the directory: the colleagues come after the customers.
constexpr int kCustomers = 2 * KQ_Model_PersonalContactFeed::FirstSlice;

QString customerName(int n)
{
    return QStringLiteral("Customer %1").arg(n, 4, 10, QLatin1Char('0'));
}

bool importFrontDesk()
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    QList<XS_ContactImportEntry> entries;
    for (int n = 1; n <= kCustomers; ++n) {
        XS_ContactImportEntry entry;
        entry.groupName = QStringLiteral("Customers");
        entry.data.name = customerName(n);
        entry.data.mobileNumber = QStringLiteral("+37544%1").arg(n, 7, 10, QLatin1Char('0'));
        entries.append(entry);
    }
    const int sizes[] = {0, 40, 45, 90, 100, 80};
    const char* const groups[] = {"", "Alpha", "Bravo", "Charlie", "Delta", "Foxtrot"};
    for (int g = Alpha; g <= Foxtrot; ++g) {
        for (int n = 1; n <= sizes[g]; ++n) {
            XS_ContactImportEntry entry;
            entry.groupName = QStringLiteral("Colleagues");
            entry.data.name = QStringLiteral("%1 %2").arg(QLatin1String(groups[g])).arg(n, g == Delta ? 3 : 2, 10, QLatin1Char('0'));
            entry.data.number = account(g, n);
            entry.data.mobileNumber = account(g, n);
            entries.append(entry);
        }
    }
    const XS_ContactImportSP import = service ? service->createImport(QStringLiteral("front desk.csv"), int(entries.size())) : XS_ContactImportSP();
    QStringList newGroups;
    if (!import || !import->addBatch(entries, newGroups))
        return false;
    import->finish();
    drain();
    return true;
}

// Rows of the view whose cells are drawn in its viewport.
bool rowShown(QAbstractItemView* view, int row)
{
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    return view->isVisible() && cell.isValid() && view->viewport()->rect().intersects(cell);
}

QList<int> selectedRows(QAbstractItemView* view)
{
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
        rows.append(index.row());
    return rows;
}

QStringList transferNames(KQ_Model_TransferModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        KQ_Model_EtpContactData record;
        names.append(model->rowData(row, record) ? record.contactData.name : QString());
    }
    return names;
}

QStringList pickerNames(KQ_Model_EtpContactSelectModel* model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        XS_ContactEabData entry;
        names.append(model->eabDataAt(row, entry) ? entry.contactData.name : QString());
    }
    return names;
}

// What the chat window does after acceptance: invoke the slot by name.
bool readChoice(QObject* dialog, KQ_Model_EtpContactData& data)
{
    bool ok = false;
    int type = 0;
    const bool invoked = QMetaObject::invokeMethod(dialog, "slotTransferRowData", Qt::DirectConnection, Q_RETURN_ARG(bool, ok),
                                                   Q_ARG(int&, type), Q_ARG(KQ_Model_EtpContactData&, data));
    return invoked && ok;
}

void click(QAbstractItemView* view, int row, int column = 0)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, column)).center());
}

void clearField(QLineEdit* field)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
}

} // namespace

class TestEtpContactLongList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(start());
        QVERIFY(importFrontDesk());
    }
    void cleanup() { KQ_EtpContact_ModalRunner::setDialogRunner({}); }

    void transferDialog()
    {
        KQ_EtpContact_WTransferWidget dialog(2);
        KQ_Etpcontact_WTransferView* view = dialog.contactView();
        auto* model = view->transferModel();
        QSignalSpy listed(model, &KQ_Model_TransferModel::sigSearchFinished);
        // The person of the call, the last colleague of the list, is no target.
        view->leaveOut({account(Foxtrot, 80)});

        // Opened with the first people and the first of them chosen, the rest still to come; the
        // user chooses another at once: that person stays chosen.
        QVERIFY(model->isLoading());
        QCOMPARE(selectedRows(view), QList<int>{0});
        dialog.show();
        click(view, 2);
        QCOMPARE(selectedRows(view), QList<int>{2});
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(rowShown(view, 0));
        QTRY_VERIFY(!model->isLoading());
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().at(1).toInt(), model->rowCount());
        QCOMPARE(selectedRows(view), QList<int>{2});
        // Every colleague once (Alpha 02 is in two groups, the others came in with the import),
        // the person of the call not at all; the customers have no account to be handed to.
        const QStringList names = transferNames(model);
        QCOMPARE(names.size(), 40 + 45 + 90 + 100 + 80 - 1);
        QCOMPARE(names.count(QStringLiteral("Alpha 02")), 1);
        QVERIFY(names.contains(QStringLiteral("Foxtrot 79")));
        QVERIFY(!names.contains(QStringLiteral("Foxtrot 80")));
        KQ_Model_EtpContactData chosen;
        QVERIFY(readChoice(&dialog, chosen));
        QCOMPARE(chosen.contactData.name, names.at(2));

        // A name far down the list, typed and searched with Return: found under the link's place.
        KQ_COMMON_LineEdit* field = dialog.searchBar()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Foxtrot 79"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_COMPARE(transferNames(model), (QStringList{QString(), QStringLiteral("Foxtrot 79")}));
        QCOMPARE(selectedRows(view), QList<int>{1});
        // The person of the call is not found either.
        clearField(field);
        QTest::keyClicks(field, QStringLiteral("Foxtrot 80"));
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!model->isLocalResult());
        QVERIFY(!transferNames(model).contains(QStringLiteral("Foxtrot 80")));

        // The emptied field lists everybody again, the first chosen.
        clearField(field);
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(model->rowCount() > 0 && rowShown(view, 0));
        QCOMPARE(selectedRows(view), QList<int>{0});
        QTRY_COMPARE(transferNames(model), names);

        // 转接 hands the call to the one chosen.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        click(view, 5);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("m_transferBtn")), Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(readChoice(&dialog, chosen));
        QCOMPARE(chosen.contactData.name, names.at(5));
    }

    void picker_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("new chat") << 0x100002;
        QTest::newRow("chat group") << 6;
        QTest::newRow("conference") << 10;
    }

    void picker()
    {
        QFETCH(int, mode);
        KQ_EtpContact_WEtpContact picker(mode);
        KQ_EtpContact_WSelectView* view = picker.selectWidget()->selectView();
        KQ_Model_EtpContactSelectModel* model = view->selectModel();
        // Friends (3), Work (Delta 099; Alpha 02 is listed once), the customers and the colleagues
        // the import added (all but Delta 001, Alpha 02 and Delta 099, who were contacts already).
        const int everybody = 3 + 1 + kCustomers + (40 + 45 + 90 + 100 + 80 - 3);

        // Opened with the first people and the first of them chosen, the rest still to come; the
        // user chooses another at once: that one stays chosen.
        QVERIFY(model->isLoading());
        QCOMPARE(selectedRows(view), QList<int>{0});
        picker.show();
        click(view, 1);
        QCOMPARE(selectedRows(view), QList<int>{1});
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(rowShown(view, 0));
        QTRY_VERIFY(!model->isLoading());
        QCOMPARE(selectedRows(view), QList<int>{1});
        const QStringList names = pickerNames(model);
        QCOMPARE(names.size(), everybody);
        QCOMPARE(names.count(QStringLiteral("Alpha 02")), 1);
        QCOMPARE(names.last(), QStringLiteral("Foxtrot 80"));

        // Typed key by key: the first keys match every customer, the last one person.
        KQ_COMMON_LineEdit* field = picker.topWidget()->searchBar()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Customer"));
        QTRY_COMPARE(model->rowCount(), kCustomers);
        QVERIFY(rowShown(view, 0));
        QTest::keyClicks(field, customerName(kCustomers - 1).mid(8));
        QTRY_COMPARE(pickerNames(model), QStringList{customerName(kCustomers - 1)});

        // A colleague far down the list, found and chosen with a double click.
        clearField(field);
        QTest::keyClicks(field, QStringLiteral("Foxtrot 7"));
        QTRY_VERIFY(!model->isLoading() && model->rowCount() == 10);
        const int row = int(pickerNames(model).indexOf(QStringLiteral("Foxtrot 77")));
        QVERIFY(row >= 0);
        view->scrollTo(model->index(row, 0));
        doubleClick(view->viewport(), view->visualRect(model->index(row, 0)).center());

        // The emptied field lists everybody again.
        clearField(field);
        QTRY_VERIFY(!model->isLoading() && model->rowCount() == everybody);
        QCOMPARE(pickerNames(model), names);

        // The last person of the list, chosen with 添加 while nothing else is.
        view->selectionModel()->clearSelection();
        view->scrollToBottom();
        QTRY_VERIFY(rowShown(view, everybody - 1));
        click(view, everybody - 1);
        QTest::mouseClick(picker.addTmpBar()->findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);

        QSignalSpy accepted(&picker, &QDialog::accepted);
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("finishButton")), Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QList<KQ_Model_EtpContactData> chosen;
        picker.slotResultDataList(chosen);
        QStringList chosenNames;
        for (const KQ_Model_EtpContactData& record : chosen)
            chosenNames.append(record.contactData.name);
        QCOMPARE(chosenNames, (QStringList{QStringLiteral("Foxtrot 77"), QStringLiteral("Foxtrot 80")}));

        // Done, the dialog lets its list go while its caller keeps it for what was chosen; shown
        // again, it lists everybody anew.
        QCOMPARE(model->rowCount(), 0);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QVERIFY(field->text().isEmpty());
        QVERIFY(rowShown(view, 0));
        QTRY_VERIFY(!model->isLoading() && model->rowCount() == everybody);
        QCOMPARE(pickerNames(model), names);
    }
};

KQ_TEST_MAIN(TestEtpContactLongList)
#include "tst_etpcontact_longlist.moc"
