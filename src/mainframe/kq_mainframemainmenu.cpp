/*
 * Builds the menu tree in the constructor and routes its entries by signal and slot. An entry
 * either emits a numeric command for a listener to carry out, or acts here through a model, a
 * service or the main controller. Presence runs both ways: a choice goes to the global state
 * model, and the model's two state signals come back to set the icon of the status sub-menu. The
 * hide timer and m_menuShowing together stretch the showing state past the moment the menu hides.
 * Widgets must exist before signals are connected and texts set, so the constructor's order
 * matters.
 */
#include "kq_mainframemainmenu.h"

#include "kq_common_action.h"
#include "kq_common_menu.h"
#include "kq_common_syncprogress.h"
#include "kq_common_tipsdialog.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_parts.h"
#include "kq_mainframe_urlopener.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "xs_contact.h"
#include "xs_om.h"

#include <QDesktopServices>
#include <QIcon>
#include <QMetaObject>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

// Maps a presence code to its icon path. The codes are 0, 1, 2 and 4; any other value, such as 3,
// gives an empty string, which slotStatusChanged takes as a sign to leave the icon alone.
QString stateIcon(int state)
{
    switch (state) {
    case 0:
        return QStringLiteral(":/image/a-mainmenu-icon01-online.png");
    case 1:
        return QStringLiteral(":/image/a-mainmenu-icon01-busy.png");
    case 2:
        return QStringLiteral(":/image/a-mainmenu-icon01-away.png");
    case 4:
        return QStringLiteral(":/image/a-mainmenu-icon01-offline.png");
    default:
        return QString();
    }
}

// Frame width passed to the dialogs of syncContacts; 20 stands in when the settings model is not
// available.
int borderWidth()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getBorderWidth() : 20;
}

} // namespace

KQ_MainframeMainMenu::KQ_MainframeMainMenu(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("KQ_MainframeMainMenu"));
    // The timer has to exist before initConnections, which connects its timeout. It is single-shot
    // because one hide must clear the showing flag once.
    m_hideTimer = new QTimer(this);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(400);
    // This order is required: initConnections and retranslateUi both dereference the menus and
    // actions that initUi creates.
    initUi();
    initConnections();
    retranslateUi();
}

KQ_MainframeMainMenu::~KQ_MainframeMainMenu()
{
    // The self-service window is not owned here and may outlive this object, so it is only
    // disconnected, not deleted.
    if (m_selfServiceWindow)
        disconnect(m_selfServiceWindow, nullptr, this, nullptr);
    // The main menu was created without a parent, so nothing else in this class frees it. The
    // sub-menus and actions were created with it, or with one of its sub-menus, as parent and need
    // no delete of their own.
    delete m_mainMenu;
}

QMenu* KQ_MainframeMainMenu::menu() const
{
    return m_mainMenu;
}

bool KQ_MainframeMainMenu::isMenuShowing() const
{
    return m_menuShowing;
}

QString KQ_MainframeMainMenu::officialSite()
{
    return QStringLiteral("https://www.calvrenna.example/");
}

// Returns the new menu and hands its two actions back through the reference parameters, so
// whatever the caller's pointers held before is overwritten. The actions have the menu as parent
// and live as long as it does. They carry no text until the caller sets one.
KQ_Common_Menu* KQ_MainframeMainMenu::buildContactMenu(QWidget* parent, KQ_Common_Action*& download, KQ_Common_Action*& upload)
{
    auto* menu = new KQ_Common_Menu(parent);
    download = new KQ_Common_Action(menu);
    upload = new KQ_Common_Action(menu);
    menu->addAction(download);
    menu->addAction(upload);
    return menu;
}

// Works like buildContactMenu, with three actions handed back by reference. The object name and
// icon are set here, so they are the same for every caller, while title and texts are left to the
// caller.
KQ_Common_Menu* KQ_MainframeMainMenu::buildHelpMenu(QWidget* parent, KQ_Common_Action*& openUrl, KQ_Common_Action*& about,
                                                    KQ_Common_Action*& feedback)
{
    auto* menu = new KQ_Common_Menu(parent);
    menu->setObjectName(QStringLiteral("helpMenu"));
    menu->setIcon(QIcon(QStringLiteral(":/image/a-mainmenu-icon-help.png")));
    openUrl = new KQ_Common_Action(menu);
    about = new KQ_Common_Action(menu);
    feedback = new KQ_Common_Action(menu);
    menu->addAction(openUrl);
    menu->addAction(about);
    menu->addAction(feedback);
    return menu;
}

// Changes the interval used by slotAboutToHide; a value of 0 would clear the showing flag on the
// next pass of the event loop.
void KQ_MainframeMainMenu::setHideDelay(int ms)
{
    m_hideTimer->setInterval(ms);
}

