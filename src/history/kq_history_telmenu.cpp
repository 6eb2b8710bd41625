/*
 * Offers one action that turns a logged call into an IMParam and hands it to the sigShowIM signal
 * of KQ_History.
 */
#include "kq_history_telmenu.h"

#include "imparam.h"
#include "kq_common_action.h"
#include "kq_history.h"

KQ_History_TelMenu::KQ_History_TelMenu(XS_CallHistoryData call, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_call(call)
{
    auto* action = new KQ_Common_Action(this);
    action->setText(tr("重新呼叫"));
    connect(action, &QAction::triggered, this, &KQ_History_TelMenu::slotReCall);
    addAction(action);
}

KQ_History_TelMenu::~KQ_History_TelMenu() = default;

void KQ_History_TelMenu::slotReCall()
{
    if (m_call.number.isEmpty())
        return;
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = EN_CHAT_KIND_SINGLE;
    param->windowMode = EN_WINDOW_MODE_IM;
    param->mediaRequest = EN_MEDIA_MODE_AUDIO;
    param->id = m_call.account;
    param->number = m_call.number;
    // Audio is the default set above; types 2, 3 and 5 replace it with video.
    if (m_call.type == 2 || m_call.type == 3 || m_call.type == 5)
        param->mediaRequest = EN_MEDIA_MODE_VIDEO;
    // Invoked by name and directly, so receivers connected directly run before this returns;
    // without a KQ_History instance nothing is sent.
    if (const QSharedPointer<KQ_History> history = KQ_History::getInstance())
        QMetaObject::invokeMethod(history.data(), "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
}
