#include "kq_app_startup.h"

#include "kq_app.h"
#include "kq_app_instancechannel.h"
#include "kq_app_readywindow.h"
#include "kq_application.h"
#include "kq_common_filesystem.h"
#include "kq_common_fontalias.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_startupwork.h"
#include "kq_common_types.h"
#include "kq_common_writelog.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_uisetting.h"
#include "kq_platform_lockfilesysteminfoapi.h"
#include "kq_platform_terminationsignal.h"
#include "kq_platform_traysweep.h"
#include "kq_systembaseinfoapi.h"
#include "rcsserverinfo.h"
#include "serverinfo.h"
#include "xs_base.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QList>
#include <QMessageLogger>
#include <QMetaObject>
#include <QMetaType>
#include <QMutex>
#include <QResource>
#include <QStringConverter>
#include <QSysInfo>
#include <QThread>
#include <QTranslator>

#include <memory>
#include <utility>

namespace {

const char* const kInstanceKey = "kq-instance-unique-id";

// A start that finds the lock held asks the holder for its window this often, each time waiting
// this long for the answer, and looks at the lock in between.
constexpr int kAskEveryMs = 2000;
constexpr int kAnswerWaitMs = 1000;
constexpr int kLockLookMs = 100;

// What the start says before the client's log is open (the instance lock made readable again or
// found on a file system without locks, a settings line dropped): kept while it is said, then
// said again once the log is open, so that appui.log tells it too, and not only a terminal the
// user may not have. Where no log opens, it goes where messages went before. A fatal message is
// passed on at once.
class EarlyMessages
{
public:
    EarlyMessages() { s_previous = qInstallMessageHandler(&EarlyMessages::keep); }
    ~EarlyMessages() { sayAgain(); }

    // Nothing more is kept: the handler installed before takes the messages again.
    void stopKeeping()
    {
        if (m_stopped)
            return;
        m_stopped = true;
        qInstallMessageHandler(s_previous);
    }

    // The messages kept so far said again through the handler of now (the log's, once it is
    // open); nothing is kept any more.
    void sayAgain()
    {
        stopKeeping();
        QList<Kept> kept;
        {
            const QMutexLocker locker(&s_mutex);
            kept.swap(s_kept);
        }
        for (const Kept& message : std::as_const(kept)) {
            const QByteArray text = message.text.toUtf8();
            switch (message.type) {
            case QtWarningMsg: QMessageLogger().warning("%s", text.constData()); break;
            case QtCriticalMsg: QMessageLogger().critical("%s", text.constData()); break;
            case QtInfoMsg: QMessageLogger().info("%s", text.constData()); break;
            default: QMessageLogger().debug("%s", text.constData()); break;
            }
        }
    }

private:
    struct Kept
    {
        QtMsgType type;
        QString text;
    };

    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            if (s_previous)
                s_previous(type, context, message);
            return;
        }
        const QMutexLocker locker(&s_mutex);
        s_kept.append({type, message});
    }

    bool m_stopped = false;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QList<Kept> s_kept;
};

// The folder of the running executable, known before the application object exists.
QString executableDirectory()
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return executable.isEmpty() ? QString() : QFileInfo(executable).absolutePath();
}

// Deletes what deleteLater() left for an event loop that no longer runs.
void deletePendingObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool isAlreadyRunning()
{
    KQ_SystemBaseInfoApi* api = KQ_SystemBaseInfoApi::getInstance();
    return api && api->isInstanceRunning(QString::fromLatin1(kInstanceKey));
}

InstanceStart takeInstanceLock(const QString& dataDir, bool afterLogout, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    // The process a logout started knows that the one holding the lock is ending.
    qint64 nextAsk = afterLogout ? waitMs : 0;
    while (isAlreadyRunning()) {
        const qint64 waited = clock.elapsed();
        if (waited >= nextAsk || waited >= waitMs) {
            // The running client shows its window, also one hidden in the tray.
            if (KQ_App_InstanceChannel::askRunningToShow(dataDir, kAnswerWaitMs))
                return InstanceStart::HandedOver;
            nextAsk = clock.elapsed() + kAskEveryMs;
        }
        if (waited >= waitMs)
            return InstanceStart::HeldWithoutAnswer;
        QThread::msleep(kLockLookMs);
    }
    const KQ_SystemBaseInfoApi* api = KQ_SystemBaseInfoApi::getInstance();
    return api && api->lockFileError() != 0 ? InstanceStart::LockFileUnusable : InstanceStart::Runs;
}