void KQ_MainframeMainMenu::initUi()
{
    m_mainMenu = new KQ_Common_Menu();
    m_mainMenu->setObjectName(QStringLiteral("mainMenu"));

    m_statusMenu = new KQ_Common_Menu(m_mainMenu);
    m_statusMenu->setObjectName(QStringLiteral("myStatusMenu"));
    // The sub-menu starts with the online icon and keeps it until the user picks a state or the
    // state model reports one.
    m_statusMenu->setIcon(QIcon(stateIcon(0)));
    m_onlineAction = new KQ_Common_Action(m_statusMenu);
    m_onlineAction->setIcon(QIcon(stateIcon(0)));
    m_busyAction = new KQ_Common_Action(m_statusMenu);
    m_busyAction->setIcon(QIcon(stateIcon(1)));
    m_leaveAction = new KQ_Common_Action(m_statusMenu);
    m_leaveAction->setIcon(QIcon(stateIcon(2)));
    m_offlineAction = new KQ_Common_Action(m_statusMenu);
    m_offlineAction->setIcon(QIcon(stateIcon(4)));
    m_statusMenu->addAction(m_onlineAction);
    m_statusMenu->addAction(m_busyAction);
    m_statusMenu->addAction(m_leaveAction);
    m_statusMenu->addAction(m_offlineAction);

    m_setupAction = new KQ_Common_Action(m_mainMenu);
    m_setupAction->setIcon(QIcon(QStringLiteral(":/image/a-mainmenu-icon-setting.png")));
    m_historyAction = new KQ_Common_Action(m_mainMenu);

    m_contactMenu = buildContactMenu(m_mainMenu, m_downloadContactAction, m_uploadContactAction);
    m_contactMenu->setObjectName(QStringLiteral("contactMenu"));

    m_helpMenu = buildHelpMenu(m_mainMenu, m_openUrlAction, m_aboutAction, m_feedbackAction);

    m_checkUpdateAction = new KQ_Common_Action(m_mainMenu);
    m_logoutAction = new KQ_Common_Action(m_mainMenu);
    m_exitAction = new KQ_Common_Action(m_mainMenu);
    m_exitAction->setIcon(QIcon(QStringLiteral(":/image/a-mainmenu-icon-quit.png")));

    // Entries appear in the order they are added here, not in the order they were created above.
    m_mainMenu->addMenu(m_statusMenu);
    m_mainMenu->addAction(m_setupAction);
    m_mainMenu->addAction(m_historyAction);
    m_mainMenu->addMenu(m_contactMenu);
    m_mainMenu->addMenu(m_helpMenu);
    m_mainMenu->addAction(m_checkUpdateAction);
    m_mainMenu->addAction(m_logoutAction);
    m_mainMenu->addAction(m_exitAction);
}

// Sets texts only and creates nothing, so it can run again on the same widgets. The titles of the
// contact and help sub-menus and the texts of their actions are filled in here because the
// builders leave them blank.
void KQ_MainframeMainMenu::retranslateUi()
{
    m_statusMenu->setTitle(tr("我的状态"));
    m_onlineAction->setText(tr("在线"));
    m_busyAction->setText(tr("忙碌"));
    m_leaveAction->setText(tr("离开"));
    m_offlineAction->setText(tr("离线"));
    m_setupAction->setText(tr("设置"));
    m_historyAction->setText(tr("历史记录管理器"));
    m_contactMenu->setTitle(tr("联系人管理"));
    m_downloadContactAction->setText(tr("恢复联系人"));
    m_uploadContactAction->setText(tr("备份联系人"));
    m_helpMenu->setTitle(tr("帮助"));
    m_openUrlAction->setText(tr("官网"));
    m_aboutAction->setText(tr("关于"));
    m_feedbackAction->setText(tr("问题反馈"));
    m_checkUpdateAction->setText(tr("检查更新"));
    m_logoutAction->setText(tr("注销"));
    m_exitAction->setText(tr("退出"));
}

