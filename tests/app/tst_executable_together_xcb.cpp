// Clients of one data folder started together, as a user who clicks twice or a session that
// restores two does. Over a lock a killed client left (as it was, cut short, or of a mode that lets
// not even its owner read it), also on a disk
// whose locks answer slowly (a network home folder) with the clients started a moment apart,
// exactly one runs and opens the world, and the others hand over to it: it is asked for its
// window, they end with 0. On a data folder the user cannot write (a killed run's files in it,
// with or without its lock), no client opens the world: each says so in a window of its own,
// naming the folder, and ends with -1 once the user has answered. Behind a client that holds the
// folder and does not answer (stopped, or another program keeping its lock), a start waits for it,
// then says so, naming the process, and ends with -1; the holder and its world are left as they are.
// A lock file its owner could not read is made readable again, which the running client's log
// tells. Over a lock file the user cannot write (made immutable) one runs as ever; over one the user
// cannot open at all (another user's, of mode 0600) none does: each names the file and ends with -1.

#include "kq_plainuser.h"
#include "kq_platform_lockholder.h"
#include "kq_slowdisk.h"
#include "kq_testenv.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kLock = QStringLiteral("/kq-instance-unique-id.lock");

QString readLog(const QString& data)
{
    QFile file(data + QStringLiteral("/appui.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The processes among these that have the world of that data folder open.
QList<qint64> holdingTheWorld(const std::vector<std::unique_ptr<QProcess>>& clients, const QString& data)
{
    const QString world = QFileInfo(data + QStringLiteral("/simworld.sqlite")).canonicalFilePath();
    QList<qint64> found;
    for (const auto& client : clients) {
        const qint64 pid = client->processId();
        if (pid <= 0)
            continue;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (QFileInfo(fds + QLatin1Char('/') + fd).symLinkTarget() == world) {
                found << pid;
                break;
            }
        }
    }
    return found;
}

// Whether the process shows a window on the X server.
bool showsAWindow(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    return search.waitForFinished(10000) && !search.readAllStandardOutput().trimmed().isEmpty();
}

// The user answers the process's message with the key its OK button takes.
void answer(qint64 pid)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                  QString::number(pid), QString(), QStringLiteral("windowfocus"), QStringLiteral("key"),
                                                  QStringLiteral("Return")});
}

// Sets (+) or clears (-) a file's attribute with chattr: true when done.
bool chattr(const QString& change, const QString& path)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("chattr"), {change, path});
    return run.waitForFinished(10000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

} // namespace

class TestExecutableTogether : public QObject
{
    Q_OBJECT

    // A fresh user: folders of its own, the data folder made.
    QProcessEnvironment freshUser(const QTemporaryDir& root, QString* data)
    {
        QProcessEnvironment env = KqTest::clientEnvironment(root.path());
        *data = root.path() + QStringLiteral("/XDG_DATA_HOME/Calvrenna");
        return QDir().mkpath(*data) ? env : QProcessEnvironment();
    }

    static std::unique_ptr<QProcess> start(const QProcessEnvironment& env, bool plainUser = false)
    {
        auto client = std::make_unique<QProcess>();
        client->setProcessEnvironment(env);
        if (plainUser)
            KqPlainUser::forChild(*client);
        client->start(KqTest::appDir() + QStringLiteral("/Calvrenna"), {});
        return client;
    }

