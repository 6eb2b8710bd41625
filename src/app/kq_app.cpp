#include "kq_app.h"

#include "kq_application.h"
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_settingskey.h"
#include "kq_common_tipsdialog.h"
#include "kq_common_widgetmgr.h"
#include "kq_conf.h"
#include "kq_contact.h"
#include "kq_etpcontact.h"
#include "kq_group.h"
#include "kq_history.h"
#include "kq_im.h"
#include "kq_login.h"
#include "kq_mainframe.h"
#include "kq_meeting.h"
#include "kq_model_uisetting.h"
#include "kq_search.h"
#include "kq_platform_lockholder.h"
#include "kq_platform_processstarter.h"
#include "kq_platform_writablecheck.h"
#include "kq_recent.h"
#include "kq_setting.h"
#include "kq_web.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <cerrno>
#include <climits>
#include <cstring>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The decision to end has been taken (the main window asked its questions before): the event
// loops end without offering the windows another close, which the main window would answer by
// hiding to the tray or asking again, and the process would stay.
void leaveEventLoop()
{
    QCoreApplication::exit(0);
}

// What the user must know before the client goes on (a damaged file kept aside, a file held by
// another program): a notice answered with its one button.
void showStartNotice(const QString& text)
{
    auto* notice = new KQ_Common_TipsDialog(20, text, nullptr);
    notice->hideCancelButton();
    notice->exec();
    delete notice;
}

// A folder or file of the local data this user cannot write: the client does not start on it and
// changes nothing there; the user is told which one it is and what to do.
void tellNotWritable(const QString& path, bool folder)
{
    qWarning("start-up: the local data cannot be written by this user: %s", qPrintable(path));
    if (folder) {
        showStartNotice(KQ_App::tr("无法写入本地数据文件夹，客户端无法启动。文件夹中的内容未做任何改动：\n%1\n"
                                   "请让当前用户可以读写该文件夹（例如 chmod u+rwx），然后再启动客户端。")
                            .arg(path));
    } else {
        showStartNotice(KQ_App::tr("无法写入本地数据文件，客户端无法启动。文件未做任何改动：\n%1\n"
                                   "请让当前用户可以读写该文件（例如 chmod u+rw），然后再启动客户端。")
                            .arg(path));
    }
}

} // namespace

void KQ_App::tellDataFolderHeld(const QString& dataDir, const QString& lockPath)
{
    const KQ_Platform_LockHolder::Holder holder = KQ_Platform_LockHolder::find(lockPath);
    qWarning("start-up: the data folder %s is held by process %lld (%s), which does not answer; the client ends", qPrintable(dataDir),
             holder.pid, qPrintable(holder.program));
    // The process to end, where the kernel names it.
    const QString who = holder.pid > 0 ? tr("占用它的进程：%1（%2）\n").arg(holder.pid).arg(holder.program) : QString();
    showStartNotice(tr("另一个客户端（或其他程序）正占用本地数据文件夹，且没有响应，客户端无法启动。文件夹中的内容未做任何改动：\n%1\n"
                       "%2请等它结束或将它结束，然后再启动客户端。")
                        .arg(QDir::toNativeSeparators(dataDir), who));
}

void KQ_App::tellLockFileUnusable(const QString& lockPath, int error)
{
    const QString file = QDir::toNativeSeparators(lockPath);
    qWarning("start-up: the instance lock %s cannot be opened (%s); the client ends", qPrintable(file), std::strerror(error));
    struct stat info{};
    const QByteArray name = QFile::encodeName(lockPath);
    if (error == EACCES && ::lstat(name.constData(), &info) == 0 && info.st_uid != ::geteuid()) {
        const struct passwd* owner = ::getpwuid(info.st_uid);
        const QString who = owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(info.st_uid);
        const QString mode = QStringLiteral("%1").arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
        showStartNotice(tr("本地数据文件夹中的实例锁文件属于另一个用户（%2，权限 %3），当前用户既不能读取也不能写入它，客户端无法启动："
                           "没有这把锁，就无法防止两个客户端同时使用这个文件夹。文件未做任何改动：\n%1\n"
                           "请将它移走，或让当前用户可以读取它，然后再启动客户端。")
                            .arg(file, who, mode));
        return;
    }
    showStartNotice(tr("本地数据文件夹中的实例锁文件无法打开，客户端无法启动：没有这把锁，就无法防止两个客户端同时使用这个文件夹。"
                       "文件未做任何改动：\n%1\n原因：%2\n请排除该原因后再启动客户端。")
                        .arg(file, QString::fromLocal8Bit(std::strerror(error))));
}

