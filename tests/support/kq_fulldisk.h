#pragma once

#include <sys/resource.h>

// A full disk for this process while it lives: every write to a file past its first byte fails
// with EFBIG (which SQLite takes as a full disk), without the signal that would end the process.
// Pipes and sockets are not touched.
class KqFullDisk
{
public:
    KqFullDisk();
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
