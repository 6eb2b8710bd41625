// The group detail window and its member page against the local backend: the layouts of the
// three roles, editing, saving (kept only when the service accepts), cancelling and leaving while
// editing, the group-service events, the member menus by role and row, the hand-over, removal,
// invitations with their count line, and the group-full notice.
#include "kq_common_button.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_group.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_group_detaimemberlistview.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wpromptbox.h"
#include "kq_groupfixture.h"
#include "kq_model_groupmembermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>

using namespace KqGroupFixture;

namespace {

XS_GroupSP groupOf(const QString& id)
{
    return XS_GroupFactory::getService()->getGroup(id);
}

// Returns the arguments of the logged calls to one operation, in order. Taking the log also drops
// the calls to other operations, so a second search needs new activity to find anything.
QList<QVariantList> calls(const QString& op)
{
    QList<QVariantList> out;
    for (const auto& entry : XS_LocalControl::instance()->takeLog())
        if (entry.op == op)
            out.append(entry.args);
    return out;
}

// Finds the row widget by walking the model and comparing accounts; null means the account has no
// row. Tests look the row up again after the list has changed and do not keep an old pointer.
KQ_Group_DetaiMemberListItem* memberRow(KQ_Group_WGroupDetailWidget& window, const QString& account)
{
    KQ_Group_DetaiMemberListView* view = window.memberView();
    for (int r = 0; r < view->model()->rowCount(); ++r)
        if (auto* row = qobject_cast<KQ_Group_DetaiMemberListItem*>(view->indexWidget(view->model()->index(r, 0))); row && row->account() == account)
            return row;
    return nullptr;
}

// The event is delivered before this returns, so a menu it opens has already been answered by
// MenuAnswers when the caller checks the count.
void rightPress(QWidget* row, int x)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 10), row->mapToGlobal(QPointF(x, 10)), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(row, &press);
}

} // namespace

