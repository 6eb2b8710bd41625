/*
 * Gives the login factory and XS_LocalLoginService::active() one shared slot, so initial,
 * getService, destroy and active all act on the same state.
 */
#include "xs_login.h"

#include "xs_localfactoryslot.h"
#include "xs_localloginservice.h"

namespace {

XS_LocalFactorySlot<XS_LoginService, XS_LocalLoginService>& loginSlot()
{
    // Built on first use, so the start-up order among source files does not matter.
    static XS_LocalFactorySlot<XS_LoginService, XS_LocalLoginService> s(XS_LocalControl::Login);
    return s;
}

} // namespace

int XS_LoginFactory::initial()
{
    return loginSlot().initial("XS_LoginFactory::initial");
}

XS_LoginServiceSP XS_LoginFactory::getService()
{
    return loginSlot().get();
}

void XS_LoginFactory::destroy()
{
    loginSlot().destroy("XS_LoginFactory::destroy");
}

QSharedPointer<XS_LocalLoginService> XS_LocalLoginService::active()
{
    return loginSlot().local();
}
