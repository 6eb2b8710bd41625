#include "xs_localommaintain.h"

#include "xs_control.h"

XS_LocalOmMaintain::XS_LocalOmMaintain(QObject* parent)
    : XS_OmMaintain(parent)
{
}

XS_LocalOmMaintain::~XS_LocalOmMaintain() = default;

int XS_LocalOmMaintain::packLogs(const QString& archivePath)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmMaintain::packLogs"), {archivePath});
    return 0;
}

int XS_LocalOmMaintain::uploadLogs(const QString& archivePath)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmMaintain::uploadLogs"), {archivePath});
    return 0;
}

void XS_LocalOmMaintain::setServerInfo(const XS_OmServerInfo& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_OmMaintain::setServerInfo"), {QVariant::fromValue(info)});
}
