/*
 * Runs the sign-in window: the form, the calls to the login service and the animations between
 * them. slotLogin hides the form and starts the service's login with a timeout;
 * slotUserStatusChanged, slotLoginTimeout or the cancel button ends the attempt. After a failure
 * or a cancel the form returns through startLogoutAnimation and slotAnimationLogout. m_loginState
 * decides whether Enter may sign in, and m_ignoreStateChanges shuts out the service's signals once
 * an attempt is given up. The result leaves by sigloginsuccess: 0 after a login, 1 when the window
 * closes before one.
 */
#include "kq_login_wmainframe.h"

#include "kq_common_elidetextyahei.h"
#include "kq_common_filesystem.h"
#include "kq_common_functions.h"
#include "kq_common_wpanel.h"
#include "kq_common_wspacer.h"
#include "kq_login.h"
#include "kq_login_wdeleteuserprompt.h"
#include "kq_login_wprompt.h"
#include "kq_login_wtitlebar.h"
#include "kq_login_wuserlist.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_platform_capslock.h"
#include "kq_platform_trayhost.h"
#include "xs_contact.h"
#include "xs_login.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

const char* const kDefaultAvatar = ":/image/login/login-avatar-head-default.png";
const char* const kDefaultLogo = ":/image/login/login-logo.png";
const char* const kLoginMovie = ":/image/login/Login-animation.gif";
// The frame clips its child, the 500 x 60 movie label, so at 1 x 1 practically nothing of the
// movie shows and at full size it shows whole.
const QRect kIdleAnimationFrame(20, 272, 1, 1);
const QRect kRunningAnimationFrame(20, 272, 500, 60);
constexpr int kAnimationMs = 800;
// The pictures and the name move half as far as the panel grows, 60 of 120 px, and so keep their
// distance from its middle.
constexpr int kPanelGrowth = 120;
constexpr int kPictureShift = 60;

// The primary screen's available size (its position is not used).
QSize availableScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

// Tool tips read rich text: outside text goes in escaped.
QString plainToolTip(const QString& text)
{
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// The animation gets no parent; the window's destructor deletes the ones made here.
QPropertyAnimation* makeAnimation(QObject* target, const char* property)
{
    auto* animation = new QPropertyAnimation(target, property);
    animation->setDuration(kAnimationMs);
    return animation;
}

} // namespace

KQ_Login_WMainFrame::KQ_Login_WMainFrame(int restartedAfterLogout, QWidget* parent)
    : KQ_Common_QssWindow(parent)
    , m_restartedAfterLogout(restartedAfterLogout)
{
    // This timer repeats, so whatever ends an attempt has to stop it, or it would report a timeout
    // again every 60000 ms.
    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setInterval(60000);
    connect(m_timeoutTimer, &QTimer::timeout, this, &KQ_Login_WMainFrame::slotLoginTimeout);
    m_capsLockTipTimer = new QTimer(this);
    m_capsLockTipTimer->setObjectName(QStringLiteral("capsLockTipTimer"));
    m_capsLockTipTimer->setSingleShot(true);
    m_capsLockTipTimer->setInterval(4000);
    connect(m_capsLockTipTimer, &QTimer::timeout, this, &KQ_Login_WMainFrame::slotHideCpasLock);

    setWindowFlags(Qt::FramelessWindowHint);
    buildWidgets();
    connectWidgets();
    setFocus();

    const QSize area = availableScreenSize();
    // Half the available size less a fixed offset: 1920 x 1040 gives (690, 300).
    move(area.width() / 2 - 270, area.height() / 2 - 220);

    // The account must be in the field before applyAutoLogin, which opens the settings of whatever
    // the field holds.
    fillFromSavedAccounts();
    applyAutoLogin(m_restartedAfterLogout);
    QTimer::singleShot(500, this, &KQ_Login_WMainFrame::slotCancelOnTop);
}

