#pragma once

#include <QString>

// Who holds a lock file: the process that has an flock() on it, as the kernel lists it, so that a
// start that finds the lock held without an answer can tell the user which process to end.
class KQ_Platform_LockHolder
{
public:
    // The holding process's id and its program's name (empty when it cannot be read).
    struct Holder
    {
        qint64 pid = 0;
        QString program;
    };

    // The process holding an flock() on the file at path, from the kernel's list of locks; when
    // the process listed there has ended (its lock lives on in a descriptor a process it started
    // inherited), the process that has the file open. pid 0 when none is listed (the lock is let
    // go, or the holder lives in another pid namespace) or none can be seen.
    static Holder find(const QString& path);
    // The same, out of a list of locks in the kernel's format, for the file of that device and inode.
    static qint64 holderIn(const QByteArray& locks, unsigned deviceMajor, unsigned deviceMinor, quint64 inode);
};
