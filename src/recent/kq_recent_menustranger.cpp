/*
 * Creates all entries of a stranger row's menu in the constructor and lets initMenu decide which
 * of them show. Because initMenu changes visibility alone, it can be called again whenever the
 * row's state changes. A click is emitted as the command its entry was given.
 */
#include "kq_recent_menustranger.h"

#include "kq_common_action.h"
#include "kq_recent_menubuilder.h"

namespace {

const char* const kStrangerMenuProperty = "actionValue";

} // namespace

KQ_Recent_MenuStranger::KQ_Recent_MenuStranger(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    KQ_Recent_MenuBuilder build(this, kStrangerMenuProperty, SLOT(slotMenuAction()));
    build.add(tr("发起呼叫"), 0, QStringLiteral(":/image/global/global-rightkey-calls.png"));
    m_video = build.add(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    addSeparator();
    build.add(tr("从对话列表删除"), 3);
    // Kept as a member so that it can be hidden together with the entry below it; otherwise a bare
    // line would end the menu.
    m_addSeparator = addSeparator();
    m_addContact = build.add(tr("加为联系人"), 4);
}

KQ_Recent_MenuStranger::~KQ_Recent_MenuStranger() = default;

void KQ_Recent_MenuStranger::initMenu(bool showAddContact, bool showVideo)
{
    m_video->setVisible(showVideo);
    m_addSeparator->setVisible(showAddContact);
    m_addContact->setVisible(showAddContact);
}

void KQ_Recent_MenuStranger::slotMenuAction()
{
    emit sigStrangerAction(KQ_Recent_MenuBuilder::commandOf(sender(), kStrangerMenuProperty));
}
