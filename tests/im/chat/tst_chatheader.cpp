// A chat window's title bar and person header against the local backend: the bar's states and
// signals, the header per chat kind (presence, strangers, multi-party subject with its member
// count, fixed group), the typing indicator, late answers, and a press on the avatar.

#include "imparam.h"
#include "kq_chatworld.h"
#include "kq_im.h"
#include "kq_im_controlstate.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wpersoninfo.h"
#include "kq_im_wtitlebar.h"
#include "kq_model_uiglobalstate.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_login.h"
#include "xs_presence.h"

#include <QFontMetrics>
#include <QJsonDocument>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

using namespace KqChatWorld;

namespace {

const QString bob = QString::fromLatin1(Bob);
const QString zed = QString::fromLatin1(Zed);
const QString longSubject = QStringLiteral("项目周会与季度计划评审及后续安排讨论组");

// A multi-party chat "T5" of five with a subject too long for the header.
QByteArray headerWorld()
{
    QJsonObject root = QJsonDocument::fromJson(world(4)).object();
    QJsonArray chats = root.value("chats").toArray();
    chats.append(QJsonObject{{"owner", Me}, {"chatId", "T5"}, {"subject", longSubject},
                             {"members", QJsonArray{Me, Bob, Carol, Dave, Zed}}});
    chats.append(QJsonObject{{"owner", Me}, {"chatId", "R4"}, {"subject", "Release sync"},
                             {"members", QJsonArray{Me, Bob, Carol, Dave}}});
    chats.append(QJsonObject{{"owner", Me}, {"chatId", "W4"}, {"subject", QStringLiteral("周末活动报名")},
                             {"members", QJsonArray{Me, Bob, Carol, Dave}}});
    root.insert("chats", chats);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void sendMove(QWidget* w, QPoint global, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, w->mapFromGlobal(global), global, Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void sendPress(QWidget* w, QPoint local, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, local, w->mapToGlobal(local), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void presence(KQ_IM_WPersonInfo* header, int status)
{
    XS_PresData data;
    data.status = status;
    QMetaObject::invokeMethod(header, "slotPresInfoChanged", Qt::DirectConnection, Q_ARG(XS_PresData, data));
}

QString statusOf(KQ_IM_WPersonInfo* header)
{
    return header->statusIcon()->property("STATUS").toString();
}

} // namespace

class TestChatHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(!start(headerWorld()).isEmpty());
    }

    void cleanup()
    {
        XS_LocalControl::instance()->reset();
        closeWindows();
    }

    // A fresh bar: maximise checked with "最大化", merge checked, not maximised.
    void freshBar()
    {
        KQ_IM_WTitleBar* bar = openChat(bob)->titleBar();
        QVERIFY(bar->maxButton()->isChecked());
        QCOMPARE(bar->maxButton()->toolTip(), QStringLiteral("最大化"));
        QVERIFY(bar->personInfo());
        QVERIFY(!bar->isMaximised());
        KQ_IM_WTitleBar lone(nullptr);
        QVERIFY(lone.mergeButton()->isChecked());
        QVERIFY(lone.maxButton()->isChecked());
        // The separator does nothing.
        QSignalSpy merge(&lone, &KQ_IM_WTitleBar::sigMerge);
        lone.lineButton()->click();
        QCOMPARE(merge.size(), 0);
    }

    // A drag with left and right held moves nothing; a left drag reports its steps.
    void dragging()
    {
        KQ_IM_WTitleBar bar(nullptr);
        bar.resize(300, 60);
        QSignalSpy moved(&bar, &KQ_IM_WTitleBar::sigMove);
        sendPress(&bar, QPoint(150, 20), Qt::LeftButton);
        const QPoint start = bar.mapToGlobal(QPoint(150, 20));
        sendMove(&bar, start + QPoint(5, 5), Qt::LeftButton | Qt::RightButton);
        QCOMPARE(moved.size(), 0);
        sendMove(&bar, start + QPoint(7, 3), Qt::LeftButton);
        sendMove(&bar, start + QPoint(10, 3), Qt::LeftButton);
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(7, 3));
        QCOMPARE(moved.at(1).at(0).toPoint(), QPoint(3, 0));
    }

