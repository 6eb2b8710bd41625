// The voice-clip row: its layout by direction and length, where a received clip is fetched to,
// its states while fetched and played, and the one-clip-at-a-time rule across rows. The sound
// output is a double that plays until stopped.

#include "kq_common_filesystem.h"
#include "kq_common_voiceplayer.h"
#include "kq_im_msgrowframe.h"
#include "kq_im_voicemsg.h"
#include "kq_localsession.h"
#include "kq_model_immsgvoiceitemdata.h"
#include "kq_msgfixture.h"
#include "kq_platform_pcmoutput.h"
#include "kq_testenv.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <ctime>

using namespace KqMsgFixture;

namespace {

class FakeVoice : public XS_ImVoice
{
public:
    XS_ImVoiceInfo info;
    int acceptResult = 0;
    QStringList accepted;
    int reads = 0;
    XS_ImVoiceInfo getVoiceInfo() override { return info; }
    int accept(const QString& path) override
    {
        accepted << path;
        return acceptResult;
    }
    QString getMsgId() override { return info.stCommonInfo.msgId; }
    int getMsgType() override { return EN_IM_MSG_VOICE; }
    int isSend() override { return info.stCommonInfo.bSend; }
    int isRead() override { return info.stCommonInfo.bRead; }
    void setRead() override { ++reads; }
    QString getSender() override { return info.stCommonInfo.senderAccount; }
    void resend() override {}
};

// An output that never reaches the end of its clip: the clip plays until a stop.
std::atomic<int> g_opened{0};
class HeldOutput : public KQ_Platform_PcmOutput
{
public:
    bool open(int) override
    {
        ++g_opened;
        return true;
    }
    qint64 write(const char*, qint64 size) override { return size; }
    qint64 playedUSecs() override { return 0; }
    void close() override {}
};

const QString Peer = QStringLiteral("+375291000002");

} // namespace

class TestVoiceMsg : public QObject
{
    Q_OBJECT

    KqRowModel* m_model = nullptr;
    QString m_recv;

    XS_ImVoiceInfo voiceInfo(bool own, const QString& path, int fetched = 1, int duration = 7,
                             const QString& time = QStringLiteral("2015-03-02T23:30:00Z"))
    {
        XS_ImVoiceInfo info;
        info.stCommonInfo.msgId = QStringLiteral("v1");
        info.stCommonInfo.bSend = own ? 1 : 0;
        info.stCommonInfo.senderAccount = own ? QStringLiteral("+375291000001") : Peer;
        info.sendTime = time;
        info.filePath = path;
        info.fetched = fetched;
        info.duration = duration;
        return info;
    }

    QModelIndex add(const XS_ImVoiceInfo& info, FakeVoice** fake = nullptr,
                    QSharedPointer<KQ_Model_ImMsgVoiceItemData>* item = nullptr, int acceptResult = 0)
    {
        auto message = QSharedPointer<FakeVoice>::create();
        message->info = info;
        message->acceptResult = acceptResult;
        if (fake)
            *fake = message.data();
        auto data = QSharedPointer<KQ_Model_ImMsgVoiceItemData>::create();
        data->setMessage(message);
        if (item)
            *item = data;
        m_model->add(data);
        return m_model->index(m_model->rowCount() - 1, 0);
    }

