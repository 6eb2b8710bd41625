#include "xs_localpresenceservice.h"

#include "xs_control.h"

XS_LocalPresenceService::XS_LocalPresenceService(QObject* parent)
    : XS_PresenceService(parent)
{
}

XS_LocalPresenceService::~XS_LocalPresenceService() = default;

XS_PresContactPresenceSP XS_LocalPresenceService::getPresence(const QString& accountOrNumberOrUri)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresenceService::getPresence"), {accountOrNumberOrUri});
    return {};
}

XS_PresMyPresenceSP XS_LocalPresenceService::getMyPresence()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresenceService::getMyPresence"), {});
    return {};
}

void XS_LocalPresenceService::acceptAddRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_PresenceService::acceptAddRequest"), {account});
}
