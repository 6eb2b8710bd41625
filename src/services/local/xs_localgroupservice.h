#pragma once

#include "xs_group.h"

#include <QSharedPointer>

// The local group service (fixed chat groups). Every operation answers a safe default until its behaviour is built.
class XS_LocalGroupService : public XS_GroupService
{
    Q_OBJECT
public:
    explicit XS_LocalGroupService(QObject* parent = nullptr);
    ~XS_LocalGroupService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalGroupService> active();

    QStringList getMyGroupIds() override;
    XS_GroupSP getGroup(const QString& groupId) override;
    int createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy, const QList<XS_MemberInfo>& members) override;
    void acceptInvitation(const QString& groupId) override;
    void rejectInvitation(const QString& groupId) override;
    XS_GroupSearchSP createGroupSearch(int page, int pageSize, const QString& keyword) override;
};
typedef QSharedPointer<XS_LocalGroupService> XS_LocalGroupServiceSP;
