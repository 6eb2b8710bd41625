/*
 * Keeps the user's own presence in step with keyboard and mouse idleness, calls, the user's choice
 * and the loss of the login. initConnections() ties the services and settings to the slots; their
 * changes go through changeOnlineStateAuto(), the user's through changeOnlineStateByUser(), and
 * both tell the UI first and then upload a state that differs from ownState(). Reports from the
 * server come back through pushServerState(). While m_disconnected is set, calls are ignored and
 * the state to return to waits in m_stateToRestore until the login is back.
 */
#include "kq_model_uiglobalstate.h"

#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"
#include "kq_platform_lastinput.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_login.h"

#include <QTimer>

#include <limits>

namespace {

const char* const kTag = "trelvane";
// Milliseconds, like the three below: five minutes without input, used when the setting gives no
// positive number.
const int kDefaultThreshold = 300000;
const int kSlowPoll = 30000;
// Used once idleness has set away, so that the user's return is noticed within about a second
// instead of up to thirty.
const int kFastPoll = 1000;
const int kAgainLoginDelay = 3000;

} // namespace

// Neither timer runs yet: restartIdleTimer() starts the first, a regained login the second. Both
// are children of this object and are deleted with it.
KQ_Model_UIGlobalState::KQ_Model_UIGlobalState(QObject* parent)
    : QObject(parent)
    , m_idleTimer(new QTimer(this))
    , m_againLoginTimer(new QTimer(this))
{
    m_idleTimer->setObjectName(QStringLiteral("idleTimer"));
    m_idleTimer->setInterval(kSlowPoll);
    connect(m_idleTimer, &QTimer::timeout, this, &KQ_Model_UIGlobalState::slotCheckLastInputInfo);
    m_againLoginTimer->setObjectName(QStringLiteral("againLoginTimer"));
    m_againLoginTimer->setSingleShot(true);
    m_againLoginTimer->setInterval(kAgainLoginDelay);
    connect(m_againLoginTimer, &QTimer::timeout, this, &KQ_Model_UIGlobalState::slotSetAgainLoginStatus);
}

KQ_Model_UIGlobalState::~KQ_Model_UIGlobalState() = default;

QSharedPointer<KQ_Model_UIGlobalState> KQ_Model_UIGlobalState::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Model_UIGlobalState>();
}

void KQ_Model_UIGlobalState::initConnections()
{
    // A second login in one process must not double the connections: each is made once.
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        connect(login.data(), &XS_LoginService::sigUserStatusChanged, this, &KQ_Model_UIGlobalState::slotUserStatusChanged,
                Qt::UniqueConnection);
    if (const XS_CallServiceSP call = XS_CallFactory::getService())
        connect(call.data(), &XS_CallService::sigCalling, this, &KQ_Model_UIGlobalState::slotCalling, Qt::UniqueConnection);
    if (const XS_ContactServiceSP contact = XS_ContactFactory::getService())
        connect(contact.data(), &XS_ContactService::sigContactMyInfoChanged, this, &KQ_Model_UIGlobalState::slotUpdateMyInfo,
                Qt::UniqueConnection);
    if (const XS_PresenceServiceSP presence = XS_PresenceFactory::getService())
        attachMyPresence(presence->getMyPresence());
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    connect(setting.data(), &KQ_Model_UISetting::sigNoActionTimeChange, this, &KQ_Model_UIGlobalState::slotNoActionTimeChange,
            Qt::UniqueConnection);
    connect(setting.data(), &KQ_Model_UISetting::sigNoActionStatusChange, this, &KQ_Model_UIGlobalState::slotNoActionStatusChange,
            Qt::UniqueConnection);
    restartIdleTimer();
}