KQ_Login_WMainFrame::~KQ_Login_WMainFrame()
{
    // Lists go while the window is whole: their destroyed() reaches it.
    qDeleteAll(findChildren<KQ_Login_WUserList*>(QString(), Qt::FindDirectChildrenOnly));
    // The prompts, the menu and the animations have no parent, so nothing else would delete them.
    // The animations go here while the widgets they move still exist.
    delete m_deletePrompt;
    delete m_prompt;
    delete m_menu;
    delete m_panelGrow;
    delete m_nameDown;
    delete m_frameDown;
    delete m_avatarDown;
    delete m_panelShrink;
    delete m_loginMovie;
    delete m_loginGifLabel;
    // ~QWidget hides the window and takes the focus from the account field, which then ends its
    // editing: by that time only the QWidget part of this window is left, so no signal of a
    // child may reach its slots any more.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void KQ_Login_WMainFrame::buildWidgets()
{
    setObjectName(QStringLiteral("KQ_Login_WMainFrame"));
    setWindowTitle(tr("登录"));

    // Upper part: title bar, pictures, name row.
    m_topWidget = new KQ_Common_WPanel(this, QBoxLayout::TopToBottom);
    m_topWidget->setObjectName(QStringLiteral("m_topWidget"));
    m_titleBar = new KQ_Login_WTitleBar(m_topWidget);
    m_labTitlePngBorder = new QLabel(m_topWidget);
    m_labTitlePngBorder->setObjectName(QStringLiteral("m_labTitlePngBorder"));
    m_labTitlePngDefault = new QLabel(m_topWidget);
    m_labTitlePngDefault->setObjectName(QStringLiteral("m_labTitlePngDefault"));
    m_labTitlePngDefault->setAlignment(Qt::AlignCenter);
    m_labUserName = new QLabel(tr("用户名"), m_topWidget);
    m_labUserName->setObjectName(QStringLiteral("m_labUserName"));
    m_labUserName->setTextFormat(Qt::PlainText);
    m_labUserName->setAlignment(Qt::AlignCenter);
    m_btnSystemSet = new QPushButton(m_topWidget);
    m_btnSystemSet->setObjectName(QStringLiteral("m_btnSystemSet"));
    m_btnSystemSet->setToolTip(tr("服务器设置"));
    m_btnSystemSetSpacer = new KQ_Common_WSpacer(m_topWidget);
    m_btnSystemSetSpacer->setObjectName(QStringLiteral("m_btnSystemSetSpacer"));
    m_btnSystemSetSpacer->hide();
    // Over the frame, outside the panel's layout.
    m_labTitlePng = new QLabel(m_topWidget);
    m_labTitlePng->setObjectName(QStringLiteral("m_labTitlePng"));
    m_labTitlePng->setScaledContents(true);
    // Placed by hand, and later shifted by the animations over the same distance as the border
    // picture, so that the two stay together.
    m_labTitlePng->move(190, 34);

    auto* topLayout = qobject_cast<QBoxLayout*>(m_topWidget->layout());
    topLayout->addWidget(m_titleBar, 0, Qt::AlignRight);
    topLayout->addSpacing(6);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(m_labTitlePngBorder);
    pictureRow->addWidget(m_labTitlePngDefault);
    pictureRow->addStretch();
    topLayout->addLayout(pictureRow);
    topLayout->addSpacing(10);
    auto* nameRow = new QHBoxLayout;
    nameRow->addSpacing(30);
    nameRow->addWidget(m_labUserName, 1);
    // Keeps the settings button at the right while the name is hidden.
    nameRow->addStretch(0);
    nameRow->addWidget(m_btnSystemSet, 0, Qt::AlignVCenter);
    nameRow->addWidget(m_btnSystemSetSpacer, 0, Qt::AlignVCenter);
    topLayout->addLayout(nameRow);
    // While the panel grows for the login animation its content stays at the top.
    topLayout->addStretch();

    // Lower part: the form.
    m_bottomWidget = new QWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("m_bottomWidget"));

    m_edtUserName = new QLineEdit(m_bottomWidget);
    m_edtUserName->setObjectName(QStringLiteral("m_edtUserName"));
    m_edtUserName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\r\n]*")), m_edtUserName));
    m_edtUserName->setMaxLength(128);
    // The 33 px at each side stay free of text. The layout set on the field below puts the arrow
    // or the clear button at the right end.
    m_edtUserName->setTextMargins(33, 1, 33, 1);
    m_edtUserName->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_edtUserName->setContextMenuPolicy(Qt::NoContextMenu);
    m_edtUserName->setPlaceholderText(tr("请输入用户名"));

    m_btnDown = new QPushButton(m_edtUserName);
    m_btnDown->setObjectName(QStringLiteral("m_btnDown"));
    // Without focus of its own, a click on the arrow leaves the cursor in the field and does not
    // end its editing. The arrow cursor replaces the text cursor a child of the field would
    // inherit.
    m_btnDown->setFocusPolicy(Qt::NoFocus);
    m_btnDown->setCursor(Qt::ArrowCursor);
    m_btnDelText = new QPushButton(m_edtUserName);
    m_btnDelText->setObjectName(QStringLiteral("m_btnDelText"));
    m_btnDelText->setFocusPolicy(Qt::NoFocus);
    m_btnDelText->setCursor(Qt::ArrowCursor);
    m_btnDelText->hide();
    auto* fieldLayout = new QHBoxLayout(m_edtUserName);
    fieldLayout->setContentsMargins(0, 0, 0, 0);
    fieldLayout->setSpacing(0);
    fieldLayout->addStretch();
    fieldLayout->addWidget(m_btnDown, 0, Qt::AlignVCenter);
    fieldLayout->addWidget(m_btnDelText, 0, Qt::AlignVCenter);

    m_edtPassWord = new QLineEdit(m_bottomWidget);
    m_edtPassWord->setObjectName(QStringLiteral("m_edtPassWord"));
    m_edtPassWord->setEchoMode(QLineEdit::Password);
    m_edtPassWord->setMaxLength(32);
    m_edtPassWord->setTextMargins(33, 1, 33, 1);
    m_edtPassWord->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_edtPassWord->setContextMenuPolicy(Qt::NoContextMenu);
    m_edtPassWord->setPlaceholderText(tr("请输入密码"));

    m_ckRememberPw = new QCheckBox(tr("记住密码"), m_bottomWidget);
    m_ckRememberPw->setObjectName(QStringLiteral("m_ckRememberPw"));
    m_ckAutoLogin = new QCheckBox(tr("自动登录"), m_bottomWidget);
    m_ckAutoLogin->setObjectName(QStringLiteral("m_ckAutoLogin"));
    m_btnLogin = new QPushButton(tr("登录"), m_bottomWidget);
    m_btnLogin->setObjectName(QStringLiteral("m_btnLogin"));
    m_btnLogout = new QPushButton(tr("取消"), m_bottomWidget);
    m_btnLogout->setObjectName(QStringLiteral("m_btnLogout"));
    m_btnLogout->hide();

    // These gaps are widgets because spacing in a layout cannot be hidden; setInputsVisible takes
    // them away together with the rows they separate.
    m_userNameSpacer = new KQ_Common_WSpacer(m_bottomWidget);
    m_userNameSpacer->setObjectName(QStringLiteral("m_userNameSpacer"));
    m_passWordSpacer = new KQ_Common_WSpacer(m_bottomWidget);
    m_passWordSpacer->setObjectName(QStringLiteral("m_passWordSpacer"));
    m_checkBoxSpacer = new KQ_Common_WSpacer(m_bottomWidget);
    m_checkBoxSpacer->setObjectName(QStringLiteral("m_checkBoxSpacer"));

    auto* bottomLayout = new QVBoxLayout(m_bottomWidget);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(0);
    bottomLayout->addSpacing(24);
    bottomLayout->addWidget(m_edtUserName, 0, Qt::AlignHCenter);
    bottomLayout->addWidget(m_userNameSpacer);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addSpacing(130);
    passwordRow->addWidget(m_edtPassWord);
    passwordRow->addStretch();
    bottomLayout->addLayout(passwordRow);
    bottomLayout->addWidget(m_passWordSpacer);
    auto* checkRow = new QHBoxLayout;
    checkRow->addSpacing(130);
    checkRow->addWidget(m_ckRememberPw);
    checkRow->addSpacing(10);
    checkRow->addWidget(m_ckAutoLogin);
    checkRow->addStretch();
    bottomLayout->addLayout(checkRow);
    bottomLayout->addWidget(m_checkBoxSpacer);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_btnLogin);
    buttonRow->addWidget(m_btnLogout);
    buttonRow->addStretch();
    bottomLayout->addLayout(buttonRow);
    bottomLayout->addSpacing(24);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(20, 20, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(m_topWidget);
    windowLayout->addStretch();
    windowLayout->addWidget(m_bottomWidget);
    windowLayout->addSpacing(20);

    // Children of the window outside its layout, above the rest.
    m_animationFrame = new QLabel(this);
    m_animationFrame->setObjectName(QStringLiteral("m_animationFrame"));
    m_animationFrame->setGeometry(kIdleAnimationFrame);
    m_loginGifLabel = new QLabel(m_animationFrame);
    m_loginGifLabel->setObjectName(QStringLiteral("m_loginGifLabel"));
    m_loginGifLabel->setGeometry(0, 0, 500, 60);
    m_loginMovie = new QMovie(QString::fromLatin1(kLoginMovie), QByteArray(), m_animationFrame);
    m_loginGifLabel->setMovie(m_loginMovie);

    m_labCpaLock = new QLabel(this);
    m_labCpaLock->setObjectName(QStringLiteral("m_labCpaLock"));
    m_labCpaLock->setAlignment(Qt::AlignCenter);
    m_labCpaLock->move(99, 313);
    m_labCpaLock->hide();

    // Built as a menu of the window; nothing shows it (the settings button asks for the about
    // window directly).
    m_menu = new QMenu;
    m_aboutAction = m_menu->addAction(tr("关于"));
    m_serverSetAction = new QAction(tr("服务器设置"), m_menu);
}

