#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QTimer;
class KQ_Common_Action;
class KQ_Common_Menu;

// The client's tray icon and its menu. Created by the main-window controller at start-up and
// registered as "tranIconLogo", where the IM controller finds it to make it blink while unread
// chats wait and to hear of the click that opens the waiting chat. Before login the menu offers
// the login window and exit; after login presence, settings, history, contact backup and
// restore, help and exit. Without a tray on the desktop nothing is shown and nothing breaks.
class KQ_MainFrame_wTranIcon : public QObject
{
    Q_OBJECT
public:
    explicit KQ_MainFrame_wTranIcon(QObject* parent = nullptr);
    ~KQ_MainFrame_wTranIcon() override;

    // true: the before-login menu (login window, exit); false: the full menu.
    void setPreLoginMenu(bool preLogin);
    bool isPreLoginMenu() const;
    QString toolTip() const;
    bool isForceUpgradePending() const;
    // The tray icon's context menu (built here if start-up has not built it yet) and the tray
    // icon itself.
    KQ_Common_Menu* menu();
    QSystemTrayIcon* trayIcon() const;
    // The logo the icon shows when it is not blinked off.
    QString logoPath() const;

signals:
    void sigShowLogin();
    void sigShowSetting(int page);
    void sigShowHistoryMsg();
    void sigShowMainFrame();
    void sigLogout();
    void sigExitAction();
    void sigShowIm();
    void sigMainMenuTrigger(int command);

public slots:
    void tranIconClicked(QSystemTrayIcon::ActivationReason reason);
    void updateIcon();
    void slotOnlineAction();
    void slotBusyAction();
    void slotLeaveAction();
    void slotOfflineAction();
    void slotForceUpgrade();
    void slotKQStatusTypeChange(int state);
    void slotFlicker(bool on);
    // "<application name>:<name>".
    void slotShowToolTips(QString name);
    void slotShowDefaultTips();
    void slotUseHelpAction();
    void slotUserGuideAction();
    void slotAboutAction();
    void slotCheckUpdateAction();
    void slotShowSetting();
    void slotFeedback();
    void slotUploadContact();
    void slotDownloadContact();
    void slotOpenUrlAction();

private:
    void initTray();
    // Builds the menus once; every use of them goes through here.
    void ensureMenu();
    void initMenu();
    void retranslateUi();
    void changeUserState(int state, const QString& iconPath);
    void syncContacts(const QString& warning, const QString& okText, const QString& title, int mode);
    void setToolTipText(const QString& text);

    QString m_logoPath;
    QSystemTrayIcon* m_trayIcon = nullptr;
    KQ_Common_Menu* m_trayIconMenu = nullptr;
    KQ_Common_Menu* m_myStatusMenu = nullptr;
    KQ_Common_Menu* m_helpMenu = nullptr;
    KQ_Common_Menu* m_contactMenu = nullptr;
    KQ_Common_Action* m_uploadContactAction = nullptr;
    KQ_Common_Action* m_downloadContactAction = nullptr;
    KQ_Common_Action* m_openLoginAction = nullptr;
    KQ_Common_Action* m_settingAction = nullptr;
    KQ_Common_Action* m_historyAction = nullptr;
    KQ_Common_Action* m_openMainPanelAction = nullptr;
    KQ_Common_Action* m_exitAction = nullptr;
    KQ_Common_Action* m_onlineAction = nullptr;
    KQ_Common_Action* m_busyAction = nullptr;
    KQ_Common_Action* m_leaveAction = nullptr;
    KQ_Common_Action* m_offlineAction = nullptr;
    KQ_Common_Action* m_aboutAction = nullptr;
    KQ_Common_Action* m_feedbackAction = nullptr;
    KQ_Common_Action* m_openUrlAction = nullptr;
    KQ_Common_Action* m_checkUpdateAction = nullptr;
    QTimer* m_blinkTimer = nullptr;
    int m_blinkCounter = 0;
    QString m_toolTipBase;
    QString m_toolTip;
    bool m_preLogin = true;
    bool m_forceUpgrade = false;
};
