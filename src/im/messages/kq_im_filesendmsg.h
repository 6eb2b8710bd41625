#pragma once

#include "kq_im_wmsgrow.h"

// The row of a file the user sent (item type 6) in the message list.
class KQ_IM_FileSendMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_FileSendMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_FileSendMsg() override;
};
