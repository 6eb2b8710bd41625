/*
 * Lowers the soft file-size limit while the object lives, leaving the hard limit alone so that the
 * destructor can raise the soft one back.
 */
#include "kq_fulldisk.h"

#include <csignal>

KqFullDisk::KqFullDisk(qint64 bytes)
{
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
        return;
    const struct rlimit full{rlim_t(qMax<qint64>(1, bytes)), m_before.rlim_max};
    m_set = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
}

KqFullDisk::~KqFullDisk()
{
    if (m_set)
        ::setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_handler);
}
