#include "kq_model_recentcontactitemdata.h"

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"

KQ_Model_RecentContactItemData::KQ_Model_RecentContactItemData(QObject* parent)
    : KQ_Model_RecentAbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT_CONTACT;
}

KQ_Model_RecentContactItemData::~KQ_Model_RecentContactItemData() = default;

XS_ConversationContactConverSP KQ_Model_RecentContactItemData::conversation() const
{
    return qSharedPointerDynamicCast<XS_ConversationContactConver>(m_conversation);
}

XS_ContactData KQ_Model_RecentContactItemData::contactData() const
{
    XS_ContactData data;
    const XS_ConversationContactConverSP conver = conversation();
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    if (!conver || !service)
        return data;
    const QString id = conver->getId();
    if (const XS_ContactSP contact = findContact(id))
        return contact->getData();
    service->getContactInfo(id, data);
    return data;
}

int KQ_Model_RecentContactItemData::unreadCount() const
{
    const XS_ConversationContactConverSP conver = conversation();
    return conver ? conver->getUnreadCount() : 0;
}

int KQ_Model_RecentContactItemData::missedCallCount() const
{
    const XS_ConversationContactConverSP conver = conversation();
    return conver ? conver->getMissedCallCount() : 0;
}