    // A playable clip in the receive folder.
    QString clipFile(const QString& name)
    {
        const QString path = m_recv + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("#!AMR\n") + QByteArray(50, '\x7C'));
        return path;
    }

    static QString status(const KQ_IM_VoiceMsg& row)
    {
        return row.findChild<QPushButton*>(QStringLiteral("m_btnVoice"))->property("STATUS").toString();
    }
    static QString info(const KQ_IM_VoiceMsg& row)
    {
        return row.findChild<QLabel*>(QStringLiteral("m_labelPersonInfo"))->text();
    }

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        tzset();
        QVERIFY(startServices());
        m_recv = getRecvDir();
        KQ_Platform_PcmOutput::setMaker([]() -> std::unique_ptr<KQ_Platform_PcmOutput> { return std::make_unique<HeldOutput>(); });
    }
    void cleanupTestCase()
    {
        KQ_Platform_PcmOutput::setMaker(nullptr);
        KqLocalSession::stop();
    }
    void init() { m_model = new KqRowModel(this); }
    void cleanup()
    {
        stopVoicePlayer();
        delete m_model;
    }

    void lengthSpacing_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("gap");
        QTest::newRow("0 s") << 0 << 20;
        QTest::newRow("9 s") << 9 << 110;
        QTest::newRow("10 s") << 10 << 112;
        QTest::newRow("14 s") << 14 << 152;
        QTest::newRow("15 s") << 15 << 162;
        QTest::newRow("an hour") << 3600 << 162;
        QTest::newRow("negative") << -1 << 162;
    }
    void lengthSpacing()
    {
        QFETCH(int, seconds);
        QFETCH(int, gap);
        QCOMPARE(KQ_IM_VoiceMsg::lengthSpacing(seconds), gap);
        // The built bubble holds that gap between the button and the length.
        KQ_IM_VoiceMsg row(add(voiceInfo(false, clipFile(QStringLiteral("gap.amr")), 1, seconds)), nullptr);
        auto* bubble = row.findChild<QWidget*>(QStringLiteral("m_wContentLeft"));
        QVERIFY(bubble);
        QCOMPARE(bubble->layout()->itemAt(1)->spacerItem()->sizeHint().width(), gap);
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("m_labelTimeLen"))->text(), QStringLiteral("%1''").arg(seconds));
    }

    // A received clip plays from the receive folder under the plain name offered, unless its path
    // already lies there; a name that could leave the folder is replaced.
    void clipPath_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("expected");
        const QString recv = getRecvDir();
        const QString inside = recv + QStringLiteral("voice-7.amr");
        QTest::newRow("already in the folder") << inside << false << inside;
        QTest::newRow("plain name") << QStringLiteral("clip.amr") << false << recv + QStringLiteral("clip.amr");
        QTest::newRow("a path elsewhere") << QStringLiteral("/tmp/x/clip.amr") << false << recv + QStringLiteral("clip.amr");
        QTest::newRow("climbing out") << QStringLiteral("../../.bashrc") << false << recv + QStringLiteral(".bashrc");
        QTest::newRow("windows path") << QStringLiteral("C:\\clips\\a.amr") << false << recv + QStringLiteral("a.amr");
        // Holding the folder's text is not lying in it.
        QTest::newRow("folder's text, outside") << recv + QStringLiteral("../evil.amr") << false << recv + QStringLiteral("evil.amr");
        // A link in the folder that leads out of it.
        QDir().mkpath(KqTest::tempRoot() + QStringLiteral("/outside"));
        QFile::link(KqTest::tempRoot() + QStringLiteral("/outside"), recv + QStringLiteral("elsewhere"));
        QTest::newRow("through a link out") << recv + QStringLiteral("elsewhere/clip.amr") << false << recv + QStringLiteral("clip.amr");
        QTest::newRow("nothing safe") << QStringLiteral("..") << false << recv + QStringLiteral("voice-v1.amr");
        QTest::newRow("empty") << QString() << false << recv + QStringLiteral("voice-v1.amr");
        QTest::newRow("sent: as it is") << QStringLiteral("/home/u/sent.amr") << true << QStringLiteral("/home/u/sent.amr");
    }
    void clipPath()
    {
        QFETCH(QString, record);
        QFETCH(bool, sent);
        QFETCH(QString, expected);
        QCOMPARE(QDir::fromNativeSeparators(KQ_IM_VoiceMsg::clipPath(record, sent, getRecvDir(), QStringLiteral("voice-v1.amr"))),
                 QDir::fromNativeSeparators(expected));
    }

    // A received clip not fetched yet is fetched to its local path at once; a refusal shows the
    // failure, and a later success still makes it playable.
    void fetching()
    {
        FakeVoice* fake = nullptr;
        QSharedPointer<KQ_Model_ImMsgVoiceItemData> item;
        KQ_IM_VoiceMsg coming(add(voiceInfo(false, QStringLiteral("offered.amr"), 0), &fake, &item), nullptr);
        QCOMPARE(fake->accepted, QStringList{QDir::toNativeSeparators(m_recv + QStringLiteral("offered.amr"))});
        QCOMPARE(fake->reads, 1);
        QCOMPARE(status(coming), QStringLiteral("DOWNLOADING"));
        emit item->sigVoiceReceiveOK();
        QCOMPARE(status(coming), QStringLiteral("STOP"));

        KQ_IM_VoiceMsg refused(add(voiceInfo(false, QStringLiteral("r.amr"), 0), &fake, &item, 1), nullptr);
        QCOMPARE(status(refused), QStringLiteral("DOWNLOADFAILED"));
        emit item->sigVoiceReceiveOK();
        QCOMPARE(status(refused), QStringLiteral("STOP"));
        emit item->sigVoiceReceiveFailed();
        QCOMPARE(status(refused), QStringLiteral("DOWNLOADFAILED"));

        // Fetched before: nothing is asked.
        KQ_IM_VoiceMsg fetched(add(voiceInfo(false, clipFile(QStringLiteral("f.amr")), 1), &fake), nullptr);
        QVERIFY(fake->accepted.isEmpty());
        QCOMPARE(status(fetched), QStringLiteral("STOP"));
    }

    // Received: avatar, sender and time, length; sent: the time alone on the right. A time that
    // cannot be read shows no time (and no stand-in for it).
    void header()
    {
        KQ_IM_VoiceMsg received(add(voiceInfo(false, clipFile(QStringLiteral("h.amr")))), nullptr);
        QVERIFY(!received.m_isSend);
        QCOMPARE(info(received), KQ_IM_MsgRowFrame::senderText(Peer) + QStringLiteral("  2015-03-02 23:30:00"));
        QVERIFY(received.findChild<QLabel*>(QStringLiteral("m_labelHeadPic")));
        QVERIFY(received.findChild<QWidget*>(QStringLiteral("m_openFile"))->isHidden());

        KQ_IM_VoiceMsg sent(add(voiceInfo(true, clipFile(QStringLiteral("s.amr")))), nullptr);
        QVERIFY(sent.m_isSend);
        QCOMPARE(info(sent), QStringLiteral("2015-03-02 23:30:00"));
        QVERIFY(sent.findChild<QWidget*>(QStringLiteral("m_wContentRight")));
        QVERIFY(!sent.findChild<QLabel*>(QStringLiteral("m_labelTimeLen")));
        QCOMPARE(status(sent), QStringLiteral("STOP"));

        const QString bad = QStringLiteral("yesterday");
        KQ_IM_VoiceMsg badReceived(add(voiceInfo(false, clipFile(QStringLiteral("b.amr")), 1, 3, bad)), nullptr);
        QCOMPARE(info(badReceived), KQ_IM_MsgRowFrame::senderText(Peer) + QStringLiteral("  "));
        KQ_IM_VoiceMsg badSent(add(voiceInfo(true, clipFile(QStringLiteral("b2.amr")), 1, 3, bad)), nullptr);
        QVERIFY(info(badSent).isEmpty());

        // Not a voice item: an empty row.
        m_model->add(emptyItem(ITEM_TYPE_IM_TEXT));
        KQ_IM_VoiceMsg empty(m_model->index(m_model->rowCount() - 1, 0), nullptr);
        QVERIFY(!empty.findChild<QPushButton*>());
    }

    // Playing animates the button; a click on another row stops the first, which goes back to
    // "STOP" as its thread ends; closing a row while it plays returns at once.
    void playing()
    {
        auto first = std::make_unique<KQ_IM_VoiceMsg>(add(voiceInfo(false, clipFile(QStringLiteral("p1.amr")))), nullptr);
        auto second = std::make_unique<KQ_IM_VoiceMsg>(add(voiceInfo(true, clipFile(QStringLiteral("p2.amr")))), nullptr);
        // The animation steps when the test says.
        first->findChild<QTimer*>()->setInterval(3600000);
        const int opened = g_opened;
        first->findChild<QPushButton*>(QStringLiteral("m_btnVoice"))->click();
        QTRY_COMPARE(status(*first), QStringLiteral("PLAYING1"));
        QVERIFY(first->keepsState());
        QVERIFY(first->findChild<QTimer*>()->isActive());
        QTRY_COMPARE(g_opened.load(), opened + 1);
        for (const char* next : {"PLAYING2", "PLAYING3", "PLAYING1", "PLAYING2"}) {
            first->slotPlayTimerTimeout();
            QCOMPARE(status(*first), QLatin1String(next));
        }
        // A second click on the playing row does not stop it.
        first->findChild<QPushButton*>(QStringLiteral("m_btnVoice"))->click();
        QTest::qWait(50);
        QCOMPARE(status(*first), QStringLiteral("PLAYING2"));

        second->findChild<QPushButton*>(QStringLiteral("m_btnVoice"))->click();
        QTRY_COMPARE(status(*first), QStringLiteral("STOP"));
        QVERIFY(!first->findChild<QTimer*>()->isActive());
        QVERIFY(!first->keepsState());
        // The animation does not run on a stopped row.
        first->slotPlayTimerTimeout();
        QCOMPARE(status(*first), QStringLiteral("STOP"));
        QTRY_COMPARE(status(*second), QStringLiteral("PLAYING1"));

        // A row that goes while another one plays leaves that clip sounding.
        first.reset();
        QTest::qWait(50);
        QVERIFY(status(*second).startsWith(QStringLiteral("PLAYING")));
        QVERIFY(second->keepsState());

        QElapsedTimer closing;
        closing.start();
        second.reset();
        QVERIFY2(closing.elapsed() < 2000, qPrintable(QString::number(closing.elapsed())));
    }

    // A clip that is not there makes the click do nothing.
    void missingFile()
    {
        KQ_IM_VoiceMsg row(add(voiceInfo(false, m_recv + QStringLiteral("gone.amr"))), nullptr);
        const int opened = g_opened;
        row.findChild<QPushButton*>(QStringLiteral("m_btnVoice"))->click();
        QTest::qWait(50);
        QVERIFY(!row.keepsState());
        QCOMPARE(status(row), QStringLiteral("STOP"));
        QCOMPARE(g_opened.load(), opened);
    }
};

KQ_TEST_MAIN(TestVoiceMsg)
#include "tst_voicemsg.moc"
