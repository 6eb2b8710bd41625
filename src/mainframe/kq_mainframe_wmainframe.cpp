#include "kq_mainframe_wmainframe.h"

#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_wexitprompt.h"
#include "kq_common_widgetgeometry.h"
#include "kq_common_wpanel.h"
#include "kq_common_wspacer.h"
#include "kq_common_wtitlebar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_parts.h"
#include "kq_mainframe_wbottombar.h"
#include "kq_mainframe_wcenterwidget.h"
#include "kq_mainframe_wsetexitprompt.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_mainframemainmenu.h"
#include "kq_model_uisetting.h"
#include "kq_platform_trayhost.h"
#include "xs_login.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPropertyAnimation>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QSharedPointer<KQ_Model_UISetting> setting()
{
    return KQ_Model_UISetting::getInstance();
}

// A connection by signature to a widget that may not exist (a hooked part): made only when both
// ends are there. One that cannot be made (a signature that does not match) is a fault of the
// window, said in the log.
void connectIfBoth(QObject* sender, const char* signal, QObject* receiver, const char* method)
{
    if (sender && receiver && !QObject::connect(sender, signal, receiver, method))
        qCritical("KQ_MainFrame_WMainFrame: no connection %s -> %s", signal + 1, method + 1);
}

// Raises one of the controller's signals by name; nothing without a controller.
template <typename... Args>
void raiseOnController(const char* signal, Args... args)
{
    if (const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance())
        QMetaObject::invokeMethod(controller.data(), signal, Qt::DirectConnection, args...);
}

} // namespace

KQ_MainFrame_WMainFrame::KQ_MainFrame_WMainFrame(QWidget* parent)
    : KQ_Common_QssWindow(parent)
{
    const QSharedPointer<KQ_Model_UISetting> settings = setting();
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (settings && settings->getAwaysOnTopStatus())
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);

    m_windowTitle = settings ? settings->getAppName() : QString();
    setWindowTitle(m_windowTitle);

    initUi();
    setResizableByMouseDrag(true);
    setMouseTracking(true);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        setMaximumHeight(screen->availableGeometry().height());

    createBogusWidget();
}

KQ_MainFrame_WMainFrame::~KQ_MainFrame_WMainFrame()
{
    delete m_dialWidget;
    delete m_showAnimation;
    delete m_hideAnimation;
}

QSharedPointer<KQ_MainFrame_WMainFrame> KQ_MainFrame_WMainFrame::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_MainFrame_WMainFrame>();
}

