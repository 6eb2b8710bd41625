// Contact hooks of the control object, with the contact service.
#include "xs_control.h"

void XS_LocalControl::contactEvent(const QString& signal, const QVariantList& args)
{
    notBuilt("contactEvent", QVariantList{signal} + args);
}
