#include "kq_im_whistorymsg.h"

KQ_IM_WhistoryMsg::KQ_IM_WhistoryMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_WhistoryMsg"));
}

KQ_IM_WhistoryMsg::~KQ_IM_WhistoryMsg() = default;
