#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind Notification. Every operation answers a safe default until its behaviour is built.
class XS_LocalImNotification : public XS_LocalImMessage<XS_ImNotification>
{
    Q_OBJECT
public:
    explicit XS_LocalImNotification(QObject* parent = nullptr);
    ~XS_LocalImNotification() override;

    XS_ImNotificationInfo getNotificationInfo() override;
};
typedef QSharedPointer<XS_LocalImNotification> XS_LocalImNotificationSP;