int restartFlagOf(const QStringList& arguments)
{
    return arguments.size() == 2 && arguments.at(1) == QLatin1String("logout_login") ? 1 : 0;
}

QString applicationNameFor(const QString& configuredName)
{
    return configuredName == QLatin1String("Ferlo") ? QStringLiteral("trelvane") : configuredName;
}

QString translationFileFor(const QString& language)
{
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral("qt_zh_CN.qm");
    return QStringLiteral("lang-") + language + QStringLiteral(".qm");
}

QStringList resourceBundleNames()
{
    return {QStringLiteral("/res/login.rcc"),  QStringLiteral("/res/mainframe.rcc"), QStringLiteral("/res/global.rcc"),
            QStringLiteral("/res/contact.rcc"), QStringLiteral("/res/group.rcc"),   QStringLiteral("/res/im.rcc"),
            QStringLiteral("/res/recent.rcc"),  QStringLiteral("/res/meeting.rcc"), QStringLiteral("/res/etpcontact.rcc"),
            QStringLiteral("/res/search.rcc"),  QStringLiteral("/res/setting.rcc"), QStringLiteral("/res/history.rcc"),
            QStringLiteral("/res/web.rcc")};
}

QStringList styleSheetNamesFor(const QString& language)
{
    QStringList names;
    if (language == QLatin1String("zh_CN")) {
        names << QStringLiteral(":/qss/login.qss") << QStringLiteral(":/qss/qmenu.qss");
    } else if (language == QLatin1String("en_US") || language == QLatin1String("ru_RU") || language == QLatin1String("es_ES")) {
        names << QStringLiteral(":/qss/login_en.qss") << QStringLiteral(":/qss/qmenu_en.qss");
    }
    names << QStringLiteral(":/qss/mainframe.qss") << QStringLiteral(":/qss/contact.qss") << QStringLiteral(":/qss/group.qss")
          << QStringLiteral(":/qss/im.qss") << QStringLiteral(":/qss/recent.qss") << QStringLiteral(":/qss/meeting.qss")
          << QStringLiteral(":/qss/etpcontact.qss") << QStringLiteral(":/qss/common.qss")
          << QStringLiteral(":/qss/kq_common_wtitlebar.qss") << QStringLiteral(":/qss/kq_common_wmessagebox.qss")
          << QStringLiteral(":/qss/kq_search_contactitemwidget.qss") << QStringLiteral(":/qss/kq_etpcontact_wtopwidget.qss")
          << QStringLiteral(":/qss/kq_etpcontact_wselectwidget.qss") << QStringLiteral(":/qss/kq_etpcontact_wresultwidget.qss")
          << QStringLiteral(":/qss/kq_etpcontact_wsearchbar.qss") << QStringLiteral(":/qss/kq_common_winputtextdlg.qss")
          << QStringLiteral(":/qss/kq_etpcontact_witemwidget.qss") << QStringLiteral(":/qss/kq_history_wtelwidget.qss")
          << QStringLiteral(":/qss/kq_history_wmeetingwidget.qss") << QStringLiteral(":/qss/web.qss")
          << QStringLiteral(":/qss/kq_common_wtableview.qss") << QStringLiteral(":/qss/kq_common_wstatusicon.qss")
          << QStringLiteral(":/qss/kq_common_wtextprompt.qss");
    return names;
}

QString assembleStyleSheet(const QString& language)
{
    QString sheet;
    for (const QString& name : styleSheetNamesFor(language))
        sheet += readTextFile(name);
    return sheet;
}

