#pragma once

#include <QString>

// Short notification sounds (WAV files). Playback is skipped when the machine has no audio
// output device. Tests install a replacement with setInstance().
class KQ_Platform_SoundOutput
{
public:
    // Inline: the sound plug-in derives from this class without linking the client.
    virtual ~KQ_Platform_SoundOutput() = default;

    // Starts playing the file once and returns at once; false when nothing is played (no
    // output device, or no such file).
    virtual bool play(const QString& wavFile) = 0;

    // The one in use: the sound plug-in's (QtMultimedia), loaded with the first call, unless a
    // test installed another; without the plug-in one that plays nothing.
    static KQ_Platform_SoundOutput* instance();
    // Not owned; nullptr goes back to the plug-in's.
    static void setInstance(KQ_Platform_SoundOutput* output);
};
