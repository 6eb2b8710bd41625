/*
 * Controls one running conference for the signed-in user: it hands out the join control and ends
 * the conference. Outcomes mostly come back through the shared meeting store, whose signals serve
 * all conferences and are filtered here by id. Ending writes the store first, then posts the
 * announcement, then closes the conference's calls.
 */
#include "xs_localmeetingconfcontrol.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localmeetingjoincontrol.h"
#include "xs_localmeetingstore.h"

#include <QPointer>

XS_LocalMeetingConfControl::XS_LocalMeetingConfControl(const QString& confId, QObject* parent)
    : XS_MeetingConfControl(parent)
    , m_confId(confId)
{
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    connect(store, &XS_LocalMeetingStore::participantStateChanged, this, [this](const QString& id, const QString& account, int state) {
        // The account is read when the signal arrives, so a change of user after construction is
        // respected.
        if (id == m_confId && account == XS_LocalBackend::instance()->currentAccount() && state == 1)
            emit sigLoginResult(0, EN_MEETING_STATE_RUNNING);
    });
    connect(store, &XS_LocalMeetingStore::conferenceStateChanged, this, [this](const QString& id, int state) {
        if (id == m_confId && state == EN_MEETING_STATE_ENDED)
            emit sigConfHangupRst(XS_MeetingOperateRst{});
    });
}

XS_LocalMeetingConfControl::~XS_LocalMeetingConfControl() = default;

XS_MeetingJoinControlSP XS_LocalMeetingConfControl::getJoinControl()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(QStringLiteral("XS_MeetingConfControl::getJoinControl"), {m_confId});
    if (control->isGetterNull(QStringLiteral("XS_MeetingConfControl::getJoinControl")))
        return {};
    // Created at the first request and kept, so later callers share one join control.
    if (!m_join)
        m_join = QSharedPointer<XS_LocalMeetingJoinControl>::create(m_confId);
    return m_join;
}

void XS_LocalMeetingConfControl::endConference()
{
    static const QString name = QStringLiteral("XS_MeetingConfControl::endConference");
    XS_LocalControl::instance()->record(name, {m_confId});
    XS_LocalMeetingStore* store = XS_LocalMeetingStore::instance();
    const QString owner = XS_LocalBackend::instance()->currentAccount();
    const QVariantMap conf = store->row(m_confId);
    int error = 0;
    // Refused until proven otherwise: an unknown or ended conference, or a user who is not its
    // chair, leaves result 1 with error 0.
    int result = 1;
    // Only the chair ends a conference for everyone.
    if (!conf.isEmpty() && conf.value(QStringLiteral("state")).toInt() != EN_MEETING_STATE_ENDED && store->isChair(m_confId, owner))
        result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    // Presence is cleared after the state is stored; if either step fails, the caller gets a
    // failure and the calls are left alone.
    if (result == 0 && !(store->setState(m_confId, EN_MEETING_STATE_ENDED) && store->clearPresence(m_confId)))
        result = 1;
    QPointer<XS_LocalMeetingConfControl> self(this);
    const QString confId = m_confId;
    XS_LocalBackend::instance()->post(name, this, [self, confId, result, error] {
        // Success is announced through the store, not on this object, so that other listeners hear
        // it too. The constructor's handler then turns it into sigConfHangupRst; emitting that
        // here as well would report the end twice.
        if (result == 0) {
            emit XS_LocalMeetingStore::instance()->conferenceStateChanged(confId, EN_MEETING_STATE_ENDED);
        } else if (self) {
            XS_MeetingOperateRst rst;
            rst.result = 1;
            rst.errorCode = error;
            emit self->sigConfHangupRst(rst);
        }
    });
    if (result == 0) {
        if (const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active())
            calls->endConferenceCalls(m_confId, 0);
    }
}
