#include "xs_localmeetingservice.h"

#include "xs_control.h"

XS_LocalMeetingService::XS_LocalMeetingService(QObject* parent)
    : XS_MeetingService(parent)
{
}

XS_LocalMeetingService::~XS_LocalMeetingService() = default;

QVector<int> XS_LocalMeetingService::getMediaTypes()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::getMediaTypes"), {});
    return {};
}

XS_MeetingScheduleManagerSP XS_LocalMeetingService::getScheduleManager()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::getScheduleManager"), {});
    return {};
}

XS_MeetingTemplateManagerSP XS_LocalMeetingService::getTemplateManager()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::getTemplateManager"), {});
    return {};
}

XS_MeetingHistorySearchSP XS_LocalMeetingService::createHistorySearch()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::createHistorySearch"), {});
    return {};
}

XS_ConfTerminalSearchSP XS_LocalMeetingService::createTerminalSearch()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::createTerminalSearch"), {});
    return {};
}

void XS_LocalMeetingService::joinConference(const QString& confIdOrNumber, const QString& password, int origin)
{
    Q_UNUSED(password)
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::joinConference"), {confIdOrNumber, QStringLiteral("<hidden>"), origin});
}

XS_MeetingConfControlSP XS_LocalMeetingService::getConfControl(const QString& confId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingService::getConfControl"), {confId});
    return {};
}
