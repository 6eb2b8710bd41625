#pragma once

#include "kq_im_wmsgrow.h"

// The row of a call recording (item type 15) in the message list.
class KQ_IM_RecordingMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_RecordingMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_RecordingMsg() override;
};
