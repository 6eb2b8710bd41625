/*
 * Checks the crash handler by crashing real processes, and the numbering of the dumps by calling
 * rotateCrashDumps() on prepared folders. For a crash, crashChild() starts this same executable
 * with two environment variables set. The static initializer of g_crashChild sees them, installs
 * the handler and raises the signal before main(), so no test runs in the child. The parent then
 * compares how the child ended and what dump it left. The rotation rows need no child: they write
 * files of known age and compare names and contents afterwards.
 */
#include "kq_platform_crashdump.h"
#include "kq_testenv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Started again as a child with KQ_CRASH_DIR set, this executable installs the handler before
// main() and dies of the signal named by KQ_CRASH_SIGNAL.
const bool g_crashChild = [] {
    const char* dir = std::getenv("KQ_CRASH_DIR");
    const char* sig = std::getenv("KQ_CRASH_SIGNAL");
    // An ordinary run lacks the variables and goes on to main(); with both set, the lambda does
    // not return.
    if (!dir || !sig)
        return false;
    // The limit applies to the child alone, so its deliberate crash leaves no core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    installCrashHandler(QString::fromLocal8Bit(dir));
    if (std::strcmp(sig, "SIGSEGV") == 0) {
        // Volatile keeps the compiler from dropping a store whose result is not read.
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(sig, "SIGABRT") == 0) {
        std::abort();
    } else if (std::strcmp(sig, "SIGFPE") == 0) {
        raise(SIGFPE);
    } else if (std::strcmp(sig, "SIGILL") == 0) {
        raise(SIGILL);
    } else if (std::strcmp(sig, "SIGBUS") == 0) {
        raise(SIGBUS);
    }
    // Reached when the name is unknown or raise() returns because the signal did not end the
    // process. The parent then sees a normal exit with 0, and its CrashExit check fails.
    _exit(0);
}();

struct ChildResult {
    QProcess::ExitStatus status;
    int code;
};

// Runs one child to its end, waiting at most 60 seconds. After a crash on Unix, QProcess gives the
// signal's number as the exit code, which is what the callers compare.
ChildResult crashChild(const QString& dir, const QString& signalName)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KQ_CRASH_DIR"), dir);
    env.insert(QStringLiteral("KQ_CRASH_SIGNAL"), signalName);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral(KQ_TEST_NAME), QStringLiteral("-silent")});
    child.waitForFinished(60000);
    return {child.exitStatus(), child.exitCode()};
}

// A file that cannot be opened reads as empty, so a missing dump fails the content checks of the
// callers.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeDump(const QDir& dir, const QString& name, const QString& content, int ageSeconds)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
    file.flush(); // a later flush would stamp the file with the current time
    file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

} // namespace

class TestCrashDump : public QObject
{
    Q_OBJECT
private slots:
    void crashWritesDump_data();
    void crashWritesDump();
    void nextStartNumbersTheDump();
    void unwritableFolder();
    void rotation_data();
    void rotation();
};

void TestCrashDump::crashWritesDump_data()
{
    QTest::addColumn<QString>("signalName");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("segmentation fault") << "SIGSEGV" << SIGSEGV;
    QTest::newRow("abort") << "SIGABRT" << SIGABRT;
    QTest::newRow("arithmetic") << "SIGFPE" << SIGFPE;
    QTest::newRow("illegal instruction") << "SIGILL" << SIGILL;
    QTest::newRow("bus error") << "SIGBUS" << SIGBUS;
}

void TestCrashDump::crashWritesDump()
{
    QFETCH(QString, signalName);
    QFETCH(int, signalNumber);
    QVERIFY(!g_crashChild);
    QTemporaryDir dir;
    const ChildResult result = crashChild(dir.path(), signalName);
    QCOMPARE(result.status, QProcess::CrashExit);
    QCOMPARE(result.code, signalNumber); // ended by the signal it caught

    const QString dump = readFile(crashDumpPath(dir.path()));
    // With SIGSEGV as 11, as on Linux, the line looked for is "signal: 11 (SIGSEGV)"; on failure
    // the whole dump is printed.
    QVERIFY2(dump.contains(QStringLiteral("signal: %1 (%2)").arg(signalNumber).arg(signalName)), qPrintable(dump));
    QVERIFY(dump.contains(QStringLiteral("backtrace:\n")));
    // Two line ends after the heading mean at least two complete lines of backtrace, so a heading
    // alone does not pass.
    QVERIFY(dump.section(QStringLiteral("backtrace:\n"), 1).count(QLatin1Char('\n')) >= 2);
    // QFileDevice keeps its permission flags in hexadecimal digits: 0x0070 is the group, 0x0007
    // the others. Neither may have any right to the dump.
    QCOMPARE(QFileInfo(crashDumpPath(dir.path())).permissions() & 0x0077, QFileDevice::Permissions());
}

void TestCrashDump::nextStartNumbersTheDump()
{
    QTemporaryDir dir;
    QCOMPARE(crashChild(dir.path(), QStringLiteral("SIGSEGV")).status, QProcess::CrashExit);
    // Read before the second child starts, as that start moves the dump to its numbered name.
    const QString first = readFile(crashDumpPath(dir.path()));
    // The next run numbers the dump at its start, then crashes again.
    QCOMPARE(crashChild(dir.path(), QStringLiteral("SIGABRT")).status, QProcess::CrashExit);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("trelvane0.dmp"))), first);
    QVERIFY(readFile(crashDumpPath(dir.path())).contains(QStringLiteral("SIGABRT")));
}