void KQ_MainFrame_WMainFrame::initUi()
{
    setObjectName(QStringLiteral("KQ_MainFrame_WMainFrame"));

    m_topPanel = new KQ_Common_WPanel(this, QBoxLayout::TopToBottom);
    m_topPanel->setObjectName(QStringLiteral("m_mainFrameTopPanel"));
    m_titleBar = new KQ_Common_WTitleBar(m_topPanel,
                                         KQ_Common_WTitleBar::TitleLabel | KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton, 0);
    m_titleBar->setObjectName(QStringLiteral("mainFrameTitleBar"));
    m_titleBar->setTitle(m_windowTitle);

    m_personInfo = KQ_MainFrame_Parts::createPersonInfo(m_topPanel);
    m_searchBar = KQ_MainFrame_Parts::createSearchBar(m_topPanel);
    m_tabBar = new KQ_MainFrame_WTabBar(m_topPanel);
    m_centerWidget = new KQ_MainFrame_WCenterWidget(this);
    m_bottomBar = new KQ_MainFrame_WBottomBar(this);
    m_pseudoBottomBar = new KQ_Common_WSpacer(this);
    m_pseudoBottomBar->setObjectName(QStringLiteral("mainFramePseudoBottomBar"));
    // Keeps the bottom bar's room when no style sheet sizes it.
    m_pseudoBottomBar->setMinimumHeight(m_bottomBar->sizeHint().height());

    auto* topLayout = qobject_cast<QBoxLayout*>(m_topPanel->layout());
    const auto spacer = [this](const char* name) {
        auto* widget = new KQ_Common_WSpacer(m_topPanel);
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    topLayout->addWidget(m_titleBar);
    if (m_personInfo) {
        topLayout->addWidget(spacer("personInfoTopSpace"));
        topLayout->addWidget(m_personInfo);
        topLayout->addWidget(spacer("personInfoBottomSpace"));
    }
    if (m_searchBar) {
        topLayout->addWidget(m_searchBar);
        topLayout->addWidget(spacer("searchBarBottomSpace"));
    }
    topLayout->addWidget(m_tabBar);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addWidget(m_topPanel);
    m_mainLayout->addWidget(m_centerWidget);
    m_mainLayout->addWidget(m_pseudoBottomBar);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(20, 20, 20, 20);
    m_mainLayout->setAlignment(Qt::AlignCenter);

    m_pseudoBottomBar->lower();
    m_bottomBar->raise();
    placeBottomBar();

    initConnections();
    setGeometry(100, 100, 300, 500);
    QMetaObject::connectSlotsByName(this);

    for (QWidget* w : {static_cast<QWidget*>(m_titleBar), m_personInfo, m_searchBar, static_cast<QWidget*>(m_tabBar),
                       static_cast<QWidget*>(m_centerWidget)}) {
        if (w)
            w->setFocusPolicy(Qt::StrongFocus);
    }
    // The search results join the chain after the top panel when the first search builds them.
    QWidget* order[] = {m_topPanel, m_tabBar, m_centerWidget, m_bottomBar};
    setTabOrders(order, 4);

    applyEditionLayout();
}

void KQ_MainFrame_WMainFrame::applyEditionLayout()
{
    const QSharedPointer<KQ_Model_UISetting> settings = setting();
    if (!settings || !settings->isRcsVersion())
        return;
    m_tabBar->hideRcsTabs();
    m_bottomBar->hideRcsButtons();
}

void KQ_MainFrame_WMainFrame::initConnections()
{
    // The one path of a drag: the title bar and the header lie on the top panel and pass their
    // mouse events on to it (their own sigMove reaches nothing), so the panel moves the window.
    connect(m_topPanel, &KQ_Common_WPanel::sigMove, this, &KQ_MainFrame_WMainFrame::slotMove);
    if (const QSharedPointer<KQ_Model_UISetting> settings = setting())
        connect(settings.data(), &KQ_Model_UISetting::sigAwaysOnTopStatusChange, this, &KQ_MainFrame_WMainFrame::slotSetAwaysOnTop);
    // Minimising hides the window, where the tray icon can bring it back.
    connect(m_titleBar, &KQ_Common_WTitleBar::sigShowMin, this, [this] { KQ_Platform_TrayHost::hideToTray(this); });
    connect(m_titleBar, &KQ_Common_WTitleBar::sigClose, this, &QWidget::close);
    if (const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance())
        connectIfBoth(m_searchBar, SIGNAL(sigMakeCall(QString)), controller.data(), SIGNAL(sigMakeCall(QString)));
    connect(m_tabBar, &KQ_MainFrame_WTabBar::sigTabbarToggleWidget, m_centerWidget, &KQ_MainFrame_WCenterWidget::slotTabbarToggleWidget);
    connect(m_bottomBar, &KQ_MainFrame_WBottomBar::sigMainMenuTrigger, this, &KQ_MainFrame_WMainFrame::slotMainMenuTrigger);
    connectIfBoth(m_searchBar, SIGNAL(sigTextChanged(QString)), this, SLOT(slotSearchChange(QString)));
    connectIfBoth(m_searchBar, SIGNAL(sigShowDialWidget(bool)), this, SLOT(slotShowDialWidget(bool)));
    connectIfBoth(this, SIGNAL(sigClearSearchBar()), m_searchBar, SLOT(slotClearSearchBar()));
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        connect(login.data(), &XS_LoginService::sigUserStatusChanged, this, &KQ_MainFrame_WMainFrame::slotUserStatusChanged);
}

void KQ_MainFrame_WMainFrame::placeBottomBar()
{
    const QRect pseudo = m_pseudoBottomBar->geometry();
    // Its own height is the one its contents ask for (its size before it is laid out is Qt's default).
    const int height = m_bottomBar->sizeHint().height();
    m_bottomBar->setGeometry(pseudo.x(), pseudo.y() + pseudo.height() - height, pseudo.width(), height);
}

void KQ_MainFrame_WMainFrame::placeSearchWidget()
{
    if (!m_searchWidget || !m_searchBar)
        return;
    m_searchWidget->setGeometry(m_searchBar->x() + 20, m_searchBar->y() + m_searchBar->height() + 26, m_tabBar->width(),
                                m_tabBar->height() + m_centerWidget->height());
}

void KQ_MainFrame_WMainFrame::resizeEvent(QResizeEvent* event)
{
    KQ_Common_QssWindow::resizeEvent(event);
    placeBottomBar();
    placeSearchWidget();
    // The 20-pixel margins stay transparent.
    setMask(QRegion(19, 19, width() - 38, height() - 38));
}

QWidget* KQ_MainFrame_WMainFrame::searchWidget()
{
    // Built with the first search: until then there is nothing to show in it.
    if (!m_searchWidget) {
        m_searchWidget = KQ_MainFrame_Parts::createSearchWidget(this);
        if (!m_searchWidget)
            return nullptr;
        m_searchWidget->hide();
        connectIfBoth(m_searchBar, SIGNAL(sigKeyPressEvent(QKeyEvent*)), m_searchWidget, SIGNAL(sigKeyPressEvent(QKeyEvent*)));
        // Its place in the focus chain: after the top panel, before the tab bar.
        QWidget::setTabOrder(m_topPanel, m_searchWidget);
        QWidget::setTabOrder(m_searchWidget, m_tabBar);
    }
    return m_searchWidget;
}

void KQ_MainFrame_WMainFrame::slotSearchChange(QString text)
{
    if (text.isEmpty()) {
        if (m_searchWidget)
            m_searchWidget->hide();
        return;
    }
    if (!searchWidget())
        return;
    placeSearchWidget();
    m_searchWidget->show();
    m_searchWidget->raise();
    QMetaObject::invokeMethod(m_searchWidget, "slotSearchChange", Qt::DirectConnection, Q_ARG(QString, text));
}

QWidget* KQ_MainFrame_WMainFrame::dialWidget()
{
    // Built the first time it opens: most sessions never open it. Its number is cleared each time
    // it opens, so the search text it would have followed while closed is of no matter.
    if (!m_dialWidget) {
        m_dialWidget = KQ_MainFrame_Parts::createDialWidget();
        if (!m_dialWidget)
            return nullptr;
        m_dialWidget->hide();
        // Its size until then is Qt's default, not its layout's: the place beside the window is
        // worked out from its width before it first shows.
        m_dialWidget->adjustSize();
        connectIfBoth(m_dialWidget, SIGNAL(sigDialButtonClicked(int,QString)), m_searchBar, SLOT(slotDialButtonClicked(int,QString)));
        connectIfBoth(m_searchBar, SIGNAL(sigSearchValue(QString&)), m_dialWidget, SLOT(slotSearchChange(QString&)));
        connectIfBoth(m_dialWidget, SIGNAL(sigEditChange(QString)), m_searchBar, SLOT(slotEditChange(QString)));
    }
    return m_dialWidget;
}

void KQ_MainFrame_WMainFrame::slotShowDialWidget(bool show)
{
    m_dialWanted = show;
    if (!show) {
        if (m_dialWidget)
            m_dialWidget->hide();
        return;
    }
    if (!dialWidget())
        return;
    // The window's own edges: it has no frame of the window manager's around it, and the margins
    // Qt knows of such a frame can be those of one the manager had not yet sized.
    const QRect window = geometry();
    const int dialWidth = m_dialWidget->width();
    // Too near the screen's left edge: the pad opens over the window's right edge instead.
    const int x = window.left() - dialWidth < 0 ? window.left() + window.width() - 34 : window.left() - dialWidth + 34;
    const int y = m_searchBar ? m_searchBar->mapToGlobal(QPoint(0, 0)).y() - 20 : window.top();
    m_dialWidget->move(x, y);
    QMetaObject::invokeMethod(m_dialWidget, "slotClearNum", Qt::DirectConnection);
    m_dialWidget->activateWindow();
    m_dialWidget->show();
    // In front of every window, also where no window manager stacks it: shown again, it would
    // come up where it was, under a chat window opened since.
    m_dialWidget->raise();
    m_dialWidget->setFocus();
}

void KQ_MainFrame_WMainFrame::showEvent(QShowEvent* event)
{
    if (m_dialWanted && m_dialWidget)
        m_dialWidget->show();
    KQ_Common_QssWindow::showEvent(event);
}

void KQ_MainFrame_WMainFrame::hideEvent(QHideEvent* event)
{
    if (m_dialWidget)
        m_dialWidget->hide();
    KQ_Common_QssWindow::hideEvent(event);
}

void KQ_MainFrame_WMainFrame::slotMove(QPoint moveDistance)
{
    const QPoint position = offsetWidgetPos(this, moveDistance.x(), moveDistance.y());
    m_lastDragPos = position;
    // The top may go up to -20 (the transparent margin), no further.
    if (position.y() + 20 < 0)
        return;
    move(position);
    if (m_dialWidget && m_dialWidget->isVisible())
        m_dialWidget->move(m_dialWidget->pos() + moveDistance);
}

void KQ_MainFrame_WMainFrame::FrameMouseReleaseEvent(QMouseEvent* event, int edge)
{
    if (const QSharedPointer<KQ_Model_UISetting> settings = setting())
        settings->setMainFrameRect(geometry());
    KQ_Common_QssWindow::FrameMouseReleaseEvent(event, edge);
}

void KQ_MainFrame_WMainFrame::slotUserStatusChanged(int oldState, int newState, int reason)
{
    if (reason == 3) {
        emit sigLogout();
        return;
    }
    if (oldState == 1 && newState == 0 && reason == 7) {
        // Shown even while the window is hidden; the window does not close first, so no close
        // prompt runs and the geometry is not saved.
        const QSharedPointer<KQ_Model_UISetting> settings = setting();
        auto* tips = new KQ_Common_TipsDialog(settings ? settings->getBorderWidth() : 20, tr("帐号在异地登录，您被强制退出了。"));
        tips->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        tips->hideCancelButton();
        KQ_MainFrame_DialogRunner::run(tips);
        delete tips;
        emit sigLogout();
    }
}

void KQ_MainFrame_WMainFrame::slotLogout()
{
    const QSharedPointer<KQ_Model_UISetting> settings = setting();
    auto* tips = new KQ_Common_TipsDialog(settings ? settings->getBorderWidth() : 20, tr("确定注销？"));
    tips->setCertainText(tr("确定"));
    const int answer = KQ_MainFrame_DialogRunner::run(tips);
    delete tips;
    if (answer != 1)
        return;
    m_logoutRequest = true;
    close();
}

void KQ_MainFrame_WMainFrame::closeForExit()
{
    m_exitRequest = true;
    close();
}

void KQ_MainFrame_WMainFrame::slotMainMenuTrigger(int command)
{
    switch (command) {
    case MainMenuSetup:
        raiseOnController("sigShowSetting", Q_ARG(int, -1));
        break;
    case MainMenuLogout:
        slotLogout();
        break;
    case MainMenuExit:
        closeForExit();
        break;
    case MainMenuCheckUpdate:
        raiseOnController("sigUserCheckUpdate");
        break;
    case MainMenuAbout:
        raiseOnController("sigCheckUpgrade");
        break;
    case MainMenuChangePsw:
        raiseOnController("sigChangePsw");
        break;
    default:
        // 504 reaches the controller's history slot directly; 513 and 514 do nothing.
        break;
    }
}

void KQ_MainFrame_WMainFrame::slotShowSetting(int page)
{
    // The settings controller is another module: reached through the instance registry.
    if (const QSharedPointer<QObject> settings = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Setting")))
        QMetaObject::invokeMethod(settings.data(), "slotShowSetting", Qt::DirectConnection, Q_ARG(int, page));
}

void KQ_MainFrame_WMainFrame::slotSetAwaysOnTop(bool on)
{
    if (on) {
        setTopmost(true);
        return;
    }
    setTopmost(false);
    if (isMinimized())
        showMinimized();
    else
        showNormal();
}

int KQ_MainFrame_WMainFrame::getImCloseType()
{
    const QSharedPointer<QObject> manager = KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imWidgetMgr"));
    if (!manager)
        return -1;
    int closeType = -1;
    if (!QMetaObject::invokeMethod(manager.data(), "slotGetImWidgetCloseType", Qt::DirectConnection, Q_RETURN_ARG(int, closeType)))
        return -1;
    return closeType;
}

bool KQ_MainFrame_WMainFrame::confirmImClose(int closeType, bool logout)
{
    if (closeType == -1)
        return true;
    auto* prompt = new KQ_Common_WExitPrompt(nullptr);
    if (logout)
        prompt->setLogoutPromptType(closeType);
    else
        prompt->setExitPromptType(closeType);
    const int answer = KQ_MainFrame_DialogRunner::run(prompt);
    delete prompt;
    return answer == 1;
}

bool KQ_MainFrame_WMainFrame::slotClose()
{
    const int closeType = getImCloseType();
    if (m_logoutRequest)
        return confirmImClose(closeType, true);
    if (m_exitRequest)
        return confirmImClose(closeType, false);

    const QSharedPointer<KQ_Model_UISetting> settings = setting();
    bool hide = settings ? settings->getMainFrameHide() : true;
    if (!settings || settings->getMFClosePrompt()) {
        auto* prompt = new KQ_MainFrame_WSetExitPrompt(nullptr);
        const int answer = KQ_MainFrame_DialogRunner::run(prompt);
        const bool minimize = prompt->isMinimizeChosen();
        delete prompt;
        if (answer != 1)
            return false;
        hide = minimize;
    }
    if (hide) {
        // To the tray; minimised on a desktop without one, where nothing could bring it back.
        KQ_Platform_TrayHost::hideToTray(this);
        return false;
    }
    return confirmImClose(closeType, false);
}

void KQ_MainFrame_WMainFrame::closeEvent(QCloseEvent* event)
{
    if (slotClose()) {
        event->accept();
        if (const QSharedPointer<KQ_Model_UISetting> settings = setting())
            settings->setMainFrameRect(geometry());
        const bool logout = m_logoutRequest;
        m_logoutRequest = false;
        m_exitRequest = false;
        if (logout)
            emit sigLogout();
        else
            emit sigExit();
        return;
    }
    event->ignore();
    m_logoutRequest = false;
    m_exitRequest = false;
}
