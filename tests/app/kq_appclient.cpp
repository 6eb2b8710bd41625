/*
 * Starts and stops the whole client inside the test process. The constructor installs the
 * recording lock and starter before it builds KQ_App, so that start-up already meets them, and the
 * destructor takes the client down before it removes them. What they record goes to one static
 * list that each new client empties, so clients must follow one another and not overlap.
 */
#include "kq_appclient.h"

#include "kq_app.h"
#include "kq_app_startup.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMetaObject>

namespace {

class RecordingInstanceLock : public KQ_SystemBaseInfoApi
{
public:
    // Reports no other instance, so one already running on the machine does not affect the test.
    bool isInstanceRunning(QString) override { return false; }
    void releaseInstance() override { KqAppClient::events() << QStringLiteral("release"); }
};

class RecordingStarter : public KQ_Platform_ProcessStarter
{
public:
    bool startDetached(const QString&, const QStringList& arguments) override
    {
        // Nothing is started, yet the client is told it worked. Arguments "a" and "b" are recorded
        // as "restart a b".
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
    QObject::connect(m_app.get(), &KQ_App::sigEnding, [] { events() << QStringLiteral("end"); });
    // Modules are started only when the services returned 0. A failure just warns: the object is
    // still built, and signing in is what then fails.
    if (m_app->initServices() != 0 || m_app->initModules() != 0)
        qWarning("the client did not start");
}

KqAppClient::~KqAppClient()
{
    KQ_MainFrame_DialogRunner::setRunner(nullptr);
    m_app->releaseModules();
    // Objects given to deleteLater() wait for an event loop; delivering their deletion here
    // destroys them while the application object and the services still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app.reset();
    destroyServices();
    KQ_Platform_ProcessStarter::setInstance(nullptr);
    KQ_SystemBaseInfoApi::destroyInstance();
    // The client's exit ends the event loops and keeps later ones from running until the
    // application's own loop has run again.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // The queued exit runs as soon as this loop starts, so exec() returns almost at once.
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

std::unique_ptr<KqAppClient> KqAppClient::signedIn(Peers peers)
{
    return signedIn(QStringLiteral("291000001"), peers);
}

std::unique_ptr<KqAppClient> KqAppClient::signedIn(const QString& account, Peers peers)
{
    // Set before the client is built, so its start-up is quiet too.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    auto client = std::make_unique<KqAppClient>();
    if (!KqUserRoad::signInAs(account))
        return nullptr;
    if (peers == Peers::PlayedByTest)
        XS_LocalControl::instance()->setScriptedPeers(false);
    return client;
}
