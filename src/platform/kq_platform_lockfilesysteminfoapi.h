#pragma once

#include "kq_systembaseinfoapi.h"

#include <QString>

// The single-instance lock as a lock file "<name>.lock" in a folder (the data directory): an
// exclusive flock() on the open file, held until it is released or the process ends, when the
// kernel lets it go, however the process ended. A lock file is therefore never judged stale nor
// removed to be taken over: one that no process holds (left by a killed client, cut short, empty,
// made by hand) is simply locked again. Only a non-file at the name (a link: removed, what it
// points to left as it is; a folder, a pipe: set aside) is changed, and only under a lock on the
// folder itself, so that no two processes change the name at once. A lock file the user cannot
// write is locked through a descriptor open for reading; one that cannot be opened at all leaves
// the lock untaken, and lockFileError() tells why.
class KQ_Platform_LockFileSystemInfoApi : public KQ_SystemBaseInfoApi
{
public:
    explicit KQ_Platform_LockFileSystemInfoApi(const QString& directory);
    ~KQ_Platform_LockFileSystemInfoApi() override;
    KQ_Platform_LockFileSystemInfoApi(const KQ_Platform_LockFileSystemInfoApi&) = delete;
    KQ_Platform_LockFileSystemInfoApi& operator=(const KQ_Platform_LockFileSystemInfoApi&) = delete;

    bool isInstanceRunning(QString name) override;
    void releaseInstance() override;
    int lockFileError() const override;

    // The lock file of name in this object's folder.
    QString lockFilePath(const QString& name) const;
    // True while this object holds a lock.
    bool holdsLock() const;

private:
    QString m_directory;
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};
