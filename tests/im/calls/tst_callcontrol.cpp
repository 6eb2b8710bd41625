// The call controller of a chat window: its transition table, placing and answering calls, the
// refusals, group calls and the escalations to a conference.
#include "kq_callworld.h"

#include "imparam.h"
#include "kq_common_instancemgr.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_wincomearrived.h"
#include "kq_model_callstate.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_meeting.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace KqCallWorld;

namespace {

// Initial fields of a table row, as "key=value" pairs: kind, mode, media, state, origin, callId
// ("set" = 7), multi (the merged call is set), multiOwn (own call still set), twoToThree.
struct Setup
{
    int chatKind = 0;
    int windowMode = 1;
    int mediaMode = 1;
    int callState = EN_CALL_STATE_CONNECTED;
    int callOrigin = EN_CALL_ORIGIN_OUTGOING;
    bool multi = false;
    bool ownCallSet = true;
    bool twoToThree = false;
};

// Records the label texts of every dialog that shows (modal tips and the model's own tips alike).
class DialogTexts : public QObject
{
public:
    DialogTexts() { qApp->installEventFilter(this); }
    ~DialogTexts() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("KQ_Common_TipsDialog")) {
            for (QLabel* label : watched->findChildren<QLabel*>()) {
                if (!label->text().isEmpty())
                    texts << label->text();
            }
        }
        return false;
    }
};

// Stands for the IM controller that hears of a call handed over to a meeting.
class FakeIm : public QObject
{
    Q_OBJECT
public:
    explicit FakeIm(QObject* parent = nullptr) : QObject(parent) {}
    QList<ZELQ_ULONG> moved;
signals:
    void sigAudioToMeeting(ZELQ_ULONG callId);
};

} // namespace

class TstCallControl : public QObject
{
    Q_OBJECT

    std::unique_ptr<KQ_IM_WIMWidget> m_window;
    KQ_IM_CallControl* m_control = nullptr;
    std::unique_ptr<SignalLog> m_log;
    std::unique_ptr<KqModalWatcher> m_modal;
    std::unique_ptr<DialogTexts> m_dialogs;

    KQ_IM_ControlState& state() { return *m_window->getControlState(); }

    void apply(const Setup& s)
    {
        KQ_IM_ControlState& st = state();
        st.chatKind = s.chatKind;
        st.id = s.chatKind == 0 ? QString::fromLatin1(Bob) : QString::fromLatin1(s.chatKind == 1 ? MultiId : GroupId);
        st.number = s.chatKind == 0 ? QString::fromLatin1(Bob) : QString();
        st.windowMode = s.windowMode;
        st.mediaMode = s.mediaMode;
        st.callState = s.callState;
        st.callOrigin = s.callOrigin;
        st.callId = s.ownCallSet ? 7 : ZELQ_INVALID_ID;
        st.multiCall = s.multi;
        st.secondCallId = s.multi ? 9 : ZELQ_INVALID_ID;
        st.twoToThree = s.twoToThree;
    }

    // Bob's call placed from this window and connected.
    ZELQ_ULONG connectedCallToBob()
    {
        apply(Setup{0, 1, 1, 0, 1, false, false, false});
        if (m_control->startCall() != 0)
            return ZELQ_INVALID_ID;
        const ZELQ_ULONG id = state().callId;
        XS_LocalControl::instance()->peerAnswer(id, 0);
        drain();
        m_log->entries.clear();
        return id;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(start());
    }

    void init()
    {
        QVERIFY(start());
        m_window = std::make_unique<KQ_IM_WIMWidget>();
        m_control = new KQ_IM_CallControl(m_window.get());
        m_control->setVideoWindows(WId(101), WId(202));
        m_log = std::make_unique<SignalLog>(m_window->getControlState().data(), m_control);
        m_modal = std::make_unique<KqModalWatcher>();
        m_dialogs = std::make_unique<DialogTexts>();
    }

    void cleanup()
    {
        m_dialogs.reset();
        m_modal.reset();
        m_log.reset();
        m_window.reset();
        KQ_Common_NotifyWidgetMgr::getInstance()->slotCloseAll();
        drain();
    }

    // The rows of the transition table that a call's or chat's event drives, with the fields the
    // event leaves and the state's and controller's signals in order.
    void transitions_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("argument");
        QTest::addColumn<QString>("fields");   // callState media lastMedia endReason callId(-1|7) [multi]
        QTest::addColumn<QStringList>("signals_");

