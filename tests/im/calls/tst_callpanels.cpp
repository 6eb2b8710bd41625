// The audio call panel and the video call strip of a chat window, driven by the window's call
// controller against the local backend: their looks, the failed call's reason and pending close
// (also after a refused redial), hold, transfer, and the mute, volume and recording requests.
#include "kq_callworld.h"
#include "kq_testenv.h"

#include "imparam.h"
#include "kq_common_instancemgr.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wsoundslider.h"
#include "kq_im_wtimerwidget.h"
#include "kq_im_wvideocontrolview.h"
#include "kq_model_callstate.h"
#include "kq_model_etpcontactdata.h"
#include "xs_call.h"
#include "xs_control.h"

#include <QAction>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace KqCallWorld;

namespace {

// A timer's expiry, without waiting for it.
void fire(QTimer* timer)
{
    // Stopping first keeps a running timer from expiring a second time in real time. The signal is
    // invoked by name because QTimer::timeout is private to QTimer and cannot be emitted from
    // here. This works on an inactive timer too, which redialKeepsThePendingCloseFromActing()
    // relies on.
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

// The directory's transfer picker: answers with the record the test chose.
class FakePicker : public QDialog
{
    Q_OBJECT
public:
    // Filled by directoryPick() after the panel has opened the picker and before done(1).
    KQ_Model_EtpContactData record;
    int type = 1;
public slots:
    // Both parameters are outputs, copied from the members at the moment of the call, so a test
    // may change the record and the type until the panel asks for them.
    bool slotTransferRowData(int& transferType, KQ_Model_EtpContactData& resultData)
    {
        transferType = type;
        resultData = record;
        return true;
    }
};

// Stands for the IM controller that hands out the directory's transfer picker.
class FakeIm : public QObject
{
    Q_OBJECT
public:
    // Does not own the dialog; it goes null by itself once the dialog is deleted, whoever deletes
    // it.
    QPointer<FakePicker> picker;
    Q_INVOKABLE QDialog* sigTransferEtpContact(int)
    {
        // A new picker is made without a parent on each request, and only the latest one stays
        // reachable through the member.
        picker = new FakePicker;
        return picker;
    }
};

// Looks among the panel's direct children only, so a widget of the same name inside a nested one
// is not taken for it. Gives null when there is none.
QWidget* child(QWidget* panel, const char* name)
{
    return panel->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Asks whether the widget would be visible if the panel were, so a hidden panel or window does not
// affect the answer. An absent widget counts as not shown, so !shown() holds for a hidden button
// and for one that does not exist.
bool shown(QWidget* panel, const char* name)
{
    QWidget* w = child(panel, name);
    return w && w->isVisibleTo(panel);
}

// A missing child, or one that is not a QLabel, gives a null string, which compares equal to an
// empty one.
QString labelText(QWidget* panel, const char* name)
{
    auto* label = qobject_cast<QLabel*>(child(panel, name));
    return label ? label->text() : QString();
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// case works on a fresh window, controller and pair of panels. Tests act through placeCall() and
// the backend's peer functions, call drain() to let the reports arrive, then look at the panels
// and the shared control state.
class TstCallPanels : public QObject
{
    Q_OBJECT

    std::unique_ptr<KQ_IM_WIMWidget> m_window;
    // These three are plain pointers that init() sets anew; cleanup() resets only the window they
    // were created with, so they must not be used between cleanup() and the next init().
    KQ_IM_CallControl* m_control = nullptr;
    KQ_IM_WAudioControlView* m_audio = nullptr;
    KQ_IM_WVideoControlView* m_video = nullptr;
    std::unique_ptr<KqModalWatcher> m_modal;

    // The state belongs to the window, so the reference must not outlive m_window.
    KQ_IM_ControlState& state() { return *m_window->getControlState(); }

    // A call to Bob placed from this window with that media, connected unless the peer refuses.
    ZELQ_ULONG placeCall(int media, int windowMode = EN_WINDOW_MODE_IM, bool answer = true)
    {
        // Every field the call starts from is set here, so the result does not depend on what an
        // earlier call in the same test left behind.
        KQ_IM_ControlState& s = state();
        s.chatKind = EN_CHAT_KIND_SINGLE;
        s.windowMode = windowMode;
        s.id = QString::fromLatin1(Bob);
        s.number = QString::fromLatin1(Bob);
        s.mediaMode = media;
        s.callOrigin = EN_CALL_ORIGIN_OUTGOING;
        s.callId = ZELQ_INVALID_ID;
        s.callState = EN_CALL_STATE_IDLE;
        // startCall() reports success as 0; any other result is turned into the invalid id for the
        // test to check.
        if (m_control->startCall() != 0)
            return ZELQ_INVALID_ID;
        // Copied out because the state's own id is cleared when a failed call closes, while the
        // test still needs it to steer the backend.
        const ZELQ_ULONG id = s.callId;
        if (answer) {
            // The second argument is 1 for a video answer and 0 for an audio one. With answer
            // false nothing is sent and the call keeps ringing, so the test can choose how it
            // ends.
            XS_LocalControl::instance()->peerAnswer(id, media == 2 ? 1 : 0);
            drain();
        }
        return id;
    }

    KQ_IM_WCallPanel* panelOf(int media) const
    {
        // The casts give both branches the common base type, which the conditional operator cannot
        // find for two sibling classes. Any media other than 2 means the audio panel.
        return media == 2 ? static_cast<KQ_IM_WCallPanel*>(m_video) : static_cast<KQ_IM_WCallPanel*>(m_audio);
    }

private slots:
    void init()
    {
        // When start() fails, init() returns here and Qt Test skips the test function, so no test
        // runs with the pointers unset.
        QVERIFY(start());
        m_window = std::make_unique<KQ_IM_WIMWidget>();
        m_control = new KQ_IM_CallControl(m_window.get());
        // Plain numbers stand in for the window handles; no such windows are created here.
        m_control->setVideoWindows(WId(101), WId(202));
        m_audio = new KQ_IM_WAudioControlView(m_window.get());
        m_video = new KQ_IM_WVideoControlView(m_window.get());
        KQ_IM_ControlState* s = &state();
        // Both panels listen to the same state object. This is the way down: the controller
        // changes the state, and its signal makes the panels change their look.
        connect(s, &KQ_IM_ControlState::sigCallStateChanged, m_audio, &KQ_IM_WAudioControlView::slotCallStateChanged);
        connect(s, &KQ_IM_ControlState::sigCallStateChanged, m_video, &KQ_IM_WVideoControlView::slotCallStateChanged);
        // The way back up: a click in a panel becomes a signal that the controller acts on.
        // Without these connections the redial tests would click with no effect.
        connect(m_audio, &KQ_IM_WAudioControlView::sigReCall, m_control, &KQ_IM_CallControl::slotReCall);
        connect(m_audio, &KQ_IM_WAudioControlView::sigTermCall, m_control, &KQ_IM_CallControl::slotTermCall);
        connect(m_audio, &KQ_IM_WAudioControlView::sigMergeCalls, m_control, &KQ_IM_CallControl::slotMergeCalls);
        // The strip has only redial and hang-up connected; merging is connected for the audio
        // panel alone.
        connect(m_video, &KQ_IM_WVideoControlView::sigReCall, m_control, &KQ_IM_CallControl::slotReCall);
        connect(m_video, &KQ_IM_WVideoControlView::sigTermCall, m_control, &KQ_IM_CallControl::slotTermCall);
        m_window->resize(600, 200);
        // A child widget counts as visible in Qt only when its window is shown, and
        // volumeAndMuteRequests() depends on the difference between a visible and a hidden panel.
        m_window->show();
        m_modal = std::make_unique<KqModalWatcher>();
    }

    void cleanup()
    {
        // The window goes before the calls are hung up, so the ending calls are not played out on
        // it. The final drain() works off what the hang-up sets going, so that it does not run
        // into the next test.
        m_modal.reset();
        m_window.reset();
        KQ_Model_CallState::getInstance()->hangUpAll();
        drain();
    }

    // Busy, rejected and unreachable show their text and redial for 10 s; then the panel is rebuilt
    // and the call fields cleared, and a call-only window asks to close.
    void failedCall_data()
    {
        // Media is 1 for audio and 2 for video; the reason is the end code given to peerHangup():
        // 1 busy, 2 rejected, 3 unreachable. Window mode 0 is the call-only window and 1 the IM
        // window.
        QTest::addColumn<int>("media");
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("windowMode");
        QTest::addColumn<QString>("text");
        QTest::newRow("audio busy, IM") << 1 << 1 << 1 << "对方正忙";
        QTest::newRow("audio rejected, call only") << 1 << 2 << 0 << "对方已拒绝";
        QTest::newRow("audio unreachable, IM") << 1 << 3 << 1 << "呼叫无法到达";
        QTest::newRow("video busy, IM") << 2 << 1 << 1 << "对方正忙";
        QTest::newRow("video rejected, call only") << 2 << 2 << 0 << "对方已拒绝";
    }

    void failedCall()
    {
        QFETCH(int, media);
        QFETCH(int, reason);
        QFETCH(int, windowMode);
        QFETCH(QString, text);
        KQ_IM_WCallPanel* panel = panelOf(media);
        const ZELQ_ULONG id = placeCall(media, windowMode, false);
        QVERIFY(id != ZELQ_INVALID_ID);
        // Checked without a drain(), so the calling look must already be there when startCall()
        // returns.
        QCOMPARE(labelText(panel, "callingLabel"), QStringLiteral("正在呼叫..."));
        QVERIFY(shown(panel, "callingGifLabel"));
        XS_LocalControl::instance()->peerHangup(id, reason);
        drain();

        QCOMPARE(labelText(panel, "callingLabel"), text);
        for (const char* name : {"missCallLabel", "reCallButton", "callingLabel"})
            QVERIFY2(shown(panel, name), name);
        for (const char* name : {"micButton", "soundButton", "dialButton", "timerWidget", "netStatWidget", "hangupButton",
                                 "callingGifLabel"})
            QVERIFY2(!shown(panel, name), name);
        QTimer* close = media == 2 ? m_video->closeTimer() : m_audio->closeTimer();
        QVERIFY(close->isActive());
        QCOMPARE(close->interval(), 10000);

        // Both spies start after the failure, so they count only what the close causes. The
        // SIGNAL() form looks the signal up by name in the object's actual class, so one line
        // serves both panels through the base pointer.
        QSignalSpy closeIm(panel, SIGNAL(sigCloseIM()));
        QSignalSpy stateSignals(&state(), &KQ_IM_ControlState::sigCallStateChanged);
        // Kept only to compare its address later: the same pointer after the close shows that the
        // strip's label was not replaced.
        QLabel* reasonLabel = qobject_cast<QLabel*>(child(panel, "callingLabel"));
        fire(close);
        drain();
        QCOMPARE(state().callId, ZELQ_INVALID_ID);
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));
        QCOMPARE(state().lastMediaMode, 0);
        QCOMPARE(state().mediaMode, 0);
        // The two window modes end differently: a call-only window gets one close request and the
        // fields are cleared without a state signal, while an IM window gets no close request but
        // one state signal.
        if (windowMode == EN_WINDOW_MODE_CALL) {
            QCOMPARE(closeIm.size(), 1);
            QCOMPARE(stateSignals.size(), 0);
            // The strip of a call-only window closes without a rebuild; the audio panel rebuilds.
            if (media == 2)
                QCOMPARE(qobject_cast<QLabel*>(child(panel, "callingLabel")), reasonLabel);
        } else {
            QCOMPARE(closeIm.size(), 0);
            QCOMPARE(stateSignals.size(), 1);
        }
        // Leaves out only the row "video rejected, call only", whose strip is not rebuilt. All
        // other rows must be back at the initial look, with hang-up in place of redial.
        if (media == 1 || windowMode != EN_WINDOW_MODE_CALL) {
            QCOMPARE(labelText(panel, "callingLabel"), QStringLiteral("正在呼叫..."));
            QVERIFY(!shown(panel, "reCallButton"));
            QVERIFY(shown(panel, "hangupButton"));
        }
    }

    // Redial inside the 10 s places the call again; the pending close then finds a call and does
    // nothing.
    void redialKeepsThePendingCloseFromActing()
    {
        // The call-only mode matters here: it is the mode in which an expired close asks the
        // window to close, so a count of 0 below really shows that the close did nothing.
        const ZELQ_ULONG id = placeCall(1, EN_WINDOW_MODE_CALL, false);
        XS_LocalControl::instance()->peerHangup(id, 1);
        drain();
        QSignalSpy closeIm(m_audio, &KQ_IM_WAudioControlView::sigCloseIM);
        QTest::mouseClick(static_cast<QPushButton*>(child(m_audio, "reCallButton")), Qt::LeftButton);
        drain();
        QCOMPARE(state().callState, int(EN_CALL_STATE_CALLING));
        QCOMPARE(state().mediaMode, 1);
        const ZELQ_ULONG again = state().callId;
        QVERIFY(again != ZELQ_INVALID_ID);
        // The new call has no close pending: should it fail too, its own look gets its 10 s.
        QVERIFY(!m_audio->closeTimer()->isActive());
        // The timer is already stopped, but fire() still emits its timeout. This checks the
        // handler itself: with a call in the state it must neither request a close nor clear the
        // id.
        fire(m_audio->closeTimer());
        QCOMPARE(closeIm.size(), 0);
        QCOMPARE(state().callId, again);
        QCOMPARE(labelText(m_audio, "callingLabel"), QStringLiteral("正在呼叫..."));
    }

    // Redial refused (another call talks): the failed call's look comes back as it was, reason and
    // redial, and its pending close is not put off; when it comes, the look closes as after any
    // failed call.
    void refusedRedialLeavesTheFailedLookToClose_data()
    {
        QTest::addColumn<int>("media");
        QTest::newRow("audio") << 1;
        QTest::newRow("video") << 2;
    }

    void refusedRedialLeavesTheFailedLookToClose()
    {
        QFETCH(int, media);
        KQ_IM_WCallPanel* panel = panelOf(media);
        const ZELQ_ULONG id = placeCall(media, EN_WINDOW_MODE_IM, false);
        QVERIFY(id != ZELQ_INVALID_ID);
        XS_LocalControl::instance()->peerHangup(id, 1);
        drain();
        QCOMPARE(labelText(panel, "callingLabel"), QStringLiteral("对方正忙"));
        // Placed directly through the service, not through the window, so the control state keeps
        // describing the failed call to Bob. Once Carol has answered, this is the talking call
        // that makes the redial be refused.
        const XS_CallCallSP other = XS_CallFactory::getService()->makeAudioCall(QString::fromLatin1(Carol), QString());
        QVERIFY(other);
        drain();
        XS_LocalControl::instance()->peerAnswer(other->getCallId(), 0);
        drain();
        QTimer* close = panel->closeTimer();
        // Waits until more than half a second of the 10 s has passed, so that a restart can be
        // recognised. An untouched timer stays below 9500 ms after the click, while a restarted
        // one would be back near 10000 and fail the same check.
        QTRY_VERIFY(close->isActive() && close->remainingTime() < 9500);
        const QString placing = media == 2 ? QStringLiteral("XS_CallService::makeVideoCall") : QStringLiteral("XS_CallService::makeAudioCall");
        // The result is dropped on purpose: reading takes the earlier placings out of the record.
        // Otherwise the failed call, and for audio Carol's call too, would be counted after the
        // click, where 0 is expected.
        operations(placing);

        QTest::mouseClick(static_cast<QPushButton*>(child(panel, "reCallButton")), Qt::LeftButton);
        drain();
        // The refusal comes before the service is asked to place anything.
        QCOMPARE(operations(placing).size(), 0);
        QCOMPARE(state().callState, int(EN_CALL_STATE_TERMINATED));
        QCOMPARE(state().endReason, 1);
        // lastMediaMode still tells which kind of call failed although mediaMode is already 0;
        // both are 0 only after the close.
        QCOMPARE(state().lastMediaMode, media);
        QCOMPARE(state().mediaMode, 0);
        QCOMPARE(state().callId, ZELQ_INVALID_ID);
        QCOMPARE(labelText(panel, "callingLabel"), QStringLiteral("对方正忙"));
        for (const char* name : {"missCallLabel", "reCallButton", "callingLabel"})
            QVERIFY2(shown(panel, name), name);
        QVERIFY(close->isActive() && close->remainingTime() < 9500);

        fire(close);
        drain();
        QCOMPARE(state().callState, int(EN_CALL_STATE_IDLE));
        QCOMPARE(state().lastMediaMode, 0);
        QVERIFY(!shown(panel, "reCallButton"));
        other->hangup();
        drain();
    }

    // Connected: volume, dial pad, hold and transfer for a plain voice call, the timer counting. A
    // second connect (the merged call) only restarts the timer and disables hold; the strip
    // ignores it.
    void connectedAndSecondConnect()
    {
        placeCall(1);
        for (const char* name : {"micButton", "soundButton", "dialButton", "m_keepBtn", "m_transferBtnA", "hangupButton",
                                 "timerWidget", "netStatWidget"})
            QVERIFY2(shown(m_audio, name), name);
        for (const char* name : {"callingGifLabel", "callingLabel", "reCallButton", "m_transferBtnB", "recordButton"})
            QVERIFY2(!shown(m_audio, name), name);
        auto* timer = static_cast<KQ_IM_WTimerWidget*>(child(m_audio, "timerWidget"));
        QVERIFY(timer->isCounting());
        // One expiry counts one second, so no real time has to pass.
        fire(timer->findChild<QTimer*>());
        QCOMPARE(timer->text(), QStringLiteral("00:00:01"));

        const ZELQ_ULONG merged = state().callId;
        // The merged call is imitated by setting the state by hand and reporting the connect
        // directly; the first call's id serves as the second call's id too.
        state().multiCall = true;
        state().secondCallId = merged;
        m_audio->slotCallConnected(merged);
        auto* keep = static_cast<QPushButton*>(child(m_audio, "m_keepBtn"));
        QVERIFY(!keep->isEnabled());
        QVERIFY(!keep->isCheckable());
        QVERIFY(shown(m_audio, "micButton"));
        // The timer is looked up again, not kept from before the restart. The text shows 00:00:01
        // after this second tick and not 00:00:02, which proves that counting began again from 0.
        fire(timer->findChild<QTimer*>());
        QCOMPARE(timer->text(), QStringLiteral("00:00:01"));
        // click() does nothing on a disabled button, so it is enabled by force. The hold count of
        // 0 then shows that the panel itself sends no hold for a merged call, whatever the
        // button's state.
        keep->setEnabled(true);
        keep->click();
        QCOMPARE(KqCallWorld::counts({"XS_CallCall::hold"}), QList<int>{0});

        QWidget* mic = child(m_video, "micButton");
        m_video->slotCallConnected(merged);
        m_video->slotCallConnected(merged);
        QVERIFY(mic->isVisibleTo(m_video));
        // Hiding the button by hand leaves a mark: if a further connect report rebuilt or reset
        // the strip's look, the button would be visible again.
        mic->hide();
        m_video->slotCallConnected(merged);
        QVERIFY(!mic->isVisibleTo(m_video));
    }

    // Hold waits for the model: the button is disabled until the held report, which disables the
    // microphone, speaker, record, dial pad and transfer, drawn greyed so that they do not look
    // usable, and checks hold as "恢复". A refused hold gives the button back unchecked.
    void holdAndRefusedHold()
    {
        const ZELQ_ULONG id = placeCall(1);
        const QList<const char*> heldOff{"micButton", "soundButton", "recordButton", "dialButton", "m_transferBtnA"};
        // Pictures of the buttons while usable, to compare with the held ones. grab() renders a
        // hidden widget as well, which the record button needs, being hidden in a plain voice
        // call.
        QHash<QString, QImage> usable;
        for (const char* name : heldOff)
            usable.insert(QLatin1String(name), child(m_audio, name)->grab().toImage());
        auto* keep = static_cast<QPushButton*>(child(m_audio, "m_keepBtn"));
        QTest::mouseClick(keep, Qt::LeftButton);
        // Before drain() the hold has been requested but not reported. The button must be locked
        // against a second click and must not show the checked state that a checkable button takes
        // on by itself when clicked.
        QVERIFY(!keep->isEnabled());
        QVERIFY(!keep->isChecked());
        drain();
        QVERIFY(keep->isEnabled());
        QVERIFY(keep->isChecked());
        QCOMPARE(keep->toolTip(), QStringLiteral("恢复"));
        for (const char* name : heldOff) {
            QVERIFY2(!child(m_audio, name)->isEnabled(), name);
            QVERIFY2(child(m_audio, name)->grab().toImage() != usable.value(QLatin1String(name)), name);
        }

        QTest::mouseClick(keep, Qt::LeftButton);
        drain();
        QVERIFY(!keep->isChecked());
        QCOMPARE(keep->toolTip(), QStringLiteral("保持"));
        QVERIFY(child(m_audio, "micButton")->isEnabled());

        // Makes the next hold fail with result 1. The button locks as for a successful hold and is
        // released by the failure, with the microphone still usable.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_CallCall::hold"), 1);
        QTest::mouseClick(keep, Qt::LeftButton);
        QVERIFY(!keep->isEnabled());
        drain();
        QVERIFY(keep->isEnabled());
        QVERIFY(!keep->isChecked());
        QVERIFY(child(m_audio, "micButton")->isEnabled());
        // A refused hold must not cost the call: the service still knows it.
        QVERIFY(XS_CallFactory::getService()->getCall(id));
    }

    // The new leg of a consultative transfer offers transfer B alone.
    void transferLeg()
    {
        const KQ_Model_CallStateSP model = KQ_Model_CallState::getInstance();
        const ZELQ_ULONG id = placeCall(1, EN_WINDOW_MODE_IM, false);
        // Both flags are set while the call is still ringing, because the connect is what picks
        // the buttons.
        model->setCallFlag(1);
        model->setCallFlag(2);
        XS_LocalControl::instance()->peerAnswer(id, 0);
        drain();
        // The flags sit in the model's shared instance and would reach later tests. They are
        // cleared before the checks because a failing QVERIFY returns at once and would skip the
        // clearing.
        model->clearCallFlag(1);
        model->clearCallFlag(2);
        QVERIFY(shown(m_audio, "m_transferBtnB"));
        for (const char* name : {"m_transferBtnA", "m_keepBtn", "dialButton", "recordButton"})
            QVERIFY2(!shown(m_audio, name), name);
        QVERIFY(shown(m_audio, "micButton"));
    }

    // A directory pick is dialled by its flags: primary, then mobile, company, other; the peer's
    // own number is dropped.
    void directoryPick_data()
    {
        QTest::addColumn<QString>("flags");   // p m c o: which numbers are chosen
        QTest::addColumn<QString>("dialled");
        // Two more letters are used below: P chooses the primary number but leaves it empty, and B
        // chooses it with Bob's own number.
        QTest::newRow("primary first") << "pmco" << "+375290000003";
        QTest::newRow("mobile next") << "mco" << "80291111111";
        QTest::newRow("company before other") << "co" << "80172222222";
        QTest::newRow("other last") << "o" << "80293333333";
        // An empty chosen number does not end the search: the primary is passed over and the
        // mobile number is dialled.
        QTest::newRow("chosen but empty primary") << "Pm" << "80291111111";
        QTest::newRow("the peer's own number") << "B" << "";
        QTest::newRow("nothing chosen") << "" << "";
    }

    void directoryPick()
    {
        QFETCH(QString, flags);
        QFETCH(QString, dialled);
        auto* im = new FakeIm;
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_IM"), im));
        placeCall(1);
        KqCallWorld::counts({});

        auto* menu = static_cast<QPushButton*>(child(m_audio, "m_transferBtnA"))->menu();
        QVERIFY(menu);
        QAction* quick = nullptr;
        for (QAction* a : menu->actions()) {
            // The entry is recognised by its ActionType property, so neither its position nor its
            // text in the menu matters.
            if (a->property("ActionType").toInt() == 2)
                quick = a;
        }
        QVERIFY(quick);
        // The slot is called directly, so no menu has to be opened. It returns while the picker is
        // still open, which gives the test the chance to fill in the record.
        m_audio->slotTransferMenuTrigered(quick);
        QVERIFY(im->picker);
        QCOMPARE(m_audio->transferDialog(), im->picker.data());
        XS_ContactData& c = im->picker->record.contactData;
        // All numbers are filled in whether chosen or not, so the flags alone decide. For "mco"
        // the primary number is Carol's but not chosen, and 80291111111 is dialled.
        c.number = flags.contains('B') ? QString::fromLatin1(Bob) : flags.contains('P') ? QString() : QString::fromLatin1(Carol);
        c.mobileNumber = QStringLiteral("80291111111");
        c.companyNumber = QStringLiteral("80172222222");
        c.otherNumber = QStringLiteral("80293333333");
        im->picker->record.primaryChosen = flags.contains('p') || flags.contains('P') || flags.contains('B');
        im->picker->record.mobileChosen = flags.contains('m');
        im->picker->record.companyChosen = flags.contains('c');
        im->picker->record.otherChosen = flags.contains('o');
        im->picker->type = 2;
        // 1 is QDialog::Accepted. The panel then fetches the record through slotTransferRowData(),
        // so everything above must be set before this line.
        im->picker->done(1);
        drain();
        QVERIFY(!m_audio->transferDialog());
        // One argument list for each transfer sent; the number dialled is its last argument.
        const QList<QVariantList> transfers = operations(QStringLiteral("XS_CallCall::transferTo"));
        if (dialled.isEmpty()) {
            QVERIFY(transfers.isEmpty());
        } else {
            QCOMPARE(transfers.size(), 1);
            QCOMPARE(transfers.first().last().toString(), dialled);
        }
    }

    // A volume change while the panel is hidden sends nothing; a mute always goes out. Results
    // for another call or another device change nothing.
    void volumeAndMuteRequests()
    {
        const ZELQ_ULONG id = placeCall(1);
        auto* mic = static_cast<KQ_IM_WSoundButtonAndSlider*>(child(m_audio, "micButton"));
        auto* speaker = static_cast<KQ_IM_WSoundButtonAndSlider*>(child(m_audio, "soundButton"));
        KqCallWorld::counts({});
        m_audio->hide();
        // The signals are emitted on behalf of the buttons, without dragging or clicking. 0x800 is
        // the speaker and 0x400 the microphone, matching the button each is emitted from.
        emit speaker->sigValueChanged(40, 0x800);
        emit mic->sigMuteChanged(true, 0x400);
        // The counts come in the order of the names: no volume request, one mute request. The
        // extra parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(KqCallWorld::counts({"XS_CallCall::setSpeakerVolume", "XS_CallService::muteMicrophone"}), (QList<int>{0, 1}));
        drain();
        QVERIFY(mic->isMuted());

        m_audio->show();
        emit speaker->sigValueChanged(40, 0x800);
        // Exactly 1: the change made while the panel was hidden is dropped, not saved up and sent
        // once it is shown.
        QCOMPARE(KqCallWorld::counts({"XS_CallCall::setSpeakerVolume"}), QList<int>{1});
        drain();
        QCOMPARE(speaker->popup()->sliderPosition(), 40);

        // Each of these four reports is wrong in one respect only, the call id or the device. If
        // one were accepted, the microphone would be unmuted or the slider would move from 40 to
        // 10.
        m_audio->slotCallIsMute(id + 1, false, 0x400);
        m_audio->slotCallIsMute(id, false, 0x1000);
        QVERIFY(mic->isMuted());
        m_audio->slotCallVolumeChanged(id + 1, 10, 0x800);
        m_audio->slotCallVolumeChanged(id, 10, 0x1000);
        QCOMPARE(speaker->popup()->sliderPosition(), 40);
        // With the right call and device the same report takes effect, so the ones before were
        // ignored for their mismatch and not because the slot does nothing.
        m_audio->slotCallIsMute(id, false, 0x400);
        QVERIFY(!mic->isMuted());
    }

    // End codes outside 0 to 3 change nothing.
    void unknownEndReason()
    {
        placeCall(1);
        // 4 and -1 are the nearest codes on either side of the valid range. The slots are called
        // directly, and the audio panel must keep its connected look with no close pending.
        m_audio->slotCallTermed(4);
        m_video->slotCallTermed(-1);
        QVERIFY(shown(m_audio, "micButton"));
        QVERIFY(!shown(m_audio, "reCallButton"));
        QVERIFY(!m_audio->closeTimer()->isActive());
        QVERIFY(!m_video->closeTimer()->isActive());
    }

    // The strip's held look follows the peer's hold and resume.
    void stripHeldByPeer()
    {
        const ZELQ_ULONG id = placeCall(2);
        QVERIFY(shown(m_video, "micButton"));
        XS_LocalControl::instance()->peerHold(id);
        drain();
        // The held text appears in the label that otherwise shows the calling and failure texts,
        // so on resume the label has to be hidden again.
        QCOMPARE(labelText(m_video, "callingLabel"), QStringLiteral("当前通话已被保持"));
        QVERIFY(!shown(m_video, "micButton"));
        XS_LocalControl::instance()->peerUnhold(id);
        drain();
        QVERIFY(!shown(m_video, "callingLabel"));
        QVERIFY(shown(m_video, "micButton"));
        QVERIFY(!shown(m_video, "recordButton"));
    }
};

KQ_TEST_MAIN(TstCallPanels)
#include "tst_callpanels.moc"
