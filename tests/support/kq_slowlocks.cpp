// Preloaded into a process (LD_PRELOAD), a disk whose locks answer slowly, as on a network home
// folder: every flock() of a file whose name ends in ".lock", and every unlink() or rename() of
// such a name, takes KQ_SLOW_LOCK_MS milliseconds (300 when unset) longer, half before the call
// and half after it. Nothing else is touched.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isLockName(const char* path)
{
    if (!path)
        return false;
    const size_t length = std::strlen(path);
    return length >= 5 && std::strcmp(path + length - 5, ".lock") == 0;
}

bool isLockFile(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return isLockName(target);
}

void answerSlowly()
{
    const char* set = std::getenv("KQ_SLOW_LOCK_MS");
    const long ms = set ? std::atol(set) : 300;
    struct timespec half{ms / 2 / 1000, (ms / 2 % 1000) * 1000000};
    while (::nanosleep(&half, &half) != 0 && errno == EINTR) {
    }
}

template <typename F>
F next(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Slowed around the call when it concerns a lock; errno as the call left it.
template <typename Call>
int slowed(bool lock, Call call)
{
    if (lock)
        answerSlowly();
    const int result = call();
    const int error = errno;
    if (lock)
        answerSlowly();
    errno = error;
    return result;
}

} // namespace

extern "C" {

int flock(int fd, int operation)
{
    static const auto real = next<int (*)(int, int)>("flock");
    return slowed(isLockFile(fd), [&] { return real(fd, operation); });
}

int unlink(const char* path)
{
    static const auto real = next<int (*)(const char*)>("unlink");
    return slowed(isLockName(path), [&] { return real(path); });
}

int unlinkat(int dirfd, const char* path, int flags)
{
    static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
    return slowed(isLockName(path), [&] { return real(dirfd, path, flags); });
}

int rename(const char* from, const char* to)
{
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return slowed(isLockName(from) || isLockName(to), [&] { return real(from, to); });
}

} // extern "C"
