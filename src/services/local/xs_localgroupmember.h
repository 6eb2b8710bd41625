#pragma once

#include "xs_group.h"

#include <QSharedPointer>

// A member or invitee of a fixed chat group, read from the world on each call.
class XS_LocalGroupMember : public XS_GroupMember
{
    Q_OBJECT
public:
    XS_LocalGroupMember(const QString& groupId, const QString& account, QObject* parent = nullptr);
    ~XS_LocalGroupMember() override;

    QString getAccount() override;
    int getJoinState() override;
    int isAdmin() override;
    int isPersonalContact() override;
    // The member's presence status; 4 (offline) without presence.
    int getState() override;

private:
    QString m_groupId;
    QString m_account;
};
typedef QSharedPointer<XS_LocalGroupMember> XS_LocalGroupMemberSP;
