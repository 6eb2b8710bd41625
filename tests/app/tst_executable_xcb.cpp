// The client's executable under a real X server: no OpenGL driver, web engine or sound library loaded at start, one instance (a second start ends at once with
// 0, having asked the running client for its window), the start-up steps and the shutdown in their order, a clean exit that leaves the world
// whole in its file, and a service that fails to start: the user is told, and the client ends with -1.

#include "kq_testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString executable()
{
    return KqTest::appDir() + QStringLiteral("/Calvrenna");
}

QString readLog(const QString& dataHome)
{
    QFile file(dataHome + QStringLiteral("/Calvrenna/appui.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// True when every marker is found in the text after the one before it.
bool inOrder(const QString& text, const QStringList& markers, QString* missing)
{
    qsizetype at = 0;
    for (const QString& marker : markers) {
        const qsizetype found = text.indexOf(marker, at);
        if (found < 0) {
            *missing = marker;
            return false;
        }
        at = found + marker.size();
    }
    return true;
}

// The libraries mapped into a process whose file names contain one of the given parts.
QStringList mappedLibraries(qint64 pid, const QStringList& parts)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read %1)").arg(maps.fileName())};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString name = QString::fromLocal8Bit(line.mid(qMax(0, line.lastIndexOf('/') + 1)));
        for (const QString& part : parts) {
            if (name.contains(part) && !found.contains(name))
                found << name;
        }
    }
    return found;
}

// Starts the client with a data folder of its own (and an application folder, when given).
bool startClient(QProcess& client, const QString& dataHome, const QString& appDir = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!appDir.isEmpty())
        env.insert(QStringLiteral("KQ_APP_DIR"), appDir);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(executable(), {});
    return client.waitForStarted(10000);
}

} // namespace

class TestExecutable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        QVERIFY2(QFile::exists(executable()), qPrintable(executable()));
    }

    void oneInstanceStartsAndShutsDownInOrder()
    {
        const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        QProcess first;
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(executable(), {});
        QVERIFY(first.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(readLog(dataHome).contains(QStringLiteral("start-up: event loop")), 30000);
        // With its login window up the client holds no OpenGL driver (a shared context asked for
        // before the application object loads it, with its shader compiler, at every start) and
        // no web engine, Quick or Qml library, and no sound library before the first sound.
        QCOMPARE(mappedLibraries(first.processId(), {QStringLiteral("libGLX_mesa"), QStringLiteral("_dri.so"), QStringLiteral("libLLVM"),
                                                     QStringLiteral("libQt6WebEngine"), QStringLiteral("libQt6Quick"), QStringLiteral("libQt6Qml"),
                                                     QStringLiteral("libQt6Multimedia"), QStringLiteral("libpulse")}),
                 QStringList());

        QProcess second;
        second.start(executable(), {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        // It asked the running client for its window (shown here, where Xvfb has no tray).
        QTRY_VERIFY_WITH_TIMEOUT(readLog(dataHome).contains(QStringLiteral("instance: a second start asked for the window; shown: true")), 10000);

        // A request to end from outside takes the ordinary exit.
        first.terminate();
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);

        const QString log = readLog(dataHome);
        QString missing;
        QVERIFY2(inOrder(log,
                         {QStringLiteral("start-up: application"), QStringLiteral("start-up: restart flag 0"),
                          QStringLiteral("appDirPath:"), QStringLiteral("appDataDirPath:"), QStringLiteral("ntVer:"),
                          QStringLiteral("QLocale::system().name():"), QStringLiteral("start-up: services"),
                          QStringLiteral("start-up: modules"), QStringLiteral("connections made:"),
                          QStringLiteral("start-up: login 0"), QStringLiteral("start-up: event loop"),
                          QStringLiteral("shutdown: event loop ended with 0"),
                          QStringLiteral("shutdown: modules released"), QStringLiteral("shutdown: services destroyed"),
                          QStringLiteral("shutdown: log closed")},
                         &missing),
                 qPrintable(missing + QStringLiteral(" missing or out of order in:\n") + log));
        // The second start ended before it wrote to the log.
        QCOMPARE(log.count(QStringLiteral("start-up: application")), 1);
        QVERIFY(!QFile::exists(dataHome + QStringLiteral("/Calvrenna/kq-instance-unique-id.lock")));
    }

    // A clean exit leaves the world whole in simworld.sqlite: its log folded in, so that the file
    // alone (copied, or with its log lost) holds every table.
    void cleanExitLeavesTheWorldInItsFile()
    {
        QTemporaryDir dataHome;
        QProcess client;
        QVERIFY(startClient(client, dataHome.path()));
        QTRY_VERIFY_WITH_TIMEOUT(readLog(dataHome.path()).contains(QStringLiteral("start-up: event loop")), 30000);
        client.terminate();
        QVERIFY(client.waitForFinished(20000));
        QCOMPARE(client.exitCode(), 0);

        const QString world = dataHome.path() + QStringLiteral("/Calvrenna/simworld.sqlite");
        QVERIFY(QFileInfo(world + QStringLiteral("-wal")).size() == 0);
        const QString alone = dataHome.path() + QStringLiteral("/alone.sqlite");
        QVERIFY(QFile::copy(world, alone));
        QStringList tables;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alone"));
            db.setDatabaseName(alone);
            QVERIFY(db.open());
            QSqlQuery query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), db);
            while (query.next())
                tables << query.value(0).toString();
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alone"));
        for (const QLatin1String table : {QLatin1String("meta"), QLatin1String("accounts"), QLatin1String("messages")})
            QVERIFY2(tables.contains(table), qPrintable(tables.join(QLatin1Char(' '))));
    }

    void failingServiceEndsWithMinusOne()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to answer the dialog");
        // An application directory whose world file is broken: the base service cannot start.
        QTemporaryDir appDir;
        QTemporaryDir dataHome;
        QVERIFY(QDir(appDir.path()).mkpath(QStringLiteral("world")));
        QFile world(appDir.path() + QStringLiteral("/world/world.json"));
        QVERIFY(world.open(QIODevice::WriteOnly));
        world.write("{ \"accounts\": [ broken");
        world.close();

        QProcess client;
        QVERIFY(startClient(client, dataHome.path(), appDir.path()));
        QTRY_VERIFY_WITH_TIMEOUT(readLog(dataHome.path()).contains(QStringLiteral("services not started")), 30000);
        // The user answers the message: the client's window gets the focus (where its OK button
        // has it), then the key.
        const QString pid = QString::number(client.processId());
        QElapsedTimer clock;
        clock.start();
        while (!client.waitForFinished(300) && clock.elapsed() < 20000) {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                          pid, QString(), QStringLiteral("windowfocus"), QStringLiteral("key"),
                                                          QStringLiteral("Return")});
        }
        QCOMPARE(client.state(), QProcess::NotRunning);
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 255);   // -1
        const QString log = readLog(dataHome.path());
        QVERIFY(log.contains(QStringLiteral("start-up: a service did not start")));
        QVERIFY(!log.contains(QStringLiteral("start-up: modules")));
    }
};

KQ_TEST_MAIN(TestExecutable)

#include "tst_executable_xcb.moc"
