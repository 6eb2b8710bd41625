/*
 * Creates menu entries that carry an integer command and lead to one slot of the owning menu,
 * where commandOf reads the number back from the sender. The builder holds only pointers and is
 * not part of the connections, so it can be a local variable that ends before the menu is shown.
 */
#include "kq_recent_menubuilder.h"

#include "kq_common_action.h"
#include "kq_common_menu.h"

#include <QIcon>

// The two strings are not copied and must outlive the builder.
KQ_Recent_MenuBuilder::KQ_Recent_MenuBuilder(QMenu* menu, const char* property, const char* slot)
    : m_menu(menu)
    , m_property(property)
    , m_slot(slot)
{
}

KQ_Common_Action* KQ_Recent_MenuBuilder::add(const QString& text, int command, const QString& icon, const QString& objectName)
{
    KQ_Common_Action* action = addTo(m_menu, text, command, icon);
    if (!objectName.isEmpty())
        action->setObjectName(objectName);
    return action;
}

KQ_Common_Action* KQ_Recent_MenuBuilder::addTo(QMenu* subMenu, const QString& text, int command, const QString& icon)
{
    auto* action = new KQ_Common_Action(subMenu);
    action->setText(text);
    action->setProperty(m_property, command);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    // The receiver is the owning menu even for a sub-menu's entry, so one slot serves both levels.
    QObject::connect(action, SIGNAL(triggered()), m_menu, m_slot);
    subMenu->addAction(action);
    return action;
}

KQ_Common_Menu* KQ_Recent_MenuBuilder::addCallMenu(const QString& title)
{
    auto* calls = new KQ_Common_Menu(m_menu);
    calls->setObjectName(QStringLiteral("m_startCall"));
    calls->setTitle(title);
    calls->setIcon(QIcon(QStringLiteral(":/image/global/global-rightkey-calls.png")));
    m_menu->addMenu(calls);
    return calls;
}

KQ_Common_Action* KQ_Recent_MenuBuilder::addNumber(QMenu* callMenu, const QString& number, int command, bool withIcon)
{
    return addTo(callMenu, number, command, withIcon ? QStringLiteral(":/image/global/global-rightkey-phones.png") : QString());
}

int KQ_Recent_MenuBuilder::commandOf(const QObject* sender, const char* property)
{
    if (!sender)
        return -1;
    // A property that was not set fails the conversion and gives -1, which keeps it apart from the
    // valid command 0.
    bool ok = false;
    const int command = sender->property(property).toInt(&ok);
    return ok ? command : -1;
}
