#pragma once

#include "kq_common_qsswindow.h"
#include "xs_contact.h"
#include "xs_presence.h"

class QLabel;
class QPushButton;
class QTimer;
class KQ_Common_WTitleBar;

// The notice that somebody added the user as a contact: avatar with presence, "name number",
// "got it" and, unless the person is a contact already, "add as contact". It closes itself 30 s
// after the pointer last left it.
class KQ_Contact_WAddFriendBox : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    KQ_Contact_WAddFriendBox(QString serviceNumber, QWidget* parent = nullptr);
    ~KQ_Contact_WAddFriendBox() override;

    // The record that "add as contact" sends.
    XS_ContactData contactData() const;

signals:
    bool sigAddContact(XS_ContactData contactData, QString groupName);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void slotBtnClicked();
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);

private:
    void initUi();
    void retranslateUi();
    void updatePersonInfo();
    QString personLine() const;
    void setStatus(int status);

    XS_ContactData m_contactData;
    XS_PresData m_presData;
    // The number the box was made for: late answers are matched and the add check is made with it.
    QString m_serviceNumber;
    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QLabel* m_headPicLab = nullptr;
    QLabel* m_isInLineLab = nullptr;
    QLabel* m_lineLab = nullptr;
    QLabel* m_personInfoLab = nullptr;
    QLabel* m_textLab = nullptr;
    QPushButton* m_knowBtn = nullptr;
    QPushButton* m_addFriendBtn = nullptr;
    QTimer* m_closeTimer = nullptr;
    bool m_isFriend = false;
    QString m_defaultAvatar;
};
