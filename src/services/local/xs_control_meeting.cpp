// Meeting hooks of the control object, with the meeting service.
#include "xs_control.h"

void XS_LocalControl::meetingEvent(const QString& signal, const QVariantList& args)
{
    notBuilt("meetingEvent", QVariantList{signal} + args);
}
