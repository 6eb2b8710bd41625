#include "xs_localimnotification.h"

#include "xs_control.h"

XS_LocalImNotification::XS_LocalImNotification(QObject* parent)
    : XS_LocalImMessage<XS_ImNotification>(parent)
{
}

XS_LocalImNotification::~XS_LocalImNotification() = default;

XS_ImNotificationInfo XS_LocalImNotification::getNotificationInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImNotification::getNotificationInfo"), {});
    return {};
}
