#include "kq_recent_menusystemmsg.h"

#include "kq_common_action.h"
#include "kq_recent_rowactions.h"

KQ_Recent_MenuSystemMsg::KQ_Recent_MenuSystemMsg(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    const char* const property = "actionValue";
    connect(KQ_Recent_RowActions::addMenuEntry(this, tr("查看系统消息"), 1, property), &QAction::triggered, this,
            &KQ_Recent_MenuSystemMsg::slotMenuAction);
    addSeparator();
    connect(KQ_Recent_RowActions::addMenuEntry(this, tr("从对话列表删除"), 0, property), &QAction::triggered, this,
            &KQ_Recent_MenuSystemMsg::slotMenuAction);
}

KQ_Recent_MenuSystemMsg::~KQ_Recent_MenuSystemMsg() = default;

void KQ_Recent_MenuSystemMsg::slotMenuAction()
{
    emit sigSystemMsgAction(KQ_Recent_RowActions::commandOf(sender(), "actionValue"));
}
