#include "kq_platform_lockfilesysteminfoapi.h"

#include "kq_platform_privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What QLockFile cannot judge stale, since it names no owner: a lock file cut short or left empty
// (a kill or a full disk while it was written), one made by hand, or something else at its name.
// A live QLockFile holds an flock() on its file from the moment it makes it, so a file that no
// process holds is no one's lock. It is removed (a link: only the link) or, when it is no file,
// set aside as it is; true when the name is free again.
bool clearUnheldLock(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT;
    if (S_ISLNK(info.st_mode))
        return ::unlink(name.constData()) == 0;
    if (!S_ISREG(info.st_mode)) {
        const QString kept = KQ_Platform_PrivateFiles::setAside(path, {}, QDateTime::currentDateTime());
        if (!kept.isEmpty())
            qWarning("the instance lock %s was no file; kept as %s", name.constData(), qPrintable(kept));
        return !kept.isEmpty();
    }
    // A client starting at this very moment makes its file and locks it a moment later.
    const qint64 ageMs = QDateTime::currentMSecsSinceEpoch() - (qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000);
    if (ageMs >= 0 && ageMs < 1000)
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    if (held)
        return false;
    qWarning("the instance lock %s named no running client; it is taken over", name.constData());
    return ::unlink(name.constData()) == 0;
}

} // namespace

KQ_Platform_LockFileSystemInfoApi::KQ_Platform_LockFileSystemInfoApi(const QString& directory)
    : m_directory(QDir::fromNativeSeparators(directory))
{
}

KQ_Platform_LockFileSystemInfoApi::~KQ_Platform_LockFileSystemInfoApi()
{
    KQ_Platform_LockFileSystemInfoApi::releaseInstance();
}

QString KQ_Platform_LockFileSystemInfoApi::lockFilePath(const QString& name) const
{
    return m_directory + QLatin1Char('/') + name + QStringLiteral(".lock");
}

bool KQ_Platform_LockFileSystemInfoApi::holdsLock() const
{
    return m_lock && m_lock->isLocked();
}

bool KQ_Platform_LockFileSystemInfoApi::isInstanceRunning(QString name)
{
    if (holdsLock())
        return false;
    const QString path = lockFilePath(name);
    auto lock = std::make_unique<QLockFile>(path);
    // Never stale by age: a running client may hold the lock for weeks. A lock whose owner
    // process is gone is still recognised and taken over.
    lock->setStaleLockTime(0);
    // QLockFile would read a fifo at the name and wait for a writer for ever.
    const QFileInfo found(path);
    if (found.isSymLink() || (found.exists() && !found.isFile()))
        clearUnheldLock(path);
    bool locked = lock->tryLock(0);
    if (!locked && lock->error() == QLockFile::LockFailedError && clearUnheldLock(path))
        locked = lock->tryLock(0);
    if (locked) {
        // QLockFile makes the file with the mode the umask leaves.
        KQ_Platform_PrivateFiles::restrict(path);
        m_lock = std::move(lock);
        return false;
    }
    // Only a lock held by a live process means another instance; a folder we cannot write
    // counts as none running.
    return lock->error() == QLockFile::LockFailedError;
}

void KQ_Platform_LockFileSystemInfoApi::releaseInstance()
{
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}
