/*
 * Emits clicked() on a left release before QLineEdit handles it, so directly connected slots run
 * first.
 */
#include "kq_common_wlineedit.h"

#include <QMouseEvent>

KQ_Common_WLineEdit::KQ_Common_WLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void KQ_Common_WLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLineEdit::mouseReleaseEvent(event);
}
