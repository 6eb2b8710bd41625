// The single-instance lock file (held, refused, released, taken over from a killed process, in a
// folder the user cannot write, a file the user cannot write or open, by clients started
// together), the process named as its holder, and the request to end from outside (SIGTERM)
// arriving as a Qt signal.

#include "kq_platform_lockfilesysteminfoapi.h"
#include "kq_platform_lockholder.h"
#include "kq_platform_terminationsignal.h"
#include "kq_filebytes.h"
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

#include <memory>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kName = QStringLiteral("kq-instance-unique-id");
constexpr uid_t kOtherUser = 65534;

// Runs a program of the system and waits for it: true when it ended with 0.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// This program as the other user can start it: a build folder may lie in a folder only its owner
// may search (a clone made with mktemp -d), so a copy of the same name is run from a folder of
// everyone's reach. Empty when no copy could be made.
QString programForTheOtherUser()
{
    static const std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    static const QString program = [] {
        const QString copy = dir->filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        if (!dir->isValid() || !QFile::setPermissions(dir->path(), everyone)
            || !QFile::copy(QCoreApplication::applicationFilePath(), copy) || !QFile::setPermissions(copy, everyone))
            return QString();
        return copy;
    }();
    return program;
}

// A helper process of this test ("<this test> <mode> <file> [<number>]") once it has said what it
// did; under the superuser, it runs as another, ordinary user.
std::unique_ptr<QProcess> helper(const QString& mode, const QString& file, qint64 number = 0)
{
    auto process = std::make_unique<QProcess>();
    QString program = QCoreApplication::applicationFilePath();
    if (::geteuid() == 0) {
        program = programForTheOtherUser();
        if (program.isEmpty())
            return nullptr;
        process->setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
                ::_exit(3);
        });
    }
    QStringList arguments{QStringLiteral(KQ_TEST_NAME), mode, file};
    if (number > 0)
        arguments << QString::number(number);
    process->start(program, arguments);
    if (!process->waitForReadyRead(10000))
        return nullptr;
    return process;
}

