#include "xs_localomurlconfig.h"

#include "xs_control.h"

XS_LocalOmUrlConfig::XS_LocalOmUrlConfig(QObject* parent)
    : XS_OmUrlConfig(parent)
{
}

XS_LocalOmUrlConfig::~XS_LocalOmUrlConfig() = default;

QString XS_LocalOmUrlConfig::getLoginKind()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getLoginKind"), {});
    return {};
}

void XS_LocalOmUrlConfig::getSelfServiceUrl(QString& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getSelfServiceUrl"), {out});
    out = {};
}

QString XS_LocalOmUrlConfig::getPortalUrl()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getPortalUrl"), {});
    return {};
}

QString XS_LocalOmUrlConfig::getAuthToken()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getAuthToken"), {});
    return {};
}
