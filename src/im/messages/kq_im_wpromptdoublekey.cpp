#include "kq_im_wpromptdoublekey.h"

#include "kq_im_systemmsgtext.h"

KQ_IM_WPromptDoubleKey::KQ_IM_WPromptDoubleKey(QString globalMsgId, QWidget* parent)
    : KQ_IM_WNoticeWindow(parent)
    , m_globalMsgId(globalMsgId)
{
    setObjectName(QStringLiteral("KQ_IM_WPromptDoubleKey"));
    setBodyText(systemMessageContent(globalMsgId));
}

KQ_IM_WPromptDoubleKey::~KQ_IM_WPromptDoubleKey() = default;
