// What the call windows say against what the service does, walked as a user walks it on a real X
// server: chats opened from the recent list, calls placed from their tool bars, dialogs answered
// with their buttons; the colleagues on the other side are played through the backend's control
// object. Two calls at once offer no merge the panels could not show; a chat's conference calling
// the user in is announced and answered as that conference; the second call's dialog shows its
// caller as the single call's does, and a video call's dialog marks it in a row of its own between
// its lines; a call still ringing when the user answers another becomes a waiting call, so that
// the two never go on at once; a colleague's hold is shown in a voice call as in a video call.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wattendeeview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_localcallservice.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("李娜");
const QString LiNaAccount = QStringLiteral("+375291000002");
const QString XiaoWang = QStringLiteral("小王");
const QString WangQiangAccount = QStringLiteral("+375291000003");
// The multi-party chat of 张伟, 李娜 and 王强.
const QString WeekendChat = QStringLiteral("T5001");
const QString WeekendSubject = QStringLiteral("周末活动讨论");
const QString HeldText = QStringLiteral("当前通话已被保持");

// The visible label inside that reads text; null when none.
QLabel* labelSaying(QWidget* inside, const QString& text)
{
    for (QLabel* label : inside->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == text)
            return label;
    }
    return nullptr;
}

// A video call's dialog, alone or waiting behind a call: "视频" in a row of its own between the two
// lines, under the caller's lines and a waiting call's choices, drawn whole and centred.
void checkVideoMarkRow(KQ_IM_WIncomeArrived* dialog, bool waiting)
{
    auto* videoMark = dialog->findChild<QLabel*>(QStringLiteral("m_labelIconVideo"));
    QVERIFY2(unreachable(videoMark).isEmpty(), qPrintable(unreachable(videoMark)));
    QVERIFY(videoMark->text().contains(QStringLiteral("视频")));
    const auto drawn = [dialog](const QWidget* widget) { return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size()); };
    const QRect mark = drawn(videoMark);
    const QRect upper = drawn(control(dialog, "m_btnLineUp"));
    const QRect lower = drawn(control(dialog, "m_btnLineDown"));
    QRect above = drawn(dialog->findChild<QLabel*>(QStringLiteral("m_labelDepartMent")))
                      .united(drawn(dialog->findChild<QLabel*>(QStringLiteral("m_labelUserName"))));
    if (waiting)
        above = above.united(drawn(control(dialog, "m_radioHangUp")));
    const QString where = QStringLiteral("video mark at %1,%2 %3x%4; upper line at y %5, lower line at y %6, above it to y %7")
                              .arg(mark.x()).arg(mark.y()).arg(mark.width()).arg(mark.height())
                              .arg(upper.y()).arg(lower.y()).arg(above.bottom());
    QVERIFY2(upper.isValid() && lower.isValid() && upper.bottom() < mark.top() && mark.bottom() < lower.top(), qPrintable(where));
    QVERIFY2(above.bottom() < mark.top(), qPrintable(where));
    // Centred in the dialog, the text wide enough to be read whole.
    QVERIFY2(qAbs(mark.center().x() - dialog->rect().center().x()) <= 2, qPrintable(where));
    QVERIFY2(videoMark->fontMetrics().horizontalAdvance(videoMark->text()) <= videoMark->contentsRect().width(), qPrintable(where));
    // Something is drawn there: the mark and the text, not the dialog's plain background.
    const QImage shot = dialog->grab(mark).toImage();
    const QRgb background = shot.pixel(0, 0);
    int inked = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            inked += shot.pixel(x, y) != background ? 1 : 0;
    QVERIFY2(inked > 20, qPrintable(where));
}

// The id of the call a console command placed ("call 1006"); 0 when it placed none.
ZELQ_ULONG placedCall(const QString& said)
{
    return said.startsWith(QLatin1String("call ")) ? said.mid(5).toULong() : 0;
}

} // namespace

class TestAppCallWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanup()
    {
        endCallsAndChats();
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // A call with 李娜 held from its panel and a second one with 小王 taken: the second call's
    // panel offers no merge, since the panels cannot show a merged call as the conference it is.
    void twoCallsOfferNoMerge()
    {
        KQ_IM_WIMWidget* first = openRecent(LiNa);
        QVERIFY(first);
        QVERIFY(placeAnsweredCall(first));
        QVERIFY(click(first->audioControlView(), "m_keepBtn"));
        QTRY_VERIFY(first->audioControlView()->findChild<QPushButton*>(QStringLiteral("m_keepBtn"))->isChecked());

        KQ_IM_WIMWidget* second = openRecent(XiaoWang);
        QVERIFY(second && second != first);
        QVERIFY(placeAnsweredCall(second));
        QTest::qWait(300);
        QVERIFY(control(second->audioControlView(), "m_keepBtn"));
        QCOMPARE(control(second->audioControlView(), "m_mergeButton"), nullptr);
        QCOMPARE(control(first->audioControlView(), "m_mergeButton"), nullptr);
    }

    // 李娜 calls the user into the conference of a multi-party chat or chat group of both: the
    // dialog names the conference, and the answered call runs in that chat's window beside its
    // members, not in a personal chat with her.
    void chatConferenceCallIsTheChats_data()
    {
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("kind");
        QTest::newRow("multi-party chat") << WeekendChat << WeekendSubject << int(EN_CHAT_KIND_MULTI);
        QTest::newRow("chat group") << QStringLiteral("G1001") << QStringLiteral("研发交流群") << int(EN_CHAT_KIND_GROUP);
    }

    void chatConferenceCallIsTheChats()
    {
        QFETCH(QString, chat);
        QFETCH(QString, subject);
        QFETCH(int, kind);
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(LiNaAccount, false, false, false, QString(), QString(), chat);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        const QStringList shown = texts(dialog);
        QVERIFY2(shown.filter(subject).size() == 1, qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY2(shown.filter(LiNa).size() == 1, qPrintable(shown.join(QLatin1Char('|'))));
        auto* name = dialog->findChild<QLabel*>(QStringLiteral("m_labelUserName"));
        QVERIFY(name->text().contains(subject));
        QVERIFY(unreachable(name).isEmpty());
        if (kind == EN_CHAT_KIND_MULTI)
            screenshot(QStringLiteral("calls-chat-conference-dialog"));

        QVERIFY(click(control(dialog, "m_btnAccept")));
        KQ_IM_WIMWidget* window = nullptr;
        QTRY_VERIFY((window = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(kind, chat)) && window->isVisible());
        QTRY_COMPARE(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        QCOMPARE(window->getControlState()->callId, call);
        QVERIFY(unreachable(window->attendeeView()).isEmpty());
        QTRY_VERIFY(texts(window->attendeeView()).contains(LiNa) && texts(window->attendeeView()).contains(XiaoWang));
        QVERIFY(unreachable(control(window->audioControlView(), "hangupButton")).isEmpty());
        if (kind == EN_CHAT_KIND_MULTI)
            screenshot(QStringLiteral("calls-chat-conference-answered"));
        const KQ_IM_WIMWidget* personal = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, LiNaAccount);
        QVERIFY(!personal || personal->getControlState()->callId == ZELQ_INVALID_ID);

        QVERIFY(click(window->audioControlView(), "hangupButton"));
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
    }

    // A colleague's call arriving while the user talks with 李娜: the waiting call's dialog shows
    // the caller's avatar and presence mark, and for a video call its video mark, as the dialog of
    // a single call does.
    void waitingCallShowsTheCaller_data()
    {
        QTest::addColumn<bool>("video");
        QTest::newRow("voice") << false;
        QTest::newRow("video") << true;
    }

    void waitingCallShowsTheCaller()
    {
        QFETCH(bool, video);
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window));
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(WangQiangAccount, video);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        QVERIFY(control(dialog, "m_radioHangUp"));
        auto* avatar = dialog->findChild<QLabel*>(QStringLiteral("m_labelIcon"));
        auto* mark = dialog->findChild<QLabel*>(QStringLiteral("m_labelUserStatus"));
        QVERIFY(avatar->isVisible() && !avatar->pixmap().isNull());
        QVERIFY2(unreachable(mark).isEmpty(), qPrintable(unreachable(mark)));
        QVERIFY2(avatar->geometry().contains(mark->geometry().center()), "the presence mark is not on the avatar");
        QVERIFY(!mark->property("STATUS").toString().isEmpty());
        auto* videoMark = dialog->findChild<QLabel*>(QStringLiteral("m_labelIconVideo"));
        QCOMPARE(unreachable(videoMark).isEmpty(), video);
        if (video) {
            screenshot(QStringLiteral("calls-waiting-video-dialog"));
            checkVideoMarkRow(dialog, true);
        }

        QVERIFY(click(control(dialog, "m_btnRefuse")));
        QTRY_VERIFY(!XS_CallFactory::getService()->getCall(call));
    }

    // A video call alone: its dialog marks it as a waiting one does.
    void incomingVideoCallIsMarked()
    {
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(WangQiangAccount, true);
        QVERIFY(call != ZELQ_INVALID_ID);
        KQ_IM_WIncomeArrived* dialog = incomingDialog(call);
        QVERIFY(dialog);
        screenshot(QStringLiteral("calls-incoming-video-dialog"));
        checkVideoMarkRow(dialog, false);

        QVERIFY(click(control(dialog, "m_btnRefuse")));
        QTRY_VERIFY(!XS_CallFactory::getService()->getCall(call));
    }

    // 黄磊 and 李娜 call the user at once, from their consoles, and the user answers 黄磊: 李娜's
    // dialog, still ringing, turns into a waiting call's, its choices whole on the screen (ending
    // a video call is the only one: it cannot be held). Answered, it holds or ends 黄磊's call
    // first, so that the user never talks in two calls at once.
    void ringingCallWaitsOnceAnotherIsAnswered_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("firstAfter");
        QTest::newRow("voice, held first") << false << QStringLiteral("m_radioKeeping") << QStringLiteral("connected  held");
        QTest::newRow("voice, ended first") << false << QStringLiteral("m_radioHangUp") << QString();
        QTest::newRow("video, ended first") << true << QStringLiteral("m_radioHangUp") << QString();
    }

    void ringingCallWaitsOnceAnotherIsAnswered()
    {
        QFETCH(bool, video);
        QFETCH(QString, choice);
        QFETCH(QString, firstAfter);
        const ZELQ_ULONG first = placedCall(peerConsole({QStringLiteral("call"), QStringLiteral("黄磊"), video ? QStringLiteral("video") : QStringLiteral("audio")}));
        KQ_IM_WIncomeArrived* firstDialog = incomingDialog(first);
        QVERIFY(firstDialog);
        const ZELQ_ULONG second = placedCall(peerConsole({QStringLiteral("call"), LiNa}));
        QPointer<KQ_IM_WIncomeArrived> waiting = incomingDialog(second);
        QVERIFY(waiting);
        QVERIFY(!control(waiting, "m_radioHangUp"));

        QVERIFY(click(control(firstDialog, "m_btnAccept")));
        QTRY_VERIFY(callAsTheyTellIt(QStringLiteral("黄磊")).startsWith(QStringLiteral("connected")));
        QTRY_VERIFY(waiting && control(waiting, "m_radioHangUp"));
        QVERIFY(atRest(control(waiting, "m_btnAccept")));
        screenshot(video ? QStringLiteral("calls-waiting-behind-video") : QStringLiteral("calls-waiting-behind-voice"));
        for (const char* shown : {"m_labelUserName", "m_radioHangUp", "m_btnAccept", "m_btnRefuse"})
            QVERIFY2(unreachable(waiting->findChild<QWidget*>(QLatin1String(shown))).isEmpty(), shown);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(waiting->frameGeometry()));
        QCOMPARE(control(waiting, "m_radioKeeping") != nullptr, !video);
        // 李娜 calls for a voice call.
        QVERIFY(!control(waiting, "m_labelIconVideo"));

        QVERIFY(click(control(waiting, choice)));
        QVERIFY(click(control(waiting, "m_btnAccept")));
        QTRY_COMPARE(callAsTheyTellIt(LiNa), QStringLiteral("connected"));
        QTRY_COMPARE(callAsTheyTellIt(QStringLiteral("黄磊")).remove(QStringLiteral("  video")), firstAfter);
        QVERIFY(!waiting);
    }

    // 李娜 holds the call and resumes it: a voice call's panel says so (its sound controls away
    // until she resumes), and so does a video call's window, drawn over the chat window's strip.
    void peerHoldIsShown_data()
    {
        QTest::addColumn<bool>("video");
        QTest::newRow("voice") << false;
        QTest::newRow("video") << true;
    }

    void peerHoldIsShown()
    {
        QFETCH(bool, video);
        KQ_IM_WIMWidget* window = openRecent(LiNa);
        QVERIFY(window);
        QVERIFY(placeAnsweredCall(window, video));
        QWidget* shownIn = nullptr;
        QTRY_VERIFY((shownIn = video ? KqUserRoad::window("KQ_IM_WVideoView") : window->audioControlView()));
        const ZELQ_ULONG call = window->getControlState()->callId;

        XS_LocalControl::instance()->peerHold(call);
        QLabel* said = nullptr;
        QTRY_VERIFY((said = labelSaying(shownIn, HeldText)));
        screenshot(video ? QStringLiteral("calls-video-peer-held") : QStringLiteral("calls-voice-peer-held"));
        if (video) {
            // The video window's title strip reaches into the window's margin, which the road
            // toolkit counts as off the window: what is drawn of the text is checked instead.
            QVERIFY(!said->visibleRegion().isEmpty());
        } else {
            QVERIFY2(unreachable(said).isEmpty(), qPrintable(unreachable(said)));
            QCOMPARE(control(shownIn, "micButton"), nullptr);
        }

        XS_LocalControl::instance()->peerUnhold(call);
        QTRY_VERIFY(!labelSaying(shownIn, HeldText));
        if (!video)
            QVERIFY(unreachable(control(shownIn, "micButton")).isEmpty());
    }
};

KQ_TEST_MAIN(TestAppCallWindows)
#include "tst_kq_app_callwindows_xcb.moc"
