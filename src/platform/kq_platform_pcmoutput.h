#pragma once

#include <QtGlobal>

#include <memory>

// The sound output of the voice-clip player: 16-bit signed mono samples played once, pushed from
// the playing thread, which owns the object for one clip. Tests install a maker of doubles with
// setMaker().
class KQ_Platform_PcmOutput
{
public:
    // Inline: the sound plug-in derives from this class without linking the client.
    virtual ~KQ_Platform_PcmOutput() = default;

    // Opens the default output device for the sample rate; false without a device that takes
    // the format (nothing is then played).
    virtual bool open(int sampleRate) = 0;
    // Hands over as many bytes as the device takes now; the number taken.
    virtual qint64 write(const char* data, qint64 size) = 0;
    // Microseconds of the written sound that have been played.
    virtual qint64 playedUSecs() = 0;
    // Silences the output at once and releases the device.
    virtual void close() = 0;

    using Maker = std::unique_ptr<KQ_Platform_PcmOutput> (*)();
    // A new output: the sound plug-in's (QtMultimedia's QAudioSink), loaded with the first call,
    // unless a test installed a maker; without the plug-in one that never opens.
    static std::unique_ptr<KQ_Platform_PcmOutput> create();
    // nullptr goes back to the plug-in's.
    static void setMaker(Maker maker);
};
