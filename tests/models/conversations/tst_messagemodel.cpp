// The chat message model and its rows against the local backend: the first load, older pages
// behind the view-more row, the 150-row limit, one row per received file, the arrival signals
// each chat type follows, the rows relaying their message's transfer signals, and the lives of
// the files offered in the chat, which are the list's, not its rows'; message types without a row
// through a stand-in chat.
#include "kq_common_serviceaccess.h"
#include "kq_conversationworld.h"
#include "kq_fakechat.h"
#include "kq_model_imfileofferlife.h"
#include "kq_model_imfileoffers.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_immsgfilercvitemdata.h"
#include "kq_model_immsgfilesenditemdata.h"
#include "kq_model_immsgimageitemdata.h"
#include "kq_model_immsgmoremsgitemdata.h"
#include "kq_model_immsgsmsitemdata.h"
#include "kq_model_immsgtextitemdata.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <memory>
#include <utility>

using namespace KqConversationWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString zed = QString::fromLatin1(Zed);
const QString more = QStringLiteral("<more>");

QSharedPointer<KQ_Model_ImMsgAbstractData> rowAt(KQ_Model_ImMessageModel& model, int row)
{
    return qSharedPointerObjectCast<KQ_Model_ImMsgAbstractData>(model.itemData(model.index(row, 0)));
}

// What each row shows: its text, "<more>" for the view-more row, else "<type N>".
QStringList shown(KQ_Model_ImMessageModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto item = rowAt(model, row);
        if (item->type() == ITEM_TYPE_IM_MORE_MSG)
            out.append(more);
        else if (const auto text = qSharedPointerObjectCast<KQ_Model_ImMsgTextItemData>(item))
            out.append(text->textInfo().text);
        else
            out.append(QStringLiteral("<type %1>").arg(item->type()));
    }
    return out;
}

QStringList texts(const QString& prefix, int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out.append(prefix + QString::number(n));
    return out;
}

// Arrivals wait for the next turn of the event loop: this is that turn, for the model alone.
void nextTurn(KQ_Model_ImMessageModel& model)
{
    QCoreApplication::sendPostedEvents(&model, QEvent::MetaCall);
}

// The service's notices of new messages held back while it lives, so that a test tells a chat of
// them itself; release() lets them come.
class HeldNotices
{
public:
    HeldNotices() { XS_LocalControl::instance()->withhold(op()); }
    ~HeldNotices() { release(); }
    void release()
    {
        if (std::exchange(m_held, false))
            XS_LocalControl::instance()->release(op());
    }

private:
    static QString op() { return QStringLiteral("XS_LocalControl::injectMessage"); }
    bool m_held = true;
};

// count texts prefix0, prefix1 ... from the peer, oldest first; the last unread of them unread.
void addTexts(QJsonArray& messages, int chatKind, const QString& chatId, const QString& from, const QString& prefix, int count, int unread = 0)
{
    for (int n = 0; n < count; ++n)
        messages.append(message(chatKind, chatId, from, QStringLiteral("day-1 %1:%2").arg(8 + n / 60).arg(n % 60, 2, 10, QLatin1Char('0')),
                                prefix + QString::number(n), n < count - unread));
}

// A spy on one signal of the next row of class Row that the model inserts, from its insertion on:
// the first answers of a message follow its row at once.
template <class Row>
class NextRowSpy
{
public:
    template <typename... Args>
    NextRowSpy(KQ_Model_ImMessageModel& model, void (Row::*signal)(Args...))
    {
        m_watch = QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, [this, &model, signal](const QModelIndex&, int first) {
            if (row)
                return;
            row = qSharedPointerObjectCast<Row>(rowAt(model, first));
            if (row)
                spy = std::make_unique<QSignalSpy>(row.data(), signal);
        });
    }
    ~NextRowSpy() { QObject::disconnect(m_watch); }
    int count() const { return spy ? int(spy->size()) : -1; }

    QSharedPointer<Row> row;
    std::unique_ptr<QSignalSpy> spy;

private:
    QMetaObject::Connection m_watch;
};

} // namespace

class TestMessageModel : public QObject
{
    Q_OBJECT

private:
    QString m_dir;

