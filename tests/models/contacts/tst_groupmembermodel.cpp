// The group member model against the local backend: what owners and other members see, the order
// administrator -> member -> invited, invitations and their failures, answers to invitations,
// administrator changes, picked people and the own row, and members the group object cannot give.
#include "kq_contactmodelworld.h"
#include "kq_model_groupmembercontactitemdata.h"
#include "kq_model_groupmembermodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_group.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace KqContactWorld;

namespace {

// Yan and Zed belong to neither group of memberWorld(), which makes them free to be picked as
// newcomers.
const QString Bob = QStringLiteral("+375291000002");
const QString Carol = QStringLiteral("+375291000003");
const QString Dan = QStringLiteral("+375291000004");
const QString Eve = QStringLiteral("+375291000005");
const QString Yan = QStringLiteral("+375291000008");
const QString Zed = QStringLiteral("+375291000009");

// Two groups seen from both sides: the user owns G1 and is a plain member of Bob's G2. The owner
// is passed on its own and not repeated in the member list, so G1 has three joined members: the
// user, Bob and Dan.
QByteArray memberWorld()
{
    const QJsonArray people{person(Bob, "Bob"), person(Carol, "Carol"), person(Dan, "Dan"),
                            person(Eve, "Eve"), person(Yan, "Yan"),     person(Zed, "Zed")};
    // Bob alone is in the user's contacts, with a remark name; texts() expects both to show in his
    // row.
    const QJsonArray contactGroups{QJsonObject{{"name", "Friends"}, {"members", QJsonArray{QJsonObject{{"account", Bob}, {"remarkName", "Bobby"}}}}}};
    const QJsonArray presence{QJsonObject{{"account", Me}, {"status", 0}, {"avatarPath", "/avatars/me.png"}},
                              QJsonObject{{"account", Bob}, {"status", 0}, {"avatarPath", "/avatars/bob.png"}}};
    // joinState 1 marks someone invited who has not joined. A plain account string in the member
    // list stands for a joined member.
    const QJsonObject invitedCarol{{"account", Carol}, {"joinState", 1}};
    const QJsonArray groups{chatGroup("G1", "101", "Team", Me, 1, QJsonArray{Bob, invitedCarol, Dan}),
                            chatGroup("G2", "102", "Open", Bob, 1, QJsonArray{Me, invitedCarol, Eve})};
    return world(people, contactGroups, presence, groups);
}

// The cast gives null for a row of another type, and the callers use the result unchecked, so the
// row must exist and hold a member.
QSharedPointer<KQ_Model_GroupMemberContactItemData> rowAt(KQ_Model_GroupMemberModel& model, int row)
{
    return qSharedPointerObjectCast<KQ_Model_GroupMemberContactItemData>(model.itemData(model.index(row, 0)));
}

// Accounts in row order, with invited people included, so one comparison checks both the
// membership and the sorting.
QStringList accounts(KQ_Model_GroupMemberModel& model)
{
    QStringList out;
    model.memberAccounts(out);
    return out;
}

// Looks the person up in the contact service, as the source of a picked entry, so it works only
// after init() has started the local world.
KQ_Model_EtpContactData picked(const QString& account)
{
    XS_ContactData data;
    XS_ContactFactory::getService()->getContactInfo(account, data);
    return KQ_Model_EtpContactData(data);
}

} // namespace

class TestGroupMemberModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // An empty return value means the world did not start; QtTest then skips the test
        // function.
        QVERIFY(!start(memberWorld()).isEmpty());
    }

    void ownerAndMember_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<bool>>("inviting");
        // Only the owner sees the people still invited; they never count.
        QTest::newRow("owner") << "G1" << QStringList{Me, Bob, Dan, Carol} << QList<bool>{false, false, false, true};
        // Carol is invited to G2 too, but the user does not own that group, so she has no row. Bob
        // as administrator comes before the user.
        QTest::newRow("member") << "G2" << QStringList{Bob, Me, Eve} << QList<bool>{false, false, false};
    }

    void ownerAndMember()
    {
        QFETCH(QString, groupId);
        QFETCH(QStringList, rows);
        QFETCH(QList<bool>, inviting);
        KQ_Model_GroupMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Attached before setGroup(), because the first count is announced from within that call.
        QSignalSpy counted(&model, &KQ_Model_GroupMemberModel::sigMemberNumChanged);
        model.setGroup(groupId);
        QCOMPARE(model.group()->getGroupId(), groupId);
        QCOMPARE(accounts(model), rows);
        QList<bool> shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(rowAt(model, row)->isInviting());
        QCOMPARE(shown, inviting);
        QVERIFY(rowAt(model, 0)->isAdmin());
        QCOMPARE(counted.size(), 1);
        // The owner sees four rows, but Carol is still invited: 4 - 1 = 3. In G2 the three rows
        // are three joined members.
        QCOMPARE(counted.first(), (QVariantList{3, 3}));
    }

    void texts()
    {
        KQ_Model_GroupMemberModel model;
        model.setGroup("G1");
        const auto me = rowAt(model, 0);
        const auto bob = rowAt(model, 1);
        QCOMPARE(bob->name(), QStringLiteral("Bob"));
        // Despite its name, presenceText() carries the remark name from the user's contacts, not a
        // status.
        QCOMPARE(bob->presenceText(), QStringLiteral("Bobby"));
        QCOMPARE(bob->avatarPath(), QStringLiteral("/avatars/bob.png"));
        QCOMPARE(bob->isPersonalContact(), 1);
        // The own row shows the own avatar and no remark name.
        QCOMPARE(me->avatarPath(), QStringLiteral("/avatars/me.png"));
        QCOMPARE(me->presenceText(), QString());
        QList<XS_MemberInfo> infos;
        model.memberInfos(infos);
        // Carol is among the four, so this list includes open invitations, unlike the member
        // count.
        QCOMPARE(infos.size(), 4);
        QCOMPARE(infos.at(1).account, Bob);
        QCOMPARE(infos.at(1).name, QStringLiteral("Bob"));
    }

    void invitations_data()
    {
        QTest::addColumn<int>("code");   // -1: the service accepts
        QTest::addColumn<bool>("reported");
        QTest::newRow("sent") << -1 << false;
        QTest::newRow("group full (10)") << 10 << true;
        QTest::newRow("full with open invitations (18)") << 18 << true;
        // The row of the invited person disappears with this code as well; what is missing is the
        // signal for the user.
        QTest::newRow("other refusals (5) are silent") << 5 << false;
    }

    void invitations()
    {
        QFETCH(int, code);
        QFETCH(bool, reported);
        KQ_Model_GroupMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setGroup("G1");
        // Both spies start after setGroup(), so the count announced there is left out and an empty
        // spy means that nothing changed.
        QSignalSpy counted(&model, &KQ_Model_GroupMemberModel::sigMemberNumChanged);
        QSignalSpy refused(&model, &KQ_Model_GroupMemberModel::sigInviteMemberRst);
        // Picked people are rows at once, after the members; a listed account gets no second row.
        model.addContacts({picked(Zed), picked(Bob)});
        // Two people are picked but one row is added: Bob is already a member, and Zed goes behind
        // Carol, the last one invited.
        QCOMPARE(accounts(model), (QStringList{Me, Bob, Dan, Carol, Zed}));
        QVERIFY(rowAt(model, 4)->isInviting());
        // A picked person has a row before the group knows them, so code that uses member() must
        // expect null here.
        QVERIFY(rowAt(model, 4)->member().isNull());

        if (code >= 0)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_Group::inviteMembers"), code);
        // The call returns 0 even in the rows where the service refuses: 0 means the request was
        // sent, and the refusal follows as an event. Hence the drain before checking.
        QCOMPARE(model.group()->inviteMembers({XS_MemberInfo{Zed, "Zed"}}), 0);
        drain();
        if (code < 0) {
            // The row takes the member object; still invited, so not counted.
            QCOMPARE(accounts(model), (QStringList{Me, Bob, Dan, Carol, Zed}));
            QVERIFY(!rowAt(model, 4)->member().isNull());
            QVERIFY(rowAt(model, 4)->isInviting());
            QVERIFY(!counted.isEmpty());
            QCOMPARE(counted.last(), (QVariantList{3, 3}));
        } else {
            // The provisional row of Zed is taken back. Zed was not counted while invited, so
            // removing the row changes no number and emits no count.
            QCOMPARE(accounts(model), (QStringList{Me, Bob, Dan, Carol}));
            QVERIFY(counted.isEmpty());
        }
        QCOMPARE(refused.size(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(refused.first().first().toInt(), code);
    }

    void invitationAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("joined");
        // Accepting turns Carol from invited to joined, 3 + 1 = 4, and she keeps her place.
        // Refusing (2) removes her row and leaves 3.
        QTest::newRow("accepted") << 1 << QStringList{Me, Bob, Dan, Carol} << 4;
        QTest::newRow("refused") << 2 << QStringList{Me, Bob, Dan} << 3;
    }

    void invitationAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, rows);
        QFETCH(int, joined);
        KQ_Model_GroupMemberModel model;
        model.setGroup("G1");
        QSignalSpy counted(&model, &KQ_Model_GroupMemberModel::sigMemberNumChanged);
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigInvitationRst"), {"G1", Carol, answer});
        drain();
        QCOMPARE(accounts(model), rows);
        // A refusal need not announce a count, since the number stays the same; then the starting
        // value 3 stands in for it.
        const int last = counted.isEmpty() ? 3 : counted.last().first().toInt();
        QCOMPARE(last, joined);
    }

    void administratorChanges()
    {
        KQ_Model_GroupMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setGroup("G1");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Another group's administrator: nothing here.
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigGroupAdminChanged"), {"G2", Eve});
        drain();
        QVERIFY(changed.isEmpty());
        QCOMPARE(accounts(model), (QStringList{Me, Bob, Dan, Carol}));
        // This group's new administrator goes to the top.
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigGroupAdminChanged"), {"G1", Dan});
        drain();
        // Dan moves to the top and the user drops to an ordinary member; the others keep their
        // order, with the invited Carol last.
        QCOMPARE(accounts(model), (QStringList{Dan, Me, Bob, Carol}));
        // Four signals for four rows. A model that reported the whole range in one signal would
        // fail here, although a view would look the same.
        QCOMPARE(changed.size(), 4);
    }

    void membersWithoutObjects()
    {
        // The group object cannot give Bob's member object, nor Dan's at first.
        XS_LocalControl* control = XS_LocalControl::instance();
        // The account after the slash limits the null answer to one member, so Carol's object can
        // still be fetched.
        control->setGetterNull(QStringLiteral("XS_Group::getMember/") + Bob);
        control->setGetterNull(QStringLiteral("XS_Group::getMember/") + Dan);
        KQ_Model_GroupMemberModel model;
        model.setGroup("G1");
        // Members without an object are left out instead of getting an empty row, and the loop
        // goes on to those behind them.
        QCOMPARE(accounts(model), (QStringList{Me, Carol}));
        QVERIFY(model.group()->getMember(Carol));

        // A change of members lists whoever can be listed, past the account without an object.
        control->setGetterNull(QStringLiteral("XS_Group::getMember/") + Dan, false);
        model.slotGroupChanged();
        // Dan is added at the end, behind Carol, because rows already shown are not sorted again
        // here. Bob still has no object and stays out.
        QCOMPARE(accounts(model), (QStringList{Me, Carol, Dan}));
    }

    void pickedPeople()
    {
        // The invitation lists: picked people only, no group.
        KQ_Model_GroupMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A person typed in by number: no service number is set, so the row has to use the phone
        // number as its account.
        KQ_Model_EtpContactData noNumber;
        noNumber.contactData.number = QStringLiteral("+375299999999");
        noNumber.contactData.name = QStringLiteral("Typed");
        // setGroup() is not called in this test, so rows must work without a group object behind
        // them.
        model.addContacts({picked(Me), picked(Yan), noNumber, picked(Zed)});
        QCOMPARE(accounts(model), (QStringList{Me, Yan, "+375299999999", Zed}));

        // The user's own record is shown as administrator and as the own row.
        const auto me = rowAt(model, 0);
        QVERIFY(me->isAdmin());
        QCOMPARE(me->avatarPath(), QStringLiteral("/avatars/me.png"));
        QCOMPARE(me->presenceText(), QString());
        QVERIFY(!rowAt(model, 1)->isAdmin());

        // A cancelled pick goes by its service number; a row without one is never matched.
        model.removeMemberByServiceNumber(picked(Yan).contactData.serviceNumber);
        QCOMPARE(accounts(model), (QStringList{Me, "+375299999999", Zed}));
        // The argument equals the account of the typed row, yet the row stays: the comparison uses
        // the service number, which that row lacks.
        model.removeMemberByServiceNumber(QStringLiteral("+375299999999"));
        QCOMPARE(accounts(model), (QStringList{Me, "+375299999999", Zed}));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
KQ_TEST_MAIN(TestGroupMemberModel)
#include "tst_groupmembermodel.moc"
