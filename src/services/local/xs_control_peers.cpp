// Simulated other users of the control object, with the IM, call and meeting services.
#include "xs_control.h"

void XS_LocalControl::setScriptedPeers(bool on)
{
    notBuilt("setScriptedPeers", {on});
}