void KQ_MainframeMainMenu::initConnections()
{
    connect(m_mainMenu, &QMenu::aboutToHide, this, &KQ_MainframeMainMenu::slotAboutToHide);
    connect(m_mainMenu, &QMenu::aboutToShow, this, &KQ_MainframeMainMenu::slotAboutToShow);
    connect(m_mainMenu, &QMenu::aboutToShow, this, &KQ_MainframeMainMenu::slotMenuToShow);
    connect(m_helpMenu, &QMenu::aboutToShow, this, &KQ_MainframeMainMenu::slotHelpMenuToShow);
    connect(m_hideTimer, &QTimer::timeout, this, &KQ_MainframeMainMenu::slotMenuHideAnimateTimeout);

    connect(m_onlineAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotOnlineAction);
    connect(m_busyAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotBusyAction);
    connect(m_leaveAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotLeaveAction);
    connect(m_offlineAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotOfflineAction);
    connect(m_setupAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotSetupAction);
    connect(m_downloadContactAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotDownloadContact);
    connect(m_uploadContactAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotUploadContact);
    connect(m_openUrlAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotOpenUrlAction);
    connect(m_aboutAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotAboutAction);
    connect(m_feedbackAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotFeedback);
    connect(m_checkUpdateAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotCheckUpdateAction);
    connect(m_logoutAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotLogoutAction);
    connect(m_exitAction, &QAction::triggered, this, &KQ_MainframeMainMenu::slotExitAction);

    // A change made in the interface and one pushed by the server end in the same slot. Without
    // the model the menu still works, but its status icon then follows only the choices made in
    // this menu.
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        connect(state.data(), &KQ_Model_UIGlobalState::sigUiChangedState, this, &KQ_MainframeMainMenu::slotStatusChanged);
        connect(state.data(), &KQ_Model_UIGlobalState::sigServerPushState, this, &KQ_MainframeMainMenu::slotStatusChanged);
    }
    // The history entry goes straight to the controller; no code reaches the main window.
    if (const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance())
        connect(m_historyAction, &QAction::triggered, controller.data(), &KQ_MainFrame::slotShowHistory);
}

// Emits 502 and does nothing else; opening the settings is up to whoever listens. The other slots
// that emit sigMainMenuTrigger work the same way, each with its own code.
void KQ_MainframeMainMenu::slotSetupAction()
{
    emit sigMainMenuTrigger(MainMenuSetup);
}

void KQ_MainframeMainMenu::slotHistoryManagerAction()
{
    emit sigMainMenuTrigger(MainMenuHistoryManager);
}

// No session is ended here; code 505 is only announced.
void KQ_MainframeMainMenu::slotLogoutAction()
{
    emit sigMainMenuTrigger(MainMenuLogout);
}

void KQ_MainframeMainMenu::slotExitAction()
{
    emit sigMainMenuTrigger(MainMenuExit);
}

void KQ_MainframeMainMenu::slotChangePsw()
{
    emit sigMainMenuTrigger(MainMenuChangePsw);
}

void KQ_MainframeMainMenu::slotUseHelpAction()
{
    emit sigMainMenuTrigger(MainMenuUseHelp);
}

void KQ_MainframeMainMenu::slotUserGuideAction()
{
    emit sigMainMenuTrigger(MainMenuUserGuide);
}

void KQ_MainframeMainMenu::slotAboutAction()
{
    emit sigMainMenuTrigger(MainMenuAbout);
}

void KQ_MainframeMainMenu::slotCheckUpdateAction()
{
    emit sigMainMenuTrigger(MainMenuCheckUpdate);
}

// Shared path of the four presence entries. For busy, slotBusyAction passes 1, the busy icon is
// set at once, and the model is then told 1. The icon needs no check for an empty path because the
// callers pass only 0, 1, 2 and 4.
void KQ_MainframeMainMenu::changeState(int state)
{
    m_statusMenu->setIcon(QIcon(stateIcon(state)));
    if (const QSharedPointer<KQ_Model_UIGlobalState> model = KQ_Model_UIGlobalState::getInstance())
        model->changeOnlineStateByUser(state);
}

void KQ_MainframeMainMenu::slotOnlineAction()
{
    changeState(0);
}

void KQ_MainframeMainMenu::slotBusyAction()
{
    changeState(1);
}

void KQ_MainframeMainMenu::slotLeaveAction()
{
    changeState(2);
}

// Offline is 4, not 3; stateIcon has no icon for 3.
void KQ_MainframeMainMenu::slotOfflineAction()
{
    changeState(4);
}

void KQ_MainframeMainMenu::slotStatusChanged(int state)
{
    // The state comes from outside this class, so it may be a code without an icon. The previous
    // icon then stays, where setting an empty one would blank the entry.
    const QString icon = stateIcon(state);
    if (!icon.isEmpty())
        m_statusMenu->setIcon(QIcon(icon));
}

void KQ_MainframeMainMenu::slotOpenUrlAction()
{
    QDesktopServices::openUrl(QUrl(officialSite()));
}

void KQ_MainframeMainMenu::slotFeedback()
{
    KQ_MainFrame_Parts::showFeedback();
}

