#include "kq_im_notificationmsg.h"

KQ_IM_NotificationMsg::KQ_IM_NotificationMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_NotificationMsg"));
}

KQ_IM_NotificationMsg::~KQ_IM_NotificationMsg() = default;
