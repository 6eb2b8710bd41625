#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local membership notification: "1||acc||..." members joined, "0||..." members left.
class XS_LocalImNotification : public XS_LocalImMessage<XS_ImNotification>
{
    Q_OBJECT
public:
    explicit XS_LocalImNotification(QObject* parent = nullptr);
    ~XS_LocalImNotification() override;

    XS_ImNotificationInfo getNotificationInfo() override;
};
typedef QSharedPointer<XS_LocalImNotification> XS_LocalImNotificationSP;
