/*
 * Builds the membership notification record from the stored row and common(); the text keeps its
 * "||" form, so splitting it is left to the caller.
 */
#include "xs_localimnotification.h"

XS_LocalImNotification::XS_LocalImNotification(QObject* parent)
    : XS_LocalImMessage<XS_ImNotification>(parent)
{
}

XS_LocalImNotification::~XS_LocalImNotification() = default;

XS_ImNotificationInfo XS_LocalImNotification::getNotificationInfo()
{
    const QVariantMap r = row();
    XS_ImNotificationInfo info;
    info.stCommonInfo = common();
    info.sendTime = r.value(QStringLiteral("time")).toString();
    info.notifyText = r.value(QStringLiteral("text")).toString();
    return info;
}
