#pragma once

// Group service: fixed chat groups, their members, invitations, join requests and searches.

#include "zelq.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

enum EnGroupJoinPolicy {
    EN_GROUP_JOIN_VERIFY = 0,     // verification needed
    EN_GROUP_JOIN_ANYONE = 1,     // anyone may join
    EN_GROUP_JOIN_NOBODY = 2,     // nobody may join
};

struct XS_GroupInfo
{
    QString groupId;        // key of getGroup, of group chats and of history
    QString number;         // group number shown to users
    QString name;
    QString adminAccount;
    QString summary;
    QString announcement;
    int joinPolicy = 0;     // EnGroupJoinPolicy
};
Q_DECLARE_METATYPE(XS_GroupInfo)

struct XS_MemberInfo
{
    QString account;
    QString name;
};
Q_DECLARE_METATYPE(XS_MemberInfo)

class XS_GroupMember : public QObject
{
    Q_OBJECT
public:
    explicit XS_GroupMember(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_GroupMember() override = default;

    virtual QString getAccount() = 0;
    // 0 member, 1 invited and not yet joined
    virtual int getJoinState() = 0;
    // non-zero = administrator
    virtual int isAdmin() = 0;
    // non-zero = one of the user's personal contacts
    virtual int isPersonalContact() = 0;
    // presence status, for members without a presence object
    virtual int getState() = 0;

    // same meaning as getJoinState despite the name: 1 = invited
    int isInGroup() { return getJoinState(); }
};
typedef QSharedPointer<XS_GroupMember> XS_GroupMemberSP;

// One fixed chat group. The int operations return 0 = request sent, other = refused at once.
class XS_Group : public QObject
{
    Q_OBJECT
public:
    explicit XS_Group(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_Group() override = default;

    virtual QString getGroupId() = 0;
    virtual XS_GroupInfo getInfo() = 0;
    // accounts of members and invitees
    virtual QStringList getMemberIds() = 0;
    // null when neither member nor invitee
    virtual XS_GroupMemberSP getMember(const QString& account) = 0;
    // non-zero = the user is the administrator
    virtual int isOwner() = 0;
    // 0 = the user is not a member
    virtual int getGroupState() = 0;
    // an empty list is accepted; answer sigInviteMemberRst
    virtual int inviteMembers(const QList<XS_MemberInfo>& members) = 0;
    // removes members and cancels invitations; answer sigRmvMemberRst
    virtual int removeMembers(const QStringList& accounts) = 0;
    // the whole record; answer sigModifyGroupRst and the service's sigGroupChanged(id, 1)
    virtual int modifyInfo(const XS_GroupInfo& info) = 0;
    // answer the service's sigGroupAdminChanged
    virtual int transferAdmin(const QString& account) = 0;
    // 0 receive with notice, 1 receive silently
    virtual int getMsgFilterMask() = 0;
    // confirmed by sigMsgFilterMaskChanged
    virtual void setMsgFilterMask(int mask) = 0;
    // answer the service's sigRequestGroupRst
    virtual int requestJoin(const QString& reason) = 0;
    // answer the service's sigMemberRemoved for the user, then sigGroupChanged(id, 2)
    virtual int leave() = 0;
    // administrator only; answer sigDismissGroupRst, then sigGroupDismissed to the members
    virtual int dismiss() = 0;
    virtual void acceptRequest(const QString& account) = 0;
    virtual void rejectRequest(const QString& account) = 0;

    void getInfo(XS_GroupInfo& out) { out = getInfo(); }

signals:
    void sigInviteMemberRst(QStringList accounts, ZELQ_INT result);   // 0 ok, 10 full, 18 full
    void sigRmvMemberRst(QStringList accounts, ZELQ_INT result);      // 0 ok
    void sigModifyGroupRst(ZELQ_INT result);
    void sigAcceptRequestRst(ZELQ_INT result);
    void sigRejectRequestRst(ZELQ_INT result);
    void sigMemberEntered(QString account);
    void sigInvitationRst(QString account, ZELQ_INT result);          // 1 accepted, 2 refused
    void sigMemberLeft(QString account);
    void sigGroupChanged();                                           // the members changed
    void sigMsgFilterMaskChanged(ZELQ_INT mask);
};
typedef QSharedPointer<XS_Group> XS_GroupSP;

// A search over all groups; answered later.
class XS_GroupSearch : public QObject
{
    Q_OBJECT
public:
    explicit XS_GroupSearch(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_GroupSearch() override = default;

    virtual void start() = 0;
    virtual void getResults(QList<XS_GroupInfo>& out) = 0;
    virtual XS_GroupSP getGroup(const XS_GroupInfo& info) = 0;

    void getGroup(XS_GroupSP& out, const XS_GroupInfo& info) { out = getGroup(info); }

signals:
    void sigSearchGroupRst(ZELQ_INT found, ZELQ_INT result);   // number found first, then result (0 ok)
};
typedef QSharedPointer<XS_GroupSearch> XS_GroupSearchSP;

// Every signal starts with the group id.
class XS_GroupService : public QObject
{
    Q_OBJECT
public:
    explicit XS_GroupService(QObject* parent = nullptr) : QObject(parent) {}
    ~XS_GroupService() override = default;

