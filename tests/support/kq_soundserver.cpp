/*
 * Runs a private PulseAudio daemon as a child process, with its files in a temporary directory,
 * and drives it through the paplay and parec tools. start() writes the tone file, launches the
 * daemon, waits for its socket and then points PULSE_SERVER at it. playTone() and loudestOn() rely
 * on that variable, so they come after a successful start(). A tone goes to a sink, and
 * loudestOn() measures it from that sink's monitor.
 */
#include "kq_soundserver.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QtMath>

#include <cmath>

namespace {

const int kRate = 16000;

// Ten seconds of 440 Hz at half scale, 16-bit mono.
bool writeTone(const QString& path)
{
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // 440 Hz over ten seconds is 4400 whole cycles, so the tone ends near the zero it began at.
    for (int i = 0; i < kRate * 10; ++i)
        out << qint16(16000 * std::sin(2 * M_PI * 440 * i / kRate));
    QByteArray wav;
    QDataStream header(&wav, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own eight bytes: 36 is 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header. With 160000 samples of two bytes it is 320036.
    header << quint32(36 + samples.size());
    header.writeRawData("WAVEfmt ", 8);
    // In order: chunk length, PCM, one channel, sample rate, bytes per second (32000), bytes per
    // frame, bits per sample.
    header << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
    header.writeRawData("data", 4);
    header << quint32(samples.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav + samples) == wav.size() + samples.size();
}

} // namespace

KqSoundServer::KqSoundServer() = default;

KqSoundServer::~KqSoundServer()
{
    // The tone player is a client of the server, so it goes first.
    stopTone();
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
        m_server.waitForFinished(1000);
    }
}

bool KqSoundServer::start(QString* why)
{
    const auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        return fail(QStringLiteral("needs pulseaudio and its tools"));
    if (!m_dir.isValid() || !writeTone(m_dir.filePath(QStringLiteral("tone.wav"))))
        return fail(QStringLiteral("no room for the server's files"));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = m_dir.filePath(QStringLiteral("native"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // systemEnvironment() would pass on any PULSE_SERVER this process has, including one set by an
    // earlier start().
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    // Staying in the foreground keeps the daemon a child that the destructor can terminate. "-n"
    // skips the default startup script, so just the modules listed here are loaded. Their order
    // matters: the remapped sources need the monitors of sinks that already exist.
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                    QStringLiteral("-n"),
                    QStringLiteral("--load=module-null-sink sink_name=kq_speakers sink_properties='device.description=\"笔记本扬声器\"'"),
                    QStringLiteral("--load=module-null-sink sink_name=kq_headphones sink_properties='device.description=\"USB 耳机\"'"),
                    QStringLiteral("--load=module-remap-source master=kq_speakers.monitor source_name=kq_desk "
                                   "source_properties='device.description=\"笔记本麦克风\"'"),
                    QStringLiteral("--load=module-remap-source master=kq_headphones.monitor source_name=kq_headset "
                                   "source_properties='device.description=\"USB 耳机麦克风\"'"),
                    QStringLiteral("--load=module-native-protocol-unix socket=") + socket});
    if (!m_server.waitForStarted(5000))
        return fail(QStringLiteral("the sound server did not start"));
    // A started process is not yet listening; the socket comes from the last module in the list,
    // and clients can connect only once it is there.
    if (!QTest::qWaitFor([&socket] { return QFile::exists(socket); }, 5000))
        return fail(QStringLiteral("the sound server did not open its socket"));
    // This process and the tools it starts speak to this server only.
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    return true;
}

bool KqSoundServer::playTone(const char* sink)
{
    // m_tone holds one process at a time, so a tone still playing has to end before the next can
    // start.
    stopTone();
    m_tone.start(QStringLiteral("paplay"), {QStringLiteral("--device=") + QLatin1String(sink), m_dir.filePath(QStringLiteral("tone.wav"))});
    return m_tone.waitForStarted(3000);
}

void KqSoundServer::stopTone()
{
    if (m_tone.state() == QProcess::NotRunning)
        return;
    m_tone.kill();
    m_tone.waitForFinished(2000);
}

double KqSoundServer::loudestOn(const char* sink, int ms)
{
    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=") + QLatin1String(sink) + QStringLiteral(".monitor"),
                                             QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                             QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=50")});
    if (!recorder.waitForStarted(3000))
        return -1;
    // The wait runs the event loop, which lets QProcess collect the recorder's output. At 32000
    // bytes per second, 500 ms gives about 16000 bytes at most, less whatever time the recorder
    // needs to connect.
    QTest::qWait(ms);
    const QByteArray samples = recorder.readAllStandardOutput();
    recorder.kill();
    recorder.waitForFinished(2000);
    // A speaker that plays nothing may hand its monitor nothing at all: silence.
    int loudest = 0;
    // Two bytes make a sample, low byte first: 0x00 0xC0 is -16384, which counts as 16384 and
    // returns 0.5. An odd last byte is skipped. Widening to int before abs() keeps -32768 in
    // range, so the result can reach exactly 1.
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        loudest = qMax(loudest, std::abs(int(qint16(quint8(samples[i]) | (quint8(samples[i + 1]) << 8)))));
    return loudest / 32768.0;
}
