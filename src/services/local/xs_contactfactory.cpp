/*
 * Forwards the contact factory's functions to one shared slot, which holds the service between
 * initial and destroy.
 */
#include "xs_contact.h"

#include "xs_localcontactservice.h"
#include "xs_localfactoryslot.h"

namespace {

XS_LocalFactorySlot<XS_ContactService, XS_LocalContactService>& contactSlot()
{
    static XS_LocalFactorySlot<XS_ContactService, XS_LocalContactService> s(XS_LocalControl::Contact);
    return s;
}

} // namespace

int XS_ContactFactory::initial(const QString& defaultGroupName)
{
    const int result = contactSlot().initial("XS_ContactFactory::initial");
    // The group name goes to the local service only after a successful start; on failure it is
    // dropped and the code returned.
    if (result == 0)
        contactSlot().local()->setDefaultGroupName(defaultGroupName);
    return result;
}

XS_ContactServiceSP XS_ContactFactory::getService()
{
    return contactSlot().get();
}

void XS_ContactFactory::destroy()
{
    contactSlot().destroy("XS_ContactFactory::destroy");
}

QSharedPointer<XS_LocalContactService> XS_LocalContactService::active()
{
    return contactSlot().local();
}
