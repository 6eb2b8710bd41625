#include "xs_localmeetingschedulemanager.h"

#include "xs_control.h"

XS_LocalMeetingScheduleManager::XS_LocalMeetingScheduleManager(QObject* parent)
    : XS_MeetingScheduleManager(parent)
{
}

XS_LocalMeetingScheduleManager::~XS_LocalMeetingScheduleManager() = default;

QList<XS_MeetingScheduledConfSP> XS_LocalMeetingScheduleManager::getConfList()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduleManager::getConfList"), {});
    return {};
}

XS_MeetingScheduledConfSP XS_LocalMeetingScheduleManager::getConf(const QString& confId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduleManager::getConf"), {confId});
    return {};
}

void XS_LocalMeetingScheduleManager::book(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts, int reserved)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduleManager::book"), {QVariant::fromValue(info), QVariant::fromValue(parts), reserved});
}

void XS_LocalMeetingScheduleManager::refresh(int seconds)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduleManager::refresh"), {seconds});
}

void XS_LocalMeetingScheduleManager::stopRefresh()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduleManager::stopRefresh"), {});
}
