#include "xs_localimlocation.h"

#include "xs_control.h"

XS_LocalImLocation::XS_LocalImLocation(QObject* parent)
    : XS_LocalImMessage<XS_ImLocation>(parent)
{
}

XS_LocalImLocation::~XS_LocalImLocation() = default;

XS_ImLocationInfo XS_LocalImLocation::getLocationInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImLocation::getLocationInfo"), {});
    return {};
}
