// The call-state model against the local backend with one, two and three calls: announcements and
// connections matched to the calling object, the start checks and their notices, ends found once,
// hold and resume with their failures, blind and consultative transfers, a merged call, recording
// paths, mute and volume, call types, the notice dialog and the two locks.
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_localsession.h"
#include "kq_model_callstate.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <memory>

namespace {

// startWorld() signs alice in; the others are her peers. worldJson() gives all five a directory
// entry and an account, so a new number used as a peer should be added there too.
const QString alice = QStringLiteral("+375290000001");
const QString bob = QStringLiteral("+375290000002");
const QString carol = QStringLiteral("+375290000003");
const QString dan = QStringLiteral("+375290000004");
const QString zed = QStringLiteral("+375290000009");

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

XS_CallServiceSP calls()
{
    return XS_CallFactory::getService();
}

// Alice and four people she can call; ownServiceNumber replaces the backend's numbering of Alice.
QByteArray worldJson(const QString& ownServiceNumber = QString())
{
    const auto person = [](const QString& account, const QString& name) { return QJsonObject{{"account", account}, {"dept", "D1"}, {"name", name}}; };
    QJsonArray people{person(bob, "Bob"), person(carol, "Carol"), person(dan, "Dan"), person(zed, "Zed")};
    QJsonObject me = person(alice, "Alice");
    // The test is isNull(), not isEmpty(): the default argument is a null string and adds no key,
    // while an empty string that is not null would be written into the world.
    if (!ownServiceNumber.isNull())
        me.insert("serviceNumber", ownServiceNumber);
    people.prepend(me);
    QJsonArray accounts;
    for (const QString& acc : {alice, bob, carol, dan, zed})
        accounts.append(QJsonObject{{"account", acc}, {"password", "pw"}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}, {"meetingAccessNumber", "+375172990000"}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Every queued answer of the backend and every queued slot of the model delivered.
void settle()
{
    KqLocalSession::drain();
}

// A fresh world, every service started, Alice signed in; "" on failure.
QString startWorld(const QByteArray& json)
{
    // These go before the sign-out, not after it as in stop().
    XS_CallFactory::destroy();
    XS_ConversationFactory::destroy();
    XS_ImFactory::destroy();
    XS_MeetingFactory::destroy();
    KqLocalSession::stop();
    // Cleared between the stop and the new start, so no country code set earlier is in place when
    // the services come up on the new world.
    XS_LocalBackend::instance()->setCountryCode(QString());
    const QString dir = KqLocalSession::startServices(json, KqLocalSession::Services::All);
    if (dir.isEmpty() || !KqLocalSession::signIn(alice, QStringLiteral("pw")))
        return QString();
    settle();
    // Emptied only after settle(), so the operations of the sign-in do not show up in a test's
    // first callOps().
    control()->takeLog();
    return dir;
}

// The call operations since the last call, as "op id [args...]" without the service's lookups.
QStringList callOps()
{
    // takeLog() empties the whole log, so entries filtered out here are gone as well. A test that
    // checks several operations of one span keeps the returned list and applies only() to it more
    // than once.
    QStringList out;
    for (const XS_LocalControl::LogEntry& e : control()->takeLog()) {
        if (!e.op.startsWith(QLatin1String("XS_CallCall::")) && !e.op.startsWith(QLatin1String("XS_CallService::")))
            continue;
        if (e.op == QLatin1String("XS_CallService::getCall"))
            continue;
        // Keeps what follows the first "::", so "XS_CallCall::hold" logged with the argument 5
        // becomes "hold 5".
        QStringList parts{e.op.section(QLatin1String("::"), 1)};
        for (const QVariant& a : e.args)
            parts.append(a.toString());
        out.append(parts.join(QLatin1Char(' ')));
    }
    return out;
}

// The space added to the prefix makes the operation name match whole: "startAudioRecord 5" is
// found by "startAudioRecord" but not by "startAudio". An operation logged without arguments has
// no space and does not match.
QStringList only(const QStringList& ops, const QString& prefix)
{
    QStringList out;
    for (const QString& op : ops)
        if (op.startsWith(prefix + QLatin1Char(' ')))
            out.append(op);
    return out;
}

// Takes the first argument of each emission in order, which suits signals that lead with a string,
// such as sigShowDlgInfo.
QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).toString());
    return out;
}

// The results are shared pointers to the model's own records. Comparing such lists therefore
// checks that the very same record was sent, and a record taken from an early signal shows the
// state changes made to it later.
QList<KQ_CallInfoSP> records(const QSignalSpy& spy)
{
    QList<KQ_CallInfoSP> out;
    for (const QList<QVariant>& args : spy)
        out.append(args.at(0).value<KQ_CallInfoSP>());
    return out;
}

QString id(ZELQ_ULONG callId)
{
    return QString::number(callId);
}

// The visible notice dialogs and their texts.
QStringList dialogTexts()
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<KQ_Common_TipsDialog*>(w);
        // A dialog that was closed or replaced can remain among the top-level widgets until its
        // deletion is handled, so visibility decides which ones count.
        if (!dialog || !dialog->isVisible())
            continue;
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("m_contentLab")))
            out.append(label->text());
    }
    return out;
}

// The model with its two locks open to inspection.
class ProbedCallState : public KQ_Model_CallState
{
public:
    using KQ_Model_CallState::KQ_Model_CallState;
    QMutex* flagMutex() const { return m_pFlagMutex; }
    QMutex* listMutex() const { return m_pListMutex; }
    // This getter and those below read the model's members without taking the list lock, so tests
    // call them between operations, after settle().
    int heldCount() const { return int(m_heldCalls.size()); }
    KQ_CallInfoSP transferRecord() const { return m_transferCall; }
    KQ_CallInfoSP startedRecord() const { return m_startedCall; }
    QList<KQ_CallInfoSP> arrivedRecords() const { return m_arrivedCalls; }
    KQ_CallInfoSP currentRecord() const { return m_currentCall; }
};

// tryLock() returns at once instead of waiting, and it fails even when the calling thread is the
// one holding the mutex. That lets a slot called from inside an emitting method notice a lock the
// method still holds. A lock obtained here is given back straight away.
bool isFree(QMutex* mutex)
{
    if (!mutex->tryLock())
        return false;
    mutex->unlock();
    return true;
}

} // namespace

// Each test gets a fresh world and a new model from init(). The tests share one pattern: act on
// the model or play the peer through control(), call settle() to deliver the queued reports, then
// compare the emitted signals, the records and the logged service operations. The helpers dial(),
// arrive() and hold() include their own settle().
class TestCallState : public QObject
{
    Q_OBJECT

private:
    // Some tests replace or reset the model themselves, so a signal spy has to be created on
    // m.get() after such a replacement.
    std::unique_ptr<ProbedCallState> m;

    // An outgoing call the model has seen announced; connected with callType unless it is -1.
    XS_CallCallSP dial(const QString& peer, int callType = 0, bool video = false)
    {
        // The call is placed with the service directly, not through the model, which learns of it
        // from the service's announcement once settle() runs.
        const XS_CallCallSP call = video ? calls()->makeVideoCall(peer, 0, 0, QString(), 0) : calls()->makeAudioCall(peer, QString());
        if (!call)
            return {};
        settle();
        // With -1 the peer does not answer and the call is left ringing. Any other value is the
        // call type that the peer's answer carries.
        if (callType >= 0) {
            control()->peerAnswer(call->getCallId(), callType);
            settle();
        }
        return call;
    }

    // An incoming call the model has seen arrive; answered unless told otherwise.
    XS_CallCallSP arrive(const QString& peer, bool answer = true)
    {
        // The backend returns just the id of the new call, so the call object is looked up after
        // the arrival has been delivered.
        const ZELQ_ULONG callId = control()->incomingCall(peer);
        settle();
        const XS_CallCallSP call = calls()->getCall(callId);
        // The answer goes through the service's call object, so the model hears of it as a report,
        // as it does for a call answered elsewhere.
        if (call && answer) {
            call->answer();
            settle();
        }
        return call;
    }

