#pragma once

#include <sys/resource.h>

// A full disk for this process while it lives: every write to a file past its first byte (its
// first room bytes) fails with EFBIG (which SQLite takes as a full disk), without the signal that
// would end the process; a write that crosses that bound writes what lies before it, as a disk
// that fills up does. Pipes and sockets are not touched.
class KqFullDisk
{
public:
    explicit KqFullDisk(rlim_t room = 1);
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
