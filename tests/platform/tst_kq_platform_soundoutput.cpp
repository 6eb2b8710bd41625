// The sound outputs from the sound plug-in, loaded as the client loads it: a first use from a
// voice player's thread leaves the plug-in's root object with the application's thread, a PCM
// output opens only with a device, and notices play only with a device and a file.

#include "kq_platform_audiofactory.h"
#include "kq_platform_pcmoutput.h"
#include "kq_platform_soundoutput.h"
#include "kq_testenv.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QThread>

#include <thread>

class TestSoundOutput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCoreApplication::addLibraryPath(KqTest::appDir() + QStringLiteral("/plugins")); }
    void firstUseFromPlayerThread();
    void playsOnlyWithDeviceAndFile();
};

void TestSoundOutput::firstUseFromPlayerThread()
{
    bool opened = false;
    qint64 taken = -1;
    std::thread player([&] {
        std::unique_ptr<KQ_Platform_PcmOutput> output = KQ_Platform_PcmOutput::create();
        opened = output->open(8000);
        const QByteArray silence(1600, '\0');
        taken = output->write(silence.constData(), silence.size());
        output->close();
    });
    player.join();

    KQ_Platform_AudioFactory* factory = KQ_Platform_AudioFactory::loaded();
    QVERIFY(factory);
    QCOMPARE(opened, factory->hasOutputDevice());
    QCOMPARE(taken > 0, opened);
    // The loader hands out the root object it made on the player's thread, now the application's.
    QObject* root = QPluginLoader(QStringLiteral("calvrenna/kq_audio")).instance();
    QCOMPARE(qobject_cast<KQ_Platform_AudioFactory*>(root), factory);
    QCOMPARE(root->thread(), QCoreApplication::instance()->thread());
}

void TestSoundOutput::playsOnlyWithDeviceAndFile()
{
    KQ_Platform_AudioFactory* factory = KQ_Platform_AudioFactory::loaded();
    QVERIFY(factory);
    KQ_Platform_SoundOutput* output = KQ_Platform_SoundOutput::instance();
    QCOMPARE(output, factory->soundOutput());
    const QString tone = KqTest::appDir() + QStringLiteral("/res/ring/Online.wav");
    QVERIFY(QFileInfo(tone).isFile());
    QVERIFY(!output->play(tone + QStringLiteral(".missing")));
    // Without an output device (no sound server) playback is skipped, not attempted.
    const bool device = factory->hasOutputDevice();
    QCOMPARE(output->play(tone), device);
    QCOMPARE(output->play(tone), device); // again, on the same effect
    QTest::qWait(50);
}

KQ_TEST_MAIN(TestSoundOutput)
#include "tst_kq_platform_soundoutput.moc"
