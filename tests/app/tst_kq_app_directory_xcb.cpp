// The directory as a new user meets it, on the demo world through the whole client: the main
// window's directory button opens the browse picker with the first level of departments open; a
// department lists its people, a keyword pages while scrolling, a double click asks for a chat; a
// select picker takes people and a typed number; the transfer dialog shows a local and then a
// directory result; numbers are found by their digits, however their separators are written. With
// KQ_SCREENSHOT_DIR set, each step is saved there as a PNG.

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
#include "kq_model_etpcontactrules.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_transfermodel.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_meeting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {

// How a shown row is told in both lists: the person's name, "number <digits>" for the typed number.
QString typedNumberRow(const QString& digits)
{
    return QStringLiteral("number ") + digits;
}

QStringList searchListRows(KQ_Search_WSearchView* list);

// The rows the main window's search bar lists for the keyword typed into it, each scrolled into
// view and read from its row widget.
QStringList mainSearchRows(const QString& keyword)
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
    auto* edit = window->searchBar()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
    auto* panel = window->searchWidget()->findChild<KQ_Search_WSearchCompsiteView*>();
    if (!edit || !panel)
        return {QStringLiteral("no search bar")};
    edit->clear();
    edit->setFocus();
    KqUserRoad::type(edit, keyword);
    if (!QTest::qWaitFor([&] { return panel->searchText() == keyword && panel->isVisible(); }, 3000))
        return {QStringLiteral("no search of ") + keyword};
    QStringList rows = searchListRows(panel->searchView());
    edit->clear();
    static_cast<void>(QTest::qWaitFor([&] { return !panel->isVisible(); }, 2000));
    return rows;
}

// The rows the search bar's list holds now, each scrolled into view and read from its row widget.
QStringList searchListRows(KQ_Search_WSearchView* list)
{
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        list->scrollTo(list->model()->index(row, 0));
        KQ_Search_ContactItemWidget* shown = nullptr;
        static_cast<void>(QTest::qWaitFor([&] {
            shown = qobject_cast<KQ_Search_ContactItemWidget*>(list->indexWidget(list->model()->index(row, 0)));
            return shown && shown->isVisible();
        }, 2000));
        if (!shown)
            rows << QStringLiteral("row %1 not shown").arg(row);
        else
            rows << (shown->itemType() == 32 ? typedNumberRow(shown->contactData().mobileNumber) : shown->contactData().name);
    }
    return rows;
}

// Brings the main window's page of that tab button forward unless the widget is shown already.
bool showPageOf(QWidget* widget, const char* tabButton)
{
    if (!widget)
        return false;
    if (widget->isVisible())
        return true;
    auto* tab = KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QLatin1String(tabButton));
    return tab && KqUserRoad::click(tab) && QTest::qWaitFor([&] { return widget->isVisible(); }, 2000);
}

// The select picker that the recent list's "新建会话" button opens (a chat's road).
KQ_EtpContact_WEtpContact* openNewChatPicker()
{
    QWidget* bar = KQ_MainFrame::mainFrame()->findChild<QWidget*>(QStringLiteral("KQ_Recent_WTopBar"));
    auto* add = bar ? bar->findChild<QPushButton*>(QStringLiteral("m_addButton")) : nullptr;
    if (!showPageOf(add, "m_bRecentButton") || !KqUserRoad::click(add))
        return nullptr;
    QWidget* shown = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (shown = KqUserRoad::window("KQ_EtpContact_WEtpContact")) != nullptr; }, 3000));
    return qobject_cast<KQ_EtpContact_WEtpContact*>(shown);
}

// The select picker of "立即会议" on the meeting page (a conference's road); the page is made
// when its tab is first shown.
KQ_EtpContact_WEtpContact* openMeetingPicker()
{
    const auto shownButton = [] {
        auto* button = KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_immediateMeetingBtn"));
        return button && button->isVisible() ? button : nullptr;
    };
    auto* tab = KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bMeetingButton"));
    if (!shownButton() && (!tab || !KqUserRoad::click(tab) || !QTest::qWaitFor([&] { return shownButton() != nullptr; }, 3000)))
        return nullptr;
    if (!KqUserRoad::click(shownButton()))
        return nullptr;
    QWidget* shown = nullptr;
    static_cast<void>(QTest::qWaitFor([&] { return (shown = KqUserRoad::window("KQ_EtpContact_WEtpContact")) != nullptr; }, 3000));
    return qobject_cast<KQ_EtpContact_WEtpContact*>(shown);
}

