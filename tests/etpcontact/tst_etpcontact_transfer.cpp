// The call-transfer dialog: titles by type, what a search shows (nothing found, local hits under
// the link, directory pages while scrolling), choosing a number by its cell, and reading the
// choice back as the chat window does (by name), with the one-row rule and its message box.
#include "directoryworld.h"
#include "kq_common_menu.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_model_transfermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

using namespace DirWorld;

namespace {

// The directory request as withhold() and release() know it.
const QString kEab = QStringLiteral("XS_ContactEabSearch::start");

struct Dialog
{
    // Has to stay declared before view: members are initialised in the order of their declaration,
    // and view is fetched from the dialog. The tests use that pointer only while the dialog lives.
    KQ_EtpContact_WTransferWidget dialog;
    KQ_Etpcontact_WTransferView* view;
    explicit Dialog(int type = 1)
        : dialog(type)
        , view(dialog.contactView())
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    // Types the keyword and presses Enter, as the user does.
    void search(const QString& keyword)
    {
        // Created before the slot is called, so a search that ends inside the call is counted and
        // not waited for. Any other must finish within 5 s. Tests that hold the answer back call
        // the slot themselves, as this wait would fail.
        QSignalSpy finished(view->transferModel(), &KQ_Model_TransferModel::sigSearchFinished);
        view->slotSearchTextChanged(keyword);
        if (finished.isEmpty())
            QVERIFY(finished.wait(5000));
    }
    // Returns a copy of the row as it is now. After a click that changes the chosen number the
    // record has to be fetched again.
    KQ_Model_EtpContactData record(int row) const
    {
        KQ_Model_EtpContactData out;
        view->transferModel()->rowData(row, out);
        return out;
    }
    QList<int> selected() const { return view->selectedRowNumbers(); }
    // In viewport coordinates, for mouse events sent there. The column decides which number a
    // press chooses: in the tests below 3 is the mobile, 4 the company and 5 the other number.
    QPoint cell(int row, int column) const { return view->visualRect(view->model()->index(row, column)).center(); }
};

// What the chat window does after acceptance: invoke the slot by name.
bool readChoice(QObject* dialog, int& type, KQ_Model_EtpContactData& data)
{
    // Stays false when no such slot is found, so a failed call and a refused choice look the same
    // to the tests.
    bool ok = false;
    // The slot is looked up at run time by its name and by the argument types as written,
    // references included. Changing its signature still compiles but makes the call fail. The
    // connection must be direct, because a queued call could neither return a value nor fill the
    // two references.
    const bool invoked = QMetaObject::invokeMethod(dialog, "slotTransferRowData", Qt::DirectConnection, Q_RETURN_ARG(bool, ok),
                                                   Q_ARG(int&, type), Q_ARG(KQ_Model_EtpContactData&, data));
    return invoked && ok;
}

} // namespace

