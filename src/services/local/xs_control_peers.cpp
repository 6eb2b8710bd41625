// Simulated other users of the control object, with the IM, call and meeting services.
#include "xs_control.h"

#include "xs_localpeers.h"

void XS_LocalControl::setScriptedPeers(bool on)
{
    record(QStringLiteral("XS_LocalControl::setScriptedPeers"), {on});
    XS_LocalPeers::instance()->setEnabled(on);
}
