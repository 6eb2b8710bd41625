/*
 * Hands out five services, asking a factory or the container on each call unless a replacement was
 * set. The replacements share one static struct: a setter fills its own field, the matching getter
 * looks there first, and reset() empties them all together.
 */
#include "kq_common_serviceaccess.h"

#include <optional>

namespace {

struct StandIns
{
    // An empty optional means "ask the factory"; an optional holding a null pointer counts as set,
    // and the getter returns that null.
    std::optional<XS_ContactServiceSP> contact;
    std::optional<XS_BasePresBundleSP> bundle;
    std::optional<XS_PresenceServiceSP> presence;
    std::optional<XS_MeetingServiceSP> meeting;
    std::optional<XS_ImServiceSP> im;
};

StandIns& standIns()
{
    // Built on first use, so it is ready however early a caller comes.
    static StandIns s;
    return s;
}

} // namespace

XS_ContactServiceSP KQ_Common_ServiceAccess::contactService()
{
    const auto& s = standIns().contact;
    return s ? *s : XS_ContactFactory::getService();
}

XS_BasePresBundleSP KQ_Common_ServiceAccess::presBundle()
{
    const auto& s = standIns().bundle;
    return s ? *s : XS_BaseContainer::getPresBundle();
}

XS_PresenceServiceSP KQ_Common_ServiceAccess::presenceService()
{
    const auto& s = standIns().presence;
    return s ? *s : XS_PresenceFactory::getService();
}

XS_MeetingServiceSP KQ_Common_ServiceAccess::meetingService()
{
    const auto& s = standIns().meeting;
    return s ? *s : XS_MeetingFactory::getService();
}

XS_ImServiceSP KQ_Common_ServiceAccess::imService()
{
    const auto& s = standIns().im;
    return s ? *s : XS_ImFactory::getService();
}

void KQ_Common_ServiceAccess::setContactService(XS_ContactServiceSP service)
{
    standIns().contact = std::move(service);
}

void KQ_Common_ServiceAccess::setPresBundle(XS_BasePresBundleSP bundle)
{
    standIns().bundle = std::move(bundle);
}

void KQ_Common_ServiceAccess::setPresenceService(XS_PresenceServiceSP service)
{
    standIns().presence = std::move(service);
}

void KQ_Common_ServiceAccess::setMeetingService(XS_MeetingServiceSP service)
{
    standIns().meeting = std::move(service);
}

void KQ_Common_ServiceAccess::setImService(XS_ImServiceSP service)
{
    standIns().im = std::move(service);
}

void KQ_Common_ServiceAccess::reset()
{
    standIns() = StandIns();
}
