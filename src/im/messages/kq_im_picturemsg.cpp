#include "kq_im_picturemsg.h"

KQ_IM_PictureMsg::KQ_IM_PictureMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_PictureMsg"));
}

KQ_IM_PictureMsg::~KQ_IM_PictureMsg() = default;