    // setMaxState(false) makes the next click restore; clicks switch and say so.
    void maxButton()
    {
        KQ_IM_WTitleBar bar(nullptr);
        QSignalSpy max(&bar, &KQ_IM_WTitleBar::sigMax);
        QSignalSpy normal(&bar, &KQ_IM_WTitleBar::sigNormal);
        bar.setMaxState(false);
        QVERIFY(bar.isMaximised());
        QCOMPARE(bar.maxButton()->toolTip(), QStringLiteral("最大化"));
        bar.maxButton()->click();
        QCOMPARE(normal.size(), 1);
        QCOMPARE(max.size(), 0);
        bar.maxButton()->click();
        QCOMPARE(max.size(), 1);
        QCOMPARE(bar.maxButton()->toolTip(), QStringLiteral("还原"));
        QSignalSpy title(&bar, &KQ_IM_WTitleBar::sigTitleChange);
        bar.slotMembersUpdated({QStringLiteral("a")}, {});
        QCOMPARE(title.size(), 1);
    }

    // The typing indicator: a false notice is ignored; a second true one restarts the 5 s.
    void typing()
    {
        KQ_IM_WPersonInfo* header = openChat(bob)->titleBar()->personInfo();
        QMetaObject::invokeMethod(header, "slotComposing", Q_ARG(ZELQ_BOOL, false));
        QVERIFY(header->typingLabel()->isHidden());
        QMetaObject::invokeMethod(header, "slotComposing", Q_ARG(ZELQ_BOOL, true));
        QVERIFY(!header->typingLabel()->isHidden());
        QCOMPARE(header->typingMovie()->state(), QMovie::Running);
        QCOMPARE(header->typingTimer()->interval(), 5000);
        // Nearly run out, then a second notice: 5 s again.
        header->typingTimer()->start(100);
        QMetaObject::invokeMethod(header, "slotComposing", Q_ARG(ZELQ_BOOL, true));
        QCOMPARE(header->typingTimer()->interval(), 5000);
        QVERIFY(header->typingTimer()->remainingTime() > 4000);
        QMetaObject::invokeMethod(header, "slotComposing", Q_ARG(ZELQ_BOOL, false));
        QVERIFY(header->typingTimer()->isActive());
        QMetaObject::invokeMethod(header, "slotUpdateCaption");
        QVERIFY(header->typingLabel()->isHidden());
        QCOMPARE(header->typingMovie()->state(), QMovie::NotRunning);
    }