// Takes over the presence object of the current login; null detaches. Safe to repeat with the same
// object, since the connections are unique and the upload count is then kept.
void KQ_Model_UIGlobalState::attachMyPresence(const XS_PresMyPresenceSP& myPresence)
{
    if (m_myPresence && m_myPresence != myPresence)
        disconnect(m_myPresence.data(), nullptr, this, nullptr);
    // Answers to uploads made on the former object no longer arrive here. A count left above zero
    // would make ownState() go on returning m_uploadedState.
    if (m_myPresence != myPresence)
        m_unansweredUploads = 0;
    m_myPresence = myPresence;
    if (!m_myPresence)
        return;
    // Connected before the change to online below, so that the answer to that upload is counted.
    connect(m_myPresence.data(), &XS_PresMyPresence::sigUpdateMyInfoRst, this, &KQ_Model_UIGlobalState::slotUploadAnswered,
            Qt::UniqueConnection);
    // Every login starts online.
    if (getMyPresenceState() != KQ_STATUS_ONLINE)
        changeOnlineStateAuto(KQ_STATUS_ONLINE);
    connect(m_myPresence.data(), &XS_PresMyPresence::sigPresMyInfoChanged, this, &KQ_Model_UIGlobalState::slotPresMyInfoChanged,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

bool KQ_Model_UIGlobalState::isDisconnected() const
{
    return m_disconnected;
}

int KQ_Model_UIGlobalState::getMyPresenceState()
{
    if (!m_myPresence)
        return KQ_STATUS_OFFLINE;
    return m_myPresence->getMyData().status;
}

bool KQ_Model_UIGlobalState::getMyPresData(XS_PresCommData& out)
{
    if (!m_myPresence)
        return false;
    out = m_myPresence->getMyData();
    return true;
}

void KQ_Model_UIGlobalState::pushServerState(int state)
{
    // Anything else is reported as offline: 3, for example, is emitted as 4.
    const bool shown = state == KQ_STATUS_ONLINE || state == KQ_STATUS_BUSY || state == KQ_STATUS_AWAY;
    emit sigServerPushState(shown ? state : int(KQ_STATUS_OFFLINE));
}

void KQ_Model_UIGlobalState::stopIdleTimer()
{
    m_lastInputTick = 0;
    m_idleTimer->stop();
}

// Reads the settings afresh, so it serves both to start the poll and to apply a changed setting;
// with the feature switched off it stops the poll.
void KQ_Model_UIGlobalState::restartIdleTimer()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting->getNoActionChangeStatus()) {
        stopIdleTimer();
        return;
    }
    // Minutes as text; counted in 64 bits so that a huge number cannot overflow.
    const qint64 threshold = qint64(setting->getNoActionTime().toInt()) * 60000;
    // "5" gives 300000 ms. "0" or text that is no number gives 0 and so the default. "40000" would
    // be 2400000000 ms, more than an int holds, and is capped.
    if (threshold <= 0)
        m_idleThreshold = kDefaultThreshold;
    else
        m_idleThreshold = int(qMin<qint64>(threshold, std::numeric_limits<int>::max()));
    if (m_pollInterval <= 0)
        m_pollInterval = kSlowPoll;
    // Idle time is counted from the last input, not from this restart, so restarting does not put
    // off going away.
    m_lastInputTick = quint32(getLastInputTick());
    m_idleTimer->start(m_pollInterval);
}

// One poll: a changed tick means input since the last look and ends away; otherwise a long enough
// gap turns online into away. A tick of -1 skips the poll.
void KQ_Model_UIGlobalState::slotCheckLastInputInfo()
{
    const int tick = getLastInputTick();
    if (tick == -1)
        return;
    if (quint32(tick) != m_lastInputTick) {
        m_lastInputTick = quint32(tick);
        if (getMyPresenceState() == KQ_STATUS_AWAY) {
            changeOnlineStateAuto(KQ_STATUS_ONLINE);
            if (m_pollInterval == kFastPoll) {
                // Set before the restart, which starts the timer with this interval.
                m_pollInterval = kSlowPoll;
                restartIdleTimer();
            }
            return;
        }
    }
    // Unsigned 32-bit difference: right across the wrap of the tick.
    const quint32 idle = getTickCount() - m_lastInputTick;
    // Only online turns into away, so busy stays. With a threshold of 300000 ms and the slow poll,
    // away comes 300 to about 330 seconds after the last input.
    if (idle >= quint32(m_idleThreshold) && getMyPresenceState() == KQ_STATUS_ONLINE) {
        changeOnlineStateAuto(KQ_STATUS_AWAY);
        if (m_pollInterval == kSlowPoll) {
            m_pollInterval = kFastPoll;
            restartIdleTimer();
        }
    }
}

// Needs m_myPresence to be set, which the callers check. Only an upload accepted with 0 is
// recorded, so a refused one leaves ownState() as it was.
void KQ_Model_UIGlobalState::uploadState(int state)
{
    if (m_myPresence->uploadMyInfo(EN_PRES_FIELD_STATUS, QString::number(state)) != 0)
        return;
    m_uploadedState = state;
    ++m_unansweredUploads;
}

// Counts answers without looking at the result, so a failed upload also stops being pending. The
// check against zero keeps an answer that was not counted here from making the number negative.
void KQ_Model_UIGlobalState::slotUploadAnswered(ZELQ_ULONG field, ZELQ_ULONG)
{
    if (field == EN_PRES_FIELD_STATUS && m_unansweredUploads > 0)
        --m_unansweredUploads;
}

// The state last sent while an answer is still due, else the one the presence object holds. After
// uploads of busy and then away, the first answer leaves one pending and this still gives away.
int KQ_Model_UIGlobalState::ownState()
{
    return m_unansweredUploads > 0 ? m_uploadedState : getMyPresenceState();
}

void KQ_Model_UIGlobalState::changeOnlineStateAuto(int state)
{
    // Remembered before anything changes, so that slotCalling() can go back to it. That slot
    // passes this very member in, which works because state is a copy.
    m_stateBeforeAuto = ownState();
    emit sigUiChangedState(state);
    if (m_myPresence && state != m_stateBeforeAuto)
        uploadState(state);
}

