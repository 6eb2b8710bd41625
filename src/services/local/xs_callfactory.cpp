/*
 * Forwards the call factory's functions to one shared slot, so the service handed to clients and
 * the one used locally have the same source.
 */
#include "xs_call.h"

#include "xs_localfactoryslot.h"
#include "xs_localcallservice.h"

namespace {

XS_LocalFactorySlot<XS_CallService, XS_LocalCallService>& callSlot()
{
    // Built on first use and kept until the program exits.
    static XS_LocalFactorySlot<XS_CallService, XS_LocalCallService> s(XS_LocalControl::Call);
    return s;
}

} // namespace

int XS_CallFactory::initial()
{
    return callSlot().initial("XS_CallFactory::initial");
}

XS_CallServiceSP XS_CallFactory::getService()
{
    return callSlot().get();
}

void XS_CallFactory::destroy()
{
    callSlot().destroy("XS_CallFactory::destroy");
}

QSharedPointer<XS_LocalCallService> XS_LocalCallService::active()
{
    return callSlot().local();
}
