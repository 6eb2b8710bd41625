#include "kq_im_smsmsg.h"

#include "kq_model_immsgsmsitemdata.h"

KQ_IM_SMSMsg::KQ_IM_SMSMsg(const QModelIndex& index, int width, QWidget* parent)
    : KQ_IM_WMsgRow(index, parent)
    , m_width(width)
{
    setObjectName(QStringLiteral("KQ_IM_SMSMsg"));
    if (const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgSmsItemData>(message()))
        setBodyText(data->smsInfo().text);
}

KQ_IM_SMSMsg::~KQ_IM_SMSMsg() = default;
