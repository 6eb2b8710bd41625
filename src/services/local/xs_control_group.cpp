// Group hooks of the control object, with the group service.
#include "xs_control.h"

QString XS_LocalControl::groupInvite(const QString& groupId, const QString& admin)
{
    notBuilt("groupInvite", {groupId, admin});
    return QString();
}

QString XS_LocalControl::groupJoinRequest(const QString& groupId, const QString& account, const QString& name, const QString& info)
{
    notBuilt("groupJoinRequest", {groupId, account, name, info});
    return QString();
}

void XS_LocalControl::groupEvent(const QString& signal, const QVariantList& args)
{
    notBuilt("groupEvent", QVariantList{signal} + args);
}
