#include "kq_im_waudiocontrolview.h"

KQ_IM_WAudioControlView::KQ_IM_WAudioControlView(QWidget* parent)
    : KQ_IM_WCallPanel(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WAudioControlView"));
}

KQ_IM_WAudioControlView::~KQ_IM_WAudioControlView() = default;
