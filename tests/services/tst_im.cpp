// Instant messages through the IM service and the control object: sending and what is stored and
// listed, arrivals of every kind in every chat kind, file offers with every outcome, received file
// names that try to leave the receive folder, a last step onto the chosen name that cannot be made,
// multi-party chats, unread counts and the system chat.
#include "kq_fulldisk.h"
#include "kq_plainuser.h"
#include "kq_platform_chosenfile.h"
#include "kq_sharedfolder.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_group.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_testcomms.h"
#include "xs_testworld.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString alice = QString::fromLatin1(XsComms::Alice);
const QString bob = QString::fromLatin1(XsComms::Bob);
const QString carol = QString::fromLatin1(XsComms::Carol);
const QString zed = QString::fromLatin1(XsComms::Zed);

XS_ImServiceSP im()
{
    return XS_ImFactory::getService();
}

XS_ConversationServiceSP conversations()
{
    return XS_ConversationFactory::getService();
}

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

// The chat an arrival of chatKind goes to.
XS_ImUnifiedChatSP chatFor(int chatKind, const QString& id)
{
    // 0 is a one-to-one chat, found or made by createSingleChat, 1 a multi-party chat and 2 a
    // fixed group, both looked up by id; the remaining kind, 3 in the data below, is the system
    // chat, where the id plays no part.
    switch (chatKind) {
    case 0: return im()->createSingleChat(id);
    case 1: return im()->getMultiChat(id);
    case 2: return im()->getGroupChat(id);
    default: return im()->getSystemChat();
    }
}

// The stored state of a message, read through a connection of its own: what was committed.
int committedState(const QString& dataDir, const QString& msgId)
{
    // -1 stays when the database cannot be read or holds no such message, so a test that expects a
    // real state fails instead of passing by chance.
    int state = -1;
    {
        // The connection has a name of its own, which does not touch the default one. Database and
        // query end with the inner block, because removeDatabase expects that nothing uses the
        // connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_im_check"));
        db.setDatabaseName(dataDir + QStringLiteral("/simworld.sqlite"));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT state FROM messages WHERE msgId = :m"));
            q.bindValue(QStringLiteral(":m"), msgId);
            if (q.exec() && q.next())
                state = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_im_check"));
    return state;
}

} // namespace

class TestIm : public QObject
{
    Q_OBJECT

private:
    QString m_dataDir;

private slots:
    // Runs before each test and each data row, so a row may answer offers, leave chats or replace
    // folders in the data directory without the next one depending on it.
    void init()
    {
        m_dataDir = XsComms::start();
        QVERIFY(!m_dataDir.isEmpty());
    }

