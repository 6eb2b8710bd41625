#include "xs_localconversationcustomconver.h"

#include "xs_control.h"

XS_LocalConversationCustomConver::XS_LocalConversationCustomConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationCustomConver>(parent)
{
}

XS_LocalConversationCustomConver::~XS_LocalConversationCustomConver() = default;

int XS_LocalConversationCustomConver::getUnreadCount()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationCustomConver::getUnreadCount"), {});
    return 0;
}

ZELQ_ULONG XS_LocalConversationCustomConver::getContactId()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationCustomConver::getContactId"), {});
    return ZELQ_INVALID_ID;
}
