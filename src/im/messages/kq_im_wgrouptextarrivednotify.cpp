#include "kq_im_wgrouptextarrivednotify.h"

#include "imparam.h"
#include "xs_im.h"

KQ_IM_WGroupTextArrivedNotify::KQ_IM_WGroupTextArrivedNotify(int chatKind, QString chatId, QString msgId, QWidget* parent)
    : KQ_IM_WNoticeWindow(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WGroupTextArrivedNotify"));
    setMessage(chatKind, chatId, msgId);
}

KQ_IM_WGroupTextArrivedNotify::~KQ_IM_WGroupTextArrivedNotify() = default;

void KQ_IM_WGroupTextArrivedNotify::setMessage(int chatKind, QString chatId, QString msgId)
{
    m_chatKind = chatKind;
    m_chatId = chatId;
    m_msgId = msgId;
    XS_ImUnifiedChatSP chat;
    if (const XS_ImServiceSP im = XS_ImFactory::getService())
        chat = chatKind == EN_CHAT_KIND_GROUP ? im->getGroupChat(chatId) : im->getUnifiedChat(chatId);
    setTitleText(chat && !chat->getName().isEmpty() ? chat->getName() : chatId);
    setBodyText(messageText(chat, msgId));
    startAutoClose(5000);
}

void KQ_IM_WGroupTextArrivedNotify::clicked()
{
    openChat(m_chatKind, m_chatId);
    close();
}