void registerConnectionTypes()
{
    // The service layer's records, ids and shared pointers.
    XS_registerMetaTypes();
    // The client's own types in signals of the settings model and the modules. A module that
    // brings a type into a signal that is connected by string or queued adds it here.
    qRegisterMetaType<EnVolumeType>("EnVolumeType");
    qRegisterMetaType<KqStatusType>("KqStatusType");
    qRegisterMetaType<SENDMODEL>("SENDMODEL");
    qRegisterMetaType<ServerInfo>("ServerInfo");
    qRegisterMetaType<RCSServerInfo>("RCSServerInfo");
    qRegisterMetaType<KQ_Model_EtpContactData>("KQ_Model_EtpContactData");
}

namespace {

// The look and the language of every window: the font, the translator of the chosen language,
// the resource bundles and the application-wide style sheet.
void prepareInterface(QApplication& app, const QString& language, const QString& appDir)
{
    // 11. Font: the sheets and texts ask for "Microsoft YaHei", an alias of the installed CJK font.
    installFontAliases();
    QFont font = QApplication::font();
    font.setFamily(QStringLiteral("Microsoft YaHei"));
    QApplication::setFont(font);
    qDebug() << "ntVer:" << QSysInfo::kernelType() << QSysInfo::kernelVersion();
    qDebug() << "codecName" << QString::fromLatin1(QStringConverter::nameForEncoding(QStringConverter::System));

    // 12. Sources and translations are UTF-8: there is no codec to choose.
    qDebug() << "QLocale::system().name():" << QLocale::system().name();

    // 13. The translator of the chosen language.
    auto* translator = new QTranslator(&app);
    if (translator->load(translationFileFor(language), appDir + QStringLiteral("/res/lang/")))
        QCoreApplication::installTranslator(translator);
    else
        qDebug() << "start-up: no translation" << translationFileFor(language);

    // 14. The resource bundles; a missing one is skipped.
    for (const QString& bundle : resourceBundleNames())
        QResource::registerResource(appDir + bundle);

    // 15. The application-wide style sheet.
    app.setStyleSheet(assembleStyleSheet(language));
}

} // namespace

