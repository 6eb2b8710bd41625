// The chat member model and its rows: the chair first and the others in account order, one row
// per account through repeated lists, joins and failed removals, leaves, the failure dialogs, and
// the rows forwarding to their member object; odd member lists through a stand-in chat.
#include "kq_common_serviceaccess.h"
#include "kq_conversationworld.h"
#include "kq_fakechat.h"
#include "kq_model_imgroupchatmemberitemdata.h"
#include "kq_model_imgroupchatmembermodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace KqConversationWorld;

namespace {

const QString me = QString::fromLatin1(Me);
const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString dave = QString::fromLatin1(Dave);
const QString zed = QString::fromLatin1(Zed);
const QString frontDesk = QStringLiteral("+375171000000");

QSharedPointer<KQ_Model_ImGroupChatMemberItemData> rowAt(KQ_Model_ImGroupChatMemberModel& model, int row)
{
    return qSharedPointerObjectCast<KQ_Model_ImGroupChatMemberItemData>(model.itemData(model.index(row, 0)));
}

XS_ImUnifiedChatSP chatOf(const QString& id)
{
    return XS_ImFactory::getService()->getUnifiedChat(id);
}

XS_ImChatMemberSP fakeMember(const QString& account, int chair = 0, int role = 0)
{
    return XS_ImChatMemberSP(new FakeMember(account, chair, role));
}

} // namespace

class TestChatMemberModel : public QObject
{
    Q_OBJECT

private:
    // T1: Carol chairs, members in no particular order with a number-only person; T2: Me chairs;
    // the group G1: Me administers, Bob and Carol are members.
    void startWorld()
    {
        const QJsonObject lists{
            {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}}}}}}},
            {"chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", "T1"}, {"subject", "Weekend"}, {"chair", Carol},
                                             {"members", QJsonArray{Me, Zed, Carol, Bob, Dave}}},
                                 QJsonObject{{"owner", Me}, {"chatId", "T2"}, {"subject", "Mine"}, {"members", QJsonArray{Me, Bob, Carol, frontDesk}}}}},
        };
        QVERIFY(!start(world(lists, 1)).isEmpty());
    }

