#include "kq_im_wfastreplylist.h"

KQ_IM_WFastReplyList::KQ_IM_WFastReplyList(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::FramelessWindowHint)
{
}

KQ_IM_WFastReplyList::~KQ_IM_WFastReplyList() = default;
