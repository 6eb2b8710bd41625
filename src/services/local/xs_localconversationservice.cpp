#include "xs_localconversationservice.h"

#include "xs_control.h"

XS_LocalConversationService::XS_LocalConversationService(QObject* parent)
    : XS_ConversationService(parent)
{
}

XS_LocalConversationService::~XS_LocalConversationService() = default;

QStringList XS_LocalConversationService::getConversations()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationService::getConversations"), {});
    return {};
}

XS_ConversationConverSP XS_LocalConversationService::getConversation(const QString& id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationService::getConversation"), {id});
    return {};
}

void XS_LocalConversationService::removeConversation(const QString& id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationService::removeConversation"), {id});
}

void XS_LocalConversationService::ignoreAllUnread()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_ConversationService::ignoreAllUnread"), {});
}
