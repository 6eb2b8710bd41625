#include "xs_meeting.h"

#include "xs_localfactoryslot.h"
#include "xs_localmeetingservice.h"

namespace {

XS_LocalFactorySlot<XS_MeetingService, XS_LocalMeetingService>& slot()
{
    static XS_LocalFactorySlot<XS_MeetingService, XS_LocalMeetingService> s(XS_LocalControl::Meeting);
    return s;
}

} // namespace

int XS_MeetingFactory::initial()
{
    return slot().initial("XS_MeetingFactory::initial");
}

XS_MeetingServiceSP XS_MeetingFactory::getService()
{
    return slot().get();
}

void XS_MeetingFactory::destroy()
{
    slot().destroy("XS_MeetingFactory::destroy");
}

QSharedPointer<XS_LocalMeetingService> XS_LocalMeetingService::active()
{
    return slot().local();
}
