// The groups as a new user meets them, on the demo world through the whole client: after sign-in
// the groups tab lists the account's groups as "name (online/total)"; the card shows over an
// avatar; a group created with two people from the picker appears in the list; a member leaves a
// group, finds it again by search and joins it; the owner edits the basic information and invites
// a member; a name and an announcement given elsewhere read in order. With KQ_SCREENSHOT_DIR set,
// each step is saved there as a PNG.

#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_common_button.h"
#include "kq_common_instancemgr.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_modalrunner.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wresultview.h"
#include "kq_etpcontact_wresultwidget.h"
#include "kq_group.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_group_detaimemberlistview.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_groupmemberlistview.h"
#include "kq_group_searchgrouptableview.h"
#include "kq_group_waddnewgroupwidget.h"
#include "kq_group_wgroupcard.h"
#include "kq_group_wgroupcompsiteview.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_group_wsearchgroupwidget.h"
#include "kq_group_wtopbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_model_etpcontactresultmodel.h"
#include "kq_model_groupsearchmodel.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTextEdit>

#include <memory>

namespace {

// Looks the view up afresh on each call and gives null while the main frame has no child of that
// object name, so a caller checks the result or waits for it before use.
KQ_Group_WGroupView* groupList()
{
    return KQ_MainFrame::mainFrame()->findChild<KQ_Group_WGroupView*>(QStringLiteral("KQ_Group_View"));
}

// Gives one line per row widget, not per model row: a row whose index has no group item widget is
// skipped, and with no view the list is empty. A wait on its size therefore also waits for the
// widgets.
QStringList rowLines()
{
    QStringList out;
    KQ_Group_WGroupView* view = groupList();
    for (int r = 0; view && r < view->model()->rowCount(); ++r)
        if (auto* row = qobject_cast<KQ_Group_GroupItemWidget*>(view->indexWidget(view->model()->index(r, 0))))
            out.append(row->nameToolTip());
    return out;
}

// Compares the name the group's data carries, not the text the row draws, so a name with control
// characters is found only with them in it. Gives the first match, or null. Callers look the row
// up again after a change instead of keeping the old pointer.
KQ_Group_GroupItemWidget* rowNamed(const QString& name)
{
    KQ_Group_WGroupView* view = groupList();
    for (int r = 0; view && r < view->model()->rowCount(); ++r)
        if (auto* row = qobject_cast<KQ_Group_GroupItemWidget*>(view->indexWidget(view->model()->index(r, 0)));
            row && row->groupInfo().name == name)
            return row;
    return nullptr;
}

// Chooses the people in the picker's chosen table as a directory entry carries them, and accepts.
void pick(KQ_EtpContact_WEtpContact* picker, const QStringList& accounts)
{
    KQ_Model_EtpContactResultModel* model = picker->resultWidget()->resultView()->resultModel();
    for (const QString& account : accounts) {
        XS_ContactEabData entry;
        XS_ContactFactory::getService()->getContactInfo(account, entry.contactData);
        // Both numbers are set to the account whatever the lookup filled in; the mobile number is
        // replaced only when the lookup left it empty.
        entry.contactData.number = account;
        entry.contactData.serviceNumber = account;
        if (entry.contactData.mobileNumber.isEmpty())
            entry.contactData.mobileNumber = account;
        model->addPerson(entry);
    }
    // Accepted last, once all the people are in the model, so that whoever takes the choice on
    // acceptance finds it complete.
    picker->accept();
}

} // namespace

