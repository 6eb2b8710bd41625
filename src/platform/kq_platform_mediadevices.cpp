/*
 * Hands out the media devices in use and remembers whether the real ones were ever asked for. When
 * no audio factory is loaded, callers get an object with empty device lists and null handles, so
 * they need no check on instance() itself.
 */
#include "kq_platform_mediadevices.h"

#include "kq_platform_audiofactory.h"

namespace {

class NoDevices : public KQ_Platform_MediaDevices
{
public:
    QList<Device> microphones() override { return {}; }
    QList<Device> speakers() override { return {}; }
    QList<Device> cameras() override { return {}; }
    std::unique_ptr<Listening> listen(const QByteArray&) override { return nullptr; }
    std::unique_ptr<Playing> play(const QByteArray&, const QString&) override { return nullptr; }
    std::unique_ptr<Filming> film(const QByteArray&, const PictureSink&) override { return nullptr; }
};

KQ_Platform_MediaDevices* g_mediaDevicesReplacement = nullptr;
bool g_loaded = false;

} // namespace

KQ_Platform_MediaDevices* KQ_Platform_MediaDevices::instance()
{
    if (g_mediaDevicesReplacement)
        return g_mediaDevicesReplacement;
    // Set before the factory is tried, so it records the request, not its success; a replacement
    // returns earlier and leaves it unchanged.
    g_loaded = true;
    if (KQ_Platform_AudioFactory* factory = KQ_Platform_AudioFactory::loaded())
        return factory->mediaDevices();
    static NoDevices none;
    return &none;
}

void KQ_Platform_MediaDevices::setInstance(KQ_Platform_MediaDevices* devices)
{
    g_mediaDevicesReplacement = devices;
}

bool KQ_Platform_MediaDevices::isLoaded()
{
    return g_loaded;
}
