#include "kq_common_abstractitemwidget.h"

KQ_Common_AbstractItemWidget::KQ_Common_AbstractItemWidget(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
{
}

KQ_Common_AbstractItemWidget::~KQ_Common_AbstractItemWidget() = default;

void KQ_Common_AbstractItemWidget::refreshItem() {}

void KQ_Common_AbstractItemWidget::selectAllText(int, int, int, int) {}

void KQ_Common_AbstractItemWidget::appendSelectedText(QString&) {}

bool KQ_Common_AbstractItemWidget::keepsState() const
{
    return false;
}
