#include "kq_im_locationmsg.h"

KQ_IM_LocationMsg::KQ_IM_LocationMsg(const QModelIndex& index, int width, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
    , m_width(width)
{
    setObjectName(QStringLiteral("KQ_IM_LocationMsg"));
}

KQ_IM_LocationMsg::~KQ_IM_LocationMsg() = default;
