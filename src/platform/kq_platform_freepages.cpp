#include "kq_platform_freepages.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

bool giveBackAsked = false;

void giveBackFreePages()
{
    giveBackAsked = false;
#if defined(__GLIBC__)
    // Every arena's free pages, not only those at the top of the heap.
    malloc_trim(0);
#endif
}

} // namespace

void KQ_Platform_FreePages::giveBackSoon()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (giveBackAsked || !app)
        return;
    giveBackAsked = true;
    // A zero timer runs after the events posted meanwhile, the deferred deletions among them.
    QTimer::singleShot(0, app, &giveBackFreePages);
}

bool KQ_Platform_FreePages::isPending()
{
    return giveBackAsked;
}
