/*
 * Keeps the IM service in one shared slot, which initial() and destroy() drive; getService() reads
 * it by its interface type, active() by its local one.
 */
#include "xs_im.h"

#include "xs_localfactoryslot.h"
#include "xs_localimservice.h"

namespace {

// Built on the first call, then shared by the functions below.
XS_LocalFactorySlot<XS_ImService, XS_LocalImService>& imSlot()
{
    static XS_LocalFactorySlot<XS_ImService, XS_LocalImService> s(XS_LocalControl::Im);
    return s;
}

} // namespace

int XS_ImFactory::initial()
{
    return imSlot().initial("XS_ImFactory::initial");
}

XS_ImServiceSP XS_ImFactory::getService()
{
    return imSlot().get();
}

void XS_ImFactory::destroy()
{
    imSlot().destroy("XS_ImFactory::destroy");
}

QSharedPointer<XS_LocalImService> XS_LocalImService::active()
{
    return imSlot().local();
}
