#pragma once

#include "xs_localimmessage.h"

#include <QSharedPointer>

// The local message of kind System. Every operation answers a safe default until its behaviour is built.
class XS_LocalImSystem : public XS_LocalImMessage<XS_ImSystem>
{
    Q_OBJECT
public:
    explicit XS_LocalImSystem(QObject* parent = nullptr);
    ~XS_LocalImSystem() override;

    XS_ImSystemInfo getSystemInfo() override;
    void acceptInvitation() override;
    void rejectInvitation() override;
    void acceptRequest(const QString& account) override;
    void rejectRequest(const QString& account) override;
};
typedef QSharedPointer<XS_LocalImSystem> XS_LocalImSystemSP;
