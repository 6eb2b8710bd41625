// Login and connection hooks of the control object. Owned by the login service's developer:
// each hook drives XS_LocalLoginService through the queued delivery.
#include "xs_control.h"

void XS_LocalControl::connectionLost()
{
    notBuilt("connectionLost", {});
}

void XS_LocalControl::connectionBack()
{
    notBuilt("connectionBack", {});
}

void XS_LocalControl::kickedElsewhere()
{
    notBuilt("kickedElsewhere", {});
}