void TestCrashDump::unwritableFolder()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("no/such/folder"));
    const ChildResult result = crashChild(missing, QStringLiteral("SIGSEGV"));
    QCOMPARE(result.status, QProcess::CrashExit);
    QCOMPARE(result.code, SIGSEGV);
    // Looks at the topmost missing folder, so even a partly created path would be noticed.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("no"))));
}

void TestCrashDump::rotation_data()
{
    QTest::addColumn<QStringList>("existing"); // numbered dumps, oldest first; the content is the name
    QTest::addColumn<QStringList>("expected"); // "name=content" after the fresh dump is numbered

    QTest::newRow("first crash") << QStringList() << QStringList{"trelvane0.dmp=fresh"};
    // Below five numbered dumps nothing is dropped: the fresh one takes the lowest free number,
    // here 4.
    QTest::newRow("fifth crash") << QStringList{"trelvane0.dmp", "trelvane1.dmp", "trelvane2.dmp", "trelvane3.dmp"}
                                 << QStringList{"trelvane0.dmp=trelvane0.dmp", "trelvane1.dmp=trelvane1.dmp",
                                                "trelvane2.dmp=trelvane2.dmp", "trelvane3.dmp=trelvane3.dmp",
                                                "trelvane4.dmp=fresh"};
    // With five present the oldest content goes, each other dump takes the name of the next older
    // one, and the fresh dump gets the name the newest had.
    QTest::newRow("sixth crash")
        << QStringList{"trelvane0.dmp", "trelvane1.dmp", "trelvane2.dmp", "trelvane3.dmp", "trelvane4.dmp"}
        << QStringList{"trelvane0.dmp=trelvane1.dmp", "trelvane1.dmp=trelvane2.dmp", "trelvane2.dmp=trelvane3.dmp",
                       "trelvane3.dmp=trelvane4.dmp", "trelvane4.dmp=fresh"};
    // Names follow the age, not the digit.
    QTest::newRow("sixth crash, numbers out of order")
        << QStringList{"trelvane3.dmp", "trelvane0.dmp", "trelvane4.dmp", "trelvane1.dmp", "trelvane2.dmp"}
        << QStringList{"trelvane3.dmp=trelvane0.dmp", "trelvane0.dmp=trelvane4.dmp", "trelvane4.dmp=trelvane1.dmp",
                       "trelvane1.dmp=trelvane2.dmp", "trelvane2.dmp=fresh"};
    // X fills the one-character place of the digit, so this folder already holds five and the
    // oldest is dropped.
    QTest::newRow("a stray one-character name counts")
        << QStringList{"trelvane0.dmp", "trelvane1.dmp", "trelvane2.dmp", "trelvane3.dmp", "trelvaneX.dmp"}
        << QStringList{"trelvane0.dmp=trelvane1.dmp", "trelvane1.dmp=trelvane2.dmp", "trelvane2.dmp=trelvane3.dmp",
                       "trelvane3.dmp=trelvaneX.dmp", "trelvaneX.dmp=fresh"};
    // A gap: the count (2) names a dump that exists, and the next crash would overwrite the fresh one.
    QTest::newRow("gap in the numbers")
        << QStringList{"trelvane0.dmp", "trelvane2.dmp"}
        << QStringList{"trelvane0.dmp=trelvane0.dmp", "trelvane1.dmp=fresh", "trelvane2.dmp=trelvane2.dmp"};
    // One dump is present, but 0 is free, so the fresh one becomes trelvane0.dmp and number 4
    // stays untouched.
    QTest::newRow("only the last number left")
        << QStringList{"trelvane4.dmp"} << QStringList{"trelvane0.dmp=fresh", "trelvane4.dmp=trelvane4.dmp"};
    QTest::newRow("longer names do not count")
        << QStringList{"trelvane10.dmp", "trelvane.dmp.old"}
        << QStringList{"trelvane0.dmp=fresh", "trelvane10.dmp=trelvane10.dmp", "trelvane.dmp.old=trelvane.dmp.old"};
}

void TestCrashDump::rotation()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    QTemporaryDir tmp;
    QDir dir(tmp.path());
    // Five names get ages of 500, 400, 300, 200 and 100 seconds, in list order. Each file holds
    // its own first name, which shows afterwards where its content went.
    for (int i = 0; i < existing.size(); ++i)
        writeDump(dir, existing.at(i), existing.at(i), 100 * (existing.size() - i));
    writeDump(dir, QStringLiteral("trelvane.dmp"), QStringLiteral("fresh"), 0);

    rotateCrashDumps(tmp.path());

    QStringList actual;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        actual << name + QLatin1Char('=') + readFile(dir.filePath(name));
    // Some rows list their results by age, while the folder is read by name; sorting makes the two
    // comparable.
    expected.sort();
    QCOMPARE(actual, expected);
}

KQ_TEST_MAIN(TestCrashDump)
#include "tst_kq_platform_crashdump.moc"