// Types the keyword into the picker's shown search field and waits for its local listing.
bool searchInPicker(KQ_EtpContact_WEtpContact* picker, const QString& keyword)
{
    KQ_COMMON_LineEdit* edit = picker->topWidget()->searchBar()->lineEdit();
    if (!edit->isVisible())
        return false;
    edit->clear();
    KqUserRoad::click(edit);
    KqUserRoad::type(edit, keyword);
    KQ_EtpContact_WSelectView* members = picker->selectWidget()->selectView();
    return QTest::qWaitFor([&] { return members->keyword() == keyword && members->selectModel()->searchState() == ETP_SEARCH_LOCAL; },
                           3000);
}

// The picker's rows as shown, each scrolled into view: the name, or the typed number's row.
QStringList pickerRows(KQ_EtpContact_WEtpContact* picker)
{
    KQ_EtpContact_WSelectView* members = picker->selectWidget()->selectView();
    KQ_Model_EtpContactSelectModel* model = members->selectModel();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        members->scrollTo(model->index(row, 0));
        XS_ContactEabData entry;
        model->eabDataAt(row, entry);
        const XS_ContactData& c = entry.contactData;
        const bool typed = c.id == ZELQ_INVALID_ID && c.number.isEmpty() && c.name == c.mobileNumber && !c.name.isEmpty();
        rows << (typed ? typedNumberRow(c.mobileNumber) : c.name);
    }
    return rows;
}

