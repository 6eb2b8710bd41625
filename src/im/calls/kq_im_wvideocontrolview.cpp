#include "kq_im_wvideocontrolview.h"

KQ_IM_WVideoControlView::KQ_IM_WVideoControlView(QWidget* parent)
    : KQ_IM_WCallPanel(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WVideoControlView"));
}

KQ_IM_WVideoControlView::~KQ_IM_WVideoControlView() = default;
