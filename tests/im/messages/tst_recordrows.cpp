// The record rows of the message list: location, call record, call recording and membership
// notification.

#include "kq_common_faceexpressdictionary.h"
#include "kq_common_mapaddress.h"
#include "kq_im_callmsg.h"
#include "kq_im_locationmsg.h"
#include "kq_im_msgrowframe.h"
#include "kq_im_notificationmsg.h"
#include "kq_im_recordingmsg.h"
#include "kq_localsession.h"
#include "kq_model_immsgcallitemdata.h"
#include "kq_model_immsglocationitemdata.h"
#include "kq_model_immsgnotificationitemdata.h"
#include "kq_model_immsgrecordingitemdata.h"
#include "kq_msgfixture.h"
#include "kq_platform_showinfolder.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QUrlQuery>

#include <ctime>

using namespace KqMsgFixture;

namespace {

// Expects the class it is pasted into to have an info member with a stCommonInfo. setRead() counts
// calls in reads and leaves bRead alone, so isRead() keeps giving the value the test stored and a
// test can check how often a row marked its message read.
#define KQ_FAKE_MESSAGE(kind)                                                   \
    int reads = 0;                                                              \
    QString getMsgId() override { return info.stCommonInfo.msgId; }             \
    int getMsgType() override { return kind; }                                  \
    int isSend() override { return info.stCommonInfo.bSend; }                   \
    int isRead() override { return info.stCommonInfo.bRead; }                   \
    void setRead() override { ++reads; }                                        \
    QString getSender() override { return info.stCommonInfo.senderAccount; }    \
    void resend() override {}

// The row gets a copy of info through getLocationInfo(), so whatever a test wants shown has to be
// in info before the row is built.
class FakeLocation : public XS_ImLocation
{
public:
    XS_ImLocationInfo info;
    XS_ImLocationInfo getLocationInfo() override { return info; }
    KQ_FAKE_MESSAGE(EN_IM_MSG_LOCATION)
};

class FakeCall : public XS_ImCall
{
public:
    XS_ImCallInfo info;
    XS_ImCallInfo getCallInfo() override { return info; }
    KQ_FAKE_MESSAGE(EN_IM_MSG_CALL)
};

class FakeRecord : public XS_ImRecord
{
public:
    XS_ImRecordInfo info;
    XS_ImRecordInfo getRecordInfo() override { return info; }
    KQ_FAKE_MESSAGE(EN_IM_MSG_RECORD)
};

class FakeNotification : public XS_ImNotification
{
public:
    XS_ImNotificationInfo info;
    XS_ImNotificationInfo getNotificationInfo() override { return info; }
    KQ_FAKE_MESSAGE(EN_IM_MSG_NOTIFICATION)
};

// QDesktopServices calls its handler by method name through the meta-object system, so open() has
// to stay a slot taking a QUrl and the class needs Q_OBJECT.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Notes each path in call order, repeats included, so two presses leave two entries. It reports
// success without opening anything on the desktop.
struct FolderRecorder : KQ_Platform_ShowInFolder
{
    QStringList paths;
    bool show(const QString& path) override
    {
        paths << path;
        return true;
    }
};

// Serves as sender, peer and member. The call and membership tests expect this number to be shown
// as the contact name "User".
const QString User = QStringLiteral("+375291000001");

QString label(const QWidget& row, const char* name)
{
    const auto* found = row.findChild<QLabel*>(QLatin1String(name));
    return found ? found->text() : QStringLiteral("<none>");
}

// Compares the pictures as images, pixel by pixel. Two null pictures would also compare equal, so
// the caller first has to make sure that the picture loads.
bool shows(const QWidget& row, const char* name, const QString& picture)
{
    const auto* found = row.findChild<QLabel*>(QLatin1String(name));
    return found && found->pixmap().toImage() == QPixmap(picture).toImage();
}

} // namespace

// Each test fills a fake message, wraps it in item data, appends that to a model and builds the
// row widget from the resulting index; the checks then read the row's child labels by object name.
// The services and the time zone are set up once for the run, while the model is new for each test
// function and each of its data rows.
class TestRecordRows : public QObject
{
    Q_OBJECT