// The state letter of a process ('Z' for a zombie), 0 when it is gone.
char stateOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && end + 2 < line.size() ? line.at(end + 2) : 0;
}

} // namespace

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

    // Only a process that holds the lock is named, where the kernel's list of locks names another
    // or one gone: the taker ended or a zombie, its lock living on in a process it started (as
    // "flock FILE program" leaves it when flock is killed), a process of a lower number having the
    // file open without the lock (as "tail -f" does), the taker's number now another program's
    // (one with the file open, or another user's whose descriptors cannot be read). Where none can
    // be seen to hold it, none is named. Every process here is an ordinary user's, the one that
    // looks too: the descriptors of a zombie, or of another user's process, are not that user's
    // to read.
    void namesOnlyAProcessThatHoldsTheLock_data()
    {
        QTest::addColumn<bool>("openerFirst");   // a process that has the file open, started before
        QTest::addColumn<QString>("taker");      // "ended", "zombie" or "none" (the file is not locked)
        QTest::addColumn<QString>("listed");     // whom the kernel's list names: "" as it is, "opener", "another user's"
        QTest::newRow("the taker ended, its child holds it") << false << "ended" << "";
        QTest::newRow("the taker ended, a lower number has the file open") << true << "ended" << "";
        QTest::newRow("the taker a zombie, its child holds it") << false << "zombie" << "";
        QTest::newRow("the taker's number a program's that has the file open") << true << "ended" << "opener";
        QTest::newRow("the taker's number another user's program's") << false << "ended" << "another user's";
        QTest::newRow("that number listed, nobody holding it") << true << "none" << "opener";
    }
    void namesOnlyAProcessThatHoldsTheLock()
    {
        QFETCH(bool, openerFirst);
        QFETCH(QString, taker);
        QFETCH(QString, listed);
        QTemporaryDir dir;
        const QString path = dir.filePath(kName + QStringLiteral(".lock"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (::geteuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(dir.path()).constData(), kOtherUser, kOtherUser), 0);
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0);
        }
        std::unique_ptr<QProcess> opener;
        if (openerFirst) {
            opener = helper(QStringLiteral("--keep-open"), path);
            QVERIFY(opener);
            QCOMPARE(opener->readAll().trimmed(), QByteArray("open"));
        }
        std::unique_ptr<QProcess> locker;
        pid_t child = 0;
        const auto endAll = qScopeGuard([&] {
            if (child > 0)
                ::kill(child, SIGKILL);
            for (QProcess* process : {opener.get(), locker.get()}) {
                if (process) {
                    process->kill();
                    process->waitForFinished(10000);
                }
            }
        });
        if (taker != QLatin1String("none")) {
            locker = helper(taker == QLatin1String("zombie") ? QStringLiteral("--hold-lock-as-zombie") : QStringLiteral("--hold-lock-in-child"), path);
            QVERIFY(locker);
            QVERIFY(locker->canReadLine() || locker->waitForReadyRead(10000));
            const QList<QByteArray> said = locker->readLine().trimmed().split(' ');
            QVERIFY2(said.size() == 3 && said.at(0) == "locked", said.join(' ').constData());
            const qint64 took = said.at(1).toLongLong();
            child = pid_t(said.at(2).toLongLong());
            QVERIFY(child > 0);
            if (taker == QLatin1String("zombie"))
                QTRY_COMPARE_WITH_TIMEOUT(stateOf(took), 'Z', 10000);
            else
                QTRY_COMPARE_WITH_TIMEOUT(stateOf(took), char(0), 10000);
            QVERIFY(opener == nullptr || opener->processId() < child);
        }
        // The first process, the system's, is another user's for an ordinary one.
        const qint64 listedPid = listed == QLatin1String("opener") ? opener->processId() : listed.isEmpty() ? 0 : 1;
        const std::unique_ptr<QProcess> finder = helper(QStringLiteral("--find"), path, listedPid);
        QVERIFY(finder);
        QVERIFY(finder->waitForFinished(10000));
        const QList<QByteArray> named = finder->readAllStandardOutput().trimmed().split(' ');
        QCOMPARE(named.value(0).toLongLong(), qint64(child));
        QCOMPARE(named.value(1), child > 0 ? QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() : QByteArray());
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
        // The start-up tells of the folder.
        QCOMPARE(api.lockFileError(), 0);
    }

    // A lock file the user cannot write locks all the same, opened for reading (or, one the user
    // may only write, for writing): one client holds it, a second finds it held. One the user can
    // neither read nor write gives no lock, and says why: the start-up stops there. The file is
    // left as it was.
    void lockFileTheUserCannotWrite_data()
    {
        QTest::addColumn<QString>("attribute");   // chattr's, "" for none
        QTest::addColumn<bool>("others");         // the file is another user's
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("error");           // 0: it locks
        QTest::newRow("made immutable") << "+i" << false << 0600 << 0;
        QTest::newRow("append only") << "+a" << false << 0600 << 0;
        QTest::newRow("another user's, readable") << "" << true << 0644 << 0;
        QTest::newRow("another user's, writable only") << "" << true << 0222 << 0;
        QTest::newRow("another user's, mode 0600") << "" << true << 0600 << EACCES;
    }
    void lockFileTheUserCannotWrite()
    {
        QFETCH(QString, attribute);
        QFETCH(bool, others);
        QFETCH(int, mode);
        QFETCH(int, error);
        if (::geteuid() != 0)
            QSKIP("another user's file, or a file's attribute, can be set by the superuser only");
        QTemporaryDir dir;
        const QString path = dir.filePath(kName + QStringLiteral(".lock"));
        const QByteArray name = QFile::encodeName(path);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("27");
        }
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        if (others)
            QCOMPARE(::chown(name.constData(), kOtherUser, kOtherUser), 0);
        const auto plainAgain = qScopeGuard([&] {
            if (!attribute.isEmpty())
                run(QStringLiteral("chattr"), {QStringLiteral("-") + attribute.mid(1), path});
        });
        if (!attribute.isEmpty() && !run(QStringLiteral("chattr"), {attribute, path}))
            QSKIP("chattr is refused here (no such attribute on this file system)");
        struct stat before{};
        QCOMPARE(::lstat(name.constData(), &before), 0);
        {
            KqPlainUser user;
            QVERIFY(user.isSet());
            KQ_Platform_LockFileSystemInfoApi first(dir.path());
            KQ_Platform_LockFileSystemInfoApi second(dir.path());
            QVERIFY(!first.isInstanceRunning(kName));
            QCOMPARE(first.lockFileError(), error);
            QCOMPARE(first.holdsLock(), error == 0);
            QCOMPARE(second.isInstanceRunning(kName), error == 0);
            QCOMPARE(second.lockFileError(), error);
            if (error == 0) {
                QCOMPARE(KQ_Platform_LockHolder::find(path).pid, qint64(::getpid()));
                first.releaseInstance();
                // Where the file could not be removed (immutable, append-only), it is locked again.
                if (!attribute.isEmpty())
                    QVERIFY(!second.isInstanceRunning(kName));
            }
        }
        if (!attribute.isEmpty() || error != 0) {
            struct stat after{};
            QCOMPARE(::lstat(name.constData(), &after), 0);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_uid, before.st_uid);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(after.st_size, off_t(2));
        }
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
        QCOMPARE(none.lockFileError(), 0);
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