    // Bob: 25 read texts and 3 unread; Carol: 5 texts; Zed: none; extra(0): 24 texts; extra(1):
    // 17; extra(2): 150, the last 139 unread; extra(3): 10; extra(4): 11; extra(5): 210, the last
    // 200 unread; the group G1 and the multi-party chat T1 with one text each; one system message.
    void startWorld()
    {
        QJsonArray messages;
        addTexts(messages, 0, bob, bob, QStringLiteral("b"), 28, 3);
        addTexts(messages, 0, carol, carol, QStringLiteral("c"), 5);
        addTexts(messages, 0, extra(0), extra(0), QStringLiteral("p"), 24);
        addTexts(messages, 0, extra(1), extra(1), QStringLiteral("q"), 17);
        addTexts(messages, 0, extra(2), extra(2), QStringLiteral("r"), 150, 139);
        addTexts(messages, 0, extra(3), extra(3), QStringLiteral("s"), 10);
        addTexts(messages, 0, extra(4), extra(4), QStringLiteral("u"), 11);
        addTexts(messages, 0, extra(5), extra(5), QStringLiteral("w"), 210, 200);
        messages.append(message(2, QStringLiteral("G1"), bob, QStringLiteral("day-1 07:00"), QStringLiteral("g0")));
        messages.append(message(1, QStringLiteral("T1"), bob, QStringLiteral("day-1 07:00"), QStringLiteral("t0")));
        const QJsonObject lists{
            {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}}},
            {"chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", "T1"}, {"subject", "Weekend"}, {"members", QJsonArray{Me, Bob, Carol}}}}},
            {"messages", messages},
            {"systemMessages", QJsonArray{QJsonObject{{"owner", Me}, {"systemType", 0}, {"content", "maintenance"}, {"time", "day-3 07:00"}}}},
        };
        m_dir = start(world(lists, 6));
        QVERIFY(!m_dir.isEmpty());
    }

