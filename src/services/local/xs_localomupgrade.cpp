/*
 * Answers upgrade checks from the world's configuration. checkUpgrade() posts its answer, so
 * signals arrive after the call, and getUpgradeInfo() can be read at any time for the details. The
 * language is kept only to be recorded with the next check.
 */
#include "xs_localomupgrade.h"

#include "xs_control.h"
#include "xs_localbackend.h"

XS_LocalOmUpgrade::XS_LocalOmUpgrade(QObject* parent)
    : XS_OmUpgrade(parent)
{
}

XS_LocalOmUpgrade::~XS_LocalOmUpgrade() = default;

void XS_LocalOmUpgrade::setLanguage(const QString& language)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUpgrade::setLanguage"), {language});
    m_language = language;
}

void XS_LocalOmUpgrade::checkUpgrade()
{
    static const QString op = QStringLiteral("XS_OmUpgrade::checkUpgrade");
    XS_LocalControl::instance()->record(op, {m_language});
    XS_LocalBackend::instance()->post(op, this, [this] {
        // A chosen failure stays as it is; a success becomes 1 when no world is open at the time
        // of the answer. sigUpgradeNotify follows only a final 0.
        int result = XS_LocalControl::instance()->resultOr(op, 0);
        if (result == 0 && !XS_LocalBackend::instance()->isReady())
            result = 1;
        emit sigUpgradeCheckResult(result);
        if (result == 0)
            emit sigUpgradeNotify();
    });
}

void XS_LocalOmUpgrade::getUpgradeInfo(XS_OmUpgradeInfo& out)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmUpgrade::getUpgradeInfo"));
    // Cleared first, so that without an open world the caller gets empty details, not its old
    // ones.
    out = XS_OmUpgradeInfo();
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return;
    const XS_LocalWorld& world = backend->world();
    out.force = world.configInt(QStringLiteral("upgradeForce"), 0);
    out.version = world.config(QStringLiteral("upgradeVersion"));
    out.address = world.config(QStringLiteral("upgradeAddress"));
    out.notes = world.config(QStringLiteral("upgradeNotes"));
}
