// Shared utility functions: text escaping, addresses and numbers, mail links, contact lookups and
// service capabilities, against small stand-ins for the services.

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kq_common_functions.h"
#include "kq_common_serviceaccess.h"
#include "kq_fakeservices.h"
#include "kq_testenv.h"


// Receives the links that openMailClient hands to the desktop.
class MailCatcher : public QObject
{
    Q_OBJECT
public:
    // Collects links across calls; init() empties it, so a test sees its own links only.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this by the name "open" given at registration, so it must stay a slot
    // that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

namespace {

// The arguments go mobile, company, home, other. The remaining fields keep their defaults, so a
// test that needs an id, a name or an account sets it afterwards.
XS_ContactData phones(const QString& mobile, const QString& company, const QString& home, const QString& other)
{
    XS_ContactData data;
    data.mobileNumber = mobile;
    data.companyNumber = company;
    data.homeNumber = home;
    data.otherNumber = other;
    return data;
}

} // namespace

class TestFunctions : public QObject
{
    Q_OBJECT

    QSharedPointer<FakeContactService> m_contacts;
    QSharedPointer<FakePresBundle> m_bundle;
    QSharedPointer<FakePresenceService> m_presence;
    QSharedPointer<FakeMeetingService> m_meeting;
    MailCatcher m_mail;

private slots:
    void initTestCase()
    {
        // From here on Qt hands mailto links to m_mail instead of starting a program. Qt keeps
        // only a pointer to the object, so the handler is unset in cleanupTestCase() while m_mail
        // still exists.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_mail, "open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    void init()
    {
        m_contacts.reset(new FakeContactService);
        m_bundle.reset(new FakePresBundle);
        m_presence.reset(new FakePresenceService);
        m_meeting.reset(new FakeMeetingService);
        auto mine = QSharedPointer<FakeMyPresence>::create();
        // The domain of this record is the own domain, against which the address tests tell own
        // accounts from others.
        mine->data.uri = QStringLiteral("sip:+375291000001@demo.example");
        m_presence->mine = mine;
        KQ_Common_ServiceAccess::setContactService(m_contacts);
        KQ_Common_ServiceAccess::setPresBundle(m_bundle);
        KQ_Common_ServiceAccess::setPresenceService(m_presence);
        KQ_Common_ServiceAccess::setMeetingService(m_meeting);
        m_mail.urls.clear();
    }

    // Runs after a failed test too, so the null services some tests set do not stay behind.
    void cleanup() { KQ_Common_ServiceAccess::reset(); }

    void htmlEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("markup") << "<b>\"x\"</b>" << "&lt;b&gt;&quot;x&quot;&lt;/b&gt;";
        // Escaping has to replace the ampersand first, or it would escape the entities it has just
        // made. Unescaping has to do it last: taken first, "&amp;lt;" would become "&lt;" and then
        // "<".
        QTest::newRow("entity escaped again") << "&lt;" << "&amp;lt;";
        // Each blank becomes an entity of its own, so runs of blanks keep their length.
        QTest::newRow("blanks") << "a b  c" << "a&nbsp;b&nbsp;&nbsp;c";
        QTest::newRow("literal nbsp entity") << "x&nbsp;y" << "x&amp;nbsp;y";
        QTest::newRow("ampersand") << "R&D" << "R&amp;D";
        QTest::newRow("chinese") << "你好 世界" << "你好&nbsp;世界";
        QTest::newRow("empty") << "" << "";
    }

    // Escape then unescape gives the text back, also for texts that hold entities themselves.
    void htmlEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(htmlEscape(text), escaped);
        QCOMPARE(htmlUnescape(escaped), text);
    }

