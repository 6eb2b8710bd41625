#pragma once

#include "kq_common_menu.h"
#include "xs_contact.h"
#include "zelq.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class KQ_Common_Action;
class QAction;

// The context menu of the browse picker's member table, built for one right click from the
// selected directory entries. One person: chat, calls to each of the person's numbers, video
// call, data sharing, SMS, mail, file, add as contact and the card; several: multi-party chat,
// multi-party voice, video conference, data sharing conference and mail. Every entry becomes a
// signal of the directory controller (or the mail program); the menu itself does no work.
class KQ_EtpContact_SelectMenu : public KQ_Common_Menu
{
    Q_OBJECT
public:
    // offerAddContact lets the several-people form offer "加为联系人".
    KQ_EtpContact_SelectMenu(QList<XS_ContactData> entries, QWidget* parent, bool offerAddContact);
    ~KQ_EtpContact_SelectMenu() override;

    XS_ContactData person() const { return m_person; }
    QList<XS_ContactData> people() const { return m_people; }

public slots:
    virtual void clearActions();
    virtual void initSingleMenu();
    virtual void retranslateUi();

    void slotCallMenu(QAction* action);
    void slotAddMenu(QAction* action);
    void slotCallNum(int index, QString& number);
    void slotShowIM();
    void slotVideoCall();
    void slotShareData();
    void slotMail();
    void slotSendFile();
    void slotSendSms();
    void slotLookPersonInfo();
    void slotMsgMore();
    void slotAudioMore();
    void slotVideoMore();
    void slotShareDataMore();
    void slotListAction(QAction* action);
    void slotCreateRst(ZELQ_INT result, QString id);

private:
    void initMultiMenu();
    // The "加为联系人" submenu: the personal groups sorted, a separator, "添加至新建分组".
    KQ_Common_Menu* buildAddContactMenu();
    KQ_Common_Action* addEntry(const QString& icon, const QString& objectName);
    // The own name followed by the first two people's names, and every person's account.
    bool subjectAndMembers(QString& subject, QStringList& members) const;
    void showChat(int chatKind, int windowMode, int media, const QString& id, const QString& number, bool sendFile = false);
    void showMultiChat(int media);

    KQ_Common_Action* m_sendMsg;
    KQ_Common_Menu* m_sendCallMenu;
    KQ_Common_Action* m_sendVideoCall;
    KQ_Common_Action* m_sendShareData;
    KQ_Common_Action* m_sendSms;
    KQ_Common_Action* m_sendMail;
    KQ_Common_Action* m_sendFile;
    KQ_Common_Menu* m_addContactMenu;
    KQ_Common_Action* m_lookPerInfo;
    XS_ContactData m_person;
    QList<XS_ContactData> m_people;
    bool m_offerAddContact;
};
