// The media page on the local backend's devices: the stored microphone when present, else the
// first one tested; the five-second speaker test with its meter and the microphone test after
// it; the camera preview of the video tab; the video grades; the result display per test result;
// and the tests stopped by hiding the page or a call and started again.

#include "kq_common_filesystem.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_settingworld.h"
#include "kq_setting_wmedia.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTimerEvent>

namespace {

QSharedPointer<KQ_Model_UISetting> model()
{
    return KQ_Model_UISetting::getInstance();
}

template <typename T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// The media operations asked of the backend since the last call, "name(arg, arg)", without the
// meter's level polls; the log is emptied.
QStringList mediaOps()
{
    QStringList out;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog()) {
        if (!e.op.startsWith(QLatin1String("XS_CallMedia::")) && e.op != QLatin1String("XS_CallService::setVideoGrade"))
            continue;
        const QString name = e.op.section(QLatin1String("::"), 1);
        if (name == QLatin1String("getMicLevel"))
            continue;
        QStringList args;
        for (const QVariant& arg : e.args) {
            // A window id shows as "id" (or "0" when there is none).
            const bool windowId = arg.typeId() == qMetaTypeId<WId>();
            args << (windowId ? QString::fromLatin1(arg.toULongLong() ? "id" : "0") : arg.toString());
        }
        out << name + QLatin1Char('(') + args.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return out;
}

// One tick of the level meter's timer.
void tickMeter(KQ_Setting_WMedia& page)
{
    QTimerEvent tick(page.levelTimerId());
    QCoreApplication::sendEvent(&page, &tick);
}

} // namespace

class TestMedia : public QObject
{
    Q_OBJECT

private:
    // The client's data directory, not the backend's.
    static QString micFile() { return getAppDataDirPath() + QStringLiteral("/testMic"); }

private slots:
    void init()
    {
        QVERIFY(!KqSettingWorld::start().isEmpty());
        // The devices are stored per machine.
        model()->setMic(QString());
        model()->setSpeaker(QString());
        model()->setCamera(QString());
        XS_LocalControl::instance()->takeLog();
    }

    void cleanupTestCase() { KqLocalSession::stop(); }

