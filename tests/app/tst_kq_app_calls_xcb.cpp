// A user's road through calls in the whole client on a real X server, the demo colleagues played
// by the test: a voice call that the colleague answers, with its panel calling, connected, on hold
// by a click and held by the colleague, the volume popup and the network figures; video added to
// it, the video window normal and full screen with its bar; hang-up. A busy colleague and redial;
// a video call arriving in its dialog and answered there; a group call in a multi-party chat whose
// members' rows ring, connect, speak and are muted by the chairman, and the own row's menu. With
// KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_app.h"
#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_im_attendeeitem.h"
#include "kq_im_attendeeview.h"
#include "kq_im_callcontrol.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wattendeepartspeak.h"
#include "kq_im_wattendeeview.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wfullvideocontrol.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wnetstatwidget.h"
#include "kq_im_wqosdetail.h"
#include "kq_im_wremotevideo.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wsoundslider.h"
#include "kq_im_wtitlevideo.h"
#include "kq_im_wvideocontrolview.h"
#include "kq_im_wvideoview.h"
#include "kq_model_imgroupchatmembermodel.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_presence.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");
const QString Busy = QStringLiteral("+375291000004");
const QString Caller = QStringLiteral("+375291000005");
const QString Third = QStringLiteral("+375291000003");
const QString Own = QStringLiteral("+375291000001");
const QString MultiChat = QStringLiteral("T5001");

// What was just shown settles first.
constexpr int SettleMs = 1200;

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

// Asks for a chat (and its call) as the main window does.
void askFor(int chatKind, const QString& id, int media)
{
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = chatKind;
    param->id = id;
    param->number = chatKind == EN_CHAT_KIND_SINGLE ? id : QString();
    param->mediaRequest = media;
    param->callOrigin = media ? EN_CALL_ORIGIN_OUTGOING : 0;
    QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
    QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
}

template <class T>
T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

bool shown(QWidget* parent, const char* name)
{
    QWidget* w = child<QWidget>(parent, name);
    return w && w->isVisible();
}

void partEvent(const char* signal, const QString& account, int value)
{
    XS_LocalControl::instance()->chatEvent(MultiChat, QLatin1String(signal), {account, value});
}

} // namespace

