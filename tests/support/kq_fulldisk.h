#pragma once

#include <QtGlobal>

#include <sys/resource.h>

// A full disk for this process while it lives: every write to a file past its first byte fails
// with EFBIG (which SQLite takes as a full disk), without the signal that would end the process.
// Pipes and sockets are not touched. Given a size, the disk fills at that many bytes of each file
// instead: a file grows up to it, and what lies within it can still be written over.
class KqFullDisk
{
public:
    explicit KqFullDisk(qint64 bytes = 1);
    ~KqFullDisk();
    KqFullDisk(const KqFullDisk&) = delete;
    KqFullDisk& operator=(const KqFullDisk&) = delete;

    // False when the limit could not be set.
    bool isSet() const { return m_set; }

private:
    struct rlimit m_before{};
    void (*m_handler)(int) = nullptr;
    bool m_set = false;
};
