// The rights the workbook reader keeps: a child that entered the sandbox reads and writes the
// descriptors it keeps and nothing more (those it was left by mistake are closed) (no file opened, no socket, no process, no exec, no byte
// written to a file, no executable memory, no signal to another process, no environment); the
// reader process itself is in it before it reads the first byte of the workbook.
#include "kq_contact_readersandbox.h"
#include "kq_contact_xlsprocess.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A file the child was left open by mistake: which file it is, and the highest descriptor number
// the child starts with (fork() gives it the parent's table, number for number).
struct Inherited
{
    dev_t device = 0;
    ino_t inode = 0;
    int highest = -1;
};

// The child's descriptor that is that file, or -1. Asked of each number by what it refers to, not
// whether the number is open: what the child opens after the close (the sanitizer's pipes to its
// symbolizer) takes the lowest numbers free, that file's among them.
int descriptorOf(const Inherited& file)
{
    for (int fd = 0; fd <= file.highest; ++fd) {
        struct stat status;
        if (fstat(fd, &status) == 0 && status.st_dev == file.device && status.st_ino == file.inode)
            return fd;
    }
    return -1;
}

// In the forked child: enters the sandbox, then tries each thing and writes one word per try to
// report ("yes" when it could, else the error's name). Only system calls and the C library's
// plain functions here: the parent's other threads are not in the child.
[[noreturn]] void tryEverything(int report, int readable, int writable, const Inherited& inherited, const char* existing)
{
    std::signal(SIGXFSZ, SIG_IGN);   // a write past the file size limit fails instead of ending it
    const bool filtered = KQ_Contact_ReaderSandbox::enter(30, qint64(1) << 30, {report, readable, writable});
    char out[512];
    int used = std::snprintf(out, sizeof out, "filter %s;", filtered ? "yes" : "no");
    const auto tell = [&](const char* what, bool could) {
        used += std::snprintf(out + used, sizeof out - size_t(used), " %s %s", what, could ? "yes" : strerrorname_np(errno));
    };
    char byte = 0;
    tell("read", read(readable, &byte, 1) == 1 && byte == 'a');
    used += std::snprintf(out + used, sizeof out - size_t(used), " inherited %s", descriptorOf(inherited) >= 0 ? "kept" : "closed");
    tell("open", open(existing, O_RDONLY) >= 0);
    tell("create", open("/tmp/kq-sandbox-created", O_WRONLY | O_CREAT, 0600) >= 0);
    tell("socket", socket(AF_INET, SOCK_STREAM, 0) >= 0);
    char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
    tell("exec", execve("/bin/true", arguments, arguments + 1) == 0);
    const pid_t forked = fork();
    if (forked == 0)
        _exit(0);
    tell("fork", forked > 0);
    tell("write", write(writable, "x", 1) == 1);
    void* code = mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    tell("exec-memory", code != MAP_FAILED);
    void* data = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    tell("memory", data != MAP_FAILED);
    tell("make-executable", data != MAP_FAILED && mprotect(data, 4096, PROT_READ | PROT_EXEC) == 0);
    tell("signal-parent", kill(getppid(), 0) == 0);
    errno = ENOENT;
    tell("environment", std::getenv("HOME") != nullptr);
    used += std::snprintf(out + used, sizeof out - size_t(used), "\n");
    const bool sent = write(report, out, size_t(used)) == used;
    _exit(sent ? 0 : 1);
}

} // namespace

class TestContactReaderSandbox : public QObject
{
    Q_OBJECT

private slots:
    void childKeepsOnlyItsDescriptors();
    void readerIsInItBeforeReading();
};

void TestContactReaderSandbox::childKeepsOnlyItsDescriptors()
{
    QTemporaryDir dir;
    const QString readablePath = dir.filePath(QStringLiteral("readable"));
    QFile file(readablePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    file.close();
    const QByteArray readableName = QFile::encodeName(readablePath);
    const int readable = open(readableName.constData(), O_RDONLY);
    const int writable = open(QFile::encodeName(dir.filePath(QStringLiteral("written"))).constData(), O_WRONLY | O_CREAT, 0600);
    // Left open by mistake, not kept: closed. A file of its own, that no kept descriptor is.
    const int inherited = open(QFile::encodeName(dir.filePath(QStringLiteral("inherited"))).constData(), O_RDONLY | O_CREAT, 0600);
    QVERIFY(readable >= 0 && writable >= 0 && inherited >= 0);
    int report[2];
    QCOMPARE(pipe(report), 0);
    Inherited left;
    struct stat leftFile;
    QCOMPARE(fstat(inherited, &leftFile), 0);
    left.device = leftFile.st_dev;
    left.inode = leftFile.st_ino;
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        left.highest = qMax(left.highest, fd.toInt());
    QVERIFY(left.highest >= report[1]);
    qputenv("HOME", "/home/someone");
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(report[0]);
        tryEverything(report[1], readable, writable, left, readableName.constData());
    }
    close(report[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t got; (got = read(report[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(report[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    close(readable);
    close(writable);
    close(inherited);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(status)));
    QCOMPARE(QString::fromLatin1(said),
             QStringLiteral("filter yes; read yes inherited closed open EPERM create EPERM socket EPERM exec EPERM fork EPERM write EFBIG "
                            "exec-memory EPERM memory yes make-executable EPERM signal-parent EPERM environment ENOENT\n"));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/kq-sandbox-created")));
    QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("written"))).size(), 0);
}

// The reader given a pipe that stays empty as its workbook waits in its first read of it: by
// then it is in the sandbox, with the limits that leave it no descriptor more and no file to
// write. It ends, having read nothing, once the pipe closes.
void TestContactReaderSandbox::readerIsInItBeforeReading()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("workbook"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Held open for writing, so that the reader's open does not wait and its reads find no end.
    const int writer = open(QFile::encodeName(fifo).constData(), O_RDWR | O_CLOEXEC);
    QVERIFY(writer >= 0);
    QProcess reader;
    reader.setProgram(KQ_Contact_XlsProcess::readerPath());
    reader.setArguments({QStringLiteral("联系人")});
    reader.setStandardInputFile(fifo);
    reader.start();
    QVERIFY(reader.waitForStarted());
    const QString proc = QStringLiteral("/proc/%1/").arg(reader.processId());
    const auto field = [&proc](const char* file, const QByteArray& name) {
        QFile status(proc + QLatin1String(file));
        if (!status.open(QIODevice::ReadOnly))
            return QByteArray();
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(name))
                return line.mid(name.size()).simplified();
        return QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(field("status", "Seccomp:"), QByteArray("2"), 20000);
    QCOMPARE(field("status", "NoNewPrivs:"), QByteArray("1"));
    QCOMPARE(field("limits", "Max open files"), QByteArray("0 0 files"));
    QCOMPARE(field("limits", "Max file size"), QByteArray("0 0 bytes"));
    QCOMPARE(field("limits", "Max core file size"), QByteArray("0 0 bytes"));
    QCOMPARE(reader.state(), QProcess::Running);
    close(writer);
    QVERIFY(reader.waitForFinished(20000));
    QCOMPARE(reader.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reader.exitCode(), 1);
    QVERIFY(reader.readAllStandardOutput().isEmpty());
}

KQ_TEST_MAIN(TestContactReaderSandbox)
#include "tst_contactreadersandbox.moc"
