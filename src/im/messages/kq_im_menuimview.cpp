/*
 * Offers two entries and reports the chosen one by number: each action carries its value in the
 * property "actionValue", and a shared slot reads it from the action that fired and emits it.
 */
#include "kq_im_menuimview.h"

#include "kq_common_action.h"

#include <QVariant>

KQ_IM_MenuImView::KQ_IM_MenuImView(QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_copyAction(new KQ_Common_Action(tr("复制"), this))
    , m_selectAllAction(new KQ_Common_Action(tr("选择全部"), this))
{
    m_copyAction->setProperty("actionValue", 0);
    m_selectAllAction->setProperty("actionValue", 1);
    // Stays disabled until setCopyEnabled is told otherwise.
    m_copyAction->setEnabled(false);
    addAction(m_copyAction);
    addAction(m_selectAllAction);
    connect(m_copyAction, &QAction::triggered, this, &KQ_IM_MenuImView::slotMenuAction);
    connect(m_selectAllAction, &QAction::triggered, this, &KQ_IM_MenuImView::slotMenuAction);
}

KQ_IM_MenuImView::~KQ_IM_MenuImView() = default;

void KQ_IM_MenuImView::setCopyEnabled(bool enabled)
{
    m_copyAction->setEnabled(enabled);
}

void KQ_IM_MenuImView::slotMenuAction()
{
    // Called directly rather than by a signal, the slot has no sender and emits nothing.
    if (const auto* action = qobject_cast<QAction*>(sender()))
        emit sigImViewRightMenuAction(action->property("actionValue").toInt());
}
