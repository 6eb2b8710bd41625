// The small widgets every call panel carries: the call timer, the network-quality indicator with
// its figures window, and the microphone and speaker buttons with their volume popup.
#include "kq_callworld.h"
#include "kq_testenv.h"

#include "kq_im_wnetstatwidget.h"
#include "kq_im_wqosdetail.h"
#include "kq_im_wsoundbuttonandslider.h"
#include "kq_im_wsoundslider.h"
#include "kq_im_wtimerwidget.h"
#include "xs_call.h"
#include "xs_control.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

using namespace KqCallWorld;

namespace {

// A timer's expiry, without waiting for it.
void fire(QTimer* timer)
{
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

constexpr int Mic = 0x400;
constexpr int Speaker = 0x800;

void sendEnter(QWidget* w)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget* w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

} // namespace

class TstCallWidgets : public QObject
{
    Q_OBJECT

    // A connected call to Bob, for the widgets that follow a call.
    ZELQ_ULONG connectedCall()
    {
        const XS_CallCallSP call = XS_CallFactory::getService()->makeAudioCall(QString::fromLatin1(Bob), QString::fromLatin1(Bob));
        if (!call)
            return ZELQ_INVALID_ID;
        const ZELQ_ULONG id = call->getCallId();
        drain();
        XS_LocalControl::instance()->peerAnswer(id, 0);
        drain();
        return id;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(start());
    }

    void cleanup()
    {
        if (const XS_CallServiceSP calls = XS_CallFactory::getService()) {
            for (ZELQ_ULONG id = 1; id < 64; ++id) {
                if (const XS_CallCallSP call = calls->getCall(id))
                    call->hangup();
            }
        }
        drain();
    }

    void durationText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << 59 << "00:00:59";
        QTest::newRow("a minute") << 60 << "00:01:00";
        QTest::newRow("an hour") << 3600 << "01:00:00";
        QTest::newRow("ten hours") << 36000 << "10:00:00";
        QTest::newRow("a hundred hours") << 360000 << "100:00:00";
    }

