#include "kq_model_recentsystemitemdata.h"

#include "kq_common_serviceaccess.h"

KQ_Model_RecentSystemItemData::KQ_Model_RecentSystemItemData(QObject* parent)
    : KQ_Model_RecentAbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT_SYSTEM;
}

KQ_Model_RecentSystemItemData::~KQ_Model_RecentSystemItemData() = default;

int KQ_Model_RecentSystemItemData::unreadCount() const
{
    if (!m_conversation)
        return 0;
    // The system conversation is a plain conversation without a counter of its own: its unread
    // messages are those of the system chat.
    const XS_ImServiceSP im = KQ_Common_ServiceAccess::imService();
    const XS_ImUnifiedChatSP chat = im ? im->getSystemChat() : XS_ImUnifiedChatSP();
    return chat ? int(chat->getUnreadMsgs().size()) : 0;
}
