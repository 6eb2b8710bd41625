#pragma once

#include "kq_im_wmsgrow.h"

// The row of a voice clip (item type 12) in the message list.
class KQ_IM_VoiceMsg : public KQ_IM_WMsgRow
{
    Q_OBJECT

public:
    KQ_IM_VoiceMsg(const QModelIndex& index, QWidget* parent);
    ~KQ_IM_VoiceMsg() override;
};