// Qt Test runs the slots in the order they are declared, and all of them share one client and one
// world. The order matters: the first test counts four groups, which would fail after the creation
// test has added a fifth.
class TestAppGroups : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the tests, so they can use the client unchecked. The
    // groups tab is opened once, for all of them.
    void initTestCase()
    {
        m_client = KqAppClient::signedIn(KqAppClient::Peers::AsTheWorldHasThem);
        QVERIFY(m_client);
        KQ_MainFrame::mainFrame()->tabBar()->slotClickedOnGroupButton();
    }

    void cleanupTestCase()
    {
        // The runners are static and outlast a test: a check that fails in leaveThenFindAndJoin
        // returns before its own resets, so they are cleared here again, before the client goes.
        KQ_EtpContact_ModalRunner::setDialogRunner({});
        KQ_EtpContact_ModalRunner::setMenuRunner({});
        m_client.reset();
    }

    void tabListsTheGroups()
    {
        QTRY_VERIFY_WITH_TIMEOUT(groupList() && groupList()->isVisible(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(rowLines().size(), 4, 5000);
        // Checks the shape, not the numbers: "x (1/3)" passes, "x (1/)" and "(1/3)" do not.
        for (const QString& line : rowLines())
            QVERIFY2(QRegularExpression(QStringLiteral("^.+ \\(\\d+/\\d+\\)$")).match(line).hasMatch(), qPrintable(line));
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("group-tab"));
    }

    void cardOverAnAvatar()
    {
        KQ_Group_GroupItemWidget* row = rowNamed(QStringLiteral("研发交流群"));
        QVERIFY(row);
        // The button's own signal stands in for the pointer, so the test does not depend on where
        // the real cursor is.
        emit row->avatarButton()->sigEnterEvent();
        const QSharedPointer<KQ_Group_WGroupCard> card = KQ_Group_WGroupCard::getInstance();
        QTRY_VERIFY_WITH_TIMEOUT(card->isVisible(), 3000);
        QCOMPARE(card->groupInfo().name, QStringLiteral("研发交流群"));
        KqUserRoad::screenshot(card.data(), QStringLiteral("group-card"));
        emit row->avatarButton()->sigLeaveEvent();
        // Hidden outright, so the shared card cannot stay over the screens saved by later tests.
        card->hide();
    }

    void createAGroupWithTwoPeople()
    {
        auto* bar = KQ_MainFrame::mainFrame()->findChild<KQ_Group_WTopBar*>(QStringLiteral("KQ_Group_WTopBar"));
        QVERIFY(bar);
        bar->slotBtnAddNewGroup();
        KQ_Group_WAddNewGroupWidget* wizard = bar->addNewGroupWidget();
        QVERIFY(wizard);
        wizard->nameEdit()->setText(QStringLiteral("周末骑行"));
        wizard->summaryEdit()->setPlainText(QStringLiteral("每周六早上出发"));
        wizard->slotNextStepBtnClick();
        wizard->slotOpenEtpContact();
        QVERIFY(wizard->picker());
        pick(wizard->picker(), {QStringLiteral("+375291000003"), QStringLiteral("+375291000004")});
        // The two people picked make three rows with the one the wizard lists besides them.
        QTRY_COMPARE(wizard->memberView()->model()->rowCount(), 3);
        KqUserRoad::screenshot(wizard, QStringLiteral("group-wizard"));
        wizard->slotCreateBtnClick();
        // The bar letting go of its wizard is the sign that creation has ended; only then is the
        // new row looked for.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->addNewGroupWidget(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(rowNamed(QStringLiteral("周末骑行")), 5000);
        // One, though the wizard listed three: the two people picked are not counted as members at
        // this point.
        QTRY_COMPARE(rowNamed(QStringLiteral("周末骑行"))->memberCount(), 1);
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("group-created"));
    }

    void leaveThenFindAndJoin()
    {
        KQ_Group_GroupItemWidget* row = rowNamed(QStringLiteral("羽毛球爱好者"));
        QVERIFY(row);
        // Answers each dialog with 1, the value of QDialog::Accepted, where a real one would block
        // the test. It stays set until the end, so it covers the search and the joining as well.
        KQ_EtpContact_ModalRunner::setDialogRunner([](QDialog*) { return 1; });
        KQ_EtpContact_ModalRunner::setMenuRunner([](QMenu* menu, const QPoint&) -> QAction* {
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("退出群组")) {
                    action->trigger();
                    return action;
                }
            // Null is what QMenu::exec gives for a dismissed menu. Without the entry nothing is
            // triggered, and the wait for the row to go fails.
            return nullptr;
        });
        QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(100, 20), row->mapToGlobal(QPoint(100, 20)));
        // sendEvent returns only after the row has handled the event, which is why the menu runner
        // can be removed on the next line.
        QCoreApplication::sendEvent(row, &context);
        KQ_EtpContact_ModalRunner::setMenuRunner({});
        QTRY_VERIFY_WITH_TIMEOUT(!rowNamed(QStringLiteral("羽毛球爱好者")), 5000);

        auto* bar = KQ_MainFrame::mainFrame()->findChild<KQ_Group_WTopBar*>(QStringLiteral("KQ_Group_WTopBar"));
        bar->slotBtnSearchGroup();
        KQ_Group_WSearchGroupWidget* search = bar->searchGroupWidget();
        search->searchEdit()->setText(QStringLiteral("羽毛球"));
        QTest::keyClick(search->searchEdit(), Qt::Key_Return);
        KQ_Group_SearchGroupTableView* table = search->table();
        QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 1, 5000);
        // Column 5 must be false before joining, and the click goes to the centre of that same
        // cell. visualRect is in viewport coordinates, so the viewport gets the click.
        QVERIFY(!table->model()->index(0, 5).data().toBool());
        KqUserRoad::screenshot(search, QStringLiteral("group-search"));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(0, 5)).center());
        QTRY_VERIFY_WITH_TIMEOUT(rowNamed(QStringLiteral("羽毛球爱好者")), 5000);
        search->close();
        KQ_EtpContact_ModalRunner::setDialogRunner({});
    }

    void ownerEditsAndInvites()
    {
        KQ_Group::getInstance()->slotShowGroupDetail(QStringLiteral("G1001"));
        auto* window = qobject_cast<KQ_Group_WGroupDetailWidget*>(KqUserRoad::window("KQ_Group_WGroupDetailWidget"));
        QVERIFY(window);
        QCOMPARE(window->role(), 0);
        window->slottoEdit();
        window->summaryEdit()->setPlainText(QStringLiteral("架构讨论与代码评审"));
        KqUserRoad::screenshot(window, QStringLiteral("group-details-edit"));
        window->slottoSaveEdit();
        QTRY_COMPARE_WITH_TIMEOUT(window->groupInfo().summary, QStringLiteral("架构讨论与代码评审"), 5000);
        // Compared without a wait: by the time the window shows the new summary, the module's own
        // record must hold it too.
        QCOMPARE(KQ_Group::getInstance()->getGroupInfo(QStringLiteral("G1001")).summary, QStringLiteral("架构讨论与代码评审"));

        window->slottoShowMemberTab();
        // Counted before the invitation, so the check holds for any number of members the group
        // starts with.
        const int before = window->memberView()->model()->rowCount();
        window->slottoAddEtpMember();
        pick(window->picker(), {QStringLiteral("+375291000005")});
        QTRY_COMPARE_WITH_TIMEOUT(window->memberView()->model()->rowCount(), before + 1, 5000);
        KqUserRoad::screenshot(window, QStringLiteral("group-details-members"));
        window->close();
    }

    // 午餐俱乐部's administrator, on another client, gives it a name and an announcement with a
    // right-to-left override, a bell and a line break in them: its row reads them in the order of
    // their characters, the counts after the name as they are, the announcement on one line.
    void namesFromElsewhereReadInOrder()
    {
        KQ_Group_GroupItemWidget* row = rowNamed(QStringLiteral("午餐俱乐部"));
        QVERIFY(row);
        // Cut from the last space on, which keeps that space: "name (2/5)" gives " (2/5)". A space
        // inside the name would not disturb it.
        const QString counts = row->nameToolTip().mid(row->nameToolTip().lastIndexOf(QLatin1Char(' ')));
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigGroupChanged"),
                                                {QStringLiteral("G1002"), 1, QStringLiteral("午餐\u202E俱乐部\a"),
                                                 QStringLiteral("中午吃什么"), QStringLiteral("周五\u202E聚餐\n12点\a")});
        // Found by the name with its override and bell, so the group's data keeps them and only
        // the shown lines leave them out. The row is taken anew because the change may replace its
        // widget.
        QTRY_VERIFY_WITH_TIMEOUT((row = rowNamed(QStringLiteral("午餐\u202E俱乐部\a"))), 5000);
        QTRY_COMPARE(row->nameToolTip(), QStringLiteral("午餐俱乐部") + counts);
        QCOMPARE(row->nameLine(), QStringLiteral("午餐俱乐部") + counts);
        // The override and the bell are dropped, while the line break becomes a space and keeps
        // the two parts apart.
        QTRY_COMPARE(row->announcementLine(), QStringLiteral("周五聚餐 12点"));
        KqUserRoad::screenshot(KQ_MainFrame::mainFrame().data(), QStringLiteral("group-names-in-order"));
    }

private:
    // Released in cleanupTestCase, while the application still runs, rather than with the test
    // object.
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppGroups)
#include "tst_kq_app_groups_xcb.moc"
