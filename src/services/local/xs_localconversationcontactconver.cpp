#include "xs_localconversationcontactconver.h"

#include "xs_control.h"

XS_LocalConversationContactConver::XS_LocalConversationContactConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationContactConver>(parent)
{
}

XS_LocalConversationContactConver::~XS_LocalConversationContactConver() = default;

int XS_LocalConversationContactConver::getUnreadCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationContactConver::getUnreadCount"), {});
    return 0;
}

int XS_LocalConversationContactConver::getMissedCallCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationContactConver::getMissedCallCount"), {});
    return 0;
}
