#pragma once

#include "kq_im_wmsgrow.h"

// The row of a location (item type 9) in the message list.
class KQ_IM_LocationMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_LocationMsg(const QModelIndex& index, int width, QWidget* parent);
    ~KQ_IM_LocationMsg() override;

protected:
    // The width the row may use (the list's width when it was made).
    int m_width;
};
