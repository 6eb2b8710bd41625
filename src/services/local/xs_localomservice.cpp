#include "xs_localomservice.h"

#include "xs_control.h"

XS_LocalOmService::XS_LocalOmService(QObject* parent)
    : XS_OmService(parent)
{
}

XS_LocalOmService::~XS_LocalOmService() = default;

XS_OmUpgradeSP XS_LocalOmService::getUpgrade()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmService::getUpgrade"), {});
    return {};
}

XS_OmMaintainSP XS_LocalOmService::getMaintain()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmService::getMaintain"), {});
    return {};
}

XS_OmUrlConfigSP XS_LocalOmService::getUrlConfig()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmService::getUrlConfig"), {});
    return {};
}