// Each test opens a dialog of its own, but the control, its log and the dialog runner are shared,
// so init() and cleanup() put them back around every test.
class TestEtpContactTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(start()); }
    void init()
    {
        XS_LocalControl::instance()->reset();
        XS_LocalControl::instance()->takeLog();
    }
    // The runners set below write into lists local to their tests, so none may remain installed
    // once its test has returned.
    void cleanup() { KQ_EtpContact_ModalRunner::setDialogRunner({}); }

    void titleByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("consultative") << 1 << QStringLiteral("咨询呼叫转接");
        QTest::newRow("quick") << 2 << QStringLiteral("快速呼叫转接");
        // A type without a title of its own gets an empty one, while transferType() still returns
        // it unchanged.
        QTest::newRow("other") << 3 << QString();
    }

    void titleByType()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        // Never shown: the title, type and search bar must be ready once the constructor is done.
        KQ_EtpContact_WTransferWidget dialog(type);
        QCOMPARE(dialog.titleText(), title);
        QCOMPARE(dialog.transferType(), type);
        // The button form of the search bar.
        QVERIFY(dialog.searchBar()->findChild<QPushButton*>(QStringLiteral("searchButton")));
    }

    void searchResults()
    {
        Dialog d;
        // Nothing anywhere: the personal contacts, then the directory, find nobody.
        d.search(QStringLiteral("Zulu"));
        // The directory is asked without the link being pressed, as there is no local hit to stop
        // at.
        QCOMPARE(pagesAsked(), QList<int>{1});
        QCOMPARE(d.view->resultLabel()->text(), QStringLiteral("搜索无相关结果"));
        QVERIFY(!d.view->resultLabel()->isHidden());

        // Local hits: the link over the empty first row, the first hit selected.
        d.search(QStringLiteral("Delta"));
        QVERIFY(d.view->transferModel()->isLocalResult());
        // The empty row for the link plus the two personal contacts that match. This is why the
        // first hit is row 1 and not row 0.
        QCOMPARE(d.view->model()->rowCount(), 3);
        QVERIFY(d.record(0).contactData.number.isEmpty());
        QVERIFY(d.view->resultLabel()->text().contains(QStringLiteral("点击继续搜索企业通讯录")));
        QVERIFY(!d.view->resultLabel()->isHidden());
        // The label's position is given in the view and the row's in the viewport, so the
        // viewport's offset is added to compare the two.
        QCOMPARE(d.view->resultLabel()->geometry().top(), d.view->visualRect(d.view->model()->index(0, 0)).top()
                                                               + d.view->viewport()->y());
        QCOMPARE(d.selected(), QList<int>{1});

        // The link: the directory, after the local rows.
        QSignalSpy finished(d.view->transferModel(), &KQ_Model_TransferModel::sigSearchFinished);
        d.view->slotLinkActivated(QString());
        // Checked before the wait: the animation has to be there as soon as the link is pressed
        // and gone once the answer is in.
        QVERIFY(!d.view->loadingLabel()->isHidden());
        QVERIFY(finished.wait(5000));
        QVERIFY(d.view->loadingLabel()->isHidden());
        // The log reaches back to before the search for "Delta", so a single page also shows that
        // the local hits asked for nothing.
        QCOMPARE(pagesAsked(), QList<int>{1});
        QVERIFY(!d.view->transferModel()->isLocalResult());
        // With the result no longer local, row 0 is selected, not row 1 as under the link.
        QCOMPARE(d.selected(), QList<int>{0});
    }

    void directoryPagesWhileScrolling()
    {
        Dialog d;
        d.search(QStringLiteral("Charlie"));
        QCOMPARE(d.view->model()->rowCount(), 40);
        QCOMPARE(pagesAsked(), QList<int>{1});
        QScrollBar* bar = d.view->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 3);
        XS_LocalControl::instance()->withhold(kEab);
        // Paging begins at a third of the range in whole numbers: with a maximum of 31, value 9
        // asks for nothing and value 10 for page 2. The withheld answer leaves time to see that
        // the animation appears only at the bottom.
        bar->setValue(bar->maximum() / 3 - 1);
        QCOMPARE(pagesAsked(), QList<int>());
        bar->setValue(bar->maximum() / 3);
        QCOMPARE(pagesAsked(), QList<int>{2});
        QVERIFY(d.view->loadingLabel()->isHidden());
        bar->setValue(bar->maximum());
        QVERIFY(!d.view->loadingLabel()->isHidden());
        XS_LocalControl::instance()->release(kEab);
        QVERIFY(QTest::qWaitFor([&] { return d.view->model()->rowCount() == 80; }, 5000));
    }

    // A person chosen among the directory's people stays chosen when the next page comes in as the
    // user scrolls on: 转接 hands the call to that person, not to the first row.
    void choiceKeptWhilePagesCome()
    {
        Dialog d;
        d.search(QStringLiteral("Charlie"));
        QCOMPARE(d.view->model()->rowCount(), 40);
        QTest::mouseClick(d.view->viewport(), Qt::LeftButton, {}, d.cell(5, 0));
        QCOMPARE(d.selected(), QList<int>{5});
        // The wheel turned over the list until the next page is in.
        QVERIFY(QTest::qWaitFor([&] {
            const QPointF at = d.view->viewport()->rect().center();
            QWheelEvent wheel(at, d.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(d.view->viewport(), &wheel);
            return d.view->model()->rowCount() == 80;
        }, 5000));
        QCOMPARE(d.selected(), QList<int>{5});
        int type = 0;
        KQ_Model_EtpContactData chosen;
        // The row number alone would not prove that the person is the same, so the choice is also
        // read back the way the chat window does. Row 5, counted from 0, is "Charlie 06".
        QVERIFY(readChoice(&d.dialog, type, chosen));
        QCOMPARE(chosen.contactData.name, QStringLiteral("Charlie 06"));
    }

    void timeoutSaysSo()
    {
        Dialog d;
        XS_LocalControl::instance()->withhold(kEab);
        // The slot is called directly because search() would wait for an end that the withheld
        // answer prevents. The time-out is then triggered by hand.
        d.view->slotSearchTextChanged(QStringLiteral("Zulu"));
        d.view->transferModel()->slotSearchTimeOut();
        QCOMPARE(d.view->resultLabel()->text(), QStringLiteral("网络质量差，请稍候"));
        QVERIFY(!d.view->resultLabel()->isHidden());
    }

    void numberCellsChooseTheNumber()
    {
        Dialog d;
        d.search(QStringLiteral("Charlie 05"));
        QCOMPARE(d.view->model()->rowCount(), 1);
        // From the directory the service number is chosen first.
        QVERIFY(d.record(0).primaryChosen);
        QTest::mouseClick(d.view->viewport(), Qt::LeftButton, {}, d.cell(0, 4));
        KQ_Model_EtpContactData chosen = d.record(0);
        QVERIFY(chosen.companyChosen);
        // Only one number can be chosen at a time: pressing the company cell also takes back the
        // service number chosen at first.
        QVERIFY(!chosen.primaryChosen && !chosen.mobileChosen && !chosen.otherChosen);

        // The other number is empty: a press there chooses nothing at all.
        QVERIFY(chosen.contactData.otherNumber.isEmpty());
        QTest::mouseClick(d.view->viewport(), Qt::LeftButton, {}, d.cell(0, 5));
        // Fetched anew, since the earlier record is a copy. The company number chosen before has
        // to be given up as well, not kept as a fallback.
        chosen = d.record(0);
        QVERIFY(!chosen.primaryChosen && !chosen.mobileChosen && !chosen.otherChosen && !chosen.companyChosen);
    }

    void choiceIsReadBackByName()
    {
        // Type 2 differs from both the default of 1 and the 0 that the variable starts with, so
        // the compare below shows that the slot really filled it in.
        Dialog d(2);
        d.search(QStringLiteral("Charlie 05"));
        QTest::mouseClick(d.view->viewport(), Qt::LeftButton, {}, d.cell(0, 3));
        int type = 0;
        KQ_Model_EtpContactData data;
        QVERIFY(readChoice(&d.dialog, type, data));
        QCOMPARE(type, 2);
        QCOMPARE(data.contactData.name, QStringLiteral("Charlie 05"));
        QVERIFY(data.mobileChosen);

        // Nothing selected: false, no box.
        d.view->selectionModel()->clearSelection();
        QVERIFY(!readChoice(&d.dialog, type, data));

        // Two rows: the box says one only, and false.
        d.search(QStringLiteral("Charlie 1"));
        QVERIFY(d.view->model()->rowCount() >= 2);
        d.view->selectionModel()->select(d.view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Adds to the selection where the call before replaced it. The Rows flag extends each
        // single index to its whole row, giving two selected rows.
        d.view->selectionModel()->select(d.view->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QStringList boxes;
        // Takes the place of running the box, so the test does not stop there. The texts are
        // copied inside the runner, while the box is at hand.
        KQ_EtpContact_ModalRunner::setDialogRunner([&](QDialog* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                boxes.append(label->text());
            return int(QDialog::Accepted);
        });
        QVERIFY(!readChoice(&d.dialog, type, data));
        // Looks for the sentence among all labels, as the box may carry others besides it.
        QVERIFY(boxes.contains(QStringLiteral("您最多只能选择一个账号！")));
    }

    void transferAcceptsAndCancelRejects()
    {
        Dialog d;
        QSignalSpy accepted(&d.dialog, &QDialog::accepted);
        QSignalSpy rejected(&d.dialog, &QDialog::rejected);
        QStringList boxes;
        KQ_EtpContact_ModalRunner::setDialogRunner([&](QDialog* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                boxes.append(label->text());
            return int(QDialog::Accepted);
        });
        // Nothing chosen (a search that found nobody): the dialog says so and stays. The notice is
        // a window of its own over the dialog, which it keeps from being used until it is closed.
        d.search(QStringLiteral("abc"));
        QCOMPARE(d.view->model()->rowCount(), 0);
        auto* transfer = d.dialog.findChild<QPushButton*>(QStringLiteral("m_transferBtn"));
        // Takes out the runner set above. With none installed the notice opens as a real window,
        // so its modality and place can be examined.
        KQ_EtpContact_ModalRunner::setDialogRunner({});
        QRect noticeAt;
        bool noticeModal = false;
        // Must be started before the click: the click does not return while the notice is open,
        // and the timer fires inside the notice's own event loop.
        QTimer::singleShot(200, &d.dialog, [&] {
            QWidget* notice = QApplication::activeModalWidget();
            // If no notice came up, nothing is recorded and the compares after the click fail,
            // instead of a null pointer being used here.
            if (!notice || notice == &d.dialog)
                return;
            for (QLabel* label : notice->findChildren<QLabel*>())
                boxes.append(label->text());
            // Recorded while the notice is on screen. If it is hidden or not a window, the
            // rectangle stays invalid and the isValid() check fails.
            noticeAt = notice->isVisible() && notice->isWindow() ? notice->frameGeometry() : QRect();
            noticeModal = notice->parentWidget() == nullptr && notice->windowModality() == Qt::ApplicationModal;
            // Closes the notice, which ends its event loop and lets the click on the transfer
            // button return.
            QTest::mouseClick(notice->findChild<QPushButton*>(QStringLiteral("m_btnOk")), Qt::LeftButton);
        });
        QTest::mouseClick(transfer, Qt::LeftButton);
        QCOMPARE(boxes, QStringList{QStringLiteral("请选择要转接的联系人！")});
        QVERIFY(noticeModal);
        QVERIFY(noticeAt.isValid());
        // One pixel of play, since the centre of an even and of an odd width round differently.
        // Vertically the notice only has to have its centre inside the dialog.
        QVERIFY2(qAbs(noticeAt.center().x() - d.dialog.frameGeometry().center().x()) <= 1, qPrintable(QString::number(noticeAt.center().x())));
        QVERIFY(d.dialog.frameGeometry().contains(noticeAt.center()));
        QCOMPARE(accepted.size(), 0);
        QVERIFY(d.dialog.isVisible());
        boxes.clear();
        // From here on a box is answered by the runner again, so an unexpected one cannot hold up
        // the test.
        KQ_EtpContact_ModalRunner::setDialogRunner([&](QDialog* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                boxes.append(label->text());
            return int(QDialog::Accepted);
        });

        d.search(QStringLiteral("Charlie 05"));
        QTest::mouseClick(d.view->viewport(), Qt::LeftButton, {}, d.cell(0, 0));
        KQ_Common_Menu* menu = d.view->contextMenu();
        QCOMPARE(menu->actions().size(), 1);
        // The menu entry and the transfer button lead to the same acceptance, counted here as one
        // and below as two.
        menu->actions().first()->trigger();
        QCOMPARE(accepted.size(), 1);
        // Accepting hides the dialog, so it is shown again before each further button is tried.
        d.dialog.show();
        d.dialog.findChild<QPushButton*>(QStringLiteral("m_transferBtn"))->click();
        QCOMPARE(accepted.size(), 2);
        d.dialog.show();
        d.dialog.findChild<QPushButton*>(QStringLiteral("m_cancelBtn"))->click();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(d.dialog.isHidden());
    }
};

KQ_TEST_MAIN(TestEtpContactTransfer)
#include "tst_etpcontact_transfer.moc"
