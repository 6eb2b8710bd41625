#include "kq_platform_lockfilesysteminfoapi.h"

#include "kq_platform_privatefiles.h"

#include <QDir>
#include <QLockFile>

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
    auto lock = std::make_unique<QLockFile>(lockFilePath(name));
    // Never stale by age: a running client may hold the lock for weeks. A lock whose owner
    // process is gone is still recognised and taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // QLockFile makes the file with the mode the umask leaves.
        KQ_Platform_PrivateFiles::restrict(lockFilePath(name));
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
