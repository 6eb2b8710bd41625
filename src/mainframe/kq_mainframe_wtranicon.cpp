/*
 * Shows the tray icon, builds its menu on demand and translates clicks and menu entries into
 * signals for the rest of the client, handling only presence, feedback, contact sync and the web
 * site itself. initTray() creates the icon and the blink timer at once but defers the menu, so any
 * method that touches a menu or an action calls ensureMenu() first. The before-login flag is
 * stored apart from the menu and applied when the menu is built. The blink timer doubles as state:
 * while it runs, a click on the icon asks for the waiting chat instead of the windows.
 */
#include "kq_mainframe_wtranicon.h"

#include "kq_common_action.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_common_startupwork.h"
#include "kq_common_syncprogress.h"
#include "kq_common_tipsdialog.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wfeedback.h"
#include "kq_mainframemainmenu.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"

#include <QDesktopServices>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace {

// Shared by the menu entries, the user's own choice and the incoming state changes, so one state
// shows the same picture in all three places.
const char* const OnlineIcon = ":/image/a-mainmenu-icon01-online.png";
const char* const BusyIcon = ":/image/a-mainmenu-icon01-busy.png";
const char* const AwayIcon = ":/image/a-mainmenu-icon01-away.png";
const char* const OfflineIcon = ":/image/a-mainmenu-icon01-offline.png";

} // namespace

KQ_MainFrame_wTranIcon::KQ_MainFrame_wTranIcon(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("KQ_MainFrame_wTranIcon"));
    initTray();
}

KQ_MainFrame_wTranIcon::~KQ_MainFrame_wTranIcon()
{
    if (m_trayIcon)
        m_trayIcon->setVisible(false);
    // The menus have no Qt parent (the tray lives outside every window).
    delete m_contactMenu;
    // addMenu() takes no ownership and the contact menu was built without a parent, so deleting
    // this menu alone would leave the other one behind. Both pointers are null if the menu was
    // never built, and deleting null does nothing.
    delete m_trayIconMenu;
}

void KQ_MainFrame_wTranIcon::initTray()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString custom = setting ? setting->getTrayLogo() : QString();
    // A custom logo counts only if it loads as a picture; an empty path, a missing file or an
    // unreadable image falls back to the built-in one.
    m_logoPath = !custom.isEmpty() && !QPixmap(custom).isNull() ? custom : QStringLiteral(":/image/global/traylogo.png");
    m_toolTipBase = setting ? setting->getAppName() : QString();
    m_toolTip = m_toolTipBase;

    m_trayIcon = new QSystemTrayIcon(QIcon(m_logoPath), this);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setTimerType(Qt::PreciseTimer);
    m_blinkCounter = 0;
    // The menus are first needed when the user opens them: at start-up they are built once the
    // login window is up.
    KQ_Common_StartupWork::later(this, [this] { ensureMenu(); });
    m_trayIcon->setVisible(true);
    setToolTipText(m_toolTipBase);
    connect(m_trayIcon, SIGNAL(activated(QSystemTrayIcon::ActivationReason)), this, SLOT(tranIconClicked(QSystemTrayIcon::ActivationReason)));
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        // Both signals end in a slot that only changes the menu icon and never calls the model, so
        // a state change cannot loop back from here.
        connect(state.data(), SIGNAL(sigUiChangedState(int)), this, SLOT(slotKQStatusTypeChange(int)));
        connect(state.data(), SIGNAL(sigServerPushState(int)), this, SLOT(slotKQStatusTypeChange(int)));
    }
    connect(m_blinkTimer, SIGNAL(timeout()), this, SLOT(updateIcon()));
}

void KQ_MainFrame_wTranIcon::ensureMenu()
{
    if (m_trayIconMenu)
        return;
    initMenu();
    m_trayIcon->setContextMenu(m_trayIconMenu);
}

