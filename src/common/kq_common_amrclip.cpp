#include "kq_common_amrclip.h"

#include <QIODevice>

#include <cstring>

extern "C" {
#include <opencore-amrnb/interf_dec.h>
}

namespace {

// Payload bytes by frame type: speech modes 0 to 7, the comfort-noise frame 8, then header only.
constexpr int Payload[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 0, 0, 0, 0, 0, 0, 0};
// Room for the largest frame; the decoder may read past a short one, so the rest stays zero.
constexpr int FrameRoom = 64;

bool stopped(const KQ_Common_AmrClip::StopCheck& stop)
{
    return stop && stop();
}

// The next frame into frame (zero-filled past what was read); false at the end of the device.
bool readFrame(QIODevice& device, unsigned char* frame)
{
    char header = 0;
    if (!device.getChar(&header))
        return false;
    std::memset(frame, 0, FrameRoom);
    frame[0] = static_cast<unsigned char>(header);
    const int payload = KQ_Common_AmrClip::payloadSize(frame[0]);
    if (payload > 0)
        device.read(reinterpret_cast<char*>(frame) + 1, payload);
    return true;
}

} // namespace

QByteArray KQ_Common_AmrClip::magic()
{
    return QByteArrayLiteral("#!AMR\n");
}

int KQ_Common_AmrClip::payloadSize(unsigned char header)
{
    return Payload[(header >> 3) & 0x0F];
}

bool KQ_Common_AmrClip::readMagic(QIODevice& device, QByteArray* read)
{
    const QByteArray head = device.read(6);
    if (read)
        *read = head;
    return head == magic();
}

int KQ_Common_AmrClip::countFrames(QIODevice& device, const StopCheck& stop)
{
    unsigned char frame[FrameRoom];
    int count = 0;
    while (count < MaxFrames) {
        if (stopped(stop))
            return -1;
        if (!readFrame(device, frame))
            break;
        ++count;
    }
    return count;
}

int KQ_Common_AmrClip::decodeFrames(QIODevice& device, int frames, char* pcm, const StopCheck& stop)
{
    void* decoder = Decoder_Interface_init();
    if (!decoder)
        return -2;
    unsigned char frame[FrameRoom];
    short samples[FrameSamples];
    int done = 0;
    while (done < frames) {
        if (stopped(stop)) {
            done = -1;
            break;
        }
        if (!readFrame(device, frame))
            break;
        Decoder_Interface_Decode(decoder, frame, samples, 0);
        std::memcpy(pcm + qsizetype(done) * FrameBytes, samples, FrameBytes);
        ++done;
    }
    Decoder_Interface_exit(decoder);
    return done;
}