    void statusIcon_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("online") << 0 << "online";
        QTest::newRow("busy") << 1 << "busy";
        QTest::newRow("away") << 2 << "away";
        QTest::newRow("shown offline") << 3 << "offline";
        QTest::newRow("unknown") << 8 << "offline";
        QTest::newRow("any other") << 17 << "offline";
    }

    void statusIcon()
    {
        QFETCH(int, status);
        QFETCH(QString, shown);
        KQ_IM_WPersonInfo* header = openChat(bob)->titleBar()->personInfo();
        presence(header, status);
        QCOMPARE(statusOf(header), shown);
    }

    // While the network is lost every status shows offline.
    void lostNetwork()
    {
        KQ_IM_WPersonInfo* header = openChat(bob)->titleBar()->personInfo();
        presence(header, 0);
        QCOMPARE(statusOf(header), QStringLiteral("online"));
        KQ_Model_UIGlobalState* global = KQ_Model_UIGlobalState::getInstance().data();
        QMetaObject::invokeMethod(global, "slotUserStatusChanged", Q_ARG(int, EN_LOGIN_STATE_LOGGED_IN),
                                  Q_ARG(int, EN_LOGIN_STATE_RECONNECTING), Q_ARG(int, 0));
        QVERIFY(global->isDisconnected());
        presence(header, 0);
        QCOMPARE(statusOf(header), QStringLiteral("offline"));
        QMetaObject::invokeMethod(global, "slotUserStatusChanged", Q_ARG(int, EN_LOGIN_STATE_RECONNECTING),
                                  Q_ARG(int, EN_LOGIN_STATE_LOGGED_IN), Q_ARG(int, 0));
        QVERIFY(!global->isDisconnected());
    }

    // A stranger's header hides the presence icon; a contact's shows it.
    void strangerAndContact()
    {
        KQ_IM_WPersonInfo* contact = openChat(bob)->titleBar()->personInfo();
        QVERIFY(!contact->statusIcon()->isHidden());
        KQ_IM_WPersonInfo* stranger = openChat(zed)->titleBar()->personInfo();
        QVERIFY(stranger->statusIcon()->isHidden());
        QCOMPARE(stranger->nameLabel()->textFormat(), Qt::PlainText);
        // An answer for another account changes nothing.
        const QString before = contact->nameLabel()->text();
        XS_ContactData other;
        other.name = QStringLiteral("Somebody else");
        emit XS_ContactFactory::getService()->sigContactInfoGetRst(zed, other);
        QCOMPARE(contact->nameLabel()->text(), before);
    }

    // Five members: the subject is elided to 220 px and "(5人)" stays whole.
    void multiPartyName()
    {
        KQ_IM_WIMWidget* window = openChat(QStringLiteral("T5"), EN_CHAT_KIND_MULTI);
        KQ_IM_WPersonInfo* header = window->titleBar()->personInfo();
        const QString shown = header->nameLabel()->text();
        QVERIFY2(shown.endsWith(QStringLiteral("(5人)")), qPrintable(shown));
        QVERIFY(shown != header->fullName());
        QCOMPARE(header->fullName(), longSubject + QStringLiteral("(5人)"));
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPixelSize(18);
        QVERIFY(QFontMetrics(font).horizontalAdvance(shown) <= 220 + 2);
        QVERIFY(header->statusIcon()->isHidden());
        QCOMPARE(header->nameLabel()->toolTip(), QStringLiteral("<p>") + (longSubject + QStringLiteral("(5人)")).toHtmlEscaped()
                                                     + QStringLiteral("</p>"));
        QCOMPARE(g_imWindowCaption, header->elideName(header->fullName(), 220));
        // Clicking a multi-party avatar does nothing.
        QSignalSpy info(KQ_IM::getInstance().data(), &KQ_IM::sigShowMyInfo);
        QMetaObject::invokeMethod(header, "slotLinkActivated", Q_ARG(QString, QString()));
        QCOMPARE(info.size(), 0);
    }

    // The name as drawn, in Chinese and English, at the default and the narrowest window width:
    // whole, or cut with "…" (the member count kept), and never wider than the label; a short
    // subject is whole whenever the bar has room for it.
    void drawnName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<bool>("fits");
        for (const char* language : {"zh_CN", "en_US"}) {
            QTest::addRow("%s short latin", language) << language << "R4" << true;
            QTest::addRow("%s short chinese", language) << language << "W4" << true;
            QTest::addRow("%s long", language) << language << "T5" << false;
        }
    }

    void drawnName()
    {
        QFETCH(QString, language);
        QFETCH(QString, chat);
        QFETCH(bool, fits);
        QTranslator translator;
        if (language != QLatin1String("zh_CN")) {
            QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
            QCoreApplication::installTranslator(&translator);
        }
        KQ_IM_WIMWidget* window = openChat(chat, EN_CHAT_KIND_MULTI);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_WPersonInfo* header = window->titleBar()->personInfo();
        QLabel* name = header->nameLabel();
        const QString full = header->fullName();
        const QString count = full.mid(full.lastIndexOf(QLatin1Char('(')));
        const int narrowest = qMax(window->minimumWidth(), window->minimumSizeHint().width());
        QStringList faults;
        for (const int width : {int(KQ_IM_WIMWidget::DefaultWidth), narrowest}) {
            window->resize(width, window->height());
            QTRY_COMPARE(window->width(), width);
            QCoreApplication::processEvents();
            const QString shown = name->text();
            const int drawn = name->fontMetrics().horizontalAdvance(shown);
            const int room = name->contentsRect().width();
            const QString at = QStringLiteral("%1 px: \"%2\" %3 px in %4 px").arg(width).arg(shown).arg(drawn).arg(room);
            if (drawn > room || name->geometry().right() >= header->width())
                faults << QStringLiteral("cut ") + at;
            // The count is kept whenever it leaves room for a bit of the subject.
            const QFontMetrics metrics = name->fontMetrics();
            const bool countFits = metrics.horizontalAdvance(count + QStringLiteral("\u9879\u2026")) <= room;
            if (shown != full && !(shown.contains(QChar(0x2026)) && (shown.endsWith(count) || !countFits)))
                faults << QStringLiteral("not whole, no ellipsis ") + at;
            if (shown.startsWith(QChar(0x2026)))
                faults << QStringLiteral("no subject ") + at;
            // What the bar leaves between the name's left edge and its buttons (less the two spacers).
            KQ_IM_WTitleBar* bar = window->titleBar();
            const int free = bar->mergeButton()->mapTo(bar, QPoint()).x() - name->mapTo(bar, QPoint()).x() - 4 - 8;
            if (fits && shown != full && name->fontMetrics().horizontalAdvance(full) <= qMin(220, free))
                faults << QStringLiteral("shortened with room ") + at;
            if (!fits && shown == full)
                faults << QStringLiteral("long subject not elided ") + at;
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // A one-to-one chat's signature as drawn, in Chinese and English, at the default and the
    // narrowest window width: a short one whole when the header has room for it, a long one cut
    // with "…", never wider than its label nor past the header.
    void drawnSignature_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<bool>("fits");
        for (const char* language : {"zh_CN", "en_US"}) {
            QTest::addRow("%s short latin", language) << language << "Partner since 2019" << true;
            QTest::addRow("%s short chinese", language) << language << QStringLiteral("自二〇一九年起的合作伙伴") << true;
            QTest::addRow("%s long", language) << language
                                              << QStringLiteral("Partner since 2019, regional sales lead for the northern and western districts") << false;
        }
    }

    void drawnSignature()
    {
        QFETCH(QString, language);
        QFETCH(QString, signature);
        QFETCH(bool, fits);
        QTranslator translator;
        if (language != QLatin1String("zh_CN")) {
            QVERIFY(translator.load(QStringLiteral("lang-") + language, KqTest::appDir() + QStringLiteral("/res/lang/")));
            QCoreApplication::installTranslator(&translator);
        }
        KQ_IM_WIMWidget* window = openChat(bob);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KQ_IM_WPersonInfo* header = window->titleBar()->personInfo();
        XS_PresData data;
        data.signature = signature;
        QMetaObject::invokeMethod(header, "slotPresInfoChanged", Qt::DirectConnection, Q_ARG(XS_PresData, data));
        QLabel* line = header->signatureLabel();
        QVERIFY(line->toolTip().startsWith(QStringLiteral("<p>")));
        const int narrowest = qMax(window->minimumWidth(), window->minimumSizeHint().width());
        QStringList faults;
        for (const int width : {int(KQ_IM_WIMWidget::DefaultWidth), narrowest}) {
            window->resize(width, window->height());
            if (!QTest::qWaitFor([&] { return window->width() == width; }, 2000))
                faults << QStringLiteral("window held at %1 px instead of %2 px").arg(window->width()).arg(width);
            QCoreApplication::processEvents();
            const QString shown = line->text();
            const QFontMetrics metrics = line->fontMetrics();
            const int drawn = metrics.horizontalAdvance(shown);
            const int room = line->contentsRect().width();
            const QString at = QStringLiteral("%1 px: \"%2\" %3 px in %4 px").arg(width).arg(shown).arg(drawn).arg(room);
            if (drawn > room || line->geometry().right() >= header->width())
                faults << QStringLiteral("cut ") + at;
            if (shown != signature && !shown.endsWith(QChar(0x2026)))
                faults << QStringLiteral("not whole, no ellipsis ") + at;
            // What the header leaves right of the line's left edge (the sheet keeps it at 220 px at most).
            const int free = header->width() - line->x();
            if (fits && shown != signature && metrics.horizontalAdvance(signature) <= qMin(220, free))
                faults << QStringLiteral("shortened with room ") + at;
            if (!fits && shown == signature)
                faults << QStringLiteral("long signature not elided ") + at;
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
    }

    // The fixed group's name; its announcement as an escaped tool tip; other changes ignored.
    void fixedGroup()
    {
        KQ_IM_WPersonInfo* header = openChat(QString::fromLatin1(GroupId), EN_CHAT_KIND_GROUP)->titleBar()->personInfo();
        QCOMPARE(header->nameLabel()->text(), QStringLiteral("Team"));
        QVERIFY(header->statusIcon()->isHidden());
        QMetaObject::invokeMethod(header, "slotGroupChanged", Q_ARG(QString, QStringLiteral("G2")), Q_ARG(ZELQ_INT, 1));
        QMetaObject::invokeMethod(header, "slotGroupChanged", Q_ARG(QString, QString::fromLatin1(GroupId)), Q_ARG(ZELQ_INT, 2));
        QCOMPARE(header->nameLabel()->text(), QStringLiteral("Team"));
    }

    // In a merged window a press on the avatar opens the contact detail at once, never a drag.
    void mergedAvatarPress()
    {
        KQ_IM_WIMWidget* window = openChat(bob);
        window->getControlState()->merged = true;
        KQ_IM_WPersonInfo* header = window->titleBar()->personInfo();
        QSignalSpy info(KQ_IM::getInstance().data(), &KQ_IM::sigShowMyInfo);
        sendPress(header, header->avatarLabel()->geometry().center(), Qt::LeftButton);
        QCOMPARE(info.size(), 1);
        QCOMPARE(info.at(0).at(0).toString(), bob);
        sendPress(header, header->avatarLabel()->geometry().center(), Qt::RightButton);
        QCOMPARE(info.size(), 1);
        window->getControlState()->merged = false;
    }

    // The chat drag payload: one QString in a Qt 4.8 data stream (byte count, UTF-16 big endian).
    void dragPayload()
    {
        const QByteArray data = KQ_IM_WPersonInfo::dragPayload(QStringLiteral("ab"));
        QCOMPARE(data, QByteArray("\x00\x00\x00\x04\x00\x61\x00\x62", 8));
    }
};

KQ_TEST_MAIN(TestChatHeader)
#include "tst_chatheader.moc"
