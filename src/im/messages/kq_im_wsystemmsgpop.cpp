#include "kq_im_wsystemmsgpop.h"

#include "kq_common_instancemgr.h"
#include "kq_im_systemmsgtext.h"

KQ_IM_WSystemMsgPop::KQ_IM_WSystemMsgPop(QString globalMsgId, QWidget* parent)
    : KQ_IM_WNoticeWindow(parent)
    , m_globalMsgId(globalMsgId)
{
    setObjectName(QStringLiteral("KQ_IM_WSystemMsgPop"));
    setBodyText(systemMessageContent(globalMsgId));
    if (const QSharedPointer<QObject> im = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")))
        connect(this, SIGNAL(sigShowSystemMsg()), im.data(), SLOT(slotShowSystemMsg()));
}

KQ_IM_WSystemMsgPop::~KQ_IM_WSystemMsgPop() = default;

void KQ_IM_WSystemMsgPop::clicked()
{
    emit sigShowSystemMsg();
    close();
}
