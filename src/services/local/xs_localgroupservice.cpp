#include "xs_localgroupservice.h"

#include "xs_control.h"

XS_LocalGroupService::XS_LocalGroupService(QObject* parent)
    : XS_GroupService(parent)
{
}

XS_LocalGroupService::~XS_LocalGroupService() = default;

QStringList XS_LocalGroupService::getMyGroupIds()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::getMyGroupIds"), {});
    return {};
}

XS_GroupSP XS_LocalGroupService::getGroup(const QString& groupId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::getGroup"), {groupId});
    return {};
}

int XS_LocalGroupService::createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy, const QList<XS_MemberInfo>& members)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::createGroup"), {name, summary, announcement, joinPolicy, QVariant::fromValue(members)});
    return 0;
}

void XS_LocalGroupService::acceptInvitation(const QString& groupId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::acceptInvitation"), {groupId});
}

void XS_LocalGroupService::rejectInvitation(const QString& groupId)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::rejectInvitation"), {groupId});
}

XS_GroupSearchSP XS_LocalGroupService::createGroupSearch(int page, int pageSize, const QString& keyword)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_GroupService::createGroupSearch"), {page, pageSize, keyword});
    return {};
}
