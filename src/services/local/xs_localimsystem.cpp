#include "xs_localimsystem.h"

#include "xs_control.h"

XS_LocalImSystem::XS_LocalImSystem(QObject* parent)
    : XS_LocalImMessage<XS_ImSystem>(parent)
{
}

XS_LocalImSystem::~XS_LocalImSystem() = default;

XS_ImSystemInfo XS_LocalImSystem::getSystemInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImSystem::getSystemInfo"), {});
    return {};
}

void XS_LocalImSystem::acceptInvitation()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImSystem::acceptInvitation"), {});
}

void XS_LocalImSystem::rejectInvitation()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImSystem::rejectInvitation"), {});
}

void XS_LocalImSystem::acceptRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImSystem::acceptRequest"), {account});
}

void XS_LocalImSystem::rejectRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ImSystem::rejectRequest"), {account});
}
