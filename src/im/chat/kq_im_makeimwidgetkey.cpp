#include "kq_im_makeimwidgetkey.h"

#include "imparam.h"
#include "xs_im.h"

QString makeImWidgetKey(int chatKind, QString id, QString number)
{
    QString key = QStringLiteral("Stranger-") + number;
    if (id.isEmpty())
        return key;
    if (chatKind == EN_CHAT_KIND_MULTI)
        return id;
    if (chatKind != EN_CHAT_KIND_SINGLE && chatKind != EN_CHAT_KIND_GROUP)
        return key;
    const XS_ImServiceSP im = XS_ImFactory::getService();
    if (!im)
        return key;
    const XS_ImUnifiedChatSP chat = chatKind == EN_CHAT_KIND_SINGLE ? im->createSingleChat(id) : im->getGroupChat(id);
    if (chat)
        key = chat->getChatId();
    return key;
}
