#include "xs_localconversationstrangerconver.h"

#include "xs_control.h"

XS_LocalConversationStrangerConver::XS_LocalConversationStrangerConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationStrangerConver>(parent)
{
}

XS_LocalConversationStrangerConver::~XS_LocalConversationStrangerConver() = default;

int XS_LocalConversationStrangerConver::getUnreadCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationStrangerConver::getUnreadCount"), {});
    return 0;
}

QString XS_LocalConversationStrangerConver::getPeerNumber()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationStrangerConver::getPeerNumber"), {});
    return {};
}

int XS_LocalConversationStrangerConver::getMissedCallCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationStrangerConver::getMissedCallCount"), {});
    return 0;
}
