#include "kq_im_voicemsg.h"

KQ_IM_VoiceMsg::KQ_IM_VoiceMsg(const QModelIndex& index, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
{
    setObjectName(QStringLiteral("KQ_IM_VoiceMsg"));
}

KQ_IM_VoiceMsg::~KQ_IM_VoiceMsg() = default;