    KqRowModel* m_model = nullptr;
    QSharedPointer<KQ_Common_FaceExpressDictionary> m_faces;

    // Fake and Data have to be named by the caller, while Info is deduced from the argument. The
    // returned index is that of the last row, which is the new item because the model appends.
    template <class Fake, class Data, class Info>
    QModelIndex add(const Info& info, Fake** fake = nullptr)
    {
        auto message = QSharedPointer<Fake>::create();
        message->info = info;
        // The pointer handed back owns nothing: the local shared pointer ends with this function,
        // so the fake can be used just as long as the item data in the model holds it.
        if (fake)
            *fake = message.data();
        auto data = QSharedPointer<Data>::create();
        // The message is set before the item enters the model, so nothing can read an item there
        // that has no message yet.
        data->setMessage(message);
        m_model->add(data);
        return m_model->index(m_model->rowCount() - 1, 0);
    }

    QModelIndex location(const QString& text, FakeLocation** fake = nullptr)
    {
        XS_ImLocationInfo info;
        info.stCommonInfo.senderAccount = User;
        info.sendTime = QStringLiteral("2015-03-02T23:30:00Z");
        info.locationText = text;
        return add<FakeLocation, KQ_Model_ImMsgLocationItemData>(info, fake);
    }

    // Fills just the call's own fields; the common part, sender included, keeps its defaults, so
    // the row has to find out who the call was with from peerNumber.
    QModelIndex call(const QString& peer, uint duration = 0, int mediaType = 0, int outgoing = 0)
    {
        XS_ImCallInfo info;
        info.peerNumber = peer;
        info.startTime = 1425339000; // 2015-03-02 23:30:00 UTC
        info.duration = duration;
        info.mediaType = mediaType;
        info.isOutgoing = outgoing;
        return add<FakeCall, KQ_Model_ImMsgCallItemData>(info);
    }

    // The text has the form kind||member||member, as in "1||+375291000001". The time can be
    // replaced to try another ending.
    QModelIndex notification(const QString& text, const QString& time = QStringLiteral("2015-03-02T23:30:00Z"))
    {
        XS_ImNotificationInfo info;
        info.sendTime = time;
        info.notifyText = text;
        return add<FakeNotification, KQ_Model_ImMsgNotificationItemData>(info);
    }

private slots:
    void initTestCase()
    {
        // The rows show local time, and the expected texts are fixed UTC strings. qputenv()
        // changes just the environment; tzset() makes the C library take the new zone over. Both
        // come before the services start, so nothing there sees the machine's own zone.
        qputenv("TZ", "UTC");
        tzset();
        QVERIFY(startServices());
        m_faces = registerDictionary();
    }
    void cleanupTestCase() { KqLocalSession::stop(); }
    // Runs before each data row too. The row widgets are locals of the test functions, so they are
    // gone before cleanup() deletes the model their indexes point into.
    void init() { m_model = new KqRowModel(this); }
    void cleanup() { delete m_model; }

    // The map page takes only the query between the first two "?"; the link shows the whole
    // text as text; a short text gives the smallest bubble.
    void locationLink()
    {
        FakeLocation* fake = nullptr;
        KQ_IM_LocationMsg row(location(QStringLiteral("place?q?more"), &fake), 400, nullptr);
        // Building the row is enough to mark the message read, and it does so once.
        QCOMPARE(fake->reads, 1);
        const QUrl url(row.url());
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QCOMPARE(url.host(), KQ_Common_MapAddress::host());
        QCOMPARE(url.path(), QStringLiteral("/"));
        QCOMPARE(url.query(), QStringLiteral("q"));
        // Reading the label's HTML through a document gives the text a user would see, with the
        // link markup gone and the entities decoded.
        QTextDocument shown;
        shown.setHtml(label(row, "m_linkLab"));
        QCOMPARE(shown.toPlainText(), QStringLiteral("place?q?more"));
        QCOMPARE(label(row, "m_perInfoLab"), KQ_IM_MsgRowFrame::senderText(User) + QStringLiteral("  2015-03-02 23:30:00"));

        KQ_IM_LocationMsg shortRow(location(QStringLiteral("A")), 400, nullptr);
        // Equal minimum and maximum sizes mean the bubble is fixed at 85 x 41. The row is fixed as
        // well, 26 pixels higher: 41 + 26 = 67.
        QCOMPARE(shortRow.findChild<QWidget*>(QStringLiteral("m_wContent"))->minimumSize(), QSize(85, 41));
        QCOMPARE(shortRow.findChild<QWidget*>(QStringLiteral("m_wContent"))->maximumSize(), QSize(85, 41));
        QCOMPARE(shortRow.minimumHeight(), 67);
        QCOMPARE(shortRow.maximumHeight(), 67);
        // No query: the page still ends in "/?".
        QVERIFY(shortRow.url().endsWith(QStringLiteral("/?")));
    }

