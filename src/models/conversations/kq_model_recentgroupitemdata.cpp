#include "kq_model_recentgroupitemdata.h"

KQ_Model_RecentGroupItemData::KQ_Model_RecentGroupItemData(QObject* parent)
    : KQ_Model_RecentAbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT_GROUP;
}

KQ_Model_RecentGroupItemData::~KQ_Model_RecentGroupItemData() = default;

XS_ConversationGroupConverSP KQ_Model_RecentGroupItemData::conversation() const
{
    return qSharedPointerDynamicCast<XS_ConversationGroupConver>(m_conversation);
}

XS_GroupSP KQ_Model_RecentGroupItemData::groupObject() const
{
    const XS_ConversationGroupConverSP conver = conversation();
    if (!conver)
        return XS_GroupSP();
    const XS_GroupServiceSP service = XS_GroupFactory::getService();
    return service ? service->getGroup(conver->getGroupId()) : XS_GroupSP();
}

XS_GroupInfo KQ_Model_RecentGroupItemData::groupInfo() const
{
    const XS_GroupSP group = groupObject();
    return group ? group->getInfo() : XS_GroupInfo();
}

int KQ_Model_RecentGroupItemData::messageFilter() const
{
    const XS_GroupSP group = groupObject();
    return group ? group->getMsgFilterMask() : 0;
}

int KQ_Model_RecentGroupItemData::unreadCount() const
{
    const XS_ConversationGroupConverSP conver = conversation();
    return conver ? conver->getUnreadCount() : 0;
}

int KQ_Model_RecentGroupItemData::missedCallCount() const
{
    const XS_ConversationGroupConverSP conver = conversation();
    return conver ? conver->getMissedCallCount() : 0;
}
