/*
 * Switches three capabilities off in the calling thread's effective set and puts the saved sets
 * back on destruction. A child is treated differently: they leave its bounding set between fork
 * and exec.
 */
#include "kq_plainuser.h"

#include <QProcess>

#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool capabilities(__user_cap_data_struct* data, bool write)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(write ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

KqPlainUser::KqPlainUser()
{
    if (::geteuid() != 0) {
        // m_changed stays false, so the destructor has nothing to restore.
        m_set = true;
        return;
    }
    __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3]{};
    if (!capabilities(now, false))
        return;
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i)
        m_before[i] = now[i];
    // Only effective bits are cleared. The permitted ones stay, and they are what lets the
    // destructor raise the effective ones again.
    for (int cap : kOverrides)
        now[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
    m_changed = capabilities(now, true);
    m_set = m_changed;
}

KqPlainUser::~KqPlainUser()
{
    if (m_changed)
        capabilities(m_before, true);
}

void KqPlainUser::forChild(QProcess& process)
{
    if (::geteuid() != 0)
        return;
    // Out of the bounding set, the superuser's program gets none of them when it is run.
    process.setChildProcessModifier([] {
        for (int cap : kOverrides)
            ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    });
}