    // A client that ran until its event loop and was killed: its world with log and index, its
    // lock file.
    static void runAndKill(const QProcessEnvironment& env, const QString& data)
    {
        const std::unique_ptr<QProcess> client = start(env);
        QVERIFY(client->waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(readLog(data).contains(QStringLiteral("start-up: event loop")), 60000);
        client->kill();
        QVERIFY(client->waitForFinished(10000));
        QVERIFY(QFile::exists(data + QStringLiteral("/simworld.sqlite-wal")));
        QVERIFY(QFile::exists(data + kLock));
    }

    // Clients that each show a message (both at once, or one once another has ended), while no
    // world is open; the user answers them one by one, once no other comes up. Each ends with -1,
    // having logged what it says.
    static void eachSaysSoAndEnds(const std::vector<std::unique_ptr<QProcess>>& clients, const QString& data, const QString& logged)
    {
        QList<qint64> told;
        QElapsedTimer clock;
        QElapsedTimer sinceShown;
        clock.start();
        sinceShown.start();
        while (clock.elapsed() < 90000) {
            QList<qint64> running;
            for (const auto& client : clients) {
                if (client->state() == QProcess::NotRunning)
                    continue;
                const qint64 pid = client->processId();
                if (!showsAWindow(pid))
                    continue;
                running << pid;
                QCOMPARE(holdingTheWorld(clients, data), QList<qint64>());
                if (!told.contains(pid)) {
                    told << pid;
                    sinceShown.restart();
                }
            }
            if (std::all_of(clients.begin(), clients.end(), [](const auto& client) { return client->state() == QProcess::NotRunning; }))
                break;
            if (!running.isEmpty() && sinceShown.elapsed() > 1000)
                answer(running.first());
            QTest::qWait(200);
        }
        QCOMPARE(qsizetype(told.size()), qsizetype(clients.size()));
        for (const auto& client : clients) {
            QCOMPARE(client->state(), QProcess::NotRunning);
            QCOMPARE(client->exitStatus(), QProcess::NormalExit);
            QCOMPARE(client->exitCode(), 255);   // -1
            const QString said = QString::fromLocal8Bit(client->readAllStandardError());
            QVERIFY2(said.contains(logged), qPrintable(said));
        }
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool for the user's keys");
    }

    void clientsStartedTogether_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("slowMs");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<int>("count");
        QTest::newRow("over a lock a killed client left") << "killed" << 0 << 0 << 4;
        QTest::newRow("over a lock cut short") << "cut short" << 0 << 0 << 4;
        QTest::newRow("over a lock its owner cannot read") << "unreadable" << 0 << 0 << 3;
        QTest::newRow("over a lock its owner cannot read, started alone") << "unreadable" << 0 << 0 << 1;
        QTest::newRow("over a lock that cannot be written (immutable)") << "immutable" << 0 << 0 << 2;
        QTest::newRow("locks answering in 300 ms, started 0.15 s apart") << "cut short" << 300 << 150 << 3;
        QTest::newRow("locks answering in 300 ms, a killed client's lock, started 0.15 s apart") << "killed" << 300 << 150 << 3;
    }

