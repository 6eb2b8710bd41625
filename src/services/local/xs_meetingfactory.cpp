/*
 * Routes the meeting factory's start, lookup and end, and XS_LocalMeetingService::active(), to a
 * single slot built on first use.
 */
#include "xs_meeting.h"

#include "xs_localfactoryslot.h"
#include "xs_localmeetingservice.h"

namespace {

XS_LocalFactorySlot<XS_MeetingService, XS_LocalMeetingService>& meetingSlot()
{
    static XS_LocalFactorySlot<XS_MeetingService, XS_LocalMeetingService> s(XS_LocalControl::Meeting);
    return s;
}

} // namespace

int XS_MeetingFactory::initial()
{
    return meetingSlot().initial("XS_MeetingFactory::initial");
}

XS_MeetingServiceSP XS_MeetingFactory::getService()
{
    return meetingSlot().get();
}

void XS_MeetingFactory::destroy()
{
    meetingSlot().destroy("XS_MeetingFactory::destroy");
}

// Unlike getService(), this gives the concrete local type, not the interface pointer.
QSharedPointer<XS_LocalMeetingService> XS_LocalMeetingService::active()
{
    return meetingSlot().local();
}