void KQ_MainFrame_wTranIcon::initMenu()
{
    // Assigned before anything else, because setPreLoginMenu() at the end calls ensureMenu()
    // again, which must find the pointer set or it would build the menu a second time without end.
    m_trayIconMenu = new KQ_Common_Menu(nullptr);
    m_trayIconMenu->setObjectName(QStringLiteral("m_trayIconMenu"));

    m_openLoginAction = new KQ_Common_Action(m_trayIconMenu);
    m_trayIconMenu->addAction(m_openLoginAction);

    m_myStatusMenu = new KQ_Common_Menu(m_trayIconMenu);
    m_myStatusMenu->setObjectName(QStringLiteral("myStatusMenu"));
    m_myStatusMenu->setIcon(QIcon(QLatin1String(OnlineIcon)));
    m_onlineAction = new KQ_Common_Action(tr("在线"), m_myStatusMenu, 14, 120);
    m_onlineAction->setIcon(QIcon(QLatin1String(OnlineIcon)));
    m_busyAction = new KQ_Common_Action(tr("忙碌"), m_myStatusMenu, 14, 120);
    m_busyAction->setIcon(QIcon(QLatin1String(BusyIcon)));
    m_leaveAction = new KQ_Common_Action(tr("离开"), m_myStatusMenu, 14, 120);
    m_leaveAction->setIcon(QIcon(QLatin1String(AwayIcon)));
    m_offlineAction = new KQ_Common_Action(tr("离线"), m_myStatusMenu, 14, 120);
    m_offlineAction->setIcon(QIcon(QLatin1String(OfflineIcon)));
    m_myStatusMenu->addAction(m_onlineAction);
    m_myStatusMenu->addAction(m_busyAction);
    m_myStatusMenu->addAction(m_leaveAction);
    m_myStatusMenu->addAction(m_offlineAction);
    m_trayIconMenu->addMenu(m_myStatusMenu);

    m_settingAction = new KQ_Common_Action(m_trayIconMenu);
    m_settingAction->setIcon(QIcon(QStringLiteral(":/image/a-mainmenu-icon-setting.png")));
    m_trayIconMenu->addAction(m_settingAction);
    m_historyAction = new KQ_Common_Action(m_trayIconMenu);
    m_trayIconMenu->addAction(m_historyAction);

    // Also sets the two action pointers, which the connections and retranslateUi() below rely on.
    // Both have the same type, so swapping them would compile and exchange backup and restore.
    m_contactMenu = KQ_MainframeMainMenu::buildContactMenu(nullptr, m_downloadContactAction, m_uploadContactAction);
    m_trayIconMenu->addMenu(m_contactMenu);

    m_helpMenu = KQ_MainframeMainMenu::buildHelpMenu(m_trayIconMenu, m_openUrlAction, m_aboutAction, m_feedbackAction);
    m_trayIconMenu->addMenu(m_helpMenu);

    m_checkUpdateAction = new KQ_Common_Action(m_trayIconMenu);
    m_trayIconMenu->addAction(m_checkUpdateAction);
    m_trayIconMenu->addSeparator();
    m_openMainPanelAction = new KQ_Common_Action(m_trayIconMenu);
    m_trayIconMenu->addAction(m_openMainPanelAction);
    m_trayIconMenu->addSeparator();
    m_exitAction = new KQ_Common_Action(m_trayIconMenu);
    m_exitAction->setIcon(QIcon(QStringLiteral(":/image/a-mainmenu-icon-quit.png")));
    m_trayIconMenu->addAction(m_exitAction);

    // Wired signal to signal, so listeners connect to this object and need no access to the
    // actions, which may not exist yet when they connect.
    connect(m_openLoginAction, SIGNAL(triggered()), this, SIGNAL(sigShowLogin()));
    connect(m_onlineAction, SIGNAL(triggered()), this, SLOT(slotOnlineAction()));
    connect(m_busyAction, SIGNAL(triggered()), this, SLOT(slotBusyAction()));
    connect(m_leaveAction, SIGNAL(triggered()), this, SLOT(slotLeaveAction()));
    connect(m_offlineAction, SIGNAL(triggered()), this, SLOT(slotOfflineAction()));
    connect(m_settingAction, SIGNAL(triggered()), this, SLOT(slotShowSetting()));
    connect(m_historyAction, SIGNAL(triggered()), this, SIGNAL(sigShowHistoryMsg()));
    connect(m_downloadContactAction, SIGNAL(triggered()), this, SLOT(slotDownloadContact()));
    connect(m_uploadContactAction, SIGNAL(triggered()), this, SLOT(slotUploadContact()));
    connect(m_openUrlAction, SIGNAL(triggered()), this, SLOT(slotOpenUrlAction()));
    connect(m_aboutAction, SIGNAL(triggered()), this, SLOT(slotAboutAction()));
    connect(m_feedbackAction, SIGNAL(triggered()), this, SLOT(slotFeedback()));
    connect(m_checkUpdateAction, SIGNAL(triggered()), this, SLOT(slotCheckUpdateAction()));
    connect(m_openMainPanelAction, SIGNAL(triggered()), this, SIGNAL(sigShowMainFrame()));
    connect(m_exitAction, SIGNAL(triggered()), this, SIGNAL(sigExitAction()));

    retranslateUi();
    // Applies the mode remembered so far, which may have been set before the menu existed.
    setPreLoginMenu(m_preLogin);
}

