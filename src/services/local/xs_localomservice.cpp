/*
 * Hands out the upgrade, maintenance and URL configuration objects, which are made once with the
 * service. A getter records its call first and then asks XS_LocalControl whether it should answer
 * null, so a null answer is on record too.
 */
#include "xs_localomservice.h"

#include "xs_control.h"
#include "xs_localommaintain.h"
#include "xs_localomupgrade.h"
#include "xs_localomurlconfig.h"

// The three objects get no QObject parent: the shared pointers own them, and a parent would delete
// them a second time. A caller's pointer keeps its object alive beyond the service.
XS_LocalOmService::XS_LocalOmService(QObject* parent)
    : XS_OmService(parent)
    , m_upgrade(QSharedPointer<XS_LocalOmUpgrade>::create())
    , m_maintain(QSharedPointer<XS_LocalOmMaintain>::create())
    , m_urlConfig(QSharedPointer<XS_LocalOmUrlConfig>::create())
{
}

XS_LocalOmService::~XS_LocalOmService() = default;

XS_OmUpgradeSP XS_LocalOmService::getUpgrade()
{
    static const QString op = QStringLiteral("XS_OmService::getUpgrade");
    XS_LocalControl::instance()->record(op);
    return XS_LocalControl::instance()->isGetterNull(op) ? XS_OmUpgradeSP() : m_upgrade;
}

XS_OmMaintainSP XS_LocalOmService::getMaintain()
{
    static const QString op = QStringLiteral("XS_OmService::getMaintain");
    XS_LocalControl::instance()->record(op);
    return XS_LocalControl::instance()->isGetterNull(op) ? XS_OmMaintainSP() : m_maintain;
}

XS_OmUrlConfigSP XS_LocalOmService::getUrlConfig()
{
    static const QString op = QStringLiteral("XS_OmService::getUrlConfig");
    XS_LocalControl::instance()->record(op);
    return XS_LocalControl::instance()->isGetterNull(op) ? XS_OmUrlConfigSP() : m_urlConfig;
}
