#include "kq_recent_menustranger.h"

#include "kq_common_action.h"
#include "kq_recent_rowactions.h"

namespace {

const char* const Property = "actionValue";

} // namespace

KQ_Recent_MenuStranger::KQ_Recent_MenuStranger(QWidget* parent)
    : KQ_Common_Menu(parent)
{
    const auto entry = [this](const QString& text, int command, const QString& icon = QString()) {
        QAction* action = KQ_Recent_RowActions::addMenuEntry(this, text, command, Property, icon);
        connect(action, &QAction::triggered, this, &KQ_Recent_MenuStranger::slotMenuAction);
        return action;
    };
    entry(tr("发起呼叫"), 0, QStringLiteral(":/image/global/global-rightkey-calls.png"));
    m_video = entry(tr("发起视频呼叫"), 1, QStringLiteral(":/image/global/global-rightkey-video.png"));
    addSeparator();
    entry(tr("从对话列表删除"), 3);
    m_addSeparator = addSeparator();
    m_addContact = entry(tr("加为联系人"), 4);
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
    emit sigStrangerAction(KQ_Recent_RowActions::commandOf(sender(), Property));
}
