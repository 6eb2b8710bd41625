#pragma once

#include "imparam.h"
#include "kq_common_wdetail.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QPoint>
#include <QSharedPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class KQ_Common_WComboBox;
class KQ_Common_WTitleBar;
class KQ_Contact_AddContactToMenu;

// The detail window of one person: a contact, a person known by an account or a number, or the
// user; it also edits a contact and, in add mode, creates one. It changes nothing in the contact
// service itself: saves, additions, moves and deletions go to the contact controller and view.
class KQ_Contact_WContactDetail_RCS : public KQ_Common_WDetail
{
    Q_OBJECT

public:
    // The most characters a field of the form takes (a longer text is cut to it).
    static constexpr int FieldMaxLength = 32767;

    KQ_Contact_WContactDetail_RCS(QString account, QWidget* parent = nullptr);
    // Add mode: a new contact from the record, into one of the groups.
    KQ_Contact_WContactDetail_RCS(QStringList groupNames, XS_ContactData record, QWidget* parent = nullptr);
    ~KQ_Contact_WContactDetail_RCS() override;

    void showAtPosition(int x, int y) override;
    void updateContent() override;
    void setGroupName(QString groupName);

signals:
    void sigDeleteContact(QString ServiceNum);
    void sigMakeCallnumber(QString number);
    void sigShowIM(QSharedPointer<IMParam> imParam);
    bool sigCreateContact(bool isCreate, XS_ContactData contactDate, QString groupName);
    void sigUpdateContact(XS_ContactData contactDate, QString groupName);

private slots:
    void slotEditInfo();
    void slotSaveEditInfo();
    void slotCancelEditInfo();
    void slotMakeCall();
    void slotSendMsg();
    void slotAudioCall();
    void slotVideoCall();
    void slotsendMail();
    void slotsetting();
    void slotaddtoContact();
    void slotAddContactTo(QString groupName);
    void slotMoveContactTo(QString groupName);
    void slotgetNickNameText();
    void slotRemarksName(QString string);
    void slotSetMenuAction(int action);
    void slotSetRemarksNameRst(ZELQ_ULONG result);
    void slotPresInfoChanged(XS_PresData presData);
    void slotPresMyInfoChanged(XS_PresMyData PresMyData);
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);
    void slotDelContact();
    void slotNetDisconnected();
    void slotAgainConnected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row
    {
        QLabel* title = nullptr;
        QLabel* value = nullptr;
        QLabel* editTitle = nullptr;
        QLineEdit* edit = nullptr;
    };
    enum Field { Name, Mobile, JobTitle, Department, Email, Company, Home, Other, FieldCount };

    void initUi();
    void initConnections();
    void prepareAccountPerson();
    void updateHeaderActions(bool editing);
    void showStatus(int state);
    void showSignature();
    void showAvatar(const QString& path);
    void fillExtraRows();
    bool isEditing() const;
    void setEditText(int field, const QString& text);
    bool chatButtonShown() const;
    void requestChat(int mediaRequest);
    XS_ContactData editedRecord() const;
    // A modal tips box; OK only unless withCancel. Returns exec()'s result.
    static int askTips(const QString& text, bool withCancel);
    int lookUpContactId();

    XS_ContactData record;
    QString account;
    QString remarksName;
    QString signature;
    int status = 4;
    QString groupName;
    QStringList groupNames;
    bool noServiceAccount = true;
    bool addMode = false;
    bool inContactList = false;
    bool isOwn = false;
    XS_PresContactPresenceSP contactPresence;
    XS_PresMyPresenceSP myPresence;
    int contactId = -1;
    QPoint m_pressGlobal;
    QPoint m_pressLocal;
    bool m_pressed = false;

    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QWidget* m_contactTitleWidget = nullptr;
    QLabel* m_personPicLabel = nullptr;
    QLabel* m_personNameLabel = nullptr;
    QLabel* m_statusPicLabel = nullptr;
    QLabel* m_statustextLabel = nullptr;
    QLabel* m_personWriteLabel = nullptr;
    QPushButton* m_btnImTalk = nullptr;
    QPushButton* m_btnAudioCall = nullptr;
    QPushButton* m_btnVideoCall = nullptr;
    QPushButton* m_btnSendEmail = nullptr;
    QPushButton* m_btnSet = nullptr;
    QScrollArea* m_middlescrollarea = nullptr;
    QStackedWidget* m_middleWidget = nullptr;
    QWidget* m_displayPage = nullptr;
    QWidget* m_editPage = nullptr;
    Row m_rows[FieldCount];
    QPushButton* m_mobileCallBtn = nullptr;
    QLabel* m_groupTitle = nullptr;
    KQ_Common_WComboBox* m_groupBox = nullptr;
    QLabel* m_separatorDown = nullptr;
    QPushButton* m_addContactBtn = nullptr;
    QPushButton* m_editMyInfoBtn = nullptr;
    QPushButton* m_saveMyInfoBtn = nullptr;
    QPushButton* m_cancelEditBtn = nullptr;
    KQ_Contact_AddContactToMenu* m_addToMenu = nullptr;
};
