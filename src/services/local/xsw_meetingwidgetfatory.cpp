/*
 * Records each request for the meeting widget container by name, then returns XS_LocalControl's
 * container.
 */
#include "kq_conf.h"

#include "xs_control.h"

XSW_MeetingWidgetContainerSP XSW_MeetingWidgetFatory::getWidgetContainer()
{
    XS_LocalControl::instance()->record(QStringLiteral("XSW_MeetingWidgetFatory::getWidgetContainer"));
    return XS_LocalControl::instance()->meetingWidgetContainer();
}
