#pragma once

#include "xs_om.h"

#include <QSharedPointer>

// The upgrade check: the world's upgrade answer (config upgradeForce, upgradeVersion,
// upgradeAddress, upgradeNotes). A check answers sigUpgradeCheckResult (0, or the chosen result of
// "XS_OmUpgrade::checkUpgrade"), then, when it succeeded, sigUpgradeNotify.
class XS_LocalOmUpgrade : public XS_OmUpgrade
{
    Q_OBJECT
public:
    explicit XS_LocalOmUpgrade(QObject* parent = nullptr);
    ~XS_LocalOmUpgrade() override;

    void setLanguage(const QString& language) override;
    void checkUpgrade() override;
    void getUpgradeInfo(XS_OmUpgradeInfo& out) override;

private:
    QString m_language;
};
typedef QSharedPointer<XS_LocalOmUpgrade> XS_LocalOmUpgradeSP;
