#include "xs_call.h"

#include "xs_localfactoryslot.h"
#include "xs_localcallservice.h"

namespace {

XS_LocalFactorySlot<XS_CallService, XS_LocalCallService>& slot()
{
    static XS_LocalFactorySlot<XS_CallService, XS_LocalCallService> s(XS_LocalControl::Call);
    return s;
}

} // namespace

int XS_CallFactory::initial()
{
    return slot().initial("XS_CallFactory::initial");
}

XS_CallServiceSP XS_CallFactory::getService()
{
    return slot().get();
}

void XS_CallFactory::destroy()
{
    slot().destroy("XS_CallFactory::destroy");
}

QSharedPointer<XS_LocalCallService> XS_LocalCallService::active()
{
    return slot().local();
}
