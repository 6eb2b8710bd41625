#pragma once

#include <QtPlugin>

#include <memory>

class KQ_Platform_MediaDevices;
class KQ_Platform_PcmOutput;
class KQ_Platform_SoundOutput;

// The sound outputs and the media devices live in a plug-in ("calvrenna/kq_audio" under the
// plug-in path) loaded with the first sound or the first look at the devices: QtMultimedia brings
// some twenty libraries (the sound server's client, codecs, the camera framework) into every
// process that links it, before sign-in, and many sessions never play a sound nor film.
class KQ_Platform_AudioFactory
{
public:
    virtual ~KQ_Platform_AudioFactory() = default;

    // The notice output, owned by the plug-in; played from the application's thread.
    virtual KQ_Platform_SoundOutput* soundOutput() = 0;
    // A new voice-clip output, for the calling thread.
    virtual std::unique_ptr<KQ_Platform_PcmOutput> createPcmOutput() = 0;
    // False when the machine has no audio output device (no sound card, no sound server).
    virtual bool hasOutputDevice() = 0;
    // The machine's microphones, speakers and cameras, owned by the plug-in; application's thread.
    virtual KQ_Platform_MediaDevices* mediaDevices() = 0;

    // The plug-in's factory, loaded by the first call from any thread, its root object then
    // belonging to the application's thread; nullptr, said once in the log, when it cannot be
    // loaded. Never unloaded.
    static KQ_Platform_AudioFactory* loaded();
};

#define KQ_Platform_AudioFactory_iid "org.calvrenna.KQ_Platform_AudioFactory/1.1"
Q_DECLARE_INTERFACE(KQ_Platform_AudioFactory, KQ_Platform_AudioFactory_iid)
