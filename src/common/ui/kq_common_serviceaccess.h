#pragma once

#include "xs_base.h"
#include "xs_contact.h"
#include "xs_im.h"
#include "xs_meeting.h"
#include "xs_presence.h"

// Where the shared functions fetch their services, anew for every call: from the factories, or
// from the stand-ins a test has put in place. A stand-in stays until reset().
class KQ_Common_ServiceAccess
{
public:
    static XS_ContactServiceSP contactService();
    static XS_BasePresBundleSP presBundle();
    static XS_PresenceServiceSP presenceService();
    static XS_MeetingServiceSP meetingService();
    static XS_ImServiceSP imService();

    // Stand-ins (tests); a null stand-in plays a missing service.
    static void setContactService(XS_ContactServiceSP service);
    static void setPresBundle(XS_BasePresBundleSP bundle);
    static void setPresenceService(XS_PresenceServiceSP service);
    static void setMeetingService(XS_MeetingServiceSP service);
    static void setImService(XS_ImServiceSP service);
    // Back to the factories.
    static void reset();
};
