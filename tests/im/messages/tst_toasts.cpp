// The toasts of messages that arrive while no chat window shows them: what they show, how long
// they stay, and which chat a click opens.

#include "imparam.h"
#include "kq_common_elidedlabel.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_icon.h"
#include "kq_conversationworld.h"
#include "kq_im_wgrouptextarrivednotify.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_localsession.h"
#include "kq_msgfixture.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace KqConversationWorld;

namespace {

const QString Group = QStringLiteral("G1");
const QString LongName = QStringLiteral("The weekly planning group of the sales department and its many guests");

QString arrive(int chatKind, const QString& chat, const QString& from, int type, const QVariantMap& payload = {})
{
    const QString id = XS_LocalControl::instance()->injectMessage(chatKind, chat, from, type, payload);
    drain();
    return id;
}

QLabel* label(QWidget* toast, const char* name)
{
    return toast->findChild<QLabel*>(QLatin1String(name));
}

QImage picture(QWidget* toast)
{
    return label(toast, "m_lPictureLabel")->pixmap().toImage();
}

void press(QWidget* toast, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(10, 10), toast->mapToGlobal(QPointF(10, 10)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(toast, &event);
}

// The close timer's time-out, as if its 5000 ms had passed.
void timeOut(QTimer* timer)
{
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

} // namespace

class TestToasts : public QObject
{
    Q_OBJECT

    KqFakeImController* m_im = nullptr;

private slots:
    void initTestCase()
    {
        const QJsonObject lists{
            {"chatGroups", QJsonArray{QJsonObject{{"groupId", Group}, {"number", "101"}, {"name", LongName}, {"admin", Me},
                                                  {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}}},
            {"chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", "T1"}, {"subject", "Weekend"},
                                             {"members", QJsonArray{Me, Bob, Carol}}}}},
        };
        QVERIFY(!start(world(lists)).isEmpty());
        KqMsgFixture::registerDictionary();
        // The one-to-one toast takes its size from the application's sheet, as in the client.
        qApp->setStyleSheet(readTextFile(QStringLiteral(":/qss/im.qss")));
    }

    void init()
    {
        // One controller for the whole run: the registry holds it.
        if (!m_im)
            m_im = new KqFakeImController;
        m_im->shown.clear();
        m_im->systemWindowRequests = 0;
    }
    void cleanupTestCase() { KqLocalSession::stop(); }

    // A refill shows the new message in the same window and counts the 5000 ms anew; the time-out
    // closes it. Hovering stops the count, leaving gives it the whole 5000 ms again.
    void closesAfterTheLastRefill()
    {
        const QString first = arrive(0, Bob, Bob, EN_IM_MSG_TEXT, {{"text", "one"}});
        QPointer<KQ_IM_WTextArrivedNotify> toast = new KQ_IM_WTextArrivedNotify(Bob, first);
        toast->setAttribute(Qt::WA_DeleteOnClose);
        toast->show();
        QVERIFY(toast->closeTimer()->isActive());
        QCOMPARE(toast->closeTimer()->interval(), 5000);
        QCOMPARE(toast->bodyText(), QStringLiteral("one"));

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(toast, &enter);
        QVERIFY(!toast->closeTimer()->isActive());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(toast, &leave);
        QVERIFY(toast->closeTimer()->isActive());
        QCOMPARE(toast->closeTimer()->remainingTime() > 4000, true);

        QPointer<QTimer> before = toast->closeTimer();
        toast->setMessage(Bob, arrive(0, Bob, Bob, EN_IM_MSG_TEXT, {{"text", "two"}}));
        QVERIFY(!before);
        QCOMPARE(toast->bodyText(), QStringLiteral("two"));
        QCOMPARE(toast->closeTimer()->interval(), 5000);
        timeOut(toast->closeTimer());
        QTRY_VERIFY(!toast);
    }

