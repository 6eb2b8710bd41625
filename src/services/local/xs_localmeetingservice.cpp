/*
 * Hands out the meeting objects of the signed-in user and lets the user join a conference by id
 * and password. The two managers are made on first request and kept, searches are new on each
 * call, and conference controls are shared while somebody holds them. Each getter that returns an
 * object first asks the control object whether it must answer null. Joining checks the store, then
 * starts the call, and only then reports the result through the backend's post.
 */
#include "xs_localmeetingservice.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localcallservice.h"
#include "xs_localconfterminalsearch.h"
#include "xs_localmeetingconfcontrol.h"
#include "xs_localmeetinghistorysearch.h"
#include "xs_localmeetingschedulemanager.h"
#include "xs_localmeetingstore.h"
#include "xs_localmeetingtemplatemanager.h"

#include <QPointer>

namespace {

QString meetingServiceOp(const char* name)
{
    return QStringLiteral("XS_MeetingService::") + QLatin1String(name);
}

} // namespace

XS_LocalMeetingService::XS_LocalMeetingService(QObject* parent)
    : XS_MeetingService(parent)
{
}

XS_LocalMeetingService::~XS_LocalMeetingService() = default;

QVector<int> XS_LocalMeetingService::getMediaTypes()
{
    XS_LocalControl::instance()->record(meetingServiceOp("getMediaTypes"), {});
    if (!XS_LocalBackend::instance()->isReady())
        return {};
    return XS_LocalMeetingStore::instance()->mediaTypes();
}

XS_MeetingScheduleManagerSP XS_LocalMeetingService::getScheduleManager()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(meetingServiceOp("getScheduleManager"), {});
    // Checked before anything is made or returned: a manager that already exists stays in
    // m_schedule and is handed out again, with its refresh timer as it was, once the switch is
    // off.
    if (control->isGetterNull(meetingServiceOp("getScheduleManager")))
        return {};
    if (!m_schedule)
        m_schedule = QSharedPointer<XS_LocalMeetingScheduleManager>::create();
    return m_schedule;
}

XS_MeetingTemplateManagerSP XS_LocalMeetingService::getTemplateManager()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(meetingServiceOp("getTemplateManager"), {});
    if (control->isGetterNull(meetingServiceOp("getTemplateManager")))
        return {};
    // Kept for the lifetime of the service, so repeated calls give the same manager.
    if (!m_templates)
        m_templates = QSharedPointer<XS_LocalMeetingTemplateManager>::create();
    return m_templates;
}

XS_MeetingHistorySearchSP XS_LocalMeetingService::createHistorySearch()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(meetingServiceOp("createHistorySearch"), {});
    if (control->isGetterNull(meetingServiceOp("createHistorySearch")))
        return {};
    // The service keeps no reference, so the search lives exactly as long as the caller holds it,
    // and two callers never share results.
    return QSharedPointer<XS_LocalMeetingHistorySearch>::create();
}

XS_ConfTerminalSearchSP XS_LocalMeetingService::createTerminalSearch()
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(meetingServiceOp("createTerminalSearch"), {});
    if (control->isGetterNull(meetingServiceOp("createTerminalSearch")))
        return {};
    return QSharedPointer<XS_LocalConfTerminalSearch>::create();
}

void XS_LocalMeetingService::joinConference(const QString& confIdOrNumber, const QString& password, int origin)
{
    static const QString name = meetingServiceOp("joinConference");
    // The call is recorded with a placeholder, so the password does not end up in the record.
    XS_LocalControl::instance()->record(name, {confIdOrNumber, QStringLiteral("<hidden>"), origin});
    XS_LocalMeetingStore* meetings = XS_LocalMeetingStore::instance();
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    // A number may be the access number followed by the conference id.
    QString confId = confIdOrNumber.trimmed();
    const QString access = meetings->accessNumber();
    if (confId.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
        confId = confId.mid(4);
    // The text is first tried as an id itself, and the access number is cut off only when no such
    // conference exists. For example, "tel:", the access number and C30001 in one string lose both
    // prefixes and leave C30001.
    if (!access.isEmpty() && confId.startsWith(access) && meetings->row(confId).isEmpty())
        confId = confId.mid(access.size());
    // Before the backend is ready every conference counts as unknown.
    const QVariantMap conf = backend->isReady() ? meetings->row(confId) : QVariantMap();
    int result = 1;
    // The starting value serves both an unknown conference and a wrong password, so the two look
    // alike to the caller.
    int error = EN_MEETING_ERR_AUTHENTICATION;
    if (!conf.isEmpty()) {
        // An empty entry never matches, not even when a stored password is empty.
        const bool passwordOk = !password.isEmpty()
            && (password == conf.value(QStringLiteral("chairPassword")).toString() || password == conf.value(QStringLiteral("guestPassword")).toString());
        // Ended and locked are tested before the password, so these reasons are reported even when
        // the password is wrong.
        if (conf.value(QStringLiteral("state")).toInt() == EN_MEETING_STATE_ENDED)
            error = EN_MEETING_ERR_CONF_ENDED;
        else if (meetings->isLocked(confId))
            error = EN_MEETING_ERR_CONF_LOCKED;
        else if (passwordOk)
            result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    }
    // The call is started before the answer is posted, so success means that the call service
    // accepted the join. When it is absent or declines, the result is 1 with error 0, as none of
    // the meeting errors above applies.
    if (result == 0) {
        const QSharedPointer<XS_LocalCallService> calls = XS_LocalCallService::active();
        if (!calls || !calls->joinConferenceCall(confId, true)) {
            result = 1;
            error = 0;
        }
    }
    QPointer<XS_LocalMeetingService> self(this);
    backend->post(name, this, [self, result, error] {
        if (self)
            emit self->sigJoinResult(result, result == 0 ? 0 : error);
    });
}

XS_MeetingConfControlSP XS_LocalMeetingService::getConfControl(const QString& confId)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(meetingServiceOp("getConfControl"), {confId});
    // An unknown conference gives null rather than a control with nothing behind it; ended ones
    // still have a row and get their control.
    if (control->isGetterNull(meetingServiceOp("getConfControl")) || !XS_LocalBackend::instance()->isReady()
        || XS_LocalMeetingStore::instance()->row(confId).isEmpty())
        return {};
    if (const QSharedPointer<XS_LocalMeetingConfControl> live = liveControl(confId))
        return live;
    auto made = QSharedPointer<XS_LocalMeetingConfControl>::create(confId);
    // Held weakly: the control goes away with its last user, and the next request makes a new one
    // in its place.
    m_controls.insert(confId, made);
    return made;
}

QSharedPointer<XS_LocalMeetingConfControl> XS_LocalMeetingService::liveControl(const QString& confId) const
{
    // A conference without an entry yields an empty weak pointer and so null; the lookup adds
    // nothing to the hash.
    return m_controls.value(confId).toStrongRef();
}
