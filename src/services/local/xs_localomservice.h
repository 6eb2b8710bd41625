#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The local operations-and-maintenance service: one upgrade, maintenance and URL configuration
// object each, kept for the service's life.
class XS_LocalOmService : public XS_OmService
{
    Q_OBJECT
public:
    explicit XS_LocalOmService(QObject* parent = nullptr);
    ~XS_LocalOmService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalOmService> active();

    XS_OmUpgradeSP getUpgrade() override;
    XS_OmMaintainSP getMaintain() override;
    XS_OmUrlConfigSP getUrlConfig() override;

private:
    XS_OmUpgradeSP m_upgrade;
    XS_OmMaintainSP m_maintain;
    XS_OmUrlConfigSP m_urlConfig;
};
typedef QSharedPointer<XS_LocalOmService> XS_LocalOmServiceSP;
