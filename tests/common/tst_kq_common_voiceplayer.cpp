// The voice-clip player on clips made with the AMR-NB encoder, its sound output replaced by a
// recording double: what it refuses, the samples it plays, and how promptly a stop ends it.

#include "kq_common_amrclip.h"
#include "kq_common_voiceplayer.h"
#include "kq_platform_pcmoutput.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtMath>

#include <atomic>
#include <memory>
#include <mutex>

extern "C" {
#include <opencore-amrnb/interf_enc.h>
}

namespace {

// What the doubles of one test saw; the player thread writes, the test reads.
struct Sink
{
    std::mutex lock;
    QByteArray written;
    int opened = 0;
    int closed = 0;
    bool device = true;
    // Never plays: the clip lasts until a stop.
    bool hold = false;
};
Sink* g_sink = nullptr;

class DoubleOutput : public KQ_Platform_PcmOutput
{
public:
    bool open(int sampleRate) override
    {
        std::lock_guard<std::mutex> guard(g_sink->lock);
        ++g_sink->opened;
        return sampleRate == 8000 && g_sink->device;
    }
    qint64 write(const char* data, qint64 size) override
    {
        std::lock_guard<std::mutex> guard(g_sink->lock);
        g_sink->written.append(data, size);
        m_written += size;
        return size;
    }
    qint64 playedUSecs() override
    {
        std::lock_guard<std::mutex> guard(g_sink->lock);
        return g_sink->hold ? 0 : m_written * 1000000 / 16000;
    }
    void close() override
    {
        std::lock_guard<std::mutex> guard(g_sink->lock);
        ++g_sink->closed;
    }

private:
    qint64 m_written = 0;
};

// Frames of a 440 Hz tone encoded at 12.2 kbit/s (header byte and payload each).
QByteArray encodedTone(int frames)
{
    void* encoder = Encoder_Interface_init(0);
    QByteArray out;
    unsigned char frame[64];
    for (int f = 0; f < frames; ++f) {
        short speech[160];
        for (int i = 0; i < 160; ++i)
            speech[i] = short(8000 * qSin(2 * M_PI * 440 * (f * 160 + i) / 8000.0));
        // The encoder writes over its input: it gets its own copy each time.
        const int size = Encoder_Interface_Encode(encoder, MR122, speech, frame, 0);
        out.append(reinterpret_cast<const char*>(frame), size);
    }
    Encoder_Interface_exit(encoder);
    return out;
}

// startPlayer on its own thread, as the rows run it.
class Playing
{
public:
    explicit Playing(const QString& path)
        : m_path(path.toUtf8())
        , m_thread(QThread::create([this] { result = startPlayer(0, m_path.constData()); }))
    {
        m_thread->start();
    }
    ~Playing() { m_thread->wait(); }
    bool ended(int ms) { return m_thread->wait(ms); }

    std::atomic<int> result{-2};

private:
    QByteArray m_path;
    std::unique_ptr<QThread> m_thread;
};

std::atomic<int> g_stopAtFrame{-1};
std::atomic<int> g_stopInPass{0};

void stopAtFrame(int pass, int frame)
{
    if (pass == g_stopInPass.load() && frame == g_stopAtFrame.load())
        stopPlayer();
}

} // namespace

class TestVoicePlayer : public QObject
{
    Q_OBJECT

    Sink* m_sink = nullptr;
    QString m_dir;

    QString clip(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        return path;
    }

    qsizetype writtenSize()
    {
        std::lock_guard<std::mutex> guard(m_sink->lock);
        return m_sink->written.size();
    }

    int play(const QString& path) { return startPlayer(0, path.toUtf8().constData()); }

private slots:
    void initTestCase()
    {
        m_dir = KqTest::tempRoot() + QStringLiteral("/clips");
        KQ_Platform_PcmOutput::setMaker([]() -> std::unique_ptr<KQ_Platform_PcmOutput> { return std::make_unique<DoubleOutput>(); });
    }
    void cleanupTestCase() { KQ_Platform_PcmOutput::setMaker(nullptr); }
    void init()
    {
        m_sink = new Sink;
        g_sink = m_sink;
    }
    void cleanup()
    {
        setVoicePlayerFrameObserver(nullptr);
        g_sink = nullptr;
        delete m_sink;
    }

