#include "xs_localmeetingconfcontrol.h"

#include "xs_control.h"

XS_LocalMeetingConfControl::XS_LocalMeetingConfControl(QObject* parent)
    : XS_MeetingConfControl(parent)
{
}

XS_LocalMeetingConfControl::~XS_LocalMeetingConfControl() = default;

XS_MeetingJoinControlSP XS_LocalMeetingConfControl::getJoinControl()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingConfControl::getJoinControl"), {});
    return {};
}

void XS_LocalMeetingConfControl::endConference()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_MeetingConfControl::endConference"), {});
}
