/*
 * Builds the menu once, in the constructor, and then keeps three things in step: the menu's
 * entries, m_customReplies and the settings model. Each addition or deletion changes the menu and
 * the list, then writes the whole list back.
 */
#include "kq_im_fastreplymenu.h"

#include "kq_common_instancemgr.h"
#include "kq_im_customaction.h"
#include "kq_im_wcustomaction.h"
#include "kq_model_uisetting.h"

QSharedPointer<KQ_Model_UISetting> KQ_IM_FastreplyMenu::existingSetting()
{
    // Null both when no such instance exists and when it has another type.
    return qSharedPointerObjectCast<KQ_Model_UISetting>(
        KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
}

KQ_IM_FastreplyMenu::KQ_IM_FastreplyMenu(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    m_defaultReplies << tr("嗯，好的") << tr("我现在很忙，等下再回复您") << tr("我电脑没耳机，等下回电话给您");
    for (const QString& text : m_defaultReplies)
        QMenu::addAction(new KQ_IM_CustomAction(text, KQ_IM_WCustomAction::Preset, this));
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingSetting()) {
        m_customReplies = setting->getCustomReplyList();
        for (const QString& text : m_customReplies) {
            auto* entry = new KQ_IM_CustomAction(text, KQ_IM_WCustomAction::Own, this);
            connect(entry, &KQ_IM_CustomAction::sigDeleteAction, this, &KQ_IM_FastreplyMenu::slotDeleteAction);
            QMenu::addAction(entry);
        }
    }
    m_addAction = new KQ_IM_CustomAction(KQ_IM_WCustomAction::Add, this);
    QMenu::addAction(m_addAction);
    connect(m_addAction, &KQ_IM_CustomAction::sigAddAction, this, &KQ_IM_FastreplyMenu::slotAddAction);
}

KQ_IM_FastreplyMenu::~KQ_IM_FastreplyMenu() = default;

void KQ_IM_FastreplyMenu::slotAddAction(QString text)
{
    auto* entry = new KQ_IM_CustomAction(text, KQ_IM_WCustomAction::Own, this);
    connect(entry, &KQ_IM_CustomAction::sigDeleteAction, this, &KQ_IM_FastreplyMenu::slotDeleteAction);
    // Inserting before m_addAction keeps the adding entry last.
    insertAction(m_addAction, entry);
    m_customReplies.append(text);
    saveCustomReplies();
}

// Works only as a slot, since sender() tells which entry to take out; a direct call returns early.
// The entry is not deleted here, as its own signal is still being handled, and the menu stays its
// parent.
void KQ_IM_FastreplyMenu::slotDeleteAction(QString text)
{
    auto* entry = qobject_cast<QAction*>(sender());
    if (!entry)
        return;
    if (actions().contains(entry))
        removeAction(entry);
    // Drops a single match, so an equal reply added twice keeps its other copy.
    m_customReplies.removeOne(text);
    saveCustomReplies();
}

void KQ_IM_FastreplyMenu::saveCustomReplies()
{
    // Without the model, changes last only as long as this menu.
    if (const QSharedPointer<KQ_Model_UISetting> setting = existingSetting())
        setting->setCustomReplyList(m_customReplies);
}
