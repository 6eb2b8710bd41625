// Showing a file in its folder: through the file-manager interface of the session bus when a file
// manager is there, else (and when it fails) by opening the folder. The test runs its own bus.

#include "kq_platform_showinfolder.h"
#include "kq_testenv.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

// What QDesktopServices is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A file manager on the bus; it refuses when told to.
class FakeFileManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
    bool refuse = false;
public slots:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&)
    {
        shown << uris;
        if (refuse)
            sendErrorReply(QDBusError::Failed, QStringLiteral("no"));
    }
};

class TestShowInFolder : public QObject
{
    Q_OBJECT

    QProcess m_bus;
    UrlCatcher m_catcher;
    QString m_dir;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed");
        // A bus of our own, before the first use of the session bus fixes its address.
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
        m_dir = KqTest::tempRoot() + QStringLiteral("/录音 文件");
        QVERIFY(QDir().mkpath(m_dir));
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.kill();
            m_bus.waitForFinished();
        }
    }

    void init() { m_catcher.opened.clear(); }

    // No file manager on the bus: the folder opens; an empty path opens nothing.
    void withoutFileManager()
    {
        KQ_Platform_ShowInFolder* desktop = KQ_Platform_ShowInFolder::instance();
        QVERIFY(!desktop->show(QString()));
        QVERIFY(m_catcher.opened.isEmpty());
        QVERIFY(desktop->show(m_dir + QStringLiteral("/CALL20150101120000.wav")));
        QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir)});
    }

    // A file manager is asked to select the file, as one encoded URI; when it refuses, the folder
    // opens instead.
    void throughFileManager()
    {
        FakeFileManager manager;
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportScriptableSlots));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        const QString file = m_dir + QStringLiteral("/a b#1.amr");

        QVERIFY(KQ_Platform_ShowInFolder::instance()->show(file));
        QTRY_COMPARE(manager.shown.size(), 1);
        QCOMPARE(manager.shown.first(), QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
        QCOMPARE(QUrl(manager.shown.first().first()).toLocalFile(), file);
        QTest::qWait(50);
        QVERIFY(m_catcher.opened.isEmpty());

        manager.refuse = true;
        QVERIFY(KQ_Platform_ShowInFolder::instance()->show(file));
        QTRY_COMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir)});
        QCOMPARE(manager.shown.size(), 2);
        bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    }
};

KQ_TEST_MAIN(TestShowInFolder)
#include "tst_kq_platform_showinfolder.moc"
