/*
 * Hands out one shared bundle, created by the first call that passes the checks.
 */
#include "xs_base.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localbasepresbundle.h"

XS_BasePresBundleSP XS_BaseContainer::getPresBundle()
{
    static const QString op = QStringLiteral("XS_BaseContainer::getPresBundle");
    XS_LocalControl* control = XS_LocalControl::instance();
    control->record(op);
    // Tested on each call, so an existing bundle is also withheld while a check fails.
    if (!XS_LocalBackend::instance()->isReady() || control->isServiceNull(XS_LocalControl::Base) || control->isGetterNull(op))
        return {};
    static const XS_BasePresBundleSP bundle = QSharedPointer<XS_LocalBasePresBundle>::create();
    return bundle;
}
