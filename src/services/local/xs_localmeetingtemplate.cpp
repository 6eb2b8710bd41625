#include "xs_localmeetingtemplate.h"

#include "xs_control.h"

XS_LocalMeetingTemplate::XS_LocalMeetingTemplate(QObject* parent)
    : XS_MeetingTemplate(parent)
{
}

XS_LocalMeetingTemplate::~XS_LocalMeetingTemplate() = default;

int XS_LocalMeetingTemplate::getId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplate::getId"), {});
    return 0;
}

XS_MeetingTemplateInfo XS_LocalMeetingTemplate::getInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplate::getInfo"), {});
    return {};
}

QList<XS_MeetingManagePartInfo> XS_LocalMeetingTemplate::getParticipants()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplate::getParticipants"), {});
    return {};
}

void XS_LocalMeetingTemplate::display()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplate::display"), {});
}

void XS_LocalMeetingTemplate::modify(const XS_MeetingTemplateInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingTemplate::modify"), {QVariant::fromValue(info), QVariant::fromValue(parts), reserved});
}
