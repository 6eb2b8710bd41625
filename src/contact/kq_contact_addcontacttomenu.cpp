/*
 * Offers the contact groups as menu actions and reports the chosen one as a name through
 * sigAddContactPer; the menu itself changes no contact. The group names are read once, on
 * construction, and kept for the life of the menu, because an action carries its position in that
 * list and not the name.
 */
#include "kq_contact_addcontacttomenu.h"

#include "kq_contact_groupentries.h"

#include <QAction>
#include <QVariant>

namespace {
const char* const MoveContactValue = "moveContactValue";
}

KQ_Contact_AddContactToMenu::KQ_Contact_AddContactToMenu(XS_ContactData contact, QWidget* parent)
    : QMenu(parent)
    , m_newGroupAction(nullptr)
    , m_contact(contact)
{
    setObjectName(QStringLiteral("KQ_Contact_AddContactToMenu"));
    // Loaded before the new-group action is added, which puts that action last.
    loadGroups();
    m_newGroupAction = new QAction(this);
    m_newGroupAction->setObjectName(QStringLiteral("m_newGroupAction"));
    connect(m_newGroupAction, &QAction::triggered, this, &KQ_Contact_AddContactToMenu::slotAddToNewGroup);
    addAction(m_newGroupAction);
    m_newGroupAction->setText(tr("添加至新建分组"));
}

KQ_Contact_AddContactToMenu::~KQ_Contact_AddContactToMenu() = default;

void KQ_Contact_AddContactToMenu::loadGroups()
{
    m_groupNames = KQ_Contact_GroupEntries::sortedGroupNames();
    for (int i = 0; i < m_groupNames.size(); ++i) {
        auto* action = new QAction(KQ_Contact_GroupEntries::literalText(m_groupNames.at(i)), this);
        // The third group gets 2, its index in m_groupNames. The slot hands the sender and this
        // same list to groupAt, so the list must keep its order while the menu lives.
        action->setProperty(MoveContactValue, i);
        connect(action, &QAction::triggered, this, &KQ_Contact_AddContactToMenu::slotMoveContactAction);
        addAction(action);
    }
}

void KQ_Contact_AddContactToMenu::slotAddToNewGroup()
{
    emit sigAddContactPer(QString());
}

void KQ_Contact_AddContactToMenu::slotMoveContactAction()
{
    QString group;
    if (KQ_Contact_GroupEntries::groupAt(sender(), m_groupNames, group))
        emit sigAddContactPer(group);
}

void KQ_Contact_AddContactToMenu::slotMenuAction()
{
    if (sender())
        emit sigAddContactMenuAction(sender()->property("actionValue").toInt());
}
