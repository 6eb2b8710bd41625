// Presence hooks of the control object, with the presence service.
#include "xs_control.h"

void XS_LocalControl::setPresence(const QString& account, int status)
{
    notBuilt("setPresence", {account, status});
}

void XS_LocalControl::setPresenceData(const QString& account, const XS_PresCommData& data)
{
    notBuilt("setPresenceData", {account, QVariant::fromValue(data)});
}

void XS_LocalControl::setOwnPresence(const XS_PresMyData& data)
{
    notBuilt("setOwnPresence", {QVariant::fromValue(data)});
}

void XS_LocalControl::friendOnline(const QString& account)
{
    notBuilt("friendOnline", {account});
}
