#include "kq_platform_lockfilesysteminfoapi.h"

#include "kq_platform_privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rounds of open, lock and look before the lock is taken as another's: a round is repeated only
// when another process changed the name in between (a client ending, or something that was no
// file set aside).
constexpr int kRounds = 16;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int flockRetrying(int fd, int operation)
{
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

int openAs(const QByteArray& name, int access)
{
    int fd = -1;
    do {
        fd = ::open(name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Gives the owner the right to read the file at name when it is a file of this user's (never a
// link's target): true when that was changed.
bool ownerMayRead(const QByteArray& name)
{
    struct stat info{};
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if (::chmod(name.constData(), (info.st_mode & 07777) | S_IRUSR) != 0)
        return false;
    qWarning("the instance lock %s could not be read by its owner (mode %o); it is made readable again", name.constData(),
             unsigned(info.st_mode & 07777));
    return true;
}

// Opens the lock file at its name (never through a link), making it 0600 when it is not there;
// -1 with errno when it cannot be opened. A pipe is opened without waiting for a writer.
int openLockFile(const QByteArray& name)
{
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    // flock() asks nothing of the descriptor's access: a lock file the user cannot write (its
    // mode, another user's, made immutable or append-only, a disk mounted read-only) locks as well
    // opened for reading, one the user may only write opened for writing.
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int error = errno;
        fd = openAs(name, O_RDONLY);
        // The user's own lock file whose mode lets not even its owner read it is made readable
        // again: every client would otherwise find no lock to take, and all of them would run.
        if (fd < 0 && errno == EACCES && ownerMayRead(name))
            fd = openAs(name, O_RDONLY);
        if (fd < 0 && errno == EACCES)
            fd = openAs(name, O_WRONLY);
        // What is told is why the file could not be had at all; a name gone meanwhile is looked
        // at again.
        if (fd < 0 && errno != ENOENT)
            errno = error;
    }
    return fd;
}

// Whether this process may make files in the folder.
bool folderWritable(const QString& directory)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(directory).constData(), R_OK | W_OK | X_OK, AT_EACCESS) == 0;
}

// What no process locks, since it is no file (a link, a folder, a pipe, made by hand), is changed
// while this process holds a lock on the folder, and only when it is still there then: two
// clients meeting it never remove what the other has put in its place. A link is removed (what it
// points to is left as it is); anything else is set aside as it is.
void clearNonFile(const QString& directory, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int folder = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || flockRetrying(folder, LOCK_EX) != 0)
        qWarning("the folder of the instance lock %s cannot be locked: %s", name.constData(), std::strerror(errno));
    struct stat info{};
    if (::lstat(name.constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) {
            qWarning("the instance lock %s was a link; it is removed, what it pointed to is left as it is", name.constData());
            ::unlink(name.constData());
        } else if (!S_ISREG(info.st_mode)) {
            const QString kept = KQ_Platform_PrivateFiles::setAside(path, {}, QDateTime::currentDateTime());
            if (!kept.isEmpty())
                qWarning("the instance lock %s was no file; kept as %s", name.constData(), qPrintable(kept));
        }
    }
    if (folder >= 0)
        ::close(folder);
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
    return m_fd >= 0;
}

int KQ_Platform_LockFileSystemInfoApi::lockFileError() const
{
    return m_error;
}

bool KQ_Platform_LockFileSystemInfoApi::isInstanceRunning(QString name)
{
    m_error = 0;
    if (holdsLock())
        return false;
    const QString path = lockFilePath(name);
    const QByteArray file = QFile::encodeName(path);
    for (int round = 0; round < kRounds; ++round) {
        const int fd = openLockFile(file);
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP || error == EISDIR || error == ENXIO) {
                clearNonFile(m_directory, path);
                continue;
            }
            struct stat atName{};
            const bool there = ::lstat(file.constData(), &atName) == 0;
            if (there && !S_ISREG(atName.st_mode)) {
                clearNonFile(m_directory, path);
                continue;
            }
            // A file that was there when it was opened and is gone now: a client ending.
            if (error == ENOENT && !there && folderWritable(m_directory))
                continue;
            // Nothing there, in a folder the user cannot write (or none): the start-up tells the
            // user about the folder, and ends.
            if (!there && !folderWritable(m_directory)) {
                qWarning("the instance lock %s cannot be made: %s", file.constData(), std::strerror(error));
                return false;
            }
            // A lock file that cannot be had (another user's that this user may neither read
            // nor write, a full disk): without it nothing keeps a second client off the folder,
            // so the start-up tells the user which file and why, and ends.
            qWarning("the instance lock %s cannot be opened: %s; no client starts without it", file.constData(), std::strerror(error));
            m_error = error;
            return false;
        }
        struct stat opened{};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            clearNonFile(m_directory, path);
            continue;
        }
        if (flockRetrying(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return true;
            // A file system without locks: nothing tells of another client.
            qWarning("the instance lock %s cannot be locked: %s", file.constData(), std::strerror(error));
            return false;
        }
        // Between the open and the lock a client that was ending may have removed the file from
        // its name, and another made a new one there: only the file at the name is the lock.
        struct stat atName{};
        if (::lstat(file.constData(), &atName) != 0 || !sameFile(atName, opened)) {
            ::close(fd);
            continue;
        }
        KQ_Platform_PrivateFiles::restrict(path);
        m_fd = fd;
        m_path = path;
        return false;
    }
    // The name changed under every round: other clients are taking and giving up the lock now.
    return true;
}

void KQ_Platform_LockFileSystemInfoApi::releaseInstance()
{
    if (m_fd < 0)
        return;
    // The name goes while the file is still locked: a process that opened it meanwhile finds, once
    // it has the lock, that the file is no longer at the name, and tries again.
    const QByteArray file = QFile::encodeName(m_path);
    struct stat held{};
    struct stat atName{};
    if (::fstat(m_fd, &held) == 0 && ::lstat(file.constData(), &atName) == 0 && sameFile(held, atName))
        ::unlink(file.constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}
