#include "xs_localmeetingjoincontrol.h"

#include "xs_control.h"

XS_LocalMeetingJoinControl::XS_LocalMeetingJoinControl(QObject* parent)
    : XS_MeetingJoinControl(parent)
{
}

XS_LocalMeetingJoinControl::~XS_LocalMeetingJoinControl() = default;