    // holdCall() takes no id and works on the model's current call. The outcome arrives with
    // settle(), so a test can check the record right after this returns.
    void hold()
    {
        m->holdCall();
        settle();
    }

private slots:
    void init()
    {
        QVERIFY(!startWorld(worldJson()).isEmpty());
        // The model is built after the sign-in has settled, so it sees no reports from starting
        // the world.
        m = std::make_unique<ProbedCallState>();
    }

    void cleanup()
    {
        // The model goes first, while the services still run, because its destructor hangs up the
        // calls it knows. settle() then delivers what that has queued.
        m.reset();
        settle();
    }

    // Records are made on announcement; a connection report belongs to the object that sent it.
    void announcementsAndConnections()
    {
        QSignalSpy started(m.get(), &KQ_Model_CallState::sigCallStarted);
        QSignalSpy arrived(m.get(), &KQ_Model_CallState::sigCallArrived);
        QSignalSpy connected(m.get(), &KQ_Model_CallState::sigCallConnected);
        QSignalSpy volumes(m.get(), &KQ_Model_CallState::sigCallVolumeChanged);

        // Bob's phone is left ringing, so the record can be checked before any connection.
        const XS_CallCallSP a = dial(bob, -1);
        QVERIFY(a);
        QCOMPARE(started.size(), 1);
        const KQ_CallInfoSP ra = records(started).at(0);
        QCOMPARE(ra->dwCallId, a->getCallId());
        QVERIFY(ra->bOutgoing);
        QCOMPARE(ra->bValid, 1);
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_NEW));
        QCOMPARE(ra->strPeerNumber, bob);
        QCOMPARE(m->callFlags(), CALL_FLAG_NEWCALL | CALL_FLAG_OUTGOING);
        // An announced call that merely rings is not the current call; it becomes so when it
        // connects.
        QVERIFY(!m->currentCallInfo());

        // While Bob's phone rings, Carol calls: her call is the last announced one.
        const XS_CallCallSP b = arrive(carol, false);
        QCOMPARE(arrived.size(), 1);
        const KQ_CallInfoSP rb = records(arrived).at(0);
        QVERIFY(!rb->bOutgoing);
        // The flags follow the last announced call: OUTGOING, set for Bob's call, is gone once
        // Carol's incoming call has been announced.
        QCOMPARE(m->callFlags(), int(CALL_FLAG_NEWCALL));

        // Bob answers: his call connects, not Carol's ringing one.
        control()->takeLog();
        control()->peerAnswer(a->getCallId(), 0);
        settle();
        // Carol's call was announced last, so a model that matched a connection to the latest
        // announcement would report rb here instead of ra.
        QCOMPARE(records(connected), QList<KQ_CallInfoSP>{ra});
        QCOMPARE(m->currentCallInfo(), ra);
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));
        QCOMPARE(rb->iCallState, int(CALLINFO_STATE_NEW));
        QCOMPARE(m->callFlags() & CALL_FLAG_NEWCALL, 0);
        // The log can be read just once, so the list is kept for both filters. Joining two
        // filtered lists does not check which setter came first; the volume signals below do that,
        // microphone before speaker.
        const QStringList ops = callOps();
        QCOMPARE(only(ops, "setMicVolume") + only(ops, "setSpeakerVolume"),
                 (QStringList{"setMicVolume " + id(a->getCallId()) + " 80", "setSpeakerVolume " + id(a->getCallId()) + " 80"}));
        QCOMPARE(volumes.size(), 2);
        // sigCallVolumeChanged carries the call id, the volume and the device flag, so index 2 is
        // the device.
        QCOMPARE(volumes.at(0).at(2).toInt(), int(CALL_FLAG_MIC));
        QCOMPARE(volumes.at(1).at(2).toInt(), int(CALL_FLAG_SPEAKER));
        QCOMPARE(m->checkCanMakeCall(false), 6);   // Carol's call still rings

        // Bob is held and Carol is taken: her call becomes current.
        hold();
        b->answer();
        settle();
        QCOMPARE(records(connected), (QList<KQ_CallInfoSP>{ra, rb}));
        QCOMPARE(m->currentCallInfo(), rb);
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_HELD));
        QCOMPARE(m->findCallInfo(a->getCallId()), ra);
        QCOMPARE(m->findCallInfo(12345), KQ_CallInfoSP());

        // The 7 is there beforehand to show that collectCallIds() appends to the list. The current
        // call comes before the held one.
        QList<ZELQ_ULONG> ids{7};
        m->collectCallIds(ids);
        QCOMPARE(ids, (QList<ZELQ_ULONG>{7, b->getCallId(), a->getCallId()}));
    }

    // Carol and Dan call at once: whichever the user answers first becomes the current call,
    // the other still ringing, and answering that one later connects it too. Either one hung up
    // while it rings is reported once and forgotten.
    void ringingCallsEachConnect_data()
    {
        // The two rows swap which of the ringing calls is answered first; the expectations are the
        // same for both.
        QTest::addColumn<bool>("firstAnswered");
        QTest::newRow("the first caller answered first") << true;
        QTest::newRow("the last caller answered first") << false;
    }

    void ringingCallsEachConnect()
    {
        QFETCH(bool, firstAnswered);
        QSignalSpy arrived(m.get(), &KQ_Model_CallState::sigCallArrived);
        QSignalSpy connected(m.get(), &KQ_Model_CallState::sigCallConnected);
        QSignalSpy termed(m.get(), &KQ_Model_CallState::sigCallTermed);
        const XS_CallCallSP c = arrive(carol, false);
        const XS_CallCallSP d = arrive(dan, false);
        QVERIFY(c && d);
        QCOMPARE(arrived.size(), 2);
        const XS_CallCallSP answered = firstAnswered ? c : d;
        const XS_CallCallSP ringing = firstAnswered ? d : c;
        // Carol's call arrives first and so has index 0, Dan's has index 1. With firstAnswered
        // false the answered record is therefore the one at 1 and the ringing one the one at 0.
        const KQ_CallInfoSP answeredRecord = records(arrived).at(firstAnswered ? 0 : 1);
        const KQ_CallInfoSP ringingRecord = records(arrived).at(firstAnswered ? 1 : 0);

        answered->answer();
        settle();
        QCOMPARE(records(connected), QList<KQ_CallInfoSP>{answeredRecord});
        QCOMPARE(m->currentCallInfo(), answeredRecord);
        QCOMPARE(ringingRecord->iCallState, int(CALLINFO_STATE_NEW));
        // Connecting takes a record out of the arrived list, so just the call that still rings
        // remains in it.
        QCOMPARE(m->arrivedRecords(), QList<KQ_CallInfoSP>{ringingRecord});
        // The answered call is connected and not held, which on its own would give 1, but a
        // ringing call is checked first and gives 6.
        QCOMPARE(m->checkCanMakeCall(false), 6);

        // The one still ringing is held behind, then taken.
        hold();
        QCOMPARE(answeredRecord->iCallState, int(CALLINFO_STATE_HELD));
        ringing->answer();
        settle();
        QCOMPARE(records(connected), (QList<KQ_CallInfoSP>{answeredRecord, ringingRecord}));
        QCOMPARE(m->currentCallInfo(), ringingRecord);
        QVERIFY(m->arrivedRecords().isEmpty());
        // Holding one call and connecting the other must not be taken for the end of either.
        QCOMPARE(termed.size(), 0);

        // A third call given up while it rings is reported once and forgotten.
        const XS_CallCallSP z = arrive(zed, false);
        control()->peerHangup(z->getCallId(), 0);
        settle();
        // Another sweep over the calls after the end has been reported; the count below stays at
        // one because the record has already been dropped.
        m->checkCalls(0);
        QCOMPARE(termed.size(), 1);
        QCOMPARE(records(termed).at(0)->dwCallId, z->getCallId());
        QVERIFY(m->arrivedRecords().isEmpty());
    }

    void startChecks_data()
    {
        // The digit that opens each row name is the code expected from checkCanMakeCall(). An
        // empty notice means that no notice signal is expected at all.
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("notice");
        // A video call alone gives 5, as the next row shows, so 6 here proves that ringing takes
        // precedence over the type of the current call.
        QTest::newRow("6 ringing beside a video call") << "ringing" << 6 << "正在呼叫中，不能发起新的呼叫！";
        QTest::newRow("5 video call") << "type1" << 5 << "您正在视频通话中，不能发起新的呼叫！";
        QTest::newRow("5 video conference") << "type2" << 5 << "您正在视频会议中，不能发起新的呼叫！";
        QTest::newRow("5 conference") << "type3" << 5 << "您正在会议中，不能发起新的呼叫！";
        // A type with no text of its own still refuses the new call, but silently.
        QTest::newRow("5 other type, no text") << "type7" << 5 << "";
        QTest::newRow("1 audio call not held") << "audio" << 1 << "当前有通话未保持，不能发起新的呼叫！";
        QTest::newRow("4 consultation call") << "consult" << 4 << "正在进行通话转接操作，不能发起新的呼叫！";
        // Held calls are counted: two of them block a third call, while one alone leaves room for
        // another.
        QTest::newRow("2 two held") << "twoHeld" << 2 << "系统不支持3路及以上通话！";
        QTest::newRow("0 one held") << "oneHeld" << 0 << "";
        QTest::newRow("0 no call") << "none" << 0 << "";
    }

    void startChecks()
    {
        QFETCH(QString, scene);
        QFETCH(int, code);
        QFETCH(QString, notice);
        if (scene == QLatin1String("ringing")) {
            // Bob's call is placed and answered as video, then Carol's rings beside it.
            QVERIFY(dial(bob, 1, true));
            QVERIFY(arrive(carol, false));
        } else if (scene.startsWith(QLatin1String("type"))) {
            // The digit after "type" is the call type given to the peer's answer, so "type3" dials
            // Bob and lets him answer with 3.
            QVERIFY(dial(bob, scene.mid(4).toInt()));
        } else if (scene == QLatin1String("audio")) {
            QVERIFY(dial(bob));
        } else if (scene == QLatin1String("consult")) {
            QVERIFY(dial(bob));
            // The model does not place the consultation call by itself: it asks for one through
            // sigMakeAudioCall. The test acts as the receiver and passes the signal's two
            // arguments to slotMakeAudioCall().
            QSignalSpy place(m.get(), &KQ_Model_CallState::sigMakeAudioCall);
            m->transferCall(1, carol, carol);
            settle();
            QCOMPARE(place.size(), 1);
            m->slotMakeAudioCall(place.at(0).at(0).toString(), place.at(0).at(1).toString());
            settle();
            // The transfer record exists once the consultation call has been announced, and it
            // supplies the id for the peer's answer.
            QVERIFY(m->transferRecord());
            control()->peerAnswer(m->transferRecord()->dwCallId, 0);
            settle();
        } else if (scene == QLatin1String("twoHeld") || scene == QLatin1String("oneHeld")) {
            QVERIFY(dial(bob));
            hold();
            if (scene == QLatin1String("twoHeld")) {
                QVERIFY(dial(carol));
                hold();
            }
        }
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        // Without tips the check returns the code and emits nothing. The same code from the second
        // call also shows that checking changes no state.
        QCOMPARE(m->checkCanMakeCall(false), code);
        QVERIFY(notices.isEmpty());
        QCOMPARE(m->checkCanMakeCall(true), code);
        QCOMPARE(texts(notices), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void checkCanStart_data()
    {
        // Kind 1 starts a video call, 2 data sharing and 3 a conference; 4 stands for any other
        // kind.
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("showTips");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("notice");
        // showTips is false and a notice is expected all the same: the refusal beside a held voice
        // call is shown whatever the flag. The "refusal passed on" rows differ, since there the
        // text comes from checkCanMakeCall() and does depend on the flag.
        QTest::newRow("held call, video") << "held" << 1 << false << 5 << "您正在语音通话中，不能发起视频呼叫！";
        QTest::newRow("held call, data sharing") << "held" << 2 << false << 5 << "您正在语音通话中，不能发起数据共享！";
        QTest::newRow("held call, conference") << "held" << 3 << true << 5 << "您正在语音通话中，不能发起会议！";
        // One held call does not block a new call in checkCanMakeCall(), and a kind outside 1 to 3
        // adds no rule of its own, so the result is 0.
        QTest::newRow("held call, other kind") << "held" << 4 << true << 0 << "";
        QTest::newRow("refusal passed on, no text") << "audio" << 3 << false << 1 << "";
        QTest::newRow("refusal passed on with its text") << "audio" << 3 << true << 1 << "当前有通话未保持，不能发起新的呼叫！";
        QTest::newRow("no call") << "none" << 3 << true << 0 << "";
        // The record of an ended call must not count as a voice call in progress.
        QTest::newRow("ended call") << "ended" << 1 << true << 0 << "";
    }

    void checkCanStart()
    {
        QFETCH(QString, scene);
        QFETCH(int, kind);
        QFETCH(bool, showTips);
        QFETCH(int, code);
        QFETCH(QString, notice);
        // Each scene but "none" begins with an answered audio call to Bob; "audio" leaves it at
        // that, connected and not held.
        if (scene != QLatin1String("none")) {
            const XS_CallCallSP call = dial(bob);
            QVERIFY(call);
            if (scene == QLatin1String("held"))
                hold();
            if (scene == QLatin1String("ended")) {
                control()->peerHangup(call->getCallId(), 0);
                settle();
            }
        }
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        QCOMPARE(m->checkCanStart(kind, showTips), code);
        QCOMPARE(texts(notices), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    // A call the service no longer knows is reported once, whoever finds it first.
    void vanishedCallTermedOnce()
    {
        QSignalSpy termed(m.get(), &KQ_Model_CallState::sigCallTermed);
        const XS_CallCallSP a = dial(bob);
        hold();
        const XS_CallCallSP b = dial(carol);
        const KQ_CallInfoSP rb = m->currentCallInfo();
        // Bob is held and Carol is current, so the lookups that fail below concern one record in
        // each place.
        QCOMPARE(m->heldCount(), 1);

        control()->setGetterNull(QStringLiteral("XS_CallService::getCall"));
        // With getCall returning null, both calls count as gone. The check drops them on the way,
        // and with nothing left to block a new call it returns 0.
        QCOMPARE(m->checkCanMakeCall(false), 0);
        // One report for the held call and one for the current call, both made from inside the
        // check.
        QCOMPARE(termed.size(), 2);
        for (const KQ_CallInfoSP& info : records(termed)) {
            QCOMPARE(info->bValid, 0);
            QCOMPARE(info->iCallState, int(CALLINFO_STATE_ENDED));
        }
        QVERIFY(!m->hasHeldCalls());
        QCOMPARE(m->callFlags() & CALL_FLAG_TRANSFER, 0);
        // Later checks, a video change and the current-call query leave the records alone.
        m->checkCanStart(1, true);
        m->slotVideoAdded();
        // The current record stays in place after its end was reported, so the model can still be
        // asked for it.
        QCOMPARE(m->currentCallInfo(), rb);
        QCOMPARE(rb->iCallState, int(CALLINFO_STATE_LOST));   // 32 becomes 16, silently
        control()->setGetterNull(QStringLiteral("XS_CallService::getCall"), false);
        // The lookup works again and the peers really hang up, yet these ends belong to calls
        // already reported, so the count below stays at 2.
        control()->peerHangup(a->getCallId(), 0);
        control()->peerHangup(b->getCallId(), 0);
        settle();
        QCOMPARE(termed.size(), 2);

        // An incoming call ended by the peer is reported once, with the peer's code.
        const XS_CallCallSP c = arrive(dan);
        control()->peerHangup(c->getCallId(), 1);
        settle();
        QCOMPARE(termed.size(), 3);
        const KQ_CallInfoSP rc = records(termed).last();
        QCOMPARE(rc->dwCallId, c->getCallId());
        // The code that the peer gave to peerHangup() ends up in the record.
        QCOMPARE(rc->iEndCode, 1);
        m->checkCalls(3);
        QCOMPARE(termed.size(), 3);
    }

    // Takes Bob's call through a refused hold, a hold, a refused resume, a resume blocked by
    // Carol's call and a successful resume. Each step relies on the state the previous one left,
    // so the order matters.
    void holdAndResume()
    {
        QSignalSpy held(m.get(), &KQ_Model_CallState::sigCallHeld);
        QSignalSpy unheld(m.get(), &KQ_Model_CallState::sigCallUnHeld);
        QSignalSpy failed(m.get(), &KQ_Model_CallState::sigHoldFailed);
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        const XS_CallCallSP a = dial(bob);
        const KQ_CallInfoSP ra = m->currentCallInfo();

        // A refused hold: the call stays connected, the user is told and the request is answered.
        control()->setNextResult(QStringLiteral("XS_CallCall::hold"), 1);
        // The result set above serves one request: the next hold() goes through without any reset.
        hold();
        QVERIFY(held.isEmpty());
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));
        QVERIFY(!m->hasHeldCalls());
        QCOMPARE(texts(notices), QStringList{"呼叫保持失败，请检查后再试！"});
        QCOMPARE(records(failed), QList<KQ_CallInfoSP>{ra});

        hold();
        // Just one record, which shows that the refused attempt emitted no sigCallHeld.
        QCOMPARE(records(held), QList<KQ_CallInfoSP>{ra});
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_HELD));
        QVERIFY(m->hasHeldCalls());

        // A refused resume keeps the call held.
        control()->setNextResult(QStringLiteral("XS_CallCall::unhold"), 1);
        m->unholdCall(a->getCallId());
        settle();
        QVERIFY(unheld.isEmpty());
        QCOMPARE(texts(notices).last(), QStringLiteral("呼叫保持解除失败，请检查后再试！"));
        // sigHoldFailed answers refused resumes as well as refused holds, hence the second
        // emission.
        QCOMPARE(failed.size(), 2);
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_HELD));

        // While another call talks, resuming is refused before anything is sent.
        const XS_CallCallSP b = dial(carol);
        // Called for its side effect: it empties the log, so the check below sees only what this
        // resume would send.
        callOps();
        m->unholdCall(a->getCallId());
        settle();
        QVERIFY(only(callOps(), "unhold").isEmpty());
        QCOMPARE(texts(notices).last(), QStringLiteral("当前有通话未保持，不能解除保持本路通话！"));
        // A resume refused by the model itself is answered with sigHoldFailed too, as when the
        // service refuses, so a caller waiting for an outcome gets one.
        QCOMPARE(records(failed).last(), ra);

        // Carol held, Bob resumed: he is current and leaves the held-call list.
        hold();
        m->unholdCall(a->getCallId());
        settle();
        QCOMPARE(records(unheld), QList<KQ_CallInfoSP>{ra});
        QCOMPARE(m->currentCallInfo(), ra);
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));
        // The one call left in the held list is Carol's.
        QCOMPARE(m->heldCount(), 1);

        // The peer's own hold changes nothing here.
        control()->peerHold(a->getCallId());
        settle();
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));

        // An id no record has leaves no current record.
        m->holdCall();
        // Both calls are held by now, so the refusal because of a talking call does not apply. The
        // unknown id gets as far as the lookup, finds no record, and the current one becomes null.
        settle();
        m->unholdCall(99999);
        QVERIFY(!m->currentCallInfo());
    }

    void blindTransfer_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("target");
        // The expected requests leave out the call id, which is not known when the rows are built.
        QTest::addColumn<QStringList>("ops");      // hold, unhold, transferTo requests in order
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("ended");
        const QString c = carol;
        // A connected call has to be held before it can be transferred. When the transfer
        // succeeds, the call ends and is reported once.
        QTest::newRow("connected call") << "" << 2 << c << QStringList{"hold", "transferTo " + c} << "" << true;
        QTest::newRow("held call, no second hold") << "held" << 2 << c << QStringList{"transferTo " + c} << "" << true;
        // The model put the call on hold just for the transfer, so when the transfer is refused it
        // has to resume the call, or Bob would stay on hold.
        QTest::newRow("transfer refused, call resumed") << "refused" << 2 << c << QStringList{"hold", "transferTo " + c, "unhold"}
                                                        << "转接受限，快速呼叫转接失败，请联系管理员！" << false;
        // Without the hold there is no transfer: transferTo is not sent, and the request is
        // forgotten.
        QTest::newRow("hold refused, request dropped") << "holdRefused" << 2 << c << QStringList{"hold"} << "呼叫保持失败，请检查后再试！" << false;
        // The own peer and an empty number are turned down before any hold is sent, each with its
        // notice.
        QTest::newRow("to the own peer") << "" << 2 << bob << QStringList() << "不能转接当前通话！" << false;
        QTest::newRow("empty number") << "" << 2 << "" << QStringList() << "转接的号码不能为空！" << false;
        // Mode 2 is the blind transfer and mode 1 the consultative one; 0 and 3 are ignored
        // without a request or a notice.
        QTest::newRow("mode 0") << "" << 0 << c << QStringList() << "" << false;
        QTest::newRow("mode 3") << "" << 3 << c << QStringList() << "" << false;
    }

    void blindTransfer()
    {
        QFETCH(QString, scene);
        QFETCH(int, mode);
        QFETCH(QString, target);
        QFETCH(QStringList, ops);
        QFETCH(QString, notice);
        QFETCH(bool, ended);
        const XS_CallCallSP a = dial(bob);
        const KQ_CallInfoSP ra = m->currentCallInfo();
        // In this scene the call is already held when the transfer is asked for, so the expected
        // list has no second hold.
        if (scene == QLatin1String("held"))
            hold();
        if (scene == QLatin1String("refused"))
            control()->setNextResult(QStringLiteral("XS_CallCall::transferTo"), 1);
        if (scene == QLatin1String("holdRefused"))
            control()->setNextResult(QStringLiteral("XS_CallCall::hold"), 1);
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        QSignalSpy termed(m.get(), &KQ_Model_CallState::sigCallTermed);
        callOps();

        m->transferCall(mode, target, QString());
        settle();
        QStringList sent;
        for (const QString& op : callOps()) {
            // An entry such as "transferTo 5 +375290000003" is cut to "transferTo +375290000003"
            // by dropping field 1, the call id. For hold and unhold the name alone is kept.
            const QString name = op.section(QLatin1Char(' '), 0, 0);
            if (name == QLatin1String("hold") || name == QLatin1String("unhold"))
                sent.append(name);
            else if (name == QLatin1String("transferTo"))
                sent.append(QStringLiteral("transferTo ") + op.section(QLatin1Char(' '), 2));
        }
        // Compared as one list, so the order of the requests is checked along with their number.
        QCOMPARE(sent, ops);
        QCOMPARE(texts(notices), notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(termed.size(), ended ? 1 : 0);
        // Nothing is left held or half-transferred: no flag, and a later hold is only a hold.
        QCOMPARE(m->callFlags() & CALL_FLAG_TRANSFER, 0);
        if (!ended && scene != QLatin1String("held")) {
            QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));
            hold();
            QCOMPARE(only(callOps(), "transferTo"), QStringList());
        }
    }

    // Goes through mode 1: the current call is held, a consultation call is requested, placed and
    // answered, and normalTransferCall() joins the two. The joining is refused once and then
    // succeeds, so the test covers both the way back and the end of both calls.
    void consultativeTransfer()
    {
        QSignalSpy place(m.get(), &KQ_Model_CallState::sigMakeAudioCall);
        QSignalSpy consultStarted(m.get(), &KQ_Model_CallState::sigTransferCallStarted);
        QSignalSpy consultConnected(m.get(), &KQ_Model_CallState::sigTransferCallConnected);
        QSignalSpy consultTermed(m.get(), &KQ_Model_CallState::sigTransferCallTermed);
        QSignalSpy started(m.get(), &KQ_Model_CallState::sigCallStarted);
        const XS_CallCallSP a = dial(bob);
        const KQ_CallInfoSP ra = m->currentCallInfo();
        QCOMPARE(started.size(), 1);

        m->transferCall(1, carol, carol);
        settle();
        QCOMPARE(place.size(), 1);
        // The two arguments are those given to transferCall() after the mode.
        QCOMPARE(place.at(0), (QList<QVariant>{carol, carol}));
        // Both flags stay set while the consultation call is awaited; the mask leaves the other
        // flags out of the comparison.
        QCOMPARE(m->callFlags() & (CALL_FLAG_TRANSFER | CALL_FLAG_CONSULT), CALL_FLAG_TRANSFER | CALL_FLAG_CONSULT);
        m->slotMakeAudioCall(carol, carol);
        settle();
        QCOMPARE(started.size(), 1);   // the consultation call is no ordinary outgoing call
        QCOMPARE(consultStarted.size(), 1);
        const KQ_CallInfoSP rb = records(consultStarted).at(0);
        // The consultation call has its own record, so Bob's stays the current one although it is
        // held.
        QCOMPARE(m->currentCallInfo(), ra);
        control()->peerAnswer(rb->dwCallId, 0);
        settle();
        QCOMPARE(records(consultConnected), QList<KQ_CallInfoSP>{rb});
        QCOMPARE(rb->iCallState, int(CALLINFO_STATE_CONNECTED));
        // With the consultation call connected, a new call is refused with 4, the code for a
        // transfer in progress.
        QCOMPARE(m->checkCanMakeCall(false), 4);

        // The joining fails: both calls are back as they were, the caller held and the
        // consultation talking; the caller is not resumed beside it, where she would hear it.
        control()->setNextResult(QStringLiteral("XS_CallService::transferNormally"), 1);
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        QSignalSpy unheld(m.get(), &KQ_Model_CallState::sigCallUnHeld);
        callOps();
        m->normalTransferCall();
        // Checked before settle(): normalTransferCall() marks both records at once, and the
        // refusal comes in only when the queued reports are delivered.
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_TRANSFERRING));
        QCOMPARE(rb->iCallState, int(CALLINFO_STATE_TRANSFERRING));
        settle();
        const QStringList afterFailure = callOps();
        // The consultation call's id comes first, then that of the held call.
        QCOMPARE(only(afterFailure, "transferNormally"), QStringList{"transferNormally " + id(rb->dwCallId) + " " + id(a->getCallId())});
        QCOMPARE(only(afterFailure, "unhold"), QStringList());
        QVERIFY(unheld.isEmpty());
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_HELD));
        QCOMPARE(rb->iCallState, int(CALLINFO_STATE_CONNECTED));
        // The failure clears both flags but keeps the two records: the second joining below works
        // on them without another transferCall().
        QCOMPARE(m->callFlags() & (CALL_FLAG_TRANSFER | CALL_FLAG_CONSULT), 0);
        QCOMPARE(texts(notices), QStringList{"普通呼叫转接失败，请检查后再试！"});

        // Joined again: both calls end; the consultation call's end resumes nothing.
        m->normalTransferCall();
        settle();
        QVERIFY(only(callOps(), "unhold").isEmpty());
        QCOMPARE(records(consultTermed), QList<KQ_CallInfoSP>{rb});
        QCOMPARE(rb->bValid, 0);
        QCOMPARE(ra->bValid, 0);
        // Both records are invalid now, so nothing blocks a new call even though the transfer had
        // involved two.
        QCOMPARE(m->checkCanMakeCall(true), 0);
        // The one notice is that of the first, refused joining; success adds none.
        QCOMPARE(texts(notices).size(), 1);
    }

    // A held call is not resumed while another call talks, or rings for someone the user called:
    // the consultation call of a transfer, ringing or answered, or a call the user placed. The
    // user is told and nothing is sent. A call ringing for the user does not stop the resume.
    void resumeBesideAnotherCall_data()
    {
        // Names what exists next to Bob's held call when the resume is asked for; resumed says
        // whether it should go through.
        QTest::addColumn<QString>("beside");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("consultation ringing") << "consultation" << false;
        QTest::newRow("consultation answered") << "answeredConsultation" << false;
        QTest::newRow("placed call ringing") << "placed" << false;
        QTest::newRow("arriving call ringing") << "arriving" << true;
    }

    void resumeBesideAnotherCall()
    {
        QFETCH(QString, beside);
        QFETCH(bool, resumed);
        const XS_CallCallSP a = dial(bob);
        const KQ_CallInfoSP ra = m->currentCallInfo();
        QVERIFY(ra);
        // Leaving off the first letter matches both "consultation" and "answeredConsultation",
        // which differ in the case of the c.
        if (beside.endsWith(QLatin1String("onsultation"))) {
            m->transferCall(1, carol, carol);
            settle();
            m->slotMakeAudioCall(carol, carol);
            settle();
            QVERIFY(m->transferRecord());
            if (beside == QLatin1String("answeredConsultation")) {
                control()->peerAnswer(m->transferRecord()->dwCallId, 0);
                settle();
            }
        } else {
            // A transfer holds Bob's call on its own; in the other two scenes the test has to do
            // it.
            hold();
            QVERIFY(beside == QLatin1String("placed") ? dial(carol, -1) : arrive(carol, false));
        }
        // By either route Bob's call is held at this point, which is the starting state the four
        // rows share.
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_HELD));
        QSignalSpy unheld(m.get(), &KQ_Model_CallState::sigCallUnHeld);
        QSignalSpy failed(m.get(), &KQ_Model_CallState::sigHoldFailed);
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        // Empties the log, so the hold and the dialling above do not mix with the operations
        // checked below.
        callOps();

        m->unholdCall(a->getCallId());
        settle();
        if (resumed) {
            QCOMPARE(only(callOps(), "unhold"), QStringList{"unhold " + id(a->getCallId())});
            QCOMPARE(records(unheld), QList<KQ_CallInfoSP>{ra});
            QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));
            QCOMPARE(texts(notices), QStringList());
        } else {
            QCOMPARE(only(callOps(), "unhold"), QStringList());
            QVERIFY(unheld.isEmpty());
            QCOMPARE(ra->iCallState, int(CALLINFO_STATE_HELD));
            QCOMPARE(texts(notices), QStringList{"当前有通话未保持，不能解除保持本路通话！"});
            // The refused request is answered with Bob's record, the one that was to be resumed.
            QCOMPARE(records(failed), QList<KQ_CallInfoSP>{ra});
        }
    }

    void refusedConsultationResumes_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("notice");
        // Dan's call is held beforehand and the transfer holds Bob's as well, so the check before
        // the consultation call counts two held calls and returns 2.
        QTest::newRow("two calls held (2)") << "twoHeld" << "系统不支持3路及以上通话！";
        // Holding does not lift the limit for a video call: it still gives 5, so no consultation
        // call can be placed beside it.
        QTest::newRow("held video call (5)") << "video" << "您正在视频通话中，不能发起新的呼叫！";
        // Here the consultation call is placed and the target turns it down; the resume follows
        // from that call's end, and no notice is shown.
        QTest::newRow("the target refuses") << "peerRefuses" << "";
    }

    void refusedConsultationResumes()
    {
        QFETCH(QString, scene);
        QFETCH(QString, notice);
        if (scene == QLatin1String("twoHeld")) {
            QVERIFY(dial(dan));
            hold();
        }
        // The video scene needs both: the call placed as video and an answer of type 1. The other
        // scenes use an audio call of type 0.
        const XS_CallCallSP a = dial(bob, scene == QLatin1String("video") ? 1 : 0, scene == QLatin1String("video"));
        const KQ_CallInfoSP ra = m->currentCallInfo();
        QVERIFY(ra);
        QSignalSpy place(m.get(), &KQ_Model_CallState::sigMakeAudioCall);
        // Created after Dan's call was put on hold, so the list checked below contains Bob's
        // record alone.
        QSignalSpy held(m.get(), &KQ_Model_CallState::sigCallHeld);
        QSignalSpy unheld(m.get(), &KQ_Model_CallState::sigCallUnHeld);
        QSignalSpy notices(m.get(), &KQ_Model_CallState::sigShowDlgInfo);
        QSignalSpy consultTermed(m.get(), &KQ_Model_CallState::sigTransferCallTermed);

        m->transferCall(1, carol, QString());
        settle();
        QCOMPARE(records(held), QList<KQ_CallInfoSP>{ra});
        if (scene == QLatin1String("peerRefuses")) {
            QCOMPARE(place.size(), 1);
            m->slotMakeAudioCall(carol);
            settle();
            const KQ_CallInfoSP rb = m->transferRecord();
            QVERIFY(rb);
            // The end code 2 given here is expected again in the consultation record.
            control()->peerHangup(rb->dwCallId, 2);
            settle();
            QCOMPARE(records(consultTermed), QList<KQ_CallInfoSP>{rb});
            QCOMPARE(rb->iEndCode, 2);
            QCOMPARE(rb->bValid, 0);
        } else {
            // With a refusal by the start check, the request for a consultation call does not go
            // out at all.
            QVERIFY(place.isEmpty());
        }
        // Common to the three scenes: the call held for the transfer is resumed exactly once.
        QCOMPARE(records(unheld), QList<KQ_CallInfoSP>{ra});
        QCOMPARE(ra->iCallState, int(CALLINFO_STATE_CONNECTED));
        QCOMPARE(m->callFlags() & CALL_FLAG_TRANSFER, 0);
        QCOMPARE(texts(notices), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    // Three calls: the merged call's connection sets its volumes, its end hangs each call up once.
    void mergedCall()
    {
        QSignalSpy multi(m.get(), &KQ_Model_CallState::sigMultiCallChanged);
        QSignalSpy volumes(m.get(), &KQ_Model_CallState::sigCallVolumeChanged);
        const XS_CallCallSP a = dial(bob);
        hold();
        // An ordinary call to Zed plays the part of the merged call. It stays ringing until its id
        // has been made known to the model.
        const XS_CallCallSP merged = dial(zed, -1);
        const XS_CallCallSP b = arrive(carol);
        // Carol answered after Zed's call was placed, so hers is the current call and the next
        // hold() applies to it.
        QCOMPARE(m->currentCallInfo()->dwCallId, b->getCallId());
        hold();
        QCOMPARE(m->heldCount(), 2);

        // No merged call is set yet, so the invalid id changes nothing and no signal goes out.
        m->setMultiCallId(ZELQ_INVALID_ID);
        QVERIFY(multi.isEmpty());
        // The first valid id is taken and announced. The next call offers another id while one is
        // set, and the single emission below shows that it is ignored.
        m->setMultiCallId(merged->getCallId());
        m->setMultiCallId(a->getCallId());
        QCOMPARE(multi.size(), 1);
        QCOMPARE(multi.at(0).at(0).value<ZELQ_ULONG>(), merged->getCallId());

        // The connections of Bob's and Carol's calls have already set volumes; clearing the spy
        // leaves just those of the merged call.
        volumes.clear();
        callOps();
        control()->peerAnswer(merged->getCallId(), 3);
        settle();
        const QString mid = id(merged->getCallId());
        const QStringList ops = callOps();
        QCOMPARE(only(ops, "setMicVolume") + only(ops, "setSpeakerVolume"), (QStringList{"setMicVolume " + mid + " 80", "setSpeakerVolume " + mid + " 80"}));
        QCOMPARE(volumes.size(), 2);
        QCOMPARE(volumes.at(0), (QList<QVariant>{QVariant::fromValue(merged->getCallId()), 80, int(CALL_FLAG_MIC)}));
        QCOMPARE(volumes.at(1), (QList<QVariant>{QVariant::fromValue(merged->getCallId()), 80, int(CALL_FLAG_SPEAKER)}));
        QCOMPARE(m->callFlags() & CALL_FLAG_NEWCALL, 0);

        control()->peerHangup(merged->getCallId(), 0);
        settle();
        QCOMPARE(multi.size(), 2);
        // The end of the merged call resets the stored id, which is announced as the invalid id.
        QCOMPARE(multi.at(1).at(0).value<ZELQ_ULONG>(), ZELQ_INVALID_ID);
        // Carol's call, the later one, is hung up before Bob's. The merged call is not in the
        // list, since its peer has already ended it.
        QCOMPARE(only(callOps(), "hangup"), (QStringList{"hangup " + id(b->getCallId()), "hangup " + id(a->getCallId())}));
    }

    void recording_data()
    {
        QTest::addColumn<bool>("video");
        // Holds one of three things: nothing, the operation that the service is to refuse, or the
        // word "unknown" for an id that belongs to no call.
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<bool>("ok");
        QTest::newRow("audio call") << false << "" << true;
        QTest::newRow("video call") << true << "" << true;
        QTest::newRow("refused by the call") << false << "XS_CallCall::startAudioRecord" << false;
        QTest::newRow("unknown call") << false << "unknown" << false;
    }

    void recording()
    {
        QFETCH(bool, video);
        QFETCH(QString, refuse);
        QFETCH(bool, ok);
        const XS_CallCallSP call = dial(bob, video ? 1 : 0, video);
        // 4242 is an id the model has no record of; the real call exists beside it and must not be
        // recorded in its place.
        const ZELQ_ULONG callId = refuse == QLatin1String("unknown") ? 4242 : call->getCallId();
        if (refuse.startsWith(QLatin1String("XS_")))
            control()->setNextResult(refuse, 1);
        QSignalSpy state(m.get(), &KQ_Model_CallState::sigRecordingStateChanged);
        callOps();
        QCOMPARE(m->startRecording(callId), ok);
        const QString start = video ? QStringLiteral("startVideoRecord") : QStringLiteral("startAudioRecord");
        // A refusal by the call still leaves one request in the log, while an unknown id is turned
        // down before anything is sent.
        QCOMPARE(only(callOps(), start).size(), refuse == QLatin1String("unknown") ? 0 : 1);
        // The state signal reports a recording that has really begun, so a failed start emits
        // nothing.
        QCOMPARE(state.size(), ok ? 1 : 0);
        if (!ok)
            return;
        QCOMPARE(state.at(0), (QList<QVariant>{QVariant::fromValue(callId), true}));
        m->stopRecording(callId);
        QCOMPARE(state.size(), 2);
        QCOMPARE(state.at(1).at(1).toBool(), false);
        // Stopping uses the operation that matches the start, video or audio, and sends it once.
        QCOMPARE(only(callOps(), video ? QStringLiteral("stopVideoRecord") : QStringLiteral("stopAudioRecord")).size(), 1);
    }

    void recordingPath_data()
    {
        QTest::addColumn<QString>("serviceNumber");
        QTest::newRow("service number") << "291234567";
        // Used as a folder name, this would lead through "a" to "b". The last check of the test
        // looks for its first part, "a", under Userconf.
        QTest::newRow("service number that names no folder") << "a/../b";
    }

    // "<data>/Userconf/<account>/record/yyyyMMddhhmmss.wav", in the account's one folder whatever
    // its service number; a taken name gets "(k)".
    void recordingPath()
    {
        QFETCH(QString, serviceNumber);
        m.reset();
        // The service number is part of the world, so the session from init() is replaced by one
        // with this row's number. The old model is destroyed before its services stop.
        QVERIFY(!startWorld(worldJson(serviceNumber)).isEmpty());
        m = std::make_unique<ProbedCallState>();
        const XS_CallCallSP call = dial(bob);
        XS_ContactData me;
        XS_ContactFactory::getService()->getMyContactData(me);
        // Makes sure the number from the row really took effect; without that, the path checks
        // would prove nothing.
        QCOMPARE(me.serviceNumber, serviceNumber);
        const QString userconf = QDir::fromNativeSeparators(getAppDataDirPath()) + QStringLiteral("/Userconf/");
        const QString dir = getUserRecordDirPath(alice);
        QCOMPARE(dir, userconf + alice + QStringLiteral("/record"));
        // No earlier recording has taken a name.
        for (const QString& name : QDir(dir).entryList(QDir::Files))
            QVERIFY(QFile::remove(dir + QLatin1Char('/') + name));

        // Records briefly and reads the path from the logged request. Fields 0 and 1 are the
        // operation and the call id, and the last field is another argument, so section(2, -2)
        // keeps the path between them, even one with spaces. A refused start gives an empty
        // string.
        const auto startedPath = [&]() -> QString {
            callOps();
            if (!m->startRecording(call->getCallId()))
                return QString();
            const QStringList ops = only(callOps(), QStringLiteral("startAudioRecord"));
            m->stopRecording(call->getCallId());
            return ops.isEmpty() ? QString() : ops.at(0).section(QLatin1Char(' '), 2, -2);
        };
        const QDateTime now0 = QDateTime::currentDateTime();
        // File names hold whole seconds, so the lower bound is cut to the second. A recording
        // begun at 10:00:05.700 is stamped 10:00:05 and would otherwise seem to lie before the
        // start.
        const QDateTime before = now0.addMSecs(-now0.time().msec());
        const QString first = startedPath();
        const QDateTime after = QDateTime::currentDateTime();
        const QRegularExpression form(QStringLiteral("^(\\d{14})(\\(\\d+\\))?\\.wav$"));
        const QRegularExpressionMatch match = form.match(QFileInfo(first).fileName());
        // The folder was emptied beforehand, so the first name must come without a "(k)" part.
        QVERIFY2(match.hasMatch() && match.captured(2).isEmpty(), qPrintable(first));
        QCOMPARE(QDir::toNativeSeparators(QFileInfo(first).absolutePath()), QDir::toNativeSeparators(dir));
        const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddhhmmss"));
        QVERIFY(stamp >= before && stamp <= after);

        // Names taken in every second around now: the new one is numbered past them.
        const QDateTime now = QDateTime::currentDateTime();
        // The second may change before the recording starts, so the names of this second and the
        // next two are taken, both plain and with "(1)". Whichever of them applies, "(2)" is the
        // first free number.
        for (int s = 0; s < 3; ++s) {
            const QString stem = dir + QLatin1Char('/') + now.addSecs(s).toString(QStringLiteral("yyyyMMddhhmmss"));
            for (const QString& name : {stem + QStringLiteral(".wav"), stem + QStringLiteral("(1).wav")}) {
                QFile f(name);
                // Opening for writing creates the empty file; a name that already exists serves
                // just as well.
                QVERIFY(f.exists() || f.open(QIODevice::WriteOnly));
            }
        }
        const QString numbered = startedPath();
        QVERIFY2(QFileInfo(numbered).fileName().endsWith(QStringLiteral("(2).wav")), qPrintable(numbered));
        QVERIFY(numbered != first);
        // Nothing is written under the service number.
        QVERIFY(!QFileInfo::exists(userconf + serviceNumber.section(QLatin1Char('/'), 0, 0)));
    }

    // Signed out during the call: no account, no folder, no recording.
    void recordingWithoutAccount()
    {
        const XS_CallCallSP call = dial(bob);
        QVERIFY(call);
        XS_LoginFactory::getService()->logout();
        settle();
        QVERIFY(XS_LoginFactory::getService()->getCurrentAccount().isEmpty());
        // The call outlives the sign-out, so the refusal below comes from the missing account and
        // not from a missing call.
        QVERIFY(calls()->getCall(call->getCallId()));
        QSignalSpy state(m.get(), &KQ_Model_CallState::sigRecordingStateChanged);
        callOps();
        QVERIFY(!m->startRecording(call->getCallId()));
        // The refusal happens in the model: no start request reaches the service.
        QVERIFY(only(callOps(), "startAudioRecord").isEmpty());
        QVERIFY(state.isEmpty());
    }

    void mute_data()
    {
        QTest::addColumn<bool>("mute");
        QTest::addColumn<int>("devices");
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<QList<int>>("reported");
        // 0xC00 is 0x400 for the microphone plus 0x800 for the speaker. Each device is reported in
        // its own signal, in this order.
        QTest::newRow("both muted, microphone first") << true << 0xC00 << "" << QList<int>{0x400, 0x800};
        QTest::newRow("both unmuted") << false << 0xC00 << "" << QList<int>{0x400, 0x800};
        // The refused microphone is not reported, and its failure does not keep the speaker from
        // being handled.
        QTest::newRow("microphone refused") << true << 0xC00 << "XS_CallService::muteMicrophone" << QList<int>{0x800};
        QTest::newRow("speaker only") << false << 0x800 << "" << QList<int>{0x800};
        // 0x100 contains neither device bit, so there is nothing to mute and nothing to report.
        QTest::newRow("no device bit") << true << 0x100 << "" << QList<int>();
    }

    void mute()
    {
        QFETCH(bool, mute);
        QFETCH(int, devices);
        QFETCH(QString, refuse);
        QFETCH(QList<int>, reported);
        const XS_CallCallSP call = dial(bob);
        if (!refuse.isEmpty())
            control()->setNextResult(refuse, 1);
        QSignalSpy spy(m.get(), &KQ_Model_CallState::sigCallMute);
        m->setMute(call->getCallId(), mute, devices);
        // Compared without a settle(), since setMute() emits its signals before it returns.
        QCOMPARE(spy.size(), reported.size());
        for (int i = 0; i < spy.size(); ++i)
            QCOMPARE(spy.at(i), (QList<QVariant>{QVariant::fromValue(call->getCallId()), mute, reported.at(i)}));
    }

    void volumeAndCallKind()
    {
        const XS_CallCallSP a = dial(bob);
        QSignalSpy volumes(m.get(), &KQ_Model_CallState::sigCallVolumeChanged);
        m->setVolume(a->getCallId(), 30, CALL_FLAG_SPEAKER);
        // No call has this id, so neither device is reported, and the one signal counted below is
        // that of the line before.
        m->setVolume(4242, 30, CALL_FLAG_MIC | CALL_FLAG_SPEAKER);
        QCOMPARE(volumes.size(), 1);
        QCOMPARE(volumes.at(0), (QList<QVariant>{QVariant::fromValue(a->getCallId()), 30, int(CALL_FLAG_SPEAKER)}));

        hold();
        const XS_CallCallSP v = dial(carol, 1, true);
        // Held or current makes no difference to the kind: Bob's call is held here and Carol's is
        // current.
        QCOMPARE(m->callKind(a->getCallId()), int(CALL_TYPE_AUDIO));
        QCOMPARE(m->callKind(v->getCallId()), int(CALL_TYPE_VIDEO));
        QCOMPARE(m->callKind(4242), int(CALL_TYPE_UNKNOWN));
        const XS_CallCallSP conference = calls()->mergeCalls({}, {a->getCallId(), v->getCallId()});
        QVERIFY(conference);
        // The merged call is a conference although one part was an audio call and the other a
        // video call.
        QCOMPARE(m->callKind(conference->getCallId()), int(CALL_TYPE_CONFERENCE));
    }

    // A video change of any call refreshes the types of the current and the held calls.
    void videoChangesRefreshTypes()
    {
        const XS_CallCallSP a = dial(bob);
        hold();
        const XS_CallCallSP b = dial(carol);
        const KQ_CallInfoSP rb = m->currentCallInfo();
        QCOMPARE(rb->iCallType, int(CALL_TYPE_AUDIO));
        // The change comes from the peer's side; the model hears of it through the service and
        // reads the type again.
        control()->peerVideo(b->getCallId(), QStringLiteral("sigVideoAdded"));
        settle();
        QCOMPARE(rb->iCallType, int(CALL_TYPE_VIDEO));
        // As a connected audio call this would give 1; the refreshed type turns the result into 5.
        QCOMPARE(m->checkCanMakeCall(false), 5);
        control()->peerVideo(b->getCallId(), QStringLiteral("sigVideoRemoved"));
        settle();
        QCOMPARE(rb->iCallType, int(CALL_TYPE_AUDIO));
        // Bob's held call had no video at any point, so refreshing the types leaves it an audio
        // call.
        QCOMPARE(m->findCallInfo(a->getCallId())->iCallType, int(CALL_TYPE_AUDIO));
    }

    // One notice dialog at a time, the newest; closing it deletes it; a late close of a replaced
    // dialog leaves the newer one alone. Notices work without a call service.
    void noticeDialog()
    {
        m.reset();
        // The call service is null just while the model is constructed and comes back right after.
        // The notices below must work even so.
        control()->setServiceNull(XS_LocalControl::Call);
        m = std::make_unique<ProbedCallState>();
        control()->setServiceNull(XS_LocalControl::Call, false);

        emit m->sigShowDlgInfo(QStringLiteral("first"));
        QVERIFY(dialogTexts().isEmpty());   // shown once the event loop runs
        emit m->sigShowDlgInfo(QStringLiteral("second"));
        // The second notice replaced the first before the event loop ran, so a single dialog
        // appears.
        QTRY_COMPARE(dialogTexts(), QStringList{"second"});

        // QPointer becomes null when the dialog is destroyed, which is how the test sees that
        // closing also deletes it.
        QPointer<KQ_Common_TipsDialog> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<KQ_Common_TipsDialog*>(w); d && d->isVisible())
                shown = d;
        QVERIFY(shown);
        // The notice must not block the rest of the application while it is open.
        QVERIFY(!shown->isModal());
        emit m->sigShowDlgInfo(QStringLiteral("third"));
        shown->accept();   // its close arrives after the third notice has replaced it
        QTRY_COMPARE(dialogTexts(), QStringList{"third"});
        QTRY_VERIFY(!shown);
        // Gives a late close from the replaced dialog time to arrive; the same text afterwards
        // shows that it did not take the third notice along.
        QTest::qWait(20);
        QCOMPARE(dialogTexts(), QStringList{"third"});

        // shown became null with the second dialog, so the search is repeated to find the third.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<KQ_Common_TipsDialog*>(w); d && d->isVisible())
                shown = d;
        shown->accept();
        QTRY_VERIFY(!shown);
        QVERIFY(dialogTexts().isEmpty());
    }

    // Neither lock is held while a signal goes out or after an operation returns.
    void locksOnlyAroundTheirState()
    {
        // observed collects the signals that really went out, heldAt those during which a lock was
        // found taken.
        QSet<QString> observed;
        QStringList heldAt;
        const auto probe = [&](const char* where) {
            // where is captured by value because it is a parameter of the outer lambda and no
            // longer exists when the signal comes.
            return [&, where] {
                observed.insert(QString::fromLatin1(where));
                // The slot runs directly inside the emit, on the same thread, so a lock that the
                // emitting method has not released makes isFree() return false here.
                if (!isFree(m->flagMutex()) || !isFree(m->listMutex()))
                    heldAt.append(QString::fromLatin1(where));
            };
        };
        connect(m.get(), &KQ_Model_CallState::sigCallStarted, this, probe("sigCallStarted"));
        connect(m.get(), &KQ_Model_CallState::sigCallArrived, this, probe("sigCallArrived"));
        connect(m.get(), &KQ_Model_CallState::sigCallConnected, this, probe("sigCallConnected"));
        connect(m.get(), &KQ_Model_CallState::sigCallTermed, this, probe("sigCallTermed"));
        connect(m.get(), &KQ_Model_CallState::sigCallHeld, this, probe("sigCallHeld"));
        connect(m.get(), &KQ_Model_CallState::sigCallUnHeld, this, probe("sigCallUnHeld"));
        connect(m.get(), &KQ_Model_CallState::sigMakeAudioCall, this, probe("sigMakeAudioCall"));
        connect(m.get(), &KQ_Model_CallState::sigTransferCallStarted, this, probe("sigTransferCallStarted"));
        connect(m.get(), &KQ_Model_CallState::sigTransferCallTermed, this, probe("sigTransferCallTermed"));
        connect(m.get(), &KQ_Model_CallState::sigShowDlgInfo, this, probe("sigShowDlgInfo"));
        connect(m.get(), &KQ_Model_CallState::sigCallVolumeChanged, this, probe("sigCallVolumeChanged"));
        connect(m.get(), &KQ_Model_CallState::sigHoldFailed, this, probe("sigHoldFailed"));
        const auto bothFree = [&] { return isFree(m->flagMutex()) && isFree(m->listMutex()); };

        // The steps from here on produce a hold, a resume, a refused hold and vanished calls, so
        // that signals from each of these paths pass through the probes.
        const XS_CallCallSP a = dial(dan);
        hold();
        QVERIFY(bothFree());
        const XS_CallCallSP b = dial(bob);
        QVERIFY(arrive(zed, false));
        m->transferCall(1, carol, QString());   // refused: a call rings, so Bob is resumed
        settle();
        QVERIFY(bothFree());
        // The next hold request is refused, which brings out sigHoldFailed and its notice.
        control()->setNextResult(QStringLiteral("XS_CallCall::hold"), 1);
        hold();
        control()->setGetterNull(QStringLiteral("XS_CallService::getCall"));
        // With the lookups returning null, the check finds the calls gone and emits sigCallTermed
        // from within itself, a place where a lock could easily still be held.
        m->checkCanMakeCall(true);
        control()->setGetterNull(QStringLiteral("XS_CallService::getCall"), false);
        settle();
        QVERIFY(bothFree());
        // An empty heldAt would also result if no signal had gone out, so the signals these steps
        // have to cause are required by name.
        for (const char* name : {"sigCallHeld", "sigCallUnHeld", "sigCallTermed", "sigHoldFailed", "sigShowDlgInfo", "sigCallConnected"})
            QVERIFY2(observed.contains(QString::fromLatin1(name)), name);
        QCOMPARE(heldAt, QStringList());
    }

    // Destroying the model hangs up every call it knows, each once.
    void destructionHangsUp()
    {
        const XS_CallCallSP a = dial(bob);
        hold();
        // Empties the log, so only what the destructor sends is left to compare.
        callOps();
        m.reset();
        // Read without a settle(): the hang-up is sent during destruction itself, and a held call
        // is included.
        QCOMPARE(only(callOps(), "hangup"), QStringList{"hangup " + id(a->getCallId())});
    }

    // The singleton is registered under its class name and handed out again.
    void registeredInstance()
    {
        const KQ_Model_CallStateSP first = KQ_Model_CallState::getInstance();
        QVERIFY(first);
        QCOMPARE(KQ_Model_CallState::getInstance(), first);
        // Both sides are compared as QObject pointers, which checks that the registry holds this
        // very object.
        QCOMPARE(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_CallState")).data(), static_cast<QObject*>(first.data()));
        QSignalSpy started(first.data(), &KQ_Model_CallState::sigCallStarted);
        // The model from init() is alive as well and hears of the same call; the spy watches the
        // singleton, which has to see it on its own.
        QVERIFY(dial(bob, -1));
        QCOMPARE(started.size(), 1);
    }
};

KQ_TEST_MAIN(TestCallState)

#include "tst_callstate.moc"
