/*
 * Looks a message up by its id in the system chat, each step passing on null when the one before
 * found nothing.
 */
#include "kq_im_systemmsgtext.h"

#include "xs_im.h"

QString systemMessageContent(const QString& globalMsgId)
{
    const XS_ImServiceSP im = XS_ImFactory::getService();
    const XS_ImUnifiedChatSP chat = im ? im->getSystemChat() : XS_ImUnifiedChatSP();
    const auto message = chat ? qSharedPointerObjectCast<XS_ImSystem>(chat->getMsg(globalMsgId)) : XS_ImSystemSP();
    return message ? message->getSystemInfo().content : QString();
}
