// Calls through the call service and the control object: the announcements and results of an
// outgoing call, incoming calls answered, missed and refused, the peer's refusals, hold and remote
// hold, blind and consultative transfers, merging two calls, recording to a real WAV file, video,
// network quality, the media devices, and what the call history keeps.
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_localcallcall.h"
#include "xs_localcallquality.h"
#include "xs_meeting.h"
#include "kq_localsession.h"
#include "xs_localbackend.h"
#include "xs_testcomms.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QWidget>

namespace {

const QString bob = QString::fromLatin1(XsComms::Bob);
const QString carol = QString::fromLatin1(XsComms::Carol);

// The service is fetched from the factory at each use and not kept, since
// callInProgressAtQuitIsKept stops the services and starts them again in the middle of a test.
XS_CallServiceSP calls()
{
    return XS_CallFactory::getService();
}

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

using XsComms::connectedCall;

// The type of the newest stored call.
int newestHistoryType()
{
    const XS_CallHistoryData newest = XsComms::newestCall();
    return newest.number.isEmpty() ? -1 : newest.type;
}

// Gives -1 when there is no conversation with the peer or it is of another kind: the cast of a
// null or unfitting pointer is null. Tests take a value before the call and compare the
// difference, so the starting count need not be zero.
int missedCountOf(const QString& peer)
{
    const auto conv = qSharedPointerDynamicCast<XS_ConversationContactConver>(XS_ConversationFactory::getService()->getConversation(peer));
    return conv ? conv->getMissedCallCount() : -1;
}

int unreadCountOf(const QString& peer)
{
    const auto conv = qSharedPointerDynamicCast<XS_ConversationContactConver>(XS_ConversationFactory::getService()->getConversation(peer));
    return conv ? conv->getUnreadCount() : -1;
}

} // namespace

