#include "kq_contact_readersandbox.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KQ_SANDBOX_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KQ_SANDBOX_ADDRESS_SANITIZER 1
#endif
#ifdef KQ_SANDBOX_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

#if defined(__x86_64__)
constexpr quint32 kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr quint32 kAuditArch = 0;   // no filter written for this architecture
#endif

// The system call filter, instruction by instruction. Every call is checked by its number alone
// or, for those whose arguments make the difference, by one argument's lower 32 bits (where all
// the values checked lie).
class SyscallFilter
{
public:
    SyscallFilter()
    {
        // Another architecture's calls (a 32-bit call of an x86-64 process) end the process.
        load(offsetof(seccomp_data, arch));
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
        load(offsetof(seccomp_data, nr));
    }

    void allow(long nr)
    {
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(nr), 0, 1));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    // Allowed when the argument equals the value.
    void allowWhen(long nr, int argument, quint32 value) { allowChecked(nr, argument, BPF_JEQ, value, true); }
    // Allowed when the argument has none of the bits.
    void allowWithout(long nr, int argument, quint32 bits) { allowChecked(nr, argument, BPF_JSET, bits, false); }

    // Every call not allowed fails with EPERM: the reader sees a refusal, not a killed process.
    sock_fprog finish()
    {
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)));
        return sock_fprog{static_cast<unsigned short>(m_code.size()), m_code.data()};
    }

private:
    void add(sock_filter instruction) { m_code.push_back(instruction); }
    void load(std::size_t offset) { add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, quint32(offset))); }
    // The call: its argument compared; allowed when the comparison is allowedIf, else refused.
    void allowChecked(long nr, int argument, quint16 comparison, quint32 value, bool allowedIf)
    {
        add(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(nr), 0, 5));
        load(offsetof(seccomp_data, args) + std::size_t(argument) * sizeof(quint64));
        const quint8 toAllow = allowedIf ? 0 : 1;
        add(BPF_JUMP(BPF_JMP | comparison | BPF_K, value, toAllow, quint8(1 - toAllow)));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        add(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)));
        load(offsetof(seccomp_data, nr));
    }

    std::vector<sock_filter> m_code;
};

bool installFilter()
{
    if (kAuditArch == 0)
        return false;
    SyscallFilter filter;
    // Its descriptors: the file it reads, the pipes it writes.
    for (const long nr : {long(SYS_read), long(SYS_readv), long(SYS_pread64), long(SYS_write), long(SYS_writev), long(SYS_lseek),
                          long(SYS_close), long(SYS_fstat)})
        filter.allow(nr);
    // fstat() as the C library makes it: the descriptor's status, no path's.
    filter.allowWhen(SYS_newfstatat, 3, AT_EMPTY_PATH);
    // A stream opened on a descriptor asks its mode.
    filter.allowWhen(SYS_fcntl, 1, F_GETFL);
    // Memory, never executable.
    for (const long nr : {long(SYS_brk), long(SYS_munmap), long(SYS_mremap), long(SYS_madvise)})
        filter.allow(nr);
    filter.allowWithout(SYS_mmap, 2, PROT_EXEC);
    filter.allowWithout(SYS_mprotect, 2, PROT_EXEC);
    // Locks, time, signals to itself (an abort), its end.
    const pid_t self = getpid();
    for (const long nr : {long(SYS_futex), long(SYS_getpid), long(SYS_gettid), long(SYS_getrandom), long(SYS_sched_yield),
                          long(SYS_clock_gettime), long(SYS_rt_sigreturn), long(SYS_rt_sigprocmask), long(SYS_rt_sigaction),
                          long(SYS_sigaltstack), long(SYS_restart_syscall), long(SYS_exit), long(SYS_exit_group)})
        filter.allow(nr);
    for (const long nr : {long(SYS_tgkill), long(SYS_tkill), long(SYS_kill)})
        filter.allowWhen(nr, 0, quint32(self));
    const sock_fprog program = filter.finish();
    return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
}

// Closes the descriptors from first to last (as far as the process may have them).
void closeFrom(unsigned int first, unsigned int last)
{
    if (first > last || close_range(first, last, 0) == 0)
        return;
    const long most = sysconf(_SC_OPEN_MAX);
    for (long fd = first; fd <= qMin<long>(last, most > 0 ? most : 65536); ++fd)
        close(int(fd));
}

// Every descriptor but 0, 1, 2 and those kept: what the process that started this one left open
// by mistake (a socket, a database) is nothing this one has to read or write.
void closeInherited(std::initializer_list<int> keep)
{
    std::vector<int> kept(keep.begin(), keep.end());
    std::sort(kept.begin(), kept.end());
    unsigned int next = 3;
    for (const int fd : kept) {
        if (fd < int(next))
            continue;
        closeFrom(next, unsigned(fd) - 1);
        next = unsigned(fd) + 1;
    }
    closeFrom(next, ~0U);
}

bool limit(int resource, rlim_t value)
{
    const rlimit bound{value, value};
    return setrlimit(resource, &bound) == 0;
}

} // namespace

bool KQ_Contact_ReaderSandbox::enter(int cpuSeconds, qint64 memoryBytes, std::initializer_list<int> keep)
{
    closeInherited(keep);
#ifdef KQ_SANDBOX_ADDRESS_SANITIZER
    // The sanitizer keeps the memory map, and its symbolizer (a process of its own) starts now,
    // while it still can, for the reports that name the functions and lines of a fault.
    __sanitizer_sandbox_arguments arguments{};
    __sanitizer_sandbox_on_notify(&arguments);
    char symbol[256];
    __sanitizer_symbolize_pc(__builtin_return_address(0), "%f", symbol, sizeof symbol);
    Q_UNUSED(memoryBytes)
#else
    limit(RLIMIT_AS, rlim_t(memoryBytes));
#endif
    clearenv();
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const bool noPrivileges = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
    limit(RLIMIT_CORE, 0);
    limit(RLIMIT_CPU, rlim_t(cpuSeconds));
    limit(RLIMIT_FSIZE, 0);
    limit(RLIMIT_NPROC, 0);
    limit(RLIMIT_NOFILE, 0);
    return noPrivileges && installFilter();
}
