#include "xs_localomupgrade.h"

#include "xs_control.h"

XS_LocalOmUpgrade::XS_LocalOmUpgrade(QObject* parent)
    : XS_OmUpgrade(parent)
{
}

XS_LocalOmUpgrade::~XS_LocalOmUpgrade() = default;

void XS_LocalOmUpgrade::setLanguage(const QString& language)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUpgrade::setLanguage"), {language});
}

void XS_LocalOmUpgrade::checkUpgrade()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUpgrade::checkUpgrade"), {});
}

void XS_LocalOmUpgrade::getUpgradeInfo(XS_OmUpgradeInfo& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUpgrade::getUpgradeInfo"), {QVariant::fromValue(out)});
    out = {};
}