// The windows are local objects of each test, so a closed one can still be asked for its state,
// and it is destroyed when the test returns.
class TestGroupDetails : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(start(standardWorld()));
        for (auto* box : visibleWindows<KQ_Group_WPromptBox>())
            box->close();
    }

    // The role numbers are 0 for the owner, 1 for a member and 2 for an outsider. The two outsider
    // rows differ in join policy: G4 with policy 0 offers the join button and the bottom line, G3
    // with policy 2 offers neither.
    void roleLayouts_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("tabs");
        QTest::addColumn<bool>("announcement");
        QTest::addColumn<bool>("adminRow");
        QTest::addColumn<bool>("join");
        QTest::addColumn<bool>("bottomLine");
        QTest::addColumn<bool>("edit");
        QTest::newRow("owner") << "G1" << 0 << true << true << false << false << true << true;
        QTest::newRow("member") << "G2" << 1 << true << true << false << false << false << false;
        QTest::newRow("outsider, verification") << "G4" << 2 << false << false << true << true << true << false;
        QTest::newRow("outsider, nobody may join") << "G3" << 2 << false << false << true << false << false << false;
    }

    void roleLayouts()
    {
        QFETCH(QString, groupId);
        QFETCH(int, role);
        QFETCH(bool, tabs);
        QFETCH(bool, announcement);
        QFETCH(bool, adminRow);
        QFETCH(bool, join);
        QFETCH(bool, bottomLine);
        QFETCH(bool, edit);
        KQ_Group_WGroupDetailWidget window(groupOf(groupId));
        window.show();
        QCOMPARE(window.role(), role);
        // Tabs, announcement, administrator row and join button are checked for existence, as a
        // layout without them does not create them. The edit button further down may be missing or
        // merely invisible.
        QCOMPARE(window.tabBar() != nullptr, tabs);
        QCOMPARE(window.announcementEdit() != nullptr, announcement);
        QCOMPARE(window.findChild<QLabel*>("m_gDAdminDataLab") != nullptr, adminRow);
        // The row shows the administrator's account, not the name. Comparing with Carol fits both
        // outsider groups because she owns them both.
        if (adminRow)
            QCOMPARE(window.findChild<QLabel*>("m_gDAdminDataLab")->text(), Carol);
        QCOMPARE(window.button("m_join") != nullptr, join);
        QCOMPARE(window.button("m_btnBottomLine") != nullptr, bottomLine);
        QCOMPARE(window.button("m_editGroupDataBtn") != nullptr && window.button("m_editGroupDataBtn")->isVisible(), edit);
        QCOMPARE(window.button("m_btnImTalk")->isEnabled(), role != 2);
        // isHidden tells the button's own state; isVisible would also be false whenever the page
        // around it is not showing.
        QCOMPARE(!window.button("m_gMBtnAdd")->isHidden(), role == 0);
        QCOMPARE(window.nameEdit()->isReadOnly(), true);
        // Outside editing, the policy is shown as a text that must equal the label of the matching
        // radio button.
        QCOMPARE(window.authTip()->text(), window.policyRadio(window.groupInfo().joinPolicy)->text());
    }

    void editSaveAndCancel()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        window.slottoEdit();
        QVERIFY(window.isEditing() && !window.nameEdit()->isReadOnly());
        QVERIFY(window.button("m_saveBtn")->isVisible() && window.button("m_cancelBtn")->isVisible());
        // While editing, the radio buttons take the place of the text that names the policy.
        QVERIFY(window.policyRadio(0)->isVisible() && !window.authTip()->isVisible());
        QVERIFY(!window.button("m_editGroupDataBtn")->isVisible());
        QCOMPARE(window.summaryEdit()->property("readonly").toString(), QStringLiteral("edit"));

        // Cancel brings back the stored texts and policy.
        window.nameEdit()->setText(QStringLiteral("Other"));
        // G1 is stored with policy 1, so choosing 2 gives the cancel something to undo.
        window.policyRadio(2)->setChecked(true);
        window.slottoCancelEdit();
        QCOMPARE(window.nameEdit()->text(), QStringLiteral("Team"));
        QVERIFY(window.policyRadio(1)->isChecked());
        QVERIFY(!window.isEditing() && window.authTip()->isVisible());

        window.slottoEdit();
        window.nameEdit()->setText(QStringLiteral("Team two"));
        window.summaryEdit()->setPlainText(QStringLiteral("first\nsecond"));
        window.policyRadio(0)->setChecked(true);
        XS_LocalControl::instance()->takeLog();
        // The spy is set up before saving so that the answer cannot be missed.
        QSignalSpy answered(groupOf("G1").data(), &XS_Group::sigModifyGroupRst);
        window.slottoSaveEdit();
        const QList<QVariantList> sent = calls("XS_Group::modifyInfo");
        QCOMPARE(sent.size(), 1);
        // The logged arguments are the id, the new name and the policy 0 chosen above; the summary
        // is not among them and is checked separately.
        QCOMPARE(sent.first(), (QVariantList{"G1", "Team two", 0}));
        // Saving removes the line break, turning "first\nsecond" into "firstsecond". The page
        // shows this before the service has answered.
        QCOMPARE(window.summaryEdit()->toPlainText(), QStringLiteral("firstsecond"));
        QCOMPARE(window.authTip()->text(), window.policyRadio(0)->text());
        QVERIFY(answered.wait(3000));
        // Once the service has accepted, the window's own record, its title and the backend's
        // group must all agree.
        QCOMPARE(window.groupInfo().name, QStringLiteral("Team two"));
        QCOMPARE(window.groupInfo().summary, QStringLiteral("firstsecond"));
        QCOMPARE(KqTest::shownToolTip(window.titleNameLabel()), QStringLiteral("Team two"));
        QCOMPARE(groupOf("G1")->getInfo().summary, QStringLiteral("firstsecond"));
    }

    void refusedSaveRestoresTheStoredRecord()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        window.slottoEdit();
        window.nameEdit()->setText(QStringLiteral("Renamed"));
        // Makes the backend answer the next edit with code 3 instead of accepting it.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_Group::modifyInfo"), 3);
        // The refusal opens a modal dialog while the answer is being handled, so the runner must
        // be in place before the save.
        DialogAnswers answers;
        QSignalSpy answered(groupOf("G1").data(), &XS_Group::sigModifyGroupRst);
        window.slottoSaveEdit();
        QVERIFY(answered.wait(3000));
        QCOMPARE(answers.texts, QStringList{"修改群组信息失败，请稍后再试！"});
        // The typed name is given up after the refusal, and field, record and title all go back to
        // "Team".
        QCOMPARE(window.nameEdit()->text(), QStringLiteral("Team"));
        QCOMPARE(window.groupInfo().name, QStringLiteral("Team"));
        QCOMPARE(KqTest::shownToolTip(window.titleNameLabel()), QStringLiteral("Team"));
    }

    void leavingWhileEditing()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        // Answer 0 discards the change and answer 1 saves it. The order matters: after the save
        // the name is no longer "Team", so the discarding round could not expect that text if it
        // came second.
        window.show();
        // The members tab asks, then stays on the basic page whatever the answer.
        for (const int answer : {0, 1}) {
            window.slottoEdit();
            window.nameEdit()->setText(QStringLiteral("Changed"));
            DialogAnswers answers(answer);
            window.slottoShowMemberTab();
            QCOMPARE(answers.texts, QStringList{"修改的群组信息未保存，是否保存？"});
            QCOMPARE(window.pages()->currentIndex(), 0);
            QVERIFY(!window.isEditing());
            QCOMPARE(window.nameEdit()->text(), answer ? QStringLiteral("Changed") : QStringLiteral("Team"));
        }
        // With editing over there is nothing to ask about, and the same call now does switch to
        // the member page.
        window.slottoShowMemberTab();
        QCOMPARE(window.pages()->currentIndex(), 1);

        // Closing with "save" and an empty name keeps the window in edit mode.
        window.slottoShowGroupTab();
        window.slottoEdit();
        window.nameEdit()->clear();
        DialogAnswers save(1);
        window.slotClose();
        // Closing asks first whether to save and then complains about the empty name, so the text
        // is searched for among several.
        QVERIFY(save.texts.contains(QStringLiteral("请输入群组名称")));
        QVERIFY(window.isVisible() && window.isEditing());
        // The same object now answers "do not save", and the window may close although the name is
        // still empty.
        save.setAnswer(0);
        window.slotClose();
        QVERIFY(!window.isVisible());
    }

    void saveWithAnEmptyNameKeepsEditing()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.slottoEdit();
        window.nameEdit()->clear();
        DialogAnswers answers;
        XS_LocalControl::instance()->takeLog();
        window.slottoSaveEdit();
        QCOMPARE(answers.texts, QStringList{"请输入群组名称"});
        QVERIFY(window.isEditing());
        // The empty name is caught in the window, before a request goes out.
        QVERIFY(calls("XS_Group::modifyInfo").isEmpty());
    }

    void serviceEvents()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        const XS_GroupServiceSP service = XS_GroupFactory::getService();
        // A dismissal of another group must leave this window open; the service reports events for
        // all groups, so the id decides.
        emit service->sigGroupDismissed("G2", "Open", Bob);
        QVERIFY(window.isVisible());
        // The signal is emitted by hand and G1 itself still exists, which lets the second window
        // below be built from the same group.
        emit service->sigGroupDismissed("G1", "Team", Me);
        QVERIFY(!window.isVisible());

        // A hand-over hides "编辑" and the add button.
        KQ_Group_WGroupDetailWidget owner(groupOf("G1"));
        owner.show();
        QVERIFY(owner.button("m_editGroupDataBtn")->isVisible() && !owner.button("m_gMBtnAdd")->isHidden());
        QSignalSpy changed(service.data(), &XS_GroupService::sigGroupAdminChanged);
        // The return value 0 just says that the request was taken; the window changes role from 0
        // to 1 when sigGroupAdminChanged arrives.
        QCOMPARE(groupOf("G1")->transferAdmin(Bob), 0);
        QVERIFY(changed.wait(3000));
        QCOMPARE(owner.role(), 1);
        QVERIFY(!owner.button("m_editGroupDataBtn")->isVisible());
        QVERIFY(!!owner.button("m_gMBtnAdd")->isHidden());
    }

    // In both groups a joined member who is also a personal contact has a kind 5 higher than one
    // who is not: 0 and 5 for the owner, 3 and 8 for a member. The user's own row has -1 and opens
    // no menu.
    void memberMenuKinds_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("kind");
        QTest::newRow("owner, joined") << "G1" << Dan << 0;
        QTest::newRow("owner, joined contact") << "G1" << Bob << 5;
        QTest::newRow("owner, inviting") << "G1" << Carol << 1;
        QTest::newRow("owner, own row") << "G1" << QString(Me) << -1;
        QTest::newRow("member, joined") << "G2" << Eve << 3;
        QTest::newRow("member, joined contact") << "G2" << Bob << 8;
        QTest::newRow("member, own row") << "G2" << QString(Me) << -1;
    }

    void memberMenuKinds()
    {
        QFETCH(QString, groupId);
        QFETCH(QString, account);
        QFETCH(int, kind);
        KQ_Group_WGroupDetailWidget window(groupOf(groupId));
        window.show();
        window.slottoShowMemberTab();
        KQ_Group_DetaiMemberListItem* row = memberRow(window, account);
        QVERIFY(row);
        QCOMPARE(row->menuKind(), kind);
        MenuAnswers menus;
        // A press at x = 30 opens no menu on any row, while one at 100 does unless the kind is -1,
        // so where on the row the press lands matters.
        rightPress(row, 30);
        QCOMPARE(menus.count, 0);
        rightPress(row, 100);
        QCOMPARE(menus.count, kind < 0 ? 0 : 1);
    }

    void ownerMenuEntries()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        MenuAnswers menus;
        // The member page is not opened first; the event is sent straight to the row widget, which
        // works without the page being on screen.
        rightPress(memberRow(window, Dan), 100);
        // The contact groups Friends and Work come from the standard world and appear as submenu
        // entries with the ">" prefix.
        QCOMPARE(menus.entries, (QStringList{"移出群组", "设置为管理员", "-", "发送即时消息", "-", "加为联系人>", ">Friends", ">Work", ">-", ">添加至新建分组",
                                             "查看个人详情"}));
        rightPress(memberRow(window, Carol), 100);
        // An open invitation starts with its own two entries, to cancel it or send it again; the
        // rest of the menu is not checked here.
        QCOMPARE(menus.entries.mid(0, 2), (QStringList{"取消邀请", "重新邀请"}));
        rightPress(memberRow(window, Bob), 100);
        // Bob is already a contact, so the submenu for adding him is disabled and shows up in
        // brackets.
        QVERIFY(menus.entries.contains(QStringLiteral("[加为联系人>]")));
    }

    void handOverAsksRemovalDoesNot()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        KQ_Group_DetaiMemberListItem* dan = memberRow(window, Dan);
        // The button for the hand-over is looked at after the mouse has entered the row, so the
        // test sends the enter event itself.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(dan, &enter);
        QVERIFY(!dan->adminButton()->isHidden());
        QCOMPARE(dan->adminButton()->toolTip(), QStringLiteral("设置为管理员"));
        XS_LocalControl::instance()->takeLog();
        {
            // The inner block destroys this object before the next DialogAnswers is created;
            // otherwise its destructor would clear the runner the later one relies on.
            DialogAnswers no(0);
            dan->adminButton()->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral("确定将管理员权限移交给%1？").arg(dan->displayName())});
            QVERIFY(calls("XS_Group::transferAdmin").isEmpty());
        }
        DialogAnswers answers(1);
        MenuAnswers remove(QStringLiteral("移出群组"));
        rightPress(memberRow(window, Dan), 100);
        // Removal through the menu sends its request without a dialog, unlike the hand-over above.
        QCOMPARE(answers.count, 0);
        QCOMPARE(calls("XS_Group::removeMembers").size(), 1);
        // The row disappears once the backend's answer has been handled, so the check is repeated
        // until then.
        QTRY_VERIFY(!memberRow(window, Dan));
    }

    void invitationsAndTheCountLine()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        // Me, Bob and Dan joined; Carol's invitation is not counted.
        QCOMPARE(window.memberCountLabel()->text(), QStringLiteral("成员列表(3)"));
        window.slottoAddEtpMember();
        // Holding back the answer keeps Eve and Fay in the "inviting" state long enough to be
        // examined.
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_Group::inviteMembers"));
        XS_LocalControl::instance()->takeLog();
        pick(window.picker(), {Dan, Eve, Fay});
        const QList<QVariantList> invited = calls("XS_Group::inviteMembers");
        QCOMPARE(invited.size(), 1);
        // Dan was picked as well but is already a member, so he is left out of the request.
        QCOMPARE(invited.first().value(1).toStringList(), (QStringList{Eve, Fay}));
        for (const QString& account : {Eve, Fay}) {
            KQ_Group_DetaiMemberListItem* row = memberRow(window, account);
            QVERIFY(row && !row->statusLabel()->isHidden());
            QCOMPARE(row->statusLabel()->text(), QStringLiteral("邀请中"));
        }
        // The two new rows are invitations, so the count stays at 3.
        QCOMPARE(window.memberCountLabel()->text(), QStringLiteral("成员列表(3)"));
        // The answers held back are let through and handled while the window still exists.
        XS_LocalControl::instance()->releaseAll();
        KqContactWorld::drain();
    }

    void refusedAsFullGivesTheNotice()
    {
        KQ_Group_WGroupDetailWidget window(groupOf("G1"));
        window.show();
        window.slottoAddEtpMember();
        // Code 18 is the refusal that brings up the group-full notice.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_Group::inviteMembers"), 18);
        pick(window.picker(), {Eve});
        QTRY_COMPARE(visibleWindows<KQ_Group_WPromptBox>().size(), 1);
        QCOMPARE(visibleWindows<KQ_Group_WPromptBox>().first()->messageToolTip(), QStringLiteral("加入群组失败，群组人数已达上限"));
        // The refused invitation must not leave Eve's row behind.
        QTRY_VERIFY(!memberRow(window, Eve));
        for (auto* box : visibleWindows<KQ_Group_WPromptBox>())
            box->close();
    }

    void countLineOfALargerGroup()
    {
        QJsonArray people, members{Me};
        for (int i = 0; i < 13; ++i) {
            // The number is padded to two digits, so i = 5 gives an account ending in "05" and all
            // accounts have the same length.
            const QString account = QStringLiteral("+3752930000%1").arg(i, 2, 10, QLatin1Char('0'));
            people.append(KqContactWorld::person(account, QStringLiteral("P%1").arg(i)));
            // Indexes 0 to 10 give 11 joined members, 11 and 12 give two invitations.
            if (i < 11)
                members.append(account);
            else
                members.append(QJsonObject{{"account", account}, {"joinState", 1}});
        }
        // Starts the services a second time, replacing the standard world from init().
        QVERIFY(start(KqContactWorld::world(people, {}, {}, QJsonArray{KqContactWorld::chatGroup("G6", "106", "Twelve", Me, 1, members)})));
        KQ_Group_WGroupDetailWidget window(groupOf("G6"));
        // All 14 get a row: Me, 11 joined and 2 invited. The count line leaves out the invited and
        // shows 12.
        QCOMPARE(window.memberView()->model()->rowCount(), 14);
        QCOMPARE(window.memberCountLabel()->text(), QStringLiteral("成员列表(12)"));
    }
};

KQ_TEST_MAIN(TestGroupDetails)
#include "tst_group_details.moc"
