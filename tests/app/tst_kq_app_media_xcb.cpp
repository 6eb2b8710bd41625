// The media page through the whole client under X, on the machine's devices: a sound server of
// the test's own gives two speakers and two microphones that hear them, and the world a fake
// camera or two (the machine has none). The lists are the machine's devices by name; the level
// meter follows the chosen microphone as sound reaches it; the speaker test plays on the chosen
// speaker and stops with the button; the camera preview shows the chosen camera's picture, and
// the drop-down shows its entries; the chosen devices are there again when the page is opened
// again. With KQ_SCREENSHOT_DIR set, the page is saved on both tabs.

#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mediaworld.h"
#include "kq_model_uisetting.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wmedia.h"
#include "kq_soundserver.h"
#include "kq_testenv.h"
#include "kq_userroad.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSet>

#include <memory>

namespace {

QStringList entries(QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QSet<QString> entrySet(QComboBox* combo)
{
    const QStringList list = entries(combo);
    return QSet<QString>(list.begin(), list.end());
}

// True when the area holds more than one colour (something is drawn there).
bool drawsSomething(const QImage& image, const QRect& area)
{
    const QRgb first = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

// The entry picked as a user does: the drop-down opened by a click, the entry's row clicked. The
// row must show its text (a blank row is a fault of its own).
bool choose(QComboBox* combo, const QString& text)
{
    if (!KqUserRoad::click(combo))
        return false;
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 2000))
        return false;
    const int row = combo->findText(text);
    if (row < 0)
        return false;
    const QRect rect = view->visualRect(view->model()->index(row, combo->modelColumn()));
    if (rect.height() < 16 || !drawsSomething(view->viewport()->grab().toImage(), rect.adjusted(2, 2, -2, -2)))
        return false;
    // The pointer goes over the entry, then clicks it (a release right after the drop-down opened
    // would be taken for the end of the opening click).
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    KqUserRoad::hover(view->viewport(), rect.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    return QTest::qWaitFor([view] { return !view->isVisible(); }, 2000) && combo->currentText() == text;
}

} // namespace

class TestAppMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QString why;
        if (!m_sound.start(&why))
            QSKIP(qPrintable(why));
        // The media plug-in, as the client finds it beside itself.
        QCoreApplication::addLibraryPath(KqTest::appDir() + QStringLiteral("/plugins"));
        QVERIFY(useDemoWorldWithCameras({QJsonObject{{"id", "cam-desk"}, {"name", "桌面摄像头"}},
                                         QJsonObject{{"id", "cam-doc"}, {"name", "文档摄像头"}}}));
        // The seed files start-up copies into the data folder, the speaker test's sound among them.
        QVERIFY(copyDirectory(KqTest::appDir() + QStringLiteral("/workdir"), getAppDataDirPath(), false));
        m_client = std::make_unique<KqAppClient>();
        QVERIFY(KqUserRoad::signIn());
        QVERIFY(openMediaPage());
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void devicesAreTheMachines()
    {
        QCOMPARE(entrySet(m_mic), (QSet<QString>{"笔记本麦克风", "USB 耳机麦克风"}));
        QCOMPARE(entrySet(m_speaker), (QSet<QString>{"笔记本扬声器", "USB 耳机"}));
        QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("m_micTips"))->text(), QStringLiteral("检测成功，您可以正常通话"));
    }

    // Sound in the room reaches the laptop's microphone, not the headset's.
    void levelMeterFollowsTheChosenMicrophone()
    {
        QVERIFY(choose(m_mic, QStringLiteral("笔记本麦克风")));
        QTRY_COMPARE(m_page->levelImage(), 0);
        const QImage silent = meter();
        QVERIFY(m_sound.playTone(KqSoundServer::Speaker));
        QTRY_VERIFY_WITH_TIMEOUT(m_page->levelImage() >= 5, 5000);
        QVERIFY(meter() != silent);
        KqTest::saveScreenshot(m_window, QStringLiteral("settings-media-level"));

        QVERIFY(choose(m_mic, QStringLiteral("USB 耳机麦克风")));
        QTRY_COMPARE_WITH_TIMEOUT(m_page->levelImage(), 0, 3000);
        QCOMPARE(meter(), silent);
        m_sound.stopTone();
        QCOMPARE(KQ_Model_UISetting::getInstance()->getMic(), QStringLiteral("USB 耳机麦克风"));
    }

    void speakerTestPlaysOnTheChosenSpeaker_data()
    {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("other");
        QTest::newRow("headset") << "USB 耳机" << KqSoundServer::Headset << KqSoundServer::Speaker;
        QTest::newRow("laptop") << "笔记本扬声器" << KqSoundServer::Speaker << KqSoundServer::Headset;
    }

    void speakerTestPlaysOnTheChosenSpeaker()
    {
        QFETCH(QString, speaker);
        QFETCH(QString, chosen);
        QFETCH(QString, other);
        QVERIFY(choose(m_speaker, speaker));
        auto* button = m_page->findChild<QPushButton*>(QStringLiteral("m_btnSpeaker"));
        QVERIFY(KqUserRoad::click(button));
        QVERIFY(m_page->isSpeakerTesting());
        const QByteArray chosenSink = chosen.toLatin1();
        QTRY_VERIFY_WITH_TIMEOUT(m_sound.loudestOn(chosenSink.constData(), 300) > 0.05, 5000);
        QCOMPARE(m_sound.loudestOn(other.toLatin1().constData(), 800), 0.0);
        // The button again: the sound stops.
        QVERIFY(KqUserRoad::click(button));
        QVERIFY(!m_page->isSpeakerTesting());
        QTRY_COMPARE_WITH_TIMEOUT(m_sound.loudestOn(chosenSink.constData(), 300), 0.0, 5000);
        QCOMPARE(KQ_Model_UISetting::getInstance()->getSpeaker(), speaker);
    }

    void cameraPreviewShowsTheChosenCamera()
    {
        QVERIFY(KqUserRoad::click(m_page->findChild<QPushButton*>(QStringLiteral("m_btnVideo"))));
        auto* camera = m_page->findChild<QComboBox*>(QStringLiteral("m_cameraDevice"));
        QCOMPARE(entries(camera), (QStringList{"桌面摄像头", "文档摄像头"}));
        QVERIFY(choose(camera, QStringLiteral("文档摄像头")));
        QCOMPARE(m_page->findChild<QLabel*>(QStringLiteral("m_cameraTips"))->text(), QStringLiteral("视频组件启动成功"));
        auto* preview = m_page->findChild<QWidget*>(QStringLiteral("m_wVideoDispaly"));
        // The camera's moving picture fills the preview.
        QTest::qWait(300);
        const QImage first = preview->grab().toImage();
        QTest::qWait(300);
        const QImage later = preview->grab().toImage();
        QVERIFY(first != later);
        const QColor middle = first.pixelColor(first.width() / 4, first.height() * 3 / 4);
        QVERIFY2(middle.green() > middle.red() && middle.green() > middle.blue(), qPrintable(middle.name()));
        QCOMPARE(KQ_Model_UISetting::getInstance()->getCamera(), QStringLiteral("文档摄像头"));
        KqTest::saveScreenshot(m_window, QStringLiteral("settings-media-camera"));
    }

    void chosenDevicesAreThereAgain()
    {
        QVERIFY(KqUserRoad::click(m_window->findChild<QPushButton*>(QStringLiteral("m_btnClose"))));
        QTRY_VERIFY(!m_window);
        QVERIFY(openMediaPage());
        QCOMPARE(m_mic->currentText(), QStringLiteral("USB 耳机麦克风"));
        QCOMPARE(m_speaker->currentText(), QStringLiteral("笔记本扬声器"));
        QCOMPARE(m_page->findChild<QComboBox*>(QStringLiteral("m_cameraDevice"))->currentText(), QStringLiteral("文档摄像头"));
    }

private:
    bool openMediaPage()
    {
        m_window = KqUserRoad::openSettings("m_btnMedia");
        m_page = m_window ? qobject_cast<KQ_Setting_WMedia*>(m_window->page(3)) : nullptr;
        if (!m_page || !QTest::qWaitFor([this] { return m_page->isVisible(); }, 2000))
            return false;
        m_mic = m_page->findChild<QComboBox*>(QStringLiteral("m_micDeviceCmbox"));
        m_speaker = m_page->findChild<QComboBox*>(QStringLiteral("m_speakerDeviceCmbox"));
        return true;
    }

    QImage meter() const { return m_page->findChild<QLabel*>(QStringLiteral("m_micVolumeLb"))->grab().toImage(); }

    KqSoundServer m_sound;
    std::unique_ptr<KqAppClient> m_client;
    QPointer<KQ_Setting_WMainWidget> m_window;
    QPointer<KQ_Setting_WMedia> m_page;
    QComboBox* m_mic = nullptr;
    QComboBox* m_speaker = nullptr;
};

KQ_TEST_MAIN(TestAppMedia)

#include "tst_kq_app_media_xcb.moc"
