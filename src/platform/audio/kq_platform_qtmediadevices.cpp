/*
 * Lists microphones, speakers and cameras through QtMultimedia and opens one by its id for
 * listening, playing or filming. An opened device is an object owned by the caller: it starts in
 * its constructor and stops in its destructor, and a null pointer means it could not be opened.
 * The device lists are read anew for each call, so an id kept from earlier may no longer match.
 * Listening is polled for its peak, while filming pushes pictures into the caller's sink.
 */
#include "kq_platform_qtmediadevices.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QCamera>
#include <QCameraDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace {

template <typename T>
T deviceById(const QList<T>& devices, const QByteArray& id)
{
    for (const T& device : devices)
        if (device.id() == id)
            return device;
    // A default-made device stands for "not found"; its isNull() is true, which is what the
    // callers test.
    return T();
}

template <typename T>
QList<KQ_Platform_MediaDevices::Device> described(const QList<T>& devices)
{
    QList<KQ_Platform_MediaDevices::Device> out;
    for (const T& device : devices)
        out.append({device.id(), device.description()});
    return out;
}

// The loudest sample of a block, 0 to 1, in the block's own sample format.
double peakOf(const QByteArray& block, const QAudioFormat& format)
{
    double peak = 0;
    const char* data = block.constData();
    const qsizetype bytes = format.bytesPerSample();
    // An unknown sample format has 0 bytes per sample, and the loop below would then never
    // advance.
    if (bytes <= 0)
        return 0;
    // All channels count alike, and an incomplete sample at the end is left out: 5 bytes of Int16
    // give two samples.
    for (qsizetype at = 0; at + bytes <= block.size(); at += bytes) {
        double value = 0;
        switch (format.sampleFormat()) {
        // Unsigned 8-bit silence lies at 128, so 0 becomes -1.0 and 255 about 0.99. The signed
        // formats divide by their largest magnitude: an Int16 of -16384 becomes -0.5 and counts as
        // 0.5.
        case QAudioFormat::UInt8: value = (quint8(data[at]) - 128) / 128.0; break;
        case QAudioFormat::Int16: value = *reinterpret_cast<const qint16*>(data + at) / 32768.0; break;
        case QAudioFormat::Int32: value = *reinterpret_cast<const qint32*>(data + at) / 2147483648.0; break;
        case QAudioFormat::Float: value = *reinterpret_cast<const float*>(data + at); break;
        default: return 0;
        }
        peak = qMax(peak, std::fabs(value));
    }
    // Float samples can go beyond 1.0, so the result is capped to keep the promised range.
    return qMin(peak, 1.0);
}

// Records from one microphone and remembers the loudest sample between two calls of takePeak. The
// readyRead handler and takePeak share m_peak without a lock, so the object is to be used on the
// thread that made it, and that thread needs a running event loop.
class QtListening : public KQ_Platform_MediaDevices::Listening
{
public:
    explicit QtListening(const QAudioDevice& device)
    {
        QAudioFormat format;
        format.setSampleRate(16000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        // A device that cannot record 16 kHz mono Int16 uses its preferred format instead; peakOf
        // copes because it is given the format actually chosen.
        if (!device.isFormatSupported(format))
            format = device.preferredFormat();
        m_format = format;
        m_source = std::make_unique<QAudioSource>(device, format);
        // Short blocks, so that the level follows the voice.
        m_source->setBufferSize(format.bytesForDuration(100000));
        // The buffer size has to be set before this start. At 16000 samples of two bytes a second,
        // 100000 microseconds make 3200 bytes.
        m_io = m_source->start();
        // Without a sound server the source fails here without any state signal.
        if (!m_io || m_source->error() != QAudio::NoError) {
            // Null is the mark that isOpen() and takePeak() read. The source owns the device it
            // returned, so nothing is deleted here.
            m_io = nullptr;
            return;
        }
        // Blocks that arrive between two polls are merged by their maximum: peaks of 0.2, 0.7 and
        // 0.4 leave 0.7.
        QObject::connect(m_io, &QIODevice::readyRead, m_source.get(), [this] {
            m_peak = qMax(m_peak, peakOf(m_io->readAll(), m_format));
        });
    }
    ~QtListening() override
    {
        if (m_source)
            m_source->stop();
    }

    bool isOpen() const { return m_io != nullptr; }

    double takePeak() override
    {
        // The value -1 tells a failed or stopped source from silence, which is 0.
        if (!m_io || m_source->error() != QAudio::NoError || m_source->state() == QAudio::StoppedState)
            return -1;
        const double peak = m_peak;
        // Reading resets the peak, so each call covers only the time since the one before; a
        // second reader would take values away from the first.
        m_peak = 0;
        return peak;
    }

private:
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_io = nullptr;
    QAudioFormat m_format;
    double m_peak = 0;
};

class QtPlaying : public KQ_Platform_MediaDevices::Playing
{
public:
    QtPlaying(const QAudioDevice& device, const QString& wavFile)
    {
        m_effect.setAudioDevice(device);
        m_effect.setSource(QUrl::fromLocalFile(wavFile));
        // Played until stopped: the test lasts as long as the user listens.
        m_effect.setLoopCount(QSoundEffect::Infinite);
        m_effect.play();
    }
    ~QtPlaying() override { m_effect.stop(); }

