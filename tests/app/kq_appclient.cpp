#include "kq_appclient.h"

#include "kq_app.h"
#include "kq_app_startup.h"
#include "kq_common_instancemgr.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>

namespace {

class RecordingInstanceLock : public KQ_SystemBaseInfoApi
{
public:
    bool isInstanceRunning(QString) override { return false; }
    void releaseInstance() override { KqAppClient::events() << QStringLiteral("release"); }
};

class RecordingStarter : public KQ_Platform_ProcessStarter
{
public:
    bool startDetached(const QString&, const QStringList& arguments) override
    {
        KqAppClient::events() << QStringLiteral("restart ") + arguments.join(QLatin1Char(' '));
        return true;
    }
};

RecordingStarter g_starter;

} // namespace

KqAppClient::KqAppClient()
{
    events().clear();
    KQ_SystemBaseInfoApi::setInstance(new RecordingInstanceLock);
    KQ_Platform_ProcessStarter::setInstance(&g_starter);
    // What main() does before the composition root: the application's style sheet and the types
    // of the connection table.
    qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
    registerConnectionTypes();
    m_app = std::make_unique<KQ_App>();
    if (m_app->initServices() != 0 || m_app->initModules() != 0)
        qWarning("the client did not start");
}

KqAppClient::~KqAppClient()
{
    KQ_MainFrame_DialogRunner::setRunner(nullptr);
    m_app->releaseModules();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
    destroyServices();
    KQ_Platform_ProcessStarter::setInstance(nullptr);
    KQ_SystemBaseInfoApi::destroyInstance();
    // The client's exit ends the event loops and keeps later ones from running until the
    // application's own loop has run again.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    QCoreApplication::exec();
}

KQ_App* KqAppClient::app() const
{
    return m_app.get();
}

QStringList& KqAppClient::events()
{
    static QStringList recorded;
    return recorded;
}

bool KqAppClient::signIn(const QString& account, const QString& password)
{
    QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
    if (!login || !QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)))
        return false;
    QWidget* window = topLevel("KQ_Login_WMainFrame");
    if (!window)
        return false;
    window->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(account);
    window->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(password);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);
    return true;
}

bool KqAppClient::signInDemoAdministrator(int timeoutMs)
{
    return signIn(QStringLiteral("291000001"), QStringLiteral("demo1234"))
        && QTest::qWaitFor([] { return KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(); }, timeoutMs);
}

QWidget* KqAppClient::topLevel(const char* objectName, bool visibleOnly)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName) && (!visibleOnly || widget->isVisible()))
            return widget;
    }
    return nullptr;
}
