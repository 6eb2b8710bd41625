#include "kq_model_recentcustomitemdata.h"

#include "kq_common_serviceaccess.h"

KQ_Model_RecentCustomItemData::KQ_Model_RecentCustomItemData(QObject* parent)
    : KQ_Model_RecentAbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT_CUSTOM;
}

KQ_Model_RecentCustomItemData::~KQ_Model_RecentCustomItemData() = default;

XS_ConversationCustomConverSP KQ_Model_RecentCustomItemData::conversation() const
{
    return qSharedPointerDynamicCast<XS_ConversationCustomConver>(m_conversation);
}

XS_ContactData KQ_Model_RecentCustomItemData::contactData() const
{
    XS_ContactData data;
    const XS_ConversationCustomConverSP conver = conversation();
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!conver || !service)
        return data;
    if (const XS_ContactSP contact = service->getContact(conver->getContactId()))
        return contact->getData();
    service->getContactInfo(conver->getId(), data);
    return data;
}

int KQ_Model_RecentCustomItemData::unreadCount() const
{
    const XS_ConversationCustomConverSP conver = conversation();
    return conver ? conver->getUnreadCount() : 0;
}
