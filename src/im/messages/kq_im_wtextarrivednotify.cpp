#include "kq_im_wtextarrivednotify.h"

#include "imparam.h"
#include "xs_im.h"

KQ_IM_WTextArrivedNotify::KQ_IM_WTextArrivedNotify(QString peer, QString msgId, QWidget* parent)
    : KQ_IM_WNoticeWindow(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WTextArrivedNotify"));
    setMessage(peer, msgId);
}

KQ_IM_WTextArrivedNotify::~KQ_IM_WTextArrivedNotify() = default;

void KQ_IM_WTextArrivedNotify::setMessage(QString peer, QString msgId)
{
    m_sSendNum = peer;
    m_msgId = msgId;
    setTitleText(peer);
    const XS_ImServiceSP im = XS_ImFactory::getService();
    setBodyText(messageText(im ? im->createSingleChat(peer) : XS_ImUnifiedChatSP(), msgId));
    startAutoClose(5000);
}

void KQ_IM_WTextArrivedNotify::clicked()
{
    openChat(EN_CHAT_KIND_SINGLE, m_sSendNum);
    close();
}
