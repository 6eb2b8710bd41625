#include "kq_common_wcard.h"

KQ_Common_WCard::KQ_Common_WCard(QWidget* parent)
    : KQ_Common_QssWindow(parent, Qt::WindowFlags())
{
}

KQ_Common_WCard::~KQ_Common_WCard() = default;