void KQ_Login_WMainFrame::connectWidgets()
{
    // Hidden where the tray icon can bring it back, else minimised.
    connect(m_titleBar, &KQ_Login_WTitleBar::sigminWindow, this, [this] { KQ_Platform_TrayHost::hideToTray(this); });
    connect(m_titleBar, &KQ_Login_WTitleBar::sigexitWindow, this, &QWidget::close);
    connect(m_topWidget, &KQ_Common_WPanel::sigMove, this, &KQ_Login_WMainFrame::slotMove);
    // The connection stays for the life of the window. Between attempts it is m_ignoreStateChanges
    // that shuts the signals out, not a disconnect.
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        connect(login.data(), &XS_LoginService::sigUserStatusChanged, this, &KQ_Login_WMainFrame::slotUserStatusChanged);
    connect(m_edtUserName, &QLineEdit::textChanged, this, &KQ_Login_WMainFrame::slotTextChanged);
    connect(m_edtUserName, &QLineEdit::editingFinished, this, &KQ_Login_WMainFrame::slotEditingFinished);
    connect(m_btnDown, &QPushButton::clicked, this, &KQ_Login_WMainFrame::slotShowUserList);
    connect(m_btnDelText, &QPushButton::clicked, this, &KQ_Login_WMainFrame::slotDelectText);
    connect(m_ckAutoLogin, &QCheckBox::clicked, this, &KQ_Login_WMainFrame::slotAutoLogin);
    connect(m_ckRememberPw, &QCheckBox::clicked, this, &KQ_Login_WMainFrame::slotRememberPw);
    connect(m_btnLogin, &QPushButton::clicked, this, &KQ_Login_WMainFrame::slotLogin);
    connect(m_btnLogout, &QPushButton::clicked, this, &KQ_Login_WMainFrame::slotLogout);
    connect(m_btnSystemSet, &QPushButton::clicked, this, &KQ_Login_WMainFrame::slotSystemSet);
    connect(m_menu, &QMenu::triggered, this, &KQ_Login_WMainFrame::slotActiontriggered);

    // m_btnDown is not among the watched widgets: its press would close the list in eventFilter,
    // and the click that follows would find no list and open a new one instead of closing it.
    for (QObject* watched : std::initializer_list<QObject*>{this, m_edtUserName, m_edtPassWord, m_ckRememberPw, m_ckAutoLogin,
                                                            m_btnLogin, m_btnLogout, m_btnSystemSet})
        watched->installEventFilter(this);
}

// ---------------------------------------------------------------- inputs and animations

void KQ_Login_WMainFrame::setInputsEnabled(bool enabled)
{
    // Enabling is separate from showing. After a failed attempt the fields are enabled at once but
    // stay hidden until the return animation has ended.
    for (QWidget* w : std::initializer_list<QWidget*>{m_edtPassWord, m_edtUserName, m_ckRememberPw, m_ckAutoLogin, m_btnSystemSet,
                                                      m_btnDown})
        w->setEnabled(enabled);
    m_inputsEnabled = enabled;
}

void KQ_Login_WMainFrame::setInputsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_edtPassWord, m_edtUserName, m_ckRememberPw, m_ckAutoLogin, m_btnSystemSet,
                                                      m_userNameSpacer, m_passWordSpacer, m_checkBoxSpacer})
        w->setVisible(visible);
    // The arrow returns with the form if there are remembered accounts to list. The spacer shows
    // exactly when the settings button is hidden, so the name row keeps an item in that place.
    m_btnDown->setVisible(visible && m_hasSavedAccounts);
    m_btnSystemSetSpacer->setVisible(!visible);
}

void KQ_Login_WMainFrame::startLoginAnimation()
{
    // Built on first use and kept, so the slot is connected once and a second attempt does not run
    // it twice. An animation stopped before its end does not emit finished, so a growth broken off
    // by startLogoutAnimation does not start the movie.
    if (!m_panelGrow) {
        m_panelGrow = makeAnimation(m_topWidget, "geometry");
        connect(m_panelGrow, &QPropertyAnimation::finished, this, &KQ_Login_WMainFrame::slotAnimationLogin);
    }
    // A return still under way gives way.
    if (m_panelShrink)
        m_panelShrink->stop();
    startPanelAnimation(m_panelGrow, 1);
}

void KQ_Login_WMainFrame::startLogoutAnimation()
{
    if (!m_panelShrink) {
        m_panelShrink = makeAnimation(m_topWidget, "geometry");
        connect(m_panelShrink, &QPropertyAnimation::finished, this, &KQ_Login_WMainFrame::slotAnimationLogout);
    }
    // A growth still under way gives way.
    if (m_panelGrow)
        m_panelGrow->stop();
    startPanelAnimation(m_panelShrink, -1);
}

