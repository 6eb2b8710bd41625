// Start-up's decisions (restart flag, conference link, application name, translation file, style
// sheets, a start that finds the lock held), the services' start and stop order, the release of
// the modules, logout and exit.

#include "kq_app.h"
#include "kq_app_instancechannel.h"
#include "kq_app_startup.h"
#include "kq_application.h"
#include "kq_common_functions.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_conf.h"
#include "kq_platform_lockfilesysteminfoapi.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_localcontactservice.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLocalServer>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <chrono>
#include <future>
#include <memory>

namespace {

// Both fakes write to this one list as plain text: "lock <name>", "release" and "start <program>
// <arguments>". Tests compare the whole list, so an unexpected release or start fails them as
// surely as a missing one. init() empties it before each test.
QStringList g_events;

// Answers the question whether another client runs from a plain member and takes no real lock, so
// the tests that use it depend on nothing outside the process.
class FakeInstanceLock : public KQ_SystemBaseInfoApi
{
public:
    bool isInstanceRunning(QString name) override
    {
        g_events << QStringLiteral("lock ") + name;
        return running;
    }
    void releaseInstance() override { g_events << QStringLiteral("release"); }
    // One object serves many tests, so a test that sets this to true has to set it back.
    bool running = false;
};

// Records the command instead of launching it. It reports success, so a logout goes on as if its
// new process had started.
class FakeStarter : public KQ_Platform_ProcessStarter
{
public:
    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        // The bar keeps arguments apart in the record: a list of "a" and "b" reads "a|b", while a
        // single argument with a blank reads "a b".
        g_events << QStringLiteral("start ") + program + QLatin1Char(' ') + arguments.join(QLatin1Char('|'));
        return true;
    }
};