    void clientsStartedTogether()
    {
        QFETCH(QString, left);
        QFETCH(int, slowMs);
        QFETCH(int, apartMs);
        QFETCH(int, count);
        QTemporaryDir root;
        QString data;
        QProcessEnvironment env = freshUser(root, &data);
        QVERIFY(!env.isEmpty());
        if (left == QLatin1String("killed")) {
            runAndKill(env, data);
            if (QTest::currentTestFailed())
                return;
        } else {
            QFile lock(data + kLock);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("27");
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            if (left == QLatin1String("unreadable"))
                QVERIFY(lock.setPermissions({}));
        }
        const auto mutableAgain = qScopeGuard([&] {
            if (left == QLatin1String("immutable"))
                chattr(QStringLiteral("-i"), data + kLock);
        });
        if (left == QLatin1String("immutable") && !chattr(QStringLiteral("+i"), data + kLock))
            QSKIP("chattr +i is refused here (no such attribute on this file system, or not the superuser)");
        // File modes bind the clients only without the superuser's rights.
        const bool plainUser = left == QLatin1String("unreadable");
        if (slowMs > 0)
            KqSlowDisk::slowLocks(env, slowMs);
        const qsizetype logBefore = readLog(data).size();

        std::vector<std::unique_ptr<QProcess>> clients;
        for (int i = 0; i < count; ++i) {
            if (i > 0 && apartMs > 0)
                QTest::qWait(apartMs);
            clients.push_back(start(env, plainUser));
        }
        const auto ended = [&clients] {
            int n = 0;
            for (const auto& client : clients)
                n += client->state() == QProcess::NotRunning ? 1 : 0;
            return n;
        };
        // All but one hand over, and that one runs on.
        QTRY_VERIFY_WITH_TIMEOUT(ended() >= count - 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(readLog(data).mid(logBefore).contains(QStringLiteral("start-up: event loop")), 60000);
        QCOMPARE(ended(), count - 1);
        QProcess* running = nullptr;
        for (const auto& client : clients) {
            if (client->state() != QProcess::NotRunning) {
                running = client.get();
                continue;
            }
            QCOMPARE(client->exitStatus(), QProcess::NormalExit);
            QCOMPARE(client->exitCode(), 0);
        }
        QVERIFY(running);
        // It alone went through the start-up and opened the world; it was asked for its window
        // by each of the others.
        const QString log = readLog(data).mid(logBefore);
        QCOMPARE(log.count(QStringLiteral("start-up: application")), 1);
        QCOMPARE(holdingTheWorld(clients, data), QList<qint64>{running->processId()});
        QVERIFY2(log.count(QStringLiteral("instance: a second start asked for the window")) >= count - 1, qPrintable(log));
        // What the start did to the lock file is in the client's log, not only on a terminal the
        // user may not have: said before the log was open, it is written once it is. (Of starts
        // together, the one that made the file readable may have handed over.)
        if (left == QLatin1String("unreadable") && count == 1)
            QVERIFY2(log.contains(QStringLiteral("Warning:the instance lock %1 could not be read by its owner (mode 0); it is made "
                                                 "readable again").arg(data + kLock)),
                     qPrintable(log));

        running->terminate();
        QVERIFY(running->waitForFinished(30000));
        QCOMPARE(running->exitCode(), 0);
        // An immutable lock file stays, to be locked again.
        QCOMPARE(QFile::exists(data + kLock), left == QLatin1String("immutable"));
    }

    void startBehindAHolderThatDoesNotAnswer_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("a client stopped by the user") << "stopped client";
        QTest::newRow("another program keeping the lock file") << "flock";
    }

