/*
 * Picks, afresh on each request, the object that carries it out: setWindowKeepOnTop() goes through
 * instance(), so a replacement installed or removed between two calls takes effect at the next
 * one.
 */
#include "kq_platform_keepontop.h"

#include "kq_platform_xcbkeepontop.h"

namespace {

// Off X11 there is no protocol to ask with: nothing happens.
class NoKeepOnTop : public KQ_Platform_KeepOnTop
{
public:
    bool setKeepOnTop(QWidget*, bool) override { return false; }
};

KQ_Platform_KeepOnTop* g_keepOnTopReplacement = nullptr;

} // namespace

KQ_Platform_KeepOnTop::~KQ_Platform_KeepOnTop() = default;

KQ_Platform_KeepOnTop* KQ_Platform_KeepOnTop::instance()
{
    if (g_keepOnTopReplacement)
        return g_keepOnTopReplacement;
    static KQ_Platform_XcbKeepOnTop x11;
    static NoKeepOnTop none;
    // Both statics are built by now whichever is returned, so constructing the X11 one must not
    // depend on this answer.
    if (KQ_Platform_XcbKeepOnTop::isAvailable())
        return &x11;
    return &none;
}

void KQ_Platform_KeepOnTop::setInstance(KQ_Platform_KeepOnTop* keepOnTop)
{
    g_keepOnTopReplacement = keepOnTop;
}

bool setWindowKeepOnTop(QWidget* window, bool on)
{
    return KQ_Platform_KeepOnTop::instance()->setKeepOnTop(window, on);
}
