#include "xs_contact.h"

#include "xs_localcontactservice.h"
#include "xs_localfactoryslot.h"

namespace {

XS_LocalFactorySlot<XS_ContactService, XS_LocalContactService>& slot()
{
    static XS_LocalFactorySlot<XS_ContactService, XS_LocalContactService> s(XS_LocalControl::Contact);
    return s;
}

} // namespace

int XS_ContactFactory::initial(const QString& defaultGroupName)
{
    const int result = slot().initial("XS_ContactFactory::initial");
    if (result == 0)
        slot().local()->setDefaultGroupName(defaultGroupName);
    return result;
}

XS_ContactServiceSP XS_ContactFactory::getService()
{
    return slot().get();
}

void XS_ContactFactory::destroy()
{
    slot().destroy("XS_ContactFactory::destroy");
}

QSharedPointer<XS_LocalContactService> XS_LocalContactService::active()
{
    return slot().local();
}