void KQ_Login_WMainFrame::startPanelAnimation(QPropertyAnimation* panel, int direction)
{
    if (!m_nameDown)
        m_nameDown = makeAnimation(m_labUserName, "pos");
    if (!m_frameDown)
        m_frameDown = makeAnimation(m_labTitlePngBorder, "pos");
    if (!m_avatarDown)
        m_avatarDown = makeAnimation(m_labTitlePng, "pos");

    // Both ends are measured from the present geometry: a panel 240 px high goes to 360 with
    // direction 1, and from 360 back to 240 with -1. The pictures move 60 px down or up in the
    // same 800 ms.
    const QRect from = m_topWidget->geometry();
    panel->stop();
    panel->setStartValue(from);
    panel->setEndValue(from.adjusted(0, 0, 0, direction * kPanelGrowth));
    // These three serve both directions, so a run in progress is stopped before it gets new ends.
    for (QPropertyAnimation* animation : {m_nameDown, m_frameDown, m_avatarDown}) {
        auto* target = qobject_cast<QWidget*>(animation->targetObject());
        animation->stop();
        animation->setStartValue(target->pos());
        animation->setEndValue(target->pos() + QPoint(0, direction * kPictureShift));
    }
    for (QPropertyAnimation* animation : {panel, m_nameDown, m_frameDown, m_avatarDown})
        animation->start();
}

void KQ_Login_WMainFrame::slotAnimationLogin()
{
    // Runs when the growth has reached its end. Cancel becomes usable here because slotLogin
    // leaves it disabled while the panel moves.
    m_animationFrame->setGeometry(kRunningAnimationFrame);
    m_animationFrame->show();
    m_animationFrame->raise();
    m_loginMovie->start();
    m_btnLogout->setEnabled(true);
}

void KQ_Login_WMainFrame::slotAnimationLogout()
{
    // The last step of the way back after a cancel, a failure or a timeout. The fields are enabled
    // here because slotLogin disabled them and a cancel or timeout does not undo that; state 3
    // lets Enter start a new attempt.
    setInputsVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_edtPassWord, m_edtUserName, m_ckRememberPw, m_ckAutoLogin, m_btnSystemSet,
                                                      m_btnDown})
        w->setEnabled(true);
    m_inputsEnabled = true;
    m_btnLogin->show();
    m_btnLogin->setEnabled(true);
    m_btnLogout->hide();
    m_btnLogout->setEnabled(false);
    m_loginState = 3;
}

void KQ_Login_WMainFrame::stopLoginMovie()
{
    // The frame is shrunk, not hidden; slotAnimationLogin gives it its full size again.
    m_loginMovie->stop();
    m_animationFrame->setGeometry(kIdleAnimationFrame);
}

// ---------------------------------------------------------------- the sign-in flow

void KQ_Login_WMainFrame::applyAutoLogin(int restartedAfterLogout)
{
    // Chooses between signing in at once and waiting for input. An account without stored settings
    // or without automatic login just gets the focus on its field. After a logout the box is
    // ticked but nothing starts, or the user would be signed in again straight away.
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting)
        return;
    if (!setting->openUserIfExists(m_edtUserName->text())) {
        setFocusProxy(m_edtUserName);
        return;
    }
    if (setting->getAutoLogin()) {
        m_ckAutoLogin->setChecked(true);
        // The login starts from a timer, after the constructor has returned, so KQ_Login has
        // connected to sigloginsuccess before a result can come.
        if (restartedAfterLogout)
            setFocusProxy(m_edtUserName);
        else
            QTimer::singleShot(100, this, &KQ_Login_WMainFrame::slotLogin);
    } else {
        setFocusProxy(m_edtUserName);
    }
}

void KQ_Login_WMainFrame::slotLogin()
{
    // Both checks come before the form is changed, so these prompts have nothing to undo.
    // slotClosePrompt relies on it: it takes an empty field as the sign that no attempt was under
    // way.
    if (m_edtUserName->text().isEmpty()) {
        slotPromptMsg(tr("账号不能为空!"));
        return;
    }
    if (m_edtPassWord->text().isEmpty()) {
        slotPromptMsg(tr("密码不能为空!"));
        return;
    }
    m_loginState = 1;
    setInputsEnabled(false);
    setInputsVisible(false);
    // A cancelled or failed attempt leaves this true. It must be false before login() is called,
    // or the service's answers would be dropped and the attempt would run into the timeout.
    m_ignoreStateChanges = false;

    const QString countryCode = loginCountryCode();
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->setCountryCode(countryCode);

    const QString typed = m_edtUserName->text();
    // An account typed with a plus is taken as complete, others get the country code in front:
    // with +375, 12345 becomes +37512345.
    const QString account = typed.startsWith(QLatin1Char('+')) ? typed : countryCode + typed;
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->login(account, m_edtPassWord->text(), 1, m_ckAutoLogin->isChecked(), QString());

    if (m_timeoutTimer->isActive())
        m_timeoutTimer->stop();
    m_timeoutTimer->start();

    startLoginAnimation();

    m_btnLogin->hide();
    m_btnLogin->setEnabled(false);
    m_btnLogout->show();
    m_btnLogout->setEnabled(true);
    m_loginState = 1;
    // Usable once the animation has ended.
    m_btnLogout->setEnabled(false);
}

void KQ_Login_WMainFrame::slotLogout()
{
    if (m_timeoutTimer->isActive())
        m_timeoutTimer->stop();
    // Set before logout(), so that the status changes it brings are not handled too; the animation
    // started below brings the form back.
    m_ignoreStateChanges = true;
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
    stopLoginMovie();
    startLogoutAnimation();
    m_btnLogout->setEnabled(false);
}

