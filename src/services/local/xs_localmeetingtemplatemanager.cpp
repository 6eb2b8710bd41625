/*
 * Lists, creates and removes the conference templates of the current account, and holds the rules
 * and the participant writing that a template's own modify uses too. The database is the one
 * source of the data; m_templates merely remembers, by weak reference, the objects already handed
 * out. create and remove check first, write in a transaction, then post a callback that emits the
 * result, so a caller learns the outcome from the signal and not from the call. refusal and
 * storeParticipants expect a ready backend, which their callers check beforehand.
 */
#include "xs_localmeetingtemplatemanager.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localmeetingtemplate.h"
#include "xs_localworld.h"
#include "xs_localshared.h"

#include <QPointer>

namespace {

using XS_LocalShared::k;

// The prefix is the interface's name, not that of the local class; the same string serves for
// recording a call, asking for its result and posting its answer.
QString templateManagerOp(const char* name)
{
    return QStringLiteral("XS_MeetingTemplateManager::") + QLatin1String(name);
}

// Inclusive: a template for 200 attendees is accepted, one for 201 refused.
constexpr int MaxAttendees = 200;

} // namespace

XS_LocalMeetingTemplateManager::XS_LocalMeetingTemplateManager(QObject* parent)
    : XS_MeetingTemplateManager(parent)
{
}

XS_LocalMeetingTemplateManager::~XS_LocalMeetingTemplateManager() = default;

void XS_LocalMeetingTemplateManager::setMaxCount(int count)
{
    XS_LocalControl::instance()->record(templateManagerOp("setMaxCount"), {count});
    // Zero and negative counts are recorded but change nothing. The value caps both the list from
    // getTemplates and the number of templates create allows.
    if (count > 0)
        m_maxCount = count;
}

// Loads nothing, since getTemplates queries the tables at each call; the signal just tells
// listeners to ask again.
void XS_LocalMeetingTemplateManager::refresh()
{
    XS_LocalControl::instance()->record(templateManagerOp("refresh"), {});
    QPointer<XS_LocalMeetingTemplateManager> self(this);
    XS_LocalBackend::instance()->post(templateManagerOp("refresh"), this, [self] {
        if (self)
            emit self->sigRefreshRst();
    });
}

QList<XS_MeetingTemplateSP> XS_LocalMeetingTemplateManager::getTemplates()
{
    XS_LocalControl::instance()->record(templateManagerOp("getTemplates"), {});
    QList<XS_MeetingTemplateSP> out;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (owner.isEmpty() || !backend->isReady())
        return out;
    const QList<QVariantMap> rows = backend->world().select(
        QStringLiteral("SELECT id FROM templates WHERE owner = :o ORDER BY position, id LIMIT :n"), {{k("o"), owner}, {k("n"), m_maxCount}});
    // getTemplate may return null, for instance when the control makes it do so; such ids are left
    // out, so the list holds no null pointers.
    for (const QVariantMap& r : rows)
        if (const XS_MeetingTemplateSP t = getTemplate(r.value(k("id")).toInt()))
            out.append(t);
    return out;
}

// The row is checked before the remembered object, so a template that is gone from the table is
// not handed out even while someone still holds it. As long as a caller keeps a template, later
// calls return that same object; once the last reference is dropped, the weak one yields null and
// a new object takes its place.
XS_MeetingTemplateSP XS_LocalMeetingTemplateManager::getTemplate(int id)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    if (control->isGetterNull(templateManagerOp("getTemplate")) || owner.isEmpty() || !backend->isReady())
        return {};
    if (backend->world().scalar(QStringLiteral("SELECT COUNT(*) FROM templates WHERE owner = :o AND id = :i"), {{k("o"), owner}, {k("i"), id}}, 0).toInt() == 0)
        return {};
    if (const QSharedPointer<XS_LocalMeetingTemplate> live = m_templates.value(id).toStrongRef())
        return live;
    auto t = QSharedPointer<XS_LocalMeetingTemplate>::create(this, owner, id);
    m_templates.insert(id, t);
    return t;
}

// Returns 0 when the template is acceptable, else the code of the first rule broken; 1 stands for
// a missing account or a blank name. A negative id means a template yet to be created, and only
// then does the limit count.
int XS_LocalMeetingTemplateManager::refusal(const XS_MeetingTemplateInfo& info, int participantCount, int id)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalWorld& world = backend->world();
    const QString owner = backend->currentAccount();
    const QString name = info.name.trimmed();
    if (owner.isEmpty() || name.isEmpty())
        return 1;
    if (id < 0) {
        // The smaller limit wins: with m_maxCount 20 and templateMax 60, the 20th template is
        // accepted and the 21st refused.
        const int limit = qMin(m_maxCount, world.configInt(QStringLiteral("templateMax"), 60));
        if (world.scalar(QStringLiteral("SELECT COUNT(*) FROM templates WHERE owner = :o"), {{k("o"), owner}}, 0).toInt() >= limit)
            return EN_MEETING_ERR_TEMPLATE_LIMIT;
    }
    if (world.scalar(QStringLiteral("SELECT COUNT(*) FROM templates WHERE owner = :o AND name = :n AND id <> :i"),
                     {{k("o"), owner}, {k("n"), name}, {k("i"), id}}, 0)
            .toInt()
        > 0)
        return EN_MEETING_ERR_NAME_EXISTS;
    if (info.attendeeCount < 0 || info.attendeeCount > MaxAttendees)
        return EN_MEETING_ERR_COUNT_RANGE;
    // With 5 attendees declared, 6 participants are refused. A declared 0 skips this comparison,
    // and create then stores the number of participants instead.
    if (info.attendeeCount > 0 && participantCount > info.attendeeCount)
        return EN_MEETING_ERR_TOO_MANY_ATTENDEES;
    return 0;
}

