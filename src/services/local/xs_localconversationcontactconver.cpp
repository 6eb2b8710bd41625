#include "xs_localconversationcontactconver.h"

XS_LocalConversationContactConver::XS_LocalConversationContactConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationContactConver>(parent)
{
}

XS_LocalConversationContactConver::~XS_LocalConversationContactConver() = default;

int XS_LocalConversationContactConver::getUnreadCount()
{
    return unread();
}

int XS_LocalConversationContactConver::getMissedCallCount()
{
    return missed();
}
