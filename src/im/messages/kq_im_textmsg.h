#pragma once

#include "kq_im_wmsgrow.h"

// The row of a text message (item type 5) in the message list.
class KQ_IM_TextMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_TextMsg(const QModelIndex& index, int width, QWidget* parent);
    ~KQ_IM_TextMsg() override;

protected:
    // The width the row may use (the list's width when it was made).
    int m_width;
};
