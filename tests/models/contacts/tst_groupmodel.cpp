// The group list model and its rows against the local backend: the user's groups, creation with
// the owned-group limit, join requests by their codes, every group event, dismissal, operations
// only the owner may send, and the fixed answers of rows without a group object.
#include "kq_contactmodelworld.h"
#include "kq_model_groupgroupitemdata.h"
#include "kq_model_groupmodel.h"
#include "kq_model_groupsearchitemdata.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <functional>

using namespace KqContactWorld;

namespace {

const QString Bob = QStringLiteral("+375291000002");
const QString Carol = QStringLiteral("+375291000003");
const QString Dan = QStringLiteral("+375291000004");
const QString Eve = QStringLiteral("+375291000005");

// Describes a member who was asked to join but has not answered; rowsWithoutObject() checks that
// isInviting() is true for Carol, who is entered this way.
QJsonObject invited(const QString& account)
{
    return QJsonObject{{"account", account}, {"joinState", 1}};
}

QByteArray groupWorld()
{
    const QJsonArray people{person(Bob, "Bob"), person(Carol, "Carol"), person(Dan, "Dan"), person(Eve, "Eve")};
    // The user belongs to G1 as owner and to G2 as member, so the model starts with these two. G3
    // to G6 are Bob's and give each join request a different outcome. The extra 1 on G5 is its
    // size limit, which Bob alone already reaches.
    const QJsonArray groups{
        chatGroup("G1", "101", "Team", Me, 1, QJsonArray{Bob, Dan, invited(Carol)}),
        chatGroup("G2", "102", "Open", Bob, 1, QJsonArray{Me, Eve, invited(Carol)}),
        chatGroup("G3", "103", "Anyone", Bob, 1, QJsonArray{}),
        chatGroup("G4", "104", "Closed", Bob, 2, QJsonArray{}),
        chatGroup("G5", "105", "Full", Bob, 1, QJsonArray{}, 1),
        chatGroup("G6", "106", "Verify", Bob, 0, QJsonArray{}),
    };
    // The last argument is the limit of owned groups. G1 uses one of the two places, so one more
    // group can be created.
    return world(people, {}, {}, groups, 2);
}

XS_GroupServiceSP groups()
{
    return XS_GroupFactory::getService();
}

// Rows that are not group rows are skipped, because the cast gives null for them. Positions in
// this list match model rows only while the model holds nothing but groups, and rowOf() relies on
// that.
QStringList ids(KQ_Model_GroupModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        if (const auto item = qSharedPointerObjectCast<KQ_Model_GroupGroupItemData>(model.itemData(model.index(row, 0))))
            out.append(item->groupId());
    return out;
}

// Gives null for a group without a row. The tests dereference the result directly, so they use it
// for listed groups only.
QSharedPointer<KQ_Model_GroupGroupItemData> rowOf(KQ_Model_GroupModel& model, const QString& id)
{
    const int row = ids(model).indexOf(id);
    return row < 0 ? nullptr : qSharedPointerObjectCast<KQ_Model_GroupGroupItemData>(model.itemData(model.index(row, 0)));
}

// Taking the log also empties it, so each call returns what was sent since the previous one.
QStringList operationsLogged()
{
    QStringList out;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
        out.append(e.op);
    return out;
}

} // namespace

// The test data travels in a QVariant, which needs the function type to be known to the meta-type
// system. The macro has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::function<int(KQ_Model_GroupGroupItemData&)>)

class TestGroupModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(!start(groupWorld()).isEmpty());
    }

    void creationWithinTheLimit()
    {
        KQ_Model_GroupModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list is filled by an explicit init(), not by the constructor, and its success is
        // checked before the rows are.
        QVERIFY(model.init());
        QCOMPARE(ids(model), (QStringList{"G1", "G2"}));

        // In place before the first creation, so that an empty list after it proves that success
        // shows no message.
        ModalWatcher watcher;
        QSignalSpy created(groups().data(), &XS_GroupService::sigCreateGroupRst);
        // The 0 means that the request was accepted for sending. The outcome comes later by
        // signal, also for the second creation, which returns 0 and is then refused.
        QCOMPARE(groups()->createGroup("New", "", "", 1, {}), 0);
        QTRY_COMPARE(created.size(), 1);
        QCOMPARE(model.rowCount(), 3);   // the new group at the end
        // The backend chooses the id of the new group, so the test compares the two known ids and
        // checks the third row by the count alone.
        QCOMPARE(ids(model).mid(0, 2), (QStringList{"G1", "G2"}));
        QVERIFY(watcher.texts.isEmpty());

        // Two owned groups is the limit here.
        QCOMPARE(groups()->createGroup("More", "", "", 1, {}), 0);
        QTRY_COMPARE(created.size(), 2);
        // G1 and the group just created make 2 owned groups, so this third one is answered with
        // code 9.
        QCOMPARE(created.last().at(1).toInt(), 9);
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("您创建的群组已达到最大数量，无法再创建")));
        QCOMPARE(model.rowCount(), 3);
    }

    void joinRequests_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("joined (37)") << "G3" << 37 << QStringList{"G1", "G2", "G3"};
        QTest::newRow("joining forbidden (32)") << "G4" << 32 << QStringList{"G1", "G2"};
        // The group is open to joining like G3, but with a limit of one member there is no place
        // beside its owner.
        QTest::newRow("group full (10)") << "G5" << 10 << QStringList{"G1", "G2"};
    }

    void joinRequests()
    {
        QFETCH(QString, groupId);
        QFETCH(int, code);
        QFETCH(QStringList, after);
        KQ_Model_GroupModel model;
        QVERIFY(model.init());
        QSignalSpy answered(groups().data(), &XS_GroupService::sigRequestGroupRst);
        groups()->getGroup(groupId)->requestJoin(QStringLiteral("hello"));
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(answered.first().at(1).toInt(), code);
        // The answer to the request and the change of the list are separate steps; the spy may be
        // satisfied before the row has been added.
        drain();
        QCOMPARE(ids(model), after);
    }

    void groupEvents_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QStringList>("after");
        // The expected number is a row of the model before the event: 0 for G1 and 1 for G2.
        // Events that add or remove a row expect -1, since they are not announced as a repaint.
        QTest::addColumn<int>("refreshed");   // the row told to repaint, -1 none
        const QStringList both{"G1", "G2"};
        QTest::newRow("joined (kind 0)") << "sigGroupChanged" << QVariantList{"G3", 0} << QStringList{"G1", "G2", "G3"} << -1;
        QTest::newRow("again joined: one row") << "sigGroupChanged" << QVariantList{"G1", 0} << both << -1;
        QTest::newRow("information changed (kind 1)") << "sigGroupChanged" << QVariantList{"G2", 1} << both << 1;
        QTest::newRow("taken out (kind 2)") << "sigGroupChanged" << QVariantList{"G2", 2} << QStringList{"G1"} << -1;
        QTest::newRow("other kinds ignored (kind 3)") << "sigGroupChanged" << QVariantList{"G2", 3} << both << -1;
        QTest::newRow("removed by the administrator") << "sigMemberRemoved" << QVariantList{"G2"} << QStringList{"G1"} << -1;
        QTest::newRow("dismissed") << "sigGroupDismissed" << QVariantList{"G1"} << QStringList{"G2"} << -1;
        QTest::newRow("a member left") << "sigMemberLeft" << QVariantList{"G1", Bob} << both << 0;
        // The user is not in G3, so there is no row to repaint, and the event must neither create
        // one nor touch another.
        QTest::newRow("a member left a group without a row") << "sigMemberLeft" << QVariantList{"G3", Bob} << both << -1;
        QTest::newRow("administrator changed") << "sigGroupAdminChanged" << QVariantList{"G2", Eve} << both << 1;
        QTest::newRow("a member's status (queued)") << "sigStatusChanged" << QVariantList{"G1", Bob, 0} << both << 0;
        QTest::newRow("an invitation answered") << "sigInvitationRst" << QVariantList{"G1", Carol, 2} << both << 0;
        // Acceptance alone adds the row; no separate event about a changed group is needed for it.
        QTest::newRow("join request accepted") << "sigRequestRst" << QVariantList{"G6", 1} << QStringList{"G1", "G2", "G6"} << -1;
        QTest::newRow("join request refused") << "sigRequestRst" << QVariantList{"G6", 2} << both << -1;
    }

    void groupEvents()
    {
        QFETCH(QString, signal);
        QFETCH(QVariantList, args);
        QFETCH(QStringList, after);
        QFETCH(int, refreshed);
        KQ_Model_GroupModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        XS_LocalControl::instance()->groupEvent(signal, args);
        drain();
        QCOMPARE(ids(model), after);
        QList<int> rows;
        // dataChanged starts with the top left index, so its row identifies the repainted group.
        // as_const keeps the loop from detaching the spy's list.
        for (const QVariantList& c : std::as_const(changed))
            rows.append(c.first().toModelIndex().row());
        // Comparing whole lists also catches a second repaint of the same row: two signals for G1
        // would give {0, 0} instead of {0}.
        QCOMPARE(rows, refreshed < 0 ? QList<int>{} : QList<int>{refreshed});
    }

    void dismissal_data()
    {
        QTest::addColumn<int>("chosen");   // -1: the service decides
        QTest::addColumn<QStringList>("after");
        QTest::newRow("refused: the row stays") << 4 << QStringList{"G1", "G2"};
        QTest::newRow("dismissed") << -1 << QStringList{"G2"};
    }

    void dismissal()
    {
        QFETCH(int, chosen);
        QFETCH(QStringList, after);
        KQ_Model_GroupModel model;
        QVERIFY(model.init());
        if (chosen >= 0)
            XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_Group::dismiss"), chosen);
        QSignalSpy answered(groups().data(), &XS_GroupService::sigDismissGroupRst);
        // The call returns 0 for the refused case too, so the model may not remove the row on this
        // value; it has to wait for the answer.
        QCOMPARE(rowOf(model, "G1")->dismiss(), 0);
        QTRY_COMPARE(answered.size(), 1);
        drain();
        QCOMPARE(ids(model), after);
    }

    void ownerOnlyOperations_data()
    {
        using Op = std::function<int(KQ_Model_GroupGroupItemData&)>;
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Op>("call");
        // The lambda is wrapped in Op because the data stream takes the exact type of the value,
        // and the column was declared with the function type.
        QTest::newRow("dismiss") << "XS_Group::dismiss" << Op([](KQ_Model_GroupGroupItemData& r) { return r.dismiss(); });
        QTest::newRow("invite") << "XS_Group::inviteMembers"
                                << Op([](KQ_Model_GroupGroupItemData& r) { return r.inviteMembers({XS_MemberInfo{Dan, "Dan"}}); });
        QTest::newRow("remove") << "XS_Group::removeMembers" << Op([](KQ_Model_GroupGroupItemData& r) { return r.removeMembers({Eve}); });
        QTest::newRow("edit") << "XS_Group::modifyInfo" << Op([](KQ_Model_GroupGroupItemData& r) {
            // Starts from the current information and changes the name alone, so the other fields
            // are sent back as they were.
            XS_GroupInfo info = r.groupInfo();
            info.name = QStringLiteral("Renamed");
            return r.modifyInfo(info);
        });
        QTest::newRow("hand over") << "XS_Group::transferAdmin" << Op([](KQ_Model_GroupGroupItemData& r) { return r.transferAdmin(Eve); });
    }

    void ownerOnlyOperations()
    {
        using Op = std::function<int(KQ_Model_GroupGroupItemData&)>;
        QFETCH(QString, operation);
        QFETCH(Op, call);
        KQ_Model_GroupModel model;
        QVERIFY(model.init());
        // G2 belongs to Bob: a stale or forged click sends nothing.
        operationsLogged();
        // The row itself answers 1, and the log shows that no request reached the group object.
        // Without the log check, a refusal by the backend could pass for one made here.
        QCOMPARE(call(*rowOf(model, "G2")), 1);
        QVERIFY(!operationsLogged().contains(operation));
        // The owner's row sends it.
        call(*rowOf(model, "G1"));
        // The earlier check emptied the log, so this entry can come only from the call on G1.
        QVERIFY(operationsLogged().contains(operation));
        // Lets the answers to the owner's request arrive while the model still exists.
        drain();
    }

    void rowsWithoutObject()
    {
        // A row is usable before setGroup(): its getters give empty or fixed values, and nothing
        // dereferences the missing group.
        KQ_Model_GroupGroupItemData row;
        QCOMPARE(row.type(), int(ITEM_TYPE_GROUP));
        QCOMPARE(row.groupId(), QString());
        QCOMPARE(row.groupInfo().name, QString());
        QVERIFY(row.member(Bob).isNull());
        QCOMPARE(row.isOwner(), 0);
        QCOMPARE(row.groupState(), 0);
        QCOMPARE(row.msgFilterMask(), 3);
        // The calls run while the list is being built. Their common answer 1 is the value that a
        // row also gives when someone other than the owner asks.
        for (const int answer : {row.inviteMembers({}), row.removeMembers({}), row.modifyInfo({}), row.transferAdmin(Bob),
                                 row.requestJoin(""), row.leave(), row.dismiss()})
            QCOMPARE(answer, 1);
        QVERIFY(!row.isInviting(Carol));
        QCOMPARE(row.isPersonalContact(Bob), 0);

        KQ_Model_GroupSearchItemData found;
        QCOMPARE(found.type(), int(ITEM_TYPE_GROUP_SEARCH));
        // Differs from the 3 of an ordinary group row, so the two row types do not share one
        // default.
        QCOMPARE(found.msgFilterMask(), 1);
        QCOMPARE(found.requestJoin(""), 1);
        QCOMPARE(found.isOwner(), 0);

        // With an object the answers come from it, asked afresh.
        row.setGroup(groups()->getGroup("G1"));
        QVERIFY(row.isInviting(Carol));
        QVERIFY(!row.isInviting(Bob));
        // The same row answered 0 before the group was set, so the earlier answer was not kept.
        QCOMPARE(row.isOwner(), 1);
    }
};

// As the test class is declared in this source file, its moc output has to be included at the end.
KQ_TEST_MAIN(TestGroupModel)
#include "tst_groupmodel.moc"
