#include "xs_localconversationmulticonver.h"

#include "xs_control.h"

XS_LocalConversationMultiConver::XS_LocalConversationMultiConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationMultiConver>(parent)
{
}

XS_LocalConversationMultiConver::~XS_LocalConversationMultiConver() = default;

int XS_LocalConversationMultiConver::getUnreadCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationMultiConver::getUnreadCount"), {});
    return 0;
}

int XS_LocalConversationMultiConver::getMissedCallCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationMultiConver::getMissedCallCount"), {});
    return 0;
}
