/*
 * Picks the output anew on each call: the replacement if set, else the loaded audio factory's,
 * else a silent one whose play() returns false.
 */
#include "kq_platform_soundoutput.h"

#include "kq_platform_audiofactory.h"

#include <atomic>

namespace {

class SilentOutput : public KQ_Platform_SoundOutput
{
public:
    bool play(const QString&) override { return false; }
};

std::atomic<KQ_Platform_SoundOutput*> g_soundOutputReplacement{nullptr};

} // namespace

KQ_Platform_SoundOutput* KQ_Platform_SoundOutput::instance()
{
    if (KQ_Platform_SoundOutput* replacement = g_soundOutputReplacement.load())
        return replacement;
    // The silent output is not remembered as the choice, so a factory loaded later serves the next
    // call.
    if (KQ_Platform_AudioFactory* factory = KQ_Platform_AudioFactory::loaded())
        return factory->soundOutput();
    static SilentOutput silent;
    return &silent;
}

void KQ_Platform_SoundOutput::setInstance(KQ_Platform_SoundOutput* output)
{
    g_soundOutputReplacement.store(output);
}
