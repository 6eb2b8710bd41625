#pragma once

#include "kq_platform_audiofactory.h"
#include "kq_platform_qtmediadevices.h"
#include "kq_platform_qtsoundoutput.h"

#include <QObject>

// The media plug-in's factory: the QtMultimedia outputs and devices. It keeps no state of its own
// for any thread: the notice output and the devices are used from the application's thread, each
// PCM output belongs to the thread that made it.
class KQ_Platform_AudioPlugin : public QObject, public KQ_Platform_AudioFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KQ_Platform_AudioFactory_iid FILE "kq_audio.json")
    Q_INTERFACES(KQ_Platform_AudioFactory)
public:
    explicit KQ_Platform_AudioPlugin(QObject* parent = nullptr);
    ~KQ_Platform_AudioPlugin() override;

    KQ_Platform_SoundOutput* soundOutput() override;
    std::unique_ptr<KQ_Platform_PcmOutput> createPcmOutput() override;
    bool hasOutputDevice() override;
    KQ_Platform_MediaDevices* mediaDevices() override;

private:
    KQ_Platform_QtSoundOutput m_notices;
    KQ_Platform_QtMediaDevices m_devices;
};
