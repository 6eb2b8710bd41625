#include "xs_localconversationcustomconver.h"

XS_LocalConversationCustomConver::XS_LocalConversationCustomConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationCustomConver>(parent)
{
}

XS_LocalConversationCustomConver::~XS_LocalConversationCustomConver() = default;

int XS_LocalConversationCustomConver::getUnreadCount()
{
    return unread();
}

ZELQ_ULONG XS_LocalConversationCustomConver::getContactId()
{
    return ZELQ_ULONG(m_row.value(QStringLiteral("contactId")).toLongLong());
}
