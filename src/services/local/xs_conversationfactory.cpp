/*
 * Hands out the conversation service through one slot shared by the functions here: initial() and
 * destroy() drive it, getService() returns the service by its interface type and active() by its
 * local one.
 */
#include "xs_conversation.h"

#include "xs_localfactoryslot.h"
#include "xs_localconversationservice.h"

namespace {

// The slot is built on the first call and lives to the end of the process.
XS_LocalFactorySlot<XS_ConversationService, XS_LocalConversationService>& conversationSlot()
{
    static XS_LocalFactorySlot<XS_ConversationService, XS_LocalConversationService> s(XS_LocalControl::Conversation);
    return s;
}

} // namespace

int XS_ConversationFactory::initial()
{
    return conversationSlot().initial("XS_ConversationFactory::initial");
}

XS_ConversationServiceSP XS_ConversationFactory::getService()
{
    return conversationSlot().get();
}

void XS_ConversationFactory::destroy()
{
    conversationSlot().destroy("XS_ConversationFactory::destroy");
}

QSharedPointer<XS_LocalConversationService> XS_LocalConversationService::active()
{
    return conversationSlot().local();
}
