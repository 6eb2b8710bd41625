#include "xs_im.h"

#include "xs_localfactoryslot.h"
#include "xs_localimservice.h"

namespace {

XS_LocalFactorySlot<XS_ImService, XS_LocalImService>& slot()
{
    static XS_LocalFactorySlot<XS_ImService, XS_LocalImService> s(XS_LocalControl::Im);
    return s;
}

} // namespace

int XS_ImFactory::initial()
{
    return slot().initial("XS_ImFactory::initial");
}

XS_ImServiceSP XS_ImFactory::getService()
{
    return slot().get();
}

void XS_ImFactory::destroy()
{
    slot().destroy("XS_ImFactory::destroy");
}

QSharedPointer<XS_LocalImService> XS_LocalImService::active()
{
    return slot().local();
}
