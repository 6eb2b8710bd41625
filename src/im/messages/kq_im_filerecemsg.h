#pragma once

#include "kq_im_wmsgrow.h"

// The row of a received file (item type 7) in the message list.
class KQ_IM_FileReceMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_FileReceMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_FileReceMsg() override;
};