// Needs the finished menu, since it uses the actions unchecked. The four presence entries are not
// covered: they get their texts when they are created in initMenu().
void KQ_MainFrame_wTranIcon::retranslateUi()
{
    m_openLoginAction->setText(tr("打开登录界面"));
    m_myStatusMenu->setTitle(tr("我的状态"));
    m_settingAction->setText(tr("设置"));
    m_historyAction->setText(tr("历史记录管理器"));
    m_contactMenu->setTitle(tr("联系人管理"));
    m_downloadContactAction->setText(tr("恢复联系人"));
    m_uploadContactAction->setText(tr("备份联系人"));
    m_helpMenu->setTitle(tr("帮助"));
    m_openUrlAction->setText(tr("官网"));
    m_aboutAction->setText(tr("关于"));
    m_feedbackAction->setText(tr("问题反馈"));
    m_checkUpdateAction->setText(tr("检查更新"));
    m_openMainPanelAction->setText(tr("打开主面板"));
    m_exitAction->setText(tr("退出"));
}

void KQ_MainFrame_wTranIcon::setPreLoginMenu(bool preLogin)
{
    m_preLogin = preLogin;
    ensureMenu();
    m_openLoginAction->setVisible(preLogin);
    // A submenu's entry is hidden through its menuAction(); hiding the menu itself would only
    // close its popup. The exit entry is not touched here and so stays visible in both modes.
    m_myStatusMenu->menuAction()->setVisible(!preLogin);
    m_helpMenu->menuAction()->setVisible(!preLogin);
    m_contactMenu->menuAction()->setVisible(!preLogin);
    m_settingAction->setVisible(!preLogin);
    m_historyAction->setVisible(!preLogin);
    m_openMainPanelAction->setVisible(!preLogin);
    m_checkUpdateAction->setVisible(!preLogin);
}

bool KQ_MainFrame_wTranIcon::isPreLoginMenu() const
{
    return m_preLogin;
}

QString KQ_MainFrame_wTranIcon::toolTip() const
{
    return m_toolTip;
}

bool KQ_MainFrame_wTranIcon::isForceUpgradePending() const
{
    return m_forceUpgrade;
}

KQ_Common_Menu* KQ_MainFrame_wTranIcon::menu()
{
    ensureMenu();
    return m_trayIconMenu;
}

QSystemTrayIcon* KQ_MainFrame_wTranIcon::trayIcon() const
{
    return m_trayIcon;
}

