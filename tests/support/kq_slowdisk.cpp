#include "kq_slowdisk.h"

void KqSlowDisk::slowLocks(QProcessEnvironment& env, int ms)
{
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KQ_SLOWLOCKS));
    env.insert(QStringLiteral("KQ_SLOW_LOCK_MS"), QString::number(ms));
    // A sanitized build's runtime would insist on coming first.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
}
