#pragma once

#include "kq_common_qsswidget.h"
#include "zelq.h"

#include <QPoint>
#include <QString>
#include <QUrl>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class KQ_Common_Button;
class KQ_Common_Menu;
struct XS_ContactData;

// The row of action buttons under a chat window's title bar: instant messaging, audio call and
// video call (each with a menu of the peer's numbers), data sharing, SMS (with the peer's mobile
// number), send a file and invite members. It performs no action itself: it writes the chosen
// number and media into the chat's control state where needed and reports the action code with
// sigDoAction for the chat window to carry out. Its buttons follow the chat's kind, window mode and
// call; the split buttons (main button and menu arrow) are styled through dynamic properties.
class KQ_IM_WToolBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    // The chat window is the parent and the way to the chat's control state.
    explicit KQ_IM_WToolBar(QWidget* chatWindow);
    ~KQ_IM_WToolBar() override;

    // The IM and SMS buttons follow the window mode; the invite button an answered incoming call.
    void updateModeButtons();
    // Hides what the chat kind does not offer (also after a one-to-one chat turned multi-party).
    void updateButtonsForChatKind();
    // The call, video, sharing and invite buttons off (a multi-party chat the user does not chair).
    void disableAll();
    // The invite button hidden during a call and shown again after it.
    void hideExtraButton();
    void showExtraButton();
    // The send-file dialog; a chosen file goes out as sigSendFile.
    void chooseFileToSend();

    // The buttons and menus, for the window and tests.
    QPushButton* talkButton() const { return m_talkButton; }
    QPushButton* phoneButton() const { return m_phoneButton; }
    KQ_Common_Button* phoneTypeButton() const { return m_phoneTypeButton; }
    QPushButton* videoButton() const { return m_videoButton; }
    KQ_Common_Button* videoTypeButton() const { return m_videoTypeButton; }
    QPushButton* shareButton() const { return m_shareButton; }
    QPushButton* messageButton() const { return m_messageButton; }
    KQ_Common_Button* chooseNumberButton() const { return m_chooseNumberButton; }
    QPushButton* fileButton() const { return m_fileButton; }
    QPushButton* addButton() const { return m_addButton; }
    KQ_Common_Menu* phoneTypeMenu() const { return m_phoneTypeMenu; }
    KQ_Common_Menu* videoTypeMenu() const { return m_videoTypeMenu; }
    KQ_Common_Menu* numberMenu() const { return m_numberMenu; }

signals:
    // The user chose an action; the point is always (0, 0) from this tool bar.
    void sigDoAction(int action, QPoint anchor);
    void sigMaxOrNormal();
    void sigSendFile(QUrl file);

public slots:
    void slotButtonChecked(int button, bool checked);
    void slotCallStateChanged();
    void slotToolButtonClicked();
    void slotTriggered(QAction* action);
    void slotMessageTriggered(QAction* action);
    void slotMenuAboutToHide();
    void slotMenuAboutToShow();
    void slotEnterButton();
    void slotLeaveButton();
    void slotShowNumberMenu();
    void slotCalling(ZELQ_BOOL calling);
    void slotCallArrived(ZELQ_ULONG callId);
    void slotCallStarted(ZELQ_ULONG callId);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void initUi();
    void initConnections();
    void applyChatKindDefaults();
    // The peer's numbers for calls: mobile, home, other.
    void fillTypeMenu(QMenu* menu);
    // The peer's mobile number for SMS.
    void fillNumberMenu();
    void addNumberAction(QMenu* menu, QString number, int kind);
    // Copies the peer's id into the number and reports the call action.
    void requestCall(int code);
    void startSms(QString number);
    // The menu of the last arrow pressed, under its main button.
    void showTypeMenu();
    void execMenuUnder(QPushButton* mainButton, QPushButton* arrow, QMenu* menu);
    void setButtonState(QString pair, QString value);
    // The pair of the menu (byArrow false) or arrow (true) of that object name gets the value.
    void setPairOf(const QString& senderName, bool byArrow, const QString& value);
    // The peer's contact record; false when there is none.
    bool peerContact(XS_ContactData& out) const;
    void emitAction(int code);

    QHBoxLayout* m_mainLayout = nullptr;
    QPushButton* m_talkButton = nullptr;
    QPushButton* m_phoneButton = nullptr;
    KQ_Common_Button* m_phoneTypeButton = nullptr;
    QPushButton* m_videoButton = nullptr;
    KQ_Common_Button* m_videoTypeButton = nullptr;
    QPushButton* m_shareButton = nullptr;
    QPushButton* m_messageButton = nullptr;
    KQ_Common_Button* m_chooseNumberButton = nullptr;
    QPushButton* m_fileButton = nullptr;
    QPushButton* m_addButton = nullptr;
    int m_typeMenuKind = 0;
    KQ_Common_Menu* m_phoneTypeMenu = nullptr;
    KQ_Common_Menu* m_videoTypeMenu = nullptr;
    KQ_Common_Menu* m_numberMenu = nullptr;
    QString m_smsNumber;
    QWidget* m_chatWindow = nullptr;
};