void KQ_Model_UIGlobalState::changeOnlineStateByUser(int state)
{
    static const char* const fn = "KQ_Model_UIGlobalState::changeOnlineStateByUser";
    if (m_disconnected) {
        if (state == KQ_STATUS_OFFLINE)
            return;
        if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
            login->loginAgain();
        ZELQ_LogInfoStr(kTag, "%s user set loginagain ", fn);
        // Kept until slotUserStatusChanged() sees the login succeed, which then shows it and has
        // it uploaded.
        m_stateToRestore = state;
        return;
    }
    if (state == KQ_STATUS_OFFLINE) {
        if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
            login->logout();
        ZELQ_LogInfoStr(kTag, "%s user set loginout ", fn);
        return;
    }
    // With the poll stopped, the next key press does not turn an away the user chose back into
    // online.
    if (state == KQ_STATUS_ONLINE)
        restartIdleTimer();
    else
        stopIdleTimer();
    emit sigUiChangedState(state);
    // Compared with ownState() rather than the presence data: if busy is sent but unanswered and
    // the user picks online, the data may still say online, and the choice would not be uploaded.
    if (m_myPresence && state != ownState())
        uploadState(state);
}

void KQ_Model_UIGlobalState::slotCalling(ZELQ_BOOL calling)
{
    if (m_disconnected)
        return;
    // A call that starts while online uploads busy, and its end goes back to online.
    if (calling)
        changeOnlineStateAuto(KQ_STATUS_BUSY);
    else
        changeOnlineStateAuto(m_stateBeforeAuto);
}

void KQ_Model_UIGlobalState::slotUserStatusChanged(int oldStatus, int newStatus, int reason)
{
    Q_UNUSED(reason)
    static const char* const fn = "KQ_Model_UIGlobalState::slotUserStatusChanged";
    ZELQ_LogInfoStr(kTag, "%s enter iOldStatus:%d  iNewStatus:%d", fn, oldStatus, newStatus);
    // Leaving the logged-in state, or switching between reconnecting and logging in, counts as
    // lost. A first login matches neither this nor the branch for a regained one, so it is only
    // logged.
    const bool lost = (oldStatus == EN_LOGIN_STATE_LOGGED_IN
                       && (newStatus == EN_LOGIN_STATE_RECONNECTING || newStatus == EN_LOGIN_STATE_LOGGING_IN
                           || newStatus == EN_LOGIN_STATE_LOGGING_OUT))
        || (oldStatus == EN_LOGIN_STATE_RECONNECTING && newStatus == EN_LOGIN_STATE_LOGGING_IN)
        || (oldStatus == EN_LOGIN_STATE_LOGGING_IN && newStatus == EN_LOGIN_STATE_RECONNECTING);
    if (lost) {
        stopIdleTimer();
        // Only the first loss takes the state to restore: the retries that follow (and the
        // log-in a user's choice starts) would otherwise replace it, and the user's choice with it.
        if (!m_disconnected) {
            m_stateToRestore = getMyPresenceState();
            ZELQ_LogInfoStr(kTag, "%s offline  statusBeforoffline:%d", fn, m_stateToRestore);
            emit sigServerPushState(KQ_STATUS_OFFLINE);
            emit sigNetDisconnected();
            ZELQ_LogInfoStr(kTag, "%s disconnected, status is offline", fn);
        }
        m_disconnected = true;
        return;
    }
    if (newStatus == EN_LOGIN_STATE_LOGGED_IN && m_disconnected) {
        m_disconnected = false;
        ZELQ_LogInfoStr(kTag, "%s loginagain OK  set curstatus:%d", fn, m_stateToRestore);
        emit sigAgainConnected();
        pushServerState(m_stateToRestore);
        restartIdleTimer();
        // The state is shown at once but uploaded three seconds later, by
        // slotSetAgainLoginStatus().
        m_againLoginTimer->start();
        return;
    }
    ZELQ_LogInfoStr(kTag, "%s leave", fn);
}

void KQ_Model_UIGlobalState::slotSetAgainLoginStatus()
{
    static const char* const fn = "KQ_Model_UIGlobalState::slotSetAgainLoginStatus";
    ZELQ_LogInfoStr(kTag, "%s enter", fn);
    // Online is not uploaded here; attachMyPresence() already treats it as the state a login
    // starts in.
    if (m_stateToRestore != KQ_STATUS_ONLINE && m_myPresence) {
        ZELQ_LogInfoStr(kTag, "%s ZELQ_PresUploadMyInfo", fn);
        uploadState(m_stateToRestore);
    }
    ZELQ_LogInfoStr(kTag, "%s leave", fn);
}

void KQ_Model_UIGlobalState::slotPresMyInfoChanged(XS_PresMyData data)
{
    pushServerState(data.status);
}

// The new value is read from the settings by restartIdleTimer(). In other states the poll is left
// alone, since restarting it would undo the stop made for a state the user chose.
void KQ_Model_UIGlobalState::slotNoActionTimeChange(QString minutes)
{
    Q_UNUSED(minutes)
    if (getMyPresenceState() == KQ_STATUS_ONLINE)
        restartIdleTimer();
}

void KQ_Model_UIGlobalState::slotNoActionStatusChange(bool on)
{
    Q_UNUSED(on)
    restartIdleTimer();
}

void KQ_Model_UIGlobalState::slotUpdateMyInfo()
{
    emit sigUpdateMyInfo();
}