    // Name, avatar, presence dot and line all follow a refill with another peer's message; a peer
    // who is no stored contact has no dot.
    void refillReplacesTheHeader()
    {
        XS_LocalControl::instance()->setPresence(Bob, 1);
        XS_LocalControl::instance()->setPresence(Zed, 2);
        drain();
        KQ_IM_WTextArrivedNotify toast(Bob, arrive(0, Bob, Bob, EN_IM_MSG_TEXT, {{"text", "from Bob"}}));
        toast.show();
        QLabel* dot = label(&toast, "m_lStatelabel");
        QCOMPARE(label(&toast, "m_lNameLabel")->text(), QStringLiteral("Bob"));
        QCOMPARE(dot->property("STATUS").toString(), QStringLiteral("busy"));
        QVERIFY(dot->isVisible());

        toast.setMessage(Zed, arrive(0, Zed, Zed, EN_IM_MSG_TEXT, {{"text", "from Zed"}}));
        QCOMPARE(label(&toast, "m_lNameLabel")->text(), QStringLiteral("Zed"));
        QCOMPARE(toast.bodyText(), QStringLiteral("from Zed"));
        QCOMPARE(dot->property("STATUS").toString(), QStringLiteral("away"));
        QVERIFY(!dot->isVisible());
        XS_ContactData zed;
        XS_ContactFactory::getService()->getContactInfo(Zed, zed);
        KQ_Common_Icon icon;
        QCOMPARE(picture(&toast), QPixmap(KQ_Common_Icon::defaultAvatarPath(icon.defaultAvatarIndex(zed.uri), 1)).toImage());

        // A late answer of the contact service names the toast's peer, and only that one.
        XS_ContactData renamed;
        renamed.name = QStringLiteral("Zed Z.");
        toast.slotContactInfoGetRst(Bob, renamed);
        QCOMPARE(label(&toast, "m_lNameLabel")->text(), QStringLiteral("Zed"));
        toast.slotContactInfoGetRst(Zed, renamed);
        QCOMPARE(label(&toast, "m_lNameLabel")->text(), QStringLiteral("Zed Z."));
    }

    // A "tel:" peer whose name the service formats to nothing is shown without the prefix.
    void telPeerWithoutName()
    {
        KQ_IM_WTextArrivedNotify toast(QStringLiteral("tel:0800123"), QStringLiteral("nothing"));
        QCOMPARE(label(&toast, "m_lNameLabel")->text(), QStringLiteral("0800123"));
    }

