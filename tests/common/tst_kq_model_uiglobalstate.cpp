// The user's own presence state with an injected clock and idle source and a stand-in
// own-presence object: the idle threshold, away and back, busy left alone, a call, the loss and
// return of the connection, and the choices of the user.

#include "kq_fakemypresence.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_lastinput.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_login.h"
#include "xs_presence.h"

#include <QSignalSpy>
#include <QTimer>

#include <memory>

// The clock and the last input, set by the test.
class FakeInput : public KQ_Platform_LastInput
{
public:
    // The unsigned tick goes out as an int, so a late tick comes out negative: 0xFFFFF000 is
    // -4096. Only -1 stands for a failed reading, so a reader must test for that one value and not
    // for any negative number.
    int lastInputTick() override { return failing ? -1 : int(lastInput); }
    quint32 tickCount() override { return now; }
    // Last input and clock start equal, which makes a fresh fake a user who has been idle for 0
    // ms.
    quint32 lastInput = 1000;
    quint32 now = 1000;
    bool failing = false;
};

// Every test row gets a model of its own, but the fake input, the settings singleton, the service
// factories and the operation log live on from row to row, so init has to bring them back to a
// known state.
class TestUIGlobalState : public QObject
{
    Q_OBJECT

private:
    // The platform layer holds the address of this member for the whole run; init therefore resets
    // it by assignment and never replaces the object.
    FakeInput m_input;
    std::unique_ptr<KQ_Model_UIGlobalState> m_model;
    // Shared with the model once attached. Writing data.status here plays the server's side, and
    // uploads lists what the model sent, as "field=value".
    QSharedPointer<FakeMyPresence> m_presence;

    // Finds the timer by its object name among the model's children. Renaming or reparenting it in
    // the model makes this null.
    QTimer* idleTimer() const { return m_model->findChild<QTimer*>(QStringLiteral("idleTimer")); }

    // Stands the model up as after a login, the own state given.
    void loggedIn(int ownState)
    {
        m_presence = QSharedPointer<FakeMyPresence>::create();
        // The state must stand before the attach, because attaching reads it: anything other than
        // online is changed to online at once, as loginStartsOnline shows.
        m_presence->data.status = ownState;
        m_model->initConnections();
        m_model->attachMyPresence(m_presence);
        // Attaching may itself upload a state, so the list is emptied and a test sees only the
        // uploads it causes.
        m_presence->uploads.clear();
    }

    // The idle watch polls once with the clock this far after the last input.
    void pollAfterIdle(quint32 idleMs)
    {
        // The 32-bit sum may wrap, and is meant to: 0xFFFFF000 + 300000 gives 295904, and the
        // unsigned difference to the last input is still 300000.
        m_input.now = m_input.lastInput + idleMs;
        // The slot is called directly, so no test waits out the 30 seconds between real polls.
        m_model->slotCheckLastInputInfo();
    }

    // Taking the log empties it. Each call thus gives the login operations since the previous
    // call, and entries of other services are thrown away with it.
    QStringList loginOps()
    {
        QStringList ops;
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
            if (entry.op == QLatin1String("XS_LoginService::loginAgain") || entry.op == QLatin1String("XS_LoginService::logout"))
                ops << entry.op;
        }
        return ops;
    }

    // Plays the login service. The tests look at the model on the very next line, so the model has
    // to receive this signal directly and not queued.
    static void emitLoginState(int oldState, int newState)
    {
        emit XS_LoginFactory::getService()->sigUserStatusChanged(oldState, newState, 0);
    }

