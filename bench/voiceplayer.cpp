// The voice-clip player on a 60 s clip (3000 frames at 12.2 kbit/s, 960,320 bytes of samples with
// the silent frame): the time from startPlayer to the first samples handed to the sound output,
// and the memory the call takes at its peak. Runs against a recording output (the player's own
// cost), then against the machine's sound output when it has one (the sound plug-in's QAudioSink;
// with a sound server such as the PulseAudio null sink). Prints plain lines.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include "kq_benchmemory.h"
#include "kq_common_amrclip.h"
#include "kq_common_voiceplayer.h"
#include "kq_platform_pcmoutput.h"
#include "kq_testenv.h"

extern "C" {
#include <opencore-amrnb/interf_enc.h>
}

namespace {

const int kFrames = 3000;
const int kRuns = 15;

QElapsedTimer g_clock;
std::atomic<qint64> g_firstSoundNs{-1};
std::atomic<long> g_peakHeapKiB{0};
std::atomic<long> g_peakRssKiB{0};

void notePeak()
{
    g_peakHeapKiB = std::max(g_peakHeapKiB.load(), heapKiB());
    g_peakRssKiB = std::max(g_peakRssKiB.load(), rssKiB());
}

void observeFrame(int pass, int frame)
{
    // The decoded samples are all there after the last frame of the second pass.
    if (pass == 2 && frame == kFrames - 1)
        notePeak();
}

// Takes everything at once and plays it at once: what remains is the player's own time.
class RecordingOutput : public KQ_Platform_PcmOutput
{
public:
    bool open(int) override { return true; }
    qint64 write(const char*, qint64 size) override
    {
        if (g_firstSoundNs.load() < 0)
            g_firstSoundNs = g_clock.nsecsElapsed();
        notePeak();
        m_written += size;
        return size;
    }
    qint64 playedUSecs() override { return m_written * 1000000 / 16000; }
    void close() override {}

private:
    qint64 m_written = 0;
};

// The machine's own output, timed at its first write.
class TimedOutput : public KQ_Platform_PcmOutput
{
public:
    explicit TimedOutput(std::unique_ptr<KQ_Platform_PcmOutput> inner)
        : m_inner(std::move(inner))
    {
    }
    bool open(int rate) override { return m_inner->open(rate); }
    qint64 write(const char* data, qint64 size) override
    {
        const qint64 taken = m_inner->write(data, size);
        if (taken > 0 && g_firstSoundNs.load() < 0) {
            g_firstSoundNs = g_clock.nsecsElapsed();
            notePeak();
        }
        return taken;
    }
    qint64 playedUSecs() override { return m_inner->playedUSecs(); }
    void close() override { m_inner->close(); }

private:
    std::unique_ptr<KQ_Platform_PcmOutput> m_inner;
};

std::unique_ptr<KQ_Platform_PcmOutput> timedMaker();

std::unique_ptr<KQ_Platform_PcmOutput> realOutput()
{
    KQ_Platform_PcmOutput::setMaker(nullptr);
    std::unique_ptr<KQ_Platform_PcmOutput> real = KQ_Platform_PcmOutput::create();
    KQ_Platform_PcmOutput::setMaker(timedMaker);
    return real;
}

std::unique_ptr<KQ_Platform_PcmOutput> timedMaker()
{
    return std::make_unique<TimedOutput>(realOutput());
}

QByteArray tone(int frames)
{
    void* encoder = Encoder_Interface_init(0);
    QByteArray out = KQ_Common_AmrClip::magic();
    unsigned char frame[64];
    for (int f = 0; f < frames; ++f) {
        short speech[160];
        for (int i = 0; i < 160; ++i)
            speech[i] = short(6000 * qSin(2 * M_PI * (300 + f % 200) * (f * 160 + i) / 8000.0));
        out.append(reinterpret_cast<const char*>(frame), Encoder_Interface_Encode(encoder, MR122, speech, frame, 0));
    }
    Encoder_Interface_exit(encoder);
    return out;
}

struct Run
{
    double firstMs = -1;
    long heapKiB = 0;
    long rssKiB = 0;
    double totalMs = 0;
};

// One play on its own thread; with stopAtSound the clip is stopped once it sounds.
Run playOnce(const QByteArray& path, bool stopAtSound)
{
    g_firstSoundNs = -1;
    const long heapBase = heapKiB();
    const long rssBase = rssKiB();
    g_peakHeapKiB = heapBase;
    g_peakRssKiB = rssBase;
    g_clock.start();
    std::unique_ptr<QThread> thread(QThread::create([&] { startPlayer(0, path.constData()); }));
    thread->start();
    if (stopAtSound) {
        while (g_firstSoundNs.load() < 0 && !thread->isFinished())
            QThread::usleep(200);
        stopPlayer();
    }
    thread->wait();
    Run run;
    run.totalMs = g_clock.nsecsElapsed() / 1e6;
    run.firstMs = g_firstSoundNs.load() / 1e6;
    run.heapKiB = g_peakHeapKiB.load() - heapBase;
    run.rssKiB = g_peakRssKiB.load() - rssBase;
    return run;
}

void report(const char* output, std::vector<Run> runs)
{
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.firstMs < b.firstMs; });
    const Run& median = runs.at(runs.size() / 2);
    long heap = 0;
    long rss = 0;
    for (const Run& run : runs) {
        heap = std::max(heap, run.heapKiB);
        rss = std::max(rss, run.rssKiB);
    }
    std::printf("voiceplayer: %-22s first sound after %7.2f ms (median of %zu, best %.2f, worst %.2f); "
                "peak heap +%ld KiB, peak resident +%ld KiB\n",
                output, median.firstMs, runs.size(), runs.front().firstMs, runs.back().firstMs, heap, rss);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QCoreApplication app(argc, argv);
    QCoreApplication::addLibraryPath(KqTest::appDir() + QStringLiteral("/plugins"));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString file = KqTest::tempRoot() + QStringLiteral("/clip-60s.amr");
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        out.write(tone(kFrames));
    }
    const QByteArray path = file.toUtf8();
    std::printf("voiceplayer: clip of %d frames, %lld bytes on disk, %d bytes of samples\n", kFrames,
                QFile(file).size(), (kFrames + 1) * KQ_Common_AmrClip::FrameBytes);
    setVoicePlayerFrameObserver(observeFrame);

    KQ_Platform_PcmOutput::setMaker([]() -> std::unique_ptr<KQ_Platform_PcmOutput> { return std::make_unique<RecordingOutput>(); });
    playOnce(path, false);
    std::vector<Run> runs;
    for (int i = 0; i < kRuns; ++i)
        runs.push_back(playOnce(path, false));
    report("recording output:", runs);

    KQ_Platform_PcmOutput::setMaker(timedMaker);
    runs.clear();
    for (int i = 0; i < kRuns; ++i) {
        const Run run = playOnce(path, true);
        if (run.firstMs < 0) {
            std::printf("voiceplayer: no sound output on this machine (the clip was decoded and skipped)\n");
            runs.clear();
            break;
        }
        runs.push_back(run);
    }
    if (!runs.empty())
        report("QAudioSink output:", runs);
    KQ_Platform_PcmOutput::setMaker(nullptr);
    setVoicePlayerFrameObserver(nullptr);
    return 0;
}
