/*
 * Hands out the XDG autostart entry, or the replacement while one is set.
 */
#include "kq_platform_autostart.h"

#include "kq_platform_xdgautostart.h"

namespace {
KQ_Platform_AutoStart* g_autoStartReplacement = nullptr;
}

KQ_Platform_AutoStart::~KQ_Platform_AutoStart() = default;

KQ_Platform_AutoStart* KQ_Platform_AutoStart::instance()
{
    // Built on the first call, even under a replacement.
    static KQ_Platform_XdgAutoStart xdgEntry;
    return g_autoStartReplacement ? g_autoStartReplacement : &xdgEntry;
}

void KQ_Platform_AutoStart::setInstance(KQ_Platform_AutoStart* autoStart)
{
    g_autoStartReplacement = autoStart;
}
