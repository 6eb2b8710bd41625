#include "kq_im_filesendmsg.h"

KQ_IM_FileSendMsg::KQ_IM_FileSendMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_FileSendMsg"));
}

KQ_IM_FileSendMsg::~KQ_IM_FileSendMsg() = default;