private slots:
    void init() { startWorld(); }
    void cleanup() { KQ_Common_ServiceAccess::reset(); }

    void chairFirstThenAccountOrder_data()
    {
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<int>("chatType");
        QTest::addColumn<QStringList>("accounts");
        QTest::addColumn<QString>("admin");     // the service number announced for the administrator
        QTest::newRow("multi-party chat") << QStringLiteral("T1") << 0 << QStringList{carol, me, bob, dave, zed} << QStringLiteral("290000003");
        QTest::newRow("fixed group") << QStringLiteral("G1") << 1 << QStringList{me, bob, carol} << QStringLiteral("290000001");
    }

    void chairFirstThenAccountOrder()
    {
        QFETCH(QString, chatId);
        QFETCH(int, chatType);
        QFETCH(QStringList, accounts);
        QFETCH(QString, admin);
        KQ_Model_ImGroupChatMemberModel model(chatId, chatType);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy admins(&model, &KQ_Model_ImGroupChatMemberModel::sigNotifyAdmAccount);
        QVERIFY(model.init());
        QCOMPARE(model.memberAccounts(), accounts);
        QCOMPARE(admins.size(), 1);
        QCOMPARE(admins.at(0).at(0).toString(), admin);
        QCOMPARE(model.chairmanAccount(), accounts.first());
        QVERIFY(!model.isChairman());
    }

    void initFailures_data()
    {
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<int>("chatType");
        QTest::newRow("empty chat id") << QString() << 0;
        QTest::newRow("chat type 2") << QStringLiteral("T1") << 2;
        QTest::newRow("no such chat") << QStringLiteral("T9") << 0;
        QTest::newRow("no such group") << QStringLiteral("G9") << 1;
    }

    void initFailures()
    {
        QFETCH(QString, chatId);
        QFETCH(int, chatType);
        KQ_Model_ImGroupChatMemberModel model(chatId, chatType);
        QVERIFY(!model.init());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.isChairman());
        QVERIFY(model.chairmanAccount().isEmpty());
        // Inert: nothing is asked of a chat it does not have.
        model.removeParticipant(bob);
    }

    void joinsAndLeaves()
    {
        KQ_Model_ImGroupChatMemberModel model(QStringLiteral("T1"), 0);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        XS_LocalControl* control = XS_LocalControl::instance();
        control->takeLog();
        control->chatEvent(QStringLiteral("T1"), QStringLiteral("sigMembersUpdated"), {QStringList{extra(0)}, QStringList{dave}});
        drain();
        QCOMPARE(model.memberAccounts(), (QStringList{carol, me, bob, zed, extra(0)}));
        QCOMPARE(operations(QStringLiteral("XS_ImUnifiedChat::refreshMember")), (QList<QVariantList>{{QStringLiteral("T1"), dave}}));

        // A join reported for a member who has a row repaints it; a leave of an account without a
        // row is skipped.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        emit chatOf(QStringLiteral("T1"))->sigMembersUpdated({bob}, {QStringLiteral("+375299999999")});
        QCOMPARE(model.memberAccounts(), (QStringList{carol, me, bob, zed, extra(0)}));
        QCOMPARE(changed.size(), 1);
        QVERIFY(operations(QStringLiteral("XS_ImUnifiedChat::refreshMember")).isEmpty());

        // An administrator change repaints every row.
        changed.clear();
        emit chatOf(QStringLiteral("T1"))->sigGroupAdminChanged();
        QCOMPARE(changed.size(), 5);
    }

    void removalsAndTheirFailures()
    {
        ModalWatcher dialogs;
        KQ_Model_ImGroupChatMemberModel model(QStringLiteral("T2"), 0);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        XS_LocalControl* control = XS_LocalControl::instance();

        // A removal the chair may make: the row goes when the chat reports it.
        model.removeParticipant(frontDesk);
        QVERIFY(model.memberAccounts().contains(frontDesk));
        drain();
        QCOMPARE(model.memberAccounts(), (QStringList{me, bob, carol}));

        // A refused removal: the row stays, once, and the user is told.
        control->setNextResult(QStringLiteral("XS_ImUnifiedChat::removeMember"), 1);
        model.removeParticipant(bob);
        drain();
        QTRY_COMPARE(dialogs.texts.size(), 1);
        QVERIFY(dialogs.texts.at(0).contains(QStringLiteral("删除联系人失败。")));
        QCOMPARE(model.memberAccounts(), (QStringList{me, bob, carol}));

        // A failure for a member whose row is gone brings the row back in its place.
        QVERIFY(model.removeRowAt(model.rowOfAccount(bob)));
        emit chatOf(QStringLiteral("T2"))->sigRmvMemberRst(bob);
        QCOMPARE(model.memberAccounts(), (QStringList{me, bob, carol}));
        // A failure for an account that is no longer a member brings no row.
        emit chatOf(QStringLiteral("T2"))->sigRmvMemberRst(dave);
        QCOMPARE(model.memberAccounts(), (QStringList{me, bob, carol}));
        QCOMPARE(dialogs.texts.size(), 3);

        // A failed addition is only told.
        control->chatEvent(QStringLiteral("T2"), QStringLiteral("sigAddMemberRst"));
        drain();
        QTRY_COMPARE(dialogs.texts.size(), 4);
        QVERIFY(dialogs.texts.at(3).contains(QStringLiteral("添加联系人失败。")));
        QCOMPARE(model.memberAccounts(), (QStringList{me, bob, carol}));
    }

    void rowsForwardToTheirMember()
    {
        KQ_Model_ImGroupChatMemberModel model(QStringLiteral("T2"), 0);
        QVERIFY(model.init());
        const auto row = rowAt(model, model.rowOfAccount(bob));
        QCOMPARE(row->type(), int(ITEM_TYPE_IM_CHAT_MEMBER));
        QCOMPARE(row->account(), bob);
        QCOMPARE(row->memberRole(), 0);
        QCOMPARE(row->isChairman(), 0);
        QCOMPARE(rowAt(model, 0)->memberRole(), 2);
        QCOMPARE(rowAt(model, 0)->isChairman(), 1);
        // A contact with an account, and a person reached only by number.
        QCOMPARE(row->partStatus(), 1);
        QCOMPARE(rowAt(model, model.rowOfAccount(frontDesk))->partStatus(), 3);
        row->setCallId(2147483647);
        QCOMPARE(row->callId(), 2147483647);

        // The member's signals leave the row under the same names.
        QSignalSpy speaking(row.data(), &KQ_Model_ImGroupChatMemberItemData::sigPartSpeaking);
        QSignalSpy muted(row.data(), &KQ_Model_ImGroupChatMemberItemData::sigPartMuteRst);
        XS_LocalControl::instance()->chatEvent(QStringLiteral("T2"), QStringLiteral("sigPartSpeaking"), {bob, 1});
        row->mute();
        drain();
        QCOMPARE(speaking.size(), 1);
        QCOMPARE(speaking.at(0).at(0).value<ZELQ_BOOL>(), 1);
        // Without a running conference the mute is refused.
        QCOMPARE(muted.size(), 1);
        QCOMPARE(muted.at(0).at(0).value<ZELQ_INT>(), 1);
    }

    void partStatusFromTheTwoFlags_data()
    {
        QTest::addColumn<int>("takesMessages");
        QTest::addColumn<int>("isContact");
        QTest::addColumn<int>("status");
        QTest::newRow("instant messages, a contact") << 1 << 1 << 1;
        QTest::newRow("instant messages, no contact") << 1 << 0 << 0;
        QTest::newRow("a number, a contact") << 0 << 1 << 2;
        QTest::newRow("a number, no contact") << 0 << 0 << 3;
    }

    void partStatusFromTheTwoFlags()
    {
        QFETCH(int, takesMessages);
        QFETCH(int, isContact);
        QFETCH(int, status);
        auto member = QSharedPointer<FakeMember>::create(QStringLiteral("x"));
        member->second = takesMessages;
        member->first = isContact;
        KQ_Model_ImGroupChatMemberItemData row;
        row.setParticipant(member);
        QCOMPARE(row.partStatus(), status);
    }

    void aRowWithoutMember()
    {
        KQ_Model_ImGroupChatMemberItemData row;
        QCOMPARE(row.partStatus(), 4);
        QCOMPARE(row.callId(), -1);
        QCOMPARE(row.memberRole(), -1);
        QCOMPARE(row.muteState(), 0);
        QCOMPARE(row.subState(), 0);
        QCOMPARE(row.canRecall(), 0);
        QVERIFY(row.account().isEmpty());
        QVERIFY(row.adminNumber().isEmpty());
        row.recall();
        row.mute();
        row.setCallId(1);
    }

    void oddMemberLists()
    {
        // Accounts that are not numbers, one of them listed twice, and an empty one.
        auto im = QSharedPointer<FakeImService>::create();
        const QStringList listed{QStringLiteral("b"), QStringLiteral("a10"), QStringLiteral("a2"), QStringLiteral("A"), QStringLiteral("10"),
                                 QStringLiteral("1"), QStringLiteral("zz-chair"), QStringLiteral("b"), QString()};
        im->chat->memberList = listed;
        for (const QString& account : listed)
            im->chat->members.insert(account, fakeMember(account, account == QLatin1String("zz-chair") ? 1 : 0));
        KQ_Common_ServiceAccess::setImService(im);
        KQ_Model_ImGroupChatMemberModel model(QStringLiteral("fake"), 0);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(model.init());
        // Code unit by code unit: digits before letters, capitals before small letters, a text
        // before the longer ones it begins.
        QCOMPARE(model.memberAccounts(),
                 (QStringList{QStringLiteral("zz-chair"), QString(), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("A"),
                              QStringLiteral("a10"), QStringLiteral("a2"), QStringLiteral("b")}));
        QCOMPARE(model.rowOfAccount(QString()), -1);
        QCOMPARE(model.rowOfAccount(QStringLiteral("a2")), 6);
        QVERIFY(!model.removeRowAt(-1));
        QVERIFY(!model.removeRowAt(model.rowCount()));
        QCOMPARE(model.rowCount(), 8);
        QVERIFY(!model.addMemberRow(XS_ImChatMemberSP()));

        // Without the contact service the administrator's number is empty, and no member gets a row.
        KQ_Common_ServiceAccess::setContactService(XS_ContactServiceSP());
        QSignalSpy admins(&model, &KQ_Model_ImGroupChatMemberModel::sigNotifyAdmAccount);
        QVERIFY(model.addMemberRow(fakeMember(QStringLiteral("admin"), 0, 2)));
        QCOMPARE(admins.size(), 1);
        QCOMPARE(admins.at(0).at(0).toString(), QString());
        KQ_Model_ImGroupChatMemberModel empty(QStringLiteral("fake"), 0);
        QVERIFY(empty.init());
        QCOMPARE(empty.rowCount(), 0);
    }
};

KQ_TEST_MAIN(TestChatMemberModel)
#include "tst_chatmembermodel.moc"
