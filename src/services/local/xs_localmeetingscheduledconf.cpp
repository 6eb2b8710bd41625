#include "xs_localmeetingscheduledconf.h"

#include "xs_control.h"

XS_LocalMeetingScheduledConf::XS_LocalMeetingScheduledConf(QObject* parent)
    : XS_MeetingScheduledConf(parent)
{
}

XS_LocalMeetingScheduledConf::~XS_LocalMeetingScheduledConf() = default;

QString XS_LocalMeetingScheduledConf::getConfId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::getConfId"), {});
    return {};
}

XS_MeetingManageConfInfo XS_LocalMeetingScheduledConf::getConfInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::getConfInfo"), {});
    return {};
}

QVector<XS_MeetingManagePartInfo> XS_LocalMeetingScheduledConf::getParticipants()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::getParticipants"), {});
    return {};
}

int XS_LocalMeetingScheduledConf::getState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::getState"), {});
    return 0;
}

int XS_LocalMeetingScheduledConf::isChairman()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::isChairman"), {});
    return 0;
}

void XS_LocalMeetingScheduledConf::display(int mode)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::display"), {mode});
}

void XS_LocalMeetingScheduledConf::modify(const XS_MeetingManageConfInfo& info, const QList<XS_MeetingManagePartInfo>& parts)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::modify"), {QVariant::fromValue(info), QVariant::fromValue(parts)});
}

void XS_LocalMeetingScheduledConf::join()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::join"), {});
}

void XS_LocalMeetingScheduledConf::cancel()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingScheduledConf::cancel"), {});
}
