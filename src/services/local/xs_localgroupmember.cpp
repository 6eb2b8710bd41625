#include "xs_localgroupmember.h"

#include "xs_control.h"

XS_LocalGroupMember::XS_LocalGroupMember(QObject* parent)
    : XS_GroupMember(parent)
{
}

XS_LocalGroupMember::~XS_LocalGroupMember() = default;

QString XS_LocalGroupMember::getAccount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::getAccount"), {});
    return {};
}

int XS_LocalGroupMember::getJoinState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::getJoinState"), {});
    return 0;
}

int XS_LocalGroupMember::isAdmin()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::isAdmin"), {});
    return 0;
}

int XS_LocalGroupMember::isPersonalContact()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::isPersonalContact"), {});
    return 0;
}

int XS_LocalGroupMember::getState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupMember::getState"), {});
    return 0;
}
