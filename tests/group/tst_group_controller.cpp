// The group controller against the local backend: the notice of every group event (text, group
// name, sound), creation answers, the detail window registry, invitation pop-ups, and the rights
// the backend checks for a member who is not the owner.
#include "kq_common_widgetmgr.h"
#include "kq_group.h"
#include "kq_group_groupviewfactory.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wpromptbox.h"
#include "kq_group_wpromptdoublekey.h"
#include "kq_groupfixture.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>

using namespace KqGroupFixture;

using GroupCall = std::function<void(KQ_Group*)>;
// QTest stores column values through the meta-type system, so the callable has to be known there
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(GroupCall)

namespace {

// Closes both kinds of pop-up, then lets the events posted by the closing run. visibleWindows
// returns a separate list, so closing a window does not disturb the loop over it.
void closeNotices()
{
    for (QWidget* w : visibleWindows<KQ_Group_WPromptBox>())
        w->close();
    for (QWidget* w : visibleWindows<KQ_Group_WPromptDoubleKey>())
        w->close();
    QCoreApplication::processEvents();
}

XS_GroupSP groupOf(const QString& id)
{
    return XS_GroupFactory::getService()->getGroup(id);
}

} // namespace

// The controller and the settings object are shared instances that live on from one test to the
// next. Each test therefore starts from a fresh world with the message sound switched on and no
// pop-up left on screen; several checks count windows exactly and would fail on a leftover one.
class TestGroupController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(start(standardWorld()));
        // soundFollowsTheSetting turns this off on the shared object, and the rows of notices()
        // that expect a sound need it on again.
        KQ_Model_UISetting::getInstance()->slotsetNewMsgVoice(true);
        closeNotices();
    }

    void cleanup()
    {
        closeNotices();
    }

    void registersCardAndFactory()
    {
        const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance();
        QVERIFY(controller);
        // Comparing the shared pointers compares the addresses they hold, so this proves that a
        // second request returns the same controller.
        QCOMPARE(KQ_Group::getInstance(), controller);
        QVERIFY(KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("groupCard")));
        QVERIFY(KQ_Group_GroupViewFactory::getInstance());
    }

    // Each row calls one controller slot directly, as if the service had just reported the event,
    // and gives the group name, the message pattern and whether a sound is expected. Rows with an
    // empty pattern expect no window at all, and their group name is not looked at.
    void notices_data()
    {
        QTest::addColumn<GroupCall>("call");
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<QString>("message");   // a pattern; empty = no notice
        QTest::addColumn<bool>("sound");
        // The slot is looked up by name and argument types at run time, so a renamed slot shows up
        // as a failing row and not as a compile error.
        auto invoke2 = [](const char* slot, QString a, QString b) {
            return GroupCall([=](KQ_Group* g) { QMetaObject::invokeMethod(g, slot, Q_ARG(QString, a), Q_ARG(QString, b)); });
        };
        // The ".+" stands for the administrator's name, so the row fixes the wording around it and
        // requires that the name is not empty.
        QTest::newRow("dismissed") << GroupCall([](KQ_Group* g) { g->slotGroupDismissed("G2", "Open", Bob); }) << "Open"
                                   << "^管理员.+已经解散群组$" << true;
        QTest::newRow("removed") << GroupCall([](KQ_Group* g) { g->slotMemberRemoved("G2", "Open", Bob); }) << "Open" << "^您已经退出群组$" << true;
        // This slot gets just an id and a result, so the expected "Open" has to come from the
        // stored group G2.
        QTest::newRow("accepted 0") << GroupCall([](KQ_Group* g) { g->slotAcceptInvitationRst("G2", 0); }) << "Open" << "^您已经成功加入群$" << true;
        QTest::newRow("accepted 19") << GroupCall([](KQ_Group* g) { g->slotAcceptInvitationRst("G2", 19); }) << "Open"
                                     << "^加入失败，您的邀请消息已失效$" << true;
        QTest::newRow("accepted 25") << GroupCall([](KQ_Group* g) { g->slotAcceptInvitationRst("G2", 25); }) << "Open"
                                     << "^加入失败，您所申请的群组不存在$" << true;
        // Code 7 has no text of its own and falls to the "unknown error" message, unlike 19 and 25
        // above.
        QTest::newRow("accepted 7") << GroupCall([](KQ_Group* g) { g->slotAcceptInvitationRst("G2", 7); }) << "Open" << "^加入失败，未知错误$" << true;
        QTest::newRow("request 1") << GroupCall([](KQ_Group* g) { g->slotRequestRst("G2", "Open", Bob, 1); }) << "Open" << "^您已经成功加入群$" << true;
        // The name passed in, "Named", differs from the stored "Open"; expecting "Named" shows
        // that the notice uses the argument and not the group's record.
        QTest::newRow("request 2") << GroupCall([](KQ_Group* g) { g->slotRequestRst("G2", "Named", Bob, 2); }) << "Named"
                                   << "^管理员.+拒绝了您的申请$" << true;
        QTest::newRow("request 3") << GroupCall([](KQ_Group* g) { g->slotRequestRst("G2", "Open", Bob, 3); }) << "" << "" << false;
        // Code 37 is not zero and still gives the success text, so the join answers cannot be
        // reduced to a test for zero.
        QTest::newRow("join 37") << GroupCall([](KQ_Group* g) { g->slotRequestGroupRst("G2", 37); }) << "Open" << "^您已经成功加入群$" << true;
        QTest::newRow("join 10") << GroupCall([](KQ_Group* g) { g->slotRequestGroupRst("G2", 10); }) << "Open" << "^加入群组失败，群组人数已达上限$" << true;
        QTest::newRow("join 32") << GroupCall([](KQ_Group* g) { g->slotRequestGroupRst("G2", 32); }) << "Open" << "^该群禁止加入$" << true;
        QTest::newRow("join 5") << GroupCall([](KQ_Group* g) { g->slotRequestGroupRst("G2", 5); }) << "" << "" << false;
        QTest::newRow("member left") << GroupCall([](KQ_Group* g) { g->slotMemberLeft("G1", Dan); }) << "Team" << "^.+已经退出群组$" << true;
        // The one row with a notice but no sound: a member entering is shown silently, while a
        // member leaving is heard.
        QTest::newRow("member entered") << invoke2("slotMemberEnter", "G1", Dan) << "Team" << "^.+已经加入群$" << false;
        QTest::newRow("invitation 1") << GroupCall([](KQ_Group* g) { g->slotInvitationRst("G1", Carol, "Carol", 1); }) << "Team" << "^Carol已经加入群$"
                                      << true;
        QTest::newRow("invitation 2") << GroupCall([](KQ_Group* g) { g->slotInvitationRst("G1", Carol, "Carol", 2); }) << "Team"
                                      << "^Carol拒绝了您的邀请$" << true;
        QTest::newRow("invitation 0") << GroupCall([](KQ_Group* g) { g->slotInvitationRst("G1", Carol, "Carol", 0); }) << "" << "" << false;
        QTest::newRow("admin: new owner") << GroupCall([](KQ_Group* g) { g->slotGroupAdminChanged("G1", Me); }) << "Team" << "^您被设为该群的管理员$"
                                          << true;
        // A change of administrator matters to the user only when Me is the new one, so naming Eve
        // gives nothing. The next row names Me but a group that does not exist, and that gives
        // nothing either.
        QTest::newRow("admin: somebody else") << GroupCall([](KQ_Group* g) { g->slotGroupAdminChanged("G2", Eve); }) << "" << "" << false;
        QTest::newRow("admin: no group") << GroupCall([](KQ_Group* g) { g->slotGroupAdminChanged("G9", Me); }) << "" << "" << false;
    }

    void notices()
    {
        QFETCH(GroupCall, call);
        QFETCH(QString, groupName);
        QFETCH(QString, message);
        QFETCH(bool, sound);
        // Has to exist before the call, because the slot plays its sound while it runs.
        CountingSound sounds;
        call(KQ_Group::getInstance().data());
        // The windows are collected right after the call without running the event loop, so a
        // notice must already be visible when the slot returns.
        const QList<KQ_Group_WPromptBox*> boxes = visibleWindows<KQ_Group_WPromptBox>();
        if (message.isEmpty()) {
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first()->groupNameText(), groupName);
            // The second argument prints the actual message when the pattern does not match.
            QVERIFY2(QRegularExpression(message).match(boxes.first()->messageToolTip()).hasMatch(), qPrintable(boxes.first()->messageToolTip()));
        }
        // The exact count also catches a sound played twice for one event.
        QCOMPARE(sounds.played.size(), sound ? 1 : 0);
        // Comparing the end of the path leaves the leading directory open.
        if (sound)
            QVERIFY(sounds.played.first().endsWith(QStringLiteral("/res/ring/MsgArrived.wav")));
    }

    void soundFollowsTheSetting()
    {
        KQ_Model_UISetting::getInstance()->slotsetNewMsgVoice(false);
        CountingSound sounds;
        KQ_Group::getInstance()->slotMemberRemoved("G2", "Open", Bob);
        // Switching the sound off must not suppress the notice itself.
        QCOMPARE(visibleWindows<KQ_Group_WPromptBox>().size(), 1);
        QVERIFY(sounds.played.isEmpty());
    }

    void creationAnswers()
    {
        const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance();
        QSignalSpy created(controller.data(), &KQ_Group::sigCreateGroup);
        QSignalSpy timedOut(controller.data(), &KQ_Group::sigCreatetimeOut);
        // With two arguments the slot takes an id and a result code: 0 is passed on as true and 3
        // as false. Neither answer raises a notice, as the check further down confirms.
        QMetaObject::invokeMethod(controller.data(), "slotCreateGroupRst", Q_ARG(QString, "G7"), Q_ARG(ZELQ_INT, 0));
        QMetaObject::invokeMethod(controller.data(), "slotCreateGroupRst", Q_ARG(QString, "G8"), Q_ARG(ZELQ_INT, 3));
        QCOMPARE(created.size(), 2);
        QCOMPARE(created.at(0), (QVariantList{"G7", true}));
        QCOMPARE(created.at(1), (QVariantList{"G8", false}));
        QVERIFY(visibleWindows<KQ_Group_WPromptBox>().isEmpty());

        // The time-out notice comes first, then the signal with the same name.
        QString noticeWhenSignalled;
        // Records which notice is on screen at the moment the signal is emitted. Looking after the
        // call could not tell whether the notice or the signal came first.
        connect(controller.data(), &KQ_Group::sigCreatetimeOut, this, [&] {
            const auto boxes = visibleWindows<KQ_Group_WPromptBox>();
            noticeWhenSignalled = boxes.isEmpty() ? QString() : boxes.first()->messageToolTip();
        });
        CountingSound sounds;
        // With one argument the call is the time-out answer, and the text is the name of the group
        // that was to be created, not an id.
        QMetaObject::invokeMethod(controller.data(), "slotCreateGroupRst", Q_ARG(QString, "Fresh"));
        QCOMPARE(timedOut.size(), 1);
        QCOMPARE(timedOut.first().first().toString(), QStringLiteral("Fresh"));
        QCOMPARE(noticeWhenSignalled, QStringLiteral("网络异常，创建群组失败，请稍后再试！"));
        QCOMPARE(sounds.played.size(), 1);
    }

    void createGroupThroughTheService()
    {
        const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance();
        QSignalSpy created(controller.data(), &KQ_Group::sigCreateGroup);
        // A return of 0 means just that the request was sent. Whether the group exists is told
        // later by sigCreateGroup, which is why the test waits for it.
        QCOMPARE(controller->createGroup("Fresh", "s", "a", 1, {XS_MemberInfo{Me, "Me"}, XS_MemberInfo{Eve, "Eve"}}), 0);
        QVERIFY(created.wait(3000));
        QCOMPARE(created.first().at(1).toBool(), true);
        // The id is first learned from the signal, and it is then used to read the new record
        // back.
        const QString id = created.first().at(0).toString();
        QCOMPARE(controller->getGroupInfo(id).name, QStringLiteral("Fresh"));
        // An unknown id is answered with a record whose name is empty, so callers can test the
        // name to see whether the group was found.
        QVERIFY(controller->getGroupInfo("nope").name.isEmpty());

        // Without the service nothing is sent and the caller hears it.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group, true);
        QVERIFY(controller->createGroup("Other", "", "", 1, {}) != 0);
        // The group created above still has its id, but without the service the lookup gives the
        // same empty record as for an unknown id.
        QVERIFY(controller->getGroupInfo(id).name.isEmpty());
        // The switch sits on a shared instance, so it is set back before the test ends.
        XS_LocalControl::instance()->setServiceNull(XS_LocalControl::Group, false);
    }

    void detailWindowPerGroup()
    {
        const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance();
        controller->slotShowGroupDetail("G1");
        controller->slotShowGroupDetail("G1");
        // Two requests for the same id leave one window; a different id, G2 below, adds a second.
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().size(), 1);
        controller->slotShowGroupDetail("G2");
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().size(), 2);
        // An empty id, or a group without an object: no window.
        controller->slotShowGroupDetail(QString());
        controller->slotShowGroupDetail("G9");
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().size(), 2);
        // Closing drops the key: the next request builds a new window.
        for (auto* window : visibleWindows<KQ_Group_WGroupDetailWidget>())
            window->close();
        QCoreApplication::processEvents();
        // Windows are registered under "group_" plus the group id. The key may go a little after
        // the close, so the check is repeated while events run.
        QTRY_VERIFY(!KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("group_G1")));
        controller->slotShowGroupDetail("G1");
        QCOMPARE(visibleWindows<KQ_Group_WGroupDetailWidget>().size(), 1);
        visibleWindows<KQ_Group_WGroupDetailWidget>().first()->close();
    }

    void invitationAndRequestPopUps()
    {
        const QSharedPointer<KQ_Group> controller = KQ_Group::getInstance();
        CountingSound sounds;
        // Me is not a member of G3, the situation in which an invitation makes sense.
        controller->slotInvitationComing("G3");
        QCOMPARE(visibleWindows<KQ_Group_WPromptDoubleKey>().size(), 1);
        KQ_Group_WPromptDoubleKey* invitation = visibleWindows<KQ_Group_WPromptDoubleKey>().first();
        QCOMPARE(invitation->groupNameText(), QStringLiteral("Closed"));
        QVERIFY(invitation->messageText().startsWith(QStringLiteral("管理员")));
        // Emptying the log first leaves just the calls made by the click to be searched.
        XS_LocalControl::instance()->takeLog();
        invitation->findChild<QPushButton*>("m_btnAccept")->click();
        bool accepted = false;
        // Other calls may be logged beside the expected one, so a match anywhere counts. value(0)
        // gives an empty variant for an entry without arguments, where at(0) would assert.
        for (const auto& entry : XS_LocalControl::instance()->takeLog())
            accepted |= entry.op == QStringLiteral("XS_GroupService::acceptInvitation") && entry.args.value(0) == QStringLiteral("G3");
        QVERIFY(accepted);

        controller->slotRequestComing("G1", Fay, "Fay", "let me in");
        KQ_Group_WPromptDoubleKey* request = visibleWindows<KQ_Group_WPromptDoubleKey>().last();
        QCOMPARE(request->messageText(), QStringLiteral("Fay请求加入群组"));
        XS_LocalControl::instance()->takeLog();
        // Closing the request box is not neutral: it sends a rejection naming Fay, the person who
        // asked.
        request->findChild<QPushButton*>("m_btnClose")->click();
        bool rejected = false;
        for (const auto& entry : XS_LocalControl::instance()->takeLog())
            rejected |= entry.op == QStringLiteral("XS_Group::rejectRequest") && entry.args.contains(Fay);
        QVERIFY(rejected);
        // The sound setting is on here, so the silence belongs to these two pop-ups themselves.
        QVERIFY(sounds.played.isEmpty());
    }

    // A member who is not the owner: removal, edit and hand-over are refused with a code.
    void memberRightsCheckedByTheBackend()
    {
        const XS_GroupSP open = groupOf("G2");
        // Confirms the starting point; with an owner the refusals below would prove nothing.
        QVERIFY(open && !open->isOwner());
        QSignalSpy removed(open.data(), &XS_Group::sigRmvMemberRst);
        QSignalSpy modified(open.data(), &XS_Group::sigModifyGroupRst);
        open->removeMembers({Eve});
        // The change is made in a local copy, so the group's own record would change only through
        // modifyInfo.
        XS_GroupInfo forged = open->getInfo();
        forged.name = "Mine";
        open->modifyInfo(forged);
        // The hand-over is refused at once by its return value, whereas removal and edit report
        // their refusal later through signals.
        QVERIFY(open->transferAdmin(Eve) != 0);
        QTRY_COMPARE(removed.size(), 1);
        QTRY_COMPARE(modified.size(), 1);
        // The two signals carry their code in different places: the second argument for a removal,
        // the first for an edit.
        QVERIFY(removed.first().at(1).toInt() != 0);
        QVERIFY(modified.first().first().toInt() != 0);
        // Lets work still under way finish, so that a late change would be caught by the checks on
        // name, owner and members.
        KqContactWorld::drain();
        QCOMPARE(open->getInfo().name, QStringLiteral("Open"));
        QCOMPARE(open->getInfo().adminAccount, Bob);
        QVERIFY(open->getMemberIds().contains(Eve));
    }
};

KQ_TEST_MAIN(TestGroupController)
#include "tst_group_controller.moc"