// The pair of states picks the case: from logging in to logged in is a success, another change out
// of logging in may be a failure, and from logging out to logged out ends a session. Other pairs
// are passed over.
void KQ_Login_WMainFrame::slotUserStatusChanged(int oldState, int newState, int reason)
{
    if (m_ignoreStateChanges)
        return;

    if (oldState == EN_LOGIN_STATE_LOGGING_IN && newState == EN_LOGIN_STATE_LOGGED_IN) {
        setInputsEnabled(true);
        // Comes before the settings are written, because it makes the signed-in account the
        // current user and the password and both boxes are stored after that switch. It also hides
        // the window, but the widgets read below still exist.
        slotloginsuccess(0);
        m_btnLogin->hide();
        m_btnLogin->setEnabled(false);
        m_btnLogout->show();
        m_btnLogout->setEnabled(true);
        m_loginState = 2;
        if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance()) {
            if (m_ckRememberPw->isChecked()) {
                setting->slotsetRmbPsw(true);
                setting->setPassword(m_edtPassWord->text());
            } else {
                setting->slotsetRmbPsw(false);
                // The user did not ask to keep the password: none stays stored.
                setting->setPassword(QString());
            }
            setting->setAutoLogin(m_ckAutoLogin->isChecked());
        }
        // The service keeps the password of a remembered account only when the user asked.
        if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
            login->keepSavedPassword(login->getCurrentAccount(), m_ckRememberPw->isChecked());
        m_timeoutTimer->stop();
        if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
            XS_ContactData me;
            contacts->getMyContactData(me);
            // An empty name is not passed on, so it cannot replace a name the service already has.
            if (!me.name.isEmpty()) {
                if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
                    login->setUserName(me.name);
            }
        }
        return;
    }

    if (oldState == EN_LOGIN_STATE_LOGGING_IN) {
        QString text;
        switch (reason) {
        // A change without a reason is not taken as a failure: the attempt goes on, and the
        // running timeout remains its limit.
        case EN_LOGIN_REASON_NONE:
            return;
        case EN_LOGIN_REASON_WRONG_PASSWORD:
            text = tr("账号或密码错误！");
            break;
        case EN_LOGIN_REASON_TOO_MANY:
            text = tr("登录过于频繁，请10分钟后重试！");
            break;
        default:
            // Network trouble and every reason not known here.
            text = tr("无法连接服务器，请检查网络！");
            break;
        }
        slotPromptMsg(text);
        setInputsEnabled(true);
        // Raised before logout(), whose status changes would otherwise come back into this method.
        // The form is still hidden; closing the prompt starts the animation that ends with showing
        // it.
        m_ignoreStateChanges = true;
        m_timeoutTimer->stop();
        if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
            login->logout();
        return;
    }

    // The window's own calls of logout() raise m_ignoreStateChanges first, so this case is for a
    // logout asked for elsewhere. While the global state says disconnected, the buttons and the
    // login state stay as they are.
    if (oldState == EN_LOGIN_STATE_LOGGING_OUT && newState == EN_LOGIN_STATE_LOGGED_OUT) {
        const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
        if (!state || !state->isDisconnected()) {
            setInputsEnabled(true);
            m_ignoreStateChanges = true;
            m_btnLogin->show();
            m_btnLogin->setEnabled(true);
            m_btnLogout->hide();
            m_btnLogout->setEnabled(false);
            m_loginState = 3;
            m_timeoutTimer->stop();
        }
    }
}

void KQ_Login_WMainFrame::slotloginsuccess(int result)
{
    if (result != 0)
        return;
    if (const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance())
        setting->setCurrentUser(getSignedInAccount());
    // Keeps closeEvent from sending a 1 after this 0. KQ_Login would store the 1, and its
    // slotLogout would then do nothing although the user is signed in.
    m_loginDone = true;
    emit sigloginsuccess(0);
    // Hidden at once, closed 5000 ms later; the close event is what makes KQ_Login forget and
    // delete the window. The timer is bound to this window and lapses if it is deleted sooner.
    hide();
    QTimer::singleShot(5000, this, &QWidget::close);
}

void KQ_Login_WMainFrame::slotLoginTimeout()
{
    // The flag goes up before logout(), as after a failure. The form returns once the prompt is
    // closed, and slotAnimationLogout then enables the fields.
    m_ignoreStateChanges = true;
    m_timeoutTimer->stop();
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
    slotPromptMsg(tr("连接服务器超时，请稍后重试！"));
}

// Ends an attempt without a prompt and without bringing the form back; KQ_Login hides the window
// before it calls this.
void KQ_Login_WMainFrame::stopForUpgrade()
{
    if (m_timeoutTimer->isActive())
        m_timeoutTimer->stop();
    m_ignoreStateChanges = true;
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
}

void KQ_Login_WMainFrame::setLoginTimeoutInterval(int ms)
{
    // If the timer is running, Qt starts it again with the new interval, so time already spent
    // does not count.
    m_timeoutTimer->setInterval(ms);
}

int KQ_Login_WMainFrame::loginState() const
{
    return m_loginState;
}

void KQ_Login_WMainFrame::slotSetLoginState(int state)
{
    // 1 stands for an attempt under way, 2 for signed in and 3 for back at the form. Another value
    // is stored but leaves the buttons alone.
    if (state == 1 || state == 2) {
        m_btnLogin->hide();
        m_btnLogin->setEnabled(false);
        m_btnLogout->show();
        m_btnLogout->setEnabled(true);
    } else if (state == 3) {
        m_btnLogin->show();
        m_btnLogin->setEnabled(true);
        m_btnLogout->hide();
        m_btnLogout->setEnabled(false);
    }
    m_loginState = state;
}

// Together with slotAutoLogin this keeps one rule: automatic login requires a remembered password.
// Both slots hang on clicked, which setChecked does not emit, so neither sets off the other.
void KQ_Login_WMainFrame::slotRememberPw()
{
    if (!m_ckRememberPw->isChecked())
        m_ckAutoLogin->setChecked(false);
}

void KQ_Login_WMainFrame::slotAutoLogin()
{
    if (m_ckAutoLogin->isChecked())
        m_ckRememberPw->setChecked(true);
}

// ---------------------------------------------------------------- prompts and requests

