#pragma once

#include "xs_group.h"

#include <QSharedPointer>

// One local fixed chat group. Every operation answers a safe default until its behaviour is built.
class XS_LocalGroup : public XS_Group
{
    Q_OBJECT
public:
    explicit XS_LocalGroup(QObject* parent = nullptr);
    ~XS_LocalGroup() override;

    QString getGroupId() override;
    XS_GroupInfo getInfo() override;
    QStringList getMemberIds() override;
    XS_GroupMemberSP getMember(const QString& account) override;
    int isOwner() override;
    int getGroupState() override;
    int inviteMembers(const QList<XS_MemberInfo>& members) override;
    int removeMembers(const QStringList& accounts) override;
    int modifyInfo(const XS_GroupInfo& info) override;
    int transferAdmin(const QString& account) override;
    int getMsgFilterMask() override;
    void setMsgFilterMask(int mask) override;
    int requestJoin(const QString& reason) override;
    int leave() override;
    int dismiss() override;
    void acceptRequest(const QString& account) override;
    void rejectRequest(const QString& account) override;
};
typedef QSharedPointer<XS_LocalGroup> XS_LocalGroupSP;
