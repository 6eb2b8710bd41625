/*
 * Represents one scheduled conference by its id and lets the signed-in user show, change, join or
 * cancel it. Its details are read from the meeting store on demand. An operation records itself,
 * settles its result at once and reports it through postResult(), so callers learn the outcome
 * from a signal. Changes and cancellations that succeed are also announced through the store,
 * which lets other objects for the same conference follow.
 */
#include "xs_localmeetingscheduledconf.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localmeetingstore.h"
#include "xs_localworld.h"

#include <QPointer>

namespace {

// The same full name is used to record an operation, to look up its result and to post its answer,
// so it is built in one place.
QString scheduledConfOp(const char* name)
{
    return QStringLiteral("XS_MeetingScheduledConf::") + QLatin1String(name);
}

} // namespace

XS_LocalMeetingScheduledConf::XS_LocalMeetingScheduledConf(const QString& confId, QObject* parent)
    : XS_MeetingScheduledConf(parent)
    , m_confId(confId)
{
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    // The store signals for all conferences, so the id has to be compared.
    connect(store, &XS_LocalMeetingStore::conferenceStateChanged, this, [this](const QString& id, int state) {
        if (id == m_confId)
            emit sigStateChanged(state);
    });
    connect(store, &XS_LocalMeetingStore::conferenceChanged, this, [this](const QString& id) {
        if (id == m_confId)
            emit sigConfInfoChanged();
    });
}

XS_LocalMeetingScheduledConf::~XS_LocalMeetingScheduledConf() = default;

QString XS_LocalMeetingScheduledConf::getConfId()
{
    return m_confId;
}

// The last details read are kept, so a cancelled conference, whose row is gone, or a backend that
// is not ready still yields them. Before any successful read they are the defaults.
XS_MeetingManageConfInfo XS_LocalMeetingScheduledConf::getConfInfo()
{
    if (XS_LocalBackend::instance()->isReady()) {
        const QVariantMap row = XS_LocalMeetingStore::instance()->row(m_confId);
        if (!row.isEmpty())
            m_last = XS_LocalMeetingStore::infoOf(row);
    }
    return m_last;
}

// Unlike the details, participants have no kept copy: the list is empty while the backend is not
// ready.
QVector<XS_MeetingManagePartInfo> XS_LocalMeetingScheduledConf::getParticipants()
{
    if (!XS_LocalBackend::instance()->isReady())
        return {};
    return XS_LocalMeetingStore::instance()->participants(m_confId);
}

int XS_LocalMeetingScheduledConf::getState()
{
    return getConfInfo().state;
}

// Asked afresh on every call, since both the chair and the signed-in account can change.
int XS_LocalMeetingScheduledConf::isChairman()
{
    return XS_LocalMeetingStore::instance()->isChair(m_confId, XS_LocalBackend::instance()->currentAccount()) ? 1 : 0;
}

// The short name picks the signal. Names other than display, modify and join end in
// sigCancelResult, so a new operation needs its own branch here.
void XS_LocalMeetingScheduledConf::postResult(const char* name, int result, int error)
{
    QPointer<XS_LocalMeetingScheduledConf> self(this);
    const QString which = QLatin1String(name);
    XS_LocalBackend::instance()->post(scheduledConfOp(name), this, [self, which, result, error] {
        if (!self)
            return;
        XS_MeetingOperateRst rst;
        rst.result = result;
        rst.errorCode = error;
        if (which == QLatin1String("display"))
            emit self->sigDispayResult(rst);
        else if (which == QLatin1String("modify"))
            emit self->sigModifyResult(rst);
        else if (which == QLatin1String("join"))
            emit self->sigJoinResult(rst);
        else
            emit self->sigCancelResult(rst);
    });
}

void XS_LocalMeetingScheduledConf::display(int mode)
{
    XS_LocalControl::instance()->record(scheduledConfOp("display"), {m_confId, mode});
    int error = 0;
    // A conference without a row fails with error 0, and the control is then not asked for a
    // result.
    int result = XS_LocalMeetingStore::instance()->row(m_confId).isEmpty() ? 1 : XS_LocalControl::instance()->resultOr(scheduledConfOp("display"), 0, &error);
    postResult("display", result, error);
}