    // What is refused (-1) and what ends quietly (0) before any sound: the output is never opened.
    void refusedOrSilent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        const QByteArray magic("#!AMR\n");
        QTest::newRow("magic alone: no frame") << magic << 0;
        for (int i = 0; i < 6; ++i) {
            QByteArray wrong = magic + encodedTone(2);
            wrong[i] = char(wrong[i] ^ 0x20);
            QTest::addRow("magic byte %d wrong", i) << wrong << -1;
        }
        QTest::newRow("wide-band clip") << QByteArray("#!AMR-WB\n") + encodedTone(2) << -1;
        QTest::newRow("shorter than the magic") << QByteArray("#!AM") << -1;
        QTest::newRow("empty file") << QByteArray() << -1;
    }
    void refusedOrSilent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QCOMPARE(play(clip(QStringLiteral("c.amr"), bytes)), result);
        QCOMPARE(m_sink->opened, 0);
    }

    void missingFileAndStopWithoutClip()
    {
        QCOMPARE(play(m_dir + QStringLiteral("/none.amr")), -1);
        QCOMPARE(startPlayer(0, nullptr), -1);
        QCOMPARE(stopPlayer(), 0);
        QCOMPARE(stopVoicePlayer(), 0);
        QCOMPARE(m_sink->opened, 0);
    }

    // n frames give (n + 1) x 320 bytes: the tone, then 20 ms of silence; the output is closed.
    void samplesOfAClip()
    {
        const int frames = 25;
        QCOMPARE(play(clip(QStringLiteral("tone.amr"), KQ_Common_AmrClip::magic() + encodedTone(frames))), 0);
        QCOMPARE(m_sink->opened, 1);
        QCOMPARE(m_sink->closed, 1);
        QCOMPARE(m_sink->written.size(), (frames + 1) * 320);
        const QByteArray tail = m_sink->written.right(320);
        QCOMPARE(tail, QByteArray(320, '\0'));
        // The decoded tone is sound, not the zeros it was allocated as.
        const auto* samples = reinterpret_cast<const qint16*>(m_sink->written.constData());
        int loud = 0;
        for (int i = 5 * 160; i < frames * 160; ++i)
            loud = qMax(loud, qAbs(int(samples[i])));
        QVERIFY2(loud > 2000, qPrintable(QString::number(loud)));
    }

    // Frame sizes by type: 9 to 15 are the header byte alone, 8 (comfort noise) has five bytes, a
    // last frame cut short still counts.
    void frameSizes_data()
    {
        QTest::addColumn<QByteArray>("frames");
        QTest::addColumn<int>("count");
        const QByteArray speech = encodedTone(1);
        QTest::newRow("0x7C then speech") << QByteArray("\x7C") + speech << 2;
        QByteArray headerOnly;
        for (int type = 9; type <= 15; ++type)
            headerOnly.append(char(type << 3 | 4));
        QTest::newRow("types 9 to 15") << headerOnly + speech << 8;
        QTest::newRow("comfort noise") << QByteArray("\x44\1\2\3\4\5", 6) + speech << 2;
        QTest::newRow("last frame cut short") << speech + speech.left(7) << 2;
    }
    void frameSizes()
    {
        QFETCH(QByteArray, frames);
        QFETCH(int, count);
        QCOMPARE(play(clip(QStringLiteral("f.amr"), KQ_Common_AmrClip::magic() + frames)), 0);
        QCOMPARE(m_sink->written.size(), (count + 1) * 320);
    }

    // A clip longer than ten minutes plays its first ten minutes: a hostile file of one-byte
    // frames cannot make the player take its length in memory.
    void longClipIsCapped()
    {
        const QString path = clip(QStringLiteral("long.amr"), KQ_Common_AmrClip::magic() + QByteArray(40000, '\x7C'));
        QCOMPARE(play(path), 0);
        QCOMPARE(m_sink->written.size(), (KQ_Common_AmrClip::MaxFrames + 1) * 320);
    }

    // Without a sound device the clip is decoded and nothing waits for it.
    void withoutDevice()
    {
        m_sink->device = false;
        m_sink->hold = true;
        QCOMPARE(play(clip(QStringLiteral("d.amr"), KQ_Common_AmrClip::magic() + encodedTone(3))), 0);
        QCOMPARE(m_sink->opened, 1);
        QVERIFY(m_sink->written.isEmpty());
    }

    void utf8Path()
    {
        const QString path = clip(QStringLiteral("语音 消息/张伟的录音/片段.amr"), KQ_Common_AmrClip::magic() + encodedTone(4));
        QVERIFY(QFile::exists(path));
        QCOMPARE(play(path), 0);
        QCOMPARE(m_sink->written.size(), 5 * 320);
    }

    // A stop while the clip sounds ends the blocked call at once, and the output is released.
    void stopDuringPlayback()
    {
        m_sink->hold = true;
        Playing playing(clip(QStringLiteral("p.amr"), KQ_Common_AmrClip::magic() + encodedTone(50)));
        QTRY_COMPARE(writtenSize(), 51 * 320);
        QVERIFY(!playing.ended(100));
        QCOMPARE(stopPlayer(), 0);
        QVERIFY(playing.ended(2000));
        QCOMPARE(playing.result.load(), 0);
        QCOMPARE(m_sink->closed, 1);
    }

    // A stop while the next clip is still counted or decoded ends it before any sound.
    void stopDuringDecoding_data()
    {
        QTest::addColumn<int>("pass");
        QTest::newRow("counting") << 1;
        QTest::newRow("decoding") << 2;
    }
    void stopDuringDecoding()
    {
        QFETCH(int, pass);
        m_sink->hold = true;
        g_stopInPass = pass;
        g_stopAtFrame = 10;
        setVoicePlayerFrameObserver(stopAtFrame);
        Playing playing(clip(QStringLiteral("s.amr"), KQ_Common_AmrClip::magic() + encodedTone(40)));
        QVERIFY(playing.ended(2000));
        QCOMPARE(playing.result.load(), 0);
        QCOMPARE(m_sink->opened, 0);
    }

    // A clip asked for before a stop (a row closed right after its click) ends at once even when
    // its thread starts after the stop.
    void stopBeforeTheThreadRuns()
    {
        m_sink->hold = true;
        const unsigned asked = voicePlayerStops();
        stopPlayer();
        const QByteArray path = clip(QStringLiteral("b.amr"), KQ_Common_AmrClip::magic() + encodedTone(5)).toUtf8();
        QCOMPARE(startPlayerAfter(asked, 0, path.constData()), 0);
        QCOMPARE(m_sink->opened, 0);
    }
};

KQ_TEST_MAIN(TestVoicePlayer)
#include "tst_kq_common_voiceplayer.moc"
