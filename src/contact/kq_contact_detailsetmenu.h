#pragma once

#include "kq_common_menu.h"

#include <QStringList>

class QAction;

// The detail window's settings menu for a contact: remark name (hidden), a sub-menu that moves
// the contact to any group but its own, and delete.
class KQ_Contact_DetailSetMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    explicit KQ_Contact_DetailSetMenu(int contactId, QWidget* parent = nullptr);
    ~KQ_Contact_DetailSetMenu() override;

signals:
    // 0 remark name, 1 delete.
    void sigSetAction(int action);
    void sigMoveContactPer(QString groupName);

private slots:
    void slotMenuAction();
    void slotMoveContactAction();

private:
    int m_contactId;
    QAction* m_remarkAction;
    QAction* m_deleteAction;
    QMenu* m_moveMenu;
    QStringList m_groupNames;
};
