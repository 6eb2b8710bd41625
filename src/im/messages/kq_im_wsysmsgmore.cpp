/*
 * Passes this row's name and style sheet to the base row, adding no behaviour.
 */
#include "kq_im_wsysmsgmore.h"

KQ_IM_WSysMsgMore::KQ_IM_WSysMsgMore(QModelIndex index, QWidget* parent)
    : KQ_IM_WhistoryMsg(index, parent, QStringLiteral("KQ_IM_WSysMsgMore"), QStringLiteral(":/qss/kq_im_wsysmsgmore.qss"))
{
}

KQ_IM_WSysMsgMore::~KQ_IM_WSysMsgMore() = default;
