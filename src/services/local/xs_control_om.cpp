// Operations-and-maintenance hooks of the control object: the answers the O&M server gives,
// kept in the world's config.
#include "xs_control.h"

#include "xs_localbackend.h"

// The four values go in within one transaction, and the && chain stops at the first failed write
// and hands false back to it. The force value is kept as decimal text.
void XS_LocalControl::setUpgradeAnswer(int force, const QString& version, const QString& address, const QString& notes)
{
    record(QStringLiteral("XS_LocalControl::setUpgradeAnswer"), {force, version, address, notes});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return;
    XS_LocalWorld& world = backend->world();
    world.transaction([&] {
        return world.setConfig(QStringLiteral("upgradeForce"), QString::number(force)) && world.setConfig(QStringLiteral("upgradeVersion"), version)
            && world.setConfig(QStringLiteral("upgradeAddress"), address) && world.setConfig(QStringLiteral("upgradeNotes"), notes);
    });
}

// The code is stored as decimal text; with the world closed the call is recorded but the code is
// not kept.
void XS_LocalControl::setUploadResult(int code)
{
    record(QStringLiteral("XS_LocalControl::setUploadResult"), {code});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (backend->isReady())
        backend->world().setConfig(QStringLiteral("uploadResult"), QString::number(code));
}
