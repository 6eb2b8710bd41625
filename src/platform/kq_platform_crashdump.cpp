#include "kq_platform_crashdump.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kCaughtSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr int kMaxNumberedDumps = 5;
constexpr int kMaxFrames = 64;

// Filled once at installation: the handler must not allocate or touch Qt.
char g_dumpPath[4096] = {0};

const char* signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGBUS: return "SIGBUS";
    default: return "signal";
    }
}

void writeText(int fd, const char* text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

// Unsigned number in the given base, without allocation.
void writeNumber(int fd, unsigned long long value, unsigned base)
{
    char digits[32];
    int i = int(sizeof digits) - 1;
    digits[i] = '\0';
    do {
        const unsigned d = unsigned(value % base);
        digits[--i] = char(d < 10 ? '0' + d : 'a' + d - 10);
        value /= base;
    } while (value != 0 && i > 0);
    writeText(fd, digits + i);
}

QString numberedDumpName(const QString& number)
{
    return QLatin1String(kCrashDumpBaseName) + number + QStringLiteral(".dmp");
}

void renameOrLog(const QString& from, const QString& to)
{
    if (!QFile::rename(from, to))
        qDebug() << "Fail to rename new dump file!";
}

} // namespace

QString crashDumpPath(const QString& dumpDirectory)
{
    return QDir::toNativeSeparators(dumpDirectory + QLatin1Char('/') + numberedDumpName(QString()));
}

bool installCrashHandler(const QString& dumpDirectory)
{
    if (QFileInfo::exists(crashDumpPath(dumpDirectory)))
        rotateCrashDumps(dumpDirectory);

    const QByteArray path = QFile::encodeName(crashDumpPath(dumpDirectory));
    if (path.size() >= int(sizeof g_dumpPath))
        return false;
    std::memcpy(g_dumpPath, path.constData(), size_t(path.size()) + 1);

    // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
    void* frame[1];
    ::backtrace(frame, 1);

    // A stack overflow leaves no room on the faulting stack: handle signals on a stack of our own.
    static void* altStack = nullptr;
    if (!altStack) {
        const size_t size = std::max<size_t>(size_t(SIGSTKSZ), 64 * 1024);
        altStack = std::malloc(size);
        if (!altStack)
            return false;
        stack_t ss{};
        ss.ss_sp = altStack;
        ss.ss_size = size;
        ss.ss_flags = 0;
        if (::sigaltstack(&ss, nullptr) != 0)
            return false;
    }

    struct sigaction action{};
    action.sa_sigaction = topLevelExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    bool ok = true;
    for (int sig : kCaughtSignals)
        ok = ::sigaction(sig, &action, nullptr) == 0 && ok;
    return ok;
}

void topLevelExceptionFilter(int signalNumber, siginfo_t* info, void*)
{
    writeCrashDump(g_dumpPath, signalNumber, info);
    // End the process with the signal it caught (its default action), never return to the fault.
    struct sigaction dfl{};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(signalNumber, &dfl, nullptr);
    ::raise(signalNumber);
}

void writeCrashDump(const char* path, int signalNumber, const siginfo_t* info)
{
    if (!path || !*path)
        return;
    // A dump of its own at the name, with the calls a signal handler may make: the name is freed
    // and made anew (the next start numbers it, trelvane0.dmp ...).
    ::unlink(path);
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    writeText(fd, "Calvrenna crash dump\nsignal: ");
    writeNumber(fd, unsigned(signalNumber), 10);
    writeText(fd, " (");
    writeText(fd, signalName(signalNumber));
    writeText(fd, ")\n");
    if (info) {
        writeText(fd, "code: ");
        writeNumber(fd, unsigned(info->si_code), 10);
        writeText(fd, "\naddress: 0x");
        writeNumber(fd, reinterpret_cast<unsigned long long>(info->si_addr), 16);
        writeText(fd, "\n");
    }
    writeText(fd, "pid: ");
    writeNumber(fd, unsigned(::getpid()), 10);
    writeText(fd, "\nbacktrace:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void rotateCrashDumps(const QString& dumpDirectory)
{
    QDir dir(dumpDirectory);
    const QString fresh = dir.filePath(numberedDumpName(QString()));
    const QStringList entries =
        dir.entryList({numberedDumpName(QStringLiteral("?"))}, QDir::Files, QDir::Time);
    const int n = int(entries.size());

    if (n < kMaxNumberedDumps) {
        // The first free number: with a gap (0 and 2 left) the count names a dump that exists.
        for (int i = 0; i < kMaxNumberedDumps; ++i) {
            const QString name = dir.filePath(numberedDumpName(QString::number(i)));
            if (!QFileInfo::exists(name)) {
                renameOrLog(fresh, name);
                return;
            }
        }
    }
    // Newest first: drop the oldest, each dump takes the name of the next older one, and the
    // fresh dump takes the newest's old name.
    QFile::remove(dir.filePath(entries.at(n - 1)));
    for (int i = n - 2; i >= 0; --i)
        renameOrLog(dir.filePath(entries.at(i)), dir.filePath(entries.at(i + 1)));
    renameOrLog(fresh, dir.filePath(entries.at(0)));
}
