#include "xs_localimipsms.h"

#include "xs_control.h"

XS_LocalImIpSMS::XS_LocalImIpSMS(QObject* parent)
    : XS_LocalImMessage<XS_ImIpSMS>(parent)
{
}

XS_LocalImIpSMS::~XS_LocalImIpSMS() = default;

XS_ImTextInfo XS_LocalImIpSMS::getSmsInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImIpSMS::getSmsInfo"), {});
    return {};
}
