#include "kq_common_voiceplayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>

#include <atomic>

extern "C" {
#include <opencore-amrnb/interf_dec.h>
}

namespace {

// Bumped by every stop: a clip whose number has changed ends.
std::atomic<unsigned> stopCount{0};

constexpr int FrameSamples = 160;
constexpr int SampleRate = 8000;
constexpr int FrameSizes[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 6, 5, 5, 0, 0, 0, 0};

bool stopped(unsigned started)
{
    return stopCount.load() != started;
}

// The clip as 16-bit 8 kHz mono samples; false when it is no AMR-NB file or a stop came.
bool decode(const QByteArray& file, unsigned started, QByteArray& pcm)
{
    static const QByteArray magic("#!AMR\n");
    if (!file.startsWith(magic))
        return false;
    void* decoder = Decoder_Interface_init();
    if (!decoder)
        return false;
    short samples[FrameSamples];
    int at = magic.size();
    bool ok = true;
    while (at < file.size()) {
        if (stopped(started)) {
            ok = false;
            break;
        }
        const auto* frame = reinterpret_cast<const unsigned char*>(file.constData() + at);
        const int size = FrameSizes[(frame[0] >> 3) & 0x0f] + 1;
        if (at + size > file.size())
            break;
        Decoder_Interface_Decode(decoder, frame, samples, 0);
        pcm.append(reinterpret_cast<const char*>(samples), sizeof samples);
        at += size;
    }
    Decoder_Interface_exit(decoder);
    return ok;
}

// Plays the samples in real time; without an output device the clip still takes its length, so
// the rows show it playing for as long as it lasts.
void play(const QByteArray& pcm, unsigned started)
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const qint64 lengthMs = qint64(pcm.size()) * 1000 / (SampleRate * 2);
    QElapsedTimer clock;
    clock.start();
    QAudioSink* sink = nullptr;
    QIODevice* out = nullptr;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull() && device.isFormatSupported(format)) {
        sink = new QAudioSink(device, format);
        out = sink->start();
        if (sink->error() != QAudio::NoError)
            out = nullptr;
    }
    qint64 written = 0;
    while (!stopped(started) && clock.elapsed() < lengthMs + 100) {
        if (out && written < pcm.size()) {
            const qint64 room = qMin<qint64>(sink->bytesFree(), pcm.size() - written);
            if (room > 0)
                written += qMax<qint64>(0, out->write(pcm.constData() + written, room));
        }
        QThread::msleep(20);
    }
    if (sink) {
        sink->stop();
        delete sink;
    }
}

} // namespace

int startPlayer(int windowHandle, const char* filePath)
{
    return startPlayerAfter(stopCount.load(), windowHandle, filePath);
}

unsigned voicePlayerStops()
{
    return stopCount.load();
}

int startPlayerAfter(unsigned started, int, const char* filePath)
{
    QFile file(QString::fromUtf8(filePath));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray pcm;
    if (!decode(file.readAll(), started, pcm))
        return stopped(started) ? 0 : -1;
    play(pcm, started);
    return 0;
}

int stopPlayer()
{
    ++stopCount;
    return 0;
}

int stopVoicePlayer()
{
    return stopPlayer();
}