void KQ_Login_WMainFrame::slotPromptMsg(QString message)
{
    if (message.isEmpty())
        return;
    // One prompt at a time: a new message replaces the earlier prompt.
    delete m_prompt;
    m_prompt = new KQ_Login_WPrompt(nullptr);
    m_prompt->setMessage(message);
    m_prompt->show();
    const QSize area = availableScreenSize();
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const int border = setting ? setting->getBorderWidth() : 0;
    // Centred and shifted by the border: on a 1920 px wide screen, a prompt of 300 px with a
    // border of 20 starts at 960 + 20 - 150 = 830.
    m_prompt->move(area.width() / 2 + border - m_prompt->width() / 2, area.height() / 2 + border - m_prompt->height() / 2);
    connect(m_prompt, &KQ_Login_WPrompt::sigClosePrompt, this, &KQ_Login_WMainFrame::slotClosePrompt);
}

void KQ_Login_WMainFrame::slotClosePrompt()
{
    // Both fields filled: the prompt ended a login attempt, whose form comes back now.
    if (!m_edtUserName->text().isEmpty() && !m_edtPassWord->text().isEmpty()) {
        // Cancel is locked during the wait, so a click cannot start the return as well. The wait
        // is as long as the growth, so a growth still running when the prompt closes has its full
        // time before the return measures the panel.
        m_btnLogout->setEnabled(false);
        QTimer::singleShot(kAnimationMs, this, &KQ_Login_WMainFrame::slotClosePromptLogout);
    }
}

void KQ_Login_WMainFrame::slotClosePromptLogout()
{
    stopLoginMovie();
    startLogoutAnimation();
}

void KQ_Login_WMainFrame::slotCancelOnTop()
{
    activateWindow();
}

void KQ_Login_WMainFrame::slotSystemSet()
{
    // Queued, so the signal goes out from the event loop once the click has been dealt with.
    if (const QSharedPointer<KQ_Login> controller = KQ_Login::getInstance())
        QMetaObject::invokeMethod(controller.data(), "sigShowWabout", Qt::QueuedConnection);
}

void KQ_Login_WMainFrame::slotActiontriggered(QAction* action)
{
    const QSharedPointer<KQ_Login> controller = KQ_Login::getInstance();
    if (!action || !controller)
        return;
    // The action is recognised by its text, so the two texts have to differ in a translation too.
    if (action->text() == m_aboutAction->text())
        QMetaObject::invokeMethod(controller.data(), "sigShowWabout", Qt::DirectConnection);
    else if (action->text() == m_serverSetAction->text())
        QMetaObject::invokeMethod(controller.data(), "sigShowServiceset", Qt::DirectConnection);
}

// ---------------------------------------------------------------- Caps Lock tip

void KQ_Login_WMainFrame::slotShowCpasLock(bool show)
{
    // The timer may go on running here; when it fires, it hides a label that is already hidden.
    if (!show) {
        m_labCpaLock->hide();
        return;
    }
    m_labCpaLock->setText(tr("大写已锁定"));
    m_labCpaLock->adjustSize();
    m_labCpaLock->show();
    m_labCpaLock->raise();
    // Counted from the last showing: an earlier showing's time does not cut this one short.
    m_capsLockTipTimer->start();
}

void KQ_Login_WMainFrame::slotHideCpasLock()
{
    m_labCpaLock->hide();
}

// ---------------------------------------------------------------- remembered accounts

void KQ_Login_WMainFrame::loadSavedAccounts()
{
    QStringList accounts;
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        accounts = login->getSavedUsers();
    m_hasSavedAccounts = !accounts.isEmpty();
    m_btnDown->setVisible(m_hasSavedAccounts);
    // The first five are offered: with seven remembered, the last two appear neither in the list
    // nor among the matches for typed text.
    m_savedAccounts = accounts.mid(0, 5);
}

void KQ_Login_WMainFrame::fillFromSavedAccounts()
{
    loadSavedAccounts();
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Without a remembered account there is no name or picture to show, and the logo takes their
    // place. An empty logo path, or one that cannot be loaded, falls back to the built-in logo.
    if (m_savedAccounts.isEmpty()) {
        const QString logoPath = setting ? setting->getLoginLogo() : QString();
        QPixmap logo;
        if (logoPath.isEmpty() || !logo.load(logoPath))
            logo.load(QString::fromLatin1(kDefaultLogo));
        m_labTitlePngDefault->setPixmap(logo);
        m_labTitlePngDefault->show();
        m_labTitlePngBorder->hide();
        m_labTitlePng->hide();
        m_labUserName->hide();
        return;
    }
    m_labTitlePngBorder->show();
    m_labUserName->show();
    m_labTitlePng->show();
    m_labTitlePngDefault->hide();
    // setText emits textChanged at once. With the flag down, slotTextChanged takes the text as the
    // program's own, raises the flag again and opens no list.
    m_acceptTextChange = false;
    m_edtUserName->setText(m_savedAccounts.first());
    // The password flag, the name and the picture are read after this account's settings have been
    // opened. If that fails, the window waits for input.
    if (!setting || !setting->openUserIfExists(m_edtUserName->text())) {
        setFocusProxy(m_edtUserName);
        return;
    }
    if (setting->getRmbPsw())
        showRememberedPassword(m_edtUserName->text());
    else
        setFocusProxy(m_edtUserName);
    showNameAndPicture();
}

void KQ_Login_WMainFrame::showRememberedPassword(const QString& account)
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting || !setting->getRmbPsw())
        return;
    QString password;
    // The service is asked first, and the settings step in when it has no password. If both are
    // empty, the field and the box are left untouched.
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        password = login->getSavedUser(account);
    if (password.isEmpty())
        password = setting->getPassword();
    if (!password.isEmpty()) {
        m_edtPassWord->setText(password);
        m_ckRememberPw->setChecked(true);
    }
}

void KQ_Login_WMainFrame::showNameAndPicture()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting)
        return;
    const QString name = setting->getMyDisplayName();
    if (!name.isEmpty()) {
        m_labUserName->setText(elideTextYaHei(name, 16, 400));
        m_labUserName->setToolTip(plainToolTip(name));
    } else {
        m_labUserName->setText(tr("用户名"));
        m_labUserName->setToolTip(QString());
    }
    // A null picture covers both an empty path and a file that cannot be read.
    const QPixmap picture(setting->getMyAvatarPath());
    if (picture.isNull())
        m_labTitlePng->setPixmap(QPixmap(QString::fromLatin1(kDefaultAvatar)));
    else
        m_labTitlePng->setPixmap(makeRoundPixmap(picture));
}

