#include "kq_im_wfaceexpress.h"

KQ_IM_WFaceExpress::KQ_IM_WFaceExpress(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WFaceExpress"));
}

KQ_IM_WFaceExpress::~KQ_IM_WFaceExpress() = default;
