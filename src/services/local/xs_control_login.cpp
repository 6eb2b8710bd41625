// Login and connection hooks of the control object: each drives the login service, whose state
// changes reach the client through the queued delivery.
#include "xs_control.h"

#include "xs_localloginservice.h"

void XS_LocalControl::connectionLost()
{
    record(QStringLiteral("XS_LocalControl::connectionLost"));
    if (const auto login = XS_LocalLoginService::active())
        login->connectionLost();
}

void XS_LocalControl::connectionBack()
{
    record(QStringLiteral("XS_LocalControl::connectionBack"));
    if (const auto login = XS_LocalLoginService::active())
        login->connectionBack();
}

void XS_LocalControl::kickedElsewhere()
{
    record(QStringLiteral("XS_LocalControl::kickedElsewhere"));
    if (const auto login = XS_LocalLoginService::active())
        login->kickedElsewhere();
}
