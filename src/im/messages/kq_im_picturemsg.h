#pragma once

#include "kq_im_wmsgrow.h"

// The row of a picture (item type 8) in the message list.
class KQ_IM_PictureMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_PictureMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_PictureMsg() override;
};