    // owned and joined groups, in list order
    virtual QStringList getMyGroupIds() = 0;
    // null for an unknown id; also for groups the user is not in
    virtual XS_GroupSP getGroup(const QString& groupId) = 0;
    // 0 = request sent; answer sigCreateGroupRst or sigCreateGroupTimeOut
    virtual int createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy,
                            const QList<XS_MemberInfo>& members) = 0;
    // answer sigAcceptInvitationRst
    virtual void acceptInvitation(const QString& groupId) = 0;
    virtual void rejectInvitation(const QString& groupId) = 0;
    // page from 1; null possible
    virtual XS_GroupSearchSP createGroupSearch(int page, int pageSize, const QString& keyword) = 0;

    void createGroupSearch(XS_GroupSearchSP& out, int page, int pageSize, const QString& keyword)
    {
        out = createGroupSearch(page, pageSize, keyword);
    }

signals:
    void sigCreateGroupRst(QString groupId, ZELQ_INT result);   // 0 created, 9 limit of own groups reached
    void sigCreateGroupTimeOut(QString name);                    // the group name
    void sigGroupCreated(QString groupId);
    void sigDismissGroupRst(QString groupId, QString name, QString admin, ZELQ_INT result);   // 0 dismissed
    void sigGroupDismissed(QString groupId, QString name, QString admin);
    void sigMemberRemoved(QString groupId, QString name, QString admin);   // the user was removed or left
    void sigGroupChanged(QString groupId, ZELQ_INT kind);        // 0 joined/added, 1 info changed, 2 removed
    void sigAcceptInvitationRst(QString groupId, ZELQ_INT result);   // 0 joined, 19 expired, 25 no such group
    void sigInvitationRst(QString groupId, QString memberNumber, QString memberName, ZELQ_INT result);   // 1 joined, 2 refused
    void sigRequestRst(QString groupId, QString groupName, QString admin, ZELQ_INT result);   // 1 accepted, 2 refused
    void sigRequestGroupRst(QString groupId, ZELQ_INT result);   // 37 joined, 10 full, 32 forbidden
    void sigMemberLeft(QString groupId, QString memberNumber);
    void sigMemberEnter(QString groupId, QString memberNumber);
    void sigGroupAdminChanged(QString groupId, QString newAdmin);
    void sigStatusChanged(QString groupId, QString memberNumber, ZELQ_INT status);
};
typedef QSharedPointer<XS_GroupService> XS_GroupServiceSP;

// No initial and no destroy: the service is made on the first getService.
class XS_GroupFactory
{
public:
    static XS_GroupServiceSP getService();
};