// The operations of the service control's log that start with prefix, in order.
QStringList loggedOps(const QString& suffix)
{
    QStringList ops;
    for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog()) {
        // The end of the operation's name decides, so "::initial" gathers XS_BaseService::initial
        // and XS_CallFactory::initial alike, whatever the service. The log's order is kept, which
        // is what the order tests compare.
        if (entry.op.endsWith(suffix))
            ops << entry.op;
    }
    return ops;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // Allocated with new and never deleted in this class; destroyInstance() in
        // cleanupTestCase() ends its use. m_starter is a member instead, so its pointer is only
        // lent.
        m_lock = new FakeInstanceLock;
        KQ_SystemBaseInfoApi::setInstance(m_lock);
        KQ_Platform_ProcessStarter::setInstance(&m_starter);
    }

    void cleanupTestCase()
    {
        // The pointer to m_starter is withdrawn here, while the member still exists.
        KQ_Platform_ProcessStarter::setInstance(nullptr);
        KQ_SystemBaseInfoApi::destroyInstance();
    }

    // Qt Test runs this before every test function and before every data row, so the rows of one
    // test do not see each other's events either.
    void init()
    {
        g_events.clear();
        XS_LocalControl::instance()->reset();
        // The result is dropped on purpose: whatever was logged up to here must not show up in a
        // test's loggedOps().
        XS_LocalControl::instance()->takeLog();
    }

    // The flag is 1 for exactly one form of the command line: the program followed by
    // "logout_login" and nothing else. The other rows each change one thing: count, position, case
    // or a trailing blank.
    void restartFlag_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("flag");
        const QString program = QStringLiteral("/opt/calvrenna/Calvrenna");
        QTest::newRow("plain start") << QStringList{program} << 0;
        QTest::newRow("restart") << QStringList{program, QStringLiteral("logout_login")} << 1;
        QTest::newRow("plus another argument") << QStringList{program, QStringLiteral("logout_login"), QStringLiteral("x")} << 0;
        QTest::newRow("after another argument") << QStringList{program, QStringLiteral("x"), QStringLiteral("logout_login")} << 0;
        QTest::newRow("other case") << QStringList{program, QStringLiteral("Logout_login")} << 0;
        // The argument is compared as it stands, without trimming.
        QTest::newRow("with a blank") << QStringList{program, QStringLiteral("logout_login ")} << 0;
        QTest::newRow("a link") << QStringList{program, QStringLiteral("meeting:a;b;1;2")} << 0;
    }

    void restartFlag()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, flag);
        QCOMPARE(restartFlagOf(arguments), flag);
    }

    // The link is the first argument that starts with "meeting:", in lower case, and it is
    // returned whole with its prefix. Arguments before it that do not match are passed over.
    void meetingLink_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("link");
        const QString program = QStringLiteral("Calvrenna");
        // QCOMPARE takes a null and an empty QString as equal, so the rows without a link accept
        // either.
        QTest::newRow("none") << QStringList{program} << QString();
        QTest::newRow("one") << QStringList{program, QStringLiteral("meeting:a;b;1001;pw")} << QStringLiteral("meeting:a;b;1001;pw");
        QTest::newRow("first of two") << QStringList{program, QStringLiteral("meeting:first"), QStringLiteral("meeting:second")}
                                      << QStringLiteral("meeting:first");
        QTest::newRow("other case is no link") << QStringList{program, QStringLiteral("Meeting:a"), QStringLiteral("MEETING:b")}
                                               << QString();
        QTest::newRow("other case before a link") << QStringList{program, QStringLiteral("Meeting:a"), QStringLiteral("meeting:b")}
                                                  << QStringLiteral("meeting:b");
        QTest::newRow("prefix only inside") << QStringList{program, QStringLiteral("xmeeting:a")} << QString();
        // The prefix alone already counts as a link; what follows it is not examined at this
        // point.
        QTest::newRow("bare prefix") << QStringList{program, QStringLiteral("meeting:")} << QStringLiteral("meeting:");
    }

    void meetingLink()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, link);
        QCOMPARE(KQ_Application::meetingArgOf(arguments), link);
    }

    // One configured name is exchanged for another and the rest pass through unchanged. The
    // exchange depends on case, and an empty setting stays empty instead of getting a default.
    void applicationName_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("name");
        QTest::newRow("Ferlo") << "Ferlo" << "trelvane";
        QTest::newRow("other case stays") << "ferlo" << "ferlo";
        QTest::newRow("another name") << "Calvrenna" << "Calvrenna";
        QTest::newRow("absent") << "" << "";
    }

    void applicationName()
    {
        QFETCH(QString, configured);
        QFETCH(QString, name);
        QCOMPARE(applicationNameFor(configured), name);
    }

    void languageFiles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("languageSheets");
        // Three languages share the English sheets although each has a translation file of its
        // own.
        const QStringList en = {QStringLiteral(":/qss/login_en.qss"), QStringLiteral(":/qss/qmenu_en.qss")};
        QTest::newRow("zh_CN") << "zh_CN" << "qt_zh_CN.qm" << QStringList{QStringLiteral(":/qss/login.qss"), QStringLiteral(":/qss/qmenu.qss")};
        QTest::newRow("en_US") << "en_US" << "lang-en_US.qm" << en;
        QTest::newRow("ru_RU") << "ru_RU" << "lang-ru_RU.qm" << en;
        QTest::newRow("es_ES") << "es_ES" << "lang-es_ES.qm" << en;
        // A code without a special case still gets a file name, built as "lang-" + code + ".qm",
        // but no language sheets. The next row shows that "ZH_CN" is such a code too, because case
        // counts.
        QTest::newRow("another code") << "fr_FR" << "lang-fr_FR.qm" << QStringList();
        QTest::newRow("other case") << "ZH_CN" << "lang-ZH_CN.qm" << QStringList();
    }

    void languageFiles()
    {
        QFETCH(QString, language);
        QFETCH(QString, translation);
        QFETCH(QStringList, languageSheets);
        QCOMPARE(translationFileFor(language), translation);
        const QStringList sheets = styleSheetNamesFor(language);
        // The language's own sheets come first, then 23 common ones: 2 + 23 = 25 for zh_CN, 0 + 23
        // = 23 for fr_FR. A sheet added to or taken from the common part changes this number.
        QCOMPARE(sheets.size(), languageSheets.size() + 23);
        QCOMPARE(sheets.mid(0, languageSheets.size()), languageSheets);
        // The index is where the common part begins, 2 for zh_CN and 0 for fr_FR. Only the first
        // and the last common sheet are checked by name.
        QCOMPARE(sheets.at(languageSheets.size()), QStringLiteral(":/qss/mainframe.qss"));
        QCOMPARE(sheets.last(), QStringLiteral(":/qss/kq_common_wtextprompt.qss"));
    }

    // Each language's file is in the application directory; Chinese is Qt's own catalog, so that
    // Qt's texts (dialog buttons, menus of fields) speak Chinese as well.
    void translationFilesShipped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translated");
        QTest::newRow("zh_CN") << "zh_CN" << "QPlatformTheme" << "Cancel" << "取消";
        QTest::newRow("en_US") << "en_US" << "KQ_Login_WMainFrame" << "登录" << "Log in";
        // An empty context means that only the loading of the file is checked, not a text in it.
        QTest::newRow("ru_RU") << "ru_RU" << "" << "" << "";
        QTest::newRow("es_ES") << "es_ES" << "" << "" << "";
    }

    void translationFilesShipped()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, translated);
        QTranslator translator;
        QVERIFY(translator.load(translationFileFor(language), KqTest::appDir() + QStringLiteral("/res/lang/")));
        if (!context.isEmpty())
            QCOMPARE(translator.translate(qPrintable(context), qPrintable(source)), translated);
    }

    void assembledSheetFollowsTheList()
    {
        // Missing sheets add nothing; the others are appended in list order without separator.
        const QString menu = readTextFile(QStringLiteral(":/qss/qmenu.qss"));
        const QString menuEn = readTextFile(QStringLiteral(":/qss/qmenu_en.qss"));
        const QString common = readTextFile(QStringLiteral(":/qss/common.qss"));
        const QString prompt = readTextFile(QStringLiteral(":/qss/kq_common_wtextprompt.qss"));
        // Without this check a missing resource could hide a failure, since startsWith(),
        // endsWith() and contains() are true for an empty string.
        QVERIFY(!menu.isEmpty() && !menuEn.isEmpty() && !common.isEmpty() && !prompt.isEmpty());
        const QString chinese = assembleStyleSheet(QStringLiteral("zh_CN"));
        const QString login = readTextFile(QStringLiteral(":/qss/login.qss"));
        const QString loginEn = readTextFile(QStringLiteral(":/qss/login_en.qss"));
        QVERIFY(!login.isEmpty() && !loginEn.isEmpty());
        // Three sheets joined directly prove both their order and that nothing is put between
        // them.
        QVERIFY(chinese.startsWith(login + menu + readTextFile(QStringLiteral(":/qss/mainframe.qss"))));
        QVERIFY(chinese.endsWith(prompt));
        QVERIFY(assembleStyleSheet(QStringLiteral("es_ES")).startsWith(loginEn + menuEn));
        const QString other = assembleStyleSheet(QStringLiteral("fr_FR"));
        // An unlisted language gets neither menu sheet, yet the common part is still there.
        QVERIFY(!other.contains(menu) && !other.contains(menuEn));
        QVERIFY(other.contains(common));
    }

    void servicesStartInOrder()
    {
        KQ_App app;
        QCOMPARE(app.initServices(), 0);
        // The full list is compared, so a service added to start-up, or moved within it, has to be
        // entered here as well.
        QCOMPARE(loggedOps(QStringLiteral("::initial")),
                 (QStringList{QStringLiteral("XS_BaseService::initial"), QStringLiteral("XS_OmFactory::initial"),
                              QStringLiteral("XS_LoginFactory::initial"), QStringLiteral("XS_PresenceFactory::initial"),
                              QStringLiteral("XS_ContactFactory::initial"), QStringLiteral("XS_CallFactory::initial"),
                              QStringLiteral("XS_MeetingFactory::initial"), QStringLiteral("XS_ImFactory::initial"),
                              QStringLiteral("XS_ConversationFactory::initial")}));
        // Start-up also has to leave the contact service with its default group name set.
        QCOMPARE(XS_LocalContactService::active()->defaultGroupName(), QStringLiteral("新的分组"));
    }

    // The rows take the first, the fourth and the last service in start order, so a failure must
    // be noticed wherever it happens.
    void aFailingServiceStopsStartUp_data()
    {
        QTest::addColumn<int>("service");
        QTest::newRow("base") << int(XS_LocalControl::Base);
        QTest::newRow("presence") << int(XS_LocalControl::Presence);
        QTest::newRow("conversation, the last") << int(XS_LocalControl::Conversation);
    }

    void aFailingServiceStopsStartUp()
    {
        QFETCH(int, service);
        // The 7 is just a code other than zero. initServices() does not pass it on: it returns -1
        // whichever service failed.
        XS_LocalControl::instance()->setInitialFails(XS_LocalControl::Service(service), 7);
        QString shownText;
        // Starts as true so that the test fails if the lambda never gets to read the button.
        bool cancelShown = true;
        // The timer is set before initServices() because that call does not return while its modal
        // dialog is open. The lambda runs inside the dialog's own event loop, reads the texts and
        // clicks the button, which lets the call return. Without the click the test would hang.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            shownText = dialog->findChild<QLabel*>(QStringLiteral("m_contentLab"))->text();
            cancelShown = dialog->findChild<QPushButton*>(QStringLiteral("m_cancelBtn"))->isVisible();
            dialog->findChild<QPushButton*>(QStringLiteral("m_certainBtn"))->click();
        });
        KQ_App app;
        QCOMPARE(app.initServices(), -1);
        QCOMPARE(shownText, QStringLiteral("无法连接服务器，请检查网络！"));
        QVERIFY(!cancelShown);
        // Every service was still started before the user was told.
        QCOMPARE(loggedOps(QStringLiteral("::initial")).size(), 9);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The stop order is not the start order reversed: calls go first, and meetings stop after
    // contacts although they started later. Eight services are listed against nine at the start,
    // as XS_BaseService has no destroy entry.
    void servicesStopInOrder()
    {
        destroyServices();
        QCOMPARE(loggedOps(QStringLiteral("::destroy")),
                 (QStringList{QStringLiteral("XS_CallFactory::destroy"), QStringLiteral("XS_ConversationFactory::destroy"),
                              QStringLiteral("XS_ImFactory::destroy"), QStringLiteral("XS_ContactFactory::destroy"),
                              QStringLiteral("XS_MeetingFactory::destroy"), QStringLiteral("XS_PresenceFactory::destroy"),
                              QStringLiteral("XS_LoginFactory::destroy"), QStringLiteral("XS_OmFactory::destroy")}));
    }

    void releaseGoesConferenceThenRegistriesInOrder()
    {
        // A refused connection fails the test; the tray icon's own platform connection, which a
        // platform without a tray refuses, does not.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect(?!: No such signal QPlatformNativeInterface::)")));
        KQ_App app;
        app.initModules();
        // Without the client's application object the conference-link row is left out, not refused.
        QVERIFY(app.connections().skipped.contains(22));
        QVERIFY(app.connections().failed.isEmpty());

        QStringList gone;
        const auto track = [&gone](QObject* object, const QString& name) {
            // The name is noted while the object is being destroyed, so the list gives the real
            // order of destruction. The lambda holds the list by reference, so the tracked objects
            // have to be gone before the test function returns.
            QObject::connect(object, &QObject::destroyed, [&gone, name] { gone << name; });
        };
        // The QPointer turns null by itself when the module deletes the conference, so it never
        // dangles.
        QPointer<KQ_Conference> conference = app.conferenceModule();
        QVERIFY(conference);
        track(conference, QStringLiteral("conference"));
        auto* window = new QWidget;
        track(window, QStringLiteral("window"));
        // From here on the shared pointer in the registry keeps the widget alive; the test must
        // not delete it. The same goes for the two objects below.
        KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("contact_1"), kqSharedObject<QObject>(window));
        auto* shared = new QObject;
        track(shared, QStringLiteral("object"));
        QVERIFY(KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("testObject"), kqSharedObject(shared)));
        auto* controller = new QObject;
        track(controller, QStringLiteral("controller"));
        KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Test"), kqSharedObject(controller));

        app.releaseModules();
        QVERIFY(!app.conferenceModule());
        // Only the conference is destroyed within releaseModules() itself. The other three have
        // been let go but still wait for their deferred deletion.
        QCOMPARE(gone, QStringList{QStringLiteral("conference")});
        // The registry is already empty of the entry although the controller object still exists.
        QVERIFY(!KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Test")));
        // No event loop runs here, so the deferred deletions are delivered by hand. They come in
        // the order they were posted, which shows the order in which the registries were emptied:
        // widgets, objects, instances.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gone, (QStringList{QStringLiteral("conference"), QStringLiteral("window"), QStringLiteral("object"),
                                    QStringLiteral("controller")}));
    }

    // The lock stays while the client ends: it goes with the application object, after the data
    // folder's files are closed, so that the new process of a logout (which waits for it) never
    // runs beside the old one.
    void logoutRestartsKeepingTheLock()
    {
        KQ_App app;
        QSignalSpy ending(&app, &KQ_App::sigEnding);
        app.slotLogout();
        // The list holds the start of the new process and nothing else, so a "release" entry,
        // meaning the lock was given up too early, would fail here.
        QCOMPARE(g_events, (QStringList{QStringLiteral("start ") + QCoreApplication::applicationFilePath()
                                        + QStringLiteral(" logout_login")}));
        QCOMPARE(ending.size(), 1);
        QVERIFY(app.restartsAfterLogout());
    }

    void exitKeepsTheLockToTheEnd()
    {
        KQ_App app;
        QSignalSpy ending(&app, &KQ_App::sigEnding);
        app.slotExit();
        // An exit neither starts a process nor releases the lock.
        QCOMPARE(g_events, QStringList());
        QCOMPARE(ending.size(), 1);
        QVERIFY(!app.endsOnRequestFromOutside());
        QVERIFY(!app.restartsAfterLogout());
    }

    // Ended from outside (SIGTERM), the client goes as on an exit, and its shutdown skips the
    // pause of an exit; so does a logout's, whose new process waits for it.
    void terminationEndsAsAnExitWithoutThePause()
    {
        KQ_App app;
        QSignalSpy ending(&app, &KQ_App::sigEnding);
        app.slotTerminate();
        QCOMPARE(g_events, QStringList());
        QCOMPARE(ending.size(), 1);
        QVERIFY(app.endsOnRequestFromOutside());
        KQ_App loggingOut;
        loggingOut.slotLogout();
        // A logout is not counted as a request from outside; it is told apart by
        // restartsAfterLogout().
        QVERIFY(!loggingOut.endsOnRequestFromOutside());
    }

    // A start that finds the data folder's lock held: a client that answers keeps running and
    // this start ends; one that takes the request but never answers (its event loop gone: it is
    // ending) is waited for, and this start runs once it let go; one that neither answers nor
    // lets go ends this start when the wait is over, as one held without an answer (the user is
    // told, and the start fails), not as one handed over. A logout's new process does not ask the
    // ending one for its window: it waits.
    void startFindingTheLockHeld_data()
    {
        QTest::addColumn<bool>("answers");
        // Milliseconds until the running client drops its lock; -1 means that it never does.
        QTest::addColumn<int>("letsGoMs");
        QTest::addColumn<bool>("afterLogout");
        QTest::addColumn<InstanceStart>("outcome");
        // How many requests to show the window reach the answering channel. A request taken by the
        // mute server is not counted, so those rows expect 0.
        QTest::addColumn<int>("requests");
        QTest::newRow("the running client answers") << true << -1 << false << InstanceStart::HandedOver << 1;
        QTest::newRow("the client is ending") << false << 1500 << false << InstanceStart::Runs << 0;
        QTest::newRow("the client neither answers nor ends") << false << -1 << false << InstanceStart::HeldWithoutAnswer << 0;
        // The channel would answer here, so 0 requests proves that the new process did not ask at
        // all. It gets the lock after 1500 ms, well within the wait of 4000.
        QTest::newRow("after a logout") << true << 1500 << true << InstanceStart::Runs << 0;
    }
    void startFindingTheLockHeld()
    {
        QFETCH(bool, answers);
        QFETCH(int, letsGoMs);
        QFETCH(bool, afterLogout);
        QFETCH(InstanceStart, outcome);
        QFETCH(int, requests);
        const bool runs = outcome == InstanceStart::Runs;
        QTemporaryDir dir;
        // The client already running: its lock, and its channel (answering or not).
        auto running = std::make_unique<KQ_Platform_LockFileSystemInfoApi>(dir.path());
        // This call is what takes the lock: "not running" means that this object now holds it. It
        // must come before the start under test.
        QVERIFY(!running->isInstanceRunning(QStringLiteral("kq-instance-unique-id")));
        KQ_App_InstanceChannel channel;
        QSignalSpy asked(&channel, &KQ_App_InstanceChannel::sigShowRequested);
        // Listens on the same path as a real channel but never reads or replies, so a connection
        // succeeds and then stays silent, like a client whose event loop has ended.
        QLocalServer mute;
        if (answers)
            QVERIFY(channel.listen(dir.path()));
        else
            QVERIFY(mute.listen(KQ_App_InstanceChannel::socketPath(dir.path())));
        if (letsGoMs >= 0)
            QTimer::singleShot(letsGoMs, [&running] { running.reset(); });

        auto* starting = new KQ_Platform_LockFileSystemInfoApi(dir.path());
        KQ_SystemBaseInfoApi::setInstance(starting);
        // A guard is used because a failed check returns from the function at once. It sets m_lock
        // as well, since singleInstanceAsksForTheClientsLock() works through that pointer. It is
        // declared before the future, so on leaving, the future is destroyed first and waits for
        // its thread; the instance is exchanged only after that.
        const auto restore = qScopeGuard([this] {
            m_lock = new FakeInstanceLock;
            KQ_SystemBaseInfoApi::setInstance(m_lock);
        });
        QElapsedTimer clock;
        clock.start();
        // The start runs in a second thread because it blocks, while this thread has to keep its
        // event loop going for the channel's answer and for the timer that drops the lock. Called
        // directly, it would hold up both. The 4000 is its longest wait in milliseconds.
        std::future<InstanceStart> started =
            std::async(std::launch::async, [&dir, afterLogout] { return takeInstanceLock(dir.path(), afterLogout, 4000); });
        // Asking with a wait of zero only looks at the state, and the macro handles events between
        // the looks. The limit of 15000 ms leaves ample room above the 4000 of the wait itself.
        QTRY_VERIFY_WITH_TIMEOUT(started.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 15000);
        QCOMPARE(started.get(), outcome);
        // The lock must be held exactly when the outcome is Runs; a start that gives up must not
        // keep it.
        QCOMPARE(starting->holdsLock(), runs);
        QCOMPARE(asked.size(), requests);
        // Time is checked where waiting is the point: a start that gave up without an answer must
        // have used its full 4000 ms. The row that is handed over has no lower limit, as it may
        // end at once.
        if (runs)
            QVERIFY(clock.elapsed() >= letsGoMs);
        else if (!answers)
            QVERIFY(clock.elapsed() >= 4000);
    }

    void singleInstanceAsksForTheClientsLock()
    {
        m_lock->running = true;
        QVERIFY(isAlreadyRunning());
        m_lock->running = false;
        QVERIFY(!isAlreadyRunning());
        // Each call asks anew, under the same name that startFindingTheLockHeld() locks; an
        // earlier answer is not remembered.
        QCOMPARE(g_events, (QStringList{QStringLiteral("lock kq-instance-unique-id"), QStringLiteral("lock kq-instance-unique-id")}));
    }

private:
    // Points to the fake currently installed and is replaced when startFindingTheLockHeld() ends,
    // so tests should go through this member and not keep a copy.
    FakeInstanceLock* m_lock = nullptr;
    FakeStarter m_starter;
};

KQ_TEST_MAIN(TestStartup)

#include "tst_kq_app_startup.moc"