        using L = QStringList;
        // setup: kind mode media state origin multi ownCall twoToThree
        QTest::newRow("8 connect, audio") << "0 1 1 1 1 0 1 0" << "connect" << 1 << "2 1 0 0 7" << L{"CS2"};
        QTest::newRow("8 connect, video taken as audio") << "0 1 2 1 1 0 1 0" << "connect" << 0 << "2 1 0 0 7" << L{"CT", "CS2"};
        QTest::newRow("8 connect, video kept") << "0 1 2 1 1 0 1 0" << "connect" << 1 << "2 2 0 0 7" << L{"CS2"};
        QTest::newRow("8 connect, multi-party") << "1 1 1 1 1 0 1 0" << "connect" << 3 << "2 1 0 0 7" << L{"CS2", "connect"};
        QTest::newRow("8 connect inside a merged call") << "0 1 1 1 1 1 1 0" << "connect" << 1 << "1 1 0 0 7" << L{};
        QTest::newRow("11 video added") << "0 1 2 3 1 0 1 0" << "videoAdded" << 0 << "2 2 0 0 7" << L{"VP", "CS2", "CT"};
        QTest::newRow("12 video removed while adding") << "0 1 2 3 1 0 1 0" << "videoRemoved" << 0 << "2 1 0 0 7" << L{"CS2", "CT"};
        QTest::newRow("13 video removed while held") << "0 1 2 4 1 0 1 0" << "videoRemoved" << 0 << "4 1 0 0 7" << L{"CS4", "CT"};
        QTest::newRow("14 held") << "0 1 1 2 1 0 1 0" << "helded" << 0 << "4 1 0 0 7" << L{"CS4"};
        QTest::newRow("15 resumed") << "0 1 1 4 1 0 1 0" << "unhelded" << 0 << "5 1 0 0 7" << L{"CS5"};
        QTest::newRow("17 own call ends in a merged call") << "0 1 2 2 1 1 1 0" << "termed" << 0 << "2 1 2 0 -1 multi" << L{};
        QTest::newRow("18 merged call ends") << "0 1 1 2 1 1 0 0" << "termed" << 0 << "2 1 0 0 -1 single" << L{};
        QTest::newRow("19 end during two-to-three") << "1 1 1 1 1 0 1 1" << "termed" << 0 << "1 1 0 0 7"
                                                     << L{"twoToThree(false)"};
        QTest::newRow("21 normal end, call-only window") << "0 0 1 2 1 0 1 0" << "termed" << 0 << "0 0 0 0 -1" << L{"CS6", "closeIM"};
        QTest::newRow("22 normal end, IM window") << "0 1 1 2 2 0 1 0" << "termed" << 0 << "0 0 0 0 -1" << L{"CS6", "CT", "termed"};
        QTest::newRow("23 busy") << "0 1 2 1 1 0 1 0" << "termed" << 1 << "6 0 2 1 -1" << L{"CS6", "CT", "termed"};
        QTest::newRow("23 rejected, call-only window stays") << "0 0 1 1 1 0 1 0" << "termed" << 2 << "6 0 1 2 -1"
                                                              << L{"CS6", "CT", "termed"};
        QTest::newRow("23 unreachable") << "0 1 1 1 1 0 1 0" << "termed" << 3 << "6 0 1 3 -1" << L{"CS6", "CT", "termed"};
        QTest::newRow("20 group call ends: termed twice") << "1 1 1 2 1 0 1 0" << "termed" << 0 << "0 0 0 0 -1"
                                                          << L{"termed", "CS6", "CT", "termed"};
        QTest::newRow("20 fixed group busy") << "2 1 1 1 1 0 1 0" << "termed" << 1 << "6 0 1 1 -1"
                                             << L{"termed", "CS6", "CT", "termed"};
        QTest::newRow("27 two-to-three closed") << "1 1 1 2 1 0 1 0" << "closeTwoToThree" << 0 << "0 0 0 0 7" << L{"closeIM"};
        QTest::newRow("29 group call refused") << "1 1 1 1 1 0 1 0" << "groupCallRst" << 1 << "0 0 0 0 -1" << L{"CS0", "CT", "termed"};
        QTest::newRow("29 group call result 0") << "1 1 1 1 1 0 1 0" << "groupCallRst" << 0 << "1 1 0 0 7" << L{};
        QTest::newRow("30 conference closed") << "2 1 1 2 1 0 1 0" << "confCloseRst" << 0 << "0 0 0 0 -1" << L{"CS0", "CT"};
        QTest::newRow("30 conference close failed") << "2 1 1 2 1 0 1 0" << "confCloseRst" << 1 << "2 1 0 0 7" << L{};
        QTest::newRow("31 sharing started") << "1 1 1 2 1 0 1 0" << "shareStarted" << 0 << "0 0 0 0 -1" << L{"closeIM"};
    }

    void transitions()
    {
        QFETCH(QString, setup);
        QFETCH(QString, event);
        QFETCH(int, argument);
        QFETCH(QString, fields);
        QFETCH(QStringList, signals_);
        const QStringList s = setup.split(QLatin1Char(' '));
        apply(Setup{s[0].toInt(), s[1].toInt(), s[2].toInt(), s[3].toInt(), s[4].toInt(), s[5] == "1", s[6] == "1", s[7] == "1"});
        state().endReason = 0;
        state().lastMediaMode = 0;

        if (event == "connect")
            m_control->slotCallConnect(argument);
        else if (event == "termed")
            m_control->slotCallTermed(argument);
        else if (event == "videoAdded")
            m_control->slotVideoAdded();
        else if (event == "videoRemoved")
            m_control->slotVideoRemoved();
        else if (event == "helded")
            m_control->slotHelded();
        else if (event == "unhelded")
            m_control->slotUnHelded();
        else if (event == "closeTwoToThree")
            m_control->slotCallCloseTwoToThree(7, 0);
        else if (event == "groupCallRst")
            m_control->slotGroupCallRst(argument, 0);
        else if (event == "confCloseRst")
            m_control->slotConfCloseRst(argument, 0);
        else if (event == "shareStarted")
            m_control->slotShareStarted();

        QCOMPARE(m_log->entries, signals_);
        const QStringList f = fields.split(QLatin1Char(' '));
        QCOMPARE(state().callState, f[0].toInt());
        QCOMPARE(state().mediaMode, f[1].toInt());
        QCOMPARE(state().lastMediaMode, f[2].toInt());
        QCOMPARE(state().endReason, f[3].toInt());
        QCOMPARE(state().callId, f[4] == "7" ? ZELQ_ULONG(7) : ZELQ_INVALID_ID);
        if (f.size() > 5) {
            QCOMPARE(state().multiCall, f[5] == "multi");
            QCOMPARE(state().secondCallId, f[5] == "multi" ? ZELQ_ULONG(9) : ZELQ_INVALID_ID);
        }
        if (event == "groupCallRst" && argument != 0)
            QTRY_COMPARE(m_dialogs->texts, QStringList{QStringLiteral("发起会议失败")});
    }

    // Answering passes the video windows local first; placing a video call passes them remote first.
    void startCallAnswersAndPlaces()
    {
        const ZELQ_ULONG incoming = XS_LocalControl::instance()->incomingCall(QString::fromLatin1(Carol), true);
        drain();
        apply(Setup{0, 1, 2, 0, EN_CALL_ORIGIN_INCOMING, false, false, false});
        state().callId = incoming;
        QCOMPARE(m_control->startCall(), 0);
        QCOMPARE(m_log->entries, (QStringList{"CS1", "calling"}));
        const QList<QVariantList> answered = operations(QStringLiteral("XS_CallCall::answerVideo"));
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.first().at(1).value<WId>(), WId(101));
        QCOMPARE(answered.first().at(2).value<WId>(), WId(202));
        drain();
        QCOMPARE(state().callState, int(EN_CALL_STATE_CONNECTED));
        XS_LocalControl::instance()->peerHangup(incoming, 0);
        drain();
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));

        m_log->entries.clear();
        apply(Setup{0, 1, 2, 0, 1, false, false, false});
        QCOMPARE(m_control->startCall(), 0);
        const QList<QVariantList> placed = operations(QStringLiteral("XS_CallService::makeVideoCall"));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().at(0).toString(), QString::fromLatin1(Bob));
        QCOMPARE(placed.first().at(1).value<WId>(), WId(202));
        QCOMPARE(placed.first().at(2).value<WId>(), WId(101));
        // A placed one-to-one call raises no sigCalling.
        QCOMPARE(m_log->entries, QStringList{"CS1"});
        QVERIFY(state().callId != ZELQ_INVALID_ID);
        // The window's call already set: nothing more.
        m_log->entries.clear();
        QCOMPARE(m_control->startCall(), -1);
        QVERIFY(m_log->entries.isEmpty());
        QCOMPARE(operations(QStringLiteral("XS_CallService::makeVideoCall")).size(), 0);
    }

    // Refusals before placing: no number, offline, and a voice call running.
    void startCallRefused()
    {
        apply(Setup{0, 1, 1, 0, 1, false, false, false});
        state().number.clear();
        QCOMPARE(m_control->startCall(), -1);
        QVERIFY(m_log->entries.isEmpty());
        QCOMPARE(state().mediaMode, 1);

        // Offline: the tips, then idle.
        XS_LocalControl::instance()->connectionLost();
        drain();
        apply(Setup{0, 1, 1, 2, 1, false, false, false});
        QCOMPARE(m_control->startCall(), -1);
        QCOMPARE(m_modal->texts.filter(QStringLiteral("您当前处于离线状态，无法发起呼叫")).size(), 1);
        QCOMPARE(m_log->entries, QStringList{"CS0"});
        QCOMPARE(state().mediaMode, 0);
        QCOMPARE(state().callOrigin, 0);
        XS_LocalControl::instance()->connectionBack();
        drain();

        // The user's own number: the service places nothing; the calling panel goes and the user
        // is told, instead of a call that rings for ever and no hang-up that ends it.
        m_log->entries.clear();
        apply(Setup{0, 1, 1, 0, 1, false, false, false});
        state().number = state().id = QString::fromLatin1(Me);
        QCOMPARE(m_control->startCall(), -1);
        QCOMPARE(operations(QStringLiteral("XS_CallService::makeAudioCall")).size(), 1);
        QCOMPARE(m_modal->texts.filter(QStringLiteral("无法呼叫该号码！")).size(), 1);
        QCOMPARE(m_log->entries, (QStringList{"CS0", "CT"}));
        QCOMPARE(state().mediaMode, 0);
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));
    }

    void startCallRefusedDuringVoiceCall()
    {
        // A voice call of another window runs.
        KQ_IM_WIMWidget other;
        auto* otherControl = new KQ_IM_CallControl(&other);
        other.getControlState()->number = QString::fromLatin1(Carol);
        other.getControlState()->id = QString::fromLatin1(Carol);
        other.getControlState()->mediaMode = 1;
        other.getControlState()->callOrigin = 1;
        QCOMPARE(otherControl->startCall(), 0);
        XS_LocalControl::instance()->peerAnswer(other.getControlState()->callId, 0);
        drain();
        m_dialogs->texts.clear();

        // Video in a multi-party chat: both texts, video first.
        apply(Setup{1, 1, 2, 0, 1, false, false, false});
        QCOMPARE(m_control->startCall(), -1);
        QCOMPARE(m_log->entries, QStringList{"CS0"});
        QCOMPARE(state().mediaMode, 0);
        QCOMPARE(m_dialogs->texts, (QStringList{QStringLiteral("您正在语音通话中，不能发起视频呼叫！"),
                                                QStringLiteral("您正在语音通话中，不能发起会议！")}));
        QCOMPARE(operations(QStringLiteral("XS_CallService::makeVideoCall")).size(), 0);
        otherControl->slotTermCall();
        drain();
    }

    // A refused group call: full reset, CS, CT, sigCallTermed and the tips.
    void groupCallRefusedAtOnce()
    {
        // Bob's group call runs in G1 (the user refused to join): the chat refuses another at once.
        const ZELQ_ULONG bobs = XS_LocalControl::instance()->incomingCall(QString::fromLatin1(Bob), false, false, true, QString(), QString(),
                                                                         QString::fromLatin1(GroupId));
        QVERIFY(bobs != ZELQ_INVALID_ID);
        drain();
        XS_CallFactory::getService()->getCall(bobs)->hangup();
        drain();
        m_dialogs->texts.clear();
        apply(Setup{2, 1, 1, 0, 1, false, false, false});
        state().endReason = 2;
        QCOMPARE(m_control->startCall(), -1);
        QCOMPARE(m_log->entries, (QStringList{"CS0", "CT", "termed"}));
        QCOMPARE(state().endReason, 0);
        QCOMPARE(state().mediaMode, 0);
        QCOMPARE(m_dialogs->texts, QStringList{QStringLiteral("发起会议失败")});
    }

    // A group call: requested (CS1, calling), prepared (joined), connected (CS2, connect); its end
    // closes the chat's conference.
    void groupCall()
    {
        apply(Setup{1, 1, 1, 0, 1, false, false, false});
        QCOMPARE(m_control->startCall(), 0);
        QCOMPARE(m_log->entries, (QStringList{"CS1", "calling"}));
        drain();
        QCOMPARE(operations(QStringLiteral("XS_CallService::joinGroupCall")).size(), 1);
        const ZELQ_ULONG conferenceCall = state().callId;
        QVERIFY(conferenceCall != ZELQ_INVALID_ID);
        m_control->slotTermCall();
        drain();
        QCOMPARE(operations(QStringLiteral("XS_ImUnifiedChat::closeConference")).size(), 1);
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));
        QCOMPARE(state().callId, ZELQ_INVALID_ID);
    }

    // Hung up before the conference was ready: it is cancelled, the window goes idle.
    void groupCallHungUpBeforePrepared()
    {
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_ImUnifiedChat::startGroupCall"));
        apply(Setup{2, 1, 1, 0, 1, false, false, false});
        QCOMPARE(m_control->startCall(), 0);
        // The end closes the chat's conference; that answer is a refusal here, so only the late
        // preparation tells.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ImUnifiedChat::closeConference"), 1);
        m_control->slotCallTermed(0);
        QVERIFY(m_control->callEnded());
        m_log->entries.clear();
        XS_LocalControl::instance()->releaseAll();
        drain();
        QCOMPARE(counts({QStringLiteral("XS_CallService::joinGroupCall"), QStringLiteral("XS_MeetingScheduledConf::cancel")}),
                 (QList<int>{0, 1}));
        QCOMPARE(m_log->entries, (QStringList{"CS0", "CT"}));
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));
    }

    // A redial after a busy end repeats the last media.
    void redialRepeatsMedia()
    {
        apply(Setup{0, 1, 2, 0, 1, false, false, false});
        QCOMPARE(m_control->startCall(), 0);
        XS_LocalControl::instance()->peerHangup(state().callId, 1);
        drain();
        QCOMPARE(state().callState, int(EN_CALL_STATE_TERMINATED));
        QCOMPARE(state().lastMediaMode, 2);
        operations(QStringLiteral("XS_CallService::makeVideoCall"));
        m_log->entries.clear();
        m_control->slotReCall();
        QCOMPARE(m_log->entries, (QStringList{"VP", "CS1"}));
        QCOMPARE(state().mediaMode, 2);
        QCOMPARE(operations(QStringLiteral("XS_CallService::makeVideoCall")).size(), 1);
    }

    // The peer's add-video request opens the prompt; its cancel closes it; a refusal leaves state 2.
    void addVideoPrompt()
    {
        const ZELQ_ULONG id = connectedCallToBob();
        QVERIFY(id != ZELQ_INVALID_ID);
        XS_LocalControl::instance()->peerVideo(id, QStringLiteral("sigAddVideoRequest"));
        drain();
        QCOMPARE(KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount(), 1);
        XS_LocalControl::instance()->peerVideo(id, QStringLiteral("sigAddVideoCancel"));
        drain();
        QCOMPARE(KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount(), 0);

        XS_LocalControl::instance()->peerVideo(id, QStringLiteral("sigAddVideoRequest"));
        drain();
        QPointer<KQ_IM_WIncomeArrived> prompt;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<KQ_IM_WIncomeArrived*>(w); d && d->isVisible())
                prompt = d;
        }
        QVERIFY(prompt);
        QCOMPARE(prompt->size(), QSize(300, 240));
        prompt->slotRefuseButtonClicked();
        drain();
        QCOMPARE(operations(QStringLiteral("XS_CallCall::rejectVideo")).size(), 1);
        QCOMPARE(state().callState, int(EN_CALL_STATE_CONNECTED));
        QCOMPARE(state().mediaMode, 1);
    }

    // Video asked for, and the video area closed while the call still rings hangs up.
    void videoRequestAndClose()
    {
        const ZELQ_ULONG id = connectedCallToBob();
        m_control->requestAddVideo();
        QCOMPARE(state().callState, int(EN_CALL_STATE_ADDING_VIDEO));
        QCOMPARE(state().mediaMode, 2);
        m_control->slotCloseVideo();
        QCOMPARE(operations(QStringLiteral("XS_CallCall::removeVideo")).size(), 1);
        QCOMPARE(state().mediaMode, 1);
        m_control->slotDialClicked(11);
        QCOMPARE(operations(QStringLiteral("XS_CallCall::sendDtmf")), (QList<QVariantList>{{QVariant(id), QVariant(11)}}));
        m_control->slotTermCall();
        drain();

        apply(Setup{0, 1, 2, 0, 1, false, false, false});
        QCOMPARE(m_control->startCall(), 0);
        operations(QStringLiteral("XS_CallCall::hangup"));
        m_control->slotCloseVideo();
        QCOMPARE(counts({QStringLiteral("XS_CallCall::hangup"), QStringLiteral("XS_CallCall::removeVideo")}), (QList<int>{1, 0}));
    }

    // In a merged multi call the hang-up ends the merged call only.
    void mergeAndHangUpMulti()
    {
        // Only one call: nothing to merge.
        connectedCallToBob();
        QVERIFY(!m_control->slotMergeCalls());
        QVERIFY(!state().multiCall);

        KQ_IM_WIMWidget other;
        auto* otherControl = new KQ_IM_CallControl(&other);
        other.getControlState()->number = QString::fromLatin1(Carol);
        other.getControlState()->id = QString::fromLatin1(Carol);
        other.getControlState()->mediaMode = 1;
        other.getControlState()->callOrigin = 1;
        KQ_Model_CallState::getInstance()->holdCall();
        drain();
        QCOMPARE(otherControl->startCall(), 0);
        XS_LocalControl::instance()->peerAnswer(other.getControlState()->callId, 0);
        drain();
        QVERIFY(m_control->slotMergeCalls());
        QVERIFY(state().multiCall);
        const ZELQ_ULONG merged = state().secondCallId;
        QVERIFY(merged != ZELQ_INVALID_ID);
        operations(QStringLiteral("XS_CallCall::hangup"));
        m_control->slotTermCall();
        QCOMPARE(operations(QStringLiteral("XS_CallCall::hangup")), (QList<QVariantList>{{QVariant(merged)}}));
        drain();
    }

    // Sharing from a one-to-one call: the held peer goes to "tel:" + access number + conference id,
    // and the window closes. The held call, handed over, then ends for this window as any call
    // does: the window is left idle, with no call of its own.
    void sharingFromOneToOne()
    {
        const ZELQ_ULONG id = connectedCallToBob();
        QSignalSpy invited(XS_MeetingFactory::getService().data(), &XS_MeetingService::sigConferenceInvited);
        m_control->startTwoToThree();
        drain();
        QCOMPARE(invited.size(), 1);
        const QString confId = invited.first().at(0).toString();
        const QString access = XS_MeetingFactory::getService()->getScheduleManager()->getConf(confId)->getConfInfo().accessId;
        QVERIFY(!access.isEmpty());
        const QList<QVariantList> transfers = operations(QStringLiteral("XS_CallCall::transferTo"));
        QCOMPARE(transfers.size(), 1);
        QCOMPARE(transfers.first().at(0).value<ZELQ_ULONG>(), id);
        QCOMPARE(transfers.first().at(1).toString(), QStringLiteral("tel:") + access + confId);
        QCOMPARE(m_log->entries, (QStringList{"CS1", "calling", "closeIM", "CS6", "CT", "termed"}));
        QCOMPARE(state().callId, ZELQ_INVALID_ID);
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));
        QCOMPARE(state().mediaMode, 0);
    }

    // Members added to a one-to-one call: the window follows the conference call, the held peer
    // is moved only after the login result 0, then sigAddMemberCtoConf.
    void membersAddedToOneToOne()
    {
        const ZELQ_ULONG held = connectedCallToBob();
        state().chatKind = 1;
        state().id = QString::fromLatin1(MultiId);
        state().twoToThree = true;
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_CallService::joinGroupCall"));
        m_control->startTwoToThree();
        drain();
        QCOMPARE(counts({QStringLiteral("XS_ImUnifiedChat::inviteToConference"), QStringLiteral("XS_CallCall::transferTo")}),
                 (QList<int>{1, 0}));
        QVERIFY(state().callId != held);
        XS_LocalControl::instance()->releaseAll();
        drain();
        const QList<QVariantList> transfers = operations(QStringLiteral("XS_CallCall::transferTo"));
        QCOMPARE(transfers.size(), 1);
        QCOMPARE(transfers.first().at(0).value<ZELQ_ULONG>(), held);
        QVERIFY(transfers.first().at(1).toString().startsWith(QStringLiteral("tel:")));
        QVERIFY(m_log->entries.contains(QStringLiteral("addMember")));
        QCOMPARE(m_log->entries.mid(0, 2), (QStringList{"CS1", "calling"}));
        // The held call's end only clears the escalation flag.
        m_log->entries.clear();
        m_control->slotCallTermed(0);
        QCOMPARE(m_log->entries, QStringList{"twoToThree(false)"});
    }

    // Bob's call held for a consultative transfer to a number the service does not place a call to
    // (the user's own, as a directory entry may give it): the consultation window's call is not
    // placed, so the transfer is over: Bob's call is resumed, the user told, and no transfer
    // request is left to take the user's next call for a consultation call.
    void consultationCallNotPlacedResumesTheHeldCall()
    {
        const ZELQ_ULONG bob = connectedCallToBob();
        QVERIFY(bob != ZELQ_INVALID_ID);
        const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
        QSignalSpy placeConsultation(model.data(), &KQ_Model_CallState::sigMakeAudioCall);
        const QString own = QString::fromLatin1(Me);
        model->transferCall(1, own, own);
        drain();
        QCOMPARE(placeConsultation.size(), 1);
        QCOMPARE(model->currentCallInfo()->iCallState, int(CALLINFO_STATE_HELD));
        operations(QString());

        // The window the IM controller opens for the consultation call.
        KQ_IM_WIMWidget consultation;
        auto* consultationControl = new KQ_IM_CallControl(&consultation);
        KQ_IM_ControlState& st = *consultation.getControlState();
        st.number = st.id = own;
        st.mediaMode = 1;
        st.callOrigin = EN_CALL_ORIGIN_OUTGOING;
        QCOMPARE(consultationControl->startCall(), -1);
        drain();
        const QList<QVariantList> resumed = operations(QStringLiteral("XS_CallCall::unhold"));
        QCOMPARE(resumed.size(), 1);
        QCOMPARE(resumed.first().value(0).toULongLong(), quint64(bob));
        QCOMPARE(model->currentCallInfo()->dwCallId, bob);
        QCOMPARE(model->currentCallInfo()->iCallState, int(CALLINFO_STATE_CONNECTED));
        QCOMPARE(model->callFlags() & (CALL_FLAG_TRANSFER | CALL_FLAG_CONSULT), 0);
        QTRY_COMPARE(m_dialogs->texts.filter(QStringLiteral("普通呼叫转接失败，请检查后再试！")).size(), 1);
        // The consultation's own panel goes; the transfer's notice is the only word.
        QCOMPARE(st.mediaMode, 0);
        QCOMPARE(st.callState, int(EN_CALL_STATE_IDLE));
        QVERIFY(m_modal->texts.filter(QStringLiteral("无法呼叫该号码！")).isEmpty());
    }

    // A failed hold ends the escalation silently.
    void failedHoldEndsEscalation()
    {
        connectedCallToBob();
        state().twoToThree = true;
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_CallCall::hold"), 1);
        m_control->startTwoToThree();
        drain();
        QVERIFY(!state().twoToThree);
        QVERIFY(m_log->entries.isEmpty());
        QCOMPARE(state().callState, int(EN_CALL_STATE_CONNECTED));
    }

    // Sharing started in the chat's conference: only an answered call tells the IM controller.
    void shareStartedTellsImOnlyForAnsweredCalls()
    {
        auto* im = new FakeIm;
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_IM"), im));
        QSignalSpy moved(im, &FakeIm::sigAudioToMeeting);
        for (int origin : {1, 2}) {
            apply(Setup{1, 1, 1, 2, origin, false, true, false});
            m_control->slotShareStarted();
            QCOMPARE(state().callState, 0);
            QCOMPARE(state().callId, ZELQ_INVALID_ID);
        }
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(0).value<ZELQ_ULONG>(), ZELQ_ULONG(7));
    }
};

KQ_QTEST_MAIN(TstCallControl)
#include "tst_callcontrol.moc"