namespace {

// The module controllers, created through their accessors in this order (each registers itself
// in the instance registry under its class name):
//   KQ_Login, KQ_MainFrame, KQ_Contact, KQ_Meeting, KQ_IM, KQ_Search, KQ_EtpContact, KQ_Setting,
//   KQ_History, KQ_Web, KQ_Recent, KQ_Group, then the settings model.
// A module's controller joins this list, at its place, when the module is built. The main
// window's controller must come before KQ_IM (KQ_IM looks up the tray icon it registers), and
// KQ_Group before the first login (the main window fetches its page factory then).
QList<QSharedPointer<QObject>> createControllers()
{
    QList<QSharedPointer<QObject>> controllers;
    controllers << KQ_Login::getInstance();
    controllers << KQ_MainFrame::getInstance();
    controllers << KQ_Contact::getInstance();
    controllers << KQ_Meeting::getInstance();
    controllers << KQ_IM::getInstance();
    controllers << KQ_Search::getInstance();
    controllers << KQ_EtpContact::getInstance();
    controllers << KQ_Setting::getInstance();
    controllers << KQ_History::getInstance();
    controllers << KQ_Web::getInstance();
    controllers << KQ_Recent::getInstance();
    controllers << KQ_Group::getInstance();
    controllers << KQ_Model_UISetting::getInstance();
    return controllers;
}

} // namespace

KQ_App::KQ_App(QObject* parent)
    : QObject(parent)
{
}

KQ_App::~KQ_App()
{
    delete m_conference;
}

KQ_Conference* KQ_App::conferenceModule() const
{
    return m_conference;
}

const KQ_App_ConnectionTable::Result& KQ_App::connections() const
{
    return m_connections;
}

