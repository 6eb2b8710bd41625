#include "kq_im_wdialwidget.h"

KQ_IM_WDialWidget::KQ_IM_WDialWidget(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("KQ_IM_WDialWidget"));
}

KQ_IM_WDialWidget::~KQ_IM_WDialWidget() = default;

void KQ_IM_WDialWidget::clearNumber() {}