private slots:
    void initTestCase() { startWorld(); }

    void cleanup() { KQ_Common_ServiceAccess::reset(); }

    void firstLoad_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("unread at the bottom, ten older above") << bob << QStringList{more} + texts("b", 15, 24) + texts("b", 25, 27);
        // "查看更多" only where an older message is left.
        QTest::newRow("nothing unread: the newest, all there is") << carol << texts("c", 0, 4);
        QTest::newRow("a whole page, nothing older") << extra(3) << texts("s", 0, 9);
        QTest::newRow("one older than the page") << extra(4) << QStringList{more} + texts("u", 1, 10);
        QTest::newRow("a chat without messages") << zed << QStringList();
        // More unread than the list keeps after an arrival: every one, from the oldest on, and
        // the ten before them, all there is.
        QTest::newRow("200 unread") << extra(5) << texts("w", 0, 209);
    }

    void firstLoad()
    {
        QFETCH(QString, peer);
        QFETCH(QStringList, rows);
        startWorld();
        KQ_Model_ImMessageModel model(peer, EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QCOMPARE(shown(model), rows);
        // The unread messages are taken: a second list of the chat shows them as older ones.
        KQ_Model_ImMessageModel again(peer, EN_CHAT_TYPE_SINGLE);
        again.init();
        QCOMPARE(again.rowCount(), qMin(rows.size(), 11));
    }

    // The recent row clears its conversation's badge before it opens the chat: the chat still
    // lists every unread message from the oldest on.
    void unreadListedAfterTheConversationWasMarkedRead()
    {
        startWorld();
        const XS_ConversationConverSP conversation = XS_ConversationFactory::getService()->getConversation(extra(5));
        QVERIFY(conversation);
        conversation->markRead();
        drain();
        KQ_Model_ImMessageModel model(extra(5), EN_CHAT_TYPE_SINGLE);
        model.init();
        QCOMPARE(shown(model), texts("w", 0, 209));
    }

    void loadMore_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QStringList>("rows");
        // 24 texts: 10 at first, then 10 and the 4 before them, the oldest: no view-more row.
        QTest::newRow("a full page and four more") << extra(0) << texts("p", 0, 23);
        // 17 texts: 10 at first, then the 7 before them and no view-more row.
        QTest::newRow("seven more") << extra(1) << texts("q", 0, 16);
    }

    void loadMore()
    {
        QFETCH(QString, peer);
        QFETCH(QStringList, rows);
        KQ_Model_ImMessageModel model(peer, EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QCOMPARE(model.rowCount(), 11);
        model.loadMoreMessages();
        QCOMPARE(shown(model), rows);
        // Nothing older remains: the view-more row goes and nothing comes back.
        model.loadMoreMessages();
        QCOMPARE(shown(model), rows.mid(rows.first() == more ? 1 : 0));
    }

    void anArrivalBeyondTheLimitKeepsTheViewMoreRow()
    {
        startWorld();
        KQ_Model_ImMessageModel model(extra(2), EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QCOMPARE(shown(model), QStringList{more} + texts("r", 1, 149));
        QVERIFY(!XS_LocalControl::instance()->injectMessage(0, extra(2), extra(2), 0, {{"text", "r150"}}).isEmpty());
        drain();
        QCOMPARE(shown(model), QStringList{more} + texts("r", 2, 150));
    }

    void aReceivedFileHasOneRow()
    {
        KQ_Model_ImMessageModel model(bob, EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        const QString offered = XS_LocalControl::instance()->injectMessage(0, bob, bob, EN_IM_MSG_FILE, {{"fileName", "report.pdf"}});
        drain();
        const int rows = model.rowCount();
        QCOMPARE(rowAt(model, rows - 1)->type(), int(ITEM_TYPE_IM_FILE_RCV));
        QCOMPARE(rowAt(model, rows - 1)->msgId(), offered);
        // The offer reported again: the old row goes, the new one is at the bottom, with the offer's
        // life as it was (its wait not started anew).
        const QString before = rowAt(model, rows - 2)->msgId();
        const auto life = qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(rowAt(model, rows - 1))->offerLife();
        QVERIFY(life && life->waitTimer()->isActive());
        const QSharedPointer<KQ_Model_ImMsgAbstractData> first = rowAt(model, rows - 1);
        emit XS_ImFactory::getService()->createSingleChat(bob)->sigFileArrived(offered);
        nextTurn(model);
        QVERIFY(rowAt(model, rows - 1) != first);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(rowAt(model, rows - 1)->msgId(), offered);
        QCOMPARE(rowAt(model, rows - 2)->msgId(), before);
        QCOMPARE(qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(rowAt(model, rows - 1))->offerLife(), life);

        // A sent file is never merged with another row of the same id.
        const QString path = QDir(KqTest::tempRoot()).filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("notes") == 5);
        file.close();
        const XS_ImMessageSP sent = XS_ImFactory::getService()->createSingleChat(bob)->sendFile(path, QString());
        QVERIFY(sent);
        drain();
        QCOMPARE(model.rowCount(), rows + 1);
        model.slotMsgSendOut(sent->getMsgId());
        nextTurn(model);
        QCOMPARE(model.rowCount(), rows + 2);
        QCOMPARE(rowAt(model, rows)->type(), int(ITEM_TYPE_IM_FILE_SEND));
        QCOMPARE(rowAt(model, rows + 1)->msgId(), sent->getMsgId());
    }

    void arrivalsByChatType_data()
    {
        QTest::addColumn<int>("chatType");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<int>("injectKind");    // the chat kind of the arrival
        QTest::addColumn<int>("msgType");
        QTest::addColumn<int>("itemType");      // 0: no row
        QTest::newRow("text, one-to-one") << 0 << bob << 0 << 0 << 5;
        QTest::newRow("location") << 0 << bob << 0 << 1 << 9;
        QTest::newRow("picture") << 0 << bob << 0 << 3 << 8;
        QTest::newRow("voice") << 0 << bob << 0 << 4 << 12;
        QTest::newRow("card") << 0 << bob << 0 << 10 << 13;
        QTest::newRow("call record") << 0 << bob << 0 << 257 << 14;
        QTest::newRow("recording") << 0 << bob << 0 << 258 << 15;
        QTest::newRow("IP SMS, one-to-one") << 0 << bob << 0 << 5 << 10;
        QTest::newRow("IP SMS in a fixed group") << 1 << QStringLiteral("G1") << 2 << 5 << 0;
        QTest::newRow("IP SMS in a multi-party chat") << 2 << QStringLiteral("T1") << 1 << 5 << 0;
        QTest::newRow("text in a fixed group") << 1 << QStringLiteral("G1") << 2 << 0 << 5;
        QTest::newRow("notification in a multi-party chat") << 2 << QStringLiteral("T1") << 1 << 256 << 17;
        QTest::newRow("system message") << 3 << QString() << 3 << 7 << 16;
    }

    void arrivalsByChatType()
    {
        QFETCH(int, chatType);
        QFETCH(QString, chatId);
        QFETCH(int, injectKind);
        QFETCH(int, msgType);
        QFETCH(int, itemType);
        KQ_Model_ImMessageModel model(chatId, chatType);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        const int rows = model.rowCount();
        QVERIFY(rows > 0);
        const QString id = XS_LocalControl::instance()->injectMessage(injectKind, chatType == 3 ? QString() : chatId, bob, msgType,
                                                                      {{"text", "x||+375290000002"}});
        QVERIFY(!id.isEmpty());
        drain();
        if (itemType == 0) {
            QCOMPARE(model.rowCount(), rows);
            return;
        }
        QCOMPARE(model.rowCount(), rows + 1);
        QCOMPARE(rowAt(model, rows)->type(), itemType);
        QCOMPARE(rowAt(model, rows)->msgId(), id);
    }

    void theSystemSignalOnlyInTheSystemList()
    {
        KQ_Model_ImMessageModel model(carol, EN_CHAT_TYPE_SINGLE);
        model.init();
        const int rows = model.rowCount();
        const QString fresh = XS_LocalControl::instance()->injectMessage(0, carol, carol, 0, {{"text", "fresh"}});
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(carol);
        emit chat->sigSystemArrived(fresh);
        nextTurn(model);
        QCOMPARE(model.rowCount(), rows);
        emit chat->sigTextArrived(fresh);
        nextTurn(model);
        QCOMPARE(model.rowCount(), rows + 1);
        // The service's own queued notice of that message adds nothing more.
        drain();
        QCOMPARE(model.rowCount(), rows + 1);
    }

    void rowsRelayTheirMessageSignals()
    {
        XS_LocalControl* control = XS_LocalControl::instance();
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        KQ_Model_ImMessageModel model(bob, EN_CHAT_TYPE_SINGLE);
        model.init();
        const auto last = [&] { return rowAt(model, model.rowCount() - 1); };

        // A received file: its time-out leaves the row under the row's own name, after a log line.
        const QString offered = control->injectMessage(0, bob, bob, EN_IM_MSG_FILE, {{"fileName", "late.bin"}});
        drain();
        const auto received = qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(last());
        QVERIFY(received);
        QSignalSpy timedOut(received.data(), &KQ_Model_ImMsgFileRcvItemData::sigFileReceivedTimeOut);
        control->scriptTransfer(offered, {QStringLiteral("timeout")});
        drain();
        QTRY_COMPARE(timedOut.size(), 1);
        QVERIFY(serviceLog(m_dir).contains(QStringLiteral("KQ_Model_ImMsgFileRcvItemData::slotFileReceiveTimeOut is called ! ")));
        QVERIFY(!received->isAccepted());

        // A sent file: progress and success, then the peer's receipt; a cancel notice has no relay.
        const QString path = QDir(KqTest::tempRoot()).filePath(QStringLiteral("sent.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("0123456789") == 10);
        file.close();
        NextRowSpy progress(model, &KQ_Model_ImMsgFileSendItemData::sigFileProgress);
        NextRowSpy sentOk(model, &KQ_Model_ImMsgFileSendItemData::sigFileSendOK);
        NextRowSpy delivered(model, &KQ_Model_ImMsgFileSendItemData::sigFileDeliverOK);
        const XS_ImMessageSP message = chat->sendFile(path, QString());
        QVERIFY(message);
        QTRY_COMPARE(sentOk.count(), 1);
        QCOMPARE(sentOk.row->msgId(), message->getMsgId());
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.spy->at(0).at(0).value<ZELQ_ULONG>(), ZELQ_ULONG(10));
        QCOMPARE(progress.spy->at(0).at(1).value<ZELQ_INT>(), 100);
        control->scriptTransfer(message->getMsgId(), {QStringLiteral("cancel"), QStringLiteral("deliver")});
        drain();
        QTRY_COMPARE(delivered.count(), 1);
        QCOMPARE(delivered.row->fileInfo().stCommonInfo.msgId, message->getMsgId());

        // A text that fails to go out.
        control->setNextResult(QStringLiteral("XS_ImUnifiedChat::sendText"), 1);
        NextRowSpy failed(model, &KQ_Model_ImMsgTextItemData::sigTextSendFailed);
        chat->sendText(QStringLiteral("lost"));
        QTRY_COMPARE(failed.count(), 1);

        // A picture taken: its success reaches the row.
        control->injectMessage(0, bob, bob, EN_IM_MSG_IMAGE, {{"fileName", "cat.png"}});
        drain();
        const auto picture = qSharedPointerObjectCast<KQ_Model_ImMsgImageItemData>(last());
        QVERIFY(picture);
        QSignalSpy pictureOk(picture.data(), &KQ_Model_ImMsgImageItemData::sigImageReceiveOK);
        QCOMPARE(picture->acceptImage(QDir(KqTest::tempRoot()).filePath(QStringLiteral("cat.png"))), 0);
        drain();
        QTRY_COMPARE(pictureOk.size(), 1);
    }

    void rowsWithoutTheirKindOfMessage()
    {
        // A file row holding a text: the file actions answer 1 and the service is not asked.
        KQ_Model_ImMessageModel model(carol, EN_CHAT_TYPE_SINGLE);
        model.init();
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(carol);
        KQ_Model_ImMsgFileRcvItemData row;
        row.setMessage(chat->getMsg(chat->getMsgs(QString(), 1).value(0)));
        XS_LocalControl::instance()->takeLog();
        QCOMPARE(row.acceptFile(QStringLiteral("/tmp/x")), 1);
        QCOMPARE(row.rejectFile(), 1);
        QCOMPARE(row.cancelFile(), 1);
        QCOMPARE(row.timeOutFile(), 1);
        QVERIFY(!row.isAccepted());
        QVERIFY(row.fileInfo().stCommonInfo.msgId.isEmpty());
        QCOMPARE(operations(QStringLiteral("XS_ImFile::accept")).size(), 0);
        QCOMPARE(row.msgType(), 0);

        // The view-more row holds no message.
        KQ_Model_ImMsgMoreMsgItemData moreRow;
        QCOMPARE(moreRow.type(), int(ITEM_TYPE_IM_MORE_MSG));
        QVERIFY(moreRow.msgId().isEmpty());
        QCOMPARE(moreRow.msgType(), 0);
        QCOMPARE(moreRow.isSend(), 1);
        QCOMPARE(moreRow.isRead(), 1);
        KQ_Model_ImMsgSmsItemData sms;
        QVERIFY(sms.smsInfo().text.isEmpty());
        KQ_Model_ImMsgImageItemData picture;
        QCOMPARE(picture.acceptImage(QStringLiteral("/tmp/y")), 1);
    }

    void removeAllThenAnArrival()
    {
        KQ_Model_ImMessageModel model(carol, EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        const int rows = model.rowCount();
        model.slotRemoveAllMsg();
        QCOMPARE(model.rowCount(), 0);
        // One notice per row.
        QCOMPARE(removed.size(), rows);
        XS_LocalControl::instance()->injectMessage(0, carol, carol, 0, {{"text", "again"}});
        drain();
        QCOMPARE(shown(model), QStringList{QStringLiteral("again")});
    }

    // A chat opened between a message's storing and its queued arrival notice lists it once: the
    // first load takes it from the store, the late notice adds nothing.
    void anArrivalAlreadyLoadedIsNotListedTwice()
    {
        startWorld();
        QVERIFY(!XS_LocalControl::instance()->injectMessage(0, carol, carol, 0, {{"text", "late"}}).isEmpty());
        KQ_Model_ImMessageModel model(carol, EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QCOMPARE(shown(model).count(QStringLiteral("late")), 1);
        drain();
        QCOMPARE(shown(model).count(QStringLiteral("late")), 1);
        // A new message still arrives.
        XS_LocalControl::instance()->injectMessage(0, carol, carol, 0, {{"text", "next"}});
        drain();
        QCOMPARE(shown(model).mid(shown(model).size() - 2), (QStringList{QStringLiteral("late"), QStringLiteral("next")}));
    }

    // Notices that come late, as a busy service or a colleague's delayed reply delivers them,
    // put no row out of the chat's order and none twice: a message read before the chat opened
    // stays behind "查看更多", a reply stored before the user's next message is listed above it.
    void lateNoticesKeepTheChatsOrder_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("rows");
        // extra(3) holds s0 ... s9; 30 more come and are read everywhere before their notices.
        QTest::newRow("read before the chat opened") << "read" << QStringList{more} + texts("n", 21, 30);
        // Carol's c0 ... c4; her reply's notice is held until the user's next text was told.
        QTest::newRow("a reply told after the user's next text") << "reply"
                                                                 << texts("c", 0, 4) + QStringList{QStringLiteral("reply"), QStringLiteral("next")};
    }

    void lateNoticesKeepTheChatsOrder()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, rows);
        startWorld();
        XS_LocalControl* control = XS_LocalControl::instance();
        const QString peer = road == QLatin1String("read") ? extra(3) : carol;
        const QString held = QStringLiteral("XS_LocalControl::injectMessage");
        std::unique_ptr<KQ_Model_ImMessageModel> model;
        if (road == QLatin1String("read")) {
            for (int n = 1; n <= 30; ++n)
                QVERIFY(!control->injectMessage(0, peer, peer, 0, {{"text", QStringLiteral("n%1").arg(n)}}).isEmpty());
            control->markAllRead();
            model = std::make_unique<KQ_Model_ImMessageModel>(peer, EN_CHAT_TYPE_SINGLE);
            model->init();
        } else {
            model = std::make_unique<KQ_Model_ImMessageModel>(peer, EN_CHAT_TYPE_SINGLE);
            model->init();
            control->withhold(held);
            QVERIFY(!control->injectMessage(0, peer, peer, 0, {{"text", "reply"}}).isEmpty());
            QVERIFY(!XS_ImFactory::getService()->createSingleChat(peer)->sendText(QStringLiteral("next")).isNull());
            QTRY_VERIFY(shown(*model).contains(QStringLiteral("next")));
            control->release(held);
        }
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE_WITH_TIMEOUT(control->pending(), 0, 20000);
        QCoreApplication::processEvents();
        QCOMPARE(shown(*model), rows);
    }

    // What an arrival pushes out of a list whose whole history was listed stays behind a view-more
    // row; a list opened with more unread messages than the limit is back at the limit after one
    // arrival, its oldest unread messages behind the view-more row, page by page.
    void theLimitDropsRowsBehindTheViewMoreRow_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<int>("arrivals");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("older");   // the first rows once "查看更多" was used
        QTest::newRow("five texts, then 150") << carol << 150 << QStringList{more} + texts("a", 2, 150) << texts("c", 0, 4) + texts("a", 1, 3);
        QTest::newRow("200 unread, then one") << extra(5) << 1 << QStringList{more} + texts("w", 62, 209) + texts("a", 1, 1)
                                              << QStringList{more} + texts("w", 42, 61);
    }

    void theLimitDropsRowsBehindTheViewMoreRow()
    {
        QFETCH(QString, peer);
        QFETCH(int, arrivals);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, older);
        startWorld();
        KQ_Model_ImMessageModel model(peer, EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QVERIFY(!shown(model).contains(more));
        for (int n = 1; n <= arrivals; ++n)
            QVERIFY(!XS_LocalControl::instance()->injectMessage(0, peer, peer, 0, {{"text", QStringLiteral("a%1").arg(n)}}).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(shown(model), rows, 20000);
        model.loadMoreMessages();
        QCOMPARE(shown(model).mid(0, older.size()), older);
    }

    // A file offered in a chat of any kind lives with the chat's list, whether or not a row of it
    // is drawn or still listed: its wait runs from the listing and ends in the time-out the
    // service is told of; the list going (the chat closed) refuses it while it is open, also once
    // the list trimmed its row behind "查看更多" or was cleared. The offer is not read for all that.
    void anOfferLivesWithItsList_data()
    {
        QTest::addColumn<int>("chatType");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<int>("injectKind"); // the chat kind of the offer's arrival
        QTest::addColumn<QString>("row");    // what becomes of the offer's row before the end
        QTest::addColumn<bool>("waitsOut");  // the wait runs out, else the chat closes
        QTest::newRow("listed, the wait runs out") << 0 << carol << 0 << "listed" << true;
        QTest::newRow("listed, the chat closes") << 0 << carol << 0 << "listed" << false;
        QTest::newRow("trimmed behind 查看更多, the wait runs out") << 0 << carol << 0 << "trimmed" << true;
        QTest::newRow("trimmed behind 查看更多, the chat closes") << 0 << carol << 0 << "trimmed" << false;
        QTest::newRow("the list cleared, the chat closes") << 0 << carol << 0 << "cleared" << false;
        QTest::newRow("a fixed group's, the wait runs out") << 1 << QStringLiteral("G1") << 2 << "listed" << true;
        QTest::newRow("a fixed group's, the chat closes") << 1 << QStringLiteral("G1") << 2 << "listed" << false;
        QTest::newRow("a multi-party chat's, the wait runs out") << 2 << QStringLiteral("T1") << 1 << "listed" << true;
        QTest::newRow("a multi-party chat's, trimmed, the chat closes") << 2 << QStringLiteral("T1") << 1 << "trimmed" << false;
    }

    void anOfferLivesWithItsList()
    {
        QFETCH(int, chatType);
        QFETCH(QString, chatId);
        QFETCH(int, injectKind);
        QFETCH(QString, row);
        QFETCH(bool, waitsOut);
        startWorld();
        XS_LocalControl* control = XS_LocalControl::instance();
        const QDateTime now = QDateTime::currentDateTime();
        control->setClock(now);
        auto model = std::make_unique<KQ_Model_ImMessageModel>(chatId, chatType);
        model->init();
        const QString id = control->injectMessage(injectKind, chatId, carol, EN_IM_MSG_FILE, {{"fileName", "plan.pdf"}});
        drain();
        const auto rowOf = [&]() -> QSharedPointer<KQ_Model_ImMsgFileRcvItemData> {
            for (int r = 0; r < model->rowCount(); ++r)
                if (rowAt(*model, r)->msgId() == id)
                    return qSharedPointerObjectCast<KQ_Model_ImMsgFileRcvItemData>(rowAt(*model, r));
            return nullptr;
        };
        const auto listed = [&] { return rowOf() != nullptr; };
        QVERIFY(rowOf() && rowOf()->offerLife());
        const XS_ImFileSP file = rowOf()->offerLife()->file();
        if (row == QLatin1String("trimmed")) {
            for (int n = 1; n <= KQ_Model_ImMessageModel::MaxRows; ++n)
                QVERIFY(!control->injectMessage(injectKind, chatId, carol, 0, {{"text", QStringLiteral("a%1").arg(n)}}).isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(!listed(), 20000);
        } else if (row == QLatin1String("cleared")) {
            model->slotRemoveAllMsg();
            QCOMPARE(model->rowCount(), 0);
        }
        // The chat's, running: the one a notice of the offer would show too.
        const QSharedPointer<KQ_Model_ImFileOfferLife> life = KQ_Model_ImFileOfferLife::of(file);
        QCOMPARE(model->fileOffers()->count(), 1);
        QVERIFY(life->waitTimer()->isActive());
        QCOMPARE(life->waitTimer()->interval(), KQ_Model_ImFileOfferLife::WaitMs);
        operations(QStringLiteral("XS_ImFile::reject"));
        if (waitsOut) {
            control->setClock(now.addSecs(60));
            QMetaObject::invokeMethod(life->waitTimer(), "timeout");
            drain();
            QTRY_COMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_TIMED_OUT));
            QTRY_VERIFY(!life->waitTimer()->isActive());
            // Ended, let go: the chat's end refuses nothing more.
            QTRY_COMPARE(model->fileOffers()->count(), 0);
        }
        model.reset();
        QCOMPARE(operations(QStringLiteral("XS_ImFile::reject")).size(), waitsOut ? 0 : 1);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(waitsOut ? EN_FILE_STATE_TIMED_OUT : EN_FILE_STATE_FAILED));
        QCOMPARE(file->isRead(), 0);
        control->setClock(QDateTime());
    }

    // The client ends (注销, 退出): every offer still open is refused at once, whatever holds it;
    // the list going afterwards refuses nothing more.
    void theClientsEndRefusesEveryOpenOffer()
    {
        startWorld();
        XS_LocalControl* control = XS_LocalControl::instance();
        auto model = std::make_unique<KQ_Model_ImMessageModel>(carol, EN_CHAT_TYPE_SINGLE);
        model->init();
        const QString listed = control->injectMessage(0, carol, carol, EN_IM_MSG_FILE, {{"fileName", "listed.pdf"}});
        const QString noticed = control->injectMessage(0, bob, bob, EN_IM_MSG_FILE, {{"fileName", "noticed.pdf"}});
        drain();
        const auto fileOf = [](const QString& peer, const QString& id) {
            return qSharedPointerObjectCast<XS_ImFile>(XS_ImFactory::getService()->createSingleChat(peer)->getMsg(id));
        };
        // The other offer's life held as its notice holds it.
        const QSharedPointer<KQ_Model_ImFileOfferLife> notice = KQ_Model_ImFileOfferLife::of(fileOf(bob, noticed));
        QSignalSpy refused(notice.data(), &KQ_Model_ImFileOfferLife::sigRefused);
        operations(QStringLiteral("XS_ImFile::reject"));
        KQ_Model_ImFileOfferLife::refuseEveryOpen();
        QCOMPARE(fileOf(carol, listed)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_FAILED));
        QCOMPARE(fileOf(bob, noticed)->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_FAILED));
        QCOMPARE(refused.size(), 1);
        QVERIFY(!notice->waitTimer()->isActive());
        model.reset();
        QCOMPARE(operations(QStringLiteral("XS_ImFile::reject")).size(), 2);
    }

    // Messages told in one turn of the event loop go into the list together, in the chat's order,
    // none lost and none twice: with one insertion when they follow the newest row, after which
    // the list is trimmed to its limit; the service's own notices of them, later, add nothing.
    void arrivalsOfOneTurnGoInTogether_data()
    {
        QTest::addColumn<int>("stored");         // new messages f0, f1 ... kept by the service
        QTest::addColumn<QList<int>>("told");    // the order the chat tells of them in one turn
        QTest::addColumn<int>("insertions");     // insertions of message rows at most
        QTest::addColumn<QStringList>("rows");   // the list's rows afterwards, from the 140th
        QTest::newRow("three in order") << 3 << QList<int>{0, 1, 2} << 1 << texts("r", 143, 149) + texts("f", 0, 2);
        QTest::newRow("one told twice") << 3 << QList<int>{0, 1, 1, 2, 0} << 1 << texts("r", 143, 149) + texts("f", 0, 2);
        // A late one goes in alone, in its place.
        QTest::newRow("told out of order") << 3 << QList<int>{2, 0, 1} << 3 << texts("r", 143, 149) + texts("f", 0, 2);
        QTest::newRow("a newer one told first") << 4 << QList<int>{0, 3, 1, 2} << 4 << texts("r", 144, 149) + texts("f", 0, 3);
        QList<int> flood;
        for (int n = 0; n < 300; ++n)
            flood << n;
        QTest::newRow("a flood of 300") << 300 << flood << 1 << texts("f", 290, 299);
    }

    void arrivalsOfOneTurnGoInTogether()
    {
        QFETCH(int, stored);
        QFETCH(QList<int>, told);
        QFETCH(int, insertions);
        QFETCH(QStringList, rows);
        startWorld();
        KQ_Model_ImMessageModel model(extra(2), EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        QCOMPARE(shown(model), QStringList{more} + texts("r", 1, 149));
        XS_LocalControl* control = XS_LocalControl::instance();
        HeldNotices notices;
        QStringList ids;
        for (int n = 0; n < stored; ++n)
            ids << control->injectMessage(0, extra(2), extra(2), 0, {{"text", QStringLiteral("f%1").arg(n)}});
        QVERIFY(!ids.contains(QString()));
        int inserted = 0;
        connect(&model, &QAbstractItemModel::rowsInserted, &model, [&](const QModelIndex&, int first) {
            inserted += rowAt(model, first)->type() == ITEM_TYPE_IM_MORE_MSG ? 0 : 1;
        });
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(extra(2));
        for (int n : told)
            emit chat->sigTextArrived(ids.at(n));
        QCOMPARE(model.rowCount(), 150);
        nextTurn(model);
        QVERIFY2(inserted >= 1 && inserted <= insertions, qPrintable(QString::number(inserted)));
        QCOMPARE(model.rowCount(), int(KQ_Model_ImMessageModel::MaxRows));
        QCOMPARE(shown(model).first(), more);
        QCOMPARE(shown(model).mid(140), rows);
        notices.release();
        drain();
        QCOMPARE(shown(model).mid(140), rows);
    }

    // While the user reads above the newest rows, arrivals drop no row until HeldArrivals of them
    // came; past them, or at the first arrival once the user is back at the newest, the list is
    // trimmed to its limit again.
    void readRowsAreHeldForALimitedFlood_data()
    {
        QTest::addColumn<QList<int>>("turns");   // arrivals per turn
        QTest::addColumn<int>("backAfter");      // the turn after which the user is at the newest again (-1: never)
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("stillRead");     // the row read is listed still
        const int limit = KQ_Model_ImMessageModel::HeldArrivals;
        QTest::newRow("as many as held") << QList<int>{limit - 20, 20} << -1 << 150 + limit << true;
        QTest::newRow("one more") << QList<int>{limit, 1} << -1 << 150 << false;
        QTest::newRow("more at once") << QList<int>{limit + 1} << -1 << 150 << false;
        QTest::newRow("back at the newest") << QList<int>{10, 1} << 0 << 150 << false;
    }

    void readRowsAreHeldForALimitedFlood()
    {
        QFETCH(QList<int>, turns);
        QFETCH(int, backAfter);
        QFETCH(int, rows);
        QFETCH(bool, stillRead);
        startWorld();
        KQ_Model_ImMessageModel model(extra(2), EN_CHAT_TYPE_SINGLE);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        XS_LocalControl* control = XS_LocalControl::instance();
        HeldNotices notices;
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(extra(2));
        // The user reads r5.
        model.setReadFrom(model.index(5, 0));
        QVERIFY(model.isHeld());
        int n = 0;
        for (int turn = 0; turn < turns.size(); ++turn) {
            for (int i = 0; i < turns.at(turn); ++i)
                emit chat->sigTextArrived(control->injectMessage(0, extra(2), extra(2), 0, {{"text", QStringLiteral("h%1").arg(n++)}}));
            nextTurn(model);
            if (turn == backAfter)
                model.setReadFrom(QModelIndex());
        }
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(shown(model).first(), more);
        QCOMPARE(shown(model).last(), QStringLiteral("h%1").arg(n - 1));
        QCOMPARE(shown(model).contains(QStringLiteral("r5")), stillRead);
        QCOMPARE(model.isHeld(), stillRead);
        notices.release();
        drain();
        QCOMPARE(model.rowCount(), rows);
    }

    // Arrivals not yet inserted go with the rows when the list is emptied.
    void emptyingDropsArrivalsNotYetListed()
    {
        startWorld();
        KQ_Model_ImMessageModel model(carol, EN_CHAT_TYPE_SINGLE);
        model.init();
        const QString fresh = XS_LocalControl::instance()->injectMessage(0, carol, carol, 0, {{"text", "fresh"}});
        emit XS_ImFactory::getService()->createSingleChat(carol)->sigTextArrived(fresh);
        model.slotRemoveAllMsg();
        nextTurn(model);
        QCOMPARE(model.rowCount(), 0);
    }

    void messagesWithoutARow()
    {
        auto im = QSharedPointer<FakeImService>::create();
        im->chat->order = {QStringLiteral("t1"), QStringLiteral("odd"), QStringLiteral("t2")};
        im->chat->messages.insert(QStringLiteral("t1"), XS_ImMessageSP(new FakeMessage(QStringLiteral("t1"), EN_IM_MSG_LOCATION)));
        im->chat->messages.insert(QStringLiteral("odd"), XS_ImMessageSP(new FakeMessage(QStringLiteral("odd"), EN_IM_MSG_NO_ROW)));
        im->chat->messages.insert(QStringLiteral("t2"), XS_ImMessageSP(new FakeMessage(QStringLiteral("t2"), EN_IM_MSG_LOCATION)));
        KQ_Common_ServiceAccess::setImService(im);
        KQ_Model_ImMessageModel model(QStringLiteral("fake"), EN_CHAT_TYPE_MULTI);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.init();
        // A message of type 6 has no row: the page, the whole history, shows the other two.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(rowAt(model, 0)->msgId(), QStringLiteral("t1"));
        QCOMPARE(rowAt(model, 1)->msgId(), QStringLiteral("t2"));
        QVERIFY(!model.insertMsg(QStringLiteral("odd"), true));
        QVERIFY(!model.insertMsg(QStringLiteral("missing"), true));
        emit im->chat->sigTextArrived(QString());
        model.slotMsgSendOut(QString());
        QCOMPARE(model.rowCount(), 2);
        const QString log = serviceLog(m_dir);
        QVERIFY(log.contains(QStringLiteral("KQ_Model_ImMessageModel::insertMsg new datasp fail msgtype:6")));
        QVERIFY(log.contains(QStringLiteral("KQ_Model_ImMessageModel::insertMsg get XS_ImMessageSP fail msgid:missing")));
        QVERIFY(log.contains(QStringLiteral("KQ_Model_ImMessageModel::slotMsgArrived msgid is null")));

        // A chat type outside 0 to 3, and a missing IM service: an empty, inert list.
        KQ_Model_ImMessageModel other(QStringLiteral("fake"), 7);
        other.init();
        QCOMPARE(other.rowCount(), 0);
        KQ_Common_ServiceAccess::setImService(XS_ImServiceSP());
        KQ_Model_ImMessageModel none(bob, EN_CHAT_TYPE_SINGLE);
        none.init();
        none.loadMoreMessages();
        QVERIFY(!none.insertMsg(QStringLiteral("t1"), true));
        QCOMPARE(none.rowCount(), 0);
    }
};

KQ_TEST_MAIN(TestMessageModel)
#include "tst_messagemodel.moc"
