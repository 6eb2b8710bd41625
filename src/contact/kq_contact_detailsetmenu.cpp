/*
 * Builds the menu once in the constructor, from the contact's own group and the sorted group list,
 * and turns clicks into two signals. Each action carries a number as a dynamic property: the slots
 * read it from sender(), so one slot serves several actions. The group list is kept in
 * m_groupNames, so an index still means the same name when the click comes.
 */
#include "kq_contact_detailsetmenu.h"

#include "kq_contact_groupentries.h"
#include "xs_contact.h"

#include <QAction>
#include <QVariant>

KQ_Contact_DetailSetMenu::KQ_Contact_DetailSetMenu(int contactId, QWidget* parent)
    : KQ_Common_Menu(parent)
    , m_contactId(contactId)
{
    setObjectName(QStringLiteral("KQ_Contact_DetailSetMenu"));
    m_remarkAction = new QAction(this);
    m_remarkAction->setObjectName(QStringLiteral("m_remarkAction"));
    m_remarkAction->setProperty("actionValue", 0);
    m_deleteAction = new QAction(this);
    m_deleteAction->setObjectName(QStringLiteral("m_deleteAction"));
    m_deleteAction->setProperty("actionValue", 1);
    m_moveMenu = new QMenu(this);
    m_moveMenu->setObjectName(QStringLiteral("m_moveMenu"));
    addAction(m_remarkAction);
    addMenu(m_moveMenu);
    addAction(m_deleteAction);
    connect(m_remarkAction, &QAction::triggered, this, &KQ_Contact_DetailSetMenu::slotMenuAction);
    connect(m_deleteAction, &QAction::triggered, this, &KQ_Contact_DetailSetMenu::slotMenuAction);

    if (const XS_ContactServiceSP service = XS_ContactFactory::getService()) {
        const XS_ContactSP contact = service->getContact(ZELQ_ULONG(m_contactId));
        // With no contact found the own group is empty, so no named group is left out of the
        // sub-menu.
        const QString ownGroup = contact ? contact->getGroupName() : QString();
        m_groupNames = KQ_Contact_GroupEntries::sortedGroupNames();
        // The own group is left out, but the values keep the indexes of the full list.
        for (int i = 0; i < m_groupNames.size(); ++i) {
            if (m_groupNames.at(i) == ownGroup)
                continue;
            auto* action = new QAction(KQ_Contact_GroupEntries::literalText(m_groupNames.at(i)), this);
            // With groups A, B, C and own group B, the entries carry 0 and 2; a click on 2 gives
            // C.
            action->setProperty("moveContactValue", i);
            connect(action, &QAction::triggered, this, &KQ_Contact_DetailSetMenu::slotMoveContactAction);
            m_moveMenu->addAction(action);
        }
    }

    m_remarkAction->setText(tr("设置备注名"));
    m_deleteAction->setText(tr("删除联系人"));
    m_moveMenu->setTitle(tr("移动联系人至"));
    // The action stays in the menu and connected, only unseen.
    m_remarkAction->setVisible(false);
}

KQ_Contact_DetailSetMenu::~KQ_Contact_DetailSetMenu() = default;

void KQ_Contact_DetailSetMenu::slotMenuAction()
{
    // Without a sending object, as in a direct call, there is no value to report.
    if (sender())
        emit sigSetAction(sender()->property("actionValue").toInt());
}

void KQ_Contact_DetailSetMenu::slotMoveContactAction()
{
    QString group;
    if (KQ_Contact_GroupEntries::groupAt(sender(), m_groupNames, group))
        emit sigMoveContactPer(group);
}
