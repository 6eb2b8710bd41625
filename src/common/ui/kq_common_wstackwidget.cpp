#include "kq_common_wstackwidget.h"

KQ_Common_WStackWidget::KQ_Common_WStackWidget(QWidget* parent)
    : QStackedWidget(parent)
{
}
