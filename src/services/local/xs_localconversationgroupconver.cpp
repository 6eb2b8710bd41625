#include "xs_localconversationgroupconver.h"

#include "xs_control.h"

XS_LocalConversationGroupConver::XS_LocalConversationGroupConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationGroupConver>(parent)
{
}

XS_LocalConversationGroupConver::~XS_LocalConversationGroupConver() = default;

int XS_LocalConversationGroupConver::getUnreadCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationGroupConver::getUnreadCount"), {});
    return 0;
}

QString XS_LocalConversationGroupConver::getGroupId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationGroupConver::getGroupId"), {});
    return {};
}

int XS_LocalConversationGroupConver::getMissedCallCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationGroupConver::getMissedCallCount"), {});
    return 0;
}
