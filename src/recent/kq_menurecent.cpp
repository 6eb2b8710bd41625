/*
 * Builds a menu of two actions and turns both into one signal, sig_m_clearDialogListAction, whose
 * command number tells them apart. A receiver must therefore look at the number, not at the
 * signal's name.
 */
#include "kq_menurecent.h"

#include "kq_common_action.h"
#include "kq_common_menu.h"

KQ_MenuRecent::KQ_MenuRecent(QWidget* parent)
    : KQ_Common_QssWidget(parent)
{
    m_menuRecent = new KQ_Common_Menu(tr("recent"), nullptr);
    m_menuRecent->setObjectName(QStringLiteral("m_menuRecent"));
    m_clearDialogListAction = new KQ_Common_Action(tr("清空最近会话列表"), m_menuRecent, 14, 120);
    m_ignoreAllMessageAction = new KQ_Common_Action(tr("忽略所有未读提醒"), m_menuRecent, 14, 120);
    m_menuRecent->addAction(m_clearDialogListAction);
    m_menuRecent->addAction(m_ignoreAllMessageAction);
    connect(m_clearDialogListAction, &QAction::triggered, this, &KQ_MenuRecent::slot_m_clearDialogListAction);
    connect(m_ignoreAllMessageAction, &QAction::triggered, this, &KQ_MenuRecent::slot_m_ignoreAllMessageAction);
}

KQ_MenuRecent::~KQ_MenuRecent()
{
    // The menu has no parent, so it is freed here. The actions go first: a menu deletes the
    // actions it owns, which would leave these pointers dangling.
    delete m_clearDialogListAction;
    delete m_ignoreAllMessageAction;
    delete m_menuRecent;
}

void KQ_MenuRecent::slot_m_clearDialogListAction()
{
    emit sig_m_clearDialogListAction(ClearListCommand);
}

void KQ_MenuRecent::slot_m_ignoreAllMessageAction()
{
    emit sig_m_clearDialogListAction(IgnoreAllUnreadCommand);
}
