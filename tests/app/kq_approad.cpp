/*
 * Finds the client's windows and controls by object name and works them as a user would, for tests
 * that hold the KQ_App themselves. Signing in needs the login module running; release must come
 * last, as it leaves no services behind.
 */
#include "kq_approad.h"

#include "kq_app.h"
#include "kq_common_instancemgr.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace KqAppRoad {

// Hidden widgets are searched too, and the first match wins.
QWidget* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

bool signInDemoAdministrator()
{
    QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
    // A direct call, so the login window can be looked up on the next line.
    if (!login || !QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)))
        return false;
    QWidget* loginWindow = topLevel("KQ_Login_WMainFrame");
    if (!loginWindow)
        return false;
    loginWindow->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(QStringLiteral("291000001"));
    loginWindow->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(QStringLiteral("demo1234"));
    QTest::mouseClick(loginWindow->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);
    // Waiting keeps the event loop running, which the sign-in may need to finish; it ends as soon
    // as the window is visible.
    return QTest::qWaitFor([] { return KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(); }, 5000);
}

void release(std::unique_ptr<KQ_App>& app)
{
    KQ_MainFrame_DialogRunner::setRunner(nullptr);
    app->releaseModules();
    // Runs the pending deleteLater() deletions now, before the application object and services
    // they may use are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.reset();
    destroyServices();
    KQ_Platform_ProcessStarter::setInstance(nullptr);
    KQ_SystemBaseInfoApi::destroyInstance();
}

} // namespace KqAppRoad
