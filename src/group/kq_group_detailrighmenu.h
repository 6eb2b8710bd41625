#pragma once

#include "kq_common_menu.h"

class QAction;

// The menu of a row of the group detail window's member list. Its kind says who asks about whom:
// 0 and 5 the owner about a joined member, 1 and 6 the owner about an invited person, 3 and 8 a
// member about a joined member; 5, 6 and 8 when the person is a personal contact already (the
// add-contact submenu is then disabled). Entries report their code ("actionValue").
class KQ_Group_DetailRighMenu : public KQ_Common_Menu
{
    Q_OBJECT
public:
    enum Code {
        Remove = 0,
        MakeAdmin = 1,
        CancelInvitation = 2,
        InviteAgain = 3,
        Chat = 4,
        PersonDetails = 6,
    };

    KQ_Group_DetailRighMenu(int kind, QWidget* parent = nullptr);
    ~KQ_Group_DetailRighMenu() override;

    int kind() const { return m_kind; }
    KQ_Common_Menu* addContactMenu() const { return m_addContactMenu; }

signals:
    void sigGroupDetailAction(int code);
    void sigAddContact(QString groupName);

public slots:
    void slotMenuAction();
    void slotAddContactAction(QAction* action);

private:
    void initMenu();
    void retranslateUi();
    void fillAddContactMenu();
    QAction* newAction(int code);

    QAction* m_actRemove;
    QAction* m_actMakeAdmin;
    QAction* m_actCancelInvitation;
    QAction* m_actInviteAgain;
    QAction* m_actChat;
    KQ_Common_Menu* m_addContactMenu;
    QAction* m_actPersonDetails;
    int m_kind;
};
