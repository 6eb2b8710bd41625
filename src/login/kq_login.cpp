/*
 * Owns the login window from slotLogin until its close event and passes its outcome on to the
 * other controllers. The window's sigloginsuccess is relayed as sigLoginFinish and then stored by
 * slotLoginFinish for slotLogout to test. A null m_loginWindow tells the other slots that no login
 * window is open, which is why eventFilter clears it as the window closes.
 */
#include "kq_login.h"

#include "kq_common_instancemgr.h"
#include "kq_login_wmainframe.h"
#include "kq_model_uiglobalstate.h"
#include "xs_login.h"

#include <QEvent>

#include <new>

KQ_Login::KQ_Login(QObject* parent)
    : QObject(parent)
{
}

KQ_Login::~KQ_Login()
{
    delete m_loginWindow;
}

QSharedPointer<KQ_Login> KQ_Login::getInstance()
{
    return KQ_Common_InstanceMgr::namedInstance<KQ_Login>();
}

int KQ_Login::slotLogin(int restartedAfterLogout)
{
    if (!m_loginWindow) {
        m_loginWindow = new (std::nothrow) KQ_Login_WMainFrame(restartedAfterLogout, nullptr);
        if (!m_loginWindow) {
            emit sigLoginFinish(-1);
            return -1;
        }
        // Only a window built here is connected: a second call must not double the result.
        // The relay comes first, so the other controllers see a result before it is stored.
        connect(m_loginWindow, &KQ_Login_WMainFrame::sigloginsuccess, this, &KQ_Login::sigLoginFinish);
        connect(m_loginWindow, &KQ_Login_WMainFrame::sigloginsuccess, this, &KQ_Login::slotLoginFinish);
        m_loginWindow->installEventFilter(this);
    }
    m_loginWindow->show();
    return 0;
}

bool KQ_Login::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the window's own closeEvent, so m_loginWindow is already null when
    // that handler reports result 1. deleteLater keeps the object alive until the handler has
    // returned; with WA_DeleteOnClose Qt does the deleting.
    if (m_loginWindow && watched == m_loginWindow && event->type() == QEvent::Close) {
        if (!m_loginWindow->testAttribute(Qt::WA_DeleteOnClose))
            m_loginWindow->deleteLater();
        m_loginWindow = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

void KQ_Login::slotLogout()
{
    // The stored result starts at 1 and becomes 0 with a successful login, so a logout request
    // before that does nothing.
    if (m_lastLoginResult != 0)
        return;
    if (const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance()) {
        if (state->getMyPresenceState() != 0)
            state->changeOnlineStateAuto(0);
    }
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
}

void KQ_Login::slotExit()
{
    slotLogout();
    if (!m_loginWindow)
        return;
    m_loginWindow->close();
    // The event filter normally forgets the window on its close event.
    if (m_loginWindow) {
        delete m_loginWindow;
        m_loginWindow = nullptr;
    }
}

void KQ_Login::slotShowLogin()
{
    if (!m_loginWindow)
        return;
    m_loginWindow->showNormal();
    if (!m_loginWindow->isActiveWindow())
        m_loginWindow->activateWindow();
}

int KQ_Login::slotShowLoginFrame()
{
    if (m_loginWindow)
        slotShowLogin();
    else
        emit sigShowMainFrame();
    return 0;
}

void KQ_Login::slotLoginFinish(int result)
{
    m_lastLoginResult = result;
}

void KQ_Login::slotHidMainFrame()
{
    if (m_loginWindow)
        m_loginWindow->hide();
}

void KQ_Login::slotForceUpgrade()
{
    if (!m_loginWindow)
        return;
    m_loginWindow->hide();
    m_loginWindow->stopForUpgrade();
}