    bool isPlaying() const override { return m_effect.isPlaying(); }

private:
    QSoundEffect m_effect;
};

// Leads the camera's frames through the capture session into m_sink, turns them into images and
// passes on those that are not null. The caller's sink is copied into the connection, but whatever
// it refers to must outlive this object.
class QtFilming : public KQ_Platform_MediaDevices::Filming
{
public:
    QtFilming(const QCameraDevice& device, const KQ_Platform_MediaDevices::PictureSink& sink)
        : m_camera(device)
    {
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, &m_sink, [sink](const QVideoFrame& frame) {
            const QImage picture = frame.toImage();
            if (!picture.isNull())
                sink(picture);
        });
        // Started last, when the session and the frame handler are in place, so that the first
        // frames have somewhere to go.
        m_camera.start();
    }
    ~QtFilming() override { m_camera.stop(); }

    // Means that no error has been reported, not that a picture has come; it can be true right
    // after the start.
    bool isActive() const override { return m_camera.error() == QCamera::NoError; }

private:
    QCamera m_camera;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
};

} // namespace

QList<KQ_Platform_MediaDevices::Device> KQ_Platform_QtMediaDevices::microphones()
{
    return described(QMediaDevices::audioInputs());
}

QList<KQ_Platform_MediaDevices::Device> KQ_Platform_QtMediaDevices::speakers()
{
    return described(QMediaDevices::audioOutputs());
}

QList<KQ_Platform_MediaDevices::Device> KQ_Platform_QtMediaDevices::cameras()
{
    return described(QMediaDevices::videoInputs());
}

std::unique_ptr<KQ_Platform_MediaDevices::Listening> KQ_Platform_QtMediaDevices::listen(const QByteArray& microphoneId)
{
    const QAudioDevice device = deviceById(QMediaDevices::audioInputs(), microphoneId);
    if (device.isNull())
        return nullptr;
    auto listening = std::make_unique<QtListening>(device);
    // The constructor cannot return a failure, so a source that did not start is dropped here and
    // the caller gets null.
    if (!listening->isOpen())
        return nullptr;
    return listening;
}

std::unique_ptr<KQ_Platform_MediaDevices::Playing> KQ_Platform_QtMediaDevices::play(const QByteArray& speakerId, const QString& wavFile)
{
    const QAudioDevice device = deviceById(QMediaDevices::audioOutputs(), speakerId);
    // Without a device QSoundEffect reports playing forever and some backends crash: nothing.
    if (device.isNull() || !QFileInfo(wavFile).isFile())
        return nullptr;
    return std::make_unique<QtPlaying>(device, wavFile);
}

std::unique_ptr<KQ_Platform_MediaDevices::Filming> KQ_Platform_QtMediaDevices::film(const QByteArray& cameraId, const PictureSink& sink)
{
    const QCameraDevice device = deviceById(QMediaDevices::videoInputs(), cameraId);
    if (device.isNull())
        return nullptr;
    auto filming = std::make_unique<QtFilming>(device, sink);
    // Catches only errors known right after the start; a later one shows in isActive() of the
    // returned object.
    if (!filming->isActive())
        return nullptr;
    return filming;
}
