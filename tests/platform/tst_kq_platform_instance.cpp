// The single-instance lock file (held, refused, released, taken over from a killed process, in a
// folder the user cannot write, by clients started together) and the request to end from outside
// (SIGTERM) arriving as a Qt signal.

#include "kq_platform_lockfilesysteminfoapi.h"
#include "kq_platform_lockholder.h"
#include "kq_platform_terminationsignal.h"
#include "kq_plainuser.h"
#include "kq_slowdisk.h"
#include "kq_testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString kName = QStringLiteral("kq-instance-unique-id");
}

class TestInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderIsRefusedUntilRelease()
    {
        QTemporaryDir dir;
        KQ_Platform_LockFileSystemInfoApi first(dir.path());
        KQ_Platform_LockFileSystemInfoApi second(dir.path());
        QVERIFY(!first.isInstanceRunning(kName));
        QVERIFY(first.holdsLock());
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/kq-instance-unique-id.lock")));
        QVERIFY(second.isInstanceRunning(kName));
        QVERIFY(!second.holdsLock());
        // Asking again while holding keeps the lock.
        QVERIFY(!first.isInstanceRunning(kName));
        first.releaseInstance();
        QVERIFY(!first.holdsLock());
        QVERIFY(!second.isInstanceRunning(kName));
        QVERIFY(first.isInstanceRunning(kName));
    }

    void lockOfAKilledProcessDoesNotBlock()
    {
        QTemporaryDir dir;
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral(KQ_TEST_NAME), QStringLiteral("--hold-lock"), dir.path()});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
        KQ_Platform_LockFileSystemInfoApi api(dir.path());
        QVERIFY(api.isInstanceRunning(kName));
        // The kernel names the process that holds it, for the user to end.
        const KQ_Platform_LockHolder::Holder named = KQ_Platform_LockHolder::find(api.lockFilePath(kName));
        QCOMPARE(named.pid, holder.processId());
        QCOMPARE(named.program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(KQ_Platform_LockHolder::find(api.lockFilePath(kName)).pid, 0);
        QVERIFY(QFile::exists(api.lockFilePath(kName)));
        QVERIFY(!api.isInstanceRunning(kName));
        QVERIFY(api.holdsLock());
    }

    // The process that took the lock has ended, its lock living on in a process it started (as
    // "flock FILE program" leaves it when flock is killed): that process, which still has the
    // file open, is the one named, not the one gone.
    void holderWhoseLockPassedToItsChild()
    {
        QTemporaryDir dir;
        KQ_Platform_LockFileSystemInfoApi api(dir.path());
        QProcess locker;
        locker.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral(KQ_TEST_NAME), QStringLiteral("--hold-lock-in-child"), api.lockFilePath(kName)});
        QVERIFY(locker.waitForFinished(10000));
        const QByteArray said = locker.readAll().trimmed();
        QVERIFY2(said.startsWith("locked "), said.constData());
        const pid_t child = pid_t(said.mid(7).toLongLong());
        QVERIFY(child > 0);
        const auto endChild = qScopeGuard([child] { ::kill(child, SIGKILL); });
        QVERIFY(api.isInstanceRunning(kName));
        const KQ_Platform_LockHolder::Holder named = KQ_Platform_LockHolder::find(api.lockFilePath(kName));
        QCOMPARE(named.pid, qint64(child));
        QCOMPARE(named.program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }

    // The kernel's list of locks: the holder of the file's flock, not a process waiting behind it
    // nor a lock of another kind, device or file; device numbers are hexadecimal there.
    void holderOfALockFromTheKernelsList_data()
    {
        QTest::addColumn<QByteArray>("locks");
        QTest::addColumn<qint64>("holder");
        const QByteArray held = "1: FLOCK  ADVISORY  WRITE 4242 fd:1a:9001 0 EOF\n";
        QTest::newRow("held") << held << qint64(4242);
        QTest::newRow("among others") << QByteArray("1: POSIX  ADVISORY  WRITE 11 fd:1a:9001 0 EOF\n2: FLOCK  ADVISORY  WRITE 12 fd:1a:9002 0 EOF\n3: ")
                                             + held.mid(3) << qint64(4242);
        QTest::newRow("a waiter behind it") << QByteArray("1: FLOCK  ADVISORY  WRITE 4242 fd:1a:9001 0 EOF\n1: -> FLOCK  ADVISORY  WRITE 77 fd:1a:9001 0 EOF\n")
                                            << qint64(4242);
        QTest::newRow("only a waiter") << QByteArray("1: -> FLOCK  ADVISORY  WRITE 77 fd:1a:9001 0 EOF\n") << qint64(0);
        QTest::newRow("another device") << QByteArray("1: FLOCK  ADVISORY  WRITE 4242 fd:1b:9001 0 EOF\n") << qint64(0);
        QTest::newRow("a record lock") << QByteArray("1: POSIX  ADVISORY  WRITE 4242 fd:1a:9001 0 EOF\n") << qint64(0);
        QTest::newRow("another namespace's holder") << QByteArray("1: FLOCK  ADVISORY  WRITE 0 fd:1a:9001 0 EOF\n") << qint64(0);
        QTest::newRow("cut short") << QByteArray("1: FLOCK  ADVISORY  WRITE 4242 fd:1a") << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
    }

    void holderOfALockFromTheKernelsList()
    {
        QFETCH(QByteArray, locks);
        QFETCH(qint64, holder);
        QCOMPARE(KQ_Platform_LockHolder::holderIn(locks, 0xfd, 0x1a, 9001), holder);
    }

    // What no running client holds at the lock's name, as a kill while it was written, a full disk
    // or a hand leaves it: the client still starts, taking the lock; a folder is kept aside whole,
    // the target of a link is left as it is.
    void lockNoProcessHoldsDoesNotBlock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty file") << "empty";
        QTest::newRow("cut short") << "cut";
        QTest::newRow("junk") << "junk";
        QTest::newRow("folder") << "folder";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a file elsewhere") << "link";
        QTest::newRow("dangling link") << "dangling";
    }
    void lockNoProcessHoldsDoesNotBlock()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        KQ_Platform_LockFileSystemInfoApi api(dir.path());
        const QString path = api.lockFilePath(kName);
        const QString outside = elsewhere.filePath(QStringLiteral("target"));
        const auto write = [](const QString& name, const QByteArray& bytes) {
            QFile file(name);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        if (kind == QLatin1String("empty") || kind == QLatin1String("cut") || kind == QLatin1String("junk")) {
            const QByteArray bytes = kind == QLatin1String("empty") ? QByteArray() : kind == QLatin1String("cut") ? QByteArray("275") : QByteArray("\xff" "garbage\n\n");
            QVERIFY(write(path, bytes));
            // Left a while ago, not being made this moment.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(write(path + QStringLiteral("/inside.txt"), "kept"));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(write(outside, "outside"));
            QVERIFY(QFile::link(outside, path));
        } else {
            QVERIFY(QFile::link(outside, path));
        }
        QVERIFY(!api.isInstanceRunning(kName));
        QVERIFY(api.holdsLock());
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        // A second client now finds it held.
        KQ_Platform_LockFileSystemInfoApi second(dir.path());
        QVERIFY(second.isInstanceRunning(kName));
        if (kind == QLatin1String("folder") || kind == QLatin1String("fifo")) {
            const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("kq-instance-unique-id-damaged-*")}, QDir::AllEntries | QDir::System);
            QCOMPARE(kept.size(), 1);
            if (kind == QLatin1String("folder"))
                QCOMPARE(QFileInfo(dir.filePath(kept.at(0) + QStringLiteral("/inside.txt"))).size(), 4);
        }
        if (kind == QLatin1String("link")) {
            QFile target(outside);
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), QByteArray("outside"));
        }
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(outside));
    }

    void unwritableFolderCountsAsNoneRunning()
    {
        KQ_Platform_LockFileSystemInfoApi api(QStringLiteral("/nonexistent-folder/for/locks"));
        QVERIFY(!api.isInstanceRunning(kName));
        QVERIFY(!api.holdsLock());
    }

    // A folder the user cannot write (the start-up then says so): a lock file a killed client left
    // there, even one made read-only, still locks, so a second start hands over to the first;
    // without one, no lock can be made and nothing is held.
    void folderItCannotWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(kName + QStringLiteral(".lock"));
        {
            QFile left(path);
            QVERIFY(left.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto writable = qScopeGuard([&] { QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); });
        KqPlainUser user;
        if (!user.isSet())
            QSKIP("the superuser's right to write any file cannot be given up here");
        {
            KQ_Platform_LockFileSystemInfoApi first(dir.path());
            KQ_Platform_LockFileSystemInfoApi second(dir.path());
            QVERIFY(!first.isInstanceRunning(kName));
            QVERIFY(first.holdsLock());
            QVERIFY(second.isInstanceRunning(kName));
            first.releaseInstance();
            // The folder keeps it: it cannot be removed.
            QVERIFY(QFileInfo::exists(path));
            QVERIFY(!second.isInstanceRunning(kName));
        }
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        KQ_Platform_LockFileSystemInfoApi none(dir.path());
        QVERIFY(!none.isInstanceRunning(kName));
        QVERIFY(!none.holdsLock());
        QVERIFY(!QFileInfo::exists(path));
    }

    // Clients started together over a lock a killed client left (cut short, or empty), again and
    // again: never do two hold it at once, on a disk whose locks answer at once or slowly (as a
    // network home folder's do), started at the same moment or a moment apart.
    void clientsTogetherHoldItOneAtATime_data()
    {
        QTest::addColumn<int>("slowMs");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<int>("tries");
        QTest::newRow("locks answering at once") << 0 << 0 << 100;
        QTest::newRow("locks answering in 300 ms, started 0.1 s apart") << 300 << 100 << 4;
    }
    void clientsTogetherHoldItOneAtATime()
    {
        QFETCH(int, slowMs);
        QFETCH(int, apartMs);
        QFETCH(int, tries);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (slowMs > 0)
            KqSlowDisk::slowLocks(env, slowMs);
        QProcess clients;
        clients.setProcessEnvironment(env);
        clients.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        clients.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral(KQ_TEST_NAME), QStringLiteral("--start-together"), dir.path(), QString::number(tries),
                       QString::number(apartMs)});
        QVERIFY(clients.waitForFinished(180000));
        QCOMPARE(clients.exitCode(), 0);
        const QList<QByteArray> counts = clients.readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(counts.size(), 2);
        // Each time one of them held it, and never two.
        QCOMPARE(counts.at(0).toInt(), tries);
        QCOMPARE(counts.at(1).toInt(), 0);
    }

    void terminationRequestBecomesASignal()
    {
        KQ_Platform_TerminationSignal* termination = KQ_Platform_TerminationSignal::install();
        QVERIFY(termination);
        QCOMPARE(KQ_Platform_TerminationSignal::install(), termination);
        QSignalSpy spy(termination, &KQ_Platform_TerminationSignal::sigTerminate);
        ::raise(SIGTERM);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.takeFirst().at(0).toInt(), SIGTERM);
    }
};

