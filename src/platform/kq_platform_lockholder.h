#pragma once

#include <QByteArray>
#include <QString>

// Who holds a lock file: a process that has an flock() on it, so that a start that finds the lock
// held without an answer can tell the user which process to end.
class KQ_Platform_LockHolder
{
public:
    // The holding process's id and its program's name (empty when it cannot be read).
    struct Holder
    {
        qint64 pid = 0;
        QString program;
    };

    // A process that holds the flock() on the file at path: one with a descriptor on the file
    // whose details (/proc/<pid>/fdinfo) show the lock. The kernel's list of locks names the
    // process that took it, which is named when it still holds it; it may have ended (or be a
    // zombie) with its lock living on in a process it started, or its number may be another
    // program's now. pid 0 when no process can be seen to hold it (none does, or the holder is
    // another user's or in another pid namespace): then the user is told of no process.
    static Holder find(const QString& path);
    // The same with the kernel's list of locks given.
    static Holder find(const QString& path, const QByteArray& locks);
    // The process a list of locks in the kernel's format names as the taker of the flock() on the
    // file of that device and inode; 0 when none.
    static qint64 holderIn(const QByteArray& locks, unsigned deviceMajor, unsigned deviceMinor, quint64 inode);
};
