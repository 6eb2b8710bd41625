#include "xs_presence.h"

#include "xs_localfactoryslot.h"
#include "xs_localpresenceservice.h"

namespace {

XS_LocalFactorySlot<XS_PresenceService, XS_LocalPresenceService>& slot()
{
    static XS_LocalFactorySlot<XS_PresenceService, XS_LocalPresenceService> s(XS_LocalControl::Presence);
    return s;
}

} // namespace

int XS_PresenceFactory::initial()
{
    return slot().initial("XS_PresenceFactory::initial");
}

XS_PresenceServiceSP XS_PresenceFactory::getService()
{
    return slot().get();
}

void XS_PresenceFactory::destroy()
{
    slot().destroy("XS_PresenceFactory::destroy");
}

QSharedPointer<XS_LocalPresenceService> XS_LocalPresenceService::active()
{
    return slot().local();
}
