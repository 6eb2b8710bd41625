#pragma once

#include "kq_im_wmsgrow.h"

// The view-more row at the top of the message list (item type 11).
class KQ_IM_WhistoryMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_WhistoryMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_WhistoryMsg() override;
};
