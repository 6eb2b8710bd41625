#include "kq_im_filerecemsg.h"

KQ_IM_FileReceMsg::KQ_IM_FileReceMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_FileReceMsg"));
}

KQ_IM_FileReceMsg::~KQ_IM_FileReceMsg() = default;