namespace {

// "<this test> --start-together <folder> <tries> <apart ms>": each try leaves a lock as a killed
// client may (cut short or empty, a minute old), then starts four clients at the same moment (or
// that far apart), each a process of its own that tries the lock and, holding it, marks the folder
// as being inside for a moment before it is killed. Prints how many tries one held it in, and how
// many found another inside.
int startTogether(const QString& folder, int tries, int apartMs)
{
    constexpr int kClients = 4;
    const QByteArray inside = QFile::encodeName(folder + QStringLiteral("/inside"));
    const QString lockFile = folder + QLatin1Char('/') + kName + QStringLiteral(".lock");
    int held = 0;
    int together = 0;
    for (int attempt = 0; attempt < tries; ++attempt) {
        {
            QFile::remove(lockFile);
            QFile left(lockFile);
            if (!left.open(QIODevice::WriteOnly) || left.write(attempt % 2 ? "" : "27") < 0
                || !left.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime))
                return 2;
        }
        int go[2];
        if (::pipe(go) != 0)
            return 2;
        pid_t clients[kClients];
        for (int i = 0; i < kClients; ++i) {
            clients[i] = ::fork();
            if (clients[i] < 0)
                return 2;
            if (clients[i] == 0) {
                ::close(go[1]);
                char byte;
                while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
                }
                ::usleep(useconds_t(i * apartMs * 1000));
                KQ_Platform_LockFileSystemInfoApi api(folder);
                if (api.isInstanceRunning(kName))
                    ::_exit(1);
                if (::mkdir(inside.constData(), 0700) != 0)
                    ::_exit(3);
                ::usleep(useconds_t(100000 + kClients * apartMs * 1000));
                ::rmdir(inside.constData());
                // Without the destructor: as a kill ends it.
                ::_exit(0);
            }
        }
        ::close(go[0]);
        ::close(go[1]);
        int holders = 0;
        for (pid_t client : clients) {
            int status = 0;
            while (::waitpid(client, &status, 0) < 0 && errno == EINTR) {
            }
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            holders += code == 0 || code == 3 ? 1 : 0;
            together += code == 3 ? 1 : 0;
        }
        held += holders > 0 ? 1 : 0;
    }
    std::printf("%d %d\n", held, together);
    return 0;
}

} // namespace

// "<this test> --hold-lock <folder>": a helper process that takes the lock and waits to be killed.
// "<this test> --hold-lock-in-child <lock file>": one that locks the file, starts a process of its
// own that inherits the lock and waits to be killed, tells that process's number and ends.
KQ_TEST_ENTRY(argc, argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock-in-child") == 0) {
        const int fd = ::open(argv[2], O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            return 1;
        const pid_t child = ::fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            for (;;)
                ::pause();
        }
        std::printf("locked %lld\n", static_cast<long long>(child));
        std::fflush(stdout);
        return 0;
    }
    if (argc == 5 && std::strcmp(argv[1], "--start-together") == 0)
        return startTogether(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        KQ_Platform_LockFileSystemInfoApi api(QString::fromLocal8Bit(argv[2]));
        if (api.isInstanceRunning(kName))
            return 1;
        QFile out;
        out.open(stdout, QIODevice::WriteOnly);
        out.write("locked\n");
        out.flush();
        for (;;)
            QThread::sleep(1);
    }
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    TestInstance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_kq_platform_instance.moc"
