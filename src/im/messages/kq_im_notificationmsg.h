#pragma once

#include "kq_im_wmsgrow.h"

// The row that says members joined or left (item type 17) in the message list.
class KQ_IM_NotificationMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_NotificationMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_NotificationMsg() override;
};
