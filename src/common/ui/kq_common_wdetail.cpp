/*
 * Supplies an empty default placement, so a detail dialog moves itself only by overriding it.
 */
#include "kq_common_wdetail.h"

KQ_Common_WDetail::KQ_Common_WDetail(QWidget* parent)
    : KQ_Common_QssDialog(parent, Qt::WindowFlags())
{
}

KQ_Common_WDetail::~KQ_Common_WDetail() = default;

void KQ_Common_WDetail::showAtPosition(int, int) {}