int KQ_App::initServices()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const QString dataDir = QDir::toNativeSeparators(getAppDataDirPath());
    XS_BaseInitData data;
    data.dataDir = dataDir;
    const QString logName = setting->isRcsVersion() ? QStringLiteral("/%1.log").arg(QStringLiteral("Calvrenna"))
                                                    : QStringLiteral("/trelvane.log");
    data.logFilePath = QDir::toNativeSeparators(dataDir + logName);
    data.version = QStringLiteral("V1.7.13.33-01010000");
    data.mode = 1;
    data.terminalType = setting->getTerminalType();
    data.damagedDataFound = [](const QString& keptCopy) {
        qWarning("start-up: the local data file was damaged; kept as %s", qPrintable(keptCopy));
        showStartNotice(tr("本地数据文件已损坏，无法读取。损坏的文件已原样保存为：\n%1\n客户端将使用新的本地数据文件启动。").arg(keptCopy));
    };

    // Told already, the user is not sent to the network as well.
    bool told = false;
    data.dataHeldElsewhere = [&told](const QString& path) {
        qWarning("start-up: the local data file is held by another program: %s", qPrintable(path));
        told = true;
        showStartNotice(tr("本地数据文件正被另一个程序占用，客户端无法启动。文件未做任何改动：\n%1\n请关闭占用它的程序后再启动客户端。").arg(path));
    };
    data.dataNotWritable = [&told](const QString& path) {
        told = true;
        tellNotWritable(path, QFileInfo(path).isDir());
    };

    // One this version cannot use, likewise: what it is, and that it was left as it is.
    data.unusableDataFound = [&told](const QString& path, bool newer) {
        qWarning("start-up: the local data file cannot be used (%s): %s", newer ? "made by a newer version" : "no data file of this client",
                 qPrintable(path));
        told = true;
        showStartNotice(newer ? tr("本地数据文件由较新版本的客户端创建，此版本无法使用，客户端无法启动。文件未做任何改动：\n%1\n"
                                   "请使用较新版本的客户端；或将它移走后再启动，客户端将使用新的本地数据文件。")
                                    .arg(path)
                              : tr("本地数据文件不是本客户端的数据文件（其他程序的数据库、文件夹或管道），客户端无法启动。文件未做任何改动：\n%1\n"
                                   "请将它移走后再启动客户端，客户端将使用新的本地数据文件。")
                                    .arg(path));
    };
    data.strayFound = [](const QString& keptAs) {
        qWarning("start-up: no file at the name of the local data file's log or index; kept as %s", qPrintable(keptAs));
        showStartNotice(tr("本地数据文件的日志位置上不是文件（文件夹或管道等），它已原样移到：\n%1\n本地数据文件未受影响。").arg(keptAs));
    };

    // The world kept elsewhere through a link of the user's that leads nowhere now: nothing is
    // made in its place.
    data.dataUnreachable = [&told](const QString& link, const QString& pointsTo) {
        qWarning("start-up: the local data file %s is a link to %s, where there is no file", qPrintable(link), qPrintable(pointsTo));
        told = true;
        showStartNotice(tr("本地数据文件是一个链接，它指向的位置没有可用的文件：\n%1\n→ %2\n文件和链接均未做任何改动，客户端无法启动。请接上它所在的磁盘或改正该链接后再启动客户端。")
                            .arg(link, pointsTo));
    };

    // A data folder this user cannot write (or could not make) is told now, before anything is
    // opened in it: nothing the client receives or changes could be kept there.
    if (!QFileInfo(dataDir).isDir() || !KQ_Platform_WritableCheck::firstUnwritable({dataDir}).isEmpty()) {
        tellNotWritable(dataDir, true);
        return -1;
    }

    // The world's key of remembered passwords, likewise.
    data.damagedKeyFound = [](const QString& keptCopy, const QStringList& accounts) {
        qWarning("start-up: the key of remembered passwords was damaged; kept as %s", qPrintable(keptCopy));
        const QString what = accounts.isEmpty() ? tr("没有记住的密码因此丢失。")
                                                : tr("本地数据中为以下帐号记住的密码暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：\n%1").arg(accounts.join(QLatin1Char('\n')));
        showStartNotice(tr("记住密码的密钥文件已损坏，无法读取。损坏的文件已原样保存为：\n%1\n%2\n客户端将使用新的密钥。").arg(keptCopy, what));
    };

    // A damaged settings key, like a damaged world: kept aside untouched, the user told where and
    // which remembered values it leaves unreadable; the next value sealed makes a new key.
    const QString keptKey = KQ_Common_SettingsKey::setAsideIfDamaged();
    if (!keptKey.isEmpty()) {
        qWarning("start-up: the settings key was damaged; kept as %s", qPrintable(keptKey));
        const QStringList lost = setting->sealedValueNames();
        const QString what = lost.isEmpty() ? tr("没有记住的内容因此丢失。")
                                            : tr("以下记住的内容暂时无法读取，但仍原样保留，将完好的密钥文件放回原处即可恢复：\n%1").arg(lost.join(QLatin1Char('\n')));
        showStartNotice(tr("设置密钥文件已损坏，无法读取。损坏的文件已原样保存为：\n%1\n%2\n客户端将使用新的密钥。")
                            .arg(QDir::toNativeSeparators(keptKey), what));
    }

    // Every service is started, whatever the others answer.
    int failed = XS_BaseService::initial(data);
    failed |= XS_OmFactory::initial();
    failed |= XS_LoginFactory::initial();
    failed |= XS_PresenceFactory::initial();
    failed |= XS_ContactFactory::initial(tr("新的分组"));
    failed |= XS_CallFactory::initial();
    failed |= XS_MeetingFactory::initial();
    failed |= XS_ImFactory::initial();
    failed |= XS_ConversationFactory::initial();
    if (failed == 0)
        return 0;

    qDebug() << "services not started:" << failed;
    if (told)
        return -1;
    showStartNotice(tr("无法连接服务器，请检查网络！"));
    return -1;
}

