#pragma once

#include "kq_systembaseinfoapi.h"

#include <QString>

#include <memory>

class QLockFile;

// The single-instance lock as a lock file "<name>.lock" in a folder (the data directory). A lock
// left behind by a process that was killed does not block: the file names its owner, and a
// lock whose owner no longer runs is taken over, as is a lock file no running process holds
// (empty, cut short or made by hand); a folder or other non-file at its name is set aside.
class KQ_Platform_LockFileSystemInfoApi : public KQ_SystemBaseInfoApi
{
public:
    explicit KQ_Platform_LockFileSystemInfoApi(const QString& directory);
    ~KQ_Platform_LockFileSystemInfoApi() override;

    bool isInstanceRunning(QString name) override;
    void releaseInstance() override;

    // The lock file of name in this object's folder.
    QString lockFilePath(const QString& name) const;
    // True while this object holds a lock.
    bool holdsLock() const;

private:
    QString m_directory;
    std::unique_ptr<QLockFile> m_lock;
};
