#include "kq_platform_soundoutput.h"

#include "kq_platform_qtsoundoutput.h"

namespace {
KQ_Platform_SoundOutput* g_replacement = nullptr;
}

KQ_Platform_SoundOutput::~KQ_Platform_SoundOutput() = default;

KQ_Platform_SoundOutput* KQ_Platform_SoundOutput::instance()
{
    static KQ_Platform_QtSoundOutput qtOutput;
    return g_replacement ? g_replacement : &qtOutput;
}

void KQ_Platform_SoundOutput::setInstance(KQ_Platform_SoundOutput* output)
{
    g_replacement = output;
}