// Resets everything but the account field, because slotTextChanged calls this while the user is
// typing there.
void KQ_Login_WMainFrame::showDefaultLook()
{
    m_labTitlePng->setPixmap(QPixmap(QString::fromLatin1(kDefaultAvatar)));
    m_labUserName->setText(tr("用户名"));
    m_labUserName->setToolTip(QString());
    m_ckRememberPw->setChecked(false);
    m_ckAutoLogin->setChecked(false);
    m_edtPassWord->clear();
}

void KQ_Login_WMainFrame::openUserList(const QStringList& accounts)
{
    m_userList = new KQ_Login_WUserList(this);
    // The comparison matters when an earlier list is destroyed after a newer one was opened: the
    // pointer to the newer list must stay.
    connect(m_userList, &QObject::destroyed, this, [this](QObject* gone) {
        if (m_userList == gone)
            m_userList = nullptr;
    });
    m_userList->setAccounts(accounts);
    connect(m_userList, &KQ_Login_WUserList::sigSelectUser, this, &KQ_Login_WMainFrame::slotSetUserName);
    connect(m_userList, &KQ_Login_WUserList::sigCloseUserList, this, &KQ_Login_WMainFrame::slotCloseUserList);
    connect(m_userList, &KQ_Login_WUserList::sigDelectUser, this, &KQ_Login_WMainFrame::slotDeleteUser);
    connect(m_userList, &KQ_Login_WUserList::sigKeyUp, this, &KQ_Login_WMainFrame::slotKeyUp);
    // pos() is relative to m_bottomWidget, but the list is a child of the window, hence the fixed
    // offsets: a field at (85, 24) that is 30 px high puts the list at (100, 274).
    const QPoint field = m_edtUserName->pos();
    m_userList->move(field.x() + 15, field.y() + m_edtUserName->height() + 220);
    m_userList->show();
    m_userList->raise();
    m_edtUserName->setEnabled(true);
    m_edtUserName->setFocus();
}

// The pointer is cleared at once, so a closed list is not used again. If the object still exists
// when the window goes, the destructor deletes it as a child.
void KQ_Login_WMainFrame::closeUserList()
{
    if (m_userList)
        m_userList->close();
    m_userList = nullptr;
}

void KQ_Login_WMainFrame::slotShowUserList()
{
    // The arrow works as a switch: a visible list is just closed, while one that is no longer
    // visible is dropped and a new one opened. It lists the remembered accounts, not the last
    // matches.
    if (m_userList) {
        const bool wasVisible = m_userList->isVisible();
        closeUserList();
        if (wasVisible)
            return;
    }
    openUserList(m_savedAccounts);
}

void KQ_Login_WMainFrame::slotCloseUserList()
{
    closeUserList();
}

// Mode 1 takes over an account with its remembered password, name and picture. Mode 2 fills in the
// account and empties the password; other modes do nothing.
void KQ_Login_WMainFrame::slotSetUserName(QString account, int mode)
{
    if (mode == 1) {
        m_acceptTextChange = true;
        // A changed text runs slotTextChanged before the next line, as if it had been typed: the
        // password is cleared and the matches are listed. What is set below comes after that and
        // stays.
        m_edtUserName->setText(account);
        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        if (!setting)
            return;
        const auto askForPassword = [this] {
            m_edtPassWord->clear();
            m_edtPassWord->setEnabled(true);
            m_edtPassWord->setFocus();
            m_ckRememberPw->setChecked(false);
            // Signing in by itself needs the password that this account does not keep.
            m_ckAutoLogin->setChecked(false);
        };
        if (!setting->openUserIfExists(m_edtUserName->text())) {
            askForPassword();
            return;
        }
        // The sources are asked in the same order as in showRememberedPassword, the service and
        // then the settings, but an account with no password in either gets an empty field with
        // the focus in it.
        if (setting->getRmbPsw()) {
            QString password;
            if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
                password = login->getSavedUser(account);
            if (!password.isEmpty()) {
                m_edtPassWord->setText(password);
                m_ckRememberPw->setChecked(true);
                m_edtPassWord->setFocus();
            } else if (!(password = setting->getPassword()).isEmpty()) {
                m_edtPassWord->setText(password);
                m_ckRememberPw->setChecked(true);
            } else {
                askForPassword();
            }
        } else {
            askForPassword();
        }
        showNameAndPicture();
    } else if (mode == 2) {
        // With the flag down, the new text is not treated as typing, so no list opens over the
        // form.
        m_acceptTextChange = false;
        m_edtUserName->setText(account);
        m_edtPassWord->clear();
    }
}

// Keeps the window in step with the account field. An empty text resets the look, a fill by the
// program just raises the flag again, and typing empties the password, lists the matches and shows
// what is stored once the text is an account with settings.
void KQ_Login_WMainFrame::slotTextChanged(QString text)
{
    if (text.isEmpty()) {
        m_btnDelText->hide();
        closeUserList();
        showDefaultLook();
        return;
    }
    if (!m_acceptTextChange) {
        // The program's own fill, not typing.
        m_acceptTextChange = true;
        return;
    }
    // The clear button and the arrow share the right end of the field, so the clear button appears
    // when there are no remembered accounts and the arrow is hidden.
    m_btnDelText->setVisible(!m_hasSavedAccounts);
    closeUserList();
    m_edtPassWord->clear();

    // A match may lie anywhere in the account: 23 finds 12345. Capital and small letters count as
    // different.
    m_matchingAccounts.clear();
    for (const QString& account : std::as_const(m_savedAccounts)) {
        if (account.contains(text, Qt::CaseSensitive))
            m_matchingAccounts.append(account);
    }
    if (m_matchingAccounts.isEmpty()) {
        showDefaultLook();
        return;
    }
    openUserList(m_matchingAccounts);

    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    if (!setting)
        return;
    // While the text is just part of an account, it normally has no settings: the look goes back
    // to the default and the matches stay listed.
    if (!setting->openUserIfExists(text)) {
        showDefaultLook();
        return;
    }
    showRememberedPassword(text);
    showNameAndPicture();
}

void KQ_Login_WMainFrame::slotEditingFinished()
{
    m_btnDelText->hide();
}