void XS_LocalMeetingScheduledConf::modify(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts)
{
    static const QString name = scheduledConfOp("modify");
    XS_LocalControl::instance()->record(name, {m_confId, QVariant::fromValue(info), QVariant::fromValue(parts)});
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    const QVariantMap row = store->row(m_confId);
    int result = 1;
    int error = 0;
    // The chair changes a conference that has not begun.
    if (!row.isEmpty() && store->isChair(m_confId, owner) && row.value(QStringLiteral("state")).toInt() < EN_MEETING_STATE_RUNNING) {
        XS_MeetingManageConfInfo wanted = info;
        // An empty chair number in the request keeps the stored chair as the candidate, so a
        // change of subject alone need not name one.
        wanted.chairNumber = XS_LocalMeetingStore::chosenChair(
            info.chairNumber.isEmpty() ? row.value(QStringLiteral("chairNumber")).toString() : info.chairNumber, parts);
        // The check runs on the wanted values with the chair filled in. A refusal leaves result at
        // 1 and passes its code on, and nothing is written.
        error = store->refusal(wanted, int(parts.size()));
        if (error == 0)
            result = XS_LocalControl::instance()->resultOr(name, 0, &error);
        if (result == 0 && !store->modify(m_confId, wanted, parts))
            result = 1;
    }
    postResult("modify", result, error);
    if (result == 0) {
        const QString confId = m_confId;
        // Posted without this object as context and with the id by value, so the news to other
        // listeners does not depend on this object living on.
        XS_LocalBackend::instance()->post(name, nullptr, [confId] { emit XS_LocalMeetingStore::instance()->conferenceChanged(confId); });
    }
}

void XS_LocalMeetingScheduledConf::join()
{
    static const QString name = scheduledConfOp("join");
    XS_LocalControl::instance()->record(name, {m_confId});
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    const QVariantMap row = store->row(m_confId);
    int result = 1;
    // This error stands for both an unknown conference and a user who is neither chair nor
    // participant.
    int error = EN_MEETING_ERR_AUTHENTICATION;
    // Ended is tested before locked, so a conference that is both reports that it has ended.
    if (!row.isEmpty() && row.value(QStringLiteral("state")).toInt() == EN_MEETING_STATE_ENDED)
        error = EN_MEETING_ERR_CONF_ENDED;
    else if (!row.isEmpty() && store->isLocked(m_confId))
        error = EN_MEETING_ERR_CONF_LOCKED;
    else if (!row.isEmpty() && (store->isChair(m_confId, owner) || store->takesPart(m_confId, owner)))
        result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    if (result == 0) {
        const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
        // Permission alone is not enough: without an active call service, or if the call cannot be
        // joined, the join fails with error 0.
        if (!calls || !calls->joinConferenceCall(m_confId, true)) {
            result = 1;
            error = 0;
        }
    }
    // On success the error is forced to 0, because the variable may still hold the authentication
    // code it started with.
    postResult("join", result, result == 0 ? 0 : error);
}

void XS_LocalMeetingScheduledConf::cancel()
{
    static const QString name = scheduledConfOp("cancel");
    XS_LocalControl::instance()->record(name, {m_confId});
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    const QVariantMap row = store->row(m_confId);
    int result = 1;
    int error = 0;
    // The chair cancels a conference that has not begun; it leaves the lists and the history.
    if (!row.isEmpty() && store->isChair(m_confId, owner) && row.value(QStringLiteral("state")).toInt() < EN_MEETING_STATE_RUNNING)
        result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    if (result == 0) {
        XS_LocalWorld& world = XS_LocalBackend::instance()->world();
        const QVariantMap binds{{QStringLiteral("c"), m_confId}};
        // Participants and attendance go before the conference they refer to. The first failing
        // statement stops the chain and makes the transaction's function return false, which is
        // reported as result 1.
        const bool ok = world.transaction([&] {
            return world.exec(QStringLiteral("DELETE FROM conference_participants WHERE conferenceId = :c"), binds)
                && world.exec(QStringLiteral("DELETE FROM conference_attendance WHERE conferenceId = :c"), binds)
                && world.exec(QStringLiteral("DELETE FROM conferences WHERE conferenceId = :c"), binds);
        });
        if (!ok)
            result = 1;
    }
    postResult("cancel", result, error);
    if (result == 0) {
        const QString confId = m_confId;
        // Listeners get conferenceRemoved rather than a state change, as there is no row left to
        // read a state from.
        XS_LocalBackend::instance()->post(name, nullptr, [confId] { emit XS_LocalMeetingStore::instance()->conferenceRemoved(confId); });
    }
}
