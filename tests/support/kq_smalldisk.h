#pragma once

#include <QString>

// A small disk of the test's own: a tmpfs of a given size mounted over a folder, seen by this
// process alone (it lives in a mount namespace of its own), and gone with it. What is written there
// meets a real full disk: a write takes what still fits and the next one fails with ENOSPC, while
// the rest of the file system (the world, the settings) goes on as before.
class KqSmallDisk
{
public:
    // Gives the process a mount namespace of its own (and a user namespace with the right to mount
    // in it when it is not root), whose mounts do not reach the system's. It must run before the
    // process has a second thread: first thing in the test's entry, before the application object.
    // Empty when done, else why not (kept for usable()).
    static QString enterOwnMounts();

    // A disk of bytes (rounded up to whole pages) mounted over folder, which is made when missing
    // and is empty on the new disk; unmounted again when the object goes.
    KqSmallDisk(const QString& folder, qint64 bytes);
    ~KqSmallDisk();
    KqSmallDisk(const KqSmallDisk&) = delete;
    KqSmallDisk& operator=(const KqSmallDisk&) = delete;

    // Why there is no such disk here (no namespace of the process's own, the mount refused);
    // empty when there is.
    QString unusable() const { return m_unusable; }
    QString folder() const { return m_folder; }

    // Fills the disk with a file of its own (a hidden name in the folder) until free bytes are left;
    // false when that could not be done.
    bool fillLeaving(qint64 free);
    // Removes that file: the space it took is free again.
    void freeSpace();
    // The bytes still free on the disk.
    qint64 available() const;

private:
    QString m_folder;
    QString m_unusable;
    bool m_mounted = false;
};
