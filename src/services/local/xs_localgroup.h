#pragma once

#include "xs_group.h"

#include <QEnableSharedFromThis>
#include <QSharedPointer>

// One fixed chat group, read from the world on each call. Operations reserved to the
// administrator or to members are checked here and answered with XS_LocalGroupService's refusal
// codes; the int operations return 0 when the request is sent (its answer follows as a signal)
// and non-zero when it is refused at once.
class XS_LocalGroup : public XS_Group, public QEnableSharedFromThis<XS_LocalGroup>
{
    Q_OBJECT
public:
    explicit XS_LocalGroup(const QString& groupId, QObject* parent = nullptr);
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
    // 1 = refused at once: not the administrator, or the account is no member.
    int transferAdmin(const QString& account) override;
    int getMsgFilterMask() override;
    void setMsgFilterMask(int mask) override;
    int requestJoin(const QString& reason) override;
    // 1 = refused at once: not a member, or the administrator (who hands over or dismisses).
    int leave() override;
    int dismiss() override;
    void acceptRequest(const QString& account) override;
    void rejectRequest(const QString& account) override;

    // For the service and the control: emits on this object (delivered answers only).
    void emitMemberEntered(const QString& account);
    void emitMemberLeft(const QString& account);
    void emitInvitationRst(const QString& account, int result);
    void emitGroupChanged();

private:
    // The request's answer under op, on a later turn; fn gives the result (a chosen result wins).
    void answer(const QString& op, std::function<void(int chosen, bool hasChosen)> fn);

    QString m_groupId;
};
typedef QSharedPointer<XS_LocalGroup> XS_LocalGroupSP;