QString KQ_MainFrame_wTranIcon::logoPath() const
{
    return m_logoPath;
}

// Reacts to the plain click only; other activations, such as a double click or the context menu
// request, are dropped. While the icon blinks, the click just emits sigShowIm and leaves the
// blinking on until slotFlicker(false) is called.
void KQ_MainFrame_wTranIcon::tranIconClicked(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger)
        return;
    ensureMenu();
    if (m_blinkTimer->isActive()) {
        emit sigShowIm();
        return;
    }
    // Both entries work hidden or shown: the login window while it exists, the main window once
    // it exists.
    if (!m_forceUpgrade)
        m_openLoginAction->trigger();
    m_openMainPanelAction->trigger();
}

// Odd ticks show the other picture, even ticks the logo, so at 500 ms a tick one full blink takes
// a second. The counter is not reset between runs: stopped after tick 3, the next run begins with
// tick 4, which shows the logo, and the first visible change comes after 1000 ms.
void KQ_MainFrame_wTranIcon::updateIcon()
{
    ++m_blinkCounter;
    if (m_blinkCounter % 2 == 1)
        m_trayIcon->setIcon(QIcon(QStringLiteral("image/null.png")));
    else
        m_trayIcon->setIcon(QIcon(m_logoPath));
}

// Shows the new icon before telling the model, so the menu follows the user's choice at once;
// without the model only the icon changes.
void KQ_MainFrame_wTranIcon::changeUserState(int state, const QString& iconPath)
{
    ensureMenu();
    m_myStatusMenu->setIcon(QIcon(iconPath));
    if (const QSharedPointer<KQ_Model_UIGlobalState> model = KQ_Model_UIGlobalState::getInstance())
        model->changeOnlineStateByUser(state);
}

void KQ_MainFrame_wTranIcon::slotOnlineAction()
{
    changeUserState(0, QLatin1String(OnlineIcon));
}

void KQ_MainFrame_wTranIcon::slotBusyAction()
{
    changeUserState(1, QLatin1String(BusyIcon));
}

void KQ_MainFrame_wTranIcon::slotLeaveAction()
{
    changeUserState(2, QLatin1String(AwayIcon));
}

void KQ_MainFrame_wTranIcon::slotOfflineAction()
{
    changeUserState(4, QLatin1String(OfflineIcon));
}

// Nothing in this class clears the flag again; from here on a click on the icon no longer triggers
// the login entry.
void KQ_MainFrame_wTranIcon::slotForceUpgrade()
{
    m_forceUpgrade = true;
}

// Can be called by the model before the menu is built, hence ensureMenu(). The numbers match those
// the presence slots send: 0 online, 1 busy, 2 away, 4 offline. Any other value, 3 included, keeps
// the icon as it is.
void KQ_MainFrame_wTranIcon::slotKQStatusTypeChange(int state)
{
    ensureMenu();
    switch (state) {
    case 0:
        m_myStatusMenu->setIcon(QIcon(QLatin1String(OnlineIcon)));
        break;
    case 1:
        m_myStatusMenu->setIcon(QIcon(QLatin1String(BusyIcon)));
        break;
    case 2:
        m_myStatusMenu->setIcon(QIcon(QLatin1String(AwayIcon)));
        break;
    case 4:
        m_myStatusMenu->setIcon(QIcon(QLatin1String(OfflineIcon)));
        break;
    default:
        break;
    }
}

void KQ_MainFrame_wTranIcon::slotFlicker(bool on)
{
    if (on) {
        // Starting a running timer restarts its interval, so repeated calls less than 500 ms apart
        // would hold back the next change of icon.
        m_blinkTimer->start(500);
        return;
    }
    m_blinkTimer->stop();
    // The timer may have stopped on an odd tick, so the logo has to be put back explicitly.
    m_trayIcon->setIcon(QIcon(m_logoPath));
}

