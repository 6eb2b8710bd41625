#include "kq_platform_lockholder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    // The files of /proc tell a size of 0: read until the end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A lock as the kernel lists it: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF", the device
// numbers hexadecimal. One blocked behind another has "->" after its number and holds nothing.
struct ListedLock
{
    qint64 taker = 0;
    unsigned deviceMajor = 0;
    unsigned deviceMinor = 0;
    quint64 inode = 0;
};

bool heldFlock(const QByteArray& line, ListedLock* lock)
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields.at(1) != "FLOCK")
        return false;
    const QList<QByteArray> file = fields.at(5).split(':');
    if (file.size() != 3)
        return false;
    bool ok[4] = {};
    lock->deviceMajor = file.at(0).toUInt(&ok[0], 16);
    lock->deviceMinor = file.at(1).toUInt(&ok[1], 16);
    lock->inode = file.at(2).toULongLong(&ok[2]);
    lock->taker = fields.at(4).toLongLong(&ok[3]);
    return std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; });
}

// The taker the list names for the flock() on the file: -1 when it lists none, 0 when the taker
// is not known here (another pid namespace's).
qint64 listedTaker(const QByteArray& locks, unsigned deviceMajor, unsigned deviceMinor, quint64 inode)
{
    qint64 found = -1;
    for (const QByteArray& line : locks.split('\n')) {
        ListedLock lock;
        if (heldFlock(line, &lock) && lock.deviceMajor == deviceMajor && lock.deviceMinor == deviceMinor && lock.inode == inode) {
            if (lock.taker > 0)
                return lock.taker;
            found = 0;
        }
    }
    return found;
}

// Whether the process holds an flock() on the file: one of its descriptors leads to it, and the
// kernel lists a lock held through that descriptor (an flock() belongs to the open file, which
// every process that inherited the descriptor shares; another open of the same file, as "tail -f"
// makes, has none). False where that cannot be read: a process of another user, a zombie (its
// descriptors closed), one that has ended.
bool holds(qint64 pid, const struct stat& file)
{
    const QString base = QStringLiteral("/proc/%1/").arg(pid);
    const QDir descriptors(base + QStringLiteral("fd"));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info{};
        if (::stat(QFile::encodeName(descriptors.filePath(fd)).constData(), &info) != 0 || info.st_dev != file.st_dev
            || info.st_ino != file.st_ino)
            continue;
        for (const QByteArray& line : readProcFile(base + QStringLiteral("fdinfo/") + fd).split('\n')) {
            ListedLock lock;
            if (line.startsWith("lock:") && heldFlock(line.mid(5), &lock))
                return true;
        }
    }
    return false;
}

// The first process (by number) seen to hold an flock() on the file; 0 when none.
qint64 heldBy(const struct stat& file)
{
    QList<qint64> pids;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number)
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    for (qint64 pid : pids)
        if (holds(pid, file))
            return pid;
    return 0;
}

} // namespace

qint64 KQ_Platform_LockHolder::holderIn(const QByteArray& locks, unsigned deviceMajor, unsigned deviceMinor, quint64 inode)
{
    return std::max<qint64>(0, listedTaker(locks, deviceMajor, deviceMinor, inode));
}

KQ_Platform_LockHolder::Holder KQ_Platform_LockHolder::find(const QString& path)
{
    return find(path, readProcFile(QStringLiteral("/proc/locks")));
}

KQ_Platform_LockHolder::Holder KQ_Platform_LockHolder::find(const QString& path, const QByteArray& locks)
{
    Holder holder;
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return holder;
    const qint64 taker = listedTaker(locks, major(info.st_dev), minor(info.st_dev), info.st_ino);
    // Not locked: nobody to name.
    if (taker < 0)
        return holder;
    // The taker while it still holds the lock; else a process that does (the program that
    // "flock FILE program" started, say), never one that merely has the number or the file open.
    holder.pid = taker > 0 && holds(taker, info) ? taker : heldBy(info);
    if (holder.pid <= 0)
        return holder;
    // The program as started (its first argument), else the kernel's short name of it.
    const QByteArray commandLine = readProcFile(QStringLiteral("/proc/%1/cmdline").arg(holder.pid));
    const QByteArray program = commandLine.left(commandLine.indexOf('\0'));
    holder.program = program.isEmpty() ? QString::fromUtf8(readProcFile(QStringLiteral("/proc/%1/comm").arg(holder.pid))).trimmed()
                                       : QFileInfo(QFile::decodeName(program)).fileName();
    return holder;
}
