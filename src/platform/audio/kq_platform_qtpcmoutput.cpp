#include "kq_platform_qtpcmoutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

KQ_Platform_QtPcmOutput::KQ_Platform_QtPcmOutput() = default;

KQ_Platform_QtPcmOutput::~KQ_Platform_QtPcmOutput()
{
    close();
}

bool KQ_Platform_QtPcmOutput::open(int sampleRate)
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

qint64 KQ_Platform_QtPcmOutput::write(const char* data, qint64 size)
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

qint64 KQ_Platform_QtPcmOutput::playedUSecs()
{
    if (!m_sink || !m_clock.isValid())
        return 0;
    // What the server has taken, but no faster than the clip's own time: the server takes a
    // second or two ahead of what sounds.
    return qMin(m_sink->processedUSecs(), m_clock.nsecsElapsed() / 1000);
}

void KQ_Platform_QtPcmOutput::close()
{
    if (m_sink)
        m_sink->stop();
    m_device = nullptr;
    m_sink.reset();
}
