#include "kq_platform_qtsoundoutput.h"
#include "kq_platform_soundoutput.h"
#include "kq_testenv.h"

#include <QFileInfo>

class TestSoundOutput : public QObject
{
    Q_OBJECT
private slots:
    void playsOnlyWithDeviceAndFile();
};

void TestSoundOutput::playsOnlyWithDeviceAndFile()
{
    KQ_Platform_SoundOutput* output = KQ_Platform_SoundOutput::instance();
    QVERIFY(dynamic_cast<KQ_Platform_QtSoundOutput*>(output));
    const QString tone = KqTest::appDir() + QStringLiteral("/res/ring/Online.wav");
    QVERIFY(QFileInfo(tone).isFile());
    QVERIFY(!output->play(tone + QStringLiteral(".missing")));
    // Without an output device (no sound server) playback is skipped, not attempted.
    const bool device = KQ_Platform_QtSoundOutput::hasOutputDevice();
    QCOMPARE(output->play(tone), device);
    QCOMPARE(output->play(tone), device); // again, on the same effect
    QTest::qWait(50);
}

KQ_TEST_MAIN(TestSoundOutput)
#include "tst_kq_platform_soundoutput.moc"
