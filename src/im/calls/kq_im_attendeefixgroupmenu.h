#pragma once

#include <QMenu>

class KQ_Common_Action;
class KQ_Common_Menu;

// The menu of another member's row in a fixed group's chat: message, add to the user's contacts
// (the groups sorted, then a new group), the personal details, and, for the one who may manage
// while the member is in the call, hanging the member up.
class KQ_IM_AttendeeFixGroupMenu : public QMenu
{
    Q_OBJECT

public:
    KQ_IM_AttendeeFixGroupMenu(int partStatus, bool canManage, bool inCall, QWidget* parent = nullptr);
    ~KQ_IM_AttendeeFixGroupMenu() override;

    KQ_Common_Menu* addContactMenu() const { return m_addContactMenu; }

signals:
    void sigSendMsg();
    void sigSetAdmin();
    void sigAddToContact(QString group);
    void sigLookPersonInfo();
    void sigDelContact();

public slots:
    void slotAddMenu(QAction* entry);

protected:
    virtual void initUi(int partStatus, bool canManage, bool inCall);
    virtual void retranslateUi();

private:
    void buildAddContactMenu();

    QAction* m_sendMsg = nullptr;
    KQ_Common_Menu* m_addContactMenu = nullptr;
    QAction* m_lookPerInfo = nullptr;
    // Making a member the group's administrator is not offered here: never created.
    QAction* m_setAdmin = nullptr;
    KQ_Common_Action* m_hangUp = nullptr;
};