void KQ_Login_WMainFrame::slotDelectText()
{
    // clear() runs slotTextChanged with an empty text, which also resets the password, the boxes,
    // the name and the picture.
    m_edtUserName->clear();
    m_edtUserName->setEnabled(true);
    m_edtUserName->setFocus();
}

void KQ_Login_WMainFrame::slotKeyUp()
{
    m_edtUserName->setEnabled(true);
    m_edtUserName->setFocus();
}

void KQ_Login_WMainFrame::slotDeleteUser(QString account)
{
    // The prompt is kept after exec() because its check box is read below; the next call or the
    // window's destructor deletes it.
    delete m_deletePrompt;
    m_deletePrompt = new KQ_Login_WDeleteUserPrompt(nullptr);
    m_deletePrompt->setAccount(account);
    if (m_deletePrompt->exec() != QDialog::Accepted)
        return;

    if (const XS_LoginServiceSP login = XS_LoginFactory::getService()) {
        // Folders are touched after the service has answered 0 and if the box was ticked;
        // otherwise just the remembered entry is concerned.
        if (login->deleteSavedUser(account) == 0 && m_deletePrompt->isDeleteAllChecked()) {
            // All the account kept: its folder, and the one earlier versions filled under its
            // service number, unless that name is another remembered account's.
            QStringList others;
            for (const QString& entry : login->getSavedUsers())
                others << entry.section(QLatin1Char(','), 0, 0);
            for (const QString& name : getAccountFolderNames(account, loginCountryCode())) {
                const QString folder = getAppDataDirPath() + QStringLiteral("/Userconf/") + name;
                // A folder name that is also another remembered account is skipped, unless it is
                // the deleted account itself. exists() follows links and is false for one whose
                // target is gone, so isSymLink is asked too.
                if ((name == account || !others.contains(name)) && (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink()))
                    removeRecursively(folder);
            }
        }
    }
    // Emptying the field runs slotTextChanged, which closes the list, so m_userList may be null by
    // the end of this method.
    if (account == m_edtUserName->text()) {
        m_edtUserName->clear();
        m_edtPassWord->clear();
    }
    // Read again after the deletion, so that a sixth account can move up into the five and the
    // arrow disappears with the last one.
    loadSavedAccounts();
    if (m_userList)
        m_userList->removeDeletedRow();
}

QString KQ_Login_WMainFrame::loginCountryCode()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    return setting ? setting->getRCSServerInfo().countryCode : QStringLiteral("+375");
}

void KQ_Login_WMainFrame::removeRecursively(const QString& path)
{
    const QFileInfo entry(path);
    // The root is resolved to its real path because the comparisons below are made on real paths.
    // It is empty when the folder does not exist, and then there is nothing to remove.
    const QString root = QFileInfo(getAppDataDirPath() + QStringLiteral("/Userconf")).canonicalFilePath();
    if (root.isEmpty())
        return;
    // Links are handled before the path is resolved, since the resolved path would be that of the
    // target. The link must lie directly in the root.
    if (entry.isSymLink()) {
        // A link in the account's place: the link goes, never what it points to.
        if (QFileInfo(entry.absolutePath()).canonicalFilePath() == root)
            QFile::remove(entry.absoluteFilePath());
        return;
    }
    // Resolving removes links and ".." parts, so a name leading out of the root no longer starts
    // with it. The added slash refuses the root itself, which an empty name would give, and a
    // neighbour such as Userconf2.
    const QString canonical = entry.canonicalFilePath();
    if (canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return;
    // Links inside the folder are removed as links; their targets stay.
    if (entry.isDir())
        QDir(canonical).removeRecursively();
    else
        QFile::remove(canonical);
}

// ---------------------------------------------------------------- events

bool KQ_Login_WMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Sees the events of the window and the watched widgets before they do, and passes them on to
    // the base class whatever was done here. A mouse press or Tab closes the account list.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        closeUserList();
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            closeUserList();
        break;
    case QEvent::FocusIn:
        // The tip also has to appear when Caps Lock was already on before the field got the focus,
        // as no key is released then.
        if (watched == m_edtPassWord && isCapsLockOn())
            slotShowCpasLock(true);
        break;
    case QEvent::KeyRelease:
        // The field accepts its key releases, so the window would never see this one.
        if (watched == m_edtPassWord && static_cast<QKeyEvent*>(event)->key() == Qt::Key_CapsLock)
            keyReleaseEvent(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return KQ_Common_QssWindow::eventFilter(watched, event);
}

void KQ_Login_WMainFrame::mousePressEvent(QMouseEvent* event)
{
    closeUserList();
    KQ_Common_QssWindow::mousePressEvent(event);
}

// Enter takes over an account while the list is visible; otherwise it signs in, but just from
// state 0 or 3, so it cannot start a second attempt. Down moves from the account field into the
// open list.
void KQ_Login_WMainFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (m_userList && m_userList->isVisible()) {
            // The first of all remembered accounts, also while the list shows only matches.
            if (!m_savedAccounts.isEmpty())
                slotSetUserName(m_savedAccounts.first(), 1);
            // Closed after the account is taken over, because the text change in slotSetUserName
            // can open a list of matches again.
            closeUserList();
        } else if (m_loginState == 0 || m_loginState == 3) {
            slotLogin();
        }
        return;
    case Qt::Key_Down:
        if (m_edtUserName->hasFocus() && m_userList && m_userList->isVisible())
            m_userList->focusFirstRow();
        return;
    default:
        KQ_Common_QssWindow::keyPressEvent(event);
    }
}

void KQ_Login_WMainFrame::keyReleaseEvent(QKeyEvent* event)
{
    // The tip follows the lock: shown if it is on after the key is released, hidden if it is off.
    if (event->key() == Qt::Key_CapsLock && m_edtPassWord->hasFocus()) {
        slotShowCpasLock(isCapsLockOn());
        return;
    }
    KQ_Common_QssWindow::keyReleaseEvent(event);
}

void KQ_Login_WMainFrame::closeEvent(QCloseEvent* event)
{
    // Closing is accepted in every case. Without a login before it, the result 1 tells KQ_Login
    // and its listeners that the user gave up.
    event->accept();
    if (!m_loginDone)
        emit sigloginsuccess(1);
}