// Replaces the whole list: the old rows go first, then the new ones are written with their index
// as position, so an empty list just clears. It runs inside the transaction its callers have
// opened, so world.transaction has to accept nesting; returning false makes the caller's write
// fail too.
bool XS_LocalMeetingTemplateManager::storeParticipants(int id, const QList<XS_MeetingManagePartInfo>& parts)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    XS_LocalWorld& world = backend->world();
    const QString owner = backend->currentAccount();
    return world.transaction([&] {
        if (!world.exec(QStringLiteral("DELETE FROM template_participants WHERE owner = :o AND templateId = :t"), {{k("o"), owner}, {k("t"), id}}))
            return false;
        for (int i = 0; i < parts.size(); ++i) {
            const XS_MeetingManagePartInfo& p = parts.at(i);
            if (!world.exec(QStringLiteral("INSERT INTO template_participants(owner, templateId, position, role, serviceNumber, name, number, email) "
                                           "VALUES (:o, :t, :p, :r, :s, :n, :num, :e)"),
                            {{k("o"), owner},
                             {k("t"), id},
                             {k("p"), i},
                             {k("r"), p.role},
                             {k("s"), p.serviceNumber},
                             {k("n"), p.name},
                             {k("num"), p.number},
                             {k("e"), p.email}}))
                return false;
        }
        return true;
    });
}

void XS_LocalMeetingTemplateManager::create(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved)
{
    static const QString name = templateManagerOp("create");
    XS_LocalControl::instance()->record(name, {QVariant::fromValue(info), QVariant::fromValue(parts), reserved});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    int error = backend->isReady() ? refusal(info, int(parts.size()), -1) : 1;
    int result = error ? 1 : XS_LocalControl::instance()->resultOr(name, 0, &error);
    if (result == 0) {
        XS_LocalWorld& world = backend->world();
        const bool ok = world.transaction([&] {
            // Ids count per owner: the first is 1, and after 1, 2 and 5 comes 6, as gaps are not
            // filled. Id and position are read inside the transaction that inserts them.
            const int id = world.scalar(QStringLiteral("SELECT COALESCE(MAX(id), 0) + 1 FROM templates WHERE owner = :o"), {{k("o"), owner}}, 1).toInt();
            const int position = world.scalar(QStringLiteral("SELECT COALESCE(MAX(position), 0) + 1 FROM templates WHERE owner = :o"), {{k("o"), owner}}, 1).toInt();
            // Values left at 0 get defaults here: a duration of 0 or less becomes 60, and an
            // attendeeCount of 0 with three participants becomes 3.
            return world.exec(QStringLiteral("INSERT INTO templates(owner, id, name, subject, mediaType, duration, attendeeCount, language, presetCode, "
                                             "position) VALUES (:o, :id, :n, :s, :m, :d, :a, :l, :pc, :p)"),
                              {{k("o"), owner},
                               {k("id"), id},
                               {k("n"), info.name.trimmed()},
                               {k("s"), info.subject},
                               {k("m"), info.mediaType},
                               {k("d"), info.duration > 0 ? info.duration : 60},
                               {k("a"), info.attendeeCount ? info.attendeeCount : int(parts.size())},
                               {k("l"), info.language},
                               {k("pc"), info.presetCode ? info.presetCode : 56},
                               {k("p"), position}})
                && storeParticipants(id, parts);
        });
        if (!ok) {
            result = 1;
            error = 0;
        }
    }
    QPointer<XS_LocalMeetingTemplateManager> self(this);
    backend->post(name, this, [self, result, error] {
        XS_MeetingOperateRst rst;
        rst.result = result;
        rst.errorCode = result == 0 ? 0 : error;
        if (self)
            emit self->sigCreateTemplateRst(rst);
    });
}

void XS_LocalMeetingTemplateManager::remove(int id, int reserved)
{
    static const QString name = templateManagerOp("remove");
    XS_LocalControl::instance()->record(name, {id, reserved});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const QString owner = backend->currentAccount();
    int result = 1;
    int error = 0;
    if (backend->isReady() && !owner.isEmpty()) {
        const QVariant templateName = backend->world().scalar(QStringLiteral("SELECT name FROM templates WHERE owner = :o AND id = :i"),
                                                              {{k("o"), owner}, {k("i"), id}});
        // "default" always stays.
        if (templateName.isValid() && templateName.toString() != QLatin1String("default"))
            result = XS_LocalControl::instance()->resultOr(name, 0, &error);
        if (result == 0) {
            XS_LocalWorld& world = backend->world();
            const QVariantMap binds{{k("o"), owner}, {k("i"), id}};
            const bool ok = world.transaction([&] {
                return world.exec(QStringLiteral("DELETE FROM template_participants WHERE owner = :o AND templateId = :i"), binds)
                    && world.exec(QStringLiteral("DELETE FROM templates WHERE owner = :o AND id = :i"), binds);
            });
            if (!ok)
                result = 1;
            // An id can come back: create takes the highest plus one, so after removing 5 from 1,
            // 2 and 5 the next template is 3, and after removing 3 it is 3 again. Without this,
            // getTemplate could return the removed template's object for the new one.
            m_templates.remove(id);
        }
    }
    QPointer<XS_LocalMeetingTemplateManager> self(this);
    backend->post(name, this, [self, result, error, id] {
        XS_MeetingOperateRst rst;
        rst.result = result;
        rst.errorCode = result == 0 ? 0 : error;
        if (self)
            emit self->sigRemoveTemplateRst(rst, id);
    });
}
