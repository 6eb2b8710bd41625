#pragma once

#include <QString>

class KQ_Common_Action;
class KQ_Common_Menu;
class QMenu;
class QObject;

// Fills a row menu: every entry is a KQ_Common_Action whose text is cut by its setText, carries
// its command in an int property of the menu's protocol ("actionValue" or "buttonValue") and goes
// to the menu's one slot, which reads the property of the sender and emits the command.
class KQ_Recent_MenuBuilder
{
public:
    // slot as SLOT(...) of the menu.
    KQ_Recent_MenuBuilder(QMenu* menu, const char* property, const char* slot);

    // An entry of the menu; the icon and object name are set when not empty.
    KQ_Common_Action* add(const QString& text, int command, const QString& icon = QString(), const QString& objectName = QString());
    // An entry of a sub-menu, wired the same way.
    KQ_Common_Action* addTo(QMenu* subMenu, const QString& text, int command, const QString& icon = QString());
    // The call sub-menu of a contact row's menus ("m_startCall", the calls icon), added to the menu.
    KQ_Common_Menu* addCallMenu(const QString& title);
    // A number entry of a call sub-menu: the number as text, with the phones icon when withIcon.
    KQ_Common_Action* addNumber(QMenu* callMenu, const QString& number, int command, bool withIcon = true);

    // The command an entry carries in the property; -1 when the sender carries none.
    static int commandOf(const QObject* sender, const char* property);

private:
    QMenu* m_menu;
    const char* m_property;
    const char* m_slot;
};
