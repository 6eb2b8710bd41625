#include "kq_platform_pcmoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>

#include <atomic>

namespace {

// QAudioSink in push mode: it needs no event loop in the playing thread.
class QtPcmOutput : public KQ_Platform_PcmOutput
{
public:
    ~QtPcmOutput() override { close(); }

    bool open(int sampleRate) override
    {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format))
            return false;
        m_sink = std::make_unique<QAudioSink>(device, format);
        m_device = m_sink->start();
        // Without a sound server the sink fails here without any state signal.
        if (!m_device || m_sink->error() != QAudio::NoError) {
            close();
            return false;
        }
        return true;
    }

    qint64 write(const char* data, qint64 size) override
    {
        if (!m_device)
            return 0;
        const qint64 room = qMin<qint64>(m_sink->bytesFree(), size);
        if (room <= 0)
            return 0;
        if (!m_clock.isValid())
            m_clock.start();
        return qMax<qint64>(0, m_device->write(data, room));
    }

    qint64 playedUSecs() override
    {
        if (!m_sink || !m_clock.isValid())
            return 0;
        // What the server has taken, but no faster than the clip's own time: the server takes
        // a second or two ahead of what sounds.
        return qMin(m_sink->processedUSecs(), m_clock.nsecsElapsed() / 1000);
    }

    void close() override
    {
        if (m_sink)
            m_sink->stop();
        m_device = nullptr;
        m_sink.reset();
    }

private:
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    QElapsedTimer m_clock;
};

std::atomic<KQ_Platform_PcmOutput::Maker> g_maker{nullptr};

} // namespace

KQ_Platform_PcmOutput::~KQ_Platform_PcmOutput() = default;

std::unique_ptr<KQ_Platform_PcmOutput> KQ_Platform_PcmOutput::create()
{
    if (const Maker maker = g_maker.load())
        return maker();
    return std::make_unique<QtPcmOutput>();
}

void KQ_Platform_PcmOutput::setMaker(Maker maker)
{
    g_maker.store(maker);
}
