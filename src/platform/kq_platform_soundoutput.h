#pragma once

#include <QString>

// Short notification sounds (WAV files). Playback is skipped when the machine has no audio
// output device. Tests install a replacement with setInstance().
class KQ_Platform_SoundOutput
{
public:
    virtual ~KQ_Platform_SoundOutput();

    // Starts playing the file once and returns at once; false when nothing is played (no
    // output device, or no such file).
    virtual bool play(const QString& wavFile) = 0;

    // The one in use: QtMultimedia unless a test installed another.
    static KQ_Platform_SoundOutput* instance();
    // Not owned; nullptr goes back to QtMultimedia.
    static void setInstance(KQ_Platform_SoundOutput* output);
};