class TestAppCalls : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // A voice call the colleague answers: calling, connected, the volume popup, the figures,
    // hold by a click, held by the colleague; then video is added and the video window shows,
    // normal and full screen with its bar; the user hangs up.
    void voiceCallThenVideo()
    {
        askFor(EN_CHAT_KIND_SINGLE, Colleague, EN_MEDIA_MODE_AUDIO);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_ControlState* state = window->getControlState().data();
        KQ_IM_WAudioControlView* panel = window->audioControlView();
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
        QVERIFY(panel->isVisible());
        QCOMPARE(child<QLabel>(panel, "callingLabel")->text(), QStringLiteral("正在呼叫..."));
        KqUserRoad::screenshot(QStringLiteral("calls-voice-calling"), SettleMs);

        const ZELQ_ULONG call = state->callId;
        XS_LocalControl::instance()->peerAnswer(call, 0);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CONNECTED));
        QTRY_VERIFY(shown(panel, "m_keepBtn"));
        QVERIFY(shown(panel, "micButton") && shown(panel, "dialButton") && shown(panel, "hangupButton"));

        auto* speaker = child<KQ_IM_WSoundButtonAndSlider>(panel, "soundButton");
        speaker->showSlider();
        QTRY_VERIFY(speaker->popup()->isVisible());
        KqUserRoad::screenshot(QStringLiteral("calls-volume-popup"), SettleMs);
        speaker->popup()->hide();

        XS_QosInfoData figures;
        figures.recvLoss = 120;
        figures.delay = 48;
        figures.jitter = 6;
        figures.recvBitRate = 64000;
        figures.sendBitRate = 63000;
        XS_LocalControl::instance()->qos(call, 1, figures);
        auto* quality = child<KQ_IM_WNetstatWidget>(panel, "netStatWidget");
        QTRY_COMPARE(quality->currentPage(), 2);
        QTest::mouseClick(quality, Qt::LeftButton);
        QTRY_VERIFY(quality->detail() && quality->detail()->isVisible());
        QCOMPARE(quality->detail()->valueText("m_recvBitRateValue"), QStringLiteral("64 kbps"));
        KqUserRoad::screenshot(QStringLiteral("calls-quality-detail"), SettleMs);
        quality->detail()->close();

        auto* keep = child<QPushButton>(panel, "m_keepBtn");
        QTest::mouseClick(keep, Qt::LeftButton);
        QTRY_VERIFY(keep->isChecked() && keep->isEnabled());
        QVERIFY(!child<QWidget>(panel, "micButton")->isEnabled());
        KqUserRoad::screenshot(QStringLiteral("calls-voice-held"), SettleMs);
        QTest::mouseClick(keep, Qt::LeftButton);
        QTRY_VERIFY(!keep->isChecked() && keep->isEnabled());

        XS_LocalControl::instance()->peerHold(call);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_HELD));
        XS_LocalControl::instance()->peerUnhold(call);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_RESUMED));

        askFor(EN_CHAT_KIND_SINGLE, Colleague, EN_MEDIA_MODE_VIDEO);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_ADDING_VIDEO));
        XS_LocalControl::instance()->peerVideo(call, QStringLiteral("sigVideoAdded"));
        QTRY_COMPARE(state->mediaMode, 2);
        KQ_IM_WVideoView* video = window->videoView();
        QTRY_VERIFY(video->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(video));
        QTRY_VERIFY(window->videoControlView()->isVisible());
        QVERIFY(video->titleStrip()->titleLabel()->text().contains(QStringLiteral("李娜")));
        // The user brings the video window in front of the chat.
        video->raise();
        video->activateWindow();
        KqUserRoad::screenshot(QStringLiteral("calls-video-window"), SettleMs);

        const QRect normal = video->geometry();
        // Full screen: the window covers the screen, also where no window manager runs (Xvfb
        // here) to carry the full-screen state out.
        video->slotFullScreen();
        QTRY_VERIFY(video->isFullScreen());
        QTRY_COMPARE(video->geometry(), video->screen()->geometry());
        QTRY_COMPARE(video->remoteVideo()->geometry().size(), video->size() - QSize(2, 2));
        // The pointer near the top brings the bar down.
        QWidget* remote = video->remoteVideo();
        const QPoint top(remote->width() / 2, video->fullBar()->geometry().top() + 2);
        QMouseEvent move(QEvent::MouseMove, QPointF(top), remote->mapToGlobal(QPointF(top)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(remote, &move);
        QTRY_VERIFY(video->fullBar()->isVisible());
        QVERIFY(shown(video->fullBar(), "hangupButton"));
        KqUserRoad::screenshot(QStringLiteral("calls-video-fullscreen"), SettleMs);
        // Back with the full-screen button (Xvfb has no window manager to make the video window
        // the active one for Esc): the window is where it was, as it was.
        QTest::mouseClick(child<QPushButton>(video, "m_maxWin"), Qt::LeftButton);
        QTRY_VERIFY(!video->isFullScreenMode());
        QTRY_COMPARE(video->geometry(), normal);
        QTRY_COMPARE(video->remoteVideo()->geometry(), QRect(1, 26, 638, 453));

        QTest::mouseClick(child<QPushButton>(window->videoControlView(), "hangupButton"), Qt::LeftButton);
        QTRY_COMPARE(state->mediaMode, 0);
        QTRY_VERIFY(!video->isVisible());
        registry()->slotCloseAll();
    }

    // A busy colleague: the reason and redial show; redial places the call again.
    void busyAndRedial()
    {
        askFor(EN_CHAT_KIND_SINGLE, Busy, EN_MEDIA_MODE_AUDIO);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Busy);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_ControlState* state = window->getControlState().data();
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
        XS_LocalControl::instance()->peerHangup(state->callId, 1);
        KQ_IM_WAudioControlView* panel = window->audioControlView();
        QTRY_COMPARE(child<QLabel>(panel, "callingLabel")->text(), QStringLiteral("对方正忙"));
        QVERIFY(shown(panel, "reCallButton"));
        KqUserRoad::screenshot(QStringLiteral("calls-voice-busy"), SettleMs);
        QTest::mouseClick(child<QPushButton>(panel, "reCallButton"), Qt::LeftButton);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
        QTRY_COMPARE(child<QLabel>(panel, "callingLabel")->text(), QStringLiteral("正在呼叫..."));
        XS_LocalControl::instance()->peerAnswer(state->callId, 0);
        QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CONNECTED));
        QTest::mouseClick(child<QPushButton>(panel, "hangupButton"), Qt::LeftButton);
        QTRY_COMPARE(state->mediaMode, 0);
        registry()->slotCloseAll();
    }

    // A video call arrives in its dialog; answered there, the caller's chat takes it.
    void incomingVideoCall()
    {
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(Caller, true);
        const QString key = QStringLiteral("CallArrive-") + QString::number(call);
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(key), 3000);
        auto* dialog = qobject_cast<KQ_IM_WIncomeArrived*>(registry()->getWidget(key).data());
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->size(), QSize(300, 240));
        KqUserRoad::screenshot(QStringLiteral("calls-incoming-video-dialog"), SettleMs);
        dialog->slotAcceptButtonClicked();
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Caller)));
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        QTRY_VERIFY(window->videoView()->isVisible());
        KqUserRoad::screenshot(QStringLiteral("calls-incoming-video-answered"), SettleMs);
        XS_LocalControl::instance()->peerHangup(call, 0);
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        registry()->slotCloseAll();
    }

    // The multi-party chat lists its members with presence and the chair mark; a group call
    // rings every row, the members connect, one speaks and the chairman mutes another; the own
    // row offers only leaving.
    void groupCallInMultiPartyChat()
    {
        askFor(EN_CHAT_KIND_MULTI, MultiChat, EN_MEDIA_MODE_NONE);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_MULTI, MultiChat);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_AttendeeView* list = window->attendeeView()->listView();
        QVERIFY(list && list->isVisible());
        QTRY_COMPARE(list->model()->rowCount(), 3);
        const auto row = [list](const QString& account) {
            const int r = list->memberModel()->rowOfAccount(account);
            return qobject_cast<KQ_IM_AttendeeItem*>(list->indexWidget(list->model()->index(r, 0)));
        };
        QVERIFY(row(Own)->findChild<QPushButton*>("m_admin")->isChecked());
        const int status = XS_PresenceFactory::getService()->getPresence(Colleague)->getData().status;
        const QStringList looks{QStringLiteral("online"), QStringLiteral("busy"), QStringLiteral("away")};
        QCOMPARE(row(Colleague)->findChild<QLabel*>("m_statDisLab")->property("STATUS").toString(),
                 status >= 0 && status <= 2 ? looks.at(status) : QStringLiteral("offline"));
        KqUserRoad::screenshot(QStringLiteral("calls-attendee-panel"), SettleMs);

        askFor(EN_CHAT_KIND_MULTI, MultiChat, EN_MEDIA_MODE_AUDIO);
        QTRY_VERIFY(!row(Colleague)->speakIndicator()->isHidden());
        QTRY_COMPARE(row(Colleague)->speakIndicator()->shownChild(), QStringLiteral("m_calling"));
        QCOMPARE(row(Third)->speakIndicator()->shownChild(), QStringLiteral("m_calling"));
        KqUserRoad::screenshot(QStringLiteral("calls-group-ringing"), SettleMs);

        partEvent("sigPartStateChanged", Colleague, 1);
        partEvent("sigPartStateChanged", Third, 1);
        QTRY_COMPARE(row(Third)->speakIndicator()->shownChild(), QStringLiteral("m_unSpeakBtn"));
        partEvent("sigPartSpeaking", Colleague, 1);
        QTRY_COMPARE(row(Colleague)->speakIndicator()->shownChild(), QStringLiteral("m_speaking"));
        QVERIFY(row(Third)->speakIndicator()->isOperable());
        QTest::mouseClick(row(Third)->speakIndicator()->findChild<QPushButton*>("m_unSpeakBtn"), Qt::LeftButton);
        QTRY_COMPARE(row(Third)->speakIndicator()->shownChild(), QStringLiteral("m_muteBtn"));
        KqUserRoad::screenshot(QStringLiteral("calls-group-call"), SettleMs);

        // The own row's menu: leaving only.
        QStringList offered;
        KQ_IM_AttendeeItem* own = row(Own);
        QTimer::singleShot(300, this, [&offered] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                for (QAction* a : popup->actions()) {
                    if (!a->isSeparator() && a->isVisible())
                        offered << a->text();
                }
                KqUserRoad::screenshot(QStringLiteral("calls-attendee-own-menu"), SettleMs);
                popup->close();
            }
        });
        const QPoint at(20, own->height() / 2);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, own->mapToGlobal(at));
        QApplication::sendEvent(own, &menu);
        QCOMPARE(offered, QStringList{QStringLiteral("退出多人会话")});

        QTest::mouseClick(child<QPushButton>(window->audioControlView(), "hangupButton"), Qt::LeftButton);
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        QTRY_VERIFY(row(Colleague)->speakIndicator()->isHidden());
        registry()->slotCloseAll();
    }
};

KQ_TEST_MAIN(TestAppCalls)
#include "tst_kq_app_calls_xcb.moc"