    void startBehindAHolderThatDoesNotAnswer()
    {
        QFETCH(QString, holder);
        if (holder == QLatin1String("flock") && QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
            QSKIP("needs flock(1)");
        QTemporaryDir root;
        QString data;
        const QProcessEnvironment env = freshUser(root, &data);
        QVERIFY(!env.isEmpty());

        std::unique_ptr<QProcess> holding;
        if (holder == QLatin1String("flock")) {
            holding = std::make_unique<QProcess>();
            holding->start(QStringLiteral("flock"), {data + kLock, QStringLiteral("sleep"), QStringLiteral("600")});
            QVERIFY(holding->waitForStarted(10000));
        } else {
            holding = start(env);
            QVERIFY(holding->waitForStarted(10000));
            QTRY_VERIFY_WITH_TIMEOUT(readLog(data).contains(QStringLiteral("start-up: event loop")), 60000);
        }
        const auto cleanUp = qScopeGuard([&holding] {
            ::kill(pid_t(holding->processId()), SIGCONT);
            holding->kill();
            holding->waitForFinished(10000);
        });
        // The kernel names the holder of the lock.
        QTRY_COMPARE_WITH_TIMEOUT(KQ_Platform_LockHolder::find(data + kLock).pid, holding->processId(), 10000);
        if (holder != QLatin1String("flock"))
            QCOMPARE(::kill(pid_t(holding->processId()), SIGSTOP), 0);
        const QString logBefore = readLog(data);

        std::vector<std::unique_ptr<QProcess>> clients;
        clients.push_back(start(env));
        QProcess& second = *clients.back();
        QVERIFY(second.waitForStarted(10000));
        // It waits for the holder to answer or end, then tells the user in a window of its own.
        QTRY_VERIFY_WITH_TIMEOUT(showsAWindow(second.processId()) || second.state() == QProcess::NotRunning, 60000);
        QVERIFY2(second.state() != QProcess::NotRunning, "the start ended without a word");
        QCOMPARE(holdingTheWorld(clients, data), QList<qint64>());
        answer(second.processId());
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 255);   // -1
        const QString said = QString::fromLocal8Bit(second.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("the data folder %1 is held by process %2").arg(data).arg(holding->processId())), qPrintable(said));
        // The holder's folder and log are left as they were.
        QCOMPARE(readLog(data), logBefore);
        QVERIFY(holding->state() == QProcess::Running);
    }

    void unwritableDataFolder_data()
    {
        QTest::addColumn<bool>("lockLeft");
        QTest::newRow("a killed run's world, log and index in it") << false;
        QTest::newRow("and its lock") << true;
    }

    void unwritableDataFolder()
    {
        QFETCH(bool, lockLeft);
        QTemporaryDir root;
        QString data;
        const QProcessEnvironment env = freshUser(root, &data);
        QVERIFY(!env.isEmpty());
        runAndKill(env, data);
        if (QTest::currentTestFailed())
            return;
        if (!lockLeft)
            QVERIFY(QFile::remove(data + kLock));
        const QStringList names = QDir(data).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        QByteArray world;
        {
            QFile file(data + QStringLiteral("/simworld.sqlite"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            world = file.readAll();
        }
        QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto writable = qScopeGuard([&data] {
            QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });

        // A process of the test's, with the rights the clients get, cannot write there either.
        QProcess probe;
        KqPlainUser::forChild(probe);
        probe.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("touch \"$1/probe\""), QStringLiteral("sh"), data});
        QVERIFY(probe.waitForFinished(10000));
        if (probe.exitCode() == 0) {
            QFile::remove(data + QStringLiteral("/probe"));
            QSKIP("the superuser's right to write any file cannot be given up here");
        }

        std::vector<std::unique_ptr<QProcess>> clients;
        for (int i = 0; i < 2; ++i) {
            clients.push_back(start(env, true));
            QVERIFY(clients.back()->waitForStarted(10000));
        }
        eachSaysSoAndEnds(clients, data, QStringLiteral("the local data cannot be written by this user: ") + data);
        if (QTest::currentTestFailed())
            return;
        // Nothing made, removed or changed there.
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), names);
        QFile file(data + QStringLiteral("/simworld.sqlite"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), world);
    }

    // Another user's lock file of mode 0600 at the lock's name: the user may neither read nor
    // write it, so no lock can be had. Two starts each name the file and end; the file is left
    // as it was.
    void startsOverALockFileThatCannotBeOpened()
    {
        if (::geteuid() != 0)
            QSKIP("another user's file can be planted by the superuser only");
        QTemporaryDir root;
        QString data;
        const QProcessEnvironment env = freshUser(root, &data);
        QVERIFY(!env.isEmpty());
        const QString lock = data + kLock;
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("theirs");
        }
        QVERIFY(QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);

        std::vector<std::unique_ptr<QProcess>> clients;
        for (int i = 0; i < 2; ++i) {
            clients.push_back(start(env, true));
            QVERIFY(clients.back()->waitForStarted(10000));
        }
        eachSaysSoAndEnds(clients, data, QStringLiteral("the instance lock %1 cannot be opened").arg(lock));
        if (QTest::currentTestFailed())
            return;
        struct stat info{};
        QCOMPARE(::lstat(QFile::encodeName(lock).constData(), &info), 0);
        QCOMPARE(info.st_uid, uid_t(65534));
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QFile file(lock);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("theirs"));
        QVERIFY(!QFile::exists(data + QStringLiteral("/simworld.sqlite")));
    }
};

KQ_TEST_MAIN(TestExecutableTogether)

#include "tst_executable_together_xcb.moc"
