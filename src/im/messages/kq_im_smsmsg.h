#pragma once

#include "kq_im_wmsgrow.h"

// The row of an IP SMS (item type 10) in the message list.
class KQ_IM_SMSMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_SMSMsg(const QModelIndex& index, int width, QWidget* parent);
    ~KQ_IM_SMSMsg() override;

protected:
    // The width the row may use (the list's width when it was made).
    int m_width;
};
