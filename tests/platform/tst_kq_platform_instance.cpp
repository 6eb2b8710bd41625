// The single-instance lock file (held, refused, released, taken over from a killed process) and
// the request to end from outside (SIGTERM) arriving as a Qt signal.

#include "kq_platform_lockfilesysteminfoapi.h"
#include "kq_platform_terminationsignal.h"
#include "kq_testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstring>
#include <sys/stat.h>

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
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(api.lockFilePath(kName)));
        QVERIFY(!api.isInstanceRunning(kName));
        QVERIFY(api.holdsLock());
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

// "<this test> --hold-lock <folder>": a helper process that takes the lock and waits to be killed.
KQ_TEST_ENTRY(argc, argv)
{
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
