#pragma once

#include "kq_common_qsswindow.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMovie;
class QPropertyAnimation;
class QPushButton;
class QTimer;
class QWidget;
class KQ_Common_WPanel;
class KQ_Common_WSpacer;
class KQ_Login_WDeleteUserPrompt;
class KQ_Login_WPrompt;
class KQ_Login_WTitleBar;
class KQ_Login_WUserList;

// The frameless login window. It drives the login service: sets the country code, starts the
// login, cancels it, waits at most 60 s for the service's answer, explains failures in a prompt,
// and on success opens the user's settings file, stores the login options and reports through
// sigloginsuccess(int). It also offers the remembered accounts (drop-down list, filtering while
// typing, filling the form, deleting accounts). The login controller builds one per process.
class KQ_Login_WMainFrame : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    // restartedAfterLogout non-zero: the stored automatic login does not start.
    explicit KQ_Login_WMainFrame(int restartedAfterLogout, QWidget* parent = nullptr);
    ~KQ_Login_WMainFrame() override;

    void setInputsEnabled(bool enabled);
    void setInputsVisible(bool visible);
    void startLoginAnimation();
    void startLogoutAnimation();
    void applyAutoLogin(int restartedAfterLogout);
    // The login controller hid the window for a forced upgrade: a running login is called off.
    void stopForUpgrade();

    // The remembered accounts, the first five of the service's list.
    void loadSavedAccounts();
    void fillFromSavedAccounts();
    // Deletes an account's folder under "Userconf" and what it holds; links are removed, never
    // followed, and nothing outside "Userconf" is touched.
    static void removeRecursively(const QString& path);
    // The country code put before a typed account: the server settings' ("+375" without them).
    static QString loginCountryCode();

    // How long a login may wait for the service's answer (60000 ms).
    void setLoginTimeoutInterval(int ms);
    // 0 no attempt yet, 1 logging in, 2 logged in, 3 idle after an attempt.
    int loginState() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigloginsuccess(int result);
    // Declared only: the window raises the controller's signals of these names.
    void sigShowWabout();
    void sigShowServiceset();

public slots:
    void slotUserStatusChanged(int oldState, int newState, int reason);
    void slotTextChanged(QString text);
    void slotEditingFinished();
    void slotShowUserList();
    void slotSetUserName(QString account, int mode);
    void slotDeleteUser(QString account);
    void slotDelectText();
    void slotRememberPw();
    void slotAutoLogin();
    void slotKeyUp();
    void slotCloseUserList();
    void slotLogin();
    void slotLogout();
    void slotPromptMsg(QString message);
    void slotloginsuccess(int result);
    void slotSetLoginState(int state);
    void slotSystemSet();
    void slotShowCpasLock(bool show);
    void slotHideCpasLock();
    void slotActiontriggered(QAction* action);
    void slotLoginTimeout();
    void slotAnimationLogin();
    void slotAnimationLogout();
    void slotClosePrompt();
    void slotCancelOnTop();
    void slotClosePromptLogout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    // Runs the panel's animation, growing (direction 1) or shrinking (-1) it, with the name and
    // the picture moving the same way.
    void startPanelAnimation(QPropertyAnimation* panel, int direction);
    void connectWidgets();
    // The drop-down list over the given accounts, below the account field.
    void openUserList(const QStringList& accounts);
    void closeUserList();
    void showRememberedPassword(const QString& account);
    void showNameAndPicture();
    void showDefaultLook();
    // Back to the 1 x 1 idle frame with the movie stopped.
    void stopLoginMovie();

    KQ_Common_WPanel* m_topWidget;
    KQ_Login_WTitleBar* m_titleBar;
    QWidget* m_bottomWidget;
    QLabel* m_labTitlePngBorder;
    QLabel* m_labTitlePng;
    QLabel* m_labTitlePngDefault;
    QLabel* m_labUserName;
    QPushButton* m_btnSystemSet;
    KQ_Common_WSpacer* m_btnSystemSetSpacer;
    QLineEdit* m_edtUserName;
    QLineEdit* m_edtPassWord;
    QPushButton* m_btnDown;
    QPushButton* m_btnDelText;
    QCheckBox* m_ckRememberPw;
    QCheckBox* m_ckAutoLogin;
    QPushButton* m_btnLogin;
    QPushButton* m_btnLogout;
    QLabel* m_labCpaLock;
    KQ_Common_WSpacer* m_userNameSpacer;
    KQ_Common_WSpacer* m_passWordSpacer;
    KQ_Common_WSpacer* m_checkBoxSpacer;
    QLabel* m_animationFrame;
    QLabel* m_loginGifLabel;

    int m_restartedAfterLogout;
    bool m_hasSavedAccounts = false;
    QStringList m_savedAccounts;
    QStringList m_matchingAccounts;
    // The open list; it deletes itself when closed. A plain pointer cleared when the list goes
    // (a QPointer to it upsets Qt 6.4's accessibility cache when the list is destroyed).
    KQ_Login_WUserList* m_userList = nullptr;
    bool m_acceptTextChange = true;
    KQ_Login_WDeleteUserPrompt* m_deletePrompt = nullptr;
    bool m_loginDone = false;
    KQ_Login_WPrompt* m_prompt = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_serverSetAction = nullptr;
    bool m_inputsEnabled = true;
    bool m_ignoreStateChanges = false;
    QPropertyAnimation* m_panelGrow = nullptr;
    QPropertyAnimation* m_nameDown = nullptr;
    QPropertyAnimation* m_frameDown = nullptr;
    QPropertyAnimation* m_avatarDown = nullptr;
    QPropertyAnimation* m_panelShrink = nullptr;
    QTimer* m_timeoutTimer;
    // Hides the Caps Lock tip 4 s after it was last shown.
    QTimer* m_capsLockTipTimer;
    QMovie* m_loginMovie = nullptr;
    int m_loginState = 0;
};
