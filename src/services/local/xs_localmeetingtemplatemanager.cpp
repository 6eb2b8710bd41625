#include "xs_localmeetingtemplatemanager.h"

#include "xs_control.h"

XS_LocalMeetingTemplateManager::XS_LocalMeetingTemplateManager(QObject* parent)
    : XS_MeetingTemplateManager(parent)
{
}

XS_LocalMeetingTemplateManager::~XS_LocalMeetingTemplateManager() = default;

void XS_LocalMeetingTemplateManager::setMaxCount(int count)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplateManager::setMaxCount"), {count});
}

void XS_LocalMeetingTemplateManager::refresh()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplateManager::refresh"), {});
}

QList<XS_MeetingTemplateSP> XS_LocalMeetingTemplateManager::getTemplates()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplateManager::getTemplates"), {});
    return {};
}

XS_MeetingTemplateSP XS_LocalMeetingTemplateManager::getTemplate(int id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplateManager::getTemplate"), {id});
    return {};
}

void XS_LocalMeetingTemplateManager::create(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplateManager::create"), {QVariant::fromValue(info), QVariant::fromValue(parts), reserved});
}

void XS_LocalMeetingTemplateManager::remove(int id, int reserved)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplateManager::remove"), {id, reserved});
}
