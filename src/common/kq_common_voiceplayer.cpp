#include "kq_common_voiceplayer.h"

#include "kq_common_amrclip.h"
#include "kq_platform_pcmoutput.h"

#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace {

// Bumped by every stop: a clip asked for under another number ends. The lock and the condition
// wake a playing thread at once.
std::atomic<unsigned> g_stops{0};
std::mutex g_lock;
std::condition_variable g_woken;
std::atomic<void (*)(int, int)> g_observer{nullptr};

bool stoppedSince(unsigned asked)
{
    return g_stops.load() != asked;
}

void observe(int pass, int frame)
{
    if (auto* observer = g_observer.load())
        observer(pass, frame);
}

// Opens the clip at the UTF-8 path and checks its magic; false (with the diagnostic) when either
// fails.
bool openClip(QFile& file, const char* filePath)
{
    file.setFileName(QString::fromUtf8(filePath ? filePath : ""));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Use: " + file.fileName() + " input.file";
        return false;
    }
    QByteArray head;
    if (!KQ_Common_AmrClip::readMagic(file, &head)) {
        qWarning().noquote() << "Invalid magic number: " + QString::fromLatin1(head.toHex(' '));
        return false;
    }
    return true;
}

void reportDecoded(int frames)
{
    qDebug().noquote() << QStringLiteral("Decoded %1 frames.").arg(frames);
}

// Plays the samples to their end or to a stop. Without a device nothing sounds and it returns
// at once.
void play(const QByteArray& pcm, unsigned asked)
{
    std::unique_ptr<KQ_Platform_PcmOutput> output = KQ_Platform_PcmOutput::create();
    if (stoppedSince(asked) || !output->open(KQ_Common_AmrClip::SampleRate))
        return;
    const qint64 lengthUs = qint64(pcm.size()) * 1000000 / (KQ_Common_AmrClip::SampleRate * 2);
    qint64 written = 0;
    // A device that stops taking or playing does not hold the thread past the clip's time.
    QElapsedTimer clock;
    clock.start();
    const qint64 limitUs = lengthUs + 2000000;
    std::unique_lock<std::mutex> lock(g_lock);
    while (!stoppedSince(asked) && clock.nsecsElapsed() / 1000 < limitUs) {
        if (written < pcm.size())
            written += output->write(pcm.constData() + written, pcm.size() - written);
        if (written >= pcm.size() && output->playedUSecs() >= lengthUs)
            break;
        // Woken at once by a stop; otherwise the device is fed again soon.
        g_woken.wait_for(lock, std::chrono::milliseconds(10));
    }
    // The device goes with the clip, under the lock the stops take.
    output->close();
    output.reset();
}

} // namespace

extern "C" int startPlayer(int windowHandle, const char* filePath)
{
    return startPlayerAfter(g_stops.load(), windowHandle, filePath);
}

unsigned voicePlayerStops()
{
    return g_stops.load();
}

int startPlayerAfter(unsigned asked, int, const char* filePath)
{
    const KQ_Common_AmrClip::StopCheck stop = [asked] { return stoppedSince(asked); };
    int frames = 0;
    {
        QFile file;
        if (!openClip(file, filePath))
            return -1;
        int seen = 0;
        frames = KQ_Common_AmrClip::countFrames(file, [&] {
            if (seen > 0)
                observe(1, seen - 1);
            ++seen;
            return stop();
        });
        if (frames < 0)
            return 0;
        reportDecoded(frames);
    }
    if (frames == 0 || stop())
        return 0;

    // One silent frame after the clip: the device's latency eats it, not the last word.
    QByteArray pcm;
    try {
        pcm = QByteArray(qsizetype(frames + 1) * KQ_Common_AmrClip::FrameBytes, '\0');
    } catch (const std::bad_alloc&) {
        return -1;
    }
    {
        QFile file;
        // A file gone or changed since the count leaves silence in its place.
        if (openClip(file, filePath)) {
            int seen = 0;
            const int decoded = KQ_Common_AmrClip::decodeFrames(file, frames, pcm.data(), [&] {
                if (seen > 0)
                    observe(2, seen - 1);
                ++seen;
                return stop();
            });
            if (decoded == -1)
                return 0;
            if (decoded == -2)
                return -1;
            reportDecoded(decoded);
        }
    }
    play(pcm, asked);
    return 0;
}

extern "C" int stopPlayer()
{
    {
        std::lock_guard<std::mutex> lock(g_lock);
        ++g_stops;
    }
    g_woken.notify_all();
    return 0;
}

int stopVoicePlayer()
{
    return stopPlayer();
}

void setVoicePlayerFrameObserver(void (*observer)(int, int))
{
    g_observer.store(observer);
}