private slots:
    void initTestCase()
    {
        KQ_Platform_LastInput::setInstance(&m_input);
        QVERIFY(startPresenceServices());
    }

    void cleanupTestCase()
    {
        // The platform layer would otherwise keep pointing at a member of a test object that is
        // about to go.
        KQ_Platform_LastInput::setInstance(nullptr);
    }

    void init()
    {
        // The settings are one object for the whole run and some tests change them. Five minutes
        // is put back here because most idle steps below count on a threshold of 300000 ms.
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        setting->slotsetNoActionChangeStatus(true);
        setting->slotsetNoActionTime(QStringLiteral("5"));
        m_input = FakeInput();
        m_model = std::make_unique<KQ_Model_UIGlobalState>();
        // Drops what earlier tests left in the log, so that loginOps starts from nothing.
        XS_LocalControl::instance()->takeLog();
    }

    void cleanup()
    {
        // Ends the old model before init runs. Otherwise make_unique would build the next one
        // while the old one was still alive and listening to the same services.
        m_model.reset();
        m_presence.reset();
    }

    void idleThreshold_data()
    {
        // Minutes times 60000 gives the threshold. Zero, negative numbers and text that is no
        // number count as 5 minutes, which is 300000 ms.
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<int>("thresholdMs");
        QTest::newRow("0") << "0" << 300000;
        QTest::newRow("-1") << "-1" << 300000;
        QTest::newRow("abc") << "abc" << 300000;
        QTest::newRow("1") << "1" << 60000;
        QTest::newRow("10") << "10" << 600000;
        // 99999999 minutes would be 5999999940000 ms; the threshold stops at the largest int
        // instead of wrapping round to some short time.
        QTest::newRow("beyond 32 bits of ms") << "99999999" << 2147483647;
    }

    void idleThreshold()
    {
        QFETCH(QString, minutes);
        QFETCH(int, thresholdMs);
        KQ_Model_UISetting::getInstance()->slotsetNoActionTime(minutes);
        loggedIn(KQ_STATUS_ONLINE);
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        // One millisecond short of the threshold changes nothing, while reaching it exactly is
        // enough: for "1", 59999 keeps the user online and 60000 turns the user away.
        pollAfterIdle(quint32(thresholdMs) - 1);
        QCOMPARE(changed.count(), 0);
        pollAfterIdle(quint32(thresholdMs));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), int(KQ_STATUS_AWAY));
    }

    void idleGoesAwayAndInputComesBack()
    {
        loggedIn(KQ_STATUS_ONLINE);
        QVERIFY(idleTimer()->isActive());
        QCOMPARE(idleTimer()->interval(), 30000);
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);

        pollAfterIdle(300000);
        // Field 4 is the status and 2 is away; in the same way "4=0" is online and "4=1" busy.
        QCOMPARE(m_presence->uploads, QStringList{QStringLiteral("4=2")});
        // takeFirst also removes the entry, so the count checked after the next poll starts from 0
        // again.
        QCOMPARE(changed.takeFirst().at(0).toInt(), int(KQ_STATUS_AWAY));
        // Away: polled every second; still idle changes nothing.
        QVERIFY(idleTimer()->isActive());
        QCOMPARE(idleTimer()->interval(), 1000);
        pollAfterIdle(301000);
        QCOMPARE(changed.count(), 0);

        // A key press: online again, polled every 30 s.
        m_input.lastInput = m_input.now + 500;
        // The input is now at 302500 and the clock at 302510, so the idle time has dropped from
        // 301000 ms to 10 ms.
        m_input.now = m_input.lastInput + 10;
        m_model->slotCheckLastInputInfo();
        QCOMPARE(changed.takeFirst().at(0).toInt(), int(KQ_STATUS_ONLINE));
        QCOMPARE(m_presence->uploads, (QStringList{QStringLiteral("4=2"), QStringLiteral("4=0")}));
        QCOMPARE(idleTimer()->interval(), 30000);
        QVERIFY(idleTimer()->isActive());
    }

    void idleAcrossTheTickWrap()
    {
        // 4096 ms before the tick counter wraps, so both polls below have a clock value smaller
        // than the last input. A signed or plain "greater than" comparison would go wrong here.
        m_input.lastInput = 0xFFFFF000u;
        loggedIn(KQ_STATUS_ONLINE);
        pollAfterIdle(299999);   // the clock has wrapped past 0
        QVERIFY(m_presence->uploads.isEmpty());
        pollAfterIdle(300000);
        QCOMPARE(m_presence->uploads, QStringList{QStringLiteral("4=2")});
    }

    void unreadableInputSkipsThePoll()
    {
        loggedIn(KQ_STATUS_ONLINE);
        m_input.failing = true;
        // Three times the threshold, so only the failed reading can be the reason that nothing is
        // uploaded.
        pollAfterIdle(900000);
        QVERIFY(m_presence->uploads.isEmpty());
    }

    void busyAndOfflineAreLeftAlone_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("busy") << int(KQ_STATUS_BUSY);
        QTest::newRow("offline") << int(KQ_STATUS_OFFLINE);
    }

    void busyAndOfflineAreLeftAlone()
    {
        QFETCH(int, state);
        loggedIn(KQ_STATUS_ONLINE);
        // Set by the server (another device): the idle watch keeps running and changes nothing.
        m_presence->data.status = state;
        // The status was written straight into the presence object and no signal was sent, so the
        // model can learn of it only by reading the presence when it polls.
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        pollAfterIdle(600000);
        // New input would bring an away user back online; a busy or offline user must not be
        // touched by it either.
        m_input.lastInput += 700000;
        m_model->slotCheckLastInputInfo();
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_presence->uploads.isEmpty());
    }

    void userChoosingBusyStopsTheIdleWatch()
    {
        loggedIn(KQ_STATUS_ONLINE);
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        m_model->changeOnlineStateByUser(KQ_STATUS_BUSY);
        QCOMPARE(changed.takeFirst().at(0).toInt(), int(KQ_STATUS_BUSY));
        QCOMPARE(m_presence->uploads, QStringList{QStringLiteral("4=1")});
        // A choice of the user stops the timer, unlike the same state coming from the server,
        // which leaves it running. Choosing online starts it again.
        QVERIFY(!idleTimer()->isActive());
        m_model->changeOnlineStateByUser(KQ_STATUS_ONLINE);
        QVERIFY(idleTimer()->isActive());
        QCOMPARE(m_presence->uploads, (QStringList{QStringLiteral("4=1"), QStringLiteral("4=0")}));
    }

    void aCallWhileAwayIsBusyThenAway()
    {
        // The model has to remember the state from before the call: this user was away, so the end
        // of the call gives away and not online.
        loggedIn(KQ_STATUS_ONLINE);
        pollAfterIdle(300000);
        QCOMPARE(m_presence->data.status, int(KQ_STATUS_AWAY));
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        emit XS_CallFactory::getService()->sigCalling(ZELQ_TRUE);
        QCOMPARE(m_presence->data.status, int(KQ_STATUS_BUSY));
        // The idle watch leaves a busy user alone during the call.
        pollAfterIdle(400000);
        // The poll during the call must not have replaced the remembered state, and must not have
        // added an upload of its own between busy and away.
        emit XS_CallFactory::getService()->sigCalling(ZELQ_FALSE);
        QCOMPARE(m_presence->data.status, int(KQ_STATUS_AWAY));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), int(KQ_STATUS_BUSY));
        QCOMPARE(changed.at(1).at(0).toInt(), int(KQ_STATUS_AWAY));
        QCOMPARE(m_presence->uploads, (QStringList{QStringLiteral("4=2"), QStringLiteral("4=1"), QStringLiteral("4=2")}));
    }

    // A call that ends as soon as it starts (a number the network cannot reach), while the server
    // has not yet applied the busy state asked for: the user is online again, not left busy.
    void callEndingAtOnceGivesTheStateBack()
    {
        loggedIn(KQ_STATUS_ONLINE);
        // The fake now applies an upload only after control returns to the event loop, so both
        // call signals below arrive while the presence still says online.
        m_presence->answerLater = true;
        emit XS_CallFactory::getService()->sigCalling(ZELQ_TRUE);
        emit XS_CallFactory::getService()->sigCalling(ZELQ_FALSE);
        QTRY_COMPARE(m_presence->uploads, (QStringList{QStringLiteral("4=1"), QStringLiteral("4=0")}));
        // Gives a late answer to the busy upload time to arrive. Without the wait, a status that
        // turned busy afterwards would go unseen.
        QTest::qWait(50);
        QCOMPARE(m_presence->data.status, int(KQ_STATUS_ONLINE));
        // The next call still makes the user busy, and its end online.
        emit XS_CallFactory::getService()->sigCalling(ZELQ_TRUE);
        // This time busy is in force before the call ends, the ordinary order of events. It also
        // shows that the short call left nothing behind in the model.
        QTRY_COMPARE(m_presence->data.status, int(KQ_STATUS_BUSY));
        emit XS_CallFactory::getService()->sigCalling(ZELQ_FALSE);
        QTRY_COMPARE(m_presence->data.status, int(KQ_STATUS_ONLINE));
    }

    void loginStartsOnline()
    {
        m_presence = QSharedPointer<FakeMyPresence>::create();
        m_presence->data.status = KQ_STATUS_BUSY;
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        m_model->attachMyPresence(m_presence);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), int(KQ_STATUS_ONLINE));
        QCOMPARE(m_presence->uploads, QStringList{QStringLiteral("4=0")});
        // Already online: nothing to do.
        auto online = QSharedPointer<FakeMyPresence>::create();
        // The second object is online from the start, so the attach sends neither a signal nor an
        // upload.
        m_model->attachMyPresence(online);
        QCOMPARE(changed.count(), 1);
        QVERIFY(online->uploads.isEmpty());
    }

    void serverStateIsPushedAsShown_data()
    {
        // Only 0, 1 and 2 are shown as they come; 3 and the unknown 8 are both shown as 4,
        // offline.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("shown");
        QTest::newRow("online") << 0 << 0;
        QTest::newRow("busy") << 1 << 1;
        QTest::newRow("away") << 2 << 2;
        QTest::newRow("3 unused") << 3 << 4;
        QTest::newRow("offline") << 4 << 4;
        QTest::newRow("unknown") << 8 << 4;
    }

    void serverStateIsPushedAsShown()
    {
        QFETCH(int, status);
        QFETCH(int, shown);
        loggedIn(KQ_STATUS_ONLINE);
        QSignalSpy pushed(m_model.get(), &KQ_Model_UIGlobalState::sigServerPushState);
        XS_PresMyData data;
        data.status = status;
        emit m_presence->sigPresMyInfoChanged(data);
        QCOMPARE(pushed.count(), 0);   // the own-presence signal arrives queued
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toInt(), shown);
    }

    void connectionLossIsReportedOnce()
    {
        loggedIn(KQ_STATUS_ONLINE);
        QSignalSpy pushed(m_model.get(), &KQ_Model_UIGlobalState::sigServerPushState);
        QSignalSpy lost(m_model.get(), &KQ_Model_UIGlobalState::sigNetDisconnected);
        emitLoginState(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING);
        QVERIFY(m_model->isDisconnected());
        QVERIFY(!idleTimer()->isActive());
        // The retries that follow are the same loss.
        emitLoginState(EN_LOGIN_STATE_RECONNECTING, EN_LOGIN_STATE_LOGGING_IN);
        emitLoginState(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_RECONNECTING);
        // Reconnecting, logging in and reconnecting again are three changes of the login state but
        // one loss, so interface and idle watch are told once.
        QCOMPARE(lost.count(), 1);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toInt(), int(KQ_STATUS_OFFLINE));
        // A call while disconnected changes nothing.
        emit XS_CallFactory::getService()->sigCalling(ZELQ_TRUE);
        QVERIFY(m_presence->uploads.isEmpty());
    }

    void reLoginRestoresTheChosenState_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("chosen");   // -1: no choice while disconnected
        QTest::addColumn<QStringList>("laterUploads");
        QTest::newRow("busy before, no choice") << 1 << -1 << QStringList{QStringLiteral("4=1")};
        QTest::newRow("online before, away chosen") << 0 << 2 << QStringList{QStringLiteral("4=2")};
        QTest::newRow("busy before, online chosen") << 1 << 0 << QStringList();
    }

    void reLoginRestoresTheChosenState()
    {
        QFETCH(int, before);
        QFETCH(int, chosen);
        QFETCH(QStringList, laterUploads);
        loggedIn(KQ_STATUS_ONLINE);
        // Set after the login, so that the model finds this state in the presence object at the
        // moment the connection goes.
        m_presence->data.status = before;
        emitLoginState(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING);
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        QSignalSpy pushed(m_model.get(), &KQ_Model_UIGlobalState::sigServerPushState);
        QSignalSpy again(m_model.get(), &KQ_Model_UIGlobalState::sigAgainConnected);
        if (chosen >= 0) {
            m_model->changeOnlineStateByUser(chosen);
            // A choice made while disconnected is kept for later and asks the service to sign in
            // again; the interface is not signalled until that has worked.
            QCOMPARE(loginOps(), QStringList{QStringLiteral("XS_LoginService::loginAgain")});
            QCOMPARE(changed.count(), 0);
        }
        // The service signs in again: logging in (still the same loss), then logged in.
        m_presence->data.status = KQ_STATUS_OFFLINE;
        // The presence object says offline by now, so the state restored below can only be the one
        // the model kept itself.
        emitLoginState(EN_LOGIN_STATE_RECONNECTING, EN_LOGIN_STATE_LOGGING_IN);
        emitLoginState(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_IN);
        const int restored = chosen >= 0 ? chosen : before;
        QVERIFY(!m_model->isDisconnected());
        QCOMPARE(again.count(), 1);
        QCOMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toInt(), restored);
        QVERIFY(idleTimer()->isActive());
        QVERIFY(m_presence->uploads.isEmpty());
        // The state is uploaded a while later, unless it is online.
        QTimer* later = m_model->findChild<QTimer*>(QStringLiteral("againLoginTimer"));
        QVERIFY(later->isActive());
        QCOMPARE(later->interval(), 3000);
        // Stopping the timer and calling its slot by hand saves three seconds a row and keeps the
        // upload from happening twice.
        later->stop();
        m_model->slotSetAgainLoginStatus();
        // Online needs no upload, hence the empty list in the third row; busy and away have to be
        // sent once more.
        QCOMPARE(m_presence->uploads, laterUploads);
    }

    void userChoicesOfOffline()
    {
        loggedIn(KQ_STATUS_ONLINE);
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        // Connected: offline logs out through the login service, and nothing else.
        m_model->changeOnlineStateByUser(KQ_STATUS_OFFLINE);
        QCOMPARE(loginOps(), QStringList{QStringLiteral("XS_LoginService::logout")});
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_presence->uploads.isEmpty());
        // Disconnected: offline does nothing at all.
        emitLoginState(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_LOGGING_OUT);
        // Logging out also counts as disconnected, and choosing offline then must not ask for a
        // login as the other states do.
        m_model->changeOnlineStateByUser(KQ_STATUS_OFFLINE);
        QCOMPARE(loginOps(), QStringList());
        QCOMPARE(changed.count(), 0);
    }

    void idleOptionsRestartTheWatch()
    {
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        loggedIn(KQ_STATUS_ONLINE);
        setting->slotsetNoActionChangeStatus(false);
        QVERIFY(!idleTimer()->isActive());
        setting->slotsetNoActionChangeStatus(true);
        QVERIFY(idleTimer()->isActive());
        // A new time applies while online.
        setting->slotsetNoActionTime(QStringLiteral("1"));
        // The new minute takes effect with no new login: 60000 ms is enough, where the 5 minutes
        // from init would have needed 300000.
        pollAfterIdle(60000);
        QCOMPARE(m_presence->uploads, QStringList{QStringLiteral("4=2")});
    }

    void ownInfoChangeIsPassedOn()
    {
        loggedIn(KQ_STATUS_ONLINE);
        QSignalSpy info(m_model.get(), &KQ_Model_UIGlobalState::sigUpdateMyInfo);
        emit XS_ContactFactory::getService()->sigContactMyInfoChanged();
        QCOMPARE(info.count(), 1);
        // A second login does not double the connections.
        m_model->initConnections();
        // initConnections has now run twice on one model. A doubled connection would bring the
        // count to 3 here instead of 2.
        emit XS_ContactFactory::getService()->sigContactMyInfoChanged();
        QCOMPARE(info.count(), 2);
    }

    void withoutOwnPresenceStatesStillReachTheInterface()
    {
        // No presence object is attached, so the model has nothing to read from or upload to. It
        // reports offline, leaves the caller's data as it was, and still passes a choice on to the
        // interface.
        m_model->initConnections();
        QCOMPARE(m_model->getMyPresenceState(), int(KQ_STATUS_OFFLINE));
        XS_PresCommData data;
        data.nickname = QStringLiteral("unchanged");
        QVERIFY(!m_model->getMyPresData(data));
        QCOMPARE(data.nickname, QStringLiteral("unchanged"));
        QSignalSpy changed(m_model.get(), &KQ_Model_UIGlobalState::sigUiChangedState);
        m_model->changeOnlineStateByUser(KQ_STATUS_BUSY);
        QCOMPARE(changed.count(), 1);
    }
};

KQ_TEST_MAIN(TestUIGlobalState)

#include "tst_kq_model_uiglobalstate.moc"
