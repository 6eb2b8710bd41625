#pragma once

#include <QByteArray>

#include <functional>

class QIODevice;

// The voice-clip file: AMR narrow-band in its storage format ("#!AMR\n", then frames back to back,
// each a header byte and a payload whose size the frame type gives). Every frame decodes to 20 ms
// of 8 kHz, 16-bit mono samples. The file comes from other people: what one clip may decode is
// capped, so a hostile file cannot take the memory.
class KQ_Common_AmrClip
{
public:
    static constexpr int SampleRate = 8000;
    static constexpr int FrameSamples = 160;
    static constexpr int FrameBytes = FrameSamples * 2;
    // Ten minutes: frames past these are not read.
    static constexpr int MaxFrames = 30000;

    static QByteArray magic();
    // The payload bytes that follow a header byte: by the frame type, (header >> 3) & 15; types
    // 9 to 15 have none.
    static int payloadSize(unsigned char header);

    // Told between frames; true ends the pass.
    using StopCheck = std::function<bool()>;

    // Reads and checks the six bytes of the magic at the device's position; false when they
    // differ (read is what was read).
    static bool readMagic(QIODevice& device, QByteArray* read = nullptr);
    // The frames after the magic, at most MaxFrames; a last frame cut short by the end still
    // counts. -1 when stopped.
    static int countFrames(QIODevice& device, const StopCheck& stop = StopCheck());
    // Decodes at most frames frames after the magic into pcm (FrameBytes each, in file order),
    // which must hold that many. The frames decoded; -1 when stopped, -2 when the decoder could
    // not be made.
    static int decodeFrames(QIODevice& device, int frames, char* pcm, const StopCheck& stop = StopCheck());
};
