#include "xs_group.h"

#include "xs_localfactoryslot.h"
#include "xs_localgroupservice.h"

namespace {

XS_LocalFactorySlot<XS_GroupService, XS_LocalGroupService>& groupSlot()
{
    static XS_LocalFactorySlot<XS_GroupService, XS_LocalGroupService> s(XS_LocalControl::Group);
    return s;
}

} // namespace

// The group service has no initial(): it is made on the first request and never destroyed.
XS_GroupServiceSP XS_GroupFactory::getService()
{
    groupSlot().ensure();
    return groupSlot().get();
}

QSharedPointer<XS_LocalGroupService> XS_LocalGroupService::active()
{
    return groupSlot().ensure();
}
