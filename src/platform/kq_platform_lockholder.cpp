#include "kq_platform_lockholder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray readProcFile(const QString& path)
{
    QFile file(path);
    // The files of /proc tell a size of 0: read until the end.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the process has the file open (one of its descriptors leads to it).
bool hasOpen(qint64 pid, const struct stat& file)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat info{};
        if (::stat(QFile::encodeName(descriptors.filePath(fd)).constData(), &info) == 0 && info.st_dev == file.st_dev
            && info.st_ino == file.st_ino)
            return true;
    }
    return false;
}

// The first process (by number) other than this one that has the file open; 0 when none can be
// seen.
qint64 openedBy(const struct stat& file)
{
    QList<qint64> pids;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number && pid != ::getpid())
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    for (qint64 pid : pids)
        if (hasOpen(pid, file))
            return pid;
    return 0;
}

} // namespace

qint64 KQ_Platform_LockHolder::holderIn(const QByteArray& locks, unsigned deviceMajor, unsigned deviceMinor, quint64 inode)
{
    // A line: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; one blocked behind another has
    // "->" after its number and is not a holder.
    for (const QByteArray& line : locks.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        const QList<QByteArray> file = fields.at(5).split(':');
        if (file.size() != 3)
            continue;
        bool ok = true;
        bool all = true;
        const unsigned major = file.at(0).toUInt(&ok, 16);
        all = all && ok;
        const unsigned minor = file.at(1).toUInt(&ok, 16);
        all = all && ok;
        const quint64 node = file.at(2).toULongLong(&ok);
        all = all && ok;
        const qint64 pid = fields.at(4).toLongLong(&ok);
        if (all && ok && major == deviceMajor && minor == deviceMinor && node == inode && pid > 0)
            return pid;
    }
    return 0;
}

KQ_Platform_LockHolder::Holder KQ_Platform_LockHolder::find(const QString& path)
{
    Holder holder;
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return holder;
    holder.pid = holderIn(readProcFile(QStringLiteral("/proc/locks")), major(info.st_dev), minor(info.st_dev), info.st_ino);
    if (holder.pid <= 0)
        return holder;
    // The kernel lists the process that took the lock; once that one has ended, the lock is held
    // by whoever inherited its descriptor (the program a "flock FILE program" started, say): the
    // process to end is one that still has the file open.
    const QFileInfo descriptors(QStringLiteral("/proc/%1/fd").arg(holder.pid));
    // Another user's process, whose descriptors cannot be read, is taken as the kernel lists it.
    if (!descriptors.exists() || (descriptors.isReadable() && !hasOpen(holder.pid, info)))
        holder.pid = openedBy(info);
    if (holder.pid <= 0)
        return holder;
    // The program as started (its first argument), else the kernel's short name of it.
    const QByteArray commandLine = readProcFile(QStringLiteral("/proc/%1/cmdline").arg(holder.pid));
    const QByteArray program = commandLine.left(commandLine.indexOf('\0'));
    holder.program = program.isEmpty() ? QString::fromUtf8(readProcFile(QStringLiteral("/proc/%1/comm").arg(holder.pid))).trimmed()
                                       : QFileInfo(QFile::decodeName(program)).fileName();
    return holder;
}
