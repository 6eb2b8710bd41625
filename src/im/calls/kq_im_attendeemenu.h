#pragma once

#include "kq_common_menu.h"

#include <QObject>
#include <QStringList>

class KQ_Common_Action;

// The menu of another member's row in a multi-party chat: message or SMS by the member's kind,
// add to the user's contacts (for a member who is not one), the personal details, and, for the
// chairman, removing the member. It only offers; the row carries the entries out.
class KQ_IM_AttendeeMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    KQ_IM_AttendeeMenu(int partStatus, bool canManage, QWidget* parent = nullptr);
    ~KQ_IM_AttendeeMenu() override;

    // The add-contact submenu; null unless built.
    KQ_Common_Menu* addContactMenu() const { return m_addContactMenu; }

signals:
    void sigSendMsg();
    void sigSendSms();
    void sigLookPersonInfo();
    void sigAddContact(QString group);
    void sigDelContact();

public slots:
    void slotAddContactAction();

protected:
    virtual void initUi(int partStatus, bool canManage);
    virtual void retranslateUi();

private:
    void fillGroups();

    QStringList m_groupNames;
    KQ_Common_Action* m_sendMsg = nullptr;
    KQ_Common_Action* m_sendSms = nullptr;
    KQ_Common_Menu* m_addContactMenu = nullptr;
    KQ_Common_Action* m_lookPerInfo = nullptr;
    KQ_Common_Action* m_delContact = nullptr;
};
