#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The local operations-and-maintenance service. Every operation answers a safe default until its behaviour is built.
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
};
typedef QSharedPointer<XS_LocalOmService> XS_LocalOmServiceSP;