    void durationText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        KQ_IM_WTimerWidget timer;
        timer.slotTimerChange(seconds);
        QCOMPARE(timer.text(), text);
    }

    // Counting runs only for a call the service knows, restarts from 0 and stops at the end.
    void timerFollowsTheCall()
    {
        KQ_IM_WTimerWidget timer;
        timer.startCounting(4711);
        QVERIFY(!timer.isCounting());
        const ZELQ_ULONG id = connectedCall();
        timer.startCounting(id);
        QVERIFY(timer.isCounting());
        auto* tick = timer.findChild<QTimer*>();
        QVERIFY(tick);
        QCOMPARE(tick->interval(), 1000);
        fire(tick);
        fire(tick);
        QCOMPARE(timer.text(), QStringLiteral("00:00:02"));
        // A restart on another call counts from 0 again; the label waits for the next tick.
        timer.startCounting(id);
        QCOMPARE(timer.text(), QStringLiteral("00:00:02"));
        fire(timer.findChild<QTimer*>());
        QCOMPARE(timer.text(), QStringLiteral("00:00:01"));
        timer.slotCallTermed(0);
        QVERIFY(!timer.isCounting());
        QCOMPARE(timer.text(), QStringLiteral("00:00:01"));
    }

    void qualityLevels_data()
    {
        QTest::addColumn<uint>("level");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tip");
        QTest::newRow("0 strong") << 0u << 4 << "网络质量：强";
        QTest::newRow("1 fair") << 1u << 2 << "网络质量：一般";
        QTest::newRow("2 poor") << 2u << 0 << "网络质量：差";
        QTest::newRow("7 poor") << 7u << 0 << "网络质量：差";
    }

    void qualityLevels()
    {
        QFETCH(uint, level);
        QFETCH(int, page);
        QFETCH(QString, tip);
        KQ_IM_WNetstatWidget indicator;
        QCOMPARE(indicator.currentPage(), KQ_IM_WNetstatWidget::UnknownPage);
        QVERIFY(indicator.toolTip().isEmpty());
        indicator.slotStateChange(level);
        QCOMPARE(indicator.currentPage(), page);
        QCOMPARE(indicator.toolTip(), tip);
    }

    // The call's reports reach the indicator; a click opens the figures, which follow each report
    // and close with the call. Before a call is attached a click opens nothing.
    void qualityReportsAndFigures()
    {
        KQ_IM_WNetstatWidget indicator;
        indicator.resize(16, 16);
        QTest::mouseClick(&indicator, Qt::LeftButton);
        QVERIFY(!indicator.detail());

        const ZELQ_ULONG id = connectedCall();
        indicator.attachCall(id);
        XS_QosInfoData figures;
        figures.recvLoss = 250;
        figures.sendLoss = 900;
        figures.delay = 40;
        figures.jitter = 7;
        figures.recvBitRate = 64999;
        figures.sendBitRate = 12000;
        XS_LocalControl::instance()->qos(id, 1, figures);
        drain();
        QCOMPARE(indicator.currentPage(), 2);

        QTest::mouseClick(&indicator, Qt::LeftButton);
        KQ_IM_WQosDetail* detail = indicator.detail();
        QVERIFY(detail);
        QVERIFY(detail->isVisible());
        QCOMPARE(detail->valueText("m_recvLostRatioValue"), QStringLiteral("2%"));
        QCOMPARE(detail->valueText("m_recvBitRateValue"), QStringLiteral("64 kbps"));
        QCOMPARE(detail->valueText("m_sendBitRateValue"), QStringLiteral("12 kbps"));
        QCOMPARE(detail->valueText("m_delayValue"), QStringLiteral("40 ms"));
        QCOMPARE(detail->valueText("m_jitterValue"), QStringLiteral("7 ms"));
        QVERIFY(detail->findChild<QLabel*>("m_sendLostRatio")->isHidden());
        QVERIFY(detail->findChild<QLabel*>("m_sendLostRatioValue")->isHidden());

        figures.recvLoss = 1299;
        XS_LocalControl::instance()->qos(id, 0, figures);
        drain();
        QCOMPARE(detail->valueText("m_recvLostRatioValue"), QStringLiteral("12%"));
        indicator.closeDetail();
        QVERIFY(!detail->isVisible());
        QCOMPARE(indicator.detail(), detail);
    }

    void speakerAndMicPictures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("volume");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("picture");
        QTest::newRow("speaker 0") << Speaker << 0 << false << "mNoSound";
        QTest::newRow("speaker 1") << Speaker << 1 << false << "mSmallSound";
        QTest::newRow("speaker 34") << Speaker << 34 << false << "mSmallSound";
        QTest::newRow("speaker 35") << Speaker << 35 << false << "mMiddleSound";
        QTest::newRow("speaker 65") << Speaker << 65 << false << "mMiddleSound";
        QTest::newRow("speaker 66") << Speaker << 66 << false << "mBigSound";
        QTest::newRow("speaker muted") << Speaker << 80 << true << "mMuteSound";
        QTest::newRow("microphone") << Mic << 10 << false << "mMic";
        QTest::newRow("microphone muted") << Mic << 10 << true << "mMicMute";
    }

    void speakerAndMicPictures()
    {
        QFETCH(int, type);
        QFETCH(int, volume);
        QFETCH(bool, muted);
        QFETCH(QString, picture);
        KQ_IM_WSoundButtonAndSlider button(type);
        QCOMPARE(button.objectName(), type == Mic ? QStringLiteral("micButton") : QStringLiteral("soundButton"));
        button.slotVolumeChanged(type, volume, muted);
        QCOMPARE(button.pictureState(), picture);
        // The other device's report changes nothing.
        button.slotVolumeChanged(type == Mic ? Speaker : Mic, 0, !muted);
        QCOMPARE(button.pictureState(), picture);
        button.slotVolumeChanged(0x1000, 0, !muted);
        QCOMPARE(button.pictureState(), picture);
    }

    // The handle may overshoot to -5 and 110; the value reported is kept within 0 to 100. A wheel
    // notch outside the handle's groove moves the handle by 2.
    void sliderClampsAndWheel()
    {
        KQ_IM_WSoundButtonAndSlider button(Speaker);
        KQ_IM_WSoundSlider* popup = button.popup();
        QCOMPARE(popup->slider()->minimum(), -5);
        QCOMPARE(popup->slider()->maximum(), 110);
        QSignalSpy reported(&button, &KQ_IM_WSoundButtonAndSlider::sigValueChanged);
        popup->slider()->setValue(110);
        QCOMPARE(popup->sliderPosition(), 100);
        popup->slider()->setValue(-5);
        QCOMPARE(popup->sliderPosition(), 0);
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported.at(0), (QVariantList{100, Speaker}));
        QCOMPARE(reported.at(1), (QVariantList{0, Speaker}));

        popup->slider()->setValue(50);
        popup->resize(40, 140);
        popup->slider()->setGeometry(10, 0, 20, 120);
        const QPointF outside(2, 130);
        QWheelEvent notch(outside, popup->mapToGlobal(outside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(popup, &notch);
        QCOMPARE(popup->sliderPosition(), 48);
    }

    // A click mutes (the popup is disabled meanwhile) and reports it; the call's answer sets the
    // state; unmuting keeps the slider where it was.
    void muteToggles()
    {
        KQ_IM_WSoundButtonAndSlider button(Mic);
        button.slotSetSliderPosition(30);
        QSignalSpy muted(&button, &KQ_IM_WSoundButtonAndSlider::sigMuteChanged);
        button.click();
        QCOMPARE(muted.takeFirst(), (QVariantList{true, Mic}));
        QVERIFY(!button.popup()->isEnabled());
        QCOMPARE(button.pictureState(), QStringLiteral("mMicMute"));
        button.slotCallMute(false);
        QVERIFY(button.popup()->isEnabled());
        QCOMPARE(button.popup()->sliderPosition(), 30);
        QCOMPARE(button.pictureState(), QStringLiteral("mMic"));
    }

    // Hovering opens the popup under the button; it stays while the pointer reaches it within the
    // 100 ms of the leave and closes when the pointer leaves it. A disabled button opens nothing.
    void popupHover()
    {
        QWidget host;
        auto* button = new KQ_IM_WSoundButtonAndSlider(Speaker, &host);
        host.show();
        KQ_IM_WSoundSlider* popup = button->popup();
        sendEnter(button);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), button->mapToGlobal(QPoint(0, button->sizeHint().height())));
        sendLeave(button);
        QVERIFY(button->leaveTimer()->isActive());
        QCOMPARE(button->leaveTimer()->interval(), 100);
        sendEnter(popup);
        fire(button->leaveTimer());
        QVERIFY(popup->isVisible());
        QVERIFY(button->isChecked());
        sendLeave(popup);
        QVERIFY(!popup->isVisible());

        // Without the pointer in the popup the leave closes it.
        sendEnter(button);
        sendLeave(button);
        fire(button->leaveTimer());
        QVERIFY(!popup->isVisible());

        button->setEnabled(false);
        sendEnter(button);
        QVERIFY(!popup->isVisible());
    }
};

KQ_TEST_MAIN(TstCallWidgets)
#include "tst_callwidgets.moc"
