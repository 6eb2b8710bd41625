// The message and system-message history models against the local backend: one page of a
// conversation shown oldest first with only the kinds that have a history row, the conditions
// passed on, and system messages of each kind in the query's order with their row type.
#include "kq_meetinghistoryworld.h"
#include "kq_model_historymsgitemdata.h"
#include "kq_model_historymsgmodel.h"
#include "kq_model_systemmsgdata.h"
#include "kq_model_systemmsgmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QAbstractItemModelTester>

using namespace KqMeetingWorld;

namespace {

QJsonObject withBob(const QString& time, const QString& from, int msgType, const QString& text, const QJsonObject& more = QJsonObject())
{
    QJsonObject m{{"owner", Me}, {"chatKind", 0}, {"chatId", Bob}, {"from", from}, {"time", time}, {"msgType", msgType}, {"text", text}};
    for (auto it = more.begin(); it != more.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

QJsonObject notice(int kind, const QString& content, const QString& time)
{
    return QJsonObject{{"owner", Me}, {"systemType", kind}, {"content", content}, {"time", time}};
}

QByteArray messageWorld()
{
    const QJsonArray messages{
        withBob("day-3 09:00", Bob, 0, "first"),
        withBob("day-3 09:01", Bob, 8, "received file", {{"fileName", "a.zip"}, {"fileSize", 10}}),
        withBob("day-3 09:02", Bob, 256, "joined"),
        withBob("day-3 09:03", Me, 2, "sent file", {{"fileName", "b.pdf"}, {"fileSize", 20}}),
        withBob("day-3 09:04", Bob, 257, "call", {{"duration", 60}}),
        withBob("day-3 09:05", Me, 0, "last"),
    };
    const QJsonArray notices{
        notice(0, "maintenance", "day-2 09:00"),
        notice(1, "enterprise news", "day-2 10:00"),
        notice(0, "upgrade", "day-1 09:00"),
        notice(2, "join||G1||Team||0", "day-1 10:00"),
    };
    return world({{"messages", messages}, {"systemMessages", notices}});
}

XS_ImHistorySearchConds bobConds(int page = 1, int pageSize = 25)
{
    XS_ImHistorySearchConds c;
    c.kind = 0;
    c.chatId = QString::fromLatin1(Bob);
    c.pageIndex = page;
    c.pageSize = pageSize;
    return c;
}

// "<item type> <text>" of every row.
QStringList rows(KQ_Model_historyMsgModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_HistoryMsgItemData>(model.itemData(model.index(row, 0)));
        XS_ImHistoryData d;
        item->data(d);
        out.append(QStringLiteral("%1 %2").arg(item->type()).arg(d.text));
    }
    return out;
}

} // namespace

class TestHistoryMsgModels : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(!start(messageWorld()).isEmpty()); }

    void conversationPage()
    {
        ZELQ_ULONG total = 0;
        KQ_Model_historyMsgModel model(bobConds(), total);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The query answers newest first; the page shows the oldest first. The notification has
        // no history row; a file is a sent or a received row by its direction.
        QCOMPARE(rows(model), (QStringList{"5 first", "7 received file", "6 sent file", "14 call", "5 last"}));
        QCOMPARE(total, ZELQ_ULONG(6));
        // The conditions go to the service as the caller made them.
        const QList<QVariantList> searches = calls(QStringLiteral("XS_ImHistoryQuery::search"));
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.first(), (QVariantList{0, QString::fromLatin1(Bob), 1, 25, QString()}));

        // Another page replaces the rows.
        ZELQ_ULONG again = 0;
        model.slotGetHistoryMsg(bobConds(2, 2), again);
        QCOMPARE(rows(model), (QStringList{"6 sent file"}));
        QCOMPARE(again, ZELQ_ULONG(6));

        // Without the history query nothing changes, the caller's total included.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ImService::getHistoryQuery"));
        ZELQ_ULONG kept = 42;
        model.slotGetHistoryMsg(bobConds(), kept);
        QCOMPARE(kept, ZELQ_ULONG(42));
        QCOMPARE(model.rowCount(), 1);

        model.slotClearAllData();
        QCOMPARE(model.rowCount(), 0);
    }

    void systemMessages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariantList>("sent");   // conversation kind and id
        QTest::addColumn<int>("rowType");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("system announcements") << 0 << QVariantList{5, "0"} << 42 << QStringList{"upgrade", "maintenance"};
        QTest::newRow("enterprise announcements") << 1 << QVariantList{5, "1"} << 43 << QStringList{"enterprise news"};
        QTest::newRow("group verification") << 2 << QVariantList{3, "2"} << 44 << QStringList{"join||G1||Team||0"};
    }

    void systemMessages()
    {
        QFETCH(int, kind);
        QFETCH(QVariantList, sent);
        QFETCH(int, rowType);
        QFETCH(QStringList, texts);
        KQ_Model_SystemMsgModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.query(kind, 1, 25, QString());
        const QList<QVariantList> searches = calls(QStringLiteral("XS_ImHistoryQuery::search"));
        QCOMPARE(searches.size(), 1);
        QCOMPARE(searches.first().mid(0, 2), sent);
        // Kept in the query's order, each row with the query's total.
        QStringList got;
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto item = qSharedPointerObjectCast<KQ_Model_SystemMsgData>(model.itemData(model.index(row, 0)));
            QCOMPARE(item->type(), rowType);
            QCOMPARE(item->totalCount(), ZELQ_ULONG(texts.size()));
            got.append(item->data().text);
        }
        QCOMPARE(got, texts);

        // A query without the history query object leaves the list empty.
        XS_LocalControl::instance()->setGetterNull(QStringLiteral("XS_ImService::getHistoryQuery"));
        model.query(kind, 1, 25, QString());
        QCOMPARE(model.rowCount(), 0);
    }
};

KQ_TEST_MAIN(TestHistoryMsgModels)
#include "tst_historymsgmodels.moc"
