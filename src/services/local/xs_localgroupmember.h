#pragma once

#include "xs_group.h"

#include <QSharedPointer>

// The local member of a fixed chat group. Every operation answers a safe default until its behaviour is built.
class XS_LocalGroupMember : public XS_GroupMember
{
    Q_OBJECT
public:
    explicit XS_LocalGroupMember(QObject* parent = nullptr);
    ~XS_LocalGroupMember() override;

    QString getAccount() override;
    int getJoinState() override;
    int isAdmin() override;
    int isPersonalContact() override;
    int getState() override;
};
typedef QSharedPointer<XS_LocalGroupMember> XS_LocalGroupMemberSP;
