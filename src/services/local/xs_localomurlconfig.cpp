/*
 * Reads portal, self-service and token settings from the world's configuration and the login kind
 * from the signed-in account's row. Each getter records its call before it looks anything up.
 */
#include "xs_localomurlconfig.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localsession.h"

namespace {

// Without an open world the answer is empty text, so the getters built on this need no check of
// their own.
QString config(const char* key)
{
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    return backend->isReady() ? backend->world().config(QLatin1String(key)) : QString();
}

} // namespace

XS_LocalOmUrlConfig::XS_LocalOmUrlConfig(QObject* parent)
    : XS_OmUrlConfig(parent)
{
}

XS_LocalOmUrlConfig::~XS_LocalOmUrlConfig() = default;

QString XS_LocalOmUrlConfig::getLoginKind()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getLoginKind"));
    // With nobody signed in there is no row to ask for, and world() is not touched.
    const QString me = XS_LocalSession::account();
    if (me.isEmpty())
        return QString();
    return XS_LocalBackend::instance()
        ->world()
        .scalar(QStringLiteral("SELECT loginKind FROM accounts WHERE account = :a"), {{QStringLiteral("a"), me}})
        .toString();
}

void XS_LocalOmUrlConfig::getSelfServiceUrl(QString& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getSelfServiceUrl"));
    // out is overwritten in any case, with empty text when there is no address.
    out = config("selfServiceUrl");
}

QString XS_LocalOmUrlConfig::getPortalUrl()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getPortalUrl"));
    return config("portalUrl");
}

QString XS_LocalOmUrlConfig::getAuthToken()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUrlConfig::getAuthToken"));
    return config("authToken");
}
