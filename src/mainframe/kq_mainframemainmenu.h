#pragma once

#include <QObject>
#include <QPointer>

class QDialog;
class QMenu;
class QTimer;
class QWidget;
class KQ_Common_Action;
class KQ_Common_Menu;

// Main-menu commands announced by sigMainMenuTrigger(int) and dispatched by the main window
// (the tray icon raises 512 to 515 with the same meaning).
enum EnMainMenuCmd {
    MainMenuSetup = 502,
    MainMenuHistoryManager = 504,
    MainMenuLogout = 505,
    MainMenuExit = 506,
    MainMenuCheckUpdate = 512,
    MainMenuUseHelp = 513,
    MainMenuUserGuide = 514,
    MainMenuAbout = 515,
    MainMenuChangePsw = 516,
};

// The main window's main menu: presence, settings, history, contact backup and restore, help,
// upgrade check, logout and exit. Most entries only announce a command code; presence, contact
// backup and restore, the website, feedback and history act directly. The bottom bar creates it
// and opens it above its button; isMenuShowing() stays true until 400 ms after the menu closed,
// so that the click that closes it does not open it again.
class KQ_MainframeMainMenu : public QObject
{
    Q_OBJECT
public:
    explicit KQ_MainframeMainMenu(QObject* parent = nullptr);
    ~KQ_MainframeMainMenu() override;

    QMenu* menu() const;
    bool isMenuShowing() const;
    KQ_Common_Menu* statusMenu() const { return m_statusMenu; }
    // The web site of the website entry.
    static QString officialSite();
    // The contact sub-menu (restore, back up) and the help sub-menu ("helpMenu": web site, about,
    // feedback), built alike for this menu and the tray's; each owner gives the texts.
    static KQ_Common_Menu* buildContactMenu(QWidget* parent, KQ_Common_Action*& download, KQ_Common_Action*& upload);
    static KQ_Common_Menu* buildHelpMenu(QWidget* parent, KQ_Common_Action*& openUrl, KQ_Common_Action*& about,
                                         KQ_Common_Action*& feedback);
    // The delay after the menu hides before isMenuShowing() turns false (400 ms); tests shorten it.
    void setHideDelay(int ms);

signals:
    void sigMainMenuTrigger(int command);
    void sigStatusMenuTrigger(int state);
    void sigHelpActionTrigger(int command);

public slots:
    void slotSetupAction();
    void slotSelfManagerAction();
    void slotHistoryManagerAction();
    void slotLogoutAction();
    void slotExitAction();
    void slotChangePsw();
    void slotOnlineAction();
    void slotBusyAction();
    void slotLeaveAction();
    void slotOfflineAction();
    void slotUseHelpAction();
    void slotUserGuideAction();
    void slotAboutAction();
    void slotOpenUrlAction();
    void slotCheckUpdateAction();
    void slotFeedback();
    void slotUploadContact();
    void slotDownloadContact();
    void slotHelpMenuToShow();
    void slotMenuToShow();
    void slotStatusChanged(int state);
    void slotAboutToHide();
    void slotAboutToShow();
    void slotMenuHideAnimateTimeout();
    void slotDestroyed(QObject* object);

private:
    void initUi();
    void initConnections();
    void retranslateUi();
    void changeState(int state);
    // Warns, then starts the contact service's synchronisation and follows it in a progress box.
    void syncContacts(const QString& warning, const QString& okText, const QString& title, int mode);

    KQ_Common_Menu* m_mainMenu = nullptr;
    KQ_Common_Menu* m_statusMenu = nullptr;
    KQ_Common_Menu* m_helpMenu = nullptr;
    KQ_Common_Menu* m_contactMenu = nullptr;
    KQ_Common_Action* m_onlineAction = nullptr;
    KQ_Common_Action* m_busyAction = nullptr;
    KQ_Common_Action* m_leaveAction = nullptr;
    KQ_Common_Action* m_offlineAction = nullptr;
    KQ_Common_Action* m_setupAction = nullptr;
    KQ_Common_Action* m_historyAction = nullptr;
    KQ_Common_Action* m_downloadContactAction = nullptr;
    KQ_Common_Action* m_uploadContactAction = nullptr;
    KQ_Common_Action* m_openUrlAction = nullptr;
    KQ_Common_Action* m_aboutAction = nullptr;
    KQ_Common_Action* m_feedbackAction = nullptr;
    KQ_Common_Action* m_checkUpdateAction = nullptr;
    KQ_Common_Action* m_logoutAction = nullptr;
    KQ_Common_Action* m_exitAction = nullptr;
    bool m_menuShowing = false;
    QWidget* m_selfServiceWindow = nullptr;
    QTimer* m_hideTimer = nullptr;
};
