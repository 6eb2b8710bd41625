#include "xs_localgroup.h"

#include "xs_control.h"

XS_LocalGroup::XS_LocalGroup(QObject* parent)
    : XS_Group(parent)
{
}

XS_LocalGroup::~XS_LocalGroup() = default;

QString XS_LocalGroup::getGroupId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getGroupId"), {});
    return {};
}

XS_GroupInfo XS_LocalGroup::getInfo()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getInfo"), {});
    return {};
}

QStringList XS_LocalGroup::getMemberIds()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getMemberIds"), {});
    return {};
}

XS_GroupMemberSP XS_LocalGroup::getMember(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getMember"), {account});
    return {};
}

int XS_LocalGroup::isOwner()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::isOwner"), {});
    return 0;
}

int XS_LocalGroup::getGroupState()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getGroupState"), {});
    return 0;
}

int XS_LocalGroup::inviteMembers(const QList<XS_MemberInfo>& members)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::inviteMembers"), {QVariant::fromValue(members)});
    return 0;
}

int XS_LocalGroup::removeMembers(const QStringList& accounts)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::removeMembers"), {QVariant::fromValue(accounts)});
    return 0;
}

int XS_LocalGroup::modifyInfo(const XS_GroupInfo& info)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::modifyInfo"), {QVariant::fromValue(info)});
    return 0;
}

int XS_LocalGroup::transferAdmin(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::transferAdmin"), {account});
    return 0;
}

int XS_LocalGroup::getMsgFilterMask()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::getMsgFilterMask"), {});
    return 0;
}

void XS_LocalGroup::setMsgFilterMask(int mask)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::setMsgFilterMask"), {mask});
}

int XS_LocalGroup::requestJoin(const QString& reason)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::requestJoin"), {reason});
    return 0;
}

int XS_LocalGroup::leave()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::leave"), {});
    return 0;
}

int XS_LocalGroup::dismiss()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::dismiss"), {});
    return 0;
}

void XS_LocalGroup::acceptRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::acceptRequest"), {account});
}

void XS_LocalGroup::rejectRequest(const QString& account)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_Group::rejectRequest"), {account});
}