// Locks the file, starts a process of its own that inherits the lock and waits to be killed, tells
// both numbers ("locked <this> <that>") and returns.
int lockAndLeaveItToAChild(const char* file)
{
    const int fd = ::open(file, O_RDWR | O_CREAT, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return 1;
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        for (;;)
            ::pause();
    }
    std::printf("locked %lld %lld\n", static_cast<long long>(::getpid()), static_cast<long long>(child));
    std::fflush(stdout);
    return 0;
}

} // namespace

// "<this test> --hold-lock <folder>": a helper process that takes the lock and waits to be killed.
// "<this test> --hold-lock-in-child <lock file>": one that locks the file, starts a process of its
// own that inherits the lock and waits to be killed, tells both numbers and ends.
// "<this test> --hold-lock-as-zombie <lock file>": one whose child does so, and stays a zombie
// while it waits to be killed.
// "<this test> --keep-open <file>": one that has the file open (without a lock), as "tail -f".
// "<this test> --find <lock file> [<pid>]": tells the holder found ("<pid> <program>"), the kernel's
// list of locks naming that pid as the taker when one is given.
KQ_TEST_ENTRY(argc, argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock-in-child") == 0)
        return lockAndLeaveItToAChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock-as-zombie") == 0) {
        const pid_t taker = ::fork();
        if (taker < 0)
            return 1;
        if (taker == 0)
            ::_exit(lockAndLeaveItToAChild(argv[2]));
        // Never waited for: the taker stays a zombie.
        for (;;)
            ::pause();
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--find") == 0) {
        // The holder named, with the kernel's list of locks naming that number as the taker when
        // one is given.
        const QString path = QString::fromLocal8Bit(argv[2]);
        QByteArray locks = KqFileBytes::read(QStringLiteral("/proc/locks"));
        struct stat info{};
        if (argc == 4 && ::stat(argv[2], &info) == 0) {
            locks = QStringLiteral("1: FLOCK  ADVISORY  WRITE %1 %2:%3:%4 0 EOF\n")
                        .arg(QString::fromLatin1(argv[3]))
                        .arg(major(info.st_dev), 2, 16, QLatin1Char('0'))
                        .arg(minor(info.st_dev), 2, 16, QLatin1Char('0'))
                        .arg(info.st_ino)
                        .toLatin1();
        }
        const KQ_Platform_LockHolder::Holder holder = KQ_Platform_LockHolder::find(path, locks);
        std::printf("%lld %s\n", static_cast<long long>(holder.pid), holder.program.toLocal8Bit().constData());
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--keep-open") == 0) {
        if (::open(argv[2], O_RDONLY) < 0)
            return 1;
        std::printf("open\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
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