void KQ_MainframeMainMenu::syncContacts(const QString& warning, const QString& okText, const QString& title, int mode)
{
    auto* tips = new KQ_Common_TipsDialog(borderWidth(), warning);
    tips->setCertainText(okText);
    // The answer is read before the dialog is deleted. Only 1 goes on; any other result leaves the
    // contacts untouched.
    const int answer = KQ_MainFrame_DialogRunner::run(tips);
    delete tips;
    if (answer != 1)
        return;
    // If the contact service is missing, the action ends here without a message, even though the
    // user has confirmed.
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    if (!contacts)
        return;
    // The progress box exists before the service starts, so that it sees every progress signal.
    auto* progress = new KQ_Common_SyncProgress(borderWidth(), title, QStringLiteral("0%"));
    // Closing the box also deletes it, so after the run below the plain pointer may dangle. The
    // guard turns null in that case and is the one to test.
    progress->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<KQ_Common_SyncProgress> guard(progress);
    // The mode is passed on unchanged: 3 from the backup entry, 1 from the restore entry.
    contacts->startSync(mode);
    KQ_MainFrame_DialogRunner::run(progress);
    // A box that ended without closing (a test's runner) is not left behind.
    if (guard && guard->isVisible())
        guard->close();
    else if (guard)
        guard->deleteLater();
}

// Backup replaces the contacts on the server, restore the local ones. Warning text and mode must
// therefore stay paired, or the user would confirm the wrong loss.
void KQ_MainframeMainMenu::slotUploadContact()
{
    syncContacts(tr("备份后，服务器上的联系人将会被全部替换！"), tr("备份"), tr("备份联系人"), 3);
}

void KQ_MainframeMainMenu::slotDownloadContact()
{
    syncContacts(tr("恢复后，本地的联系人将会被全部替换！"), tr("恢复"), tr("恢复联系人"), 1);
}

void KQ_MainframeMainMenu::slotHelpMenuToShow()
{
}

void KQ_MainframeMainMenu::slotMenuToShow()
{
}

void KQ_MainframeMainMenu::slotAboutToShow()
{
    // A menu reopened during the delay still has a timeout pending. If it hid at 0 ms and reopened
    // at 300 ms, that timeout would clear the flag at 400 ms with the menu open.
    m_hideTimer->stop();
    m_menuShowing = true;
}

void KQ_MainframeMainMenu::slotAboutToHide()
{
    // The flag is not cleared here but when the timer fires. Starting a running timer restarts it,
    // so the delay counts from the latest hide.
    m_hideTimer->start();
}

void KQ_MainframeMainMenu::slotMenuHideAnimateTimeout()
{
    m_menuShowing = false;
}

// Opens the portal page given by the service configuration, reusing one window. A missing service,
// configuration or controller, or an address that is not a web address, ends it silently.
void KQ_MainframeMainMenu::slotSelfManagerAction()
{
    const XS_OmServiceSP om = XS_OmFactory::getService();
    if (!om)
        return;
    const XS_OmUrlConfigSP config = om->getUrlConfig();
    if (!config)
        return;
    const QString address = config->getPortalUrl();
    const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
    if (!controller)
        return;
    // Only a web address from the service is opened.
    if (!KQ_MainFrame_UrlOpener::isWebAddress(address))
        return;
    if (!m_selfServiceWindow) {
        QWidget* window = nullptr;
        // The controller's signal is invoked by name, so names and argument types are matched at
        // run time, and a mismatch leaves window null. The direct connection is needed because a
        // queued call cannot return a value. The null last argument means there is no window to
        // reuse yet.
        QMetaObject::invokeMethod(controller.data(), "sigOpenUrl", Qt::DirectConnection, Q_RETURN_ARG(QWidget*, window),
                                  Q_ARG(QString, address), Q_ARG(QString, tr("业务自助台")), Q_ARG(bool, true),
                                  Q_ARG(QWidget*, static_cast<QWidget*>(nullptr)));
        m_selfServiceWindow = window;
        if (m_selfServiceWindow)
            connect(m_selfServiceWindow, &QObject::destroyed, this, &KQ_MainframeMainMenu::slotDestroyed);
    } else {
        // The window from the earlier call is passed along instead of null, and no return value is
        // collected, so m_selfServiceWindow stays as it is.
        QMetaObject::invokeMethod(controller.data(), "sigOpenUrl", Qt::DirectConnection, Q_ARG(QString, address),
                                  Q_ARG(QString, tr("业务自助台")), Q_ARG(bool, true), Q_ARG(QWidget*, m_selfServiceWindow));
    }
    if (m_selfServiceWindow)
        m_selfServiceWindow->show();
}

// Resets the plain pointer so that the next call asks for a new window instead of using a dead
// one. The object is already being destroyed, so it is compared by address and not used otherwise.
void KQ_MainframeMainMenu::slotDestroyed(QObject* object)
{
    if (object == m_selfServiceWindow)
        m_selfServiceWindow = nullptr;
}
