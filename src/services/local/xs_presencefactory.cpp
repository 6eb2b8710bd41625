/*
 * Forwards the presence factory's calls and XS_LocalPresenceService::active() to one slot, made by
 * whichever call comes first.
 */
#include "xs_presence.h"

#include "xs_localfactoryslot.h"
#include "xs_localpresenceservice.h"

namespace {

XS_LocalFactorySlot<XS_PresenceService, XS_LocalPresenceService>& presenceSlot()
{
    // Concurrent first calls still construct it once; the language guards only the construction,
    // not later use.
    static XS_LocalFactorySlot<XS_PresenceService, XS_LocalPresenceService> s(XS_LocalControl::Presence);
    return s;
}

} // namespace

int XS_PresenceFactory::initial()
{
    return presenceSlot().initial("XS_PresenceFactory::initial");
}

XS_PresenceServiceSP XS_PresenceFactory::getService()
{
    return presenceSlot().get();
}

void XS_PresenceFactory::destroy()
{
    presenceSlot().destroy("XS_PresenceFactory::destroy");
}

QSharedPointer<XS_LocalPresenceService> XS_LocalPresenceService::active()
{
    return presenceSlot().local();
}
