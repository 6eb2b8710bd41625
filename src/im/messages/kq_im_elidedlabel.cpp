/*
 * Only sets the elide mode its base class works with.
 */
#include "kq_im_elidedlabel.h"

KQ_IM_ElidedLabel::KQ_IM_ElidedLabel(QWidget* parent)
    : KQ_Common_ElidedLabel(parent, Qt::ElideMiddle)
{
}

KQ_IM_ElidedLabel::~KQ_IM_ElidedLabel() = default;
