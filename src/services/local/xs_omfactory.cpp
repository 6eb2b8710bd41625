/*
 * Keeps one slot for the om service and forwards the factory calls and XS_LocalOmService::active()
 * to it.
 */
#include "xs_om.h"

#include "xs_localfactoryslot.h"
#include "xs_localomservice.h"

namespace {

// Returned by reference: a copy would give each caller a separate state.
XS_LocalFactorySlot<XS_OmService, XS_LocalOmService>& omSlot()
{
    static XS_LocalFactorySlot<XS_OmService, XS_LocalOmService> s(XS_LocalControl::Om);
    return s;
}

} // namespace

int XS_OmFactory::initial()
{
    return omSlot().initial("XS_OmFactory::initial");
}

XS_OmServiceSP XS_OmFactory::getService()
{
    return omSlot().get();
}

void XS_OmFactory::destroy()
{
    omSlot().destroy("XS_OmFactory::destroy");
}

QSharedPointer<XS_LocalOmService> XS_LocalOmService::active()
{
    return omSlot().local();
}
