// The directory as a new user meets it, on the demo world through the whole client: the main
// window's directory button opens the browse picker with the first level of departments open; a
// department lists its people, a keyword pages while scrolling, a double click asks for a chat; a
// select picker takes people and a typed number; the transfer dialog shows a local and then a
// directory result. With KQ_SCREENSHOT_DIR set, each step is saved there as a PNG.

#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wstructview.h"
#include "kq_etpcontact_wstructwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_etpcontact_wtransferview.h"
#include "kq_etpcontact_wtransferwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_transfermodel.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "kq_userroad.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

class TestAppDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn(KqAppClient::Peers::AsTheWorldHasThem);
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void browsePicker()
    {
        QPushButton* button = KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bEnterpriseContactButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::window("KQ_EtpContact_WEtpContactSearch"), 3000);
        auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(KqUserRoad::window("KQ_EtpContact_WEtpContactSearch"));
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral("企业通讯录"));
        // The same button raises the same dialog.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(KQ_EtpContact::getInstance()->openDialogs().size(), 1);

        // The department tree: the first level open, the second shown.
        QTest::mouseClick(picker->topWidget()->structButton(), Qt::LeftButton);
        KQ_EtpContact_WStructView* tree = picker->structWidget()->structView();
        QAbstractItemModel* departments = tree->model();
        auto firstLevelOpen = [&] {
            if (departments->rowCount() != 5)
                return false;
            for (int row = 0; row < 5; ++row) {
                if (!tree->isExpanded(departments->index(row, 0)))
                    return false;
            }
            return departments->rowCount(departments->index(1, 0)) == 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstLevelOpen(), 5000);

        // A department lists its people.
        KQ_EtpContact_WSelectView* members = picker->selectWidget()->selectView();
        const QModelIndex research = departments->index(1, 0);
        QCOMPARE(research.data().toString(), QStringLiteral("研发中心"));
        QSignalSpy searched(tree, &KQ_EtpContact_WStructView::sigSearchEabContacts);
        // On the name (the row is wider than the pane).
        const QRect row = tree->visualRect(research);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 20, row.center().y()));
        QTRY_COMPARE_WITH_TIMEOUT(searched.size(), 1, 2000);
        QCOMPARE(searched.first().at(0).toString(), QStringLiteral("研发中心"));
        QTRY_VERIFY_WITH_TIMEOUT(members->model()->rowCount() > 0, 5000);
        KqUserRoad::screenshot(picker, QStringLiteral("etpcontact-browse-department"));

        // A keyword: the first page, then the rest while scrolling.
        QTest::mouseClick(picker->topWidget()->structButton(), Qt::LeftButton);
        KQ_COMMON_LineEdit* edit = picker->topWidget()->searchBar()->lineEdit();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("29100"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(members->model()->rowCount(), 40, 5000);
        QTRY_VERIFY(members->verticalScrollBar()->maximum() > 0);
        members->verticalScrollBar()->setValue(members->verticalScrollBar()->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(members->model()->rowCount(), 48, 5000);
        KqUserRoad::screenshot(picker, QStringLiteral("etpcontact-browse-keyword"));

        // A double click asks for a chat with the person.
        QSignalSpy chats(KQ_EtpContact::getInstance().data(), SIGNAL(sigShowIM(QSharedPointer<IMParam>)));
        members->scrollToTop();
        KqUserRoad::doubleClick(members->viewport(), members->visualRect(members->model()->index(1, 0)).center());
        QCOMPARE(chats.size(), 1);
        QVERIFY(!chats.first().at(0).value<QSharedPointer<IMParam>>()->id.isEmpty());

        picker->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(KQ_EtpContact::getInstance()->openDialogs().isEmpty());
    }

    void selectPicker()
    {
        KQ_EtpContact_WEtpContact picker(0x100002);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        KQ_EtpContact_WSelectView* members = picker.selectWidget()->selectView();
        KQ_COMMON_LineEdit* edit = picker.topWidget()->searchBar()->lineEdit();
        edit->insert(QStringLiteral("李"));
        QTRY_VERIFY(members->model()->rowCount() > 0);
        KqUserRoad::doubleClick(members->viewport(), members->visualRect(members->model()->index(0, 0)).center());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("291000030"));
        QTRY_COMPARE(members->model()->rowCount(), 1);
        members->selectWholeRow(0);
        picker.findChild<QPushButton*>(QStringLiteral("addButton"))->click();
        QCOMPARE(picker.resultWidget()->resultView()->model()->rowCount(), 2);
        KqUserRoad::screenshot(&picker, QStringLiteral("etpcontact-select"));
        picker.findChild<QPushButton*>(QStringLiteral("finishButton"))->click();
        QList<KQ_Model_EtpContactData> chosen;
        picker.slotResultDataList(chosen);
        QCOMPARE(chosen.size(), 2);
    }

    void transferDialog()
    {
        QObject* controller = KQ_EtpContact::getInstance().data();
        QDialog* dialog = nullptr;
        QVERIFY(QMetaObject::invokeMethod(controller, "slotTransferEtpContact", Qt::DirectConnection, Q_RETURN_ARG(QDialog*, dialog),
                                          Q_ARG(int, 1)));
        auto* transfer = qobject_cast<KQ_EtpContact_WTransferWidget*>(dialog);
        QVERIFY(transfer);
        transfer->show();
        QVERIFY(QTest::qWaitForWindowExposed(transfer));
        KQ_Etpcontact_WTransferView* view = transfer->contactView();

        // A personal contact's name: the local hit under the link.
        KQ_COMMON_LineEdit* edit = transfer->searchBar()->lineEdit();
        edit->insert(QStringLiteral("王"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(view->transferModel()->isLocalResult() && view->model()->rowCount() == 2);
        QTRY_VERIFY(!view->resultLabel()->isHidden());
        KqUserRoad::screenshot(transfer, QStringLiteral("etpcontact-transfer-local"));

        // The link: the directory's hits.
        view->slotLinkActivated(QString());
        QTRY_VERIFY(!view->transferModel()->isLocalResult() && view->loadingLabel()->isHidden());
        QVERIFY(view->model()->rowCount() >= 2);
        KqUserRoad::screenshot(transfer, QStringLiteral("etpcontact-transfer-directory"));
        delete transfer;
    }

    void mainSearchBar()
    {
        const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
        auto* edit = window->searchBar()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        QVERIFY(edit);
        auto* panel = window->searchWidget()->findChild<KQ_Search_WSearchCompsiteView*>();
        QVERIFY(panel);
        KQ_Search_WSearchView* list = panel->searchView();

        // A contact's name: the hits at once, the first selected.
        edit->setFocus();
        edit->insert(QStringLiteral("李"));
        QTRY_COMPARE(panel->searchText(), QStringLiteral("李"));
        QVERIFY(panel->isVisible() && list->model()->rowCount() > 0);
        QCOMPARE(list->selectionModel()->currentIndex().row(), 0);
        KqUserRoad::screenshot(window.data(), QStringLiteral("search-local"));

        // An unknown name: a second later the directory's people.
        edit->clear();
        edit->insert(QStringLiteral("司机"));
        QTRY_COMPARE(panel->searchText(), QStringLiteral("司机"));
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 0, 5000);
        KqUserRoad::screenshot(window.data(), QStringLiteral("search-directory"));
        // The rows in view get their widgets right after.
        QTRY_VERIFY(qobject_cast<KQ_Search_ContactItemWidget*>(list->indexWidget(list->model()->index(0, 0))));

        // Up, Down and Enter typed in the bar act on the list.
        edit->clear();
        edit->insert(QStringLiteral("29100000"));
        QTRY_COMPARE(panel->searchText(), QStringLiteral("29100000"));
        const int rows = list->model()->rowCount();
        QVERIFY(rows >= 3);
        QTest::keyClick(edit, Qt::Key_Up);
        QTRY_COMPARE(list->selectionModel()->currentIndex().row(), rows - 1);
        QTest::keyClick(edit, Qt::Key_Down);
        QTRY_COMPARE(list->selectionModel()->currentIndex().row(), 0);
        QTest::keyClick(edit, Qt::Key_Down);
        QTRY_COMPARE(list->selectionModel()->currentIndex().row(), 1);
        QTRY_VERIFY(qobject_cast<KQ_Search_ContactItemWidget*>(list->indexWidget(list->model()->index(1, 0))));
        auto* row = qobject_cast<KQ_Search_ContactItemWidget*>(list->indexWidget(list->model()->index(1, 0)));
        QSignalSpy chats(row, &KQ_Search_ContactItemWidget::sigShowIM);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(chats.size(), 1);
        QCOMPARE(edit->text(), QStringLiteral("29100000"));
        KqUserRoad::screenshot(window.data(), QStringLiteral("search-keys"));
        edit->clear();
        QTRY_VERIFY(!panel->isVisible());
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppDirectory)

#include "tst_kq_app_directory_xcb.moc"
