// Voice clips: any bytes a peer sends as an AMR-NB clip. Whatever they hold, the count is capped
// at ten minutes of frames, the decode of the same bytes writes exactly that many frames into
// the buffer sized for them, and nothing reads or writes past it.

#include "kq_common_amrclip.h"
#include "kq_fuzzsupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KqFuzz::startApp<QCoreApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    if (!KQ_Common_AmrClip::readMagic(device))
        return 0;
    const int frames = KQ_Common_AmrClip::countFrames(device);
    KqFuzz::require(frames >= 0 && frames <= KQ_Common_AmrClip::MaxFrames);
    KqFuzz::require(frames <= qsizetype(size) - 6);

    // Exactly the player's buffer: the frames and one silent frame after them.
    QByteArray pcm(qsizetype(frames + 1) * KQ_Common_AmrClip::FrameBytes, '\0');
    device.seek(6);
    const int decoded = KQ_Common_AmrClip::decodeFrames(device, frames, pcm.data());
    KqFuzz::require(decoded == frames);
    KqFuzz::require(pcm.right(KQ_Common_AmrClip::FrameBytes) == QByteArray(KQ_Common_AmrClip::FrameBytes, '\0'));
    return 0;
}
