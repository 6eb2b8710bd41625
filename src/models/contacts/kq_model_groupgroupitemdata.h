#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_group.h"

#include <QList>
#include <QString>
#include <QStringList>

// A row of the group list (item type 25): the group service's group object, with the group
// operations that the group windows call. Each answers a fixed value while the row holds no
// object. The operations only the owner may ask for are not sent for a group the user does not
// own: a stale or forged click then does nothing.
class KQ_Model_GroupGroupItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_GroupGroupItemData(QObject* parent = nullptr);
    ~KQ_Model_GroupGroupItemData() override;

    virtual void setGroup(XS_GroupSP group);
    virtual QString groupId();
    virtual XS_GroupInfo groupInfo();
    virtual QStringList memberIds();
    virtual XS_GroupMemberSP member(const QString& account);
    virtual int isOwner();
    virtual int groupState();
    virtual int inviteMembers(const QList<XS_MemberInfo>& members);
    virtual int removeMembers(const QStringList& accounts);
    virtual int modifyInfo(const XS_GroupInfo& info);
    virtual int transferAdmin(const QString& account);
    virtual int msgFilterMask();
    virtual void setMsgFilterMask(int mask);
    virtual int requestJoin(const QString& reason);
    virtual int leave();
    virtual int dismiss();
    // Asked afresh each time: the account's member object is still invited.
    virtual bool isInviting(const QString& account);
    virtual int isPersonalContact(const QString& account);

    XS_GroupSP group() const { return m_group; }

private:
    // The object when the user owns its group; null otherwise.
    XS_GroupSP ownedGroup() const;

    XS_GroupSP m_group;
};

// The answer of a group item's int operation that is not sent.
constexpr int kNotSent = 1;
