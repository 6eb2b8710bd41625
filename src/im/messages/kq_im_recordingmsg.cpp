#include "kq_im_recordingmsg.h"

KQ_IM_RecordingMsg::KQ_IM_RecordingMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_RecordingMsg"));
}

KQ_IM_RecordingMsg::~KQ_IM_RecordingMsg() = default;