    // The peer's text cannot make the link go elsewhere, nor become markup; activating the link
    // opens the row's own page whatever the link says.
    void locationFromOutside()
    {
        // Mixes characters that mean something in markup (quotes, angle brackets) with ones that
        // mean something in a URL (@, /, #). The query is what stands between the two "?": it
        // starts at a=1 and ends before z. An unencoded "#" would cut b short and turn the rest
        // into a fragment.
        const QString hostile = QStringLiteral("<b>x</b>\" onclick=\"y?a=1&b=@evil.example/#<img src=file:///etc/passwd>?z");
        KQ_IM_LocationMsg row(location(hostile), 400, nullptr);
        const QUrl url(row.url());
        QCOMPARE(url.host(), KQ_Common_MapAddress::host());
        QCOMPARE(url.path(), QStringLiteral("/"));
        QVERIFY(url.fragment().isEmpty());
        // Full decoding has to give back exactly what the text held, which shows that the encoding
        // lost nothing.
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("b"), QUrl::FullyDecoded),
                 QStringLiteral("@evil.example/#<img src=file:///etc/passwd>"));
        QTextDocument shown;
        shown.setHtml(label(row, "m_linkLab"));
        QCOMPARE(shown.toPlainText(), hostile);

        UrlCatcher catcher;
        // Catches http addresses in this process, so activating the link opens no browser. The
        // handler is taken off again before the comparison, which leaves the function if it fails.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        emit row.findChild<QLabel*>(QStringLiteral("m_linkLab"))->linkActivated(QStringLiteral("http://elsewhere.example/"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.opened, QList<QUrl>{url});
    }

    // 3723 s is 1 x 3600 + 2 x 60 + 3, hence 01:02:03. The hours are padded to two digits but
    // neither wrap at 24 nor stop at 99: 360000 s gives 100:00:00.
    void callDuration_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0u << QStringLiteral("00:00:00");
        QTest::newRow("59 s") << 59u << QStringLiteral("00:00:59");
        QTest::newRow("1 h 2 min 3 s") << 3723u << QStringLiteral("01:02:03");
        QTest::newRow("1 h") << 3600u << QStringLiteral("01:00:00");
        QTest::newRow("10 h") << 36000u << QStringLiteral("10:00:00");
        QTest::newRow("100 h") << 360000u << QStringLiteral("100:00:00");
    }
    void callDuration()
    {
        QFETCH(uint, seconds);
        QFETCH(QString, text);
        KQ_IM_CallMsg row(call(User, seconds));
        QCOMPARE(label(row, "m_timeLengthLab"), text);
        QCOMPARE(label(row, "m_timeStartLab"), QStringLiteral("2015-03-02 23:30:00"));
    }

    // Media type 1 is the one expected to read as video; 2 falls back to voice. The icon follows
    // the direction alone, so a placed video call has the same picture as a placed voice call.
    void callKind_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<int>("outgoing");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("icon");
        const QString out = QStringLiteral(":/image/im/g-im-voice-call-exhaled.png");
        const QString in = QStringLiteral(":/image/im/g-im-voice-call-incoming.png");
        QTest::newRow("answered voice") << 0 << 0 << QStringLiteral("语音通话") << in;
        QTest::newRow("placed video") << 1 << 1 << QStringLiteral("视频通话") << out;
        QTest::newRow("media 2 is voice") << 2 << 1 << QStringLiteral("语音通话") << out;
    }
    void callKind()
    {
        QFETCH(int, mediaType);
        QFETCH(int, outgoing);
        QFETCH(QString, kind);
        QFETCH(QString, icon);
        // A wrong resource path would give a null pixmap, which shows() would find equal to a
        // label without a picture.
        QVERIFY(!QPixmap(icon).isNull());
        KQ_IM_CallMsg row(call(User, 5, mediaType, outgoing));
        QCOMPARE(label(row, "m_callTypeLab"), kind);
        QVERIFY(shows(row, "m_IconPngLab", icon));
    }

    // Who the call was with: a named contact without a number to show shows the name; one without
    // a name its stored mobile number as it stands; an unknown peer its number (never an empty line).
    void callName()
    {
        KQ_IM_CallMsg named(call(User));
        QCOMPARE(label(named, "m_usrNameLab"), QStringLiteral("User"));
        QCOMPARE(KqTest::shownToolTip(named.findChild<QLabel*>(QStringLiteral("m_usrNameLab"))), QStringLiteral("User"));

        XS_ContactData bare;
        bare.mobileNumber = QStringLiteral("139 0000 0000");
        bare.number = QStringLiteral("+375339000000");
        // The contact has to be known before the row is built. The row finds it by number but is
        // expected to show mobileNumber, with its spaces kept.
        XS_ContactFactory::getService()->addTempContact(bare);
        KQ_IM_CallMsg unnamed(call(bare.number));
        QCOMPARE(label(unnamed, "m_usrNameLab"), bare.mobileNumber);

        KQ_IM_CallMsg unknown(call(QStringLiteral("+375449999999")));
        QCOMPARE(label(unknown, "m_usrNameLab"), QStringLiteral("+375449999999"));

        // A call row given an item of another type, with no call behind it, is expected to create
        // no labels.
        m_model->add(emptyItem(ITEM_TYPE_IM_TEXT));
        KQ_IM_CallMsg empty(m_model->index(m_model->rowCount() - 1, 0));
        QVERIFY(!empty.findChild<QLabel*>());
    }

    // Both separators count whatever the platform, and the last of either kind decides: in
    // C:\a/b\c.wav that is the second backslash, leaving c.wav.
    void recordingName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("backslashes") << QStringLiteral("C:\\rec\\CALL20150101120000.wav") << QStringLiteral("CALL20150101120000.wav");
        QTest::newRow("slashes") << QStringLiteral("/home/u/record/CALL20150101120000.wav") << QStringLiteral("CALL20150101120000.wav");
        QTest::newRow("mixed") << QStringLiteral("C:\\a/b\\c.wav") << QStringLiteral("c.wav");
        QTest::newRow("no separator") << QStringLiteral("CALL.wav") << QStringLiteral("CALL.wav");
        QTest::newRow("empty") << QString() << QString();
    }
    void recordingName()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(KQ_IM_RecordingMsg::fileNameOf(path), name);
    }

    // The row: name, end time, length (never a wrapped one), and the button shows the file in its
    // folder each time it is pressed.
    void recordingRow_data()
    {
        // 1425342723 - 1425339000 = 3723 s, so 01:02:03. With the end one second before the start,
        // an unsigned subtraction would wrap to 4294967295; the length expected is zero.
        QTest::addColumn<uint>("start");
        QTest::addColumn<uint>("end");
        QTest::addColumn<QString>("length");
        QTest::newRow("1 h 2 min 3 s") << 1425339000u << 1425342723u << QStringLiteral("01:02:03");
        QTest::newRow("equal") << 1425339000u << 1425339000u << QStringLiteral("00:00:00");
        QTest::newRow("end before start") << 1425339000u << 1425338999u << QStringLiteral("00:00:00");
    }
    void recordingRow()
    {
        QFETCH(uint, start);
        QFETCH(uint, end);
        QFETCH(QString, length);
        XS_ImRecordInfo info;
        info.recordPath = QStringLiteral("/home/u/录音/CALL20150302233000.wav");
        info.startTime = start;
        info.endTime = end;
        KQ_IM_RecordingMsg row(add<FakeRecord, KQ_Model_ImMsgRecordingItemData>(info));
        // The name as the row holds it; the label shortens it to the width the row is laid out at.
        QCOMPARE(row.findChild<QLabel*>(QStringLiteral("m_labFileName"))->property("fullText").toString(),
                 QStringLiteral("CALL20150302233000.wav"));
        QCOMPARE(label(row, "m_timeLengthLab"), length);
        QCOMPARE(label(row, "m_timeEndLab"), QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        QCOMPARE(label(row, "m_labTitlePng"), QStringLiteral("录音文件"));

        FolderRecorder folders;
        // Set before the clicks, so that they reach the recorder instead of the desktop's file
        // manager.
        KQ_Platform_ShowInFolder::setInstance(&folders);
        auto* button = row.findChild<QPushButton*>(QStringLiteral("m_btnOpenFolder"));
        QCOMPARE(button->toolTip(), QStringLiteral("打开文件夹"));
        button->click();
        button->click();
        KQ_Platform_ShowInFolder::setInstance(nullptr);
        // Both presses pass on the full stored path, not the bare file name the label holds.
        QCOMPARE(folders.paths, QStringList(2, info.recordPath));
    }

    // Splitting at "||" gives the kind first and then the members, so "1||User||||User" has an
    // empty second member and reads "User,,User". A kind that is not a number is treated like 0,
    // while 2 has neither title nor names.
    void membership_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("names");
        const QString joined = QStringLiteral("新成员加入会话");
        const QString left = QStringLiteral("成员退出会话");
        QTest::newRow("two joined") << QStringLiteral("1||%1||%1").arg(User) << joined << QStringLiteral("User,User");
        QTest::newRow("one left") << QStringLiteral("0||%1").arg(User) << left << QStringLiteral("User");
        QTest::newRow("an empty member keeps its place") << QStringLiteral("1||%1||||%1").arg(User) << joined
                                                         << QStringLiteral("User,,User");
        QTest::newRow("kind 2: no title") << QStringLiteral("2") << QString() << QString();
        QTest::newRow("kind not a number: left") << QStringLiteral("x||%1").arg(User) << left << QStringLiteral("User");
    }
    void membership()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, names);
        KQ_IM_NotificationMsg row(notification(text), nullptr);
        QCOMPARE(label(row, "m_titleLab"), title);
        QCOMPARE(label(row, "m_nameLab"), names);
        QCOMPARE(KqTest::shownToolTip(row.findChild<QLabel*>(QStringLiteral("m_nameLab"))), names);
        // Unlike the location and call rows, this one shows the time without seconds.
        QCOMPARE(label(row, "m_timeLab"), QStringLiteral("2015-03-02 23:30"));
    }

    // Either ending of the stored time is read; late in the UTC day east of UTC it is the next
    // local date; an unreadable time shows now.
    void membershipTime()
    {
        qputenv("TZ", "Asia/Shanghai");
        tzset();
        // Everything that depends on the zone is computed before the first comparison. A failing
        // QCOMPARE returns at once, and coming earlier it would leave the later tests in the
        // Shanghai zone.
        const QString late = KQ_IM_NotificationMsg::timeText(QStringLiteral("2015-03-02T23:30:00Z"));
        const QString lateT = KQ_IM_NotificationMsg::timeText(QStringLiteral("2015-03-02T23:30:00T"));
        KQ_IM_NotificationMsg row(notification(QStringLiteral("1"), QStringLiteral("2015-03-02T23:30:00T")), nullptr);
        const QString shown = label(row, "m_timeLab");
        qputenv("TZ", "UTC");
        tzset();
        // 23:30 UTC plus 8 hours is 07:30 on the next day, so the date has to be converted along
        // with the time.
        QCOMPARE(late, QStringLiteral("2015-03-03 07:30"));
        QCOMPARE(lateT, late);
        QCOMPARE(shown, late);
        // A fixed "now" keeps the fallback independent of the clock; its 9 seconds do not appear
        // in the text.
        const QDateTime now(QDate(2020, 5, 6), QTime(7, 8, 9));
        QCOMPARE(KQ_IM_NotificationMsg::timeText(QStringLiteral("soon"), now), QStringLiteral("2020-05-06 07:08"));
    }
};

// UrlCatcher and TestRecordRows declare Q_OBJECT in a source file, so the generated moc code has
// to be included after them.
KQ_TEST_MAIN(TestRecordRows)
#include "tst_recordrows.moc"
