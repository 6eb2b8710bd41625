#pragma once

#include "kq_common_abstractitemdata.h"
#include "xs_group.h"

#include <QList>
#include <QString>
#include <QStringList>

// A found group of the group search (item type 27): the group object with the operations of a
// group-list row, so that the search dialog can ask to join from the row. Operations only the
// owner may ask for are not sent for a group the user does not own.
class KQ_Model_GroupSearchItemData : public KQ_Common_AbstractItemData
{
    Q_OBJECT

public:
    explicit KQ_Model_GroupSearchItemData(QObject* parent = nullptr);
    ~KQ_Model_GroupSearchItemData() override;

    virtual void setGroup(XS_GroupSP group);
    virtual QString groupId();
    virtual XS_GroupInfo groupInfo();
    virtual QStringList memberIds();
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
    virtual bool isInviting(const QString& account);
    virtual int isPersonalContact(const QString& account);

    XS_GroupSP group() const { return m_group; }

private:
    XS_GroupSP ownedGroup() const;

    XS_GroupSP m_group;
};