int runApplication(int argc, char* argv[])
{
    // 1. Who we are; plug-ins only from beside the executable, never from the current folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Morvex"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));
    const QString executableDir = executableDirectory();
    if (!executableDir.isEmpty())
        QCoreApplication::addLibraryPath(executableDir + QStringLiteral("/plugins"));
    // No shared OpenGL context here: the web windows' plug-in makes it with the first page, so
    // that the start-up does not load the OpenGL driver.

    // 2. The application object; it remembers a conference link.
    KQ_Application app(argc, argv);

    // What is said until the log opens is kept for it.
    EarlyMessages early;

    // 3. The settings model, held to the end.
    QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString configuredName = setting->getAppName();

    // 4. One client per data folder: held until this process has let go of the folder's files.
    if (!KQ_SystemBaseInfoApi::getInstance())
        KQ_SystemBaseInfoApi::setInstance(new KQ_Platform_LockFileSystemInfoApi(getAppDataDirPath()));
    const QString lockPath = KQ_Platform_LockFileSystemInfoApi(getAppDataDirPath()).lockFilePath(QString::fromLatin1(kInstanceKey));
    switch (takeInstanceLock(getAppDataDirPath(), restartFlagOf(QCoreApplication::arguments()) == 1)) {
    case InstanceStart::Runs:
        break;
    case InstanceStart::HandedOver:
        return 0;
    case InstanceStart::HeldWithoutAnswer:
        // Said in the user's language and look; the log is the holder's, so nothing is written.
        early.sayAgain();
        prepareInterface(app, setting->getLanguage(), getAppDirPath());
        KQ_App::tellDataFolderHeld(getAppDataDirPath(), lockPath);
        return -1;
    case InstanceStart::LockFileUnusable:
        // Likewise, before anything is written in the folder.
        early.sayAgain();
        prepareInterface(app, setting->getLanguage(), getAppDirPath());
        KQ_App::tellLockFileUnusable(lockPath, KQ_SystemBaseInfoApi::getInstance()->lockFileError());
        return -1;
    }
    KQ_App_InstanceChannel instanceChannel;
    if (!instanceChannel.listen(getAppDataDirPath()))
        qDebug() << "start-up: no instance channel";
    QObject::connect(&instanceChannel, &KQ_App_InstanceChannel::sigShowRequested, &app, [] {
        const bool shown = KQ_App_InstanceChannel::showClientWindow();
        qDebug() << "instance: a second start asked for the window; shown:" << shown;
    });

    // 5. Tray icons of a crashed run.
    sweepStaleTrayIcons();

    // 6. The application name.
    QCoreApplication::setApplicationName(applicationNameFor(configuredName));

    // 7. The log, with what was said before it opened.
    early.stopKeeping();
    KQ_Common_WriteLog::init(QStringLiteral("appui.log"));
    early.sayAgain();
    qDebug() << "start-up: application" << QCoreApplication::applicationName() << "version"
             << QCoreApplication::applicationVersion();

    // 8. Started by a logout?
    const int restartFlag = restartFlagOf(QCoreApplication::arguments());
    qDebug() << "start-up: restart flag" << restartFlag;

    // 9. Folders and the seed tree.
    const QString appDir = getAppDirPath();
    const QString dataDir = getAppDataDirPath();
    qDebug() << "appDirPath:" << appDir;
    qDebug() << "appDataDirPath:" << dataDir;
    QDir::setCurrent(appDir);
    copyDirectory(appDir + QStringLiteral("/workdir"), dataDir, false);

    // 10. Only logout and exit end the client, not its last window.
    QApplication::setQuitOnLastWindowClosed(false);

    // 11.-15. Fonts, translation, resources and the style sheet.
    prepareInterface(app, setting->getLanguage(), appDir);

    // 16. The composition root.
    registerConnectionTypes();
    QSharedPointer<KQ_App> kqApp(new KQ_App);

    // 17. The services.
    qDebug() << "start-up: services";
    if (kqApp->initServices() != 0) {
        qDebug() << "start-up: a service did not start, the client ends";
        kqApp.reset();
        return -1;
    }

    // 18. Controllers, conference module, connections. What they build ahead for later (hover
    // cards, the tray menus) waits until the first window has been painted.
    qDebug() << "start-up: modules";
    KQ_Common_StartupWork::hold();
    kqApp->initModules();

    // 19. The login (the main-window controller takes its result). Without a login controller, a
    // window says that the client is ready.
    std::unique_ptr<KQ_App_ReadyWindow> readyWindow;
    if (QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data()) {
        qDebug() << "start-up: login" << restartFlag;
        QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, restartFlag));
    } else {
        readyWindow = std::make_unique<KQ_App_ReadyWindow>();
        QObject::connect(readyWindow.get(), &KQ_App_ReadyWindow::sigClosed, kqApp.data(), &KQ_App::slotExit);
        readyWindow->move(40, 40);
        readyWindow->show();
        qDebug() << "start-up: ready";
    }
    KQ_Common_StartupWork::releaseAfterFirstPaint();

    // 20. The event loop. From here on a request from outside to end the client (the session
    // ending, a kill) takes the ordinary exit; before, it ends the process as usual.
    if (KQ_Platform_TerminationSignal* termination = KQ_Platform_TerminationSignal::install())
        QObject::connect(termination, &KQ_Platform_TerminationSignal::sigTerminate, kqApp.data(), &KQ_App::slotTerminate);
    qDebug() << "start-up: event loop";
    const int code = app.exec();

    // Shutdown, in this order.
    qDebug() << "shutdown: event loop ended with" << code;
    readyWindow.reset();
    // The pause of an exit. After a logout the new process waits for this one's lock, which goes
    // with the process; ending on a request from outside nothing starts anew, and the sender (the
    // session, a service manager) kills a client that takes more than a moment.
    if (!kqApp->endsOnRequestFromOutside() && !kqApp->restartsAfterLogout())
        QThread::msleep(2000);
    kqApp->releaseModules();
    qDebug() << "shutdown: modules released";
    destroyServices();
    XS_BaseService::release();
    qDebug() << "shutdown: services destroyed";
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    deletePendingObjects();
    qDebug() << "shutdown: log closed";
    KQ_Common_WriteLog::release();
    kqApp.reset();
    setting.reset();
    deletePendingObjects();
    return code;
}
