#include "kq_im_vcardmsg.h"

KQ_IM_VcardMsg::KQ_IM_VcardMsg(const QModelIndex& index, int width, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
    , m_width(width)
{
    setObjectName(QStringLiteral("KQ_IM_VcardMsg"));
}

KQ_IM_VcardMsg::~KQ_IM_VcardMsg() = default;
