/*
 * Reads the name and counters of a multi-party chat's row on demand from the conversation held by
 * the base class, so nothing is cached here. Each getter first narrows that shared conversation to
 * the multi-party type and falls back to an empty text or 0. The subject also needs the IM
 * service, which looks the chat up by the conversation's id.
 */
#include "kq_model_recentmultichatitemdata.h"

#include "kq_common_serviceaccess.h"

KQ_Model_RecentMultiChatItemData::KQ_Model_RecentMultiChatItemData(QObject* parent)
    : KQ_Model_RecentAbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT_MULTI_CHAT;
}

KQ_Model_RecentMultiChatItemData::~KQ_Model_RecentMultiChatItemData() = default;

XS_ConversationMultiConverSP KQ_Model_RecentMultiChatItemData::conversation() const
{
    // Gives null for an unset conversation or one of another type, so callers test the result
    // before using it.
    return qSharedPointerDynamicCast<XS_ConversationMultiConver>(m_conversation);
}

QString KQ_Model_RecentMultiChatItemData::chatSubject() const
{
    const XS_ConversationMultiConverSP conver = conversation();
    const XS_ImServiceSP im = KQ_Common_ServiceAccess::imService();
    if (!conver || !im)
        return QString();
    const XS_ImUnifiedChatSP chat = im->getMultiChat(conver->getId());
    return chat ? chat->getName() : QString();
}

int KQ_Model_RecentMultiChatItemData::unreadCount() const
{
    const XS_ConversationMultiConverSP conver = conversation();
    return conver ? conver->getUnreadCount() : 0;
}

int KQ_Model_RecentMultiChatItemData::missedCallCount() const
{
    const XS_ConversationMultiConverSP conver = conversation();
    return conver ? conver->getMissedCallCount() : 0;
}
