/*
 * Builds the location record from the stored row and common(); the description is handed over
 * whole, with its map query still inside.
 */
#include "xs_localimlocation.h"

XS_LocalImLocation::XS_LocalImLocation(QObject* parent)
    : XS_LocalImMessage<XS_ImLocation>(parent)
{
}

XS_LocalImLocation::~XS_LocalImLocation() = default;

XS_ImLocationInfo XS_LocalImLocation::getLocationInfo()
{
    const QVariantMap r = row();
    XS_ImLocationInfo info;
    info.stCommonInfo = common();
    info.sendTime = r.value(QStringLiteral("time")).toString();
    info.locationText = r.value(QStringLiteral("text")).toString();
    return info;
}
