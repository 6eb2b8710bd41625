#pragma once

#include "xs_group.h"

#include <QHash>
#include <QSharedPointer>
#include <QVariantMap>
#include <QWeakPointer>

class XS_LocalGroup;

// The local group service: fixed chat groups (tables chat_groups, chat_group_members,
// chat_group_requests). One group object per group while anybody holds it. Rights and states are
// checked here, not only by the client: an operation the user may not do is answered with a
// refusal code. Result codes beyond those the client reads:
//   1 no session or no server, or a bad request; 4 the user lacks the right (not the
//   administrator, not a member); 5 an invitee is no account of the service.
// Chosen results (XS_LocalControl) replace the answer of "XS_GroupService::createGroup" (a
// negative one answers sigCreateGroupTimeOut), "::acceptInvitation", "XS_Group::inviteMembers",
// "::removeMembers", "::modifyInfo", "::requestJoin", "::dismiss", "::acceptRequest",
// "::rejectRequest"; the return value of "XS_Group::transferAdmin"; the answer's result of
// "XS_GroupSearch::start".
class XS_LocalGroupService : public XS_GroupService
{
    Q_OBJECT
public:
    enum Result {
        Ok = 0,
        Failed = 1,
        NoRight = 4,
        UnknownAccount = 5,
        LimitReached = 9,
        GroupFull = 10,
        FullWithInvitations = 18,
        InvitationExpired = 19,
        NoSuchGroup = 25,
        JoinForbidden = 32,
        Joined = 37,
    };

    explicit XS_LocalGroupService(QObject* parent = nullptr);
    ~XS_LocalGroupService() override;

    // The service the factory holds, also while getService() is switched to null; null when none.
    static QSharedPointer<XS_LocalGroupService> active();

    QStringList getMyGroupIds() override;
    XS_GroupSP getGroup(const QString& groupId) override;
    // 0 = sent; 1 refused at once (no session, empty name, unknown join policy).
    int createGroup(const QString& name, const QString& summary, const QString& announcement, int joinPolicy,
                    const QList<XS_MemberInfo>& members) override;
    void acceptInvitation(const QString& groupId) override;
    // Drops the user's open invitation; nobody waits for an answer.
    void rejectInvitation(const QString& groupId) override;
    XS_GroupSearchSP createGroupSearch(int page, int pageSize, const QString& keyword) override;

    // ---- For the group objects and the control ----

    // The shared object of a group that exists and is not dismissed; null otherwise.
    QSharedPointer<XS_LocalGroup> groupObject(const QString& groupId);
    // A live object of the group, or null (for signals of objects that somebody holds).
    QSharedPointer<XS_LocalGroup> liveGroup(const QString& groupId) const;
    // From delivered answers: a member's presence changed (sigStatusChanged for the user's groups).
    void emitMemberStatus(const QString& account, int status);

    // World helpers.
    static QVariantMap groupRow(const QString& groupId);           // empty when none or dismissed
    static XS_GroupInfo infoOf(const QVariantMap& groupRow);
    static QVariantMap memberRow(const QString& groupId, const QString& account);   // empty when none
    // The accounts of a group's member rows, the administrator first, then in the order they came.
    static QStringList memberAccounts(const QString& groupId);
    static int joinedCount(const QString& groupId);
    static int invitedCount(const QString& groupId);
    static int maxMembers(const QVariantMap& groupRow);
    // Adds or updates a member row (joinState 0 member, 1 invited).
    static bool putMember(const QString& groupId, const QString& account, int joinState);
    static bool dropMember(const QString& groupId, const QString& account);
    // Tells the group's open chat, if any, who joined and who left.
    static void tellChatMembers(const QString& groupId, const QStringList& joined, const QStringList& left);

private:
    QHash<QString, QWeakPointer<XS_LocalGroup>> m_groups;
};
typedef QSharedPointer<XS_LocalGroupService> XS_LocalGroupServiceSP;
