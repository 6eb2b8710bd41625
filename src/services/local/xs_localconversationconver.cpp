#include "xs_localconversationconver.h"

XS_LocalConversationConver::XS_LocalConversationConver(QObject* parent)
    : XS_LocalConversation<XS_ConversationConver>(parent)
{
}

XS_LocalConversationConver::~XS_LocalConversationConver() = default;
