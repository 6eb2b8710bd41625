#include "kq_common_wspacer.h"

KQ_Common_WSpacer::KQ_Common_WSpacer(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
{
}
