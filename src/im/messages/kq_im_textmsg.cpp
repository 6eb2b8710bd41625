#include "kq_im_textmsg.h"

#include "kq_model_immsgtextitemdata.h"

KQ_IM_TextMsg::KQ_IM_TextMsg(const QModelIndex& index, int width, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
    , m_width(width)
{
    setObjectName(QStringLiteral("KQ_IM_TextMsg"));
    if (const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgTextItemData>(message()))
        setBodyText(data->textInfo().text);
}

KQ_IM_TextMsg::~KQ_IM_TextMsg() = default;