void KQ_MainFrame_wTranIcon::setToolTipText(const QString& text)
{
    // Kept unescaped, so toolTip() returns the plain text and not the form handed to the tray.
    m_toolTip = text;
    // The user's name is shown as written, never read as markup.
    m_trayIcon->setToolTip(htmlToolTipLine(text));
}

void KQ_MainFrame_wTranIcon::slotShowToolTips(QString name)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the application name
    // is not taken for a placeholder, as it would be with two chained calls. Starting from
    // m_toolTipBase each time keeps an earlier name from piling up.
    setToolTipText(QStringLiteral("%1:%2").arg(m_toolTipBase, name));
}

void KQ_MainFrame_wTranIcon::slotShowDefaultTips()
{
    setToolTipText(m_toolTipBase);
}

void KQ_MainFrame_wTranIcon::slotUseHelpAction()
{
    // The numbers 512 to 515 sent by this group of slots must agree with what the receiver of
    // sigMainMenuTrigger expects; they are not interpreted here.
    emit sigMainMenuTrigger(513);
}

void KQ_MainFrame_wTranIcon::slotUserGuideAction()
{
    emit sigMainMenuTrigger(514);
}

void KQ_MainFrame_wTranIcon::slotAboutAction()
{
    emit sigMainMenuTrigger(515);
}

void KQ_MainFrame_wTranIcon::slotCheckUpdateAction()
{
    emit sigMainMenuTrigger(512);
}

void KQ_MainFrame_wTranIcon::slotShowSetting()
{
    emit sigShowSetting(-1);
}

void KQ_MainFrame_wTranIcon::slotFeedback()
{
    KQ_Mainframe_WFeedback::getInstance()->show();
}

// Shared by backup and restore: shows the warning, and only the answer 1 starts the sync and then
// the progress dialog. Any other answer leaves the contacts untouched, and without a contact
// service the method ends silently after the confirmation.
void KQ_MainFrame_wTranIcon::syncContacts(const QString& warning, const QString& okText, const QString& title, int mode)
{
    const int border = settingBorderWidth();
    auto* tips = new KQ_Common_TipsDialog(border, warning);
    tips->setAttribute(Qt::WA_DeleteOnClose);
    tips->setCertainText(okText);
    // Must be taken before the dialog runs: with WA_DeleteOnClose the raw pointer may already
    // dangle when run() returns, while the guard has then become null.
    const QPointer<KQ_Common_TipsDialog> tipsGuard(tips);
    const int answer = KQ_MainFrame_DialogRunner::run(tips);
    // Closed, it deletes itself; a dialog answered without closing is not left behind.
    if (tipsGuard)
        tipsGuard->deleteLater();
    if (answer != 1)
        return;
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    contacts->startSync(mode);
    auto* progress = new KQ_Common_SyncProgress(border, title, QStringLiteral("0%"));
    KQ_MainFrame_DialogRunner::run(progress);
    // This dialog has no WA_DeleteOnClose set here and no guard, so it is freed by hand once run()
    // has returned.
    delete progress;
}

void KQ_MainFrame_wTranIcon::slotUploadContact()
{
    // Mode 3 goes with replacing the contacts on the server, mode 1 in slotDownloadContact() with
    // replacing the local ones; the warning and the mode must stay paired, since the user agrees
    // to the overwrite by the text alone.
    syncContacts(tr("备份后，服务器上的联系人将会被全部替换！"), tr("备份"), tr("备份联系人"), 3);
}

void KQ_MainFrame_wTranIcon::slotDownloadContact()
{
    syncContacts(tr("恢复后，本地的联系人将会被全部替换！"), tr("恢复"), tr("恢复联系人"), 1);
}

void KQ_MainFrame_wTranIcon::slotOpenUrlAction()
{
    QDesktopServices::openUrl(QUrl(KQ_MainframeMainMenu::officialSite()));
}