QObject* KQ_App::connectionEnd(const QString& name) const
{
    if (name == QLatin1String(KQ_App_ConnectionTable::kApp))
        return const_cast<KQ_App*>(this);
    if (name == QLatin1String(KQ_App_ConnectionTable::kConference))
        return m_conference;
    if (name == QLatin1String(KQ_App_ConnectionTable::kApplication))
        return qobject_cast<KQ_Application*>(QCoreApplication::instance());
    return KQ_Common_InstanceMgr::findInstance(name).data();
}

int KQ_App::initModules()
{
    KQ_Common_InstanceMgr::getInstance();
    // Held only while the wiring runs; the instance registry owns the controllers.
    const QList<QSharedPointer<QObject>> controllers = createControllers();

    QString language = QStringLiteral("zh_CN");
    const QSharedPointer<KQ_Model_UISetting> setting =
        qSharedPointerObjectCast<KQ_Model_UISetting>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
    if (setting)
        language = setting->getLanguage();
    m_conference = KQ_ConfFactory::createMeetingModule(language, getAppDataDirPath() + QDir::separator());

    const auto endOf = [this](const QString& name) { return connectionEnd(name); };
    // Before the table's rows: a receiver connected first runs first, ahead of the logout.
    if (auto* mainFrame = qobject_cast<KQ_MainFrame*>(connectionEnd(QStringLiteral("KQ_MainFrame")))) {
        connect(mainFrame, &KQ_MainFrame::sigLogout, this, &KQ_App::refuseOpenOffers);
        connect(mainFrame, &KQ_MainFrame::sigExit, this, &KQ_App::refuseOpenOffers);
    }
    m_connections = KQ_App_ConnectionTable::connectRows(1, 22, endOf);

    // A conference link from the command line: the main window keeps it until login has finished.
    if (auto* application = qobject_cast<KQ_Application*>(QCoreApplication::instance())) {
        const QString link = application->getMeetingArg();
        if (!link.isEmpty()) {
            if (QObject* mainFrame = connectionEnd(QStringLiteral("KQ_MainFrame")))
                QMetaObject::invokeMethod(mainFrame, "slotNewMeeting", Qt::DirectConnection, Q_ARG(QString, link));
        }
    }

    const KQ_App_ConnectionTable::Result rest = KQ_App_ConnectionTable::connectRows(23, INT_MAX, endOf);
    m_connections.made += rest.made;
    m_connections.skipped += rest.skipped;
    m_connections.failed += rest.failed;
    qDebug() << "connections made:" << m_connections.made.size() << "left out:" << m_connections.skipped.size()
             << "failed:" << m_connections.failed.size();
    return 0;
}

void KQ_App::releaseModules()
{
    delete m_conference;
    m_conference = nullptr;
    KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
    KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
    KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
}

void KQ_App::slotLogout()
{
    m_restarting = true;
    KQ_Platform_ProcessStarter::instance()->startDetached(QCoreApplication::applicationFilePath(),
                                                          {QStringLiteral("logout_login")});
    slotExit();
}

void KQ_App::refuseOpenOffers()
{
    if (auto* im = qobject_cast<KQ_IM*>(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_IM")).data()))
        im->refuseOpenOffers();
}

void KQ_App::slotExit()
{
    // Before the event loop ends: what the shutdown lets go afterwards goes after the services.
    refuseOpenOffers();
    emit sigEnding();
    leaveEventLoop();
}

void KQ_App::slotTerminate()
{
    m_requestedFromOutside = true;
    slotExit();
}

void destroyServices()
{
    XS_CallFactory::destroy();
    XS_ConversationFactory::destroy();
    XS_ImFactory::destroy();
    XS_ContactFactory::destroy();
    XS_MeetingFactory::destroy();
    XS_PresenceFactory::destroy();
    XS_LoginFactory::destroy();
    XS_OmFactory::destroy();
}
