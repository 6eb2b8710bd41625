// The other side of chats, calls and conferences, played through the control object: a peer
// escalating the user's call into a three-party conference, a peer making a multi-party chat with
// the user or adding the user to one, calls of running conferences coming in, and the demo's
// colleagues living a little, and answering the user's invitations to a chat group. What the
// services store is checked again after a restart on the same world; what two accounts send each
// other, and their calls, are there for the other account at its sign-in.
#include "kq_localconference.h"
#include "kq_localconferencewindow.h"
#include "kq_localsession.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_group.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_login.h"
#include "xs_localimfile.h"
#include "xs_localimunifiedchat.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localpeers.h"
#include "xs_localworld.h"
#include "xs_meeting.h"
#include "xs_presence.h"
#include "xs_testcomms.h"
#include "xs_testworld.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>

#include <memory>
#include <utility>

namespace {

const QString alice = QString::fromLatin1(XsComms::Alice);
const QString bob = QString::fromLatin1(XsComms::Bob);
const QString carol = QString::fromLatin1(XsComms::Carol);
const QString zed = QString::fromLatin1(XsComms::Zed);

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

XS_CallServiceSP calls()
{
    return XS_CallFactory::getService();
}

XS_ImServiceSP im()
{
    return XS_ImFactory::getService();
}

using XsComms::connectedCall;

XS_MeetingScheduledConfSP conference(const QString& confId)
{
    return XS_MeetingFactory::getService()->getScheduleManager()->getConf(confId);
}

// Participant number -> state of a conference.
QMap<QString, int> presenceIn(const QString& confId)
{
    QMap<QString, int> out;
    if (const XS_MeetingScheduledConfSP conf = conference(confId))
        for (const XS_MeetingManagePartInfo& p : conf->getParticipants())
            out.insert(p.number, p.state);
    return out;
}

QString chairOf(const QString& chatId)
{
    const XS_ImUnifiedChatSP held = im()->getMultiChat(chatId);
    auto* chat = qobject_cast<XS_LocalImUnifiedChat*>(held.data());
    return chat ? chat->adminAccount() : QString();
}

QString notificationText(const XS_ImUnifiedChatSP& chat, const QString& msgId)
{
    const XS_ImMessageSP message = chat->getMsg(msgId);
    auto* n = qobject_cast<XS_ImNotification*>(message.data());
    return n ? n->getNotificationInfo().notifyText : QString();
}

// The state of a text the user sent: 0 sent, 2 failed.
int sentState(const XS_ImMessageSP& message)
{
    auto* text = qobject_cast<XS_ImText*>(message.data());
    return text ? text->getTextInfo().stCommonInfo.msgState : -1;
}

// The ids of the signed-in account's past conferences that it attended.
QStringList attendedConferences()
{
    const XS_MeetingHistorySearchSP search = XS_MeetingFactory::getService()->createHistorySearch();
    XS_MeetingSearchCondition cond;
    cond.attended = 1;
    QSignalSpy done(search.data(), &XS_MeetingHistorySearch::sigSearchResult);
    if (search->start(&cond) != 0 || !done.wait(2000))
        return {};
    QSharedPointer<QList<XS_MeetingScheduledConfSP>> list;
    int page = 0;
    int total = 0;
    search->getResults(list, page, total);
    QStringList ids;
    for (const XS_MeetingScheduledConfSP& conf : list ? *list : QList<XS_MeetingScheduledConfSP>())
        ids.append(conf->getConfId());
    return ids;
}

QString dataDir;

} // namespace

