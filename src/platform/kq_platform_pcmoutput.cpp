#include "kq_platform_pcmoutput.h"

#include "kq_platform_audiofactory.h"

#include <atomic>

namespace {

// Without the sound plug-in: no device, as on a machine without a sound card.
class SilentPcmOutput : public KQ_Platform_PcmOutput
{
public:
    bool open(int) override { return false; }
    qint64 write(const char*, qint64) override { return 0; }
    qint64 playedUSecs() override { return 0; }
    void close() override {}
};

std::atomic<KQ_Platform_PcmOutput::Maker> g_maker{nullptr};

} // namespace

std::unique_ptr<KQ_Platform_PcmOutput> KQ_Platform_PcmOutput::create()
{
    // Read once into a local: a setMaker(nullptr) on another thread between test and call cannot
    // turn this into a null call.
    if (const Maker maker = g_maker.load())
        return maker();
    if (KQ_Platform_AudioFactory* factory = KQ_Platform_AudioFactory::loaded())
        return factory->createPcmOutput();
    return std::make_unique<SilentPcmOutput>();
}

void KQ_Platform_PcmOutput::setMaker(Maker maker)
{
    g_maker.store(maker);
}