class TestCalls : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so no test has to clean up the calls of
    // another. An empty result of start() counts as a failure.
    void init() { QVERIFY(!XsComms::start().isEmpty()); }

    void outgoingCallFromStartToEnd()
    {
        QStringList events;
        // One list takes the events of three signals, because the order between them is what is
        // checked; separate spies would lose it.
        const auto log = [&](const QString& e) { events.append(e); };
        connect(calls().data(), &XS_CallService::sigMakingCall, this, [&](ZELQ_BOOL on) { log(QStringLiteral("making %1").arg(on)); });
        connect(calls().data(), &XS_CallService::sigCalling, this, [&](ZELQ_BOOL on) { log(QStringLiteral("calling %1").arg(on)); });
        connect(calls().data(), &XS_CallService::sigCallStarted, this, [&](ZELQ_ULONG) { log(QStringLiteral("started")); });
        // The call is dialled by a phone number, but the peer it reports is the account passed
        // beside it.
        const XS_CallCallSP call = calls()->makeAudioCall(QStringLiteral("290000002"), bob);
        QVERIFY(call);
        QCOMPARE(call->getPeerNumber(), bob);
        QCOMPARE(call->getPeerName(), QStringLiteral("Bob"));
        QVERIFY(events.isEmpty());   // announced later, after the caller has connected
        QTRY_COMPARE(events, (QStringList{"making 1", "calling 1", "started"}));
        // The lookup by id gives back the same call object, not a second one for the same call.
        QCOMPARE(calls()->getCall(call->getCallId()), call);
        QCOMPARE(calls()->isInCall(), 1);

        // All four spies are in place before anything is triggered, as the results are delivered
        // later by events and each one is waited for.
        QSignalSpy connected(call.data(), &XS_CallCall::sigCallConnected);
        QSignalSpy held(call.data(), &XS_CallCall::sigHoldRst);
        QSignalSpy resumed(call.data(), &XS_CallCall::sigUnHoldRst);
        QSignalSpy heldByPeer(call.data(), &XS_CallCall::sigHelded);
        QCOMPARE(call->hold(), 1);   // not connected yet: refused, and told so
        // A refused hold is reported twice, by the return value and by the signal with the same 1.
        // The entry is taken out of the spy, so that the next result is again the first one in it.
        QVERIFY(held.wait(2000));
        QCOMPARE(held.takeFirst().at(0).toInt(), 1);
        control()->peerAnswer(call->getCallId(), 0);
        QVERIFY(connected.wait(2000));
        QCOMPARE(connected.at(0).at(0).toInt(), 0);
        QTRY_VERIFY(events.contains(QStringLiteral("making 0")));

        QCOMPARE(call->hold(), 0);
        QVERIFY(held.wait(2000));
        QCOMPARE(held.takeFirst().at(0).toInt(), 0);
        QCOMPARE(call->hold(), 1);   // held already
        QVERIFY(held.wait(2000));
        QCOMPARE(held.takeFirst().at(0).toInt(), 1);
        // The peer's hold is announced by a signal of its own and accepted while the user's side
        // holds the call too; the user's unhold still succeeds afterwards.
        control()->peerHold(call->getCallId());
        QVERIFY(heldByPeer.wait(2000));
        QCOMPARE(call->unhold(), 0);
        QVERIFY(resumed.wait(2000));
        QCOMPARE(resumed.at(0).at(0).toInt(), 0);

        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        QSignalSpy termedEx(call.data(), &XS_CallCall::sigCallTermedEx);
        // The chat and its spy are made before the call is hung up, so that the call record
        // written at its end is not missed.
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        QSignalSpy record(chat.data(), &XS_ImUnifiedChat::sigCallArrived);
        QCOMPARE(call->hangup(), 0);
        QVERIFY(termed.wait(2000));
        QCOMPARE(termed.at(0).at(0).toInt(), 0);
        // Only sigCallTermed is waited for, so the extended signal must have come by the time that
        // wait ends. Its first argument is the reason and its second the call id.
        QCOMPARE(termedEx.at(0).at(1).value<ZELQ_ULONG>(), call->getCallId());
        QVERIFY(!calls()->getCall(call->getCallId()));   // null once over
        // The service has let go of the call, but the test's shared pointer keeps the object
        // alive, so a second hangup can be asked for and is refused with 1.
        QCOMPARE(call->hangup(), 1);
        QCOMPARE(events.last(), QStringLiteral("calling 0"));
        QCOMPARE(calls()->isInCall(), 0);
        QCOMPARE(newestHistoryType(), int(EN_CALL_HISTORY_OUT_VOICE));
        QVERIFY(record.wait(2000));   // the call record in the chat with Bob
    }

    void incomingCalls_data()
    {
        // The road is what happens to the ringing call, historyType the type stored for it, and
        // missedMore by how much the missed count of the conversation grows. In the rows below 0
        // is an answered voice call, 2 an answered video call, 4 a missed voice call and 5 a
        // missed video call.
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("historyType");
        QTest::addColumn<int>("missedMore");
        QTest::newRow("answered") << false << "answer" << 0 << 0;
        QTest::newRow("video answered") << true << "answerVideo" << 2 << 0;
        QTest::newRow("missed") << false << "peerHangsUp" << 4 << 1;
        QTest::newRow("missed video") << true << "peerHangsUp" << 5 << 1;
        // A call the user refuses is stored with the same type 4 as a missed one, yet adds nothing
        // to the missed count. The type alone thus does not tell whether the user has seen the
        // call.
        QTest::newRow("refused") << false << "refuse" << 4 << 0;
    }

    void incomingCalls()
    {
        QFETCH(bool, video);
        QFETCH(QString, road);
        QFETCH(int, historyType);
        QFETCH(int, missedMore);
        const int missedBefore = missedCountOf(bob);
        QSignalSpy arrived(calls().data(), &XS_CallService::sigCallArrived);
        const ZELQ_ULONG id = control()->incomingCall(QStringLiteral("290000002"), video);
        QVERIFY(arrived.wait(2000));
        // The signal carries the same id that the control gave out, and the call object is then
        // looked up by it.
        QCOMPARE(arrived.at(0).at(0).value<ZELQ_ULONG>(), id);
        const XS_CallCallSP call = calls()->getCall(id);
        QCOMPARE(call->getPeerNumber(), bob);
        QCOMPARE(call->isVideo(), video ? 1 : 0);
        QSignalSpy connected(call.data(), &XS_CallCall::sigCallConnected);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        if (road == QLatin1String("answer") || road == QLatin1String("answerVideo")) {
            QCOMPARE(road == QLatin1String("answer") ? call->answer() : call->answerVideo(1, 2), 0);
            QVERIFY(connected.wait(2000));
            QCOMPARE(connected.at(0).at(0).toInt(), video ? 1 : 0);
            // A connected call cannot be answered again: 1 means refused.
            QCOMPARE(call->answer(), 1);
            control()->peerHangup(id, 0);
        } else if (road == QLatin1String("peerHangsUp")) {
            control()->peerHangup(id, 0);
        } else {
            QCOMPARE(call->hangup(), 0);
        }
        QVERIFY(termed.wait(2000));
        // Checked after the end of the call, so a connection announced late would be noticed on
        // the missed and refused roads too.
        QCOMPARE(connected.count(), road.startsWith(QLatin1String("answer")) ? 1 : 0);
        QCOMPARE(newestHistoryType(), historyType);
        // The conversation is updated after the end of the call was announced, hence the retrying
        // compare.
        QTRY_COMPARE(missedCountOf(bob), missedBefore + missedMore);

        // The call's record in the chat with bob waits unread only when the call was missed, and
        // counts as a missed call, not as an unread message; seen in the chat, it counts no more.
        const int unreadBefore = unreadCountOf(bob);
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        // Asks for one message id with no starting message, which gives the newest, here the
        // record of the call just ended.
        const QStringList newest = chat->getMsgs(QString(), 1);
        QCOMPARE(newest.size(), 1);
        const XS_ImMessageSP record = chat->getMsg(newest.first());
        QCOMPARE(record->getMsgType(), int(EN_IM_MSG_CALL));
        QCOMPARE(record->isRead(), missedMore ? 0 : 1);
        QVERIFY(!chat->getUnreadMsgs().contains(newest.first()));
        // Opening the chat takes the unread messages; the record is read only where it is shown.
        chat->markUnreadTaken();
        QCOMPARE(record->isRead(), missedMore ? 0 : 1);
        record->setRead();
        // For a missed call the count falls back by one. On the other roads it had not grown, so
        // marking the record must not push it below its old value.
        QTRY_COMPARE(missedCountOf(bob), missedBefore);
        QCOMPARE(unreadCountOf(bob), unreadBefore);
    }

    // The peer's answer chosen through the control, and what the network cannot route at all: a
    // call is placed either way and ends with its reason.
    void peerRefusesOrCannotBeReached_data()
    {
        // A chosen value other than 0 is the result forced on the call; 0 leaves the decision to
        // the number itself. The reason is what the end of the call reports: 1 for busy, 2 for
        // rejected and 3 for unreachable, which also covers texts that cannot be dialled.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("reason");
        QTest::newRow("busy") << bob << 1 << 1;
        QTest::newRow("rejected") << bob << 2 << 2;
        QTest::newRow("unreachable") << bob << 3 << 3;
        QTest::newRow("a word") << QStringLiteral("abc") << 0 << 3;
        QTest::newRow("too short a number") << QStringLiteral("12") << 0 << 3;
        QTest::newRow("a number with letters") << QStringLiteral("29-100-abc") << 0 << 3;
    }

    void peerRefusesOrCannotBeReached()
    {
        QFETCH(QString, target);
        QFETCH(int, chosen);
        QFETCH(int, reason);
        // The forced result is filed under the name of the method it is meant for and has to be
        // set before the call is made.
        if (chosen != 0)
            control()->setNextResult(QStringLiteral("XS_CallService::makeAudioCall"), chosen);
        const XS_CallCallSP call = calls()->makeAudioCall(target, QString());
        // Even a target that cannot be reached yields a call object. The failure comes afterwards
        // through the signals, so there is still time to attach the spies.
        QVERIFY(call);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        QSignalSpy termedEx(call.data(), &XS_CallCall::sigCallTermedEx);
        QVERIFY(termed.wait(2000));
        QCOMPARE(termed.at(0).at(0).toInt(), reason);
        QCOMPARE(termedEx.at(0).at(0).toInt(), reason);
        QVERIFY(!calls()->getCall(call->getCallId()));
    }

    void scriptedPeersTakeOrRefuse()
    {
        // With scripted peers nobody has to answer through the control: the peers react by their
        // presence. Bob is online and takes the call, Carol is busy and the call to her ends with
        // reason 1.
        control()->setScriptedPeers(true);
        const XS_CallCallSP toBob = calls()->makeAudioCall(bob, QString());     // online
        const XS_CallCallSP toCarol = calls()->makeAudioCall(carol, QString()); // busy
        QSignalSpy bobConnected(toBob.data(), &XS_CallCall::sigCallConnected);
        QSignalSpy carolTermed(toCarol.data(), &XS_CallCall::sigCallTermed);
        QVERIFY(bobConnected.wait(2000));
        // Carol's refusal may have come while Bob's connection was awaited. The retrying count
        // accepts that, whereas waiting for a new signal would then time out.
        QTRY_COMPARE(carolTermed.count(), 1);
        QCOMPARE(carolTermed.at(0).at(0).toInt(), 1);
    }

    void blindTransfer_data()
    {
        // As for placed calls, chosen forces a result when it is not 0. The last column is what
        // sigCallTransferQuicklyRts reports: 0 for a transfer that went through, 1 for a target
        // refused, or the forced value itself, as with the 5 in the last row.
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("result");
        QTest::newRow("to another person") << carol << 0 << 0;
        QTest::newRow("to another person's address") << QStringLiteral("sip:+375290000003@test.example") << 0 << 0;
        QTest::newRow("to a number") << QStringLiteral("017-1000000") << 0 << 0;
        QTest::newRow("to a short number") << QStringLiteral("8000") << 0 << 0;
        QTest::newRow("to the peer itself") << bob << 0 << 1;
        QTest::newRow("to the user") << QString::fromLatin1(XsComms::Alice) << 0 << 1;
        QTest::newRow("to nobody") << QString() << 0 << 1;
        // Texts the service cannot dial, as it cannot place a call to them.
        QTest::newRow("to a word") << QStringLiteral("abc") << 0 << 1;
        QTest::newRow("to a number with letters") << QStringLiteral("29-100-abc") << 0 << 1;
        QTest::newRow("to too short a number") << QStringLiteral("12") << 0 << 1;
        QTest::newRow("to another domain") << QStringLiteral("sip:bob@elsewhere.example") << 0 << 1;
        // The text has the form used to move a call into a conference, "tel:" with access number
        // and conference id, but names a conference that does not exist.
        QTest::newRow("to no conference") << QStringLiteral("tel:%1C99").arg(QString::fromLatin1(XsComms::Access)) << 0 << 1;
        QTest::newRow("restricted by the service") << carol << 5 << 5;
    }

    void blindTransfer()
    {
        QFETCH(QString, target);
        QFETCH(int, chosen);
        QFETCH(int, result);
        const XS_CallCallSP call = connectedCall(bob);
        QVERIFY(call);
        if (chosen)
            control()->setNextResult(QStringLiteral("XS_CallCall::transferTo"), chosen);
        QSignalSpy rts(call.data(), &XS_CallCall::sigCallTransferQuicklyRts);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        // The outcome is taken from the signal, so its spy has to be there before the request.
        call->transferTo(target);
        QVERIFY(rts.wait(2000));
        QCOMPARE(rts.at(0).at(0).toInt(), result);
        // Lets everything still queued be delivered first. Without it a count of 0 would not prove
        // that the call goes on; its end might just not have arrived yet.
        XsComms::drain();
        // A transferred call ends; a refused transfer leaves it as it was: still talking, and a
        // transfer to another person then goes.
        QCOMPARE(termed.count(), result == 0 ? 1 : 0);
        QCOMPARE(!calls()->getCall(call->getCallId()), result == 0);
        if (result == 0)
            return;
        // The state is read through the local class, to which the call has to be cast first.
        QCOMPARE(qSharedPointerDynamicCast<XS_LocalCallCall>(call)->state(), XS_LocalCallCall::Connected);
        // Emptied so that entry 0 below belongs to the second transfer.
        rts.clear();
        // This also shows that a forced result is used up by one request: after the 5 of the
        // restricted row the same target succeeds.
        call->transferTo(carol);
        QVERIFY(rts.wait(2000));
        QCOMPARE(rts.at(0).at(0).toInt(), 0);
        QTRY_COMPARE(termed.count(), 1);
    }

    void consultativeTransfer()
    {
        const XS_CallCallSP current = connectedCall(bob);
        QVERIFY(current);
        QSignalSpy held(current.data(), &XS_CallCall::sigHoldRst);
        // The first call is put on hold, and the result awaited, before the second one is set up
        // to consult the new peer.
        current->hold();
        QVERIFY(held.wait(2000));
        const XS_CallCallSP consult = connectedCall(carol);
        QVERIFY(consult);
        QSignalSpy rts(calls().data(), &XS_CallService::sigCallTransferNormallyRts);
        calls()->transferNormally(XS_CallCallSP(), current);   // no consultation call
        QVERIFY(rts.wait(2000));
        // A missing consultation call is answered with 1 through the signal, and the current call
        // survives it, as the proper transfer below still uses it.
        QCOMPARE(rts.takeFirst().at(0).toInt(), 1);
        QSignalSpy currentTermed(current.data(), &XS_CallCall::sigCallTermed);
        QSignalSpy consultTermed(consult.data(), &XS_CallCall::sigCallTermed);
        calls()->transferNormally(consult, current);
        QVERIFY(rts.wait(2000));
        QCOMPARE(rts.at(0).at(0).toInt(), 0);
        // Both calls of the user end, since the two peers now talk to each other. The sum is
        // compared because the order of the two ends does not matter.
        QTRY_COMPARE(currentTermed.count() + consultTermed.count(), 2);
        QCOMPARE(calls()->isInCall(), 0);
    }

    // The client quits during a call: the services go, and the world closes, before any delivery
    // runs again. The call is kept in the history all the same, as the next start lists it: a
    // call the client hung up on its way out (its end not yet delivered), one still talking, one
    // the user placed that still rings, one that rings for the user.
    void callInProgressAtQuitIsKept_data()
    {
        // The column lasted tells whether the stored end must lie after the start, and missedMore
        // how much the missed count grows.
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("historyType");
        QTest::addColumn<bool>("lasted");
        QTest::addColumn<int>("missedMore");
        QTest::newRow("hung up on the way out") << "hungUp" << int(EN_CALL_HISTORY_OUT_VOICE) << true << 0;
        QTest::newRow("still talking") << "talking" << int(EN_CALL_HISTORY_OUT_VOICE) << true << 0;
        QTest::newRow("placed, still ringing") << "placed" << int(EN_CALL_HISTORY_OUT_VOICE) << false << 0;
        // Not turned down by a choice: missed, with the missed mark of the conversation.
        QTest::newRow("ringing for the user") << "offered" << int(EN_CALL_HISTORY_MISSED_VOICE) << false << 1;
    }

    void callInProgressAtQuitIsKept()
    {
        QFETCH(QString, road);
        QFETCH(int, historyType);
        QFETCH(bool, lasted);
        QFETCH(int, missedMore);
        // Read while the backend is still running; the restart further down needs the same
        // directory to find what was stored.
        const QString dataDir = XS_LocalBackend::instance()->initData().dataDir;
        QVERIFY(!dataDir.isEmpty());
        // The newest call before the test, kept so that an older entry cannot be taken for the one
        // under test.
        const XS_CallHistoryData before = XsComms::newestCall();
        const int missedBefore = missedCountOf(bob);
        XS_CallCallSP call;
        if (road == QLatin1String("offered")) {
            QSignalSpy arrived(calls().data(), &XS_CallService::sigCallArrived);
            const ZELQ_ULONG id = control()->incomingCall(QStringLiteral("290000002"));
            QVERIFY(arrived.wait(2000));
            call = calls()->getCall(id);
        } else if (road == QLatin1String("placed")) {
            call = calls()->makeAudioCall(bob, QString());
        } else {
            // Connected some seconds ago, so that the kept call has a length.
            control()->setClock(QDateTime::currentDateTime().addSecs(-5));
            call = connectedCall(bob);
            control()->setClock(QDateTime());
        }
        QVERIFY(call);
        // The hangup is accepted, but its end is still waiting for delivery when the services
        // stop. Nothing that runs events may stand between here and the stop.
        if (road == QLatin1String("hungUp"))
            QCOMPARE(call->hangup(), 0);
        // The quit: no event is delivered between the services going and the world closing.
        KqLocalSession::stop();
        // The new world opens the same data directory, so the history read below comes from what
        // was written there and not from memory.
        QVERIFY(XsComms::restart(dataDir));
        const XS_CallHistoryData kept = XsComms::newestCall();
        // One differing field is enough to tell the kept call from the earlier newest one. Without
        // this check a lost call could pass unnoticed if an older entry happened to fit the values
        // below.
        QVERIFY2(kept.startTime != before.startTime || kept.type != before.type || kept.number != before.number,
                 "the call is not in the history");
        QCOMPARE(kept.number, bob);
        QCOMPARE(kept.type, historyType);
        // Compares two truth values: the placed and the offered call were not connected and must
        // have no length, the other two must have one.
        QCOMPARE(kept.endTime > kept.startTime, lasted);
        QTRY_COMPARE(missedCountOf(bob), missedBefore + missedMore);
    }

    void mergeTwoCalls()
    {
        const XS_CallCallSP first = connectedCall(bob);
        QSignalSpy held(first.data(), &XS_CallCall::sigHoldRst);
        // The first call is held before the second is made, so that the merge starts from one held
        // and one active call.
        first->hold();
        QVERIFY(held.wait(2000));
        const XS_CallCallSP second = connectedCall(carol);
        QVERIFY(first && second);
        QVERIFY(!calls()->mergeCalls({}, {first->getCallId()}));   // one call is no merge
        // One unknown id is enough to refuse the merge, even beside a valid one. Both calls must
        // come through the two refusals unharmed, as they are merged next.
        QVERIFY(!calls()->mergeCalls({}, {first->getCallId(), 424242}));
        QSignalSpy started(calls().data(), &XS_CallService::sigCallStarted);
        QSignalSpy firstTermed(first.data(), &XS_CallCall::sigCallTermed);
        QSignalSpy secondTermed(second.data(), &XS_CallCall::sigCallTermed);
        const XS_CallCallSP merged = calls()->mergeCalls({}, {first->getCallId(), second->getCallId()});
        // The merged call is returned at once, but its connection is announced later, so a spy
        // made after the merge still catches it.
        QVERIFY(merged);
        QVERIFY(merged->isConference());
        QCOMPARE(merged->getCallStatus(), 3);
        QSignalSpy connected(merged.data(), &XS_CallCall::sigCallConnected);
        QVERIFY(connected.wait(2000));
        // The value 3 marks a conference here, where the one-to-one calls above report 0 for voice
        // and 1 for video.
        QCOMPARE(connected.at(0).at(0).toInt(), 3);
        QCOMPARE(started.at(0).at(0).value<ZELQ_ULONG>(), merged->getCallId());
        // The two original calls end once the conference has taken their place, in either order.
        QTRY_COMPARE(firstTermed.count() + secondTermed.count(), 2);
        QCOMPARE(calls()->getCall(merged->getCallId()), merged);   // one call is left
        QCOMPARE(calls()->isInCall(), 1);
    }

    void recordingWritesAWavFile()
    {
        const XS_CallCallSP call = connectedCall(bob);
        QVERIFY(call);
        const QString path = KqTest::tempRoot() + QStringLiteral("/records/20240101120000.wav");
        XS_RecordInfoData info;
        info.filePath = path;
        QCOMPARE(call->startAudioRecord(info, 3), 0);
        // The file exists as soon as recording starts, not just when it ends.
        QVERIFY(QFile::exists(path));
        QCOMPARE(call->startAudioRecord(info, 3), 1);   // one recording at a time
        QSignalSpy finished(calls().data(), &XS_CallService::sigRecordFinished);
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        // The chat with the peer announces the recording too, and its spy must be there before the
        // recording is stopped.
        QSignalSpy shown(chat.data(), &XS_ImUnifiedChat::sigRecordArrived);
        QCOMPARE(call->stopAudioRecord(info), 0);
        QVERIFY(finished.wait(2000));
        QCOMPARE(finished.at(0).at(0).value<XS_RecordInfoData>().filePath, path);
        QFile wav(path);
        // Read after sigRecordFinished, when the recording is complete.
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray data = wav.readAll();
        QVERIFY(data.startsWith("RIFF"));
        // In a WAV file bytes 0 to 3 are "RIFF" and 4 to 7 the size, which varies and is skipped;
        // the form and the first chunk name follow from byte 8.
        QCOMPARE(data.mid(8, 8), QByteArray("WAVEfmt "));
        // The usual header takes 44 bytes, so more than 1000 bytes of samples must follow. A file
        // with the header alone would fail.
        QVERIFY(data.size() > 44 + 1000);   // some sound after the header
        QTRY_COMPARE(shown.count(), 1);
        // With no recording running there is nothing to stop, and the answer is 1.
        QCOMPARE(call->stopAudioRecord(info), 1);

        // Nothing is recorded before a call is connected.
        const XS_CallCallSP ringing = calls()->makeAudioCall(carol, QString());
        XS_RecordInfoData other;
        other.filePath = KqTest::tempRoot() + QStringLiteral("/records/other.wav");
        QCOMPARE(ringing->startAudioRecord(other, 3), 1);
        // The refusal must come before the file is created, or an empty recording would be left
        // behind.
        QVERIFY(!QFile::exists(other.filePath));
    }

    void callControls()
    {
        const XS_CallCallSP call = connectedCall(bob);
        QVERIFY(call);
        QCOMPARE(calls()->muteMicrophone(), 0);
        QCOMPARE(calls()->unmuteMicrophone(), 0);
        QCOMPARE(calls()->muteSpeaker(), 0);
        QCOMPARE(calls()->unmuteSpeaker(), 0);
        QCOMPARE(call->setMicVolume(80), 0);
        // The value above 100 is refused, while the 80 just before is taken.
        QCOMPARE(call->setSpeakerVolume(101), 1);
        QCOMPARE(call->sendDtmf(11), 0);   // '#'
        // The code after that of '#' is the first one out of range.
        QCOMPARE(call->sendDtmf(12), 1);

        // Video: asked for, then the peer agrees; and taken away again.
        QSignalSpy added(call.data(), &XS_CallCall::sigVideoAdded);
        QSignalSpy removed(call.data(), &XS_CallCall::sigVideoRemoved);
        QCOMPARE(call->addVideo(1, 2), 0);
        // The first request is still open, because the peer has not agreed yet; a second one is
        // refused and does not start another.
        QCOMPARE(call->addVideo(1, 2), 1);   // asked already
        // The peer's reaction is chosen by the name of the signal it leads to. Only with it does
        // the call turn into a video call.
        control()->peerVideo(call->getCallId(), QStringLiteral("sigVideoAdded"));
        QVERIFY(added.wait(2000));
        QCOMPARE(call->isVideo(), 1);
        QCOMPARE(call->removeVideo(), 0);
        QVERIFY(removed.wait(2000));
        QCOMPARE(call->isVideo(), 0);

        XS_QosInfoData figures;
        figures.recvLoss = 250;
        figures.delay = 300;
        QSignalSpy qos(call.data(), &XS_CallCall::sigQosReport);
        // The level and the figures are handed over together. The level arrives as the argument of
        // the report, the figures are fetched from the call with getQos(), which fills the
        // structure passed in.
        control()->qos(call->getCallId(), 2, figures);
        QVERIFY(qos.wait(2000));
        QCOMPARE(qos.at(0).at(0).value<ZELQ_ULONG>(), ZELQ_ULONG(2));
        XS_QosInfoData read;
        call->getQos(read);
        QCOMPARE(read.recvLoss, 250);
        QCOMPARE(read.delay, 300);
    }

    // Every level's figures, however they vary, are figures of that level: the quality icon (the
    // level) and the detail window (the figures) cannot disagree.
    void qualityFiguresMatchTheirLevel()
    {
        // The fixed seed gives the same figures in each run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int level = 0; level < 3; ++level) {
            for (bool video : {false, true}) {
                // With three levels, voice and video, this makes 3 x 2 x 500 = 3000 samples. Each
                // goes back through levelOf(), so the ranges used to make figures and the limits
                // used to judge them must be changed together.
                for (int n = 0; n < 500; ++n) {
                    const XS_QosInfoData f = XS_LocalCallQuality::figures(level, video, random);
                    QCOMPARE(XS_LocalCallQuality::levelOf(f), level);
                    // The received rate must be above zero and at most 64000 for voice or 512000
                    // for video.
                    QVERIFY(f.recvBitRate > 0 && f.recvBitRate <= (video ? 512000 : 64000));
                }
            }
        }
    }

    // A connected call reports its quality at once and then at a steady rhythm, good unless the
    // network turns worse; the figures read at each report are those of the level reported.
    void qualityReportsKeepTheirRhythm()
    {
        // The call is set up by hand and not with connectedCall(), since the spy has to be there
        // before the call connects or the first report would be missed.
        const XS_CallCallSP call = calls()->makeAudioCall(bob, QString());
        QSignalSpy reports(call.data(), &XS_CallCall::sigQosReport);
        QList<XS_QosInfoData> seen;
        // The figures are read inside the signal, at the very moment of the report. Read later,
        // they could already belong to another level.
        connect(call.data(), &XS_CallCall::sigQosReport, this, [&] {
            XS_QosInfoData f;
            call->getQos(f);
            seen.append(f);
        });
        control()->peerAnswer(call->getCallId(), 0);
        QVERIFY(reports.wait(2000));
        QCOMPARE(reports.last().first().value<ZELQ_ULONG>(), ZELQ_ULONG(0));
        // Waits one full interval with two seconds to spare. The count of 2 then shows that no
        // report came in between.
        QVERIFY(reports.wait(XS_LocalCallQuality::ReportMs + 2000));
        QCOMPARE(reports.count(), 2);
        // The worse network is reported within two seconds of the change, with the new level 2.
        control()->setNetwork(call->getCallId(), 2);
        QVERIFY(reports.wait(2000));
        QCOMPARE(reports.last().first().value<ZELQ_ULONG>(), ZELQ_ULONG(2));
        // One set of figures for each report, so that the two lists can be compared index by
        // index.
        QCOMPARE(seen.size(), reports.size());
        for (int i = 0; i < seen.size(); ++i)
            QCOMPARE(XS_LocalCallQuality::levelOf(seen.at(i)), int(reports.at(i).first().value<ZELQ_ULONG>()));
        // Ended, it reports no more.
        call->hangup();
        // Reports and the end of the call still queued are delivered first and then cleared, so
        // that they are not taken for reports after the end.
        XsComms::drain();
        reports.clear();
        // Longer than one interval, so a timer still running would have reported at least once.
        QTest::qWait(XS_LocalCallQuality::ReportMs + 500);
        QCOMPARE(reports.count(), 0);
    }

    void twoToThreeFromThePeer()
    {
        const XS_CallCallSP call = connectedCall(bob);
        QSignalSpy arrived(XS_ImFactory::getService().data(), &XS_ImService::sigTwoToThreeArrived);
        // The message names the chat and the call it belongs to, and the signal must carry both in
        // this order.
        control()->twoToThreeArrived(QStringLiteral("T5001"), call->getCallId());
        QVERIFY(arrived.wait(2000));
        QCOMPARE(arrived.at(0).at(0).toString(), QStringLiteral("T5001"));
        QCOMPARE(arrived.at(0).at(1).value<ZELQ_ULONG>(), call->getCallId());
        QSignalSpy closed(call.data(), &XS_CallCall::sigCallCloseTwoToThree);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        // Closing is announced by its own signal and ends the call as well. The end may come
        // together with it or a little later, hence the retrying count.
        control()->closeTwoToThree(call->getCallId(), 0);
        QVERIFY(closed.wait(2000));
        QTRY_COMPARE(termed.count(), 1);
    }

    void escalationToAConference()
    {
        // From a one-to-one call: the call is held, the chat asks for a conference, and the held
        // peer is moved into it with "tel:" + access number + conference id.
        const XS_CallCallSP call = connectedCall(bob);
        QSignalSpy held(call.data(), &XS_CallCall::sigHoldRst);
        call->hold();
        QVERIFY(held.wait(2000));
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        QSignalSpy invited(XS_MeetingFactory::getService().data(), &XS_MeetingService::sigConferenceInvited);
        // The invitation returns nothing to compare here; the conference id is taken from the
        // first argument of the invitation signal.
        chat->inviteToConferenceSingle(QStringLiteral("zh-CN"), call->getPeerNumber());
        QVERIFY(invited.wait(2000));
        const QString confId = invited.at(0).at(0).toString();
        const XS_MeetingScheduledConfSP conf = XS_MeetingFactory::getService()->getScheduleManager()->getConf(confId);
        QVERIFY(conf);
        // The user who asked for the conference is its chairman.
        QCOMPARE(conf->isChairman(), 1);
        QSignalSpy moved(call.data(), &XS_CallCall::sigCallTransferQuicklyRts);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        call->transferTo(QStringLiteral("tel:") + conf->getConfInfo().accessId + confId);
        QVERIFY(moved.wait(2000));
        QCOMPARE(moved.at(0).at(0).toInt(), 0);
        QTRY_COMPARE(termed.count(), 1);
        bool bobIsIn = false;
        // It is not enough that the peer is listed as a participant: his state must be 1 as well,
        // which shows that the transfer has brought him in.
        for (const XS_MeetingManagePartInfo& p : conf->getParticipants())
            bobIsIn = bobIsIn || (p.number == bob && p.state == 1);
        QVERIFY(bobIsIn);
    }

    void escalationOfAChatTurnedMultiParty()
    {
        // Members added during a call: the chat becomes multi-party, its conference is prepared,
        // the user joins it, logs in, and the held peer is moved over.
        const XS_CallCallSP call = connectedCall(bob);
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->createSingleChat(bob);
        // This is what makes the chat multi-party. It comes before the conference is prepared, and
        // the chat object stays the same, so the spies below can be attached to it.
        QCOMPARE(chat->addMembers({carol}), 0);
        QSignalSpy held(call.data(), &XS_CallCall::sigHoldRst);
        call->hold();
        QVERIFY(held.wait(2000));
        QSignalSpy prepared(chat.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared);
        chat->inviteToConference(QStringLiteral("zh-CN"), bob);
        QVERIFY(prepared.wait(2000));
        const QString confId = prepared.at(0).at(0).toString();
        // The second argument of the signal carries what is needed to join: the access number and
        // the join code. The conference id comes as the first.
        const XS_MeetingCallJoinInfo join = prepared.at(0).at(1).value<XS_MeetingCallJoinInfo>();
        // The login result arrives at the chat, not at the conference call, and its spy must be
        // there before the user joins.
        QSignalSpy login(chat.data(), &XS_ImUnifiedChat::sigLoginResult);
        const XS_CallCallSP conference = calls()->joinGroupCall(join.accessNumber, confId, join.joinCode);
        QVERIFY(conference);
        QVERIFY(conference->isGroupCall());
        QVERIFY(login.wait(2000));
        QCOMPARE(login.at(0).at(0).toInt(), 0);
        QCOMPARE(chat->getConfState(), 1);
        QSignalSpy moved(call.data(), &XS_CallCall::sigCallTransferQuicklyRts);
        // The held peer is moved after the user has joined and logged in, with the same form of
        // address as in the one-to-one escalation.
        call->transferTo(QStringLiteral("tel:") + join.accessNumber + confId);
        QVERIFY(moved.wait(2000));
        QCOMPARE(moved.at(0).at(0).toInt(), 0);
        QCOMPARE(chat->getMember(bob)->getCallId(), 1);   // Bob is in the conference
    }

    void mediaDevices()
    {
        const XS_CallMediaSP media = calls()->getMedia();
        QVERIFY(media);
        QCOMPARE(media->getMicrophones(), (QStringList{"Built-in microphone", "Headset microphone"}));
        QCOMPARE(media->getSpeakers(), QStringList{"Built-in speaker"});
        // The map goes from the device id to the name shown; the id is what selectCamera() and the
        // preview expect.
        QCOMPARE(media->getCameras().value(QStringLiteral("cam0")), QStringLiteral("Camera"));
        QCOMPARE(calls()->getVideoDevices(), media->getCameras());
        const QString testFile = KqTest::tempRoot() + QStringLiteral("/testMic");
        // Choosing a microphone also writes a test recording to the given path, and it is there as
        // soon as the call returns.
        QCOMPARE(media->selectMicrophone(testFile, QStringLiteral("Headset microphone")), 0);
        QFile wav(testFile);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        QVERIFY(wav.readAll().startsWith("RIFF"));
        QCOMPARE(media->selectMicrophone(testFile, QStringLiteral("No such microphone")), 1);
        // The level must lie between 1 and 10, so zero is out of range even when it is quiet.
        QVERIFY(media->getMicLevel() >= 1 && media->getMicLevel() <= 10);
        QCOMPARE(media->selectCamera(QStringLiteral("cam0")), 0);
        QCOMPARE(media->selectCamera(QStringLiteral("cam9")), 1);
        // The preview draws into a window of the client; a handle of no window here draws nothing.
        QCOMPARE(media->startCameraPreview(QStringLiteral("cam0"), 5), 1);
        // A real window of this process supplies a valid handle for the same request that was
        // refused with handle 5.
        QWidget window;
        window.resize(320, 240);
        window.show();
        QCOMPARE(media->startCameraPreview(QStringLiteral("cam0"), window.winId()), 0);
        // Stopped while the window still exists; it is a local object and is destroyed when the
        // test returns.
        media->stopCameraPreview();
    }
};

KQ_TEST_MAIN(TestCalls)
#include "tst_calls.moc"
