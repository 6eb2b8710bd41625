#pragma once

#include "kq_im_whistorymsg.h"

// The "查看更多" row at the top of the system-message list: the chat list's view-more row under
// its own name and style sheet; a click asks for older messages.
class KQ_IM_WSysMsgMore : public KQ_IM_WhistoryMsg
{
    Q_OBJECT

public:
    explicit KQ_IM_WSysMsgMore(QModelIndex index, QWidget* parent = nullptr);
    ~KQ_IM_WSysMsgMore() override;
};
