// The conversation store and the history queries: paging over a few thousand stored messages,
// the message and notice kinds of the history, the recent conversations with their kinds and
// counts, their removal, and the call history.
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_testcomms.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString alice = QString::fromLatin1(XsComms::Alice);
const QString bob = QString::fromLatin1(XsComms::Bob);
const QString zed = QString::fromLatin1(XsComms::Zed);
// Zed's texts are numbered 0 to 2999 by this count, and the page tests below derive their expected
// texts from it.
constexpr int Bulk = 3000;
// Zed's chat lists the bulk texts and, older than all of them, the record of Zed's video call that
// Alice missed.
constexpr int Listed = Bulk + 1;

XS_ImHistoryQuerySP history()
{
    return XS_ImFactory::getService()->getHistoryQuery();
}

XS_ConversationServiceSP conversations()
{
    return XS_ConversationFactory::getService();
}

QStringList texts(const QVector<XS_ImHistoryData>& page)
{
    QStringList out;
    for (const XS_ImHistoryData& d : page)
        out.append(d.text);
    return out;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, so the tests share one world and their order counts: QtTest
    // runs them as declared, and the page tests must see Zed's messages before
    // removedConversationLeavesTheHistory adds another.
    void initTestCase()
    {
        m_dataDir = XsComms::start(Bulk);
        QVERIFY(!m_dataDir.isEmpty());
    }

    // Newest first with 25 to a page, page p starts at text 2999 - 25 * (p - 1): page 61 starts at
    // 2999 - 1500 = 1499 and ends at 1475. The 3001 records fill 120 pages and leave the call
    // alone on page 121.
    void messageHistoryPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("firstAndLast");   // texts of the page's first and last record
        QTest::newRow("newest page") << 1 << QString() << Listed << QStringList{"bulk 2999", "bulk 2975"};
        QTest::newRow("a middle page") << 61 << QString() << Listed << QStringList{"bulk 1499", "bulk 1475"};
        QTest::newRow("last page of texts") << 120 << QString() << Listed << QStringList{"bulk 24", "bulk 0 100%_off"};
        QTest::newRow("the missed call's record, the oldest") << 121 << QString() << Listed << QStringList{QString(), QString()};
        QTest::newRow("past the end") << 122 << QString() << Listed << QStringList();
        // Eleven texts hold "bulk 299": 299 itself and 2990 to 2999.
        QTest::newRow("keyword") << 1 << QStringLiteral("bulk 299") << 11 << QStringList{"bulk 2999", "bulk 299"};
        // The keyword must be matched letter by letter. Were % and _ taken as SQL wildcards, 100%_
        // would also find "bulk 1001", and the % of the next row would find everything, not the 6
        // texts that contain it.
        QTest::newRow("wildcards are plain text") << 1 << QStringLiteral("100%_") << 6 << QStringList{"bulk 2500 100%_off", "bulk 0 100%_off"};
        QTest::newRow("a wildcard finds nothing else") << 1 << QStringLiteral("%") << 6 << QStringList{"bulk 2500 100%_off", "bulk 0 100%_off"};
    }

    void messageHistoryPages()
    {
        QFETCH(int, page);
        QFETCH(QString, keyword);
        QFETCH(int, total);
        QFETCH(QStringList, firstAndLast);
        XS_ImHistorySearchConds conds;
        conds.kind = 1;   // a stranger
        conds.chatId = QStringLiteral("290000009");
        conds.pageIndex = page;
        conds.pageSize = 25;
        conds.keyword = keyword;
        QVector<XS_ImHistoryData> out;
        ZELQ_ULONG count = 0;
        history()->search(conds, out, count);
        // The count covers all the hits and not the page: past the end it stays 3001 while the
        // page is empty.
        QCOMPARE(int(count), total);
        if (firstAndLast.isEmpty()) {
            QVERIFY(out.isEmpty());
            return;
        }
        QCOMPARE(out.first().text, firstAndLast.first());
        QCOMPARE(out.last().text, firstAndLast.last());
        QVERIFY(out.size() <= 25);
        // Every third message is Alice's own; the call came to her.
        for (const XS_ImHistoryData& d : out) {
            // The call's record has no text, which is how it is told from the others here. For a
            // text the number is the second word: "bulk 2999" gives 2999 % 3 = 2, so it was
            // received, while "bulk 0" gives 0 and was sent by Alice.
            if (d.text.isEmpty()) {
                QCOMPARE(d.msgType, int(EN_IM_MSG_CALL));
                QCOMPARE(d.isSend, 0);
                continue;
            }
            QCOMPARE(d.isSend, d.text.section(QLatin1Char(' '), 1, 1).toInt() % 3 == 0 ? 1 : 0);
        }
    }

    void chatPagesWalkBackWithoutGapsOrRepeats()
    {
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(zed);
        QStringList seen;
        QString anchor;
        // 3001 messages in tens take 301 rounds and one empty one, so 400 only stops a walk that
        // never gets to the end; the size check after the loop then fails.
        for (int round = 0; round < 400; ++round) {
            // An empty anchor gives the newest ten; after that the oldest id seen so far asks for
            // those before it. Each page comes oldest first, so it is put in front of what was
            // gathered.
            const QStringList ids = chat->getMsgs(anchor, 10);
            if (ids.isEmpty())
                break;
            QVERIFY(ids.size() <= 10);
            seen = ids + seen;
            anchor = ids.first();
        }
        // The right number together with no repeated id rules out both gaps and overlaps between
        // pages.
        QCOMPARE(seen.size(), Listed);
        QCOMPARE(QSet<QString>(seen.begin(), seen.end()).size(), Listed);
        const auto textOf = [&](const QString& id) { return qSharedPointerDynamicCast<XS_ImText>(chat->getMsg(id))->getTextInfo().text; };
        // The first entry is the call, on which textOf would use a null cast; the texts begin at
        // index 1.
        QVERIFY(qSharedPointerDynamicCast<XS_ImCall>(chat->getMsg(seen.first())));
        QCOMPARE(textOf(seen.at(1)), QStringLiteral("bulk 0 100%_off"));
        QCOMPARE(textOf(seen.last()), QStringLiteral("bulk 2999"));
        QVERIFY(chat->getMsgs(QStringLiteral("no-such-id"), 10).isEmpty());
    }

    void peersAndNoticesOfTheHistory()
    {
        QVector<XS_ImGroup> multi;
        QVector<XS_ImGroup> fixed;
        history()->getHistoryPeers(multi, fixed);
        QCOMPARE(multi.size(), 1);
        QCOMPARE(multi.at(0).id, QStringLiteral("T5001"));
        QCOMPARE(multi.at(0).name, QStringLiteral("Weekend"));
        QCOMPARE(multi.at(0).isMember, 1);
        QStringList strangers;
        history()->getHistoryChats(strangers);
        QCOMPARE(strangers, QStringList{zed});   // Bob is a contact

        XS_ImHistorySearchConds conds;
        // For kind 5 chatId is no person: "0" finds the maintenance notice and "1" finds none
        // here.
        conds.kind = 5;
        conds.chatId = QStringLiteral("0");
        QVector<XS_ImHistoryData> out;
        ZELQ_ULONG total = 0;
        history()->search(conds, out, total);
        QCOMPARE(texts(out), QStringList{"maintenance tonight"});
        conds.chatId = QStringLiteral("1");
        history()->search(conds, out, total);
        QCOMPARE(total, ZELQ_ULONG(0));
    }

    void recentConversations()
    {
        const QStringList ids = conversations()->getConversations();
        QCOMPARE(ids.size(), QSet<QString>(ids.begin(), ids.end()).size());
        // Newest first: every conversation's time is not older than the next one's.
        for (int i = 1; i < ids.size(); ++i)
            QVERIFY(conversations()->getConversation(ids.at(i - 1))->getTime() >= conversations()->getConversation(ids.at(i))->getTime());
        QVERIFY(qSharedPointerDynamicCast<XS_ConversationContactConver>(conversations()->getConversation(bob)));
        QVERIFY(qSharedPointerDynamicCast<XS_ConversationStrangerConver>(conversations()->getConversation(zed)));
        QVERIFY(qSharedPointerDynamicCast<XS_ConversationMultiConver>(conversations()->getConversation(QStringLiteral("T5001"))));
        QCOMPARE(conversations()->getConversation(QStringLiteral("system"))->getKind(), 4);
        QVERIFY(!conversations()->getConversation(QStringLiteral("nothing")));
        // A missed call counts on the conversation until it is marked read.
        const XS_ConversationContactConverSP carol
            = qSharedPointerDynamicCast<XS_ConversationContactConver>(conversations()->getConversation(QString::fromLatin1(XsComms::Carol)));
        QCOMPARE(carol->getMissedCallCount(), 1);
        QSignalSpy updated(conversations().data(), &XS_ConversationService::sigConversationUpdated);
        // The signal for the change comes after the call has returned, so the count is read again
        // only once it has arrived.
        carol->markRead();
        QVERIFY(updated.wait(2000));
        QCOMPARE(carol->getMissedCallCount(), 0);
    }

    void conversationOfANumberOnlyContact()
    {
        // An SMS from the user-defined contact's number opens a conversation of that contact.
        XS_LocalControl::instance()->injectMessage(0, QStringLiteral("+375447777777"), QString(), 5, {{"text", "leak fixed"}});
        XsComms::drain();
        const XS_ConversationCustomConverSP custom
            = qSharedPointerDynamicCast<XS_ConversationCustomConver>(conversations()->getConversation(QStringLiteral("+375447777777")));
        QVERIFY(custom);
        // Both values stand for no contact, so the conversation must have found the user's own
        // entry behind the number.
        QVERIFY(custom->getContactId() != ZELQ_INVALID_ID && custom->getContactId() != 0);
        QCOMPARE(custom->getUnreadCount(), 1);
    }

    void removedConversationLeavesTheHistory()
    {
        QSignalSpy removed(conversations().data(), &XS_ConversationService::sigConversationRemoved);
        conversations()->removeConversation(zed);
        QCOMPARE(removed.count(), 0);   // the row goes only with the later signal
        QVERIFY(removed.wait(2000));
        QCOMPARE(removed.at(0).at(0).toString(), zed);
        QVERIFY(!conversations()->getConversations().contains(zed));
        // Removing takes the conversation off the recent list and leaves its messages: the search
        // still finds all 3001. It has to run before the new message below adds one more.
        XS_ImHistorySearchConds conds;
        conds.kind = 1;
        conds.chatId = zed;
        QVector<XS_ImHistoryData> out;
        ZELQ_ULONG total = 0;
        history()->search(conds, out, total);
        QCOMPARE(int(total), Listed);
        // A new message brings the conversation back as an arrival.
        QSignalSpy arrived(conversations().data(), &XS_ConversationService::sigConversationArrived);
        XS_LocalControl::instance()->injectMessage(0, zed, zed, 0, {{"text", "back"}});
        QVERIFY(arrived.wait(2000));
        QCOMPARE(arrived.at(0).at(0).toString(), zed);
    }

    // Types 4 and 5 are the missed calls, 2 and 0 the received and 1 and 3 the dialled ones;
    // together they are the six of the row for all. The keyword is matched against the name as
    // well as the number.
    void callHistory_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QList<int>>("types");   // newest first
        QTest::newRow("all") << 4 << QString() << QList<int>{4, 1, 2, 0, 3, 5};
        QTest::newRow("missed") << 1 << QString() << QList<int>{4, 5};
        QTest::newRow("received") << 2 << QString() << QList<int>{2, 0};
        QTest::newRow("dialled") << 3 << QString() << QList<int>{1, 3};
        QTest::newRow("keyword on the name") << 4 << QStringLiteral("Front") << QList<int>{2};
        QTest::newRow("keyword on the number") << 4 << QStringLiteral("290000009") << QList<int>{3, 5};
    }

    void callHistory()
    {
        QFETCH(int, kind);
        QFETCH(QString, keyword);
        QFETCH(QList<int>, types);
        XS_CallHistorySearchConds conds;
        conds.kind = kind;
        conds.keyword = keyword;
        conds.pageSize = 25;
        QList<XS_CallHistoryData> out;
        ZELQ_ULONG total = 0;
        XS_CallFactory::getService()->getHistoryQuery()->search(conds, out, total);
        QList<int> got;
        for (const XS_CallHistoryData& d : out)
            got.append(d.type);
        QCOMPARE(got, types);
        QCOMPARE(int(total), types.size());
        // Pages of two.
        conds.pageSize = 2;
        conds.page = 2;
        XS_CallFactory::getService()->getHistoryQuery()->search(conds, out, total);
        QCOMPARE(int(total), types.size());
        // What is left for page 2: six calls leave 4, cut to the page size of 2; two leave 0; and
        // for a single one the -1 is lifted to 0.
        QCOMPARE(out.size(), qBound(0, int(types.size()) - 2, 2));
    }

    void removalsInARowAreStoredWhenReported()
    {
        // Every conversation removed at once, one twice and an unknown one among them: one signal
        // per removed id, each after the removal is stored (read through another connection).
        QStringList ids = conversations()->getConversations();
        QVERIFY(ids.size() >= 3);
        QStringList storedAtSignal;
        QStringList reported;
        // The lambda looks into the database at the moment of the signal, so an id still stored
        // then is caught; a check after the loop could not tell a removal stored late from one
        // stored in time.
        connect(conversations().data(), &XS_ConversationService::sigConversationRemoved, this, [&](const QString& id) {
            reported.append(id);
            if (storedConversations().contains(id))
                storedAtSignal.append(id);
        });
        for (const QString& id : std::as_const(ids))
            conversations()->removeConversation(id);
        // The first id is gone already and the other never existed, so neither may add a signal:
        // reported must equal ids exactly, in the order of the calls.
        conversations()->removeConversation(ids.first());
        conversations()->removeConversation(QStringLiteral("nobody"));
        QVERIFY(conversations()->getConversations().isEmpty());
        QTRY_COMPARE(reported.size(), ids.size());
        XsComms::drain();
        QCOMPARE(reported, ids);
        QCOMPARE(storedAtSignal, QStringList());
        QVERIFY(storedConversations().isEmpty());
    }

private:
    // Alice's conversations as another connection sees them: what is committed.
    QStringList storedConversations() const
    {
        QStringList out;
        {
            // A connection of its own sees only what others have committed. The inner block ends
            // the life of db and the query before removeDatabase, which needs a connection no
            // longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_history_check"));
            db.setDatabaseName(m_dataDir + QStringLiteral("/simworld.sqlite"));
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT convId FROM conversations WHERE owner = :o"));
                q.bindValue(QStringLiteral(":o"), alice);
                if (q.exec())
                    while (q.next())
                        out.append(q.value(0).toString());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tst_history_check"));
        return out;
    }

    // Set once by initTestCase; storedConversations finds the database file in it.
    QString m_dataDir;
};

KQ_TEST_MAIN(TestHistory)
#include "tst_history.moc"
