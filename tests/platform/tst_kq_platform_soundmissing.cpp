// Without the sound plug-in the client goes on quietly: one line in the log however many sounds
// are asked for and from whichever threads, no notice played, voice-clip outputs that never open.

#include "kq_platform_audiofactory.h"
#include "kq_platform_pcmoutput.h"
#include "kq_platform_soundoutput.h"
#include "kq_testenv.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace {

QAtomicInt g_said;

void countLines(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("sound output not available")))
        g_said.ref();
}

} // namespace

class TestSoundMissing : public QObject
{
    Q_OBJECT
private slots:
    void quietWithoutPlugin();
};

void TestSoundMissing::quietWithoutPlugin()
{
    // A plug-in path that holds nothing.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QCoreApplication::setLibraryPaths({empty.path()});
    const QtMessageHandler previous = qInstallMessageHandler(countLines);

    std::vector<std::thread> players;
    QAtomicInt opened;
    for (int i = 0; i < 4; ++i) {
        players.emplace_back([&opened] {
            std::unique_ptr<KQ_Platform_PcmOutput> output = KQ_Platform_PcmOutput::create();
            const char samples[160] = {};
            if (output->open(8000) || output->write(samples, sizeof samples) != 0 || output->playedUSecs() != 0)
                opened.ref();
            output->close();
        });
    }
    const QString tone = KqTest::appDir() + QStringLiteral("/res/ring/MsgArrived.wav");
    const bool played = KQ_Platform_SoundOutput::instance()->play(tone) || KQ_Platform_SoundOutput::instance()->play(tone);
    for (std::thread& player : players)
        player.join();
    qInstallMessageHandler(previous);

    QVERIFY(QFileInfo(tone).isFile());
    QVERIFY(!KQ_Platform_AudioFactory::loaded());
    QVERIFY(!played);
    QCOMPARE(opened.loadRelaxed(), 0);
    QCOMPARE(g_said.loadRelaxed(), 1);
}

KQ_TEST_MAIN(TestSoundMissing)
#include "tst_kq_platform_soundmissing.moc"
