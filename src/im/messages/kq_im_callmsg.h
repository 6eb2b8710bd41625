#pragma once

#include "kq_im_wmsgrow.h"

// The row of a call record (item type 14) in the message list.
class KQ_IM_CallMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_CallMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_CallMsg() override;
};
