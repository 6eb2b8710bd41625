/*
 * Gives the signed-in user a filtered view of the meeting store and turns bookings and timer ticks
 * into changes there. Store signals pass through concerns() before they are relayed, except
 * removals. Requests do their store work during the call and report the outcome through the
 * backend's post. Conference objects are handed out by getConf() and remembered only weakly, so
 * callers own their lifetime.
 */
#include "xs_localmeetingschedulemanager.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localimstore.h"
#include "xs_localmeetingscheduledconf.h"
#include "xs_localmeetingstore.h"
#include "xs_localpeers.h"
#include "xs_localworld.h"

#include <QPointer>

namespace {

QString scheduleManagerOp(const char* name)
{
    return QStringLiteral("XS_MeetingScheduleManager::") + QLatin1String(name);
}

} // namespace

XS_LocalMeetingScheduleManager::XS_LocalMeetingScheduleManager(QObject* parent)
    : XS_MeetingScheduleManager(parent)
{
    m_timer.setSingleShot(false);
    // A tick goes through post under the same operation name as the first round started by
    // refresh(). The QPointer covers a manager that is destroyed before the posted function runs.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        QPointer<XS_LocalMeetingScheduleManager> self(this);
        XS_LocalBackend::instance()->post(scheduleManagerOp("refresh"), this, [self] {
            if (self)
                self->refreshRound();
        });
    });
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    connect(store, &XS_LocalMeetingStore::conferenceAdded, this, [this](const QString& id) {
        if (concerns(id))
            emit sigNewConferenceScheduled(id);
    });
    // Relayed without concerns(): that check looks up the conference's row, and once the row is
    // gone it would answer false and swallow the removal.
    connect(store, &XS_LocalMeetingStore::conferenceRemoved, this, [this](const QString& id) { emit sigConferenceCanceled(id); });
    connect(store, &XS_LocalMeetingStore::conferenceChanged, this, [this](const QString& id) {
        if (concerns(id))
            emit sigConfInfoChanged(id);
    });
    connect(store, &XS_LocalMeetingStore::conferenceStateChanged, this, [this](const QString& id, int state) {
        if (concerns(id))
            emit sigStateChanged(id, state);
    });
}

XS_LocalMeetingScheduleManager::~XS_LocalMeetingScheduleManager() = default;

// Ended conferences still count here, unlike in the store's conferencesOf(), so the change to the
// ended state is still announced to those involved.
bool XS_LocalMeetingScheduleManager::concerns(const QString& confId)
{
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    if (owner.isEmpty() || !XS_LocalBackend::instance()->isReady())
        return false;
    const QVariantMap row = store->row(confId);
    // The owner is compared as stored, while isChair() and takesPart() bring numbers to canonical
    // form first.
    return !row.isEmpty()
        && (row.value(QStringLiteral("owner")).toString() == owner || store->isChair(confId, owner) || store->takesPart(confId, owner));
}

QList<XS_MeetingScheduledConfSP> XS_LocalMeetingScheduleManager::getConfList()
{
    XS_LocalControl::instance()->record(scheduleManagerOp("getConfList"), {});
    QList<XS_MeetingScheduledConfSP> out;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return out;
    // Going through getConf() makes the list share its objects with callers that already hold one.
    // It can return null, and such entries are left out.
    for (const QString& id : XS_LocalMeetingStore::instance()->conferencesOf(backend->currentAccount()))
        if (const XS_MeetingScheduledConfSP conf = getConf(id))
            out.append(conf);
    return out;
}

XS_MeetingScheduledConfSP XS_LocalMeetingScheduleManager::getConf(const QString& confId)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    if (control->isGetterNull(scheduleManagerOp("getConf")) || confId.isEmpty() || !concerns(confId))
        return {};
    // As long as somebody holds the object, every caller gets that same one. After the last holder
    // lets go, the weak entry yields null and is overwritten below.
    if (const QSharedPointer<XS_LocalMeetingScheduledConf> live = m_confs.value(confId).toStrongRef())
        return live;
    auto conf = QSharedPointer<XS_LocalMeetingScheduledConf>::create(confId);
    m_confs.insert(confId, conf);
    return conf;
}

