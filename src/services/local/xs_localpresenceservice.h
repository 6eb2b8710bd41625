#pragma once

#include "xs_presence.h"

#include <QSharedPointer>

// The local presence service. Every operation answers a safe default until its behaviour is built.
class XS_LocalPresenceService : public XS_PresenceService
{
    Q_OBJECT
public:
    explicit XS_LocalPresenceService(QObject* parent = nullptr);
    ~XS_LocalPresenceService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalPresenceService> active();

    XS_PresContactPresenceSP getPresence(const QString& accountOrNumberOrUri) override;
    XS_PresMyPresenceSP getMyPresence() override;
    void acceptAddRequest(const QString& account) override;
};
typedef QSharedPointer<XS_LocalPresenceService> XS_LocalPresenceServiceSP;
