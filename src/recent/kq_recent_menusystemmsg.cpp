/*
 * Offers two fixed entries for the system-message row and emits the clicked one's command; the
 * property name is written out twice and must stay the same in both places.
 */
#include "kq_recent_menusystemmsg.h"

#include "kq_recent_menubuilder.h"

KQ_Recent_MenuSystemMsg::KQ_Recent_MenuSystemMsg(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    KQ_Recent_MenuBuilder build(this, "actionValue", SLOT(slotMenuAction()));
    build.add(tr("查看系统消息"), 1);
    addSeparator();
    build.add(tr("从对话列表删除"), 0);
}

KQ_Recent_MenuSystemMsg::~KQ_Recent_MenuSystemMsg() = default;

void KQ_Recent_MenuSystemMsg::slotMenuAction()
{
    emit sigSystemMsgAction(KQ_Recent_MenuBuilder::commandOf(sender(), "actionValue"));
}