// The row of the picker showing that name (or typed number); -1 when none.
int pickerRow(KQ_EtpContact_WEtpContact* picker, const QString& shown)
{
    return int(pickerRows(picker).indexOf(shown));
}


} // namespace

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

    // The filter line over the list and the tree's highlight say what the list shows: nothing
    // chosen at first (the list is empty), the department the user clicked, then "all" for a
    // search among everybody, with no department highlighted.
    void filterLineAndTreeSayWhatTheListShows()
    {
        QWidget* main = KQ_MainFrame::mainFrame().data();
        QVERIFY(KqUserRoad::click(main, QStringLiteral("m_bEnterpriseContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::window("KQ_EtpContact_WEtpContactSearch"), 3000);
        auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(KqUserRoad::window("KQ_EtpContact_WEtpContactSearch"));
        QVERIFY(picker && QTest::qWaitForWindowExposed(picker));
        KQ_EtpContact_WSelectView* members = picker->selectWidget()->selectView();
        auto* filter = picker->findChild<QLabel*>(QStringLiteral("m_structShow"));
        QVERIFY(filter && filter->isVisible());
        QCOMPARE(members->model()->rowCount(), 0);
        QCOMPARE(filter->text(), QStringLiteral("未选择"));

        // The tree opens its first level by itself: nothing is highlighted for it.
        QVERIFY(KqUserRoad::click(picker->topWidget()->structButton()));
        KQ_EtpContact_WStructView* tree = picker->structWidget()->structView();
        QAbstractItemModel* departments = tree->model();
        QTRY_VERIFY_WITH_TIMEOUT(departments->rowCount() == 5 && tree->isExpanded(departments->index(4, 0))
                                     && departments->rowCount(departments->index(1, 0)) == 2,
                                 5000);
        QTest::qWait(300);
        const auto highlighted = [tree] {
            QStringList names;
            for (const QModelIndex& index : tree->selectionModel()->selectedIndexes())
                names.append(index.data().toString());
            return names;
        };
        QCOMPARE(highlighted(), QStringList());
        // No row is drawn highlighted: each looks as it does unselected.
        const QImage unselected = tree->viewport()->grab().toImage();
        tree->clearSelection();
        QCOMPARE(tree->viewport()->grab().toImage(), unselected);

        // 软件部, under 研发中心, chosen with a click on its name.
        const QModelIndex software = departments->index(0, 0, departments->index(1, 0));
        QCOMPARE(software.data().toString(), QStringLiteral("软件部"));
        const QRect row = tree->visualRect(software);
        QVERIFY(KqUserRoad::click(tree->viewport(), QPoint(row.left() + 20, row.center().y())));
        QTRY_VERIFY_WITH_TIMEOUT(members->model()->rowCount() > 0, 5000);
        QTRY_COMPARE(filter->text(), QStringLiteral("软件部"));
        QCOMPARE(highlighted(), QStringList{QStringLiteral("软件部")});
        KqUserRoad::screenshot(picker, QStringLiteral("etpcontact-browse-filter"));

        // A typed search looks among everybody.
        KqUserRoad::type(picker->topWidget()->searchBar()->lineEdit(), QStringLiteral("王"));
        QTRY_COMPARE(filter->text(), QStringLiteral("全部企业联系人"));
        QCOMPARE(highlighted(), QStringList());
        picker->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

    // The picker's local step lists what the main search bar lists for the same keyword: every
    // personal contact it finds, and for a keyword of digits the typed number, whose row shows
    // no presence.
    void pickerFindsWhatTheMainSearchFinds_data()
    {
        QTest::addColumn<QString>("keyword");
        for (const char* keyword : {"375", "3753", "66600", "9999", "2910000", "米哈伊尔", "李", "小王"})
            QTest::newRow(keyword) << QString::fromUtf8(keyword);
    }

    void pickerFindsWhatTheMainSearchFinds()
    {
        QFETCH(QString, keyword);
        QStringList expected = mainSearchRows(keyword);
        KQ_EtpContact_WEtpContact* picker = openNewChatPicker();
        QVERIFY(picker);
        QVERIFY(searchInPicker(picker, keyword));
        QStringList shown = pickerRows(picker);
        KqUserRoad::screenshot(picker, QStringLiteral("etpcontact-local-") + keyword);
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, expected);
        if (KQ_Model_EtpContactRules::isAllDigits(keyword)) {
            const int typed = pickerRow(picker, typedNumberRow(keyword));
            QVERIFY(typed >= 0);
            KQ_EtpContact_WSelectView* members = picker->selectWidget()->selectView();
            const QVariantHash cell = members->model()->index(typed, 0).data().toHash();
            QCOMPARE(cell.value(QStringLiteral("account")).toString(), keyword);
            QCOMPARE(cell.value(QStringLiteral("accountStatus")).toString(), QString());
        }
        picker->reject();
    }

    // 前台's number in each form people write it finds her by name in the main search bar and in
    // the conference picker's own listing, never a bare number in her place.
    void everyFormOfANumberFindsItsPerson_data()
    {
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"017-2900000", "0172900000", "+375172900000"})
            QTest::newRow(typed) << QString::fromLatin1(typed);
    }

    void everyFormOfANumberFindsItsPerson()
    {
        QFETCH(QString, typed);
        const QString person = QStringLiteral("前台");
        const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
        auto* edit = window->searchBar()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        auto* panel = window->searchWidget()->findChild<KQ_Search_WSearchCompsiteView*>();
        QVERIFY(edit && panel);
        edit->clear();
        edit->setFocus();
        KqUserRoad::type(edit, typed);
        QTRY_COMPARE(panel->searchText(), typed);
        QTRY_VERIFY_WITH_TIMEOUT(searchListRows(panel->searchView()).contains(person), 5000);
        edit->clear();
        QTRY_VERIFY(!panel->isVisible());

        KQ_EtpContact_WEtpContact* picker = openMeetingPicker();
        QVERIFY(picker);
        QVERIFY(searchInPicker(picker, typed));
        const QStringList rows = pickerRows(picker);
        QVERIFY2(rows.contains(person), qPrintable(rows.join(QLatin1Char('|'))));
        QVERIFY2(!rows.contains(typedNumberRow(typed)), qPrintable(rows.join(QLatin1Char('|'))));
        picker->reject();
    }

    // A chosen row goes where its road can use it: a chat takes accounts, a conference also
    // numbers; anything else is refused with the reason, and nothing is added.
    void selectionTakesWhatItsRoadCanUse_data()
    {
        QTest::addColumn<bool>("conference");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("chosenNumber");   // the participant's number; empty: refused
        QTest::addColumn<QString>("reason");
        QTest::newRow("chat, a colleague") << false << "李娜" << "李娜" << "+375291000002" << "";
        QTest::newRow("chat, a contact without account") << false << "老陈" << "老陈" << "" << "老陈 没有账号";
        QTest::newRow("chat, a typed number") << false << "55555" << typedNumberRow("55555") << "" << "55555 没有账号";
        QTest::newRow("conference, a contact without account") << true << "老陈" << "老陈" << "+375296660001" << "";
        QTest::newRow("conference, a typed number") << true << "55555" << typedNumberRow("55555") << "55555" << "";
    }

    void selectionTakesWhatItsRoadCanUse()
    {
        QFETCH(bool, conference);
        QFETCH(QString, keyword);
        QFETCH(QString, row);
        QFETCH(QString, chosenNumber);
        QFETCH(QString, reason);
        KQ_EtpContact_WEtpContact* picker = conference ? openMeetingPicker() : openNewChatPicker();
        QVERIFY(picker);
        QVERIFY(searchInPicker(picker, keyword));
        const int at = pickerRow(picker, row);
        QVERIFY2(at >= 0, qPrintable(pickerRows(picker).join(QLatin1Char('|'))));
        QString told;
        KqUserRoad::whenModalShows([&told](QWidget* modal) {
            auto* text = modal->findChild<QLabel*>(QStringLiteral("m_contentLab"));
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("m_certainBtn"));
            if (!text || !ok || !ok->isVisible())
                return false;
            told = text->text();
            QTest::mouseClick(ok, Qt::LeftButton);
            return true;
        });
        KQ_EtpContact_WSelectView* members = picker->selectWidget()->selectView();
        members->scrollTo(members->model()->index(at, 0));
        KqUserRoad::doubleClick(members->viewport(), members->visualRect(members->model()->index(at, 0)).center());
        QAbstractItemModel* chosenRows = picker->resultWidget()->resultView()->model();
        if (!conference && !chosenNumber.isEmpty()) {
            QTRY_COMPARE(chosenRows->rowCount(), 1);
            QVERIFY(told.isEmpty());
            QList<KQ_Model_EtpContactData> chosen;
            picker->slotResultDataList(chosen);
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.first().contactData.number, chosenNumber);
        } else if (chosenNumber.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 3000);
            QVERIFY2(told.contains(reason), qPrintable(told));
            QCOMPARE(chosenRows->rowCount(), 0);
        } else {
            QTRY_COMPARE(chosenRows->rowCount(), 1);
            QVERIFY(told.isEmpty());
            // What the road gets when the user finishes.
            QList<XS_MeetingContactInfo> participants;
            picker->slotResultDataList(participants);
            QCOMPARE(participants.size(), 1);
            QCOMPARE(participants.first().f2, chosenNumber);
        }
        KqUserRoad::screenshot(picker, QStringLiteral("etpcontact-choose-") + QTest::currentDataTag());
        picker->reject();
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

        // A colleague's number who is no personal contact: the typed number at once, a second
        // later the directory's person above it.
        edit->clear();
        KqUserRoad::type(edit, QStringLiteral("291000011"));
        QTRY_COMPARE(panel->searchText(), QStringLiteral("291000011"));
        QCOMPARE(searchListRows(list), QStringList{typedNumberRow(QStringLiteral("291000011"))});
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() > 1, 5000);
        QCOMPARE(searchListRows(list), (QStringList{QStringLiteral("徐丽"), typedNumberRow(QStringLiteral("291000011"))}));
        KqUserRoad::screenshot(window.data(), QStringLiteral("search-number-directory"));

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

    // Digits typed into the search bar in any grouping find the number they are part of, stored
    // with other separators, as most imported numbers are: a personal contact's at once, and a
    // second later the directory's 前台 ("017-2900000"), who is no personal contact. The row the
    // user sees shows the person's name.
    void digitsFindANumberStoredWithSeparators_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("person");
        for (const char* typed : {"1000040", "25 100-00-40", "+375 25 1000040", "(25) 100 00 40"})
            QTest::newRow(typed) << QString::fromLatin1(typed) << QStringLiteral("史娜天");
        for (const char* typed : {"72900000", "290-00-00"})
            QTest::newRow(typed) << QString::fromLatin1(typed) << QStringLiteral("前台");
    }

    void digitsFindANumberStoredWithSeparators()
    {
        QFETCH(QString, typed);
        QFETCH(QString, person);
        const XS_ContactGroupSP friends = XS_ContactFactory::getService()->getGroup(QStringLiteral("朋友"));
        QVERIFY(friends);
        XS_ContactData contact;
        contact.name = QStringLiteral("史娜天");
        contact.mobileNumber = QStringLiteral("+375 (25) 100-00-40");
        const ZELQ_ULONG id = friends->addContact(contact);
        QVERIFY(id != ZELQ_INVALID_ID);
        const auto removed = qScopeGuard([&] { friends->removeContact(id); });

        const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
        auto* edit = window->searchBar()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        auto* panel = window->searchWidget()->findChild<KQ_Search_WSearchCompsiteView*>();
        QVERIFY(edit && panel);
        edit->clear();
        KqUserRoad::click(edit);
        KqUserRoad::type(edit, typed);
        QTRY_COMPARE(panel->searchText(), typed);
        // The row as drawn: the name on its first line (after it the job, when there is one).
        const auto shownRow = [&]() -> QWidget* {
            for (auto* row : panel->findChildren<KQ_Search_ContactItemWidget*>()) {
                const QStringList texts = KqUserRoad::texts(row);
                if (row->isVisible() && !texts.isEmpty() && texts.first().trimmed() == person)
                    return row;
            }
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownRow(), 5000);
        QVERIFY2(KqUserRoad::unreachable(shownRow()).isEmpty(), qPrintable(KqUserRoad::unreachable(shownRow())));
        KqUserRoad::screenshot(window.data(), QStringLiteral("search-digits"));
        edit->clear();
        QTRY_VERIFY(!panel->isVisible());
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppDirectory)

#include "tst_kq_app_directory_xcb.moc"
