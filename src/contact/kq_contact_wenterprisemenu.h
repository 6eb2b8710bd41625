#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"

#include <QStringList>

class QAction;
class KQ_Common_Action;

// The menu of one contact row: chat, a call to one of the contact's numbers, video call, mail,
// file, moving to another group, deleting, history and details. It only reports the choice; the
// row acts on it. Chat, mail and file need a number whose presence the service knows.
class KQ_Contact_WEnterpriseMenu : public KQ_Common_Menu
{
    Q_OBJECT

public:
    KQ_Contact_WEnterpriseMenu(ZELQ_ULONG contactId, QString currentGroup, QWidget* parent = nullptr);
    ~KQ_Contact_WEnterpriseMenu() override;

    // The first of the mobile, company, home and other numbers whose presence object exists and
    // reports a status other than 8 (unknown); empty when none does or there is no presence service.
    static QString firstReachableNumber(const XS_ContactData& data);

signals:
    void sigSendMsg();
    void sigSendVideoCall();
    void sigSendShareData();
    void sigSendSms();
    void sigSendMail();
    void sigSendFile();
    void sigSetNickName();
    void sigDelContactPerson();
    void sigRecordMange();
    void sigLookPersonInfo();
    // kind: 0 service number, 1 mobile, 2 company, 3 home, 4 other
    void sigCallNum(int kind, QString& number);
    void sigMoveContactPer(QString groupName);

protected:
    virtual void initUi();
    virtual void retranslateUi();

private slots:
    void slotCallMenu(QAction* callAction);
    void slotMoveContactAction();

private:
    void buildMoveMenu();
    void buildCallMenu();
    void initConnections();

    KQ_Common_Action* m_sendMsg = nullptr;
    KQ_Common_Menu* m_sendCallMenu = nullptr;
    KQ_Common_Action* m_sendVideoCall = nullptr;
    KQ_Common_Action* m_sendShareData = nullptr;
    KQ_Common_Action* m_sendSms = nullptr;
    KQ_Common_Action* m_sendMail = nullptr;
    KQ_Common_Action* m_sendFile = nullptr;
    KQ_Common_Action* m_setNickName = nullptr;
    KQ_Common_Menu* m_moveContactPerMenu = nullptr;
    KQ_Common_Action* m_delContactPer = nullptr;
    KQ_Common_Action* m_recordMan = nullptr;
    KQ_Common_Action* m_lookPerInfo = nullptr;
    XS_ContactData m_contactData;
    QStringList m_groupList;
};
