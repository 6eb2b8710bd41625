/*
 * Hands out the QtMultimedia parts with two kinds of ownership: the notice output and the devices
 * are members, so their pointers are borrowed and end with the plug-in, while each PCM output is
 * made anew and belongs to the caller.
 */
#include "kq_platform_audioplugin.h"

#include "kq_platform_qtpcmoutput.h"

KQ_Platform_AudioPlugin::KQ_Platform_AudioPlugin(QObject* parent)
    : QObject(parent)
{
}

KQ_Platform_AudioPlugin::~KQ_Platform_AudioPlugin() = default;

KQ_Platform_SoundOutput* KQ_Platform_AudioPlugin::soundOutput()
{
    return &m_notices;
}

std::unique_ptr<KQ_Platform_PcmOutput> KQ_Platform_AudioPlugin::createPcmOutput()
{
    return std::make_unique<KQ_Platform_QtPcmOutput>();
}

bool KQ_Platform_AudioPlugin::hasOutputDevice()
{
    return KQ_Platform_QtSoundOutput::hasOutputDevice();
}

KQ_Platform_MediaDevices* KQ_Platform_AudioPlugin::mediaDevices()
{
    return &m_devices;
}
