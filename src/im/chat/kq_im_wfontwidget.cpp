#include "kq_im_wfontwidget.h"

KQ_IM_WFontWidget::KQ_IM_WFontWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    setObjectName(QStringLiteral("KQ_IM_WFontWidget"));
}

KQ_IM_WFontWidget::~KQ_IM_WFontWidget() = default;

void KQ_IM_WFontWidget::slotFontWidgetIsOpen() {}
