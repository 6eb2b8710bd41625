// The video window of a chat window's call: the pictures' places in the normal window and in
// full screen, switching between them, the pictures' menus, the overlay controls, the bar's dial
// pad, and the bar and title strip.
#include "kq_callworld.h"
#include "kq_testenv.h"

#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "kq_im_controlstate.h"
#include "kq_im_wdialwidget.h"
#include "kq_im_wfullvideocontrol.h"
#include "kq_im_wlocalvideo.h"
#include "kq_im_wremotevideo.h"
#include "kq_im_wtitlevideo.h"
#include "kq_im_wvideoview.h"
#include "xs_call.h"
#include "xs_control.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace KqCallWorld;

namespace {

void fire(QTimer* timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

QWidget* named(QWidget* parent, const char* name)
{
    return parent->findChild<QWidget*>(QLatin1String(name));
}

void mouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TstVideoView : public QObject
{
    Q_OBJECT

    QSharedPointer<KQ_IM_ControlState> m_state;
    std::unique_ptr<KQ_IM_WVideoView> m_view;

    void setCall(int callState, int media = 2)
    {
        m_state->mediaMode = media;
        m_state->callState = callState;
        m_state->emitCallStateChanged();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(start());
    }

    void init()
    {
        m_state = QSharedPointer<KQ_IM_ControlState>::create();
        m_state->id = QString::fromLatin1(Bob);
        m_state->number = QString::fromLatin1(Bob);
        m_view = std::make_unique<KQ_IM_WVideoView>(m_state, nullptr);
        connect(m_state.data(), &KQ_IM_ControlState::sigCallStateChanged, m_view.get(),
                &KQ_IM_WVideoView::slotCallStateChanged);
    }

    void cleanup()
    {
        m_view.reset();
        m_state.reset();
        drain();
    }

    // 640 x 480: the peer big under the 25 px strip, the own picture small in the corner with the
    // swap button 1 px inside it; a swap exchanges them.
    void normalLayout()
    {
        m_view->resize(640, 480);
        QCOMPARE(m_view->remoteVideo()->geometry(), QRect(1, 26, 638, 453));
        QCOMPARE(m_view->localVideo()->geometry(), QRect(498, 373, 140, 105));
        QCOMPARE(named(m_view.get(), "m_exChangeWind")->pos(), QPoint(499, 374));
        QCOMPARE(m_view->remoteVideo()->property("remotevideo").toString(), QStringLiteral("normal"));
        m_view->slotExchange();
        QVERIFY(!m_view->localIsSmall());
        QCOMPARE(m_view->localVideo()->geometry(), QRect(1, 26, 638, 453));
        QCOMPARE(m_view->remoteVideo()->geometry(), QRect(498, 373, 140, 105));
        QCOMPARE(m_view->remoteVideo()->property("remotevideo").toString(), QStringLiteral("small"));
    }

    // Full screen: the big picture at (1, 1), the small one 320 x 240 in the corner, no strip.
    // Esc leaves full screen and does nothing else in the normal window.
    void fullScreenAndEsc()
    {
        setCall(EN_CALL_STATE_CONNECTED);
        QVERIFY(m_view->isVisible());
        m_view->slotFullScreen();
        QVERIFY(m_view->isFullScreenMode());
        QTRY_VERIFY(m_view->isFullScreen());
        const int W = m_view->width();
        const int H = m_view->height();
        QCOMPARE(m_view->remoteVideo()->geometry(), QRect(1, 1, W - 2, H - 2));
        QCOMPARE(m_view->localVideo()->geometry(), QRect(W - 322, H - 242, 320, 240));
        QCOMPARE(named(m_view.get(), "m_exChangeWind")->pos(), QPoint(W - 321, H - 241));
        QVERIFY(m_view->titleStrip()->isHidden());
        QVERIFY(static_cast<QPushButton*>(named(m_view.get(), "m_maxWin"))->isChecked());

        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(!m_view->isFullScreenMode());
        QVERIFY(!m_view->titleStrip()->isHidden());
        QCOMPARE(m_view->remoteVideo()->y(), 26);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(!m_view->isFullScreenMode());
        QVERIFY(m_view->isVisible());
    }

    // A double click switches the screen only while the call is connected.
    void doubleClickWhileConnected()
    {
        setCall(EN_CALL_STATE_CALLING);
        QVERIFY(m_view->isVisible());
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!m_view->isFullScreenMode());
        setCall(EN_CALL_STATE_CONNECTED);
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(m_view->isFullScreenMode());
        QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(!m_view->isFullScreenMode());
    }

    // The small picture gives the small-picture menu whichever side it shows; only while
    // connected.
    void pictureMenus()
    {
        QList<KQ_Common_Menu*> run;
        connect(m_view.get(), &KQ_IM_WVideoView::sigMenuAboutToRun, this, [&run](KQ_Common_Menu* menu) {
            run << menu;
            QTimer::singleShot(0, menu, &QMenu::close);
        });
        setCall(EN_CALL_STATE_CALLING);
        QTest::mousePress(m_view->localVideo(), Qt::RightButton);
        QVERIFY(run.isEmpty());
        setCall(EN_CALL_STATE_CONNECTED);
        QTest::mousePress(m_view->localVideo(), Qt::RightButton);
        m_view->slotExchange();
        QTest::mousePress(m_view->remoteVideo(), Qt::RightButton);
        QTest::mousePress(m_view->localVideo(), Qt::RightButton);
        QCOMPARE(run, (QList<KQ_Common_Menu*>{m_view->localMenu(), m_view->localMenu(), m_view->remoteMenu()}));
    }

    // A call ending in full screen brings the normal window back with the own picture small.
    void endInFullScreen()
    {
        setCall(EN_CALL_STATE_CONNECTED);
        m_view->slotFullScreen();
        m_view->slotExchange();
        m_view->slotHideSmallVideo();
        QVERIFY(m_view->remoteVideo()->isHidden());
        m_state->endReason = 0;
        setCall(EN_CALL_STATE_TERMINATED, 0);
        QVERIFY(!m_view->isFullScreenMode());
        QVERIFY(m_view->localIsSmall());
        QVERIFY(!m_view->remoteVideo()->isHidden());
        QVERIFY(m_view->remoteVideo()->waitingLabel()->isVisibleTo(m_view->remoteVideo()));
        QVERIFY(!m_view->isVisible());
    }

    // Connected video shows the three buttons for 5 s; later a move over a picture inside the
    // bar's band shows them again, a move below it does not.
    void overlayControls()
    {
        m_view->resize(640, 480);
        setCall(EN_CALL_STATE_CONNECTED);
        QWidget* maxWin = named(m_view.get(), "m_maxWin");
        QVERIFY(maxWin->isVisible());
        QVERIFY(m_view->hideTimer());
        QCOMPARE(m_view->hideTimer()->interval(), 5000);
        fire(m_view->hideTimer());
        QVERIFY(!maxWin->isVisible());
        QVERIFY(!named(m_view.get(), "m_exChangeWind")->isVisible());

        QWidget* remote = m_view->remoteVideo();
        const auto moveTo = [remote](QPoint p) {
            QMouseEvent move(QEvent::MouseMove, QPointF(p), remote->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(remote, &move);
        };
        const int below = m_view->fullBar()->geometry().bottom() + 20;
        moveTo(QPoint(100, below));
        QVERIFY(!maxWin->isVisible());
        moveTo(QPoint(100, m_view->fullBar()->geometry().top() + 1));
        QVERIFY(maxWin->isVisible());
        QVERIFY(named(m_view.get(), "m_hideLoaclVideo")->isVisible());
        QVERIFY(!m_view->fullBar()->isVisible());
        QVERIFY(m_view->hideTimer());
        fire(m_view->hideTimer());
        QVERIFY(!maxWin->isVisible());

        // With the small picture hidden its swap button stays away.
        m_view->slotHideSmallVideo();
        moveTo(QPoint(120, m_view->fullBar()->geometry().top() + 1));
        QVERIFY(maxWin->isVisible());
        QVERIFY(!named(m_view.get(), "m_exChangeWind")->isVisible());
        m_view->slotControlLocal();
        QVERIFY(!m_view->localVideo()->isHidden());
    }

    // The click on the bar's dial button that takes the open pad's activation closes it and does
    // not open it again; the next click opens it.
    void barDialButtonClosesThePad()
    {
        setCall(EN_CALL_STATE_CONNECTED);
        m_view->slotFullScreen();
        KQ_IM_WFullVideoControl* bar = m_view->fullBar();
        bar->show();
        QWidget* dialButton = named(bar, "dialButton");
        QVERIFY(dialButton->isVisible());
        m_view->slotShowOrHideDial();
        QVERIFY(m_view->dialPad()->isVisible());
        QCursor::setPos(dialButton->mapToGlobal(dialButton->rect().center()));
        if (!bar->isCursorOnDialButton())
            QSKIP("this platform does not move the cursor");
        m_view->slotDialWindowDeactivate();
        QVERIFY(!m_view->dialPad()->isVisible());
        m_view->slotShowOrHideDial();
        QVERIFY(!m_view->dialPad()->isVisible());
        m_view->slotShowOrHideDial();
        QVERIFY(m_view->dialPad()->isVisible());
        // Deactivated elsewhere, the pad closes and the dial button is unchecked.
        static_cast<QPushButton*>(dialButton)->setChecked(true);
        QCursor::setPos(m_view->mapToGlobal(QPoint(300, 300)));
        m_view->slotDialWindowDeactivate();
        QVERIFY(!m_view->dialPad()->isVisible());
        QVERIFY(!static_cast<QPushButton*>(dialButton)->isChecked());
    }

    // The bar names the peer once connected; with neither id nor number it keeps the calling
    // look. Hidden, it sends no volume change.
    void barLooks()
    {
        KQ_IM_WFullVideoControl named_(m_state);
        named_.slotCallSuccessfully(5);
        QVERIFY(!named(&named_, "micButton")->isHidden());
        QVERIFY(named(&named_, "callingGifLabel")->isHidden());
        QCOMPARE(static_cast<QLabel*>(named(&named_, "callingLabel"))->toolTip(), htmlToolTip(QStringLiteral("你正在和Bob视频通话")));

        auto anonymous = QSharedPointer<KQ_IM_ControlState>::create();
        KQ_IM_WFullVideoControl bar(anonymous);
        bar.slotCallSuccessfully(5);
        QVERIFY(named(&bar, "micButton")->isHidden());
        QVERIFY(named(&bar, "dialButton")->isHidden());
        QVERIFY(!named(&bar, "callingGifLabel")->isHidden());
        QCOMPARE(static_cast<QLabel*>(named(&bar, "callingLabel"))->text(), QStringLiteral("正在呼叫..."));

        KqCallWorld::counts({});
        named_.slotVolumeChanged(30, 0x400);
        QCOMPARE(KqCallWorld::counts({"XS_CallCall::setMicVolume"}), QList<int>{0});
    }

    // A title wider than 520 px is cut with the whole text as tool tip.
    void longTitle()
    {
        KQ_IM_WTitleVideo title;
        const QString name(80, QLatin1Char('W'));
        title.setTitle(name);
        const QString whole = QStringLiteral("你正在和%1视频通话").arg(name);
        QCOMPARE(title.titleLabel()->toolTip(), htmlToolTip(whole));
        QVERIFY(title.titleLabel()->text() != whole);
        QVERIFY(title.titleLabel()->text().endsWith(QChar(0x2026)));
        title.setTitle(QStringLiteral("Bob"));
        QCOMPARE(title.titleLabel()->text(), QStringLiteral("你正在和Bob视频通话"));
    }

    // A drag that starts at the screen's top-left pixel counts as no drag; one that starts
    // elsewhere reports its steps.
    void titleDrag()
    {
        KQ_IM_WTitleVideo title;
        title.resize(300, 25);
        QSignalSpy moved(&title, &KQ_IM_WTitleVideo::sigVideoMove);
        mouse(&title, QEvent::MouseButtonPress, QPoint(0, 0), Qt::LeftButton, Qt::LeftButton);
        mouse(&title, QEvent::MouseMove, QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(moved.size(), 0);
        mouse(&title, QEvent::MouseButtonRelease, QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
        mouse(&title, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        mouse(&title, QEvent::MouseMove, QPoint(30, 25), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().first().toPoint(), QPoint(25, 20));
    }

    // The own picture says when there is no camera; the peer's stops waiting once connected.
    void camerasAndWaiting()
    {
        setCall(EN_CALL_STATE_CALLING);
        QVERIFY(m_view->remoteVideo()->waitingLabel()->isVisibleTo(m_view->remoteVideo()));
        QCOMPARE(m_view->remoteVideo()->waitingLabel()->text(), QStringLiteral("正在等待对方接受..."));
        setCall(EN_CALL_STATE_CONNECTED);
        QVERIFY(!m_view->remoteVideo()->waitingLabel()->isVisibleTo(m_view->remoteVideo()));
        const bool noCamera = XS_CallFactory::getService()->getVideoDevices().isEmpty();
        QCOMPARE(m_view->localVideo()->noCameraLabel()->isVisibleTo(m_view->localVideo()), noCamera);
        setCall(EN_CALL_STATE_CONNECTED, 1);
        QVERIFY(!m_view->isVisible());
    }
};

KQ_TEST_MAIN(TstVideoView)
#include "tst_videoview.moc"
