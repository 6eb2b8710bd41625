#include "xs_localconversationstrangerconver.h"

XS_LocalConversationStrangerConver::XS_LocalConversationStrangerConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationStrangerConver>(parent)
{
}

XS_LocalConversationStrangerConver::~XS_LocalConversationStrangerConver() = default;

int XS_LocalConversationStrangerConver::getUnreadCount()
{
    return unread();
}

QString XS_LocalConversationStrangerConver::getPeerNumber()
{
    return column("peerNumber").isEmpty() ? m_id : column("peerNumber");
}

int XS_LocalConversationStrangerConver::getMissedCallCount()
{
    return missed();
}
