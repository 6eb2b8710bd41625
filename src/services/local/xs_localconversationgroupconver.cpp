#include "xs_localconversationgroupconver.h"

XS_LocalConversationGroupConver::XS_LocalConversationGroupConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationGroupConver>(parent)
{
}

XS_LocalConversationGroupConver::~XS_LocalConversationGroupConver() = default;

int XS_LocalConversationGroupConver::getUnreadCount()
{
    return unread();
}

QString XS_LocalConversationGroupConver::getGroupId()
{
    return column("groupId").isEmpty() ? m_id : column("groupId");
}

int XS_LocalConversationGroupConver::getMissedCallCount()
{
    return missed();
}
