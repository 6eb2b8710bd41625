#include "xs_login.h"

#include "xs_localfactoryslot.h"
#include "xs_localloginservice.h"

namespace {

XS_LocalFactorySlot<XS_LoginService, XS_LocalLoginService>& slot()
{
    static XS_LocalFactorySlot<XS_LoginService, XS_LocalLoginService> s(XS_LocalControl::Login);
    return s;
}

} // namespace

int XS_LoginFactory::initial()
{
    return slot().initial("XS_LoginFactory::initial");
}

XS_LoginServiceSP XS_LoginFactory::getService()
{
    return slot().get();
}

void XS_LoginFactory::destroy()
{
    slot().destroy("XS_LoginFactory::destroy");
}

QSharedPointer<XS_LocalLoginService> XS_LocalLoginService::active()
{
    return slot().local();
}
