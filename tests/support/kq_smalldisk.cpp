/*
 * Puts the process in its own mount namespace, then mounts size-limited tmpfs disks there.
 * enterOwnMounts() leaves its outcome in ownMounts(), and each constructor reads that before it
 * mounts, so the call has to come first. fillLeaving() and freeSpace() share one filler file,
 * whose size decides how much room is left.
 */
#include "kq_smalldisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// One reason for the whole process: empty means mounting is possible, and the initial text covers
// a disk made without calling enterOwnMounts().
QString& ownMounts()
{
    static QString why = QStringLiteral("the test did not ask for mounts of its own before its application started");
    return why;
}

QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

constexpr const char* FillName = ".kq-small-disk-fill";

} // namespace

QString KqSmallDisk::enterOwnMounts()
{
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return ownMounts() = systemError("unshare(CLONE_NEWNS)");
    } else {
        // A user without the right to mount gets it in a user namespace of its own, where it is
        // still itself: its own user and group map to themselves.
        const QByteArray uid = QByteArray::number(::geteuid());
        // Both ids are read before unshare(), because in a new user namespace they show as the
        // overflow id until the maps are written.
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return ownMounts() = systemError("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
        // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
        // this comes before the maps.
        writeProcFile("/proc/self/setgroups", "deny");
        // Each map is one line of inside id, outside id and count: user 1000 writes "1000 1000 1".
        if (!writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1\n") || !writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1\n"))
            return ownMounts() = systemError("the user namespace's maps");
    }
    // Nothing mounted here may reach the system's mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return ownMounts() = systemError("mount --make-rprivate /");
    return ownMounts() = QString();
}

KqSmallDisk::KqSmallDisk(const QString& folder, qint64 bytes)
    : m_folder(QDir::cleanPath(folder))
{
    if (!ownMounts().isEmpty()) {
        m_unusable = ownMounts();
        return;
    }
    if (!QDir().mkpath(m_folder)) {
        m_unusable = QStringLiteral("the folder %1 cannot be made").arg(m_folder);
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_unusable = systemError("mount -t tmpfs");
        return;
    }
    m_mounted = true;
}

KqSmallDisk::~KqSmallDisk()
{
    // A file the client still holds open keeps the disk busy: it goes once that is closed.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

qint64 KqSmallDisk::available() const
{
    struct statvfs disk{};
    if (!m_mounted || ::statvfs(QFile::encodeName(m_folder).constData(), &disk) != 0)
        return -1;
    // f_bavail counts blocks of f_frsize bytes: 256 blocks of 4096 make 1048576.
    return qint64(disk.f_bavail) * qint64(disk.f_frsize);
}

bool KqSmallDisk::fillLeaving(qint64 free)
{
    const qint64 now = available();
    if (now < 0)
        return false;
    // A disk already this full counts as done; nothing is removed to get back up to free.
    if (now <= free)
        return true;
    QFile fill(m_folder + QLatin1Char('/') + QLatin1String(FillName));
    if (!fill.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(64 * 1024, 'x');
    // With 204800 bytes available and free at 50000, left starts at 154800 and the writes are
    // 65536, 65536 and 23728 bytes.
    for (qint64 left = now - free; left > 0;) {
        const qint64 n = fill.write(block.constData(), qMin(left, qint64(block.size())));
        if (n <= 0)
            return false;
        left -= n;
    }
    fill.close();
    // Measured after close() has flushed the file. tmpfs hands out whole pages, so slightly less
    // than free may remain.
    return available() <= free;
}

void KqSmallDisk::freeSpace()
{
    QFile::remove(m_folder + QLatin1Char('/') + QLatin1String(FillName));
}
