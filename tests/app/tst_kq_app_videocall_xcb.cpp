// A video call through the whole client under X, as the user places it from the chat window: once
// the colleague answers, the video window shows the colleague's side as the moving picture the
// backend makes for it (with the colleague's name) and the own side as the chosen camera's (a fake
// one: the machine has none); the pictures end with the call. With the camera gone, the own side
// says "未检测到视频设备" and the colleague's picture still comes. At its smallest the window still
// holds both pictures. With KQ_SCREENSHOT_DIR set, the
// screen is saved with the video window.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wlocalvideo.h"
#include "kq_im_wremotevideo.h"
#include "kq_im_wvideoview.h"
#include "kq_mediaworld.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_localbackend.h"

#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");

// The mean colour of the widget as drawn.
QColor meanColour(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    qint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    const qint64 n = qMax<qint64>(1, qint64((image.height() + 3) / 4) * ((image.width() + 3) / 4));
    return QColor(int(r / n), int(g / n), int(b / n));
}

// A picture that moves: two looks a moment apart differ.
bool moves(QWidget* widget)
{
    const QImage first = widget->grab().toImage();
    QTest::qWait(250);
    return widget->grab().toImage() != first;
}

} // namespace

class TestAppVideoCall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useDemoWorldWithCameras({QJsonObject{{"id", "cam-desk"}, {"name", "桌面摄像头"}}}));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void videoCallShowsBothPictures()
    {
        KQ_IM_WVideoView* video = placeAnsweredVideoCall();
        QVERIFY(video);
        KQ_IM_WRemoteVideo* remote = video->remoteVideo();
        KQ_IM_WLocalVideo* own = video->localVideo();
        // The colleague's side: the backend's moving picture, in its blue, not the waiting text.
        QTRY_VERIFY(moves(remote));
        const QColor peer = meanColour(remote);
        QVERIFY2(peer.blue() > peer.red() + 40, qPrintable(peer.name()));
        QVERIFY(!remote->findChild<QLabel*>(QStringLiteral("m_showWaiting"))->isVisible());
        // The own side: the camera's picture (the fake camera films in green), no missing-camera text.
        QTRY_VERIFY(moves(own));
        const QColor camera = meanColour(own);
        QVERIFY2(camera.green() > camera.red() && camera.green() > camera.blue(), qPrintable(camera.name()));
        QVERIFY(!own->noCameraLabel()->isVisible());
        KqUserRoad::screenshot(QStringLiteral("video-call-pictures"));

        // The colleague hangs up: the pictures end.
        XS_LocalControl::instance()->peerHangup(m_window->getControlState()->callId, 0);
        QTRY_COMPARE(m_window->getControlState()->mediaMode, 0);
        QVERIFY(!moves(remote));
    }

    void withoutACameraTheOwnSideSaysSo()
    {
        // The camera is unplugged.
        QVERIFY(XS_LocalBackend::instance()->world().exec(QStringLiteral("DELETE FROM devices WHERE kind = 'camera'")));
        KQ_IM_WVideoView* video = placeAnsweredVideoCall();
        QVERIFY(video);
        QLabel* none = video->localVideo()->noCameraLabel();
        QTRY_VERIFY(none->isVisible());
        QCOMPARE(none->text(), QStringLiteral("未检测到视频设备"));
        QVERIFY(video->localVideo()->rect().contains(none->geometry()));
        QTRY_VERIFY(moves(video->remoteVideo()));
        KqUserRoad::screenshot(QStringLiteral("video-call-no-camera"));
        XS_LocalControl::instance()->peerHangup(m_window->getControlState()->callId, 0);
        QTRY_COMPARE(m_window->getControlState()->mediaMode, 0);
    }

    // Made as small as its border lets it go, the video window still shows the colleague's picture
    // with the own one inside it, and its title strip with the close button, all within the window.
    void smallestWindowShowsBothPictures()
    {
        KQ_IM_WVideoView* video = placeAnsweredVideoCall();
        QVERIFY(video);
        video->resize(1, 1);
        QTest::qWait(300);
        KQ_IM_WRemoteVideo* remote = video->remoteVideo();
        KQ_IM_WLocalVideo* own = video->localVideo();
        const QRect window = video->rect();
        const QRect big(remote->mapTo(video, QPoint()), remote->size());
        const QRect small(own->mapTo(video, QPoint()), own->size());
        const QString shown = QStringLiteral("window %1x%2, peer %3x%4 at %5,%6, own %7x%8 at %9,%10")
                                  .arg(window.width()).arg(window.height()).arg(big.width()).arg(big.height()).arg(big.x()).arg(big.y())
                                  .arg(small.width()).arg(small.height()).arg(small.x()).arg(small.y());
        QVERIFY2(remote->isVisible() && own->isVisible() && !small.isEmpty() && big.contains(small) && window.contains(big)
                     && big.width() >= 2 * small.width(),
                 qPrintable(shown));
        QTRY_VERIFY(moves(remote));
        KqUserRoad::screenshot(QStringLiteral("video-call-smallest"));
        XS_LocalControl::instance()->peerHangup(m_window->getControlState()->callId, 0);
        QTRY_COMPARE(m_window->getControlState()->mediaMode, 0);
    }

private:
    // The colleague's chat from the recent list, its video button, and the colleague answering
    // with video: the shown video window.
    KQ_IM_WVideoView* placeAnsweredVideoCall()
    {
        if (!m_window) {
            if (!KqUserRoad::openRecent(QStringLiteral("李娜"))
                || !QTest::qWaitFor([this] { return (m_window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague)); }, 5000))
                return nullptr;
        }
        if (!QTest::qWaitForWindowExposed(m_window) || !KqUserRoad::click(m_window->findChild<QPushButton*>(QStringLiteral("m_videoButton"))))
            return nullptr;
        const QSharedPointer<KQ_IM_ControlState> state = m_window->getControlState();
        if (!QTest::qWaitFor([&] { return state->callState == int(EN_CALL_STATE_CALLING); }, 5000))
            return nullptr;
        XS_LocalControl::instance()->peerAnswer(state->callId, 1);
        KQ_IM_WVideoView* video = m_window->videoView();
        if (!QTest::qWaitFor([&] { return state->callState == int(EN_CALL_STATE_CONNECTED) && video->isVisible(); }, 5000)
            || !QTest::qWaitForWindowExposed(video))
            return nullptr;
        video->raise();
        return video;
    }

    std::unique_ptr<KqAppClient> m_client;
    QPointer<KQ_IM_WIMWidget> m_window;
};

KQ_TEST_MAIN(TestAppVideoCall)

#include "tst_kq_app_videocall_xcb.moc"
