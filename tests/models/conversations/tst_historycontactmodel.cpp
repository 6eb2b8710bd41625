// The history window's contact tree against the local backend: the four top nodes, contact
// groups in character order with their contacts, strangers, multi-party chats and fixed groups
// in the history's order, and no rows at all when something is missing.
#include "kq_meetinghistoryworld.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_historycontactmodel.h"
#include "kq_model_historygroupgroupitemdata.h"
#include "kq_model_historygroupitemdata.h"
#include "kq_model_strangercontactitemdata.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QAbstractItemModelTester>

using namespace KqMeetingWorld;

namespace {

QJsonObject message(int chatKind, const QString& chatId, const QString& from, const QString& time)
{
    return QJsonObject{{"owner", Me}, {"chatKind", chatKind}, {"chatId", chatId}, {"from", from}, {"time", time}, {"text", "hello"}};
}

// History with Bob (a contact), Zed (a stranger), a number of nobody (listed by the number), both multi-party chats
// (the one the user left last) and the fixed group.
QByteArray historyWorld()
{
    const QJsonArray messages{
        message(0, Bob, Bob, "day-5 09:00"),          message(0, Zed, Zed, "day-4 09:00"),
        message(0, "+375447000000", Me, "day-4 10:00"),
        message(1, "T5001", Carol, "day-3 09:00"),    message(1, "T5002", Bob, "day-2 09:00"),
        message(2, "G1", Bob, "day-1 09:00"),
    };
    return world({{"messages", messages}});
}

// One line per node, indented by level: "<type> <text>".
QString describe(const QSharedPointer<KQ_Common_AbstractItemData>& item)
{
    if (const auto top = qSharedPointerObjectCast<KQ_Model_HistoryGroupItemData>(item))
        return top->name();
    if (const auto group = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(item))
        return group->name();
    if (const auto contact = qSharedPointerObjectCast<KQ_Model_ContactItemData>(item)) {
        XS_ContactData data;
        contact->contactData(data);
        return data.name;
    }
    if (const auto stranger = qSharedPointerObjectCast<KQ_Model_StrangerContactItemData>(item))
        return QStringLiteral("%1 status %2").arg(stranger->contactData().name).arg(stranger->presData().status);
    if (const auto chat = qSharedPointerObjectCast<KQ_Model_HistoryGroupGroupItemData>(item)) {
        const XS_ImGroup g = chat->group();
        return QStringLiteral("%1 %2 member %3").arg(g.id, g.name).arg(g.isMember);
    }
    return QStringLiteral("?");
}

void dump(KQ_Model_HistoryContactmodel& model, const QModelIndex& parent, int level, QStringList& out)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        const auto item = model.itemData(index);
        out.append(QString(level * 2, QLatin1Char(' ')) + QString::number(item->type()) + QLatin1Char(' ') + describe(item));
        dump(model, index, level + 1, out);
    }
}

QStringList tree(KQ_Model_HistoryContactmodel& model)
{
    QStringList out;
    dump(model, QModelIndex(), 0, out);
    return out;
}

} // namespace

class TestHistoryContactModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(!start(historyWorld()).isEmpty()); }

    void everyoneWithHistory()
    {
        KQ_Model_HistoryContactmodel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList expected{
            "38 联系人",
            "  2 Friends",
            "    3 Bob",
            "    3 Carol",
            "  2 Work",
            "    3 Carol",
            "  2 family",   // character order: upper case first; an empty group is still listed
            "38 陌生人",
            "  39 +375447000000 status 0",   // the number of nobody, by the number
            "  39 Zed status 1",
            "38 多人会话",
            "  41 T5002 Old days member 0",
            "  41 T5001 Weekend member 1",
            "38 群组",
            "  40 G1 Team member 1",
        };
        QCOMPARE(tree(model), expected);
        QCOMPARE(model.itemData(QModelIndex())->type(), int(ITEM_TYPE_ROOT));
    }

    void contactsReadWhenTheirRowsAre()
    {
        // A book of tens of thousands is not read to build the tree: no contact record and no
        // presence of a contact is asked for, only the row's own when its item is.
        XS_LocalControl::instance()->takeLog();
        KQ_Model_HistoryContactmodel model;
        const auto asked = [](const QStringList& ops) {
            QStringList seen;
            for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
                if (ops.contains(entry.op))
                    seen.append(entry.op + QLatin1Char(' ') + entry.args.value(entry.args.size() - 1).toString());
            return seen;
        };
        const QStringList reads{"XS_ContactGroup::getContact", "XS_ContactService::getContact", "XS_Contact::getData"};
        QCOMPARE(asked(reads), QStringList());
        const QModelIndex contacts = model.index(0, 0);
        const QModelIndex friends = model.index(0, 0, contacts);
        QCOMPARE(model.rowCount(friends), 2);
        const QModelIndex bob = model.index(0, 0, friends);
        QCOMPARE(describe(model.itemData(bob)), QStringLiteral("Bob"));
        QCOMPARE(asked({"XS_ContactGroup::getContact", "XS_PresenceService::getPresence"}).size(), 2);
        QCOMPARE(bob.parent(), friends);
        QVERIFY(model.flags(bob).testFlag(Qt::ItemNeverHasChildren));
    }

    void noRowsWhenSomethingIsMissing_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("a contact group's object") << QStringLiteral("XS_ContactService::getGroup");
        QTest::newRow("the history query") << QStringLiteral("XS_ImService::getHistoryQuery");
        QTest::newRow("the contact service") << QStringLiteral("contact");
        QTest::newRow("the presence service") << QStringLiteral("presence");
    }

    void noRowsWhenSomethingIsMissing()
    {
        QFETCH(QString, missing);
        XS_LocalControl* control = XS_LocalControl::instance();
        if (missing == QLatin1String("contact"))
            control->setServiceNull(XS_LocalControl::Contact);
        else if (missing == QLatin1String("presence"))
            control->setServiceNull(XS_LocalControl::Presence);
        else
            control->setGetterNull(missing);
        KQ_Model_HistoryContactmodel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.itemData(QModelIndex()));
    }
};

KQ_TEST_MAIN(TestHistoryContactModel)
#include "tst_historycontactmodel.moc"
