#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The local upgrade check of the O&M service. Every operation answers a safe default until its behaviour is built.
class XS_LocalOmUpgrade : public XS_OmUpgrade
{
    Q_OBJECT
public:
    explicit XS_LocalOmUpgrade(QObject* parent = nullptr);
    ~XS_LocalOmUpgrade() override;

    void setLanguage(const QString& language) override;
    void checkUpgrade() override;
    void getUpgradeInfo(XS_OmUpgradeInfo& out) override;
};
typedef QSharedPointer<XS_LocalOmUpgrade> XS_LocalOmUpgradeSP;
