// Fixed chat groups: membership, joining by policy, invitations both ways with their codes,
// removals, rights of the administrator checked by the service, creation within the limit,
// dismissal, search pages, and what survives a restart.
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_testsession.h"
#include "xs_testworld.h"

#include <QDir>
#include <QSignalSpy>

namespace {

// Asked of the factory on each call instead of being kept, so a test that closes the world and
// starts it again, as createdGroupSurvivesARestart does, works with whatever service the factory
// hands out then.
XS_GroupServiceSP groups()
{
    return XS_GroupFactory::getService();
}

// Fills in the account alone and leaves the name empty; the order is kept and an empty list gives
// an empty list. The service has to find names itself, as the answer naming Carol in
// invitationsByTheUser shows.
QList<XS_MemberInfo> members(const QStringList& accounts)
{
    QList<XS_MemberInfo> out;
    for (const QString& a : accounts)
        out.append(XS_MemberInfo{a, QString()});
    return out;
}

QString acc(const char* account)
{
    return QString::fromLatin1(account);
}

} // namespace

class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and again before each row of its data. The tests
    // lean on that: removalsAndRights takes Bob out of G1 and administratorOperations leaves it,
    // yet later functions expect G1 as it was at the start.
    void init()
    {
        QVERIFY(!XsSession::start().isEmpty());
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
    }

    void membership()
    {
        QCOMPARE(groups()->getMyGroupIds(), QStringList{QStringLiteral("G1")});
        QVERIFY(groups()->getGroup(QStringLiteral("G9")).isNull());
        const XS_GroupSP team = groups()->getGroup(QStringLiteral("G1"));
        QCOMPARE(groups()->getGroup(QStringLiteral("G1")), team);
        QCOMPARE(team->isOwner(), 1);
        QCOMPARE(team->getGroupState(), 1);
        QCOMPARE(team->getMemberIds(), (QStringList{acc(XsSession::Alice), acc(XsSession::Bob)}));
        // The short number is enough to find a member; the invitees further down are written with
        // the +375 prefix. Join state 0 means joined, while 1, seen in the invitation tests, means
        // invited and not yet in.
        const XS_GroupMemberSP bob = team->getMember(QStringLiteral("290000002"));
        QVERIFY(bob);
        QCOMPARE(bob->getJoinState(), 0);
        QCOMPARE(bob->isAdmin(), 0);
        QCOMPARE(bob->isPersonalContact(), 1);
        QCOMPARE(bob->getState(), 1);
        QVERIFY(team->getMember(acc(XsSession::Carol)).isNull());
        // A group the user is not in is still there, for searches and invitations.
        const XS_GroupSP open = groups()->getGroup(QStringLiteral("G2"));
        QCOMPARE(open->getGroupState(), 0);
        QCOMPARE(open->isOwner(), 0);
        QCOMPARE(open->getInfo().name, QStringLiteral("Open"));
    }

    // The result is what sigRequestGroupRst carries, and member is whether Alice is in once that
    // answer has come. In these rows 37 stands for being in, at once or already, 32 for a group
    // that takes no requests, 10 for a full one, and 0 for a request that was passed on and still
    // waits.
    void joinByPolicy_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("member");
        QTest::newRow("anyone may join") << "G2" << 37 << true;
        QTest::newRow("nobody may join") << "G3" << 32 << false;
        QTest::newRow("group full") << "G5" << 10 << false;
        QTest::newRow("verification: waits for the administrator") << "G4" << 0 << false;
        QTest::newRow("already a member") << "G1" << 37 << true;
    }

    // requestJoin returns 0 when the request was taken up, which says nothing about the outcome:
    // that comes later through sigRequestGroupRst. The spies are made first, since a spy records
    // only what is emitted after its construction.
    void joinByPolicy()
    {
        QFETCH(QString, groupId);
        QFETCH(int, result);
        QFETCH(bool, member);
        QSignalSpy answer(groups().data(), &XS_GroupService::sigRequestGroupRst);
        QSignalSpy changed(groups().data(), &XS_GroupService::sigGroupChanged);
        const XS_GroupSP group = groups()->getGroup(groupId);
        QCOMPARE(group->requestJoin(QStringLiteral("let me in")), 0);
        QCOMPARE(answer.size(), 0);
        QTRY_COMPARE(answer.size(), 1);
        QCOMPARE(answer.first(), (QList<QVariant>{groupId, result}));
        QCOMPARE(group->getGroupState(), member ? 1 : 0);
        // The second argument of sigGroupChanged tells the kind of change: 0 when the user comes
        // in, 1 when the group's data change and 2 when the user is out or the group is gone. A
        // request to G1, where Alice is a member already, is still told once with 0.
        QCOMPARE(changed.size(), result == 37 ? 1 : 0);
        if (result == 37)
            QCOMPARE(changed.first(), (QList<QVariant>{groupId, 0}));
        if (groupId == QLatin1String("G4")) {
            // The administrator accepts later.
            QSignalSpy request(groups().data(), &XS_GroupService::sigRequestRst);
            // The event names only the group and the answer, 1 for accepted. The signal checked
            // below also carries the group's name and its administrator, which the service has to
            // add from its own data.
            XS_LocalControl::instance()->groupEvent(QStringLiteral("sigRequestRst"), {groupId, 1});
            QTRY_COMPARE(request.size(), 1);
            QCOMPARE(request.first(), (QList<QVariant>{groupId, QStringLiteral("Verify"), acc(XsSession::Bob), 1}));
            QCOMPARE(group->getGroupState(), 1);
            QVERIFY(groups()->getMyGroupIds().contains(groupId));
        }
    }

    void invitationsByTheUser_data()
    {
        QTest::addColumn<QStringList>("invitees");
        QTest::addColumn<int>("result");
        // G1 has room for 4 and holds Alice and Bob.
        QTest::newRow("one person") << QStringList{"+375290000003"} << 0;
        QTest::newRow("empty list") << QStringList{} << 0;
        // Worked out: 2 members and 3 invitees make 5, over the 4 places, so the answer is 10. In
        // the next row 2 and 2 would just fit, but the test first leaves an invitation to Carol
        // open, which makes 5 and gives the separate code 18.
        QTest::newRow("more than the room") << QStringList{"+375291000010", "+375291000011", "+375291000012"} << 10;
        QTest::newRow("room only without open invitations") << QStringList{"+375291000010", "+375291000011"} << 18;
        QTest::newRow("no account of the service") << QStringList{"+375299999999"} << 5;
    }

    void invitationsByTheUser()
    {
        QFETCH(QStringList, invitees);
        QFETCH(int, result);
        const XS_GroupSP team = groups()->getGroup(QStringLiteral("G1"));
        if (result == 18) {   // an open invitation takes one place
            team->inviteMembers(members({acc(XsSession::Carol)}));
            // Drained before the spy is made, so the answer to Carol's invitation is not counted
            // as the answer under test.
            XsSession::drain();
        }
        QSignalSpy answer(team.data(), &XS_Group::sigInviteMemberRst);
        QCOMPARE(team->inviteMembers(members(invitees)), 0);
        QCOMPARE(answer.size(), 0);
        QTRY_COMPARE(answer.size(), 1);
        QCOMPARE(answer.first(), (QList<QVariant>{invitees, result}));
        // A refusal is whole: with a result other than 0 none of the invitees may appear in the
        // group, not even those there was room for.
        for (const QString& a : invitees) {
            const XS_GroupMemberSP m = team->getMember(a);
            QCOMPARE(!m.isNull(), result == 0);
            if (m)
                QCOMPARE(m->getJoinState(), 1);   // invited, not yet joined
        }
        // Only the row with one person goes on. The refused rows have nobody to answer, and the
        // empty list, though it succeeds with 0, has no first element to read below.
        if (result != 0 || invitees.isEmpty())
            return;

        // The invitee takes it.
        QSignalSpy serviceAnswer(groups().data(), &XS_GroupService::sigInvitationRst);
        QSignalSpy entered(team.data(), &XS_Group::sigMemberEntered);
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigInvitationRst"), {QStringLiteral("G1"), invitees.first(), 1});
        QTRY_COMPARE(entered.size(), 1);
        QCOMPARE(serviceAnswer.first(), (QList<QVariant>{QStringLiteral("G1"), invitees.first(), QStringLiteral("Carol"), 1}));
        QCOMPARE(team->getMember(invitees.first())->getJoinState(), 0);
    }

    // G3 refuses requests with 32 in joinByPolicy, yet an invitation by its administrator still
    // lets Alice in. While it is open she is listed in the group with join state 1.
    void invitationToTheUser()
    {
        const XS_GroupSP closed = groups()->getGroup(QStringLiteral("G3"));
        XS_LocalControl::instance()->groupInvite(QStringLiteral("G3"), acc(XsSession::Bob));
        QCOMPARE(closed->getMember(acc(XsSession::Alice))->getJoinState(), 1);

        QSignalSpy answer(groups().data(), &XS_GroupService::sigAcceptInvitationRst);
        QSignalSpy changed(groups().data(), &XS_GroupService::sigGroupChanged);
        // Three calls in a row before the event loop runs; the answers must come in the order of
        // the calls. The first takes the invitation (0), the second finds it used up (19), and the
        // third names a group that does not exist (25).
        groups()->acceptInvitation(QStringLiteral("G3"));
        groups()->acceptInvitation(QStringLiteral("G3"));   // answered already: expired
        groups()->acceptInvitation(QStringLiteral("G9"));
        QTRY_COMPARE(answer.size(), 3);
        QCOMPARE(answer.at(0), (QList<QVariant>{QStringLiteral("G3"), 0}));
        QCOMPARE(answer.at(1), (QList<QVariant>{QStringLiteral("G3"), 19}));
        QCOMPARE(answer.at(2), (QList<QVariant>{QStringLiteral("G9"), 25}));
        QCOMPARE(changed.first(), (QList<QVariant>{QStringLiteral("G3"), 0}));
        QCOMPARE(closed->getGroupState(), 1);

        // Refusing drops the invitation without a trace.
        XS_LocalControl::instance()->groupInvite(QStringLiteral("G4"), acc(XsSession::Bob));
        groups()->rejectInvitation(QStringLiteral("G4"));
        QVERIFY(groups()->getGroup(QStringLiteral("G4"))->getMember(acc(XsSession::Alice)).isNull());
    }

    void removalsAndRights()
    {
        const XS_GroupSP team = groups()->getGroup(QStringLiteral("G1"));
        QSignalSpy removed(team.data(), &XS_Group::sigRmvMemberRst);
        team->removeMembers({acc(XsSession::Bob)});
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(removed.first(), (QList<QVariant>{QStringList{acc(XsSession::Bob)}, 0}));
        QVERIFY(team->getMember(acc(XsSession::Bob)).isNull());

        // In a group of Bob's, Alice is a member only: the service refuses the administrator's
        // operations with a code instead of silence.
        const XS_GroupSP open = groups()->getGroup(QStringLiteral("G2"));
        // G2 lets anyone in, so after the drain Alice is an ordinary member, and the refusals that
        // follow come from her lacking the administrator's rights and not from being outside the
        // group.
        open->requestJoin(QString());
        XsSession::drain();
        QSignalSpy rmv(open.data(), &XS_Group::sigRmvMemberRst);
        QSignalSpy inv(open.data(), &XS_Group::sigInviteMemberRst);
        QSignalSpy mod(open.data(), &XS_Group::sigModifyGroupRst);
        QSignalSpy acceptReq(open.data(), &XS_Group::sigAcceptRequestRst);
        QSignalSpy dismissed(groups().data(), &XS_GroupService::sigDismissGroupRst);
        open->removeMembers({acc(XsSession::Carol)});
        open->inviteMembers(members({acc(XsSession::Dave)}));
        // A copy, so changing the name here does not touch the group; modifyInfo alone would carry
        // it over. Since that is refused, getInfo must still answer Open further down.
        XS_GroupInfo takeover = open->getInfo();
        takeover.name = QStringLiteral("Mine now");
        open->modifyInfo(takeover);
        open->acceptRequest(acc(XsSession::Dave));
        open->dismiss();
        QCOMPARE(open->transferAdmin(acc(XsSession::Alice)), 1);
        QTRY_COMPARE(dismissed.size(), 1);
        XsSession::drain();
        // These signals end with the result whatever comes before it, so one loop can read them
        // all; 4 is the refusal for want of rights.
        for (QSignalSpy* spy : {&rmv, &inv, &mod, &acceptReq})
            QCOMPARE(spy->first().last().toInt(), 4);
        QCOMPARE(dismissed.first().last().toInt(), 4);
        QCOMPARE(open->getInfo().name, QStringLiteral("Open"));
        QVERIFY(open->getMember(acc(XsSession::Carol)));

        // The administrator removes the user.
        QSignalSpy memberRemoved(groups().data(), &XS_GroupService::sigMemberRemoved);
        QSignalSpy changed(groups().data(), &XS_GroupService::sigGroupChanged);
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigMemberRemoved"), {QStringLiteral("G2")});
        QTRY_COMPARE(memberRemoved.size(), 1);
        QCOMPARE(memberRemoved.first(), (QList<QVariant>{QStringLiteral("G2"), QStringLiteral("Open"), acc(XsSession::Bob)}));
        QCOMPARE(changed.last(), (QList<QVariant>{QStringLiteral("G2"), 2}));
        QCOMPARE(open->getGroupState(), 0);
    }

    // The order matters: the operations that need the administrator's rights run first, then the
    // rights go to Bob, and only then can Alice leave. The same leave that returns 1 at the start
    // returns 0 at the end.
    void administratorOperations()
    {
        const XS_GroupSP team = groups()->getGroup(QStringLiteral("G1"));
        QCOMPARE(team->leave(), 1);   // the administrator hands over first

        QSignalSpy modified(team.data(), &XS_Group::sigModifyGroupRst);
        QSignalSpy changed(groups().data(), &XS_GroupService::sigGroupChanged);
        XS_GroupInfo info = team->getInfo();
        info.name = QStringLiteral("Team A");
        info.joinPolicy = 2;
        QCOMPARE(team->modifyInfo(info), 0);
        QTRY_COMPARE(modified.size(), 1);
        QCOMPARE(modified.first().first().toInt(), 0);
        QCOMPARE(changed.first(), (QList<QVariant>{QStringLiteral("G1"), 1}));
        QCOMPARE(team->getInfo().name, QStringLiteral("Team A"));

        // Join requests from others.
        XS_LocalControl::instance()->groupJoinRequest(QStringLiteral("G1"), acc(XsSession::Carol), QString(), QStringLiteral("hi"));
        QSignalSpy accepted(team.data(), &XS_Group::sigAcceptRequestRst);
        QSignalSpy entered(team.data(), &XS_Group::sigMemberEntered);
        team->acceptRequest(acc(XsSession::Carol));
        // Called before the first answer is out, yet the request is already used up: the answers
        // are 0 and then 19, the code an expired invitation gets too.
        team->acceptRequest(acc(XsSession::Carol));   // answered already
        QTRY_COMPARE(accepted.size(), 2);
        QCOMPARE(accepted.at(0).first().toInt(), 0);
        QCOMPARE(accepted.at(1).first().toInt(), 19);
        QCOMPARE(entered.first().first().toString(), acc(XsSession::Carol));

        QSignalSpy mask(team.data(), &XS_Group::sigMsgFilterMaskChanged);
        team->setMsgFilterMask(1);
        QTRY_COMPARE(mask.size(), 1);
        QCOMPARE(team->getMsgFilterMask(), 1);

        QSignalSpy admin(groups().data(), &XS_GroupService::sigGroupAdminChanged);
        QCOMPARE(team->transferAdmin(acc(XsSession::Dave)), 1);   // no member
        QCOMPARE(team->transferAdmin(acc(XsSession::Bob)), 0);
        QTRY_COMPARE(admin.size(), 1);
        QCOMPARE(admin.first(), (QList<QVariant>{QStringLiteral("G1"), acc(XsSession::Bob)}));
        QCOMPARE(team->isOwner(), 0);

        QSignalSpy removed(groups().data(), &XS_GroupService::sigMemberRemoved);
        changed.clear();
        QCOMPARE(team->leave(), 0);
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(changed.last(), (QList<QVariant>{QStringLiteral("G1"), 2}));
        QVERIFY(groups()->getMyGroupIds().isEmpty());
    }

    void createWithinTheLimitAndDismiss()
    {
        QSignalSpy created(groups().data(), &XS_GroupService::sigCreateGroupRst);
        QSignalSpy appeared(groups().data(), &XS_GroupService::sigGroupCreated);
        QSignalSpy timedOut(groups().data(), &XS_GroupService::sigCreateGroupTimeOut);
        // Without a name the call returns 1 on the spot and no sigCreateGroupRst follows, so the
        // first answer the spy sees belongs to Second.
        QCOMPARE(groups()->createGroup(QString(), QString(), QString(), 1, {}), 1);
        QCOMPARE(groups()->createGroup(QStringLiteral("Second"), QStringLiteral("s"), QString(), 0, members({acc(XsSession::Carol)})), 0);
        QTRY_COMPARE(created.size(), 1);
        const QString id = created.first().first().toString();
        QCOMPARE(created.first().last().toInt(), 0);
        QCOMPARE(appeared.first().first().toString(), id);
        QCOMPARE(groups()->getMyGroupIds(), (QStringList{QStringLiteral("G1"), id}));
        const XS_GroupSP second = groups()->getGroup(id);
        QCOMPARE(second->isOwner(), 1);
        QCOMPARE(second->getMember(acc(XsSession::Carol))->getJoinState(), 1);

        // The limit of owned groups is 2 in this world.
        groups()->createGroup(QStringLiteral("Third"), QString(), QString(), 0, {});
        QTRY_COMPARE(created.size(), 2);
        QCOMPARE(created.last().last().toInt(), 9);
        // A forced result of -1 makes the next createGroup end in sigCreateGroupTimeOut. It goes
        // before the limit, which would otherwise give 9 here again; as no group came about, the
        // signal identifies the attempt by its name.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_GroupService::createGroup"), -1);
        groups()->createGroup(QStringLiteral("Lost"), QString(), QString(), 0, {});
        QTRY_COMPARE(timedOut.size(), 1);
        QCOMPARE(timedOut.first().first().toString(), QStringLiteral("Lost"));

        QSignalSpy dismissRst(groups().data(), &XS_GroupService::sigDismissGroupRst);
        QSignalSpy dismissed(groups().data(), &XS_GroupService::sigGroupDismissed);
        QSignalSpy changed(groups().data(), &XS_GroupService::sigGroupChanged);
        QCOMPARE(second->dismiss(), 0);
        QTRY_COMPARE(dismissed.size(), 1);
        QCOMPARE(dismissRst.first(), (QList<QVariant>{id, QStringLiteral("Second"), acc(XsSession::Alice), 0}));
        QCOMPARE(dismissed.first(), (QList<QVariant>{id, QStringLiteral("Second"), acc(XsSession::Alice)}));
        QCOMPARE(changed.last(), (QList<QVariant>{id, 2}));
        QVERIFY(groups()->getGroup(id).isNull());
        QCOMPARE(groups()->getMyGroupIds(), QStringList{QStringLiteral("G1")});
    }

    // Pages count from 1. The keyword 10 fits the numbers of five groups, so pages of two hold G1
    // and G2, then two more, then G5 alone, and page 4 is empty. An empty keyword finds nothing,
    // not everything.
    void searchPages_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("number, first page") << "10" << 1 << 2 << QStringList{"G1", "G2"};
        QTest::newRow("number, last page") << "10" << 3 << 2 << QStringList{"G5"};
        QTest::newRow("number, past the end") << "10" << 4 << 2 << QStringList{};
        QTest::newRow("name, any case") << "VERIFY" << 1 << 40 << QStringList{"G4"};
        QTest::newRow("nothing") << "zzz" << 1 << 40 << QStringList{};
        QTest::newRow("empty keyword") << "" << 1 << 40 << QStringList{};
    }

    void searchPages()
    {
        QFETCH(QString, keyword);
        QFETCH(int, page);
        QFETCH(int, pageSize);
        QFETCH(QStringList, ids);
        // Page, size and keyword are fixed when the task is made, and the search begins with
        // start, which leaves time to attach the spy. The number reported is that of the page: 2
        // on the first page for the keyword 10, not 5.
        const XS_GroupSearchSP task = groups()->createGroupSearch(page, pageSize, keyword);
        QSignalSpy spy(task.data(), &XS_GroupSearch::sigSearchGroupRst);
        task->start();
        QCOMPARE(spy.size(), 0);
        QTRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy.first(), (QList<QVariant>{int(ids.size()), 0}));   // number found first
        QList<XS_GroupInfo> results;
        task->getResults(results);
        QStringList got;
        for (const XS_GroupInfo& info : results) {
            got.append(info.groupId);
            QCOMPARE(task->getGroup(info)->getGroupId(), info.groupId);
        }
        QCOMPARE(got, ids);
    }

    void createdGroupSurvivesARestart()
    {
        const QString dataDir = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir);
        QSignalSpy created(groups().data(), &XS_GroupService::sigCreateGroupRst);
        groups()->createGroup(QStringLiteral("Kept"), QString(), QString(), 1, {});
        QTRY_COMPARE(created.size(), 1);
        const QString id = created.first().first().toString();
        // Sign out, let pending work finish, close the world, then start on the same directory:
        // only what was stored can bring the group back.
        XS_LoginFactory::getService()->logout();
        XsSession::drain();
        XS_LocalBackend::instance()->closeWorld();
        QCOMPARE(XsTest::startBase(dataDir), 0);
        QVERIFY(XsSession::signIn(XsSession::Alice, QStringLiteral("alice-pw")));
        QCOMPARE(groups()->getMyGroupIds(), (QStringList{QStringLiteral("G1"), id}));
        QCOMPARE(groups()->getGroup(id)->getInfo().name, QStringLiteral("Kept"));
    }
};

KQ_TEST_MAIN(TestGroups)
#include "tst_groups.moc"
