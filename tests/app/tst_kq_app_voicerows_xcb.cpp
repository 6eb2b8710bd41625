// A new user's road through the record rows of a chat on a real X server (with a sound server
// when there is one): signed in on the demo world, a colleague sends two voice clips, a location,
// a call record and a call recording; the first clip plays with its animation and the second one's
// click stops it. A multi-party chat the colleague starts shows who joined. With
// KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_common_voiceplayer.h"
#include "kq_im_callmsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_locationmsg.h"
#include "kq_im_notificationmsg.h"
#include "kq_im_recordingmsg.h"
#include "kq_im_voicemsg.h"
#include "kq_im_wimwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");
const QString Second = QStringLiteral("+375291000003");

KQ_IM_WIMWidget* openChat(int chatKind, const QString& id)
{
    QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
    QSharedPointer<IMParam> param(new IMParam);
    param->chatKind = chatKind;
    param->id = id;
    QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
    return KQ_IM_IMWidgetMgr::getInstance()->getImWidget(chatKind, id);
}

QString status(const KQ_IM_VoiceMsg* row)
{
    return row->findChild<QPushButton*>(QStringLiteral("m_btnVoice"))->property("STATUS").toString();
}

QString label(const QWidget* row, const char* name)
{
    const auto* found = row->findChild<QLabel*>(QLatin1String(name));
    return found ? found->text() : QString();
}

} // namespace

class TestAppVoiceRows : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        // The clips play through the sound plug-in, found as the client finds it.
        QCoreApplication::addLibraryPath(KqTest::appDir() + QStringLiteral("/plugins"));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        stopVoicePlayer();
        m_client.reset();
    }

    // Two clips, a place, a call and its recording arrive in the open chat; the first clip plays
    // and animates, the second one's click stops it and plays instead.
    void recordsInAChat()
    {
        KQ_IM_WIMWidget* window = openChat(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        XS_LocalControl* peer = XS_LocalControl::instance();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        peer->injectMessage(0, Colleague, Colleague, EN_IM_MSG_VOICE, {{"duration", 4}});
        peer->injectMessage(0, Colleague, Colleague, EN_IM_MSG_LOCATION,
                            {{"text", QStringLiteral("国家图书馆?mlat=53.9311&mlon=27.6460?明斯克")}});
        peer->injectMessage(0, Colleague, Colleague, EN_IM_MSG_CALL,
                            {{"peerNumber", Colleague}, {"mediaType", 1}, {"startTime", now - 600}, {"endTime", now - 523}});
        const QString recording = KqTest::tempRoot() + QStringLiteral("/录音/CALL20260101120000.wav");
        peer->injectMessage(0, Colleague, Colleague, EN_IM_MSG_RECORD,
                            {{"filePath", recording}, {"startTime", now - 600}, {"endTime", now - 523}});
        peer->injectMessage(0, Colleague, Colleague, EN_IM_MSG_VOICE, {{"duration", 12}});

        QTRY_COMPARE(window->findChildren<KQ_IM_VoiceMsg*>().size(), 2);
        const QList<KQ_IM_VoiceMsg*> clips = window->findChildren<KQ_IM_VoiceMsg*>();
        // Fetched into the receive folder as they arrive.
        QTRY_COMPARE(status(clips.at(0)), QStringLiteral("STOP"));
        QTRY_COMPARE(status(clips.at(1)), QStringLiteral("STOP"));
        // The place arrives beside the one the demo's history holds (read in time order, it is
        // among the messages shown when the chat opens).
        const auto arrivedPlace = [window] {
            for (const KQ_IM_LocationMsg* row : window->findChildren<KQ_IM_LocationMsg*>())
                if (row->url().contains(QStringLiteral("mlat=53.9311")))
                    return row;
            return static_cast<const KQ_IM_LocationMsg*>(nullptr);
        };
        QTRY_VERIFY(arrivedPlace());
        const auto* location = arrivedPlace();
        QVERIFY(location->url().endsWith(QStringLiteral("/?mlat=53.9311&mlon=27.6460")));
        QTRY_VERIFY(window->findChild<KQ_IM_CallMsg*>());
        QCOMPARE(label(window->findChild<KQ_IM_CallMsg*>(), "m_callTypeLab"), QStringLiteral("视频通话"));
        QCOMPARE(label(window->findChild<KQ_IM_CallMsg*>(), "m_timeLengthLab"), QStringLiteral("00:01:17"));
        QTRY_VERIFY(window->findChild<KQ_IM_RecordingMsg*>());
        QCOMPARE(label(window->findChild<KQ_IM_RecordingMsg*>(), "m_labFileName"), QStringLiteral("CALL20260101120000.wav"));
        KqUserRoad::screenshot(QStringLiteral("chat-record-rows"));

        KQ_IM_VoiceMsg* first = clips.at(0);
        KQ_IM_VoiceMsg* second = clips.at(1);
        // The animation steps when the test says.
        first->findChild<QTimer*>()->setInterval(3600000);
        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("m_btnVoice")), Qt::LeftButton);
        QTRY_COMPARE(status(first), QStringLiteral("PLAYING1"));
        first->slotPlayTimerTimeout();
        QCOMPARE(status(first), QStringLiteral("PLAYING2"));
        KqUserRoad::screenshot(QStringLiteral("chat-voice-playing"));

        QTest::mouseClick(second->findChild<QPushButton*>(QStringLiteral("m_btnVoice")), Qt::LeftButton);
        QTRY_COMPARE(status(first), QStringLiteral("STOP"));
        QTRY_VERIFY(status(second).startsWith(QStringLiteral("PLAYING")));
        KqUserRoad::screenshot(QStringLiteral("chat-voice-second-clip"));

        // Closing the chat while the clip plays does not wait for the clip.
        QElapsedTimer closing;
        closing.start();
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().isEmpty());
        QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
    }

    // A multi-party chat the colleague starts with the user and another member says who joined.
    void membershipNotice()
    {
        const QString chat = XS_LocalControl::instance()->peerMultiChat(Colleague, {Second}, QStringLiteral("周会"));
        QVERIFY(!chat.isEmpty());
        // The chat's arrival is delivered before the window opens on it.
        QTest::qWait(200);
        KQ_IM_WIMWidget* window = openChat(EN_CHAT_KIND_MULTI, chat);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->findChild<KQ_IM_NotificationMsg*>());
        const auto* notice = window->findChild<KQ_IM_NotificationMsg*>();
        QCOMPARE(label(notice, "m_titleLab"), QStringLiteral("新成员加入会话"));
        QVERIFY(!label(notice, "m_nameLab").isEmpty());
        KqUserRoad::screenshot(QStringLiteral("chat-membership-notice"));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QTRY_VERIFY(KQ_IM_IMWidgetMgr::getInstance()->imWidgets().isEmpty());
    }
};

KQ_TEST_MAIN(TestAppVoiceRows)
#include "tst_kq_app_voicerows_xcb.moc"
