// The single-instance lock file (held, refused, released, taken over from a killed process) and
// the request to end from outside (SIGTERM) arriving as a Qt signal.

#include "kq_platform_lockfilesysteminfoapi.h"
#include "kq_platform_terminationsignal.h"
#include "kq_testenv.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstring>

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