    // The prefix is matched in either case, but only at the start of the text.
    void stripTelPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("lower") << "tel:123" << "123";
        QTest::newRow("capitals") << "TEL:123" << "123";
        QTest::newRow("after another prefix") << "sip:tel:123" << "sip:tel:123";
        QTest::newRow("none") << "123" << "123";
    }

    void stripTelPrefix()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        // The slot has the same name as the function it tests and hides it inside the class; the
        // leading colons reach the free function. The other calls written this way need them for
        // the same reason.
        QCOMPARE(::stripTelPrefix(text), stripped);
    }

    // A tel address loses its prefix and any domain, whichever domain that is. A sip address is
    // cut down only when its domain is the own one. An address without a prefix comes back as it
    // was.
    void extractNumberFromUri_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("number");
        QTest::newRow("tel with domain") << "tel:+375291000002@demo.example" << "+375291000002";
        QTest::newRow("tel of another domain") << "tel:8001@other.example" << "8001";
        QTest::newRow("tel without domain") << "tel:8001" << "8001";
        QTest::newRow("sip of own domain") << "sip:+375291000002@demo.example" << "+375291000002";
        QTest::newRow("sip of another domain") << "sip:bob@other.example" << "sip:bob@other.example";
        QTest::newRow("bare address of own domain") << "alice@demo.example" << "alice@demo.example";
    }

    void extractNumberFromUri()
    {
        QFETCH(QString, uri);
        QFETCH(QString, number);
        QCOMPARE(::extractNumberFromUri(uri), number);
    }

    // Without the own record every address counts as the own domain.
    void extractNumberWithoutOwnRecord()
    {
        // The service is still there but has no own record; the second half of the test takes the
        // service away as well.
        m_presence->mine.reset();
        QCOMPARE(::extractNumberFromUri(QStringLiteral("sip:bob@other.example")), QStringLiteral("bob"));
        KQ_Common_ServiceAccess::setPresenceService(XS_PresenceServiceSP());
        QVERIFY(isOwnDomainAccount(QStringLiteral("bob@other.example")));
    }

    // firstPhone is the first number that is filled in, firstBundle the first one the bundle
    // accepts, and primary is firstBundle or, if that is empty, firstPhone.
    void contactNumbers_data()
    {
        QTest::addColumn<XS_ContactData>("data");
        QTest::addColumn<QString>("firstPhone");
        QTest::addColumn<QString>("firstBundle");
        QTest::addColumn<QString>("primary");
        // The bundle accepts "S1" and "S2" only.
        QTest::newRow("only home") << phones("", "", "H", "") << "H" << "" << "H";
        // Mobile comes before company, so "M" is the first phone; the bundle accepts only "S1",
        // which therefore becomes the primary number.
        QTest::newRow("service company beats plain mobile") << phones("M", "S1", "", "") << "M" << "S1" << "S1";
        // The bundle accepts both, so the order of the fields decides: home holds "S2" and comes
        // before other with "S1".
        QTest::newRow("first accepted in order") << phones("", "", "S2", "S1") << "S2" << "S2" << "S2";
        QTest::newRow("nothing") << phones("", "", "", "") << "" << "" << "";
    }

    void contactNumbers()
    {
        QFETCH(XS_ContactData, data);
        QFETCH(QString, firstPhone);
        QFETCH(QString, firstBundle);
        QFETCH(QString, primary);
        m_bundle->serviceNumbers = {QStringLiteral("S1"), QStringLiteral("S2")};
        QCOMPARE(firstPhoneNumber(data), firstPhone);
        QCOMPARE(firstBundleNumber(data), firstBundle);
        QCOMPARE(contactPrimaryNumber(data), primary);
        // Without a bundle no number can be accepted, and the primary number falls back to the
        // first phone in every row.
        KQ_Common_ServiceAccess::setPresBundle(XS_BasePresBundleSP());
        QCOMPARE(firstBundleNumber(data), QString());
        QCOMPARE(contactPrimaryNumber(data), firstPhone);
    }

    // Both numbers are converted before they are compared, so two spellings of one number match,
    // and a short number matches when its converted form lies inside the other.
    void numberContainsNumber_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("contains");
        QTest::newRow("other form of one number") << "291000001" << "+375291000001" << true;
        QTest::newRow("short number inside") << "+375291000001" << "1000001" << true;
        QTest::newRow("different") << "+375291000001" << "+375291000002" << false;
        // "junk" is not in the conversion table of the test. QString::contains() is true for an
        // empty string, so an empty second number must be turned away before the comparison.
        QTest::newRow("second not convertible") << "+375291000001" << "junk" << false;
        QTest::newRow("second empty") << "+375291000001" << "" << false;
        QTest::newRow("first not convertible") << "junk" << "1000001" << false;
    }

    // A second number the service cannot convert is contained in nothing: it must not match
    // the first row a caller tries.
    void numberContainsNumber()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, contains);
        m_contacts->converted = {{QStringLiteral("291000001"), QStringLiteral("+375291000001")},
                                 {QStringLiteral("+375291000001"), QStringLiteral("+375291000001")},
                                 {QStringLiteral("+375291000002"), QStringLiteral("+375291000002")},
                                 {QStringLiteral("1000001"), QStringLiteral("1000001")}};
        QCOMPARE(::numberContainsNumber(a, b), contains);
    }

    void sameContactData()
    {
        XS_ContactData a = phones("M", "C", "H", "O");
        a.name = QStringLiteral("张伟");
        XS_ContactData b = a;
        // The id and the address may differ between two records of the same data; a different
        // title makes them unequal.
        b.id = 7;
        b.uri = QStringLiteral("sip:other");
        QVERIFY(isSameContactData(a, b));
        b.title = QStringLiteral("经理");
        QVERIFY(!isSameContactData(a, b));
    }

    // The account is looked up as given, then in its converted form, then among the contacts'
    // numbers. Each of the first three rows can be found by just one of these steps, and -1 stands
    // for no contact.
    void findContact_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("id");
        QTest::newRow("by account") << "+375291000002" << 2;
        // The account itself is not in the id table; its converted form is, with id 3.
        QTest::newRow("by converted account") << "291000003" << 3;
        QTest::newRow("by one of the numbers") << "80171234567" << 4;
        QTest::newRow("unknown") << "999" << -1;
    }

    void findContact()
    {
        QFETCH(QString, account);
        QFETCH(int, id);
        m_contacts->ids = {{QStringLiteral("+375291000002"), 2}, {QStringLiteral("+375291000003"), 3}};
        m_contacts->converted = {{QStringLiteral("291000003"), QStringLiteral("+375291000003")}};
        m_contacts->idsByNumber = {{QStringLiteral("80171234567"), 4}};
        const XS_ContactSP contact = ::findContact(account);
        QCOMPARE(contact ? int(static_cast<FakeContact*>(contact.data())->id()) : -1, id);
        QCOMPARE(isContact(account), id != -1);
    }

    void findContactEdges()
    {
        QVERIFY(!::findContact(QString()));
        QVERIFY(m_contacts->calls.isEmpty());
        // With no contact service both lookups report no contact instead of using the null
        // pointer.
        KQ_Common_ServiceAccess::setContactService(XS_ContactServiceSP());
        QVERIFY(!::findContact(QStringLiteral("+375291000002")));
        QVERIFY(!isContactOfData(phones("M", "", "", "")));
    }

    // The record's numbers decide, an account number first; its own id and account do not.
    void findContactOfData()
    {
        // The bundle accepts the company number only. It is converted and leads to contact 5,
        // although the mobile number, which belongs to contact 6, comes earlier in the record.
        m_bundle->serviceNumbers = {QStringLiteral("291000005")};
        m_contacts->converted = {{QStringLiteral("291000005"), QStringLiteral("+375291000005")}};
        m_contacts->ids = {{QStringLiteral("+375291000005"), 5}, {QStringLiteral("80170000000"), 6}};
        XS_ContactData data = phones("80170000000", "291000005", "", "");
        // This id and the account below are in none of the tables, so a lookup that relied on them
        // would find nothing.
        data.id = 9;
        data.number = QStringLiteral("+375291000009");
        XS_ContactSP contact = ::findContactOfData(data);
        QVERIFY(contact);
        QCOMPARE(static_cast<FakeContact*>(contact.data())->id(), ZELQ_ULONG(5));

        // Now no number counts as an account, and the mobile number, found without conversion,
        // gives contact 6.
        m_bundle->serviceNumbers.clear();
        contact = ::findContactOfData(data);
        QVERIFY(contact);
        QCOMPARE(static_cast<FakeContact*>(contact.data())->id(), ZELQ_ULONG(6));

        QVERIFY(!::findContactOfData(phones("", "", "", "")));
        QVERIFY(!isContactOfData(phones("123", "", "", "")));
    }

    // The first right needs media type 1; the second is given by type 1 or type 2. Types 0 and 4
    // give neither.
    void meetingRights_data()
    {
        QTest::addColumn<QVector<int>>("types");
        QTest::addColumn<bool>("right1");
        QTest::addColumn<bool>("right2");
        QTest::newRow("none") << QVector<int>() << false << false;
        QTest::newRow("voice only") << QVector<int>{0, 4} << false << false;
        QTest::newRow("first video kind") << QVector<int>{0, 1} << true << true;
        QTest::newRow("second video kind only") << QVector<int>{2} << false << true;
        QTest::newRow("both") << QVector<int>{1, 2} << true << true;
    }

    void meetingRights()
    {
        QFETCH(QVector<int>, types);
        QFETCH(bool, right1);
        QFETCH(bool, right2);
        m_meeting->mediaTypes = types;
        QCOMPARE(meetingServiceHasRight1(), right1);
        QCOMPARE(meetingServiceHasRight2(), right2);
        // Without a meeting service both rights are refused, whatever the row's types were.
        KQ_Common_ServiceAccess::setMeetingService(XS_MeetingServiceSP());
        QVERIFY(!meetingServiceHasRight1());
        QVERIFY(!meetingServiceHasRight2());
    }

    void mailLinks_data()
    {
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<QStringList>("cc");
        QTest::addColumn<QByteArray>("url");
        // Each address is followed by a semicolon, the last one too, and the cc part is written
        // even when it has no address.
        QTest::newRow("two, no cc") << QStringList{"a@x.org", "b@y.org"} << QStringList() << QByteArray("mailto:a@x.org;b@y.org;?cc=");
        QTest::newRow("with cc") << QStringList{"a@x.org"} << QStringList{"c@z.org"} << QByteArray("mailto:a@x.org;?cc=c@z.org;");
        // The blank becomes %20, and the accented letter is encoded as its two UTF-8 bytes, C3 and
        // A9.
        QTest::newRow("blank and non-ASCII encoded")
            << QStringList{"a b@x.org"} << QStringList{"é@z.org"} << QByteArray("mailto:a%20b@x.org;?cc=%C3%A9@z.org;");
        // An address with a question mark, ampersand or hash is dropped whole, not cut at that
        // character. Here one receiver is left and the cc list ends up empty.
        QTest::newRow("query and fragment characters dropped")
            << QStringList{"a@x.org?subject=hi", "b@y.org"} << QStringList{"c@z.org&body=x", "d#e@z.org"}
            << QByteArray("mailto:b@y.org;?cc=");
        QTest::newRow("line breaks dropped") << QStringList{"a@x.org\r\nBcc: e@evil.org"} << QStringList{"c@z.org"}
                                             << QByteArray("mailto:?cc=c@z.org;");
        // The percent sign itself becomes %25, so a mail program decodes the text back to "%41"
        // and not to the letter A.
        QTest::newRow("percent kept literal") << QStringList{"a%41@x.org"} << QStringList() << QByteArray("mailto:a%2541@x.org;?cc=");
    }

    // Every address is percent-encoded on its own; one that could end the address list or open
    // a header of its own is left out.
    void mailLinks()
    {
        QFETCH(QStringList, to);
        QFETCH(QStringList, cc);
        QFETCH(QByteArray, url);
        sendMailToLists(to, cc);
        QCOMPARE(m_mail.urls.size(), 1);
        // toEncoded() compares the bytes as they would be handed on; a decoded form would hide
        // whether the escapes are right.
        QCOMPARE(m_mail.urls.first().toEncoded(), url);
        QVERIFY(m_mail.urls.first().isValid());
    }

    void openMailClientKeepsTheCallersShape()
    {
        openMailClient(QStringLiteral("a@x.org"), QString());
        // The strings go into the link as they are, without a semicolon, so the separators in the
        // rows above come from sendMailToLists(). value(0) gives an empty QUrl if no link arrived,
        // and the comparison then fails in the normal way.
        QCOMPARE(m_mail.urls.value(0).toEncoded(), QByteArray("mailto:a@x.org?cc="));
    }

    // Without a mail program the notice is the client's own message box, titled "启动提示", with
    // the one button it has: "取消".
    void mailClientMissing()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QString title;
        QString className;
        QStringList buttons;
        QStringList texts;
        bool styled = false;
        // openMailClient() does not return while its message box is open, so the box is examined
        // from a timer that fires inside the box's own event loop. The lambda writes to the locals
        // above, which the checks after the call then read.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = nullptr;
            // If no box comes up within 3 seconds the locals stay empty, and the comparisons below
            // fail.
            if (!QTest::qWaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }, 3000))
                return;
            title = box->windowTitle();
            className = QString::fromLatin1(box->metaObject()->className());
            styled = !box->styleSheet().isEmpty();
            // Hidden or empty labels and buttons are passed over, so the lists hold only what a
            // user could read.
            for (const QLabel* label : box->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            QPushButton* last = nullptr;
            for (QPushButton* button : box->findChildren<QPushButton*>())
                if (button->isVisible() && !button->text().isEmpty()) {
                    buttons << button->text();
                    last = button;
                }
            // The box has to be closed one way or the other, or openMailClient() would not return
            // and the test would hang.
            if (last)
                QTest::mouseClick(last, Qt::LeftButton);
            else
                box->close();
        });
        openMailClient(QStringLiteral("a@x.org"), QString());
        // Put back before the checks: a failing QCOMPARE leaves the function at once, and later
        // tests would be without their handler.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &m_mail, "open");
        QCOMPARE(className, QStringLiteral("KQ_Common_TipsDialog"));
        QVERIFY(styled);
        QCOMPARE(title, QStringLiteral("启动提示"));
        QCOMPARE(texts, QStringList{QStringLiteral("邮箱启动失败")});
        QCOMPARE(buttons, QStringList{QStringLiteral("取消")});
    }

    void roundPixmap()
    {
        QPixmap source(40, 40);
        source.fill(Qt::red);
        const QImage round = makeRoundPixmap(source).toImage();
        QCOMPARE(round.size(), QSize(40, 40));
        // A circle in a 40 by 40 picture has a radius of 20, while the corners are about 28 pixels
        // from the centre, so they must be fully transparent.
        QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(round.pixel(39, 39)), 0);
        QCOMPARE(round.pixelColor(20, 20), QColor(Qt::red));
    }

    void elideToWidget()
    {
        QLabel label;
        // The label is not shown; its resized width of 60 pixels is what the text is cut to.
        label.resize(60, 20);
        const QString text = QStringLiteral("示范科技有限公司示范科技有限公司");
        const QString elided = elideTextToWidget(text, &label);
        QCOMPARE(elided, elideTextToWidth(text, &label));
        // U+2026 is the single ellipsis character. Sixteen Chinese characters do not fit into 60
        // pixels at a normal font size, so the text has to be cut.
        QVERIFY(elided.endsWith(QChar(0x2026)));
        QVERIFY(label.fontMetrics().horizontalAdvance(elided) <= 60);
    }
};

// As the Q_OBJECT classes are defined in this .cpp file, moc's output is included after the last
// of them.
KQ_TEST_MAIN(TestFunctions)
#include "tst_functions.moc"