    void sentTextIsStoredAndListed()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(QStringLiteral("290000002"));
        QVERIFY(chat);
        QCOMPARE(chat->getChatId(), bob);   // any form of the number names the same chat
        QCOMPARE(im()->createSingleChat(QStringLiteral("sip:+375290000002@test.example"))->getChatId(), bob);
        QSignalSpy sent(chat.data(), &XS_ImUnifiedChat::sigMsgSendOut);
        QSignalSpy updated(conversations().data(), &XS_ConversationService::sigConversationUpdated);
        // The tail after the words is kept as part of the text: it must come back unchanged from
        // the message, from the history and from the conversation's last message.
        const QString text = QStringLiteral("see you at 10#{clfabd22-5fd5-45e4-a34e-bed4782f7992}#Sans,10.0.0.0.255");
        const XS_ImMessageSP message = chat->sendText(text);
        QVERIFY(qSharedPointerDynamicCast<XS_ImText>(message));
        QCOMPARE(sent.count(), 0);   // later, never inside the call
        QVERIFY(sent.wait(2000));
        QCOMPARE(sent.at(0).at(0).toString(), message->getMsgId());
        QTRY_COMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toString(), bob);

        // For a sent text, state 0 in the database says that it did not fail; failedSends finds 2
        // there.
        QCOMPARE(committedState(m_dataDir, message->getMsgId()), 0);
        const XS_ImTextInfo info = qSharedPointerDynamicCast<XS_ImText>(message)->getTextInfo();
        QCOMPARE(info.text, text);
        QCOMPARE(info.stCommonInfo.bSend, 1);
        QCOMPARE(info.stCommonInfo.senderAccount, alice);
        // An empty anchor asks for the newest messages, listed oldest first, so the one just sent
        // stands last.
        QCOMPARE(chat->getMsgs(QString(), 10).last(), message->getMsgId());
        QCOMPARE(chat->getMsg(message->getMsgId()), message);   // the one object the caller holds

        XS_ImHistorySearchConds conds;
        // Kind 0 searches a contact's chat; the history tests use 1 for a stranger's.
        conds.kind = 0;
        conds.chatId = bob;
        conds.keyword = QStringLiteral("at 10");
        QVector<XS_ImHistoryData> page;
        ZELQ_ULONG total = 0;
        im()->getHistoryQuery()->search(conds, page, total);
        QCOMPARE(total, ZELQ_ULONG(1));
        QCOMPARE(page.at(0).text, text);
        QCOMPARE(page.at(0).isSend, 1);

        XS_ImLastMsg last;
        conversations()->getConversation(bob)->getLastMsg(last);
        QCOMPARE(last.text, text);
    }

    // The first row fails because the test sets the next result, the others because of who or what
    // is written to. From the sender's side they must look alike.
    void failedSends_data()
    {
        QTest::addColumn<int>("chatKind");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<bool>("chosenFailure");
        QTest::newRow("the service refuses") << 0 << bob << true;
        QTest::newRow("a person without messaging") << 0 << QString::fromLatin1(XsComms::FrontDesk) << false;
        QTest::newRow("a group the user is not in") << 2 << QStringLiteral("G2") << false;
    }

    void failedSends()
    {
        QFETCH(int, chatKind);
        QFETCH(QString, chatId);
        QFETCH(bool, chosenFailure);
        if (chosenFailure)
            control()->setNextResult(QStringLiteral("XS_ImUnifiedChat::sendText"), 1);
        const XS_ImUnifiedChatSP chat = chatFor(chatKind, chatId);
        QVERIFY(chat);
        QSignalSpy sent(chat.data(), &XS_ImUnifiedChat::sigMsgSendOut);
        // A send that fails still returns a message. Its failure is told later from the event
        // loop, which is why a spy attached after the call is in time.
        const XS_ImTextSP message = qSharedPointerDynamicCast<XS_ImText>(chat->sendText(QStringLiteral("hello")));
        QVERIFY(message);
        QSignalSpy failed(message.data(), &XS_ImText::sigTextSendFailed);
        QVERIFY(failed.wait(2000));
        QCOMPARE(sent.count(), 1);   // shown, then marked failed
        QCOMPARE(message->getTextInfo().stCommonInfo.msgState, 2);
        // The state is read from the object and from the database, since a failure kept only in
        // memory would be lost with the object.
        QCOMPARE(committedState(m_dataDir, message->getMsgId()), 2);
    }

    // The disk full as a text arrives and as the user sends one: the commit fails, so neither is
    // stored, and neither is reported (to the colleague, to the chat) as if it were; with room
    // again, both go through.
    void fullDiskTakesNothingItReportsStored()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QVERIFY(chat);
        // Pending signals are delivered before the list is copied and the spies are made, so the
        // zeros below speak for the full disk alone.
        XsComms::drain();
        const QStringList before = chat->getMsgs(QString(), 100);
        QSignalSpy sent(chat.data(), &XS_ImUnifiedChat::sigMsgSendOut);
        QSignalSpy arrived(im().data(), &XS_ImService::sigMessageArrived);
        {
            KqFullDisk full;
            QVERIFY(full.isSet());
            // Nothing stored means no id and no message: injectMessage answers an empty string and
            // sendText a null pointer. The inner block ends the full disk, so the second half runs
            // with room.
            QCOMPARE(control()->injectMessage(0, bob, bob, 0, {{"text", "arrives on a full disk"}}), QString());
            QVERIFY(!chat->sendText(QStringLiteral("sent on a full disk")));
        }
        // Gives any signal queued by mistake the chance to arrive before the counts are checked.
        XsComms::drain();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(arrived.count(), 0);
        QCOMPARE(chat->getMsgs(QString(), 100), before);

        const QString id = control()->injectMessage(0, bob, bob, 0, {{"text", "arrives with room"}});
        QVERIFY(!id.isEmpty());
        const XS_ImMessageSP message = chat->sendText(QStringLiteral("sent with room"));
        QVERIFY(message);
        QTRY_COMPARE(sent.count(), 1);
        QCOMPARE(committedState(m_dataDir, id), 0);
        QCOMPARE(committedState(m_dataDir, message->getMsgId()), 0);
    }

    // Each row names the signal of the chat that must fire and the class the message must have.
    // The signals are written with SIGNAL() because their text fits a data column and QSignalSpy
    // can take it by name.
    void arrivalOfEveryKind_data()
    {
        QTest::addColumn<int>("chatKind");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<int>("msgType");
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<QByteArray>("chatSignal");
        QTest::addColumn<QByteArray>("className");
        const QString file = QStringLiteral("fileName");
        QTest::newRow("text") << 0 << bob << bob << 0 << QVariantMap{{"text", "hi"}} << QByteArray(SIGNAL(sigTextArrived(QString))) << QByteArray("XS_ImText");
        QTest::newRow("location") << 0 << bob << bob << 1 << QVariantMap{{"text", "Office?office?"}} << QByteArray(SIGNAL(sigLocationArrived(QString)))
                                  << QByteArray("XS_ImLocation");
        QTest::newRow("file") << 0 << bob << bob << 2 << QVariantMap{{file, "a.txt"}, {"data", QByteArray("abc")}}
                              << QByteArray(SIGNAL(sigFileArrived(QString))) << QByteArray("XS_ImFile");
        // Kind 9 shares the class and the signal of kind 2 but keeps its own number, which
        // getMsgType must give back.
        QTest::newRow("file of kind 9") << 0 << bob << bob << 9 << QVariantMap{{file, "b.doc"}} << QByteArray(SIGNAL(sigFileArrived(QString)))
                                        << QByteArray("XS_ImFile");
        QTest::newRow("picture in a multi-party chat") << 1 << QStringLiteral("T5001") << carol << 3 << QVariantMap{}
                                                       << QByteArray(SIGNAL(sigImageArrived(QString))) << QByteArray("XS_ImImage");
        QTest::newRow("voice clip in a group") << 2 << QStringLiteral("G1") << bob << 4 << QVariantMap{{"duration", 4}}
                                               << QByteArray(SIGNAL(sigVoiceArrived(QString))) << QByteArray("XS_ImVoice");
        // The number is written with a dash and no sender is given; the test therefore compares
        // with the chat's own id and not with this text.
        QTest::newRow("IP SMS from a number") << 0 << QStringLiteral("017-1000000") << QString() << 5 << QVariantMap{{"text", "call me"}}
                                              << QByteArray(SIGNAL(sigSmsArrived(QString))) << QByteArray("XS_ImIpSMS");
        QTest::newRow("business card") << 0 << bob << bob << 10 << QVariantMap{{"text", "Dan||+375291234567"}}
                                       << QByteArray(SIGNAL(sigVcardArrived(QString))) << QByteArray("XS_ImVcard");
        // Alice herself is the sender here, yet isSend must be 0: the notification is an arrival.
        QTest::newRow("membership notification") << 1 << QStringLiteral("T5001") << alice << 256 << QVariantMap{{"text", "1||+375290000009"}}
                                                 << QByteArray(SIGNAL(sigNotificationArrived(QString))) << QByteArray("XS_ImNotification");
        QTest::newRow("call record") << 0 << bob << bob << 257 << QVariantMap{{"startTime", 1000}, {"endTime", 1060}}
                                     << QByteArray(SIGNAL(sigCallArrived(QString))) << QByteArray("XS_ImCall");
        QTest::newRow("call recording") << 0 << bob << bob << 258 << QVariantMap{{"filePath", "/r/x.wav"}}
                                        << QByteArray(SIGNAL(sigRecordArrived(QString))) << QByteArray("XS_ImRecord");
        QTest::newRow("system message") << 3 << QStringLiteral("system") << QString() << 7 << QVariantMap{{"systemType", 1}, {"text", "notice"}}
                                        << QByteArray(SIGNAL(sigSystemArrived(QString))) << QByteArray("XS_ImSystem");
    }

    void arrivalOfEveryKind()
    {
        QFETCH(int, chatKind);
        QFETCH(QString, chat);
        QFETCH(QString, sender);
        QFETCH(int, msgType);
        QFETCH(QVariantMap, payload);
        QFETCH(QByteArray, chatSignal);
        QFETCH(QByteArray, className);
        const XS_ImUnifiedChatSP session = chatFor(chatKind, chat);
        QVERIFY(session);
        QSignalSpy perKind(session.data(), chatSignal.constData());
        QSignalSpy arrived(im().data(), &XS_ImService::sigMessageArrived);
        QSignalSpy systemArrived(im().data(), &XS_ImService::sigSystemArrived);
        QSignalSpy convNew(conversations().data(), &XS_ConversationService::sigConversationArrived);
        QSignalSpy convUpdated(conversations().data(), &XS_ConversationService::sigConversationUpdated);

        const QString id = control()->injectMessage(chatKind, chat, sender, msgType, payload);
        QVERIFY(!id.isEmpty());
        QVERIFY(perKind.wait(2000));
        QCOMPARE(perKind.at(0).at(0).toString(), id);
        // The system chat is reported by a signal of its own in the IM service, and
        // sigMessageArrived must stay silent for it. For the other kinds sigMessageArrived carries
        // the chat kind, the chat id and the message id, in this order.
        if (chatKind == 3) {
            QCOMPARE(systemArrived.count(), 1);
            QCOMPARE(systemArrived.at(0).at(0).toString(), id);
            QCOMPARE(arrived.count(), 0);
        } else {
            QCOMPARE(arrived.count(), 1);
            QCOMPARE(arrived.at(0).at(0).toInt(), chatKind);
            QCOMPARE(arrived.at(0).at(1).toString(), session->getChatId());
            QCOMPARE(arrived.at(0).at(2).toString(), id);
        }
        // Whether the conversation arrives or is updated depends on its being in the recent list
        // already, which can differ by row; what must hold is that exactly one of the two is told,
        // once.
        QTRY_COMPARE(convNew.count() + convUpdated.count(), 1);
        const QSignalSpy& conv = convNew.count() ? convNew : convUpdated;
        QCOMPARE(conv.at(0).at(0).toString(), session->getChatId());

        const XS_ImMessageSP message = session->getMsg(id);
        QVERIFY(message);
        QVERIFY(message->inherits(className.constData()));
        QCOMPARE(message->getMsgType(), msgType);
        QCOMPARE(message->isSend(), 0);
        QVERIFY(!im()->createSingleChat(zed)->getMsg(id));   // not a message of another chat
    }

    // The final states are 5 received, 6 failed, 7 cancelled by either side, 8 refused and 9 timed
    // out. Without a script an accepted file reports 100 straight away; a script gives its own
    // steps, and "ok" adds the 100 while "fail" ends without it.
    void fileOfferOutcomes_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("script");   // chosen before the offer is taken
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("finalState");
        QTest::addColumn<bool>("written");
        QTest::newRow("accepted") << "accept" << QStringList() << QList<int>{100} << 5 << true;
        QTest::newRow("accepted with progress") << "accept" << QStringList{"25", "50", "ok"} << QList<int>{25, 50, 100} << 5 << true;
        QTest::newRow("arrival fails") << "accept" << QStringList{"40", "fail"} << QList<int>{40} << 6 << false;
        QTest::newRow("refused") << "reject" << QStringList() << QList<int>() << 8 << false;
        QTest::newRow("cancelled by the sender") << "senderCancels" << QStringList() << QList<int>() << 7 << false;
        QTest::newRow("cancelled while arriving") << "receiverCancels" << QStringList() << QList<int>() << 7 << false;
        QTest::newRow("timed out") << "timeout" << QStringList() << QList<int>() << 9 << false;
    }

    void fileOfferOutcomes()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, script);
        QFETCH(QList<int>, progress);
        QFETCH(int, finalState);
        QFETCH(bool, written);
        const QDateTime offered = QDateTime::currentDateTimeUtc();
        // The clock is set by the test, so the age of the offer is exactly what the timeout branch
        // makes it.
        control()->setClock(offered);
        const QString id = control()->injectMessage(0, bob, bob, 2, {{"fileName", "report.txt"}, {"data", QByteArray("quarterly figures")}});
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(im()->createSingleChat(bob)->getMsg(id));
        QVERIFY(file);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, 0);
        QCOMPARE(file->getFileInfo().filePath, QStringLiteral("report.txt"));   // the offered name while it waits
        // 17 is the length of "quarterly figures" in bytes.
        QCOMPARE(file->getFileInfo().totalSize, quint32(17));
        // The steps must be in place before accept, which sets the transfer going.
        if (!script.isEmpty())
            control()->scriptTransfer(id, script);
        QSignalSpy progressSpy(file.data(), &XS_ImFile::sigFileProgress);
        QSignalSpy ok(file.data(), &XS_ImFile::sigFileReceiveOK);
        QSignalSpy failed(file.data(), &XS_ImFile::sigFileReceiveFailed);
        QSignalSpy cancelled(file.data(), &XS_ImFile::sigFileCanceled);
        QSignalSpy timedOut(file.data(), &XS_ImFile::sigFileReceivedTimeOut);
        QTemporaryDir folder(KqTest::tempRoot() + QStringLiteral("/recv-XXXXXX"));
        const QString savePath = folder.path() + QStringLiteral("/report.txt");

        if (road == QLatin1String("accept")) {
            QCOMPARE(file->accept(savePath), 0);
            // Already 1 right after accept, before the event loop has run; it marks the offer as
            // taken, not the file as complete.
            QCOMPARE(file->isReceived(), 1);
            QTRY_COMPARE(ok.count() + failed.count(), 1);
        } else if (road == QLatin1String("reject")) {
            QCOMPARE(file->reject(), 0);
            QCOMPARE(file->reject(), 1);   // once only
        } else if (road == QLatin1String("senderCancels")) {
            // A scripted "cancel" is the sender's doing, here on an offer that was never accepted.
            control()->scriptTransfer(id, {"cancel"});
            QVERIFY(cancelled.wait(2000));
        } else if (road == QLatin1String("receiverCancels")) {
            // Both calls are made before the event loop runs, so the cancel meets a transfer that
            // has not reported progress, and the expected list is empty.
            QCOMPARE(file->accept(savePath), 0);
            QCOMPARE(file->cancel(), 0);
            QVERIFY(cancelled.wait(2000));
        } else {
            // timeOut returns 0 in both cases, so the return value does not tell whether the offer
            // ended. Right after the offer nothing happens; with the clock 56 seconds on, the same
            // call brings the signal and state 9.
            QCOMPARE(file->timeOut(), 0);   // the offer still stands
            XsComms::drain();
            QCOMPARE(timedOut.count(), 0);
            control()->setClock(offered.addSecs(56));
            QCOMPARE(file->timeOut(), 0);
            QVERIFY(timedOut.wait(2000));
        }
        XsComms::drain();
        QList<int> percents;
        for (const QList<QVariant>& args : progressSpy)
            percents.append(args.at(1).toInt());
        QCOMPARE(percents, progress);
        QCOMPARE(ok.count(), finalState == 5 ? 1 : 0);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, finalState);
        QCOMPARE(committedState(m_dataDir, id), finalState);
        QCOMPARE(QFile::exists(savePath), written);
        if (written) {
            QFile f(savePath);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("quarterly figures"));
            // The path kept is the canonical one, so it can differ from savePath when the
            // temporary folder is reached through a link.
            QCOMPARE(file->getFileInfo().filePath, QFileInfo(savePath).canonicalFilePath());
        }
        QCOMPARE(file->accept(savePath), 1);   // nothing is taken twice, or after the end
    }

    // Of the offered name only the last part may be used, with / and backslash both taken as
    // separators. Where no usable name is left, as for ".." or a control character, one is made up
    // and the test checks just where it lies.
    void receivedNamesStayInTheFolder_data()
    {
        QTest::addColumn<int>("msgType");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("stored");   // "*" = a generated name
        QTest::newRow("parent folder") << 2 << "../x" << "x";
        QTest::newRow("absolute path") << 2 << "/tmp/calvrenna-absolute.txt" << "calvrenna-absolute.txt";
        QTest::newRow("backslashes") << 2 << "..\\..\\win.txt" << "win.txt";
        QTest::newRow("only dots") << 2 << ".." << "*";
        QTest::newRow("control character") << 2 << QStringLiteral("bad%1name").arg(QChar(1)) << "*";
        QTest::newRow("picture in the receive folder") << 3 << "../../pic.png" << "pic.png";
    }

    void receivedNamesStayInTheFolder()
    {
        QFETCH(int, msgType);
        QFETCH(QString, offered);
        QFETCH(QString, stored);
        const QString id = control()->injectMessage(0, bob, bob, msgType, {{"fileName", offered}, {"data", QByteArray("content")}});
        const XS_ImMessageSP message = im()->createSingleChat(bob)->getMsg(id);
        QVERIFY(message);
        // The folder lies three levels below a root of its own, so a name climbing two levels,
        // such as ../../pic.png, would end in root/a, where the checks at the end look for it.
        const QString root = KqTest::tempRoot() + QStringLiteral("/names-") + QString::number(QDateTime::currentMSecsSinceEpoch());
        const QString folder = root + QStringLiteral("/a/b/recv");
        QVERIFY(QDir().mkpath(folder));
        // The client puts the offered name after its receive folder.
        const QString savePath = folder + QLatin1Char('/') + offered;
        QString path;
        if (msgType == 2) {
            const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(message);
            QSignalSpy ok(file.data(), &XS_ImFile::sigFileReceiveOK);
            QCOMPARE(file->accept(savePath), 0);
            QVERIFY(ok.wait(2000));
            path = file->getFileInfo().filePath;
        } else {
            const XS_ImImageSP image = qSharedPointerDynamicCast<XS_ImImage>(message);
            QSignalSpy ok(image.data(), &XS_ImImage::sigImageReceiveOK);
            QCOMPARE(image->accept(savePath), 0);
            QVERIFY(ok.wait(2000));
            path = image->getImageInfo().filePath;
        }
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).canonicalFilePath());
        if (stored != QLatin1String("*"))
            QCOMPARE(QFileInfo(path).fileName(), stored);
        QVERIFY(QFile::exists(path));
        // One file exactly: the received one, with no part file or second copy left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        // Nothing was written above the folder.
        QCOMPARE(QDir(root + QStringLiteral("/a/b")).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(root + QStringLiteral("/a")).entryList(QDir::Files).size(), 0);
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/calvrenna-absolute.txt")));
    }

    // The last step onto the name the user chose cannot be made: another user's link there (to
    // their .bashrc) or their file, in a shared folder whose sticky bit keeps them theirs; a folder
    // on the way that is another user's link; a folder, a pipe or links that loop at the name; the
    // folder made read-only once the file was taken. Done as a plain user, the file is not
    // received: the failure is told, nothing is kept under another name, nothing of the other
    // user's is touched, and the offer stands to be taken again. A link of the user's own at the
    // name is written through, and stays.
    void finalStepOntoTheChosenName_data()
    {
        // Rows starting with "others" need a second user and are skipped where files cannot be
        // given away. The test picks its set-up by these strings, so a new value needs its own
        // branch there; one that matches none plants nothing.
        QTest::addColumn<QString>("atTheName");
        QTest::addColumn<bool>("received");
        QTest::newRow("another user's link") << "others link" << false;
        QTest::newRow("another user's file, writable by all") << "others file 0666" << false;
        QTest::newRow("another user's file") << "others file 0644" << false;
        QTest::newRow("a folder on the way another user's link") << "others folder link" << false;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a pipe") << "pipe" << false;
        QTest::newRow("links that loop") << "loop" << false;
        QTest::newRow("the folder made read-only once taken") << "read-only" << false;
        QTest::newRow("the user's own link to his file") << "own link" << true;
        QTest::newRow("the user's own link to a name not there yet") << "own link to nothing" << true;
    }

    void finalStepOntoTheChosenName()
    {
        QFETCH(QString, atTheName);
        QFETCH(bool, received);
        QTemporaryDir root(KqTest::tempRoot() + QStringLiteral("/final-XXXXXX"));
        KqSharedFolder shared(root.path());
        const bool others = atTheName.startsWith(QLatin1String("others"));
        if (others && !shared.isSet())
            QSKIP("no file can be given to another user here");
        const QString name = QStringLiteral("saveas2.pdf");
        const QString folder = others ? shared.path() : root.filePath(QStringLiteral("mine"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        QString savePath = folder + QLatin1Char('/') + name;
        QString linked;   // where the user's own link leads
        if (atTheName == QLatin1String("others link")) {
            QVERIFY(shared.plantLink(name));
        } else if (atTheName.startsWith(QLatin1String("others file"))) {
            QVERIFY(shared.plantFile(name, atTheName.endsWith(QLatin1String("0666")) ? 0666 : 0644));
        } else if (atTheName == QLatin1String("others folder link")) {
            QVERIFY(shared.plantFolderLink(QStringLiteral("home")));
            // Only here does the path go through a second name: home is the other user's link, and
            // the file would land behind it.
            savePath = shared.filePath(QStringLiteral("home/inbox/") + name);
        } else if (atTheName == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(savePath));
        } else if (atTheName == QLatin1String("pipe")) {
            // Opening a pipe for writing waits for a reader, so a write that opened the name
            // without looking would hang the test.
            QCOMPARE(::mkfifo(QFile::encodeName(savePath).constData(), 0600), 0);
        } else if (atTheName == QLatin1String("loop")) {
            // Two links pointing at each other, so following the name never ends at a file.
            QVERIFY(QFile::link(folder + QStringLiteral("/other.pdf"), savePath));
            QVERIFY(QFile::link(savePath, folder + QStringLiteral("/other.pdf")));
        } else if (atTheName.startsWith(QLatin1String("own link"))) {
            // Both own-link rows lead to real.pdf in another folder; only the first has a file
            // there, holding "old", which the received bytes must replace entirely.
            linked = elsewhere + QStringLiteral("/real.pdf");
            if (atTheName == QLatin1String("own link")) {
                QFile old(linked);
                QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
            }
            QVERIFY(QFile::link(linked, savePath));
        }
        // System and Hidden are needed for the list to be complete: without System, QDir leaves
        // out pipes and links that lead nowhere, and without Hidden a temporary file with a
        // leading dot would go unnoticed.
        const auto entries = [](const QString& at) {
            return QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QStringList before = entries(folder);

        const QByteArray offered("the offered bytes");
        // The offered name differs from the chosen saveas2.pdf, so the test can tell which of the
        // two was used, and that the offer shows its own name again after a failure.
        const QString id = control()->injectMessage(0, bob, bob, 2, {{"fileName", QStringLiteral("季度计划.pdf")}, {"data", offered}});
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(im()->createSingleChat(bob)->getMsg(id));
        QVERIFY(file);
        QSignalSpy ok(file.data(), &XS_ImFile::sigFileReceiveOK);
        QSignalSpy failed(file.data(), &XS_ImFile::sigFileReceiveFailed);
        int asked = -1;
        {
            // File permissions do not stop root, so the taking runs as a plain user for the length
            // of this block. The drain belongs inside, because the final write happens in the
            // event loop after accept has returned.
            KqPlainUser user;
            QVERIFY(user.isSet());
            asked = file->accept(savePath);
            // Between accept and the drain: the folder could be written when the file was taken
            // and no longer can when the last step comes.
            if (atTheName == QLatin1String("read-only"))
                QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            XsComms::drain();
        }
        // Gives the folder its write permission back, which a plain user needs to clear its
        // contents away afterwards.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // The same names as before, also where the file was received: it went through the link
        // into the other folder, and no temporary file may stay.
        QCOMPARE(entries(folder), before);
        QCOMPARE(shared.victimChanged(), QString());
        if (received) {
            QCOMPARE(asked, 0);
            QCOMPARE(ok.count(), 1);
            QCOMPARE(failed.count(), 0);
            QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_RECEIVED));
            QVERIFY(QFileInfo(savePath).isSymLink());
            QCOMPARE(QFileInfo(file->getFileInfo().filePath).canonicalFilePath(), QFileInfo(linked).canonicalFilePath());
            QFile arrived(linked);
            QVERIFY(arrived.open(QIODevice::ReadOnly));
            QCOMPARE(arrived.readAll(), offered);
            QCOMPARE(entries(elsewhere), QStringList{QStringLiteral("real.pdf")});
            return;
        }
        // The return value of accept is left unchecked on this road; what must hold in all the
        // refused rows is one failure signal and no success.
        QCOMPARE(ok.count(), 0);
        QCOMPARE(failed.count(), 1);
        // Not taken: the offer stands, naming no file.
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_WAITING));
        // Must be 0 for the offer to be open again; the second accept below relies on it.
        QCOMPARE(file->isReceived(), 0);
        QCOMPARE(file->getFileInfo().filePath, QStringLiteral("季度计划.pdf"));
        if (atTheName.startsWith(QLatin1String("others file"))) {
            QFile theirs(savePath);
            QVERIFY(theirs.open(QIODevice::ReadOnly));
            QCOMPARE(theirs.readAll(), KqSharedFolder::Bashrc);
        }
        // Taken again, into a folder that takes it.
        QCOMPARE(file->accept(elsewhere + QLatin1Char('/') + name), 0);
        QVERIFY(ok.wait(2000));
        QFile arrived(elsewhere + QLatin1Char('/') + name);
        QVERIFY(arrived.open(QIODevice::ReadOnly));
        QCOMPARE(arrived.readAll(), offered);
    }

    // Another user changes the names under the chosen path while the file is taken (made certain
    // here: between 接收 and the write, or between the write's steps): the name becomes their link
    // to the user's own file, or a folder on the way (theirs, open to all) is swapped for their
    // link to the user's private folder. Nothing lands in the user's folder, nor replaces the
    // user's file: the offer stands, or the file lands in the folder that stood at the name when
    // the write looked it up.
    void namesChangedWhileTaken_data()
    {
        // The three values mark moments: after the write has judged the name, after accept and
        // before the write, and after the write has looked up the folder. Only in the last does
        // the file arrive, since the right folder was already found.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("received");
        QTest::newRow("the name, another user's link once the write has judged it") << "name" << false;
        QTest::newRow("a folder on the way, swapped once the file was taken") << "folder, taken" << false;
        QTest::newRow("a folder on the way, swapped once the write has found it") << "folder, found" << true;
    }

    void namesChangedWhileTaken()
    {
        QFETCH(QString, change);
        QFETCH(bool, received);
        QTemporaryDir root(KqTest::tempRoot() + QStringLiteral("/race-XXXXXX"));
        KqSharedFolder shared(root.path());
        if (!shared.isSet())
            QSKIP("no file can be given to another user here");
        // The user's private folder and a file in it; their folder "sub" in their open folder,
        // where the user may write, and their link to the user's folder beside it.
        const QString mine = root.filePath(QStringLiteral("mine"));
        // Open to its owner alone, so nobody else could put a file there directly; only a write by
        // the user's own process, led there by the link, could.
        QVERIFY(QDir().mkpath(mine) && QFile::setPermissions(mine, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString victim = mine + QStringLiteral("/victim.txt");
        const QByteArray own("the user's own file");
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(own) == own.size());
        }
        // chmod is needed as well as mkpath, whose mode is cut down by the umask: 0777 lets the
        // user write in a folder that then belongs to the other user.
        const QString sub = shared.open() + QStringLiteral("/sub");
        QVERIFY(QDir().mkpath(sub) && ::chmod(QFile::encodeName(sub).constData(), 0777) == 0
                && ::lchown(QFile::encodeName(sub).constData(), KqSharedFolder::Other, KqSharedFolder::Other) == 0);
        const QString swap = shared.open() + QStringLiteral("/swap");
        QVERIFY(shared.plantLinkAt(swap, mine));
        // The file name equals that of the user's own file, so once sub and swap are exchanged
        // this same path leads to mine/victim.txt.
        const QString savePath = sub + QStringLiteral("/victim.txt");
        const auto exchange = [&] {
            // RENAME_EXCHANGE swaps the two names in one step, so there is never a moment without
            // sub. Afterwards sub is the link to mine and the real folder answers to swap.
            QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(sub).constData(), AT_FDCWD, QFile::encodeName(swap).constData(), RENAME_EXCHANGE), 0);
        };
        // The hook is called by the write at its steps, which fixes a timing that would otherwise
        // depend on luck. Other paths are passed over, so only the write to savePath sets off the
        // change.
        KQ_Platform_ChosenFile::setStepHook([&](KQ_Platform_ChosenFile::Step step, const QString& path) {
            if (path != savePath)
                return;
            if (change == QLatin1String("name") && step == KQ_Platform_ChosenFile::Step::NameJudged)
                QVERIFY(shared.plantLinkAt(savePath, victim));
            if (change == QLatin1String("folder, found") && step == KQ_Platform_ChosenFile::Step::FolderResolved)
                exchange();
        });

        const QByteArray offered("the offered bytes");
        const QString id = control()->injectMessage(0, bob, bob, 2, {{"fileName", QStringLiteral("victim.txt")}, {"data", offered}});
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(im()->createSingleChat(bob)->getMsg(id));
        QVERIFY(file);
        QSignalSpy ok(file.data(), &XS_ImFile::sigFileReceiveOK);
        QSignalSpy failed(file.data(), &XS_ImFile::sigFileReceiveFailed);
        {
            KqPlainUser user;
            QVERIFY(user.isSet());
            QCOMPARE(file->accept(savePath), 0);
            // No hook is needed for this one: accept has returned and the write waits for the
            // event loop, so a change made here falls between the two.
            if (change == QLatin1String("folder, taken"))
                exchange();
            // The rows that must fail log a warning. ignoreMessage also fails the test if no such
            // message comes, so it is set for those rows only.
            if (!received)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(" is not written: ")));
            XsComms::drain();
        }
        // Removed before the checks, since a failing check returns from the function and the hook
        // would go on holding references to its local variables.
        KQ_Platform_ChosenFile::setStepHook({});

        // The user's folder holds the user's file alone, as it was.
        QCOMPARE(QDir(mine).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList{QStringLiteral("victim.txt")});
        QFile kept(victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), own);
        QCOMPARE(ok.count(), received ? 1 : 0);
        QCOMPARE(failed.count(), received ? 0 : 1);
        if (!received) {
            QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_WAITING));
            return;
        }
        // In their folder, which the write looked up before the swap, now under the other name.
        QFile arrived(swap + QStringLiteral("/victim.txt"));
        QVERIFY(arrived.open(QIODevice::ReadOnly));
        QCOMPARE(arrived.readAll(), offered);
    }

    // The data folder's folders for what arrives (recvFile/, recv/) kept on another disk, linked
    // at their names: a file or picture taken lands where the link leads, and the link stays. A
    // link into a folder that is not there (a disk not connected) makes nothing: the taking fails.
    void receiveFoldersGoThroughALink_data()
    {
        // recvFile takes files and recv pictures; "there" says whether the link leads to an
        // existing folder.
        QTest::addColumn<int>("msgType");
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<bool>("there");
        QTest::newRow("recvFile a link, a file taken") << 2 << "recvFile" << true;
        QTest::newRow("recv a link, a picture taken") << 3 << "recv" << true;
        QTest::newRow("recvFile a link to no disk, a file taken") << 2 << "recvFile" << false;
        QTest::newRow("recv a link to no disk, a picture taken") << 3 << "recv" << false;
    }

    void receiveFoldersGoThroughALink()
    {
        QFETCH(int, msgType);
        QFETCH(QString, folderName);
        QFETCH(bool, there);
        const QString folder = m_dataDir + QLatin1Char('/') + folderName;
        // A real folder is cleared with its contents by the first call; the second takes away a
        // plain file or link left at the name, since the link planted below needs the name free.
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        QTemporaryDir elsewhere;
        // Two levels are missing, unmounted and disk in it, so the last check can tell whether the
        // taking made any part of the way.
        const QString disk = there ? elsewhere.path() : elsewhere.filePath(QStringLiteral("unmounted/disk"));
        QVERIFY(QFile::link(disk, folder));
        const QString id = control()->injectMessage(0, bob, bob, msgType, {{"fileName", "arrived.png"}, {"data", QByteArray("content")}});
        const XS_ImMessageSP message = im()->createSingleChat(bob)->getMsg(id);
        QVERIFY(message);
        QString path;
        if (msgType == 2) {
            const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(message);
            QSignalSpy ok(file.data(), &XS_ImFile::sigFileReceiveOK);
            QSignalSpy failed(file.data(), &XS_ImFile::sigFileReceiveFailed);
            // As the client asks: its folder for received files, the offered name after it.
            const int asked = file->accept(folder + QStringLiteral("/arrived.png"));
            // A failure may come at once as a return value or later as a signal. The wait is
            // reached only when accept returned 0, so a direct refusal does not wait in vain for a
            // signal.
            QVERIFY(there ? asked == 0 : asked != 0 || failed.wait(2000));
            if (there)
                QVERIFY(ok.wait(2000));
            path = file->getFileInfo().filePath;
        } else {
            const XS_ImImageSP image = qSharedPointerDynamicCast<XS_ImImage>(message);
            QSignalSpy ok(image.data(), &XS_ImImage::sigImageReceiveOK);
            QSignalSpy failed(image.data(), &XS_ImImage::sigImageReceiveFailed);
            // With an empty path the service picks the place itself; the checks expect it under
            // the data folder's recv, and so through the link.
            const int asked = image->accept(QString());
            QVERIFY(there ? asked == 0 : asked != 0 || failed.wait(2000));
            if (there)
                QVERIFY(ok.wait(2000));
            path = image->getImageInfo().filePath;
        }
        // The link must still be a link with the same target, and not replaced by a real folder of
        // that name.
        QCOMPARE(QFileInfo(folder).symLinkTarget(), disk);
        if (there) {
            QCOMPARE(QFileInfo(path).canonicalFilePath(), QFileInfo(elsewhere.filePath(QStringLiteral("arrived.png"))).canonicalFilePath());
            QFile arrived(path);
            QVERIFY(arrived.open(QIODevice::ReadOnly));
            QCOMPARE(arrived.readAll(), QByteArray("content"));
        } else {
            QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("unmounted"))));
            QVERIFY(path.isEmpty() || !QFileInfo::exists(path));
        }
    }

    void sentFileAndPicture_data()
    {
        // A size of -1 stands for a file that is never written; 65 * 1024 is 66560 bytes, over the
        // limit in force here.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("sent");
        QTest::newRow("file") << 1000 << false << true;
        QTest::newRow("file over the size limit") << 65 * 1024 << false << false;
        QTest::newRow("missing file") << -1 << false << false;
        QTest::newRow("picture") << 2000 << true << true;
    }

    void sentFileAndPicture()
    {
        QFETCH(int, size);
        QFETCH(bool, picture);
        QFETCH(bool, sent);
        const QString path = size < 0 ? KqTest::tempRoot() + QStringLiteral("/no-such-file.bin")
                                      : XsTest::writeTempFile(QStringLiteral("out.bin"), QByteArray(size, 'x'));
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QSignalSpy shown(chat.data(), &XS_ImUnifiedChat::sigMsgSendOut);
        // The picture row ends here: it is checked for sending and being shown, and the transfer
        // states below are followed for files.
        if (picture) {
            const XS_ImImageSP image = qSharedPointerDynamicCast<XS_ImImage>(chat->sendImage(path, QString()));
            QVERIFY(image);
            QSignalSpy ok(image.data(), &XS_ImImage::sigImageSendOK);
            QVERIFY(ok.wait(2000));
            QCOMPARE(image->getImageInfo().filePath, path);
            QCOMPARE(shown.count(), 1);
            return;
        }
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(chat->sendFile(path, QString()));
        QVERIFY(file);
        // Sending a file starts in state 10 even when it is missing or too large; the failure
        // shows later. From there it goes to 1 sent or 2 failed, and from 1 to 3 once it is
        // delivered.
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, 10);
        QCOMPARE(chat->isTransferringFile(), 1);
        QSignalSpy ok(file.data(), &XS_ImFile::sigFileSendOK);
        QSignalSpy failed(file.data(), &XS_ImFile::sigFileSendFailed);
        QSignalSpy delivered(file.data(), &XS_ImFile::sigFileDeliverOK);
        QTRY_COMPARE(ok.count() + failed.count(), 1);
        QCOMPARE(ok.count(), sent ? 1 : 0);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, sent ? 1 : 2);
        QCOMPARE(chat->isTransferringFile(), 0);
        if (!sent)
            return;
        control()->scriptTransfer(file->getMsgId(), {"deliver"});
        QVERIFY(delivered.wait(2000));
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, 3);
    }

    void cardAndVoice()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        // The message exists when injectMessage returns, so its id can be looked up at once,
        // without a drain.
        const XS_ImVcardSP card = qSharedPointerDynamicCast<XS_ImVcard>(chat->getMsg(control()->injectMessage(0, bob, bob, 10, {{"text", "Dan||+375291234567"}})));
        const XS_ImVoiceSP voice = qSharedPointerDynamicCast<XS_ImVoice>(chat->getMsg(control()->injectMessage(0, bob, bob, 4, {{"duration", 2}})));
        QVERIFY(card && voice);
        QVERIFY(card->getVcardInfo().cardSummary.isEmpty());   // unknown until the card is read
        QCOMPARE(voice->getVoiceInfo().fetched, 0);
        // The test does not make this folder; both takings have to succeed all the same.
        const QString folder = KqTest::tempRoot() + QStringLiteral("/recv-card/");
        QSignalSpy cardOk(card.data(), &XS_ImVcard::sigVcardReceiveOK);
        QSignalSpy voiceOk(voice.data(), &XS_ImVoice::sigVoiceReceiveOK);
        QCOMPARE(card->accept(folder + QStringLiteral("card.vcf")), 0);
        QCOMPARE(voice->accept(folder + QStringLiteral("clip.amr")), 0);
        QVERIFY(cardOk.wait(2000));
        // Not wait(): the clip may have arrived while the card was waited for, and wait() looks
        // only for a new signal.
        QTRY_COMPARE(voiceOk.count(), 1);
        QCOMPARE(card->getVcardInfo().cardSummary, QStringLiteral("Dan||+375291234567"));
        QCOMPARE(card->getVcardInfoOf(folder + QStringLiteral("card.vcf")).cardSummary, QStringLiteral("Dan||+375291234567"));
        QCOMPARE(voice->getVoiceInfo().fetched, 1);
        QFile clip(voice->getVoiceInfo().filePath);
        QVERIFY(clip.open(QIODevice::ReadOnly));
        // The payload held only a duration, so the content is not the test's own; an AMR file
        // begins with these six bytes.
        QVERIFY(clip.readAll().startsWith("#!AMR\n"));
    }

    void multiPartyChats()
    {
        // The size limits: at least one other person who takes messages, at most 40 besides the chair.
        int err = 0;
        // FrontDesk takes no messages, as failedSends shows, so nobody is left to talk to and err
        // is 1.
        QVERIFY(!im()->createTempGroup(QStringLiteral("x"), {QString::fromLatin1(XsComms::FrontDesk)}, err));
        QCOMPARE(err, 1);
        QStringList many;
        // n runs from 10 to 49, which gives 40 numbers; Bob makes 41, one over the limit, and err
        // becomes 2.
        for (int n = 10; n < 50; ++n)
            many.append(QStringLiteral("+3752900001%1").arg(n));
        many.append(bob);
        QVERIFY(!im()->createTempGroup(QStringLiteral("x"), many, err));
        QCOMPARE(err, 2);

        QSignalSpy convNew(conversations().data(), &XS_ConversationService::sigConversationArrived);
        // Without a subject the chat is named after its members, joined by 、 in the order of the
        // list, the user first.
        const XS_ImUnifiedChatSP chat = im()->createTempGroup(QString(), {bob, carol}, err);
        QVERIFY(chat);
        QCOMPARE(err, 0);
        QVERIFY(chat->getChatId().startsWith(QLatin1Char('T')));
        QCOMPARE(chat->getGroupId(), chat->getChatId());
        QCOMPARE(chat->getMembers(), (QStringList{alice, bob, carol}));
        QCOMPARE(chat->getName(), QStringLiteral("Alice、Bob、Carol"));
        QVERIFY(convNew.wait(2000));
        QCOMPARE(convNew.at(0).at(0).toString(), chat->getChatId());
        QCOMPARE(conversations()->getConversation(chat->getChatId())->getKind(), 5);
        QCOMPARE(im()->getUnifiedChat(chat->getChatId()), chat);   // any chat id resolves, to the live object

        // The chair removes a member; elsewhere removing is refused: by its result alone when asked
        // of the chat, by sigRmvMemberRst when asked of the member.
        QSignalSpy members(chat.data(), &XS_ImUnifiedChat::sigMembersUpdated);
        QCOMPARE(chat->removeMember(carol), 0);
        QVERIFY(members.wait(2000));
        // The first argument of sigMembersUpdated lists who came in and the second who went out.
        QCOMPARE(members.at(0).at(1).toStringList(), QStringList{carol});
        const XS_ImUnifiedChatSP bobs = im()->getMultiChat(QStringLiteral("T5002"));
        QSignalSpy refused(bobs.data(), &XS_ImUnifiedChat::sigRmvMemberRst);
        QCOMPARE(bobs->removeMember(carol), 1);
        // Showing that a signal does not come takes a wait; 300 ms are spent here on each run.
        QVERIFY(!refused.wait(300));
        bobs->getMember(carol)->remove();
        QVERIFY(refused.wait(2000));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).at(0).toString(), carol);
        QVERIFY(bobs->getMembers().contains(carol));

        // Leaving: getMyMember leaves and answers null; exitMultiChat reports sigExitTempGroup.
        QVERIFY(!chat->getMyMember());
        // The returned pointer lives only to the end of this statement, so the spy works because
        // the chat keeps the object alive.
        QSignalSpy failed(qSharedPointerDynamicCast<XS_ImText>(chat->sendText(QStringLiteral("still here?"))).data(), &XS_ImText::sigTextSendFailed);
        QVERIFY(failed.wait(2000));
        QSignalSpy exited(im().data(), &XS_ImService::sigExitTempGroup);
        im()->exitMultiChat(QStringLiteral("T5002"));
        QVERIFY(exited.wait(2000));
        QCOMPARE(exited.at(0).at(0).toString(), QStringLiteral("T5002"));
    }

    void oneToOneChatBecomesMultiParty()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QSignalSpy members(chat.data(), &XS_ImUnifiedChat::sigMembersUpdated);
        QSignalSpy notices(chat.data(), &XS_ImUnifiedChat::sigNotificationArrived);
        // Set before the others are added, since the chat takes this as its name when it turns
        // into a multi-party one.
        chat->setSubject(QStringLiteral("Trio"));
        QCOMPARE(chat->addMembers({carol}), 0);
        QVERIFY(chat->getChatId() != bob);   // the same object, a new multi-party chat
        QCOMPARE(chat->getName(), QStringLiteral("Trio"));
        QCOMPARE(im()->getMultiChat(chat->getChatId()), chat);
        QVERIFY(members.wait(2000));
        // Bob is told as added along with Carol: in the new chat he is as new as she is.
        QCOMPARE(members.at(0).at(0).toStringList(), (QStringList{bob, carol}));
        QTRY_COMPARE(notices.count(), 1);
        // A member joining from elsewhere arrives as a notification too.
        control()->chatEvent(chat->getChatId(), QStringLiteral("sigMembersUpdated"), {QStringList{zed}, QStringList{}});
        QTRY_COMPARE(notices.count(), 2);
        const XS_ImNotificationSP notice = qSharedPointerDynamicCast<XS_ImNotification>(chat->getMsg(notices.at(1).at(0).toString()));
        QCOMPARE(notice->getNotificationInfo().notifyText, QStringLiteral("1||") + zed);
        QVERIFY(chat->getMember(zed));
    }

    void unreadCounts()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        const QString first = control()->injectMessage(0, bob, bob, 0, {{"text", "one"}});
        const QString second = control()->injectMessage(0, bob, bob, 0, {{"text", "two"}});
        control()->injectMessage(0, zed, zed, 0, {{"text", "hey"}});
        XsComms::drain();
        // Contact and stranger conversations are separate classes, so the count is read through
        // whichever cast succeeds. An id of another kind of conversation would end in a null
        // pointer.
        const auto unreadOf = [](const QString& id) {
            return qSharedPointerDynamicCast<XS_ConversationContactConver>(conversations()->getConversation(id))
                ? qSharedPointerDynamicCast<XS_ConversationContactConver>(conversations()->getConversation(id))->getUnreadCount()
                : qSharedPointerDynamicCast<XS_ConversationStrangerConver>(conversations()->getConversation(id))->getUnreadCount();
        };
        QCOMPARE(unreadOf(bob), 2);
        QCOMPARE(chat->getUnreadMsgs(), (QStringList{first, second}));
        // The recent row's clearing: the count goes, the messages wait unread for the chat; one
        // that arrives then is counted alone.
        conversations()->getConversation(bob)->markRead();
        XsComms::drain();
        // Two records are kept apart: the conversation's count, which markRead sets to 0, and the
        // unread messages of the chat, which stay. After the third message they stand at 1 and 3.
        QCOMPARE(unreadOf(bob), 0);
        const QString third = control()->injectMessage(0, bob, bob, 0, {{"text", "three"}});
        XsComms::drain();
        QCOMPARE(unreadOf(bob), 1);
        QCOMPARE(chat->getUnreadMsgs(), (QStringList{first, second, third}));
        QSignalSpy updated(conversations().data(), &XS_ConversationService::sigConversationUpdated);
        // Clears both records before it returns; the signal that updates the recent list follows
        // later.
        chat->markUnreadTaken();
        QCOMPARE(unreadOf(bob), 0);
        QVERIFY(chat->getUnreadMsgs().isEmpty());
        QVERIFY(updated.wait(2000));

        // Everything read at once: an update per conversation, then the IM service's notice.
        updated.clear();
        QSignalSpy cleared(im().data(), &XS_ImService::sigAllUnreadMsgsCleared);
        // Two spies could not tell which signal came first, so both signals write into one list.
        QStringList order;
        connect(conversations().data(), &XS_ConversationService::sigConversationUpdated, this, [&](const QString& id) { order.append(id); });
        connect(im().data(), &XS_ImService::sigAllUnreadMsgsCleared, this, [&] { order.append(QStringLiteral("cleared")); });
        conversations()->ignoreAllUnread();
        QVERIFY(cleared.wait(2000));
        QCOMPARE(order.last(), QStringLiteral("cleared"));
        // Only Zed is looked for, because Bob's count was already 0 and an update for him is not
        // required here.
        QVERIFY(order.contains(zed));
        QCOMPARE(unreadOf(zed), 0);
    }

    void peerTyping()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QSignalSpy typing(chat.data(), &XS_ImUnifiedChat::sigComposing);
        control()->peerTyping(QStringLiteral("290000002"));
        QVERIFY(typing.wait(2000));
        QCOMPARE(typing.at(0).at(0).toInt(), 1);
    }

    void groupVerificationIsAnsweredOnce()
    {
        // An invitation into G2 reaches the system chat; accepting it goes through the group service.
        const QString id = control()->groupInvite(QStringLiteral("G2"), bob);
        QVERIFY(!id.isEmpty());
        const XS_ImSystemSP notice = qSharedPointerDynamicCast<XS_ImSystem>(im()->getSystemChat()->getMsg(id));
        QVERIFY(notice);
        QCOMPARE(notice->getSystemInfo().iSystemType, 2);
        QSignalSpy accepted(notice.data(), &XS_ImSystem::sigAcceptInvitationRst);
        notice->acceptInvitation();
        QVERIFY(accepted.wait(2000));
        QCOMPARE(accepted.at(0).at(0).toInt(), 0);
        // The content is a row of fields split by ||, and the fourth must read 0 after the
        // acceptance.
        QCOMPARE(notice->getSystemInfo().content.split(QStringLiteral("||")).at(3), QStringLiteral("0"));
        QVERIFY(XS_GroupFactory::getService()->getMyGroupIds().contains(QStringLiteral("G2")));
        // Answered messages, and messages of the wrong kind, are refused.
        QSignalSpy again(notice.data(), &XS_ImSystem::sigRejectInvitationRst);
        // The invitation is used up, so refusing it now answers 1. acceptRequest gets 1 as well,
        // this notice being an invitation and not a request to join.
        notice->rejectInvitation();
        QVERIFY(again.wait(2000));
        QCOMPARE(again.at(0).at(0).toInt(), 1);
        QSignalSpy request(notice.data(), &XS_ImSystem::sigAcceptRequestRst);
        notice->acceptRequest(bob);
        QVERIFY(request.wait(2000));
        QCOMPARE(request.at(0).at(0).toInt(), 1);
    }

    void scriptedPeerAnswers()
    {
        // With scripted peers on, the other side answers a text by itself, ending its reply with
        // what was sent.
        control()->setScriptedPeers(true);
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QSignalSpy reply(chat.data(), &XS_ImUnifiedChat::sigTextArrived);
        chat->sendText(QStringLiteral("ping"));
        QVERIFY(reply.wait(2000));
        const XS_ImTextSP text = qSharedPointerDynamicCast<XS_ImText>(chat->getMsg(reply.at(0).at(0).toString()));
        QCOMPARE(text->getSender(), bob);
        QVERIFY(text->getTextInfo().text.endsWith(QStringLiteral("ping")));
        control()->setScriptedPeers(false);
        chat->sendText(QStringLiteral("ping again"));
        // The drain leaves time for a reply, so a count still at 1 shows that none came once the
        // peers were switched off.
        XsComms::drain();
        QCOMPARE(reply.count(), 1);
    }
};

KQ_TEST_MAIN(TestIm)
#include "tst_im.moc"
