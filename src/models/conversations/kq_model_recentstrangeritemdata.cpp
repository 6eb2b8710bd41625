/*
 * Answers a stranger row's number and counters straight from the conversation on each call, so no
 * copy here can go stale. All three getters go through the same checked downcast: a row whose
 * conversation is unset or of another type yields an empty number and counts of 0.
 */
#include "kq_model_recentstrangeritemdata.h"

KQ_Model_RecentStrangerItemData::KQ_Model_RecentStrangerItemData(QObject* parent)
    : KQ_Model_RecentAbstractItemData(parent)
{
    m_itemType = ITEM_TYPE_RECENT_STRANGER;
}

KQ_Model_RecentStrangerItemData::~KQ_Model_RecentStrangerItemData() = default;

XS_ConversationStrangerConverSP KQ_Model_RecentStrangerItemData::conversation() const
{
    return qSharedPointerDynamicCast<XS_ConversationStrangerConver>(m_conversation);
}

QString KQ_Model_RecentStrangerItemData::peerNumber() const
{
    const XS_ConversationStrangerConverSP conver = conversation();
    return conver ? conver->getPeerNumber() : QString();
}

int KQ_Model_RecentStrangerItemData::unreadCount() const
{
    const XS_ConversationStrangerConverSP conver = conversation();
    return conver ? conver->getUnreadCount() : 0;
}

int KQ_Model_RecentStrangerItemData::missedCallCount() const
{
    const XS_ConversationStrangerConverSP conver = conversation();
    return conver ? conver->getMissedCallCount() : 0;
}
