#include "xs_localconversationmulticonver.h"

XS_LocalConversationMultiConver::XS_LocalConversationMultiConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationMultiConver>(parent)
{
}

XS_LocalConversationMultiConver::~XS_LocalConversationMultiConver() = default;

int XS_LocalConversationMultiConver::getUnreadCount()
{
    return unread();
}

int XS_LocalConversationMultiConver::getMissedCallCount()
{
    return missed();
}
