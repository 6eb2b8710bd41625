#pragma once

#include "xs_contact.h"

#include <QMenu>
#include <QStringList>

class QAction;

// The detail window's add button menu for a person who is not a contact yet: one entry per group,
// sorted, then "添加至新建分组" (an empty group name: the receiver makes a new group).
class KQ_Contact_AddContactToMenu : public QMenu
{
    Q_OBJECT

public:
    explicit KQ_Contact_AddContactToMenu(XS_ContactData contact, QWidget* parent = nullptr);
    ~KQ_Contact_AddContactToMenu() override;

signals:
    void sigAddContactPer(QString groupName);
    void sigAddContactMenuAction(int action);

private slots:
    void slotAddToNewGroup();
    void slotMoveContactAction();
    void slotMenuAction();

private:
    void loadGroups();

    QAction* m_newGroupAction;
    QStringList m_groupNames;
    XS_ContactData m_contact;
};
