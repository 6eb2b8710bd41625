/*
 * Forwards group operations to the object given by setGroup(), after one of two checks. Reading,
 * the filter mask, joining and leaving need just an object; inviting, removing, modifying,
 * transferring and dismissing go through ownedGroup(). Nothing is cached, so the answers follow
 * the object's present state.
 */
#include "kq_model_groupgroupitemdata.h"

KQ_Model_GroupGroupItemData::KQ_Model_GroupGroupItemData(QObject* parent)
    : KQ_Common_AbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_GROUP;
}

KQ_Model_GroupGroupItemData::~KQ_Model_GroupGroupItemData() = default;

XS_GroupSP KQ_Model_GroupGroupItemData::ownedGroup() const
{
    // Ownership is asked at each call, so the row needs no update when it passes to someone else.
    return m_group && m_group->isOwner() != 0 ? m_group : XS_GroupSP();
}

void KQ_Model_GroupGroupItemData::setGroup(XS_GroupSP group)
{
    m_group = std::move(group);
}

QString KQ_Model_GroupGroupItemData::groupId()
{
    return m_group ? m_group->getGroupId() : QString();
}

XS_GroupInfo KQ_Model_GroupGroupItemData::groupInfo()
{
    return m_group ? m_group->getInfo() : XS_GroupInfo();
}

QStringList KQ_Model_GroupGroupItemData::memberIds()
{
    return m_group ? m_group->getMemberIds() : QStringList();
}

XS_GroupMemberSP KQ_Model_GroupGroupItemData::member(const QString& account)
{
    return m_group ? m_group->getMember(account) : XS_GroupMemberSP();
}

int KQ_Model_GroupGroupItemData::isOwner()
{
    // Without an object the user counts as not being the owner.
    return m_group ? m_group->isOwner() : 0;
}

int KQ_Model_GroupGroupItemData::groupState()
{
    return m_group ? m_group->getGroupState() : 0;
}

int KQ_Model_GroupGroupItemData::inviteMembers(const QList<XS_MemberInfo>& members)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->inviteMembers(members) : kNotSent;
}

int KQ_Model_GroupGroupItemData::removeMembers(const QStringList& accounts)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->removeMembers(accounts) : kNotSent;
}

int KQ_Model_GroupGroupItemData::modifyInfo(const XS_GroupInfo& info)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->modifyInfo(info) : kNotSent;
}

int KQ_Model_GroupGroupItemData::transferAdmin(const QString& account)
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->transferAdmin(account) : kNotSent;
}

int KQ_Model_GroupGroupItemData::msgFilterMask()
{
    // Without an object the mask reads 3, and setMsgFilterMask() drops its value: a mask set
    // before setGroup() is lost.
    return m_group ? m_group->getMsgFilterMask() : 3;
}

void KQ_Model_GroupGroupItemData::setMsgFilterMask(int mask)
{
    if (m_group)
        m_group->setMsgFilterMask(mask);
}

int KQ_Model_GroupGroupItemData::requestJoin(const QString& reason)
{
    // Not bound to ownership, since the one who asks to join is not the owner.
    return m_group ? m_group->requestJoin(reason) : kNotSent;
}

int KQ_Model_GroupGroupItemData::leave()
{
    return m_group ? m_group->leave() : kNotSent;
}

int KQ_Model_GroupGroupItemData::dismiss()
{
    const XS_GroupSP group = ownedGroup();
    return group ? group->dismiss() : kNotSent;
}

bool KQ_Model_GroupGroupItemData::isInviting(const QString& account)
{
    const XS_GroupMemberSP object = member(account);
    // An account without a member object is not inviting here, whereas a member row without one
    // counts as inviting.
    return object && object->getJoinState() == 1;
}

int KQ_Model_GroupGroupItemData::isPersonalContact(const QString& account)
{
    const XS_GroupMemberSP object = member(account);
    return object ? object->isPersonalContact() : 0;
}