class TestPeerSide : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dataDir = XsComms::start();
        QVERIFY(!dataDir.isEmpty());
    }

    void peerEscalatesTheCall_data()
    {
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QStringList>("members");   // of the chat afterwards, in order
        QTest::addColumn<QString>("chair");
        QTest::addColumn<QString>("notice");        // the peer's membership notification, "" none
        QTest::newRow("into a new chat") << "T7001" << QStringList{carol} << QStringList{bob, carol, alice} << bob
                                         << QStringList{"1", bob, carol, alice}.join("||");
        // Alice chairs T5001 with Bob and Carol already: nobody new, no notification.
        QTest::newRow("into the user's chat") << "T5001" << QStringList{} << QStringList{alice, bob, carol} << alice << QString();
        QTest::newRow("without a chat") << QString() << QStringList{carol, "290000110"} << QStringList{} << QString() << QString();
    }

    void peerEscalatesTheCall()
    {
        QFETCH(QString, chatId);
        QFETCH(QStringList, others);
        QFETCH(QStringList, members);
        QFETCH(QString, chair);
        QFETCH(QString, notice);
        const XS_CallCallSP call = connectedCall(bob);
        QVERIFY(call);
        QSignalSpy arrived(im().data(), &XS_ImService::sigTwoToThreeArrived);
        const QString confId = control()->twoToThreeArrived(chatId, call->getCallId(), others);
        QVERIFY(!confId.isEmpty());
        QVERIFY(arrived.wait(2000));
        QCOMPARE(arrived.at(0).at(0).toString(), chatId);
        QCOMPARE(arrived.at(0).at(1).value<ZELQ_ULONG>(), call->getCallId());

        // The call is the running conference's call now; the caller chairs the conference.
        QCOMPARE(call->getConfId(), confId);
        QVERIFY(call->isConference());
        QCOMPARE(call->isGroupCall(), chatId.isEmpty() ? 0 : 1);
        QCOMPARE(conference(confId)->getConfInfo().state, int(EN_MEETING_STATE_RUNNING));
        QCOMPARE(conference(confId)->getConfInfo().chairNumber, bob);
        const QMap<QString, int> states = presenceIn(confId);
        for (const QString& who : QStringList{alice, bob, carol})
            QCOMPARE(states.value(who, -1), 1);
        if (!chatId.isEmpty()) {
            // What the IM controller opens: the multi-party chat whose conference runs.
            const XS_ImUnifiedChatSP chat = im()->getMultiChat(chatId);
            QVERIFY(chat);
            QCOMPARE(chat->getConfState(), 1);
            QCOMPARE(chat->getMembers(), members);
            QCOMPARE(chairOf(chatId), chair);
            QVERIFY(conference(confId)->getConfInfo().subject.endsWith(QStringLiteral("0fxx1grr2") + chatId));
            QCOMPARE(im()->getConfChat(confId)->getChatId(), chatId);
            const QStringList msgs = chat->getMsgs(QString(), 1);
            QCOMPARE(msgs.isEmpty() ? QString() : notificationText(chat, msgs.last()), notice);
            QVERIFY(XS_ConversationFactory::getService()->getConversation(chatId));
        } else {
            // Offline: brought along, but not in the talk.
            QCOMPARE(states.value(QStringLiteral("+375290000110"), -1), 0);
        }

        // The end of the call leaves the conference, which nobody is in any more: it ends. The
        // call is kept in the call history.
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        call->hangup();
        QVERIFY(termed.wait(2000));
        QCOMPARE(presenceIn(confId).value(alice), 0);
        QCOMPARE(presenceIn(confId).value(carol), 0);
        QCOMPARE(conference(confId)->getConfInfo().state, int(EN_MEETING_STATE_ENDED));
        QCOMPARE(XsComms::newestCall().account, bob);

        QVERIFY(XsComms::restart(dataDir));
        QCOMPARE(conference(confId)->getConfInfo().state, int(EN_MEETING_STATE_ENDED));
        QCOMPARE(conference(confId)->getConfInfo().chairNumber, bob);
        QVERIFY(conference(confId)->getConfInfo().startTime.isValid());
        if (!chatId.isEmpty()) {
            QCOMPARE(im()->getMultiChat(chatId)->getMembers(), members);
            QCOMPARE(chairOf(chatId), chair);
            QCOMPARE(im()->getMultiChat(chatId)->getConfState(), 0);
        }

        // The others' accounts: Bob had the call with Alice until its end; whoever was in the
        // conference attended it; every member holds the chat as Alice does.
        for (const auto& [who, password] : {std::pair{bob, QStringLiteral("bob-pw")}, std::pair{carol, QStringLiteral("carol-pw")}}) {
            QVERIFY(XsComms::restart(dataDir, who, password));
            if (who == bob) {
                QCOMPARE(XsComms::newestCall().account, alice);
                QCOMPARE(XsComms::newestCall().type, int(EN_CALL_HISTORY_IN_VOICE));
            }
            QVERIFY2(attendedConferences().contains(confId), qPrintable(who));
            if (chatId.isEmpty())
                continue;
            const XS_ImUnifiedChatSP theirs = im()->getMultiChat(chatId);
            QVERIFY2(theirs, qPrintable(who));
            QCOMPARE(theirs->getMembers(), members);
            QCOMPARE(chairOf(chatId), chair);
            QVERIFY(XS_ConversationFactory::getService()->getConversation(chatId));
        }
    }

    void escalationsRefused()
    {
        // A call that rings still, someone who is no account, too few people: nothing happens.
        const XS_CallCallSP ringing = calls()->makeAudioCall(bob, QString());
        QCOMPARE(control()->twoToThreeArrived(QStringLiteral("T7002"), ringing->getCallId(), {carol}), QString());
        control()->peerHangup(ringing->getCallId(), 0);
        XsComms::drain();
        const XS_CallCallSP call = connectedCall(bob);
        QSignalSpy arrived(im().data(), &XS_ImService::sigTwoToThreeArrived);
        QCOMPARE(control()->twoToThreeArrived(QString(), call->getCallId(), {}), QString());
        QCOMPARE(control()->twoToThreeArrived(QStringLiteral("T7002"), call->getCallId(), {QString::fromLatin1(XsComms::FrontDesk)}), QString());
        QCOMPARE(control()->twoToThreeArrived(QStringLiteral("G1"), call->getCallId(), {carol}), QString());
        QCOMPARE(control()->twoToThreeArrived(QStringLiteral("T7002"), 424242, {carol}), QString());
        XsComms::drain();
        QCOMPARE(arrived.count(), 0);
        QVERIFY(!im()->getMultiChat(QStringLiteral("T7002")));
        QVERIFY(!call->isConference());
        // One conference per chat: a chat whose conference runs takes no second escalation.
        QVERIFY(!control()->twoToThreeArrived(QStringLiteral("T5001"), call->getCallId()).isEmpty());
        const XS_CallCallSP second = connectedCall(zed);
        QCOMPARE(control()->twoToThreeArrived(QStringLiteral("T5001"), second->getCallId(), {bob}), QString());
    }

    void peerMakesAMultiChat()
    {
        QSignalSpy arrived(im().data(), &XS_ImService::sigMessageArrived);
        const QString id = control()->peerMultiChat(bob, {carol}, QStringLiteral("Lunch"));
        QVERIFY(id.startsWith(QLatin1Char('T')));
        QVERIFY(arrived.wait(2000));
        QCOMPARE(arrived.at(0).at(0).toInt(), 1);
        QCOMPARE(arrived.at(0).at(1).toString(), id);
        const XS_ImUnifiedChatSP chat = im()->getMultiChat(id);
        QVERIFY(chat);
        QCOMPARE(chat->getName(), QStringLiteral("Lunch"));
        QCOMPARE(chat->getMembers(), (QStringList{bob, carol, alice}));
        QCOMPARE(chairOf(id), bob);
        QCOMPARE(chat->getMsg(arrived.at(0).at(2).toString())->getMsgType(), int(EN_IM_MSG_NOTIFICATION));
        QCOMPARE(notificationText(chat, arrived.at(0).at(2).toString()), QStringList({"1", bob, carol, alice}).join("||"));
        QCOMPARE(XS_ConversationFactory::getService()->getConversation(id)->getKind(), 5);

        // Added back to a chat the user had left: the live chat hears who joined.
        const XS_ImUnifiedChatSP left = im()->getMultiChat(QStringLiteral("T5002"));
        im()->exitMultiChat(QStringLiteral("T5002"));
        XsComms::drain();
        QCOMPARE(sentState(left->sendText(QStringLiteral("still here?"))), 2);   // not a member: fails
        QSignalSpy members(left.data(), &XS_ImUnifiedChat::sigMembersUpdated);
        QCOMPARE(control()->peerMultiChat(bob, {}, QString(), QStringLiteral("T5002")), QStringLiteral("T5002"));
        QVERIFY(members.wait(2000));
        QCOMPARE(members.at(0).at(0).toStringList(), QStringList{alice});
        QCOMPARE(left->getMembers(), (QStringList{bob, carol, alice}));   // back at the end

        // Refused: the user is in the chat already, a creator or member without an account, the id
        // of a fixed group, more than forty members.
        QStringList crowd;
        for (int n = 110; n < 150; ++n)
            crowd.append(QStringLiteral("+375290000%1").arg(n));
        QCOMPARE(control()->peerMultiChat(bob, {carol}, QString(), QStringLiteral("T5001")), QString());
        QCOMPARE(control()->peerMultiChat(QString::fromLatin1(XsComms::FrontDesk), {carol}), QString());
        QCOMPARE(control()->peerMultiChat(bob, {QString::fromLatin1(XsComms::FrontDesk)}), QString());
        QCOMPARE(control()->peerMultiChat(bob, {carol}, QString(), QStringLiteral("G1")), QString());
        QCOMPARE(control()->peerMultiChat(bob, crowd), QString());

        // A message from a multi-party chat the user never had makes the chat.
        XsComms::drain();
        arrived.clear();
        const QString msgId = control()->injectMessage(1, QStringLiteral("T7777"), carol, EN_IM_MSG_TEXT,
                                                      {{"text", "anyone for tea?"}, {"members", QStringList{zed}}, {"subject", "Tea"}});
        QVERIFY(!msgId.isEmpty());
        QVERIFY(arrived.wait(2000));
        QCOMPARE(arrived.at(0), (QList<QVariant>{1, QStringLiteral("T7777"), msgId}));
        QCOMPARE(im()->getMultiChat(QStringLiteral("T7777"))->getName(), QStringLiteral("Tea"));
        QCOMPARE(im()->getMultiChat(QStringLiteral("T7777"))->getMembers(), (QStringList{carol, zed, alice}));

        QVERIFY(XsComms::restart(dataDir));
        QCOMPARE(im()->getMultiChat(id)->getMembers(), (QStringList{bob, carol, alice}));
        QCOMPARE(im()->getMultiChat(id)->getName(), QStringLiteral("Lunch"));
        QCOMPARE(chairOf(id), bob);
        QCOMPARE(sentState(im()->getMultiChat(QStringLiteral("T5002"))->sendText(QStringLiteral("back"))), 0);
        QCOMPARE(im()->getMultiChat(QStringLiteral("T7777"))->getMembers(), (QStringList{carol, zed, alice}));
    }

    void conferenceCallsComeIn_data()
    {
        QTest::addColumn<QString>("confOrChat");
        QTest::addColumn<bool>("meeting");
        QTest::addColumn<bool>("answer");
        QTest::newRow("a meeting, answered") << "C2" << true << true;
        QTest::newRow("a meeting, refused") << "C2" << true << false;
        QTest::newRow("a multi-party chat's group call") << "T5001" << false << true;
        QTest::newRow("a fixed group's call") << "G1" << false << true;
    }

    void conferenceCallsComeIn()
    {
        QFETCH(QString, confOrChat);
        QFETCH(bool, meeting);
        QFETCH(bool, answer);
        std::unique_ptr<KQ_Conference> module(KQ_ConfFactory::createMeetingModule(QStringLiteral("zh_CN"), KqTest::tempRoot() + QLatin1Char('/')));
        auto* windows = qobject_cast<KQ_LocalConference*>(module.get());
        QSignalSpy arrived(calls().data(), &XS_CallService::sigCallArrived);
        const ZELQ_ULONG id = control()->incomingCall(bob, false, false, false, QString(), QString(), confOrChat);
        QVERIFY(id != ZELQ_INVALID_ID);
        QVERIFY(arrived.wait(2000));
        const XS_CallCallSP call = calls()->getCall(id);
        const QString confId = call->getConfId();
        QVERIFY(!confId.isEmpty());
        QVERIFY(call->isConference());
        QCOMPARE(call->isMeetingCall(), meeting ? 1 : 0);
        QCOMPARE(call->isGroupCall(), meeting ? 0 : 1);
        if (meeting) {
            QCOMPARE(confId, confOrChat);
        } else {
            // The chat's conference, started by the caller, named in the subject the dialog reads.
            QCOMPARE(im()->getConfChat(confId)->getChatId(), confOrChat);
            QVERIFY(call->getSubject().endsWith(QStringLiteral("0fxx1grr2") + confOrChat));
            QCOMPARE(conference(confId)->getConfInfo().chairNumber, bob);
        }
        QCOMPARE(presenceIn(confId).value(alice), 2);   // being called

        if (answer) {
            QSignalSpy connected(call.data(), &XS_CallCall::sigCallConnected);
            QCOMPARE(call->answer(), 0);
            QVERIFY(connected.wait(2000));
            QCOMPARE(connected.at(0).at(0).toInt(), 3);
            QTRY_COMPARE(presenceIn(confId).value(alice), 1);
            QCOMPARE(conference(confId)->getConfInfo().state, int(EN_MEETING_STATE_RUNNING));
            // A meeting's conference shows in the conference window; a chat's runs in the chat.
            QTRY_COMPARE(windows->window(confId) != nullptr, meeting);
        } else {
            QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
            QCOMPARE(call->hangup(), 0);
            QVERIFY(termed.wait(2000));
            QCOMPARE(presenceIn(confId).value(alice), 0);
            QVERIFY(!windows->window(confId));
        }

        // The client ended: no call lives on, so nobody is in the conference. The chat's conference
        // is over; the meeting, booked for a later day, waits for its time again.
        QVERIFY(XsComms::restart(dataDir));
        QCOMPARE(presenceIn(confId).value(alice), 0);
        const QVariantMap row = XS_LocalBackend::instance()->world().selectOne(QStringLiteral("SELECT state FROM conferences WHERE conferenceId = :c"),
                                                                               {{QStringLiteral("c"), confId}});
        QCOMPARE(row.value(QStringLiteral("state")).toInt(), int(meeting ? EN_MEETING_STATE_NOT_STARTED : EN_MEETING_STATE_ENDED));
        if (!meeting)
            QCOMPARE(im()->getUnifiedChat(confOrChat)->getConfState(), 0);
    }

    void conferenceCallsRefused()
    {
        // An unknown or ended conference, a chat the caller is not in, a chat the user left.
        QCOMPARE(control()->incomingCall(bob, false, false, false, QString(), QString(), QStringLiteral("C999")), ZELQ_INVALID_ID);
        QCOMPARE(control()->incomingCall(bob, false, false, false, QString(), QString(), QStringLiteral("C3")), ZELQ_INVALID_ID);
        QCOMPARE(control()->incomingCall(zed, false, false, false, QString(), QString(), QStringLiteral("T5001")), ZELQ_INVALID_ID);
        QCOMPARE(control()->incomingCall(bob, false, false, false, QString(), QString(), QStringLiteral("G2")), ZELQ_INVALID_ID);
        im()->exitMultiChat(QStringLiteral("T5002"));
        XsComms::drain();
        QCOMPARE(control()->incomingCall(bob, false, false, false, QString(), QString(), QStringLiteral("T5002")), ZELQ_INVALID_ID);
        QCOMPARE(calls()->isInCall(), 0);
    }

    // The shipped demo world: every person of the directory with an account is one of the service.
    // A text to any of them is sent (not failed) and stored; a multi-party chat keeps every member
    // named; a colleague who is online or away answers after a short pause, a busy one does not.
    void demoColleaguesReachable()
    {
        qputenv("KQ_SCRIPTED_PEERS", "");
        const QString demoDir = XsTest::freshDataDir();
        const bool started = XsComms::restart(demoDir, QStringLiteral("+375291000001"), QStringLiteral("demo1234"));
        const QString lina = QStringLiteral("+375291000002");      // online
        const QString yangfan = QStringLiteral("+375291000006");   // busy
        const QString zhaomin = QStringLiteral("+375291000007");   // away
        const QStringList others = {QStringLiteral("+375291000005"), QStringLiteral("+375291000008"), QStringLiteral("+375332000102")};
        QSignalSpy arrived(im().data(), &XS_ImService::sigMessageArrived);
        QMap<QString, int> states;
        // 赵敏's text has an emoji across the 40th character, where the answer cuts what it quotes.
        const QString question = QStringLiteral("下午三点开会吗？");
        const QString longer = question + QString(31, QLatin1Char('b'));
        for (const QString& who : QStringList{lina, yangfan, zhaomin} + others) {
            const XS_ImUnifiedChatSP chat = started ? im()->createSingleChat(who) : XS_ImUnifiedChatSP();
            const QString text = who == zhaomin ? longer + QStringLiteral("😀😀") : question;
            states.insert(who, chat ? sentState(chat->sendText(text)) : -1);
        }
        const XS_ImUnifiedChatSP multi = started ? im()->createMultiChat(QStringLiteral("项目组"), QStringList{lina} + others) : XS_ImUnifiedChatSP();
        QTest::qWait(2500);   // the answers come after 1.5 s
        qputenv("KQ_SCRIPTED_PEERS", "0");
        QVERIFY(started);
        for (auto it = states.constBegin(); it != states.constEnd(); ++it)
            QVERIFY2(it.value() == 0, qPrintable(it.key()));
        QVERIFY(multi);
        XsComms::drain();
        const QStringList members = multi->getMembers();
        QCOMPARE(QSet<QString>(members.cbegin(), members.cend()),
                 QSet<QString>({QStringLiteral("+375291000001"), lina, others.at(0), others.at(1), others.at(2)}));
        QSet<QString> answeredBy;
        for (const QList<QVariant>& a : arrived)
            if (a.at(0).toInt() == 0)
                answeredBy.insert(a.at(1).toString());
        QVERIFY(answeredBy.contains(lina));
        QVERIFY(answeredBy.contains(zhaomin));
        QVERIFY(!answeredBy.contains(yangfan));
        const XS_ImUnifiedChatSP withZhao = im()->createSingleChat(zhaomin);
        const XS_ImMessageSP answer = withZhao->getMsg(withZhao->getMsgs(QString(), 1).value(0));
        QCOMPARE(answer->getSender(), zhaomin);
        QCOMPARE(qobject_cast<XS_ImText*>(answer.data())->getTextInfo().text, QStringLiteral("收到：") + longer);
        QVERIFY(KqLocalSession::serviceLog(demoDir).contains(zhaomin + QStringLiteral(" answers in chat")));
    }

    // What a demo colleague does with the user's call follows the presence shown: online takes
    // it, busy refuses it as busy, away lets it ring until it is given up, offline cannot be
    // reached; a number without an account picks up.
    void demoCallsFollowPresence_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("reason");   // of the end; -1 connected
        QTest::newRow("online: 李娜") << "+375291000002" << -1;
        QTest::newRow("busy: 杨帆") << "+375291000006" << 1;
        QTest::newRow("away: 赵敏") << "+375291000007" << 3;
        QTest::newRow("offline: 刘洋") << "+375291000004" << 3;
        QTest::newRow("by number: 前台") << "017-2900000" << -1;
    }

    void demoCallsFollowPresence()
    {
        QFETCH(QString, number);
        QFETCH(int, reason);
        qputenv("KQ_SCRIPTED_PEERS", "");
        XS_LocalPeers::Pace pace;
        pace.ringMs = 1500;
        XS_LocalPeers::setPace(pace);
        const bool started = XsComms::restart(XsTest::freshDataDir(), QStringLiteral("+375291000001"), QStringLiteral("demo1234"));
        const XS_CallCallSP call = started ? calls()->makeAudioCall(number, QString()) : XS_CallCallSP();
        QSignalSpy connected(call.data(), &XS_CallCall::sigCallConnected);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        QElapsedTimer clock;
        clock.start();
        const bool ended = QTest::qWaitFor([&] { return !connected.isEmpty() || !termed.isEmpty(); }, 6000);
        const qint64 took = clock.elapsed();
        qputenv("KQ_SCRIPTED_PEERS", "0");
        XS_LocalPeers::setPace(XS_LocalPeers::Pace());
        QVERIFY(call);
        QVERIFY(ended);
        if (reason < 0) {
            QCOMPARE(connected.count(), 1);
            QCOMPARE(termed.count(), 0);
            call->hangup();
            return;
        }
        QCOMPARE(connected.count(), 0);
        QCOMPARE(termed.count(), 1);
        QCOMPARE(termed.first().first().toInt(), reason);
        // Away: it rang until given up, after the answer's pause and the ringing.
        if (number == QLatin1String("+375291000007"))
            QVERIFY(took >= 2500 + 1500);
    }

    void demoColleaguesLive()
    {
        // The demo's switch on, at a test's pace: a contact's presence changes, an online contact
        // says hello and later calls, and hangs up when nobody answers.
        qputenv("KQ_SCRIPTED_PEERS", "1");
        XS_LocalPeers::Pace pace;
        pace.presenceMs = 1500;   // after the hello and the call: Bob is still online for them
        pace.helloMs = 300;
        pace.callMs = 600;
        pace.ringMs = 400;
        XS_LocalPeers::setPace(pace);
        const bool restarted = XsComms::restart(dataDir);
        QSignalSpy presence(XS_PresenceFactory::getService().data(), &XS_PresenceService::sigPresInfoChanged);
        QSignalSpy message(im().data(), &XS_ImService::sigMessageArrived);
        QSignalSpy call(calls().data(), &XS_CallService::sigCallArrived);
        const bool lived = QTest::qWaitFor([&] { return !presence.isEmpty() && !message.isEmpty() && !call.isEmpty(); }, 5000);
        qputenv("KQ_SCRIPTED_PEERS", "0");
        XS_LocalPeers::setPace(XS_LocalPeers::Pace());
        QVERIFY(restarted);
        QVERIFY(lived);
        QVERIFY(QStringList({bob, carol}).contains(presence.first().first().toString()));
        // From a contact who chats and is online or away: Bob (Carol is busy).
        QCOMPARE(message.first().at(0).toInt(), 0);
        QCOMPARE(message.first().at(1).toString(), bob);
        // Nobody answered: the caller gave up, and the call is a missed one from Bob.
        QTRY_VERIFY(!calls()->getCall(call.first().first().value<ZELQ_ULONG>()));
        QCOMPARE(XsComms::newestCall().account, bob);
        QCOMPARE(XsComms::newestCall().type, int(EN_CALL_HISTORY_MISSED_VOICE));
        // Signed out, they are quiet again.
        XS_LoginFactory::getService()->logout();
        XsComms::drain();
        presence.clear();
        QTest::qWait(1000);
        QCOMPARE(presence.count(), 0);
    }

    // Alice and Bob are both accounts of the service: what she sends him (a text with an
    // emoticon, a file, a picture) and her calls to him are his when he signs in, received and
    // unread, the file his to take; what he sent her is his sent message.
    void theOtherAccountKeepsItsSide()
    {
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QCOMPARE(sentState(chat->sendText(QStringLiteral("hello [微笑]"))), 0);
        const QString filePath = XsTest::writeTempFile(QStringLiteral("plan.txt"), "the plan");
        QVERIFY(chat->sendFile(filePath, QString()));
        const QString picturePath = KqTest::tempRoot() + QStringLiteral("/dot.png");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(picturePath));
        QVERIFY(chat->sendImage(picturePath, QString()));
        const QString fromBob = control()->injectMessage(0, bob, bob, EN_IM_MSG_TEXT, {{QStringLiteral("text"), QStringLiteral("from Bob")}});
        QVERIFY(!fromBob.isEmpty());
        // A location is drawn as received only: it stays hers.
        QVERIFY(!control()->injectMessage(0, bob, bob, EN_IM_MSG_LOCATION, {{QStringLiteral("text"), QStringLiteral("Office?53.9,27.56?")}}).isEmpty());
        XsComms::drain();
        const XS_CallCallSP call = connectedCall(bob);
        QVERIFY(call);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        call->hangup();
        QVERIFY(termed.wait(2000));
        const XS_CallCallSP unanswered = calls()->makeVideoCall(bob, 0, 0, QString(), 0);
        QVERIFY(unanswered);
        QSignalSpy gaveUp(unanswered.data(), &XS_CallCall::sigCallTermed);
        unanswered->hangup();
        QVERIFY(gaveUp.wait(2000));
        QFile::remove(filePath);   // the service kept the content

        QVERIFY(XsComms::restart(dataDir, bob, QStringLiteral("bob-pw")));
        const XS_ImUnifiedChatSP his = im()->createSingleChat(alice);
        QStringList seen;
        for (const QVariantMap& r : XS_LocalBackend::instance()->world().select(
                 QStringLiteral("SELECT msgType, isSend, isRead, senderAccount, text, fileName FROM messages WHERE owner = :o AND chatId = :c "
                                "AND msgType <> :call ORDER BY seq"),
                 {{QStringLiteral("o"), bob}, {QStringLiteral("c"), alice}, {QStringLiteral("call"), int(EN_IM_MSG_CALL)}}))
            seen.append(QStringList{r.value("msgType").toString(), r.value("isSend").toString(), r.value("isRead").toString(),
                                    r.value("senderAccount").toString(), r.value("text").toString() + r.value("fileName").toString()}
                            .join(QLatin1Char(' ')));
        // After the seeded text from Bob yesterday, in the order they were sent.
        QCOMPARE(seen.mid(seen.size() - 4),
                 (QStringList{QStringLiteral("0 0 0 %1 hello [微笑]").arg(alice), QStringLiteral("2 0 0 %1 %2").arg(alice, QFileInfo(filePath).fileName()),
                              QStringLiteral("3 0 0 %1 dot.png").arg(alice), QStringLiteral("0 1 1 %1 from Bob").arg(bob)}));
        // Unread: the three received, the missed video call counted apart.
        const auto conversation = qSharedPointerDynamicCast<XS_ConversationContactConver>(XS_ConversationFactory::getService()->getConversation(alice));
        const auto stranger = qSharedPointerDynamicCast<XS_ConversationStrangerConver>(XS_ConversationFactory::getService()->getConversation(alice));
        QVERIFY(conversation || stranger);
        QCOMPARE(conversation ? conversation->getUnreadCount() : stranger->getUnreadCount(), 3);
        QCOMPARE(his->getUnreadMsgs().size(), 3);
        // The file waits for him, with its content.
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(his->getMsg(his->getUnreadMsgs().at(1)));
        QVERIFY(file);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_WAITING));
        QCOMPARE(XS_LocalImStore::instance()->contentOf(XS_LocalImStore::instance()->messageRow(bob, file->getMsgId())), QByteArray("the plan"));
        // Her two calls in his log: the missed video call newest, the talk before it.
        XS_CallHistorySearchConds conds;
        conds.kind = 4;
        QList<XS_CallHistoryData> log;
        ZELQ_ULONG total = 0;
        calls()->getHistoryQuery()->search(conds, log, total);
        QVERIFY(log.size() >= 2);
        QCOMPARE(log.at(0).account, alice);
        QCOMPARE(log.at(0).type, int(EN_CALL_HISTORY_MISSED_VIDEO));
        QCOMPARE(log.at(1).account, alice);
        QCOMPARE(log.at(1).type, int(EN_CALL_HISTORY_IN_VOICE));
    }

    // A file transfer between two accounts that ends short of the receiver having the file ends in
    // the other account's copy too, as that account's client would have been told; one the peer
    // has taken already stays taken. Steps are the user's own ("cancel", "reject", "timeOut" once
    // the offer's minute has passed) or the service's course of the transfer ("script:").
    void fileEndsReachTheOtherAccount_data()
    {
        QTest::addColumn<bool>("userSends");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("userState");
        QTest::addColumn<int>("peerState");
        QTest::newRow("user cancels sending") << true << QStringList{"cancel"} << int(EN_FILE_STATE_CANCELED) << int(EN_FILE_STATE_CANCELED);
        QTest::newRow("peer refuses") << true << QStringList{"script:reject"} << int(EN_FILE_STATE_FAILED) << int(EN_FILE_STATE_FAILED);
        QTest::newRow("peer's wait runs out") << true << QStringList{"script:timeout"} << int(EN_FILE_STATE_SEND_FAILED)
                                              << int(EN_FILE_STATE_TIMED_OUT);
        QTest::newRow("sending fails") << true << QStringList{"script:fail"} << int(EN_FILE_STATE_SEND_FAILED) << int(EN_FILE_STATE_RECEIVE_FAILED);
        QTest::newRow("taken, then cancel") << true << QStringList{"script:deliver", "cancel"} << int(EN_FILE_STATE_PEER_RECEIVED)
                                            << int(EN_FILE_STATE_RECEIVED);
        QTest::newRow("user refuses") << false << QStringList{"reject"} << int(EN_FILE_STATE_FAILED) << int(EN_FILE_STATE_FAILED);
        QTest::newRow("user's wait runs out") << false << QStringList{"timeOut"} << int(EN_FILE_STATE_TIMED_OUT) << int(EN_FILE_STATE_SEND_FAILED);
        QTest::newRow("user gives up receiving") << false << QStringList{"cancel"} << int(EN_FILE_STATE_CANCELED) << int(EN_FILE_STATE_FAILED);
        QTest::newRow("peer cancels its offer") << false << QStringList{"script:cancel"} << int(EN_FILE_STATE_CANCELED)
                                                << int(EN_FILE_STATE_CANCELED);
        QTest::newRow("service times the offer out") << false << QStringList{"script:timeout"} << int(EN_FILE_STATE_TIMED_OUT)
                                                     << int(EN_FILE_STATE_SEND_FAILED);
    }

    void fileEndsReachTheOtherAccount()
    {
        QFETCH(bool, userSends);
        QFETCH(QStringList, steps);
        QFETCH(int, userState);
        QFETCH(int, peerState);
        const XS_ImUnifiedChatSP chat = im()->createSingleChat(bob);
        QString msgId;
        QString name = QStringLiteral("ends.txt");
        if (userSends) {
            const QString path = XsTest::writeTempFile(name, "ends");
            name = QFileInfo(path).fileName();
            const XS_ImMessageSP sent = chat->sendFile(path, QString());
            QVERIFY(sent);
            msgId = sent->getMsgId();
        } else {
            msgId = control()->injectMessage(0, bob, bob, EN_IM_MSG_FILE, {{QStringLiteral("fileName"), name}, {QStringLiteral("data"), QByteArray("ends")}});
        }
        XsComms::drain();
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(chat->getMsg(msgId));
        QVERIFY(file);
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("script:"))) {
                control()->scriptTransfer(msgId, {step.mid(7)});
            } else if (step == QLatin1String("cancel")) {
                file->cancel();
            } else if (step == QLatin1String("reject")) {
                QCOMPARE(file->reject(), 0);
            } else if (step == QLatin1String("timeOut")) {
                control()->setClock(QDateTime::currentDateTime().addSecs(XS_LocalImFile::OfferSeconds + 5));
                QCOMPARE(file->timeOut(), 0);
                control()->setClock(QDateTime());
            }
            XsComms::drain();
        }
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, userState);

        const QList<QVariantMap> copies = XS_LocalBackend::instance()->world().select(
            QStringLiteral("SELECT state, isSend FROM messages WHERE owner = :o AND chatId = :c AND fileName = :n"),
            {{QStringLiteral("o"), bob}, {QStringLiteral("c"), alice}, {QStringLiteral("n"), name}});
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.at(0).value("isSend").toInt(), userSends ? 0 : 1);
        QCOMPARE(copies.at(0).value("state").toInt(), peerState);
    }

    // A picture a colleague sends the user is her sent picture too: at her sign-in it shows from a
    // file of her own, the picture she sent, though the user never took it.
    void aColleaguesPictureIsHerSentPicture()
    {
        QImage sent(5, 3, QImage::Format_RGB32);
        sent.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && sent.save(&buffer, "PNG"));
        const QString received = control()->injectMessage(0, bob, bob, EN_IM_MSG_IMAGE,
                                                          {{QStringLiteral("fileName"), QStringLiteral("pic.png")}, {QStringLiteral("data"), png}});
        QVERIFY(!received.isEmpty());
        XsComms::drain();

        QVERIFY(XsComms::restart(dataDir, bob, QStringLiteral("bob-pw")));
        const XS_ImUnifiedChatSP his = im()->createSingleChat(alice);
        const QList<QVariantMap> rows = XS_LocalBackend::instance()->world().select(
            QStringLiteral("SELECT msgId FROM messages WHERE owner = :o AND chatId = :c AND msgType = :t AND isSend = 1"),
            {{QStringLiteral("o"), bob}, {QStringLiteral("c"), alice}, {QStringLiteral("t"), int(EN_IM_MSG_IMAGE)}});
        QCOMPARE(rows.size(), 1);
        const XS_ImImageSP picture = qSharedPointerDynamicCast<XS_ImImage>(his->getMsg(rows.at(0).value("msgId").toString()));
        QVERIFY(picture);
        const XS_ImImageInfo info = picture->getImageInfo();
        QVERIFY(info.stCommonInfo.bSend);
        QCOMPARE(info.stCommonInfo.msgState, int(EN_FILE_STATE_SENT));
        // A file of the service's data folder, not the user's receive folder.
        const QFileInfo file(info.filePath);
        QVERIFY2(file.isFile(), qPrintable(info.filePath));
        QVERIFY(file.canonicalFilePath().startsWith(QFileInfo(dataDir).canonicalFilePath() + QStringLiteral("/send/")));
        const QImage shown(info.filePath);
        QCOMPARE(shown.size(), sent.size());
        QCOMPARE(shown.pixelColor(2, 1), QColor(Qt::blue));
    }

    // Shared chats reach every member account: a member who lacked the multi-party chat gets it
    // with what was said before, a chat the user chairs in another member's account is taken at
    // sign-in, a group's file waits for the members with its content, and a member who left a
    // multi-party chat gets nothing more of it.
    void sharedChatsReachEveryMember()
    {
        // Carol takes the chats she is in at her sign-in, and leaves Weekend.
        QVERIFY(XsComms::restart(dataDir, carol, QStringLiteral("carol-pw")));
        QCOMPARE(XS_LocalImStore::instance()->chatRow(carol, QStringLiteral("T5001")).value("isMember").toInt(), 1);
        im()->exitMultiChat(QStringLiteral("T5001"));
        XsComms::drain();

        QVERIFY(XsComms::restart(dataDir));
        QCOMPARE(sentState(im()->getMultiChat(QStringLiteral("T5001"))->sendText(QStringLiteral("weekend?"))), 0);
        const QString filePath = XsTest::writeTempFile(QStringLiteral("agenda.txt"), "the agenda");
        QVERIFY(im()->getGroupChat(QStringLiteral("G1"))->sendFile(filePath, QString()));
        QVERIFY(!control()->injectMessage(2, QStringLiteral("G1"), bob, EN_IM_MSG_TEXT, {{QStringLiteral("text"), QStringLiteral("from Bob")}}).isEmpty());
        XsComms::drain();
        const QString agenda = QFileInfo(filePath).fileName();
        QFile::remove(filePath);   // the service kept the content

        // type, sent, read, sender, text or file name of an account's messages in a chat, in order.
        const auto rowsOf = [](const QString& owner, const QString& chatId) {
            QStringList out;
            for (const QVariantMap& r : XS_LocalBackend::instance()->world().select(
                     QStringLiteral("SELECT msgType, isSend, isRead, senderAccount, text, fileName, state FROM messages WHERE owner = :o "
                                    "AND chatId = :c AND msgType <> :n ORDER BY seq"),
                     {{QStringLiteral("o"), owner}, {QStringLiteral("c"), chatId}, {QStringLiteral("n"), int(EN_IM_MSG_NOTIFICATION)}}))
                out.append(QStringList{r.value("msgType").toString(), r.value("isSend").toString(), r.value("isRead").toString(),
                                       r.value("senderAccount").toString(), r.value("text").toString() + r.value("fileName").toString()}
                               .join(QLatin1Char(' ')));
            return out;
        };
        QVERIFY(XsComms::restart(dataDir, bob, QStringLiteral("bob-pw")));
        QCOMPARE(rowsOf(bob, QStringLiteral("T5001")),
                 (QStringList{QStringLiteral("0 0 1 %1 plans").arg(carol), QStringLiteral("0 0 0 %1 weekend?").arg(alice)}));
        QVERIFY(im()->getMultiChat(QStringLiteral("T5002")));
        QCOMPARE(XS_LocalImStore::instance()->chatRow(bob, QStringLiteral("T5002")).value("chairAccount").toString(), bob);
        QCOMPARE(rowsOf(bob, QStringLiteral("G1")),
                 (QStringList{QStringLiteral("2 0 0 %1 %2").arg(alice, agenda), QStringLiteral("0 1 1 %1 from Bob").arg(bob)}));
        const XS_ImUnifiedChatSP group = im()->getGroupChat(QStringLiteral("G1"));
        const XS_ImFileSP file = qSharedPointerDynamicCast<XS_ImFile>(group->getMsg(group->getUnreadMsgs().value(0)));
        QVERIFY(file);
        QCOMPARE(file->getFileInfo().stCommonInfo.msgState, int(EN_FILE_STATE_WAITING));
        QCOMPARE(XS_LocalImStore::instance()->contentOf(XS_LocalImStore::instance()->messageRow(bob, file->getMsgId())), QByteArray("the agenda"));

        QVERIFY(XsComms::restart(dataDir, carol, QStringLiteral("carol-pw")));
        QCOMPARE(rowsOf(carol, QStringLiteral("T5001")), QStringList{QStringLiteral("0 1 1 %1 plans").arg(carol)});
        QCOMPARE(rowsOf(carol, QStringLiteral("G1")),
                 (QStringList{QStringLiteral("2 0 0 %1 %2").arg(alice, agenda), QStringLiteral("0 0 0 %1 from Bob").arg(bob)}));
    }

    // A multi-party chat the user makes, new or from a one-to-one chat by inviting, is at once in
    // each member's account: its subject, its members, the user's membership notification, and
    // a conversation for it; what the user then writes in it follows.
    void madeChatsReachEveryMember_data()
    {
        QTest::addColumn<bool>("fromOneToOne");
        QTest::newRow("made new") << false;
        QTest::newRow("from the chat with Bob") << true;
    }

    void madeChatsReachEveryMember()
    {
        QFETCH(bool, fromOneToOne);
        XS_ImUnifiedChatSP chat;
        if (fromOneToOne) {
            chat = im()->createSingleChat(bob);
            QVERIFY(chat);
            chat->setSubject(QStringLiteral("Plans"));
            QCOMPARE(chat->addMembers({carol}), 0);
        } else {
            chat = im()->createMultiChat(QStringLiteral("Plans"), {bob, carol});
            QVERIFY(chat);
        }
        XsComms::drain();
        const QString chatId = chat->getChatId();
        QVERIFY(chatId.startsWith(QLatin1Char('T')));
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const auto heldBy = [&](const QString& owner) {
            const QVariantMap binds{{QStringLiteral("o"), owner}, {QStringLiteral("c"), chatId}};
            QStringList held{XS_LocalImStore::instance()->chatRow(owner, chatId).value("subject").toString()};
            QStringList members;
            for (const QVariantMap& r : world.select(QStringLiteral("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY position"), binds))
                members << r.value("account").toString();
            held << members.join(QLatin1Char(','));
            for (const QVariantMap& r : world.select(QStringLiteral("SELECT msgType, text FROM messages WHERE owner = :o AND chatId = :c ORDER BY seq"), binds))
                held << r.value("msgType").toString() + QLatin1Char(' ') + r.value("text").toString();
            held << world.scalar(QStringLiteral("SELECT COUNT(*) FROM conversations WHERE owner = :o AND convId = :c"), binds, 0).toString();
            return held;
        };
        const QString notice = QString::number(EN_IM_MSG_NOTIFICATION) + QStringLiteral(" 1||") + bob + QStringLiteral("||") + carol;
        const QStringList made{QStringLiteral("Plans"), QStringList{alice, bob, carol}.join(QLatin1Char(',')), notice, QStringLiteral("1")};
        for (const QString& member : {bob, carol})
            QCOMPARE(heldBy(member).join(QStringLiteral(" | ")), made.join(QStringLiteral(" | ")));

        QCOMPARE(sentState(chat->sendText(QStringLiteral("ready?"))), 0);
        XsComms::drain();
        const QStringList written{made.at(0), made.at(1), notice, QString::number(EN_IM_MSG_TEXT) + QStringLiteral(" ready?"), QStringLiteral("1")};
        for (const QString& member : {bob, carol})
            QCOMPARE(heldBy(member).join(QStringLiteral(" | ")), written.join(QStringLiteral(" | ")));
    }

    // Who joins or leaves a multi-party chat after it was made is known to every member's
    // account, not only to the one where it happened, with the membership notification.
    void multiChatMembersReachEveryMember()
    {
        const QString chatId = QStringLiteral("T5001");
        const auto membersOf = [chatId](const QString& owner) {
            QStringList out;
            for (const QVariantMap& r : XS_LocalBackend::instance()->world().select(
                     QStringLiteral("SELECT account FROM chat_members WHERE owner = :o AND chatId = :c ORDER BY account"),
                     {{QStringLiteral("o"), owner}, {QStringLiteral("c"), chatId}}))
                out << r.value("account").toString();
            return out;
        };
        const auto isMember = [chatId](const QString& owner) { return XS_LocalImStore::instance()->chatRow(owner, chatId).value("isMember").toInt(); };
        const auto noticesOf = [chatId](const QString& owner) {
            QStringList out;
            for (const QVariantMap& r : XS_LocalBackend::instance()->world().select(
                     QStringLiteral("SELECT text FROM messages WHERE owner = :o AND chatId = :c AND msgType = :n ORDER BY seq"),
                     {{QStringLiteral("o"), owner}, {QStringLiteral("c"), chatId}, {QStringLiteral("n"), int(EN_IM_MSG_NOTIFICATION)}}))
                out << r.value("text").toString();
            return out;
        };

        // Bob and Carol take their copies of the chat at their sign-in.
        QVERIFY(XsComms::restart(dataDir, bob, QStringLiteral("bob-pw")));
        QVERIFY(XsComms::restart(dataDir, carol, QStringLiteral("carol-pw")));
        QVERIFY(XsComms::restart(dataDir));
        QCOMPARE(isMember(bob), 1);
        QCOMPARE(isMember(carol), 1);

        // In Alice's account, as the peer console's chat-add and chat-remove do: Zed joins, Carol goes.
        control()->chatEvent(chatId, QStringLiteral("sigMembersUpdated"), {QStringList{zed}, QStringList{carol}});
        XsComms::drain();
        const QStringList three{alice, bob, zed};
        QCOMPARE(membersOf(alice), three);
        QCOMPARE(membersOf(bob), three);
        QCOMPARE(isMember(zed), 1);
        QCOMPARE(membersOf(zed), three);
        QCOMPARE(isMember(carol), 0);
        QVERIFY(noticesOf(bob).contains(QStringLiteral("1||") + zed));
        QVERIFY(noticesOf(bob).contains(QStringLiteral("0||") + carol));
        QVERIFY(noticesOf(zed).contains(QStringLiteral("1||") + zed));

        // Bob, signed in, leaves: Alice's and Zed's accounts lose him.
        QVERIFY(XsComms::restart(dataDir, bob, QStringLiteral("bob-pw")));
        im()->exitMultiChat(chatId);
        XsComms::drain();
        const QStringList two{alice, zed};
        QCOMPARE(membersOf(alice), two);
        QCOMPARE(membersOf(zed), two);
        QVERIFY(noticesOf(alice).contains(QStringLiteral("0||") + bob));
    }

    // The colleagues the user invites into a chat group answer as they answer a call: online
    // ones accept after the answer's pause, away ones a while later; busy and offline ones leave
    // the invitation open.
    void demoInvitationsAnswered_data()
    {
        QTest::addColumn<bool>("newGroup");
        QTest::newRow("into the user's group") << false;
        QTest::newRow("as the group is made") << true;
    }

    void demoInvitationsAnswered()
    {
        QFETCH(bool, newGroup);
        const QString huang = QStringLiteral("+375291000008");   // online
        const QString yang = QStringLiteral("+375291000006");    // busy
        const QString zhao = QStringLiteral("+375291000007");    // away
        const QString liu = QStringLiteral("+375291000004");     // offline
        qputenv("KQ_SCRIPTED_PEERS", "");
        XS_LocalPeers::Pace pace;
        pace.laterMs = 3500;   // after the online one's 2.5 s
        XS_LocalPeers::setPace(pace);
        const bool started = XsComms::restart(XsTest::freshDataDir(), QStringLiteral("+375291000001"), QStringLiteral("demo1234"));
        const XS_GroupServiceSP groups = XS_GroupFactory::getService();
        QSignalSpy answered(groups.data(), &XS_GroupService::sigInvitationRst);
        QSignalSpy created(groups.data(), &XS_GroupService::sigCreateGroupRst);
        QList<XS_MemberInfo> invitees;
        for (const QString& who : {huang, yang, zhao, liu})
            invitees.append({who, QString()});
        QString groupId = QStringLiteral("G1001");
        if (started && newGroup) {
            groups->createGroup(QStringLiteral("新项目群"), QString(), QString(), EN_GROUP_JOIN_VERIFY, invitees);
            created.wait(5000);
            groupId = created.isEmpty() ? QString() : created.first().first().toString();
        } else if (started) {
            groups->getGroup(groupId)->inviteMembers(invitees);
        }
        QElapsedTimer clock;
        clock.start();
        QList<qint64> when;
        (void)QTest::qWaitFor([&] {
            while (when.size() < answered.size())
                when.append(clock.elapsed());
            return clock.elapsed() > 3500 + 1500;
        }, 10000);
        qputenv("KQ_SCRIPTED_PEERS", "0");
        XS_LocalPeers::setPace(XS_LocalPeers::Pace());
        QVERIFY(started);
        QVERIFY(!groupId.isEmpty());
        QCOMPARE(answered.size(), 2);
        QCOMPARE(answered.at(0).at(1).toString(), huang);
        QCOMPARE(answered.at(1).at(1).toString(), zhao);
        QCOMPARE(answered.at(0).at(3).toInt(), 1);
        QCOMPARE(answered.at(1).at(3).toInt(), 1);
        QVERIFY(when.at(0) >= 2000);
        QVERIFY(when.at(1) >= 3000);
        const XS_GroupSP group = groups->getGroup(groupId);
        QCOMPARE(group->getMember(huang)->getJoinState(), 0);
        QCOMPARE(group->getMember(zhao)->getJoinState(), 0);
        QCOMPARE(group->getMember(yang)->getJoinState(), 1);
        QCOMPARE(group->getMember(liu)->getJoinState(), 1);
    }
};

KQ_TEST_MAIN(TestPeerSide)
#include "tst_peerside.moc"