void XS_LocalMeetingScheduleManager::book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved)
{
    static const QString name = scheduleManagerOp("book");
    // The whole record and the participants, for tests that check what a window booked.
    XS_LocalControl::instance()->record(name, {QVariant::fromValue(info), QVariant::fromValue(parts), reserved});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = backend->currentAccount();
    // Only decides which result signal is sent; the group signal carries no conference id.
    const bool group = info.immediate && info.multiPartyFlag == 1;
    XS_MeetingManageConfInfo wanted = info;
    // The chair is settled before the check, so a participant marked as chair satisfies the rule
    // that a booked conference names one, even when the record's own chair number is blank.
    wanted.chairNumber = XS_LocalMeetingStore::chosenChair(info.chairNumber, parts);
    int error = owner.isEmpty() || !backend->isReady() ? int(EN_MEETING_ERR_BOOK_FAILED) : store->refusal(wanted, int(parts.size()));
    // The control's prepared result is asked for only when the booking passed the checks, so a
    // real refusal is never overridden.
    int result = error ? 1 : XS_LocalControl::instance()->resultOr(name, 0, &error);
    QString confId;
    if (result == 0) {
        wanted.state = wanted.immediate ? EN_MEETING_STATE_RUNNING : EN_MEETING_STATE_NOT_STARTED;
        // refreshRound() skips conferences without a valid start, so an ad-hoc one stored without
        // it would never be ended there.
        if (wanted.immediate && !wanted.startTime.isValid())
            wanted.startTime = backend->now();
        confId = store->create(owner, wanted, parts, QString());
        if (confId.isEmpty()) {
            result = 1;
            error = EN_MEETING_ERR_BOOK_FAILED;
        }
    }
    QPointer<XS_LocalMeetingScheduleManager> self(this);
    backend->post(name, this, [self, group, result, error, confId] {
        XS_MeetingOperateRst rst;
        rst.result = result;
        rst.errorCode = result == 0 ? 0 : error;
        if (self) {
            if (group)
                emit self->sigGroupScheduleRst(rst);
            else
                emit self->sigScheduleRst(rst, confId);
        }
        // Comes after the result signal, so the booker learns the outcome before the constructor's
        // connection announces the new conference.
        if (result == 0)
            emit XS_LocalMeetingStore::instance()->conferenceAdded(confId);
    });
    if (result != 0 || !wanted.immediate)
        return;
    // An ad-hoc conference runs at once: the user enters it and the others are called.
    const QString chair = backend->canonical(store->row(confId).value(QStringLiteral("chairNumber")).toString());
    // The owner and the chair are not marked as being called. Participant numbers are stored as
    // they were given, so both they and the chair are made canonical before comparing.
    for (const XS_MeetingManagePartInfo& p : store->participants(confId)) {
        const QString who = backend->canonical(p.number);
        if (who != owner && who != chair)
            store->setParticipantState(confId, who, 2);
    }
    if (const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active())
        calls->joinConferenceCall(confId, true);
    XS_LocalPeers::instance()->conferenceStarted(confId);
}

void XS_LocalMeetingScheduleManager::refresh(int seconds)
{
    // A running timer is restarted with the new interval. Zero or negative seconds become 1, since
    // a zero interval would fire on every pass of the event loop; 30 gives 30000 ms.
    XS_LocalControl::instance()->record(scheduleManagerOp("refresh"), {seconds});
    // Each round ends with sigRefurbishRst; the first one at once.
    m_timer.start(qMax(1, seconds) * 1000);
    QPointer<XS_LocalMeetingScheduleManager> self(this);
    XS_LocalBackend::instance()->post(scheduleManagerOp("refresh"), this, [self] {
        if (self)
            self->refreshRound();
    });
}

// Stops further ticks only; a round already handed to post is not called back.
void XS_LocalMeetingScheduleManager::stopRefresh()
{
    XS_LocalControl::instance()->record(scheduleManagerOp("stopRefresh"), {});
    m_timer.stop();
}

void XS_LocalMeetingScheduleManager::refreshRound()
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    if (backend->isReady()) {
        const QDateTime now = backend->now();
        const QString owner = backend->currentAccount();
        const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
        for (const QString& id : store->conferencesOf(owner)) {
            const XS_MeetingManageConfInfo info = XS_LocalMeetingStore::infoOf(store->row(id));
            // The end is the start plus the duration: 10:00 with 45 minutes is due from exactly
            // 10:45:00 on. A conference without a valid start is never due.
            if (!info.startTime.isValid() || info.startTime.addSecs(qint64(info.duration) * 60) > now)
                continue;
            // Past its end: a conference nobody attends any more is over.
            bool inCall = false;
            if (calls)
                for (const XS_LocalCallCallSP& c : calls->calls())
                    inCall = inCall || c->setup().confId == id;
            // A call of the user keeps an overdue conference alive until a later round. If the
            // state cannot be written, nothing is cleared or announced.
            if (inCall || !store->setState(id, EN_MEETING_STATE_ENDED))
                continue;
            // Presence is cleared before the signal, so listeners that read the store find the
            // conference ended and empty.
            store->clearPresence(id);
            emit store->conferenceStateChanged(id, EN_MEETING_STATE_ENDED);
        }
    }
    // Sent even when the backend is not ready and no conference was looked at, so each round is
    // answered.
    emit sigRefurbishRst();
}