    // Only a press with exactly the left button held opens the chat, and closes the toast.
    void onlyTheLeftButtonOpens()
    {
        QPointer<KQ_IM_WTextArrivedNotify> toast =
            new KQ_IM_WTextArrivedNotify(Bob, arrive(0, Bob, Bob, EN_IM_MSG_TEXT, {{"text", "hi"}}));
        toast->setAttribute(Qt::WA_DeleteOnClose);
        toast->show();
        press(toast, Qt::RightButton, Qt::RightButton);
        press(toast, Qt::MiddleButton, Qt::MiddleButton);
        press(toast, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
        QVERIFY(m_im->shown.isEmpty());
        QVERIFY(toast->isVisible());
        press(toast, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(m_im->shown.size(), 1);
        QTRY_VERIFY(!toast);
    }

    // What a click asks for by the message's type: an IP SMS the SMS window of the number, a
    // picture (any other type) the IM window of the peer.
    void clickOpensByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("windowMode");
        QTest::addColumn<bool>("byNumber");
        QTest::newRow("IP SMS") << int(EN_IM_MSG_IPSMS) << QStringLiteral("sms text") << int(EN_WINDOW_MODE_SMS) << true;
        QTest::newRow("picture") << int(EN_IM_MSG_IMAGE) << QStringLiteral("[图片]") << int(EN_WINDOW_MODE_IM) << false;
        QTest::newRow("voice") << int(EN_IM_MSG_VOICE) << QStringLiteral("[语音]") << int(EN_WINDOW_MODE_IM) << false;
        QTest::newRow("card") << int(EN_IM_MSG_VCARD) << QStringLiteral("[名片]") << int(EN_WINDOW_MODE_IM) << false;
    }

    void clickOpensByType()
    {
        QFETCH(int, type);
        QFETCH(QString, line);
        QFETCH(int, windowMode);
        QFETCH(bool, byNumber);
        const QString id = arrive(0, Bob, Bob, type, {{"text", type == EN_IM_MSG_VCARD ? "Ann||+375441112233" : "sms text"}});
        auto* toast = new KQ_IM_WTextArrivedNotify(Bob, id);
        QCOMPARE(toast->bodyText(), line);
        press(toast, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(m_im->shown.size(), 1);
        const IMParam param = m_im->shown.first();
        QCOMPARE(param.chatKind, int(EN_CHAT_KIND_SINGLE));
        QCOMPARE(param.mediaRequest, int(EN_MEDIA_MODE_NONE));
        QCOMPARE(param.windowMode, windowMode);
        QCOMPARE(param.id, byNumber ? QString() : Bob);
        QCOMPARE(param.number, byNumber ? Bob : QString());
        delete toast;
    }

    // A card not received yet is fetched into the received-files folder under its own file name.
    void cardIsFetched()
    {
        operations(QString());
        const QString id = arrive(0, Bob, Bob, EN_IM_MSG_VCARD, {{"text", "Ann||+375441112233"}, {"fileName", "../../ann.vcf"}});
        KQ_IM_WTextArrivedNotify toast(Bob, id);
        const QList<QVariantList> fetched = operations(QStringLiteral("XS_ImVcard::accept"));
        QCOMPARE(fetched.size(), 1);
        QVERIFY(fetched.first().last().toString().endsWith(QStringLiteral("/recv/ann.vcf")));
        QVERIFY(!fetched.first().last().toString().contains(QStringLiteral("..")));
    }

    // The line is the text as its bubble shows it: what looks like markup or an entity stays as
    // typed (a file "a<b>.txt" is not "a.txt"); only a whole HTML document from another client
    // gives its plain text. The style suffix is not shown.
    void lineAsPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("tags and entities as typed") << "&lt;b&gt;x&lt;/b&gt; <b>bold</b>" << "&lt;b&gt;x&lt;/b&gt; <b>bold</b>";
        QTest::newRow("an unclosed comment") << "invoice.txt<!--.exe" << "invoice.txt<!--.exe";
        QTest::newRow("an HTML document") << "<html><head></head><body><p>hi &amp; <b>you</b></p></body></html>" << "hi & you";
    }
    void lineAsPlainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        const QString styled = text + KQ_Common_FaceExpressDictionary::styleMarker + QStringLiteral("Sans,12.0.0.0");
        KQ_IM_WTextArrivedNotify toast(Bob, arrive(0, Bob, Bob, EN_IM_MSG_TEXT, {{"text", styled}}));
        QCOMPARE(toast.bodyText(), line);
        QCOMPARE(label(&toast, "m_lMsgContentLabel")->textFormat(), Qt::PlainText);
    }

