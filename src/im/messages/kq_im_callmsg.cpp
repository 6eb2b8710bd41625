#include "kq_im_callmsg.h"

KQ_IM_CallMsg::KQ_IM_CallMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_CallMsg"));
}

KQ_IM_CallMsg::~KQ_IM_CallMsg() = default;
