/*
 * Wraps one group object and forwards the row's operations to it. Queries return a neutral value
 * while no group is set. Requests either go straight to the group or first pass through
 * ownedGroup, which yields the group only to its owner; when there is nothing to send to, they
 * return kNotSent instead of the group's own result.
 */
#include "kq_model_groupsearchitemdata.h"

#include "kq_model_groupgroupitemdata.h"

KQ_Model_GroupSearchItemData::KQ_Model_GroupSearchItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_GROUP_SEARCH;
}

KQ_Model_GroupSearchItemData::~KQ_Model_GroupSearchItemData() = default;

// Ownership is asked anew on every call, so a transfer of the administrator role takes effect with
// the next request.
XS_GroupSP KQ_Model_GroupSearchItemData::ownedGroup() const
{
    return m_group && m_group->isOwner() != 0 ? m_group : XS_GroupSP();
}

void KQ_Model_GroupSearchItemData::setGroup(XS_GroupSP group)
{
    m_group = std::move(group);
}

QString KQ_Model_GroupSearchItemData::groupId()
{
    return m_group ? m_group->getGroupId() : QString();
}

XS_GroupInfo KQ_Model_GroupSearchItemData::groupInfo()
{
    return m_group ? m_group->getInfo() : XS_GroupInfo();
}

QStringList KQ_Model_GroupSearchItemData::memberIds()
{
    return m_group ? m_group->getMemberIds() : QStringList();
}

int KQ_Model_GroupSearchItemData::isOwner()
{
    return m_group ? m_group->isOwner() : 0;
}

// 0 also stands for a row without a group, so such a row does not count as joined by its state.
int KQ_Model_GroupSearchItemData::groupState()
{
    return m_group ? m_group->getGroupState() : 0;
}

int KQ_Model_GroupSearchItemData::inviteMembers(const QList<XS_MemberInfo>& members)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->inviteMembers(members) : kNotSent;
}

int KQ_Model_GroupSearchItemData::removeMembers(const QStringList& accounts)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->removeMembers(accounts) : kNotSent;
}

int KQ_Model_GroupSearchItemData::modifyInfo(const XS_GroupInfo& info)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->modifyInfo(info) : kNotSent;
}

int KQ_Model_GroupSearchItemData::transferAdmin(const QString& account)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->transferAdmin(account) : kNotSent;
}

int KQ_Model_GroupSearchItemData::msgFilterMask()
{
    // The fallback mask is 1, not 0 as in the other integer queries.
    return m_group ? m_group->getMsgFilterMask() : 1;
}

void KQ_Model_GroupSearchItemData::setMsgFilterMask(int mask)
{
    if (m_group)
        m_group->setMsgFilterMask(mask);
}

// Not limited to the owner: it is meant for groups the user has yet to join. leave is open in the
// same way.
int KQ_Model_GroupSearchItemData::requestJoin(const QString& reason)
{
    return m_group ? m_group->requestJoin(reason) : kNotSent;
}

int KQ_Model_GroupSearchItemData::leave()
{
    return m_group ? m_group->leave() : kNotSent;
}

int KQ_Model_GroupSearchItemData::dismiss()
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->dismiss() : kNotSent;
}

// Join state 1 marks a member whose invitation is still open; an account the group does not know
// gives false.
bool KQ_Model_GroupSearchItemData::isInviting(const QString& account)
{
    const XS_GroupMemberSP object = m_group ? m_group->getMember(account) : XS_GroupMemberSP();
    return object && object->getJoinState() == 1;
}

int KQ_Model_GroupSearchItemData::isPersonalContact(const QString& account)
{
    const XS_GroupMemberSP object = m_group ? m_group->getMember(account) : XS_GroupMemberSP();
    return object ? object->isPersonalContact() : 0;
}