    // A group toast: the group's name elided at 220 px and its avatar, emoticon codes as
    // "[表情]" (a code and its following blank as one), voice as "[语音]"; a click opens the group.
    void groupToast()
    {
        const auto faces = KqMsgFixture::registerDictionary();
        const QString code = faces->codes().at(0);
        const QString id = arrive(2, Group, Bob, EN_IM_MSG_TEXT, {{"text", code + QLatin1Char(' ') + code}});
        QPointer<KQ_IM_WGroupTextArrivedNotify> toast = new KQ_IM_WGroupTextArrivedNotify(EN_CHAT_KIND_GROUP, Group, id);
        toast->setAttribute(Qt::WA_DeleteOnClose);
        QCOMPARE(toast->bodyText(), QStringLiteral("[表情][表情]"));
        const auto* name = qobject_cast<KQ_Common_ElidedLabel*>(label(toast, "m_lNameLabel"));
        QVERIFY(name);
        QCOMPARE(name->fullText(), elideTitleText(LongName, 220));
        QVERIFY(name->fullText() != LongName);
        QCOMPARE(picture(toast), QPixmap(QStringLiteral(":/image/global/global-avatar-group-32.png")).toImage());
        QCOMPARE(toast->closeTimer()->interval(), 5000);

        toast->setMessage(EN_CHAT_KIND_GROUP, Group, arrive(2, Group, Bob, EN_IM_MSG_VOICE));
        QCOMPARE(toast->bodyText(), QStringLiteral("[语音]"));
        toast->setMessage(EN_CHAT_KIND_GROUP, Group, arrive(2, Group, Bob, EN_IM_MSG_LOCATION, {{"text", "here?q=1?"}}));
        QCOMPARE(toast->bodyText(), QString());

        press(toast, Qt::RightButton, Qt::RightButton);
        QVERIFY(m_im->shown.isEmpty());
        press(toast, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(m_im->shown.size(), 1);
        QCOMPARE(m_im->shown.first().chatKind, int(EN_CHAT_KIND_GROUP));
        QCOMPARE(m_im->shown.first().windowMode, int(EN_WINDOW_MODE_IM));
        QCOMPARE(m_im->shown.first().id, Group);
        QTRY_VERIFY(!toast);
    }

    // A multi-party chat's toast: the chat's subject and the multi-party avatar.
    void multiPartyToast()
    {
        const QString id = arrive(1, QStringLiteral("T1"), Carol, EN_IM_MSG_IMAGE);
        KQ_IM_WGroupTextArrivedNotify toast(EN_CHAT_KIND_MULTI, QStringLiteral("T1"), id);
        QCOMPARE(label(&toast, "m_lNameLabel")->text(), QStringLiteral("Weekend"));
        QCOMPARE(toast.bodyText(), QStringLiteral("[图片]"));
        QCOMPARE(picture(&toast), QPixmap(QStringLiteral(":/image/global/global-avatar-sms-32.png")).toImage());
    }
    void longLinesEndInAnEllipsis_data()
    {
        QTest::addColumn<int>("chatKind");
        QTest::addColumn<QString>("text");
        const QString chinese = QStringLiteral("你好！下午有空一起过一下项目进度吗？季度计划和预算的细节也要再看一遍。");
        const QString english = QStringLiteral("Hello, could you please see the updated plan before the meeting this afternoon?");
        QTest::newRow("one-to-one, Chinese") << 0 << chinese;
        QTest::newRow("one-to-one, English") << 0 << english;
        QTest::newRow("group, Chinese") << 2 << chinese;
        QTest::newRow("group, English") << 2 << english;
    }

    // A line (and a name) longer than the toast is drawn shortened with "…" inside its label,
    // never cut off mid-letter at the toast's edge.
    void longLinesEndInAnEllipsis()
    {
        QFETCH(int, chatKind);
        QFETCH(QString, text);
        std::unique_ptr<QWidget> toast;
        if (chatKind == 0)
            toast.reset(new KQ_IM_WTextArrivedNotify(Bob, arrive(0, Bob, Bob, EN_IM_MSG_TEXT, {{"text", text}})));
        else
            toast.reset(new KQ_IM_WGroupTextArrivedNotify(EN_CHAT_KIND_GROUP, Group, arrive(2, Group, Bob, EN_IM_MSG_TEXT, {{"text", text}})));
        toast->show();
        QVERIFY(QTest::qWaitForWindowExposed(toast.get()));
        for (const char* name : {"m_lNameLabel", "m_lMsgContentLabel"}) {
            QLabel* shown = label(toast.get(), name);
            const int needed = shown->fontMetrics().horizontalAdvance(shown->text());
            const int room = shown->contentsRect().width();
            const QRect inToast(shown->mapTo(toast.get(), QPoint(0, 0)), shown->size());
            QVERIFY2(needed <= room && toast->rect().contains(inToast),
                     qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(QLatin1String(name), shown->text()).arg(needed).arg(room)));
        }
        const QString line = label(toast.get(), "m_lMsgContentLabel")->text();
        QVERIFY2(line.endsWith(QChar(0x2026)) && text.startsWith(line.chopped(1)), qPrintable(line));
    }
};

KQ_TEST_MAIN(TestToasts)
#include "tst_toasts.moc"
