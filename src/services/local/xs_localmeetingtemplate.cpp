/*
 * Reads and changes one stored conference template, found by owner and id in the world's tables
 * templates and template_participants. getInfo and getParticipants answer at once from the
 * database. display and modify settle their outcome before returning, modify having written its
 * rows by then, and pass the result to backend->post, whose callback emits the signals. The
 * manager checks a change and writes the participants; it is held through a QPointer, as callers
 * may keep a template after the manager is gone.
 */
#include "xs_localmeetingtemplate.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localmeetingtemplatemanager.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

namespace {

using XS_LocalShared::k;

QString templateOp(const char* name)
{
    return QStringLiteral("XS_MeetingTemplate::") + QLatin1String(name);
}

} // namespace

XS_LocalMeetingTemplate::XS_LocalMeetingTemplate(XS_LocalMeetingTemplateManager* manager, const QString& owner, int id)
    : m_manager(manager)
    , m_owner(owner)
    , m_id(id)
{
    // getInfo may hand out this record before a first read has succeeded, so the id is set from
    // the start.
    m_last.id = id;
}

XS_LocalMeetingTemplate::~XS_LocalMeetingTemplate() = default;

int XS_LocalMeetingTemplate::getId()
{
    return m_id;
}

// Refreshes m_last from the row and returns it. When the backend is not ready or the row is gone,
// the values of the last successful read come back, so an answer here does not prove that the
// template still exists.
XS_MeetingTemplateInfo XS_LocalMeetingTemplate::getInfo()
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return m_last;
    const QVariantMap r = backend->world().selectOne(QStringLiteral("SELECT * FROM templates WHERE owner = :o AND id = :i"),
                                                     {{k("o"), m_owner}, {k("i"), m_id}});
    if (r.isEmpty())
        return m_last;
    m_last.id = m_id;
    m_last.name = r.value(k("name")).toString();
    m_last.subject = r.value(k("subject")).toString();
    m_last.mediaType = r.value(k("mediaType")).toInt();
    m_last.duration = r.value(k("duration")).toInt();
    m_last.attendeeCount = r.value(k("attendeeCount")).toInt();
    m_last.language = r.value(k("language")).toString();
    m_last.presetCode = r.value(k("presetCode")).toInt();
    return m_last;
}

// Keeps no copy, unlike getInfo: an empty list means no participants or a backend that is not
// ready. The order is the list index storeParticipants wrote as position.
QList<XS_MeetingManagePartInfo> XS_LocalMeetingTemplate::getParticipants()
{
    QList<XS_MeetingManagePartInfo> out;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return out;
    const QList<QVariantMap> rows = backend->world().select(
        QStringLiteral("SELECT * FROM template_participants WHERE owner = :o AND templateId = :t ORDER BY position"), {{k("o"), m_owner}, {k("t"), m_id}});
    for (const QVariantMap& r : rows) {
        XS_MeetingManagePartInfo p;
        p.role = r.value(k("role")).toInt();
        p.serviceNumber = r.value(k("serviceNumber")).toString();
        p.name = r.value(k("name")).toString();
        p.number = r.value(k("number")).toString();
        p.email = r.value(k("email")).toString();
        out.append(p);
    }
    return out;
}

void XS_LocalMeetingTemplate::display()
{
    static const QString name = templateOp("display");
    XS_LocalControl::instance()->record(name, {m_id});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    int error = 0;
    int result = 1;
    // A missing row or a backend that is not ready leaves result 1 with error 0.
    if (backend->isReady()
        && backend->world().scalar(QStringLiteral("SELECT COUNT(*) FROM templates WHERE owner = :o AND id = :i"), {{k("o"), m_owner}, {k("i"), m_id}}, 0).toInt())
        result = XS_LocalControl::instance()->resultOr(name, 0, &error);
    QPointer<XS_LocalMeetingTemplate> self(this);
    QPointer<XS_LocalMeetingTemplateManager> manager = m_manager;
    const int id = m_id;
    backend->post(name, nullptr, [self, manager, result, error, id] {
        XS_MeetingOperateRst rst;
        rst.result = result;
        rst.errorCode = error;
        // A slot on the manager's signal may drop the last reference to this template, so self is
        // tested after that signal and not before.
        if (manager)
            emit manager->sigDispayTemplateResult(rst, id);
        if (self)
            emit self->sigDispayResult(rst);
    });
}

void XS_LocalMeetingTemplate::modify(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved)
{
    static const QString name = templateOp("modify");
    XS_LocalControl::instance()->record(name, {m_id, QVariant::fromValue(info), QVariant::fromValue(parts), reserved});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    int error = 0;
    int result = 1;
    const XS_MeetingTemplateInfo old = getInfo();
    const bool exists = backend->isReady() && !old.name.isEmpty();
    // "default" can be edited but not renamed: "default " trims to the same name and passes, while
    // "Sales" leaves result 1 and error 0.
    if (exists && m_manager && !(old.name == QLatin1String("default") && info.name.trimmed() != old.name)) {
        // Passing m_id keeps the template's own row out of the duplicate name check and skips the
        // limit on new templates.
        error = m_manager->refusal(info, int(parts.size()), m_id);
        result = error ? 1 : XS_LocalControl::instance()->resultOr(name, 0, &error);
    }
    if (result == 0) {
        XS_LocalWorld& world = backend->world();
        // A duration of 0 or less keeps the stored one: with 90 stored, 0 leaves 90 and 30
        // replaces it. attendeeCount is taken as given, 0 included; presetCode and position stay
        // untouched. The participants are replaced only once the UPDATE has succeeded.
        const bool ok = world.transaction([&] {
            return world.exec(QStringLiteral("UPDATE templates SET name = :n, subject = :s, mediaType = :m, duration = :d, attendeeCount = :a, "
                                             "language = :l WHERE owner = :o AND id = :i"),
                              {{k("o"), m_owner},
                               {k("i"), m_id},
                               {k("n"), info.name.trimmed()},
                               {k("s"), info.subject},
                               {k("m"), info.mediaType},
                               {k("d"), info.duration > 0 ? info.duration : old.duration},
                               {k("a"), info.attendeeCount},
                               {k("l"), info.language}})
                && m_manager->storeParticipants(m_id, parts);
        });
        if (!ok) {
            result = 1;
            error = 0;
        }
    }
    QPointer<XS_LocalMeetingTemplateManager> manager = m_manager;
    const int id = m_id;
    backend->post(name, nullptr, [manager, result, error, id] {
        XS_MeetingOperateRst rst;
        rst.result = result;
        rst.errorCode = result == 0 ? 0 : error;
        if (manager)
            emit manager->sigTemplateModifyRst(id, rst);
    });
}