    void storedMicrophoneOrTheFirstIsTested_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tested");
        QTest::newRow("present") << "Mic B" << "Mic B";
        QTest::newRow("gone") << "Old headset" << "Mic A";
    }

    void storedMicrophoneOrTheFirstIsTested()
    {
        QFETCH(QString, stored);
        QFETCH(QString, tested);
        model()->setMic(stored);
        model()->setSpeaker(QStringLiteral("Speaker B"));
        KQ_Setting_WMedia page;
        QCOMPARE(child<QComboBox>(&page, "m_micDeviceCmbox")->count(), 2);
        // Building tests nothing; showing tests the current devices.
        QVERIFY(!mediaOps().join(QLatin1Char(' ')).contains(QLatin1String("select")));
        page.show();
        QCOMPARE(mediaOps(), (QStringList{"selectMicrophone(" + micFile() + ", " + tested + ")", "selectSpeaker(, Speaker B)"}));
        QCOMPARE(model()->getMic(), tested);
        QCOMPARE(child<QLabel>(&page, "m_micTips")->text(), QStringLiteral("检测成功，您可以正常通话"));
        QCOMPARE(child<QLabel>(&page, "m_micTips")->property("checkTip").toString(), QStringLiteral("success"));
        QCOMPARE(child<QLabel>(&page, "m_micTipsIcon")->property("iconCheck").toString(), QStringLiteral("work"));
        QCOMPARE(child<QLabel>(&page, "m_speakerTips")->property("checkTip").toString(), QStringLiteral("success"));
        tickMeter(page);
        QCOMPARE(page.levelImage(), 5);
    }

    void speakerTestPlaysFiveSecondsThenTheMicrophoneRestarts()
    {
        KQ_Setting_WMedia page;
        page.show();
        mediaOps();
        child<QPushButton>(&page, "m_btnSpeaker")->click();
        QCOMPARE(mediaOps(), (QStringList{"stopMicrophoneTest()", "selectSpeaker(" + getAppDataDirPath() + "/ring/Ring.wav, Speaker A)"}));
        QVERIFY(page.speakerTestTimer()->isActive());
        QCOMPARE(page.speakerTestTimer()->interval(), 5000);
        QVERIFY(page.speakerTestTimer()->isSingleShot());
        tickMeter(page);
        QCOMPARE(page.levelImage(), 0);

        QMetaObject::invokeMethod(page.speakerTestTimer(), "timeout");
        QCOMPARE(mediaOps(), (QStringList{"stopSpeakerTest()", "selectMicrophone(" + micFile() + ", Mic A)"}));
        QVERIFY(!page.isSpeakerTesting());
        tickMeter(page);
        QCOMPARE(page.levelImage(), 5);

        // A second press before the time is up ends the test at once.
        child<QPushButton>(&page, "m_btnSpeaker")->click();
        child<QPushButton>(&page, "m_btnSpeaker")->click();
        QCOMPARE(mediaOps().mid(2), (QStringList{"stopSpeakerTest()", "selectMicrophone(" + micFile() + ", Mic A)"}));
        QVERIFY(!page.speakerTestTimer()->isActive());
    }

    void videoTabPreviewsTheCameraAndLeavingItStops()
    {
        KQ_Setting_WMedia page;
        page.show();
        auto* cameras = child<QComboBox>(&page, "m_cameraDevice");
        // In the order of the ids.
        QCOMPARE(cameras->itemText(0), QStringLiteral("Camera Zero"));
        mediaOps();
        child<QPushButton>(&page, "m_btnVideo")->click();
        QCOMPARE(mediaOps(), (QStringList{"selectCamera(cam0)", "startCameraPreview(cam0, id)"}));
        QVERIFY(page.isCameraPreviewing());
        QCOMPARE(model()->getCamera(), QStringLiteral("Camera Zero"));
        QCOMPARE(child<QLabel>(&page, "m_cameraTips")->text(), QStringLiteral("视频组件启动成功"));
        QCOMPARE(child<QLabel>(&page, "m_cameraTipsIcon")->property("iconCheck").toString(), QStringLiteral("work"));

        cameras->setCurrentIndex(1);
        emit cameras->textActivated(QStringLiteral("Camera One"));
        QCOMPARE(mediaOps(), (QStringList{"selectCamera(cam1)", "startCameraPreview(cam1, id)"}));
        QCOMPARE(model()->getCamera(), QStringLiteral("Camera One"));

        child<QPushButton>(&page, "m_btnAudio")->click();
        QCOMPARE(mediaOps().last(), QStringLiteral("stopCameraPreview()"));
        QVERIFY(!page.isCameraPreviewing());
    }

    void videoGrades_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("none") << -1 << "m_imgFluency" << QStringList{"setVideoGrade(4)"};
        QTest::newRow("4") << 4 << "m_imgFluency" << QStringList();
        QTest::newRow("10") << 10 << "m_imgQuality" << QStringList();
        QTest::newRow("14") << 14 << "m_imgHDQuality" << QStringList();
        QTest::newRow("other") << 7 << "m_imgFluency" << QStringList{"setVideoGrade(4)"};
    }

    void videoGrades()
    {
        QFETCH(int, stored);
        QFETCH(QString, checked);
        QFETCH(QStringList, sent);
        if (stored != -1)
            model()->slotSetVideoGrade(stored);
        mediaOps();
        KQ_Setting_WMedia page;
        QCOMPARE(mediaOps().filter(QStringLiteral("setVideoGrade")), sent);
        // Nothing is stored for the grade sent without a stored one.
        QCOMPARE(model()->getVideoGrade(), stored);
        for (const char* name : {"m_imgFluency", "m_imgQuality", "m_imgHDQuality"})
            QCOMPARE(child<QRadioButton>(&page, name)->isChecked(), checked == QLatin1String(name));

        const QList<QPair<const char*, int>> clicks = {{"m_imgHDQuality", 14}, {"m_imgQuality", 10}, {"m_imgFluency", 4}};
        for (const auto& [name, grade] : clicks) {
            child<QRadioButton>(&page, name)->click();
            QCOMPARE(model()->getVideoGrade(), grade);
            QCOMPARE(mediaOps(), QStringList{QStringLiteral("setVideoGrade(%1)").arg(grade)});
        }
    }

    void resultDisplays_data()
    {
        QTest::addColumn<QString>("broken");   // what the backend is made to do
        QTest::addColumn<QString>("micTip");
        QTest::addColumn<QString>("speakerTip");
        QTest::addColumn<QString>("cameraTip");
        QTest::newRow("microphone refused") << "selectMicrophone" << "fail" << "success" << "success";
        QTest::newRow("preview refused") << "startCameraPreview" << "success" << "success" << "fail";
        QTest::newRow("no media object") << "getMedia" << "fail" << "fail" << "fail";
        QTest::newRow("no call service") << "service" << "fail" << "" << "fail";
    }

    void resultDisplays()
    {
        QFETCH(QString, broken);
        QFETCH(QString, micTip);
        QFETCH(QString, speakerTip);
        QFETCH(QString, cameraTip);
        XS_LocalControl* control = XS_LocalControl::instance();
        if (broken == QLatin1String("getMedia"))
            control->setGetterNull(QStringLiteral("XS_CallService::getMedia"));
        else if (broken == QLatin1String("service"))
            control->setServiceNull(XS_LocalControl::Call);
        else
            control->setResult(QStringLiteral("XS_CallMedia::") + broken, 1);
        model()->setMic(QStringLiteral("Mic B"));
        KQ_Setting_WMedia page;
        page.show();
        child<QPushButton>(&page, "m_btnVideo")->click();
        QCOMPARE(child<QLabel>(&page, "m_micTips")->property("checkTip").toString(), micTip);
        QCOMPARE(child<QLabel>(&page, "m_speakerTips")->property("checkTip").toString(), speakerTip);
        QCOMPARE(child<QLabel>(&page, "m_cameraTips")->property("checkTip").toString(), cameraTip);
        const QString failed = QStringLiteral("检测失败，请检测设备是否运行正常");
        if (micTip == QLatin1String("fail")) {
            QCOMPARE(child<QLabel>(&page, "m_micTips")->text(), failed);
            QCOMPARE(child<QLabel>(&page, "m_micTipsIcon")->property("iconCheck").toString(), QStringLiteral("fail"));
            // A failed test stores nothing.
            QCOMPARE(model()->getMic(), QStringLiteral("Mic B"));
        }
        if (cameraTip == QLatin1String("fail"))
            QCOMPARE(child<QLabel>(&page, "m_cameraTipsIcon")->property("iconCheck").toString(), QStringLiteral("fail"));
        // Without a media object the speaker button does nothing and the meter rests at image 0.
        if (broken == QLatin1String("getMedia") || broken == QLatin1String("service")) {
            child<QPushButton>(&page, "m_btnSpeaker")->click();
            QVERIFY(!page.speakerTestTimer()->isActive());
            tickMeter(page);
            QCOMPARE(page.levelImage(), 0);
        }
        control->reset();
    }

    void hidingOrACallStopsTheTestsAndTheyComeBack()
    {
        KQ_Setting_WMedia page;
        page.show();
        mediaOps();

        // Hidden while the microphone test runs: the meter works again when the page comes back.
        page.hide();
        QCOMPARE(mediaOps(), QStringList{"stopMicrophoneTest()"});
        QVERIFY(!page.isSpeakerTesting());
        page.show();
        QCOMPARE(mediaOps().first(), "selectMicrophone(" + micFile() + ", Mic A)");
        tickMeter(page);
        QCOMPARE(page.levelImage(), 5);

        // Hidden during the speaker test: the sound stops and its timer cannot start it again.
        child<QPushButton>(&page, "m_btnSpeaker")->click();
        mediaOps();
        page.hide();
        QCOMPARE(mediaOps(), QStringList{"stopSpeakerTest()"});
        QVERIFY(!page.speakerTestTimer()->isActive());
        QVERIFY(!page.isSpeakerTesting());

        // A call on the video tab: the preview stops, the page rests; its end starts the tab again.
        page.show();
        child<QPushButton>(&page, "m_btnVideo")->click();
        mediaOps();
        page.setEnabled(false);
        page.setCallActive(false);
        QCOMPARE(mediaOps(), (QStringList{"stopCameraPreview()", "stopMicrophoneTest()"}));
        tickMeter(page);
        QCOMPARE(page.levelImage(), 0);
        page.setEnabled(true);
        page.setCallActive(true);
        QCOMPARE(mediaOps(), (QStringList{"selectCamera(cam0)", "startCameraPreview(cam0, id)"}));
    }
};

KQ_TEST_MAIN(TestMedia)

#include "tst_setting_media.moc"
