// A working day in the chats of the whole client on a real X server, played as a new user plays
// it, the colleagues by the backend's control object: a new multi-party chat made from the recent
// list shows its members' presence, its tab in the merged window carries the name the user gave,
// and the notice of a chat a colleague made shows its name and who joined; a file taken from a
// colleague keeps its name in its row; a right click on a picture opens its one menu. With
// KQ_SCREENSHOT_DIR set, the merged window is saved there.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_button.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_im_attendeeitem.h"
#include "kq_im_controlstate.h"
#include "kq_im_draplistitem.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_filerecemsg.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_picturemsg.h"
#include "kq_im_receivedfile.h"
#include "kq_im_wgrouptextarrivednotify.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_uisetting.h"
#include "kq_recent_wtopbar.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_presence.h"

#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>

#include <memory>

namespace {

namespace User = KqUserRoad;

const QString Lina = QStringLiteral("+375291000002");

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

using KqUserRoad::pickPeople;
using KqUserRoad::rowsIn;

// The colour drawn in the middle of the widget.
QColor drawnColour(QWidget* widget)
{
    QWidget* top = widget->window();
    const QImage shot = top->grab(QRect(widget->mapTo(top, QPoint(0, 0)), widget->size())).toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// The dot of a presence status as the member list's style sheet draws it.
QColor dotColour(int status)
{
    switch (status) {
    case 0: return QColor(0x2F, 0xB5, 0x6A);
    case 1: return QColor(0xE5, 0x48, 0x4D);
    case 2: return QColor(0xF2, 0xA9, 0x3B);
    default: return QColor(0xA0, 0xA8, 0xB3);
    }
}

int presenceOf(const QString& account)
{
    const XS_PresContactPresenceSP presence = XS_PresenceFactory::getService()->getPresence(account);
    return presence ? presence->getData().status : 4;
}

void closeAllChats()
{
    QVERIFY(KqUserRoad::closeChatWindows());
}

QByteArray pngOf(QColor colour)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

class TestAppChatDay : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        KQ_IM_ReceivedFile::setOverwriteQuestion([] { return false; });
        KQ_Model_UISetting::getInstance()->setMergeImWidget(true);
    }

    void cleanupTestCase()
    {
        KQ_IM_ReceivedFile::setOverwriteQuestion({});
        m_client.reset();
    }

    // A new multi-party chat from the recent list with 李娜 and 王强, named "周会筹备" (the name
    // confirmed with Enter), opened beside 李娜's chat: its member list shows each member's
    // presence as drawn, its tab in the merged window reads the name; a chat 李娜 makes raises a
    // notice with its name and who joined, no line left empty.
    void newMultiPartyChat()
    {
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        QTRY_VERIFY(registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina));

        auto* topBar = mainWindow()->findChild<KQ_Recent_WTopBar*>();
        QVERIFY(topBar);
        User::Script script;
        script.then("the recent tab", [] { User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bRecentButton"))); })
            .then("new chat", [topBar] { return topBar->isVisible(); },
                  [topBar] { User::click(topBar->findChild<QPushButton*>(QStringLiteral("m_addButton"))); });
        pickPeople(script, {{QStringLiteral("李娜"), Lina}, {QStringLiteral("王强"), QStringLiteral("+375291000003")}});
        script.then("the name", [] { return User::window("KQ_Common_WInputGroupName"); }, [] {
            QWidget* ask = User::window("KQ_Common_WInputGroupName");
            auto* edit = ask->findChild<QLineEdit*>();
            User::type(edit, QStringLiteral("周会筹备"), User::Typing::Replacing);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QVERIFY2(script.run(), qPrintable(script.failure()));

        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (const QSharedPointer<KQ_IM_WIMWidget>& w : registry()->imWidgets())
                if (w->getControlState()->chatKind == EN_CHAT_KIND_MULTI)
                    chat = w.data();
            return chat != nullptr;
        }(), 5000);

        // The member list: each member's dot in the colour of the member's presence; again after
        // the service tells the members anew with 杨帆 joined, which fills the rows again.
        const auto checkDots = [chat](int rowsExpected, int statusesExpected) {
            QList<KQ_IM_AttendeeItem*> members;
            QTRY_VERIFY([&] {
                members.clear();
                for (KQ_IM_AttendeeItem* row : chat->findChildren<KQ_IM_AttendeeItem*>())
                    if (row->isVisible() && !row->memberAccount().isEmpty())
                        members << row;
                return members.size() == rowsExpected;
            }());
            QSet<int> statuses;
            for (KQ_IM_AttendeeItem* row : std::as_const(members)) {
                const QString account = row->memberAccount();
                if (account == QStringLiteral("+375291000001"))
                    continue;
                const int status = presenceOf(account);
                statuses << status;
                QWidget* dot = row->findChild<QLabel*>(QStringLiteral("m_statDisLab"));
                QTRY_COMPARE(drawnColour(dot), dotColour(status));
            }
            QCOMPARE(statuses.size(), statusesExpected);
        };
        // The demo's 李娜 is online, 王强 away and 杨帆 busy: the dots differ.
        checkDots(3, 2);
        if (QTest::currentTestFailed())
            return;
        control()->chatEvent(chat->getControlState()->id, QStringLiteral("sigMembersUpdated"),
                             {QStringList{Lina, QStringLiteral("+375291000003"), QStringLiteral("+375291000006")}, QStringList()});
        checkDots(4, 3);
        if (QTest::currentTestFailed())
            return;
        // The chair changes: every row is filled again.
        control()->chatEvent(chat->getControlState()->id, QStringLiteral("sigGroupAdminChanged"));
        QTest::qWait(300);
        checkDots(4, 3);
        if (QTest::currentTestFailed())
            return;

        // The tab of the merged window.
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QVERIFY(container);
        QTRY_VERIFY(container->isVisible());
        QTRY_COMPARE(container->chatCount(), 2);
        KQ_IM_DrapListItem* tab = nullptr;
        for (int i = 0; i < container->chatCount(); ++i)
            if (container->chatList()->entry(i) && container->chatList()->entry(i)->info().chatKind == EN_CHAT_KIND_MULTI)
                tab = container->chatList()->entry(i);
        QVERIFY(tab);
        QVERIFY(KqUserRoad::unreachable(tab->nameLabel()).isEmpty());
        QCOMPARE(tab->nameLabel()->text(), QStringLiteral("周会筹备"));
        User::screenshot(container, QStringLiteral("multiparty-chat-merged"));

        // With the chats closed, 李娜 makes a chat of her own with the user and 王强: its notice
        // names the chat and tells who joined, no line left empty.
        closeAllChats();
        const QString theirs = control()->peerMultiChat(Lina, {QStringLiteral("+375291000001"), QStringLiteral("+375291000003")},
                                                        QStringLiteral("季度复盘"));
        QVERIFY(!theirs.isEmpty());
        KQ_IM_WGroupTextArrivedNotify* notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((notice = qobject_cast<KQ_IM_WGroupTextArrivedNotify*>(User::window("KQ_IM_WGroupTextArrivedNotify")))
                                     && notice->isVisible(),
                                 5000);
        auto* name = notice->findChild<QLabel*>(QStringLiteral("m_lNameLabel"));
        auto* line = notice->findChild<QLabel*>(QStringLiteral("m_lMsgContentLabel"));
        QTRY_COMPARE(name->text(), QStringLiteral("季度复盘"));
        QVERIFY2(line->text().startsWith(QStringLiteral("新成员加入会话")), qPrintable(line->text()));
        for (QLabel* label : {name, line})
            QTRY_VERIFY2(KqUserRoad::unreachable(label).isEmpty(), qPrintable(KqUserRoad::unreachable(label)));
        notice->close();
    }

    // In 周末活动讨论, which the user chairs, "邀请成员" opens the picker; 杨帆 picked and
    // "完成" pressed, the chat's member list shows her beside the three members it had.
    void inviteIntoMultiPartyChat()
    {
        const QString chatId = QStringLiteral("T5001");
        const QString Yang = QStringLiteral("+375291000006");
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("周末活动讨论")));
        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((chat = registry()->getImWidget(EN_CHAT_KIND_MULTI, chatId)) && chat->isVisible(), 5000);
        const auto memberRows = [chat] {
            QStringList accounts;
            for (KQ_IM_AttendeeItem* row : chat->findChildren<KQ_IM_AttendeeItem*>())
                if (row->isVisible() && !row->memberAccount().isEmpty())
                    accounts << row->memberAccount();
            return accounts;
        };
        QTRY_COMPARE(memberRows().size(), 3);

        User::Script script;
        script.then("邀请成员", [chat] {
            User::click(User::control(chat, QStringLiteral("m_addButton")));
        });
        pickPeople(script, {{QStringLiteral("杨帆"), Yang}});
        QVERIFY2(script.run(), qPrintable(script.failure()));

        QTRY_VERIFY_WITH_TIMEOUT(memberRows().contains(Yang), 5000);
        QCOMPARE(memberRows().size(), 4);
        closeAllChats();
    }

    // 李娜 offers "季度计划.pdf"; taken with 接收, its row goes on naming the file, the place it
    // was saved in the tool tip.
    void acceptedFileKeepsItsName()
    {
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY((chat = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina)));
        const QString name = QStringLiteral("季度计划.pdf");
        control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_FILE, {{"fileName", name}, {"data", QByteArray(2048, 'q')}});
        KQ_IM_FileReceMsg* row = nullptr;
        QTRY_VERIFY((row = rowsIn<KQ_IM_FileReceMsg>(chat).value(0)));
        QTRY_VERIFY(row->isVisible());
        auto* label = row->findChild<QLabel*>(QStringLiteral("m_fileLabel"));
        auto* info = row->findChild<QLabel*>(QStringLiteral("m_infoLabel"));
        QCOMPARE(label->text(), name);
        QPushButton* take = row->findChild<QPushButton*>(QStringLiteral("m_receFile"));
        QTRY_VERIFY2(KqUserRoad::unreachable(take).isEmpty(), qPrintable(KqUserRoad::unreachable(take)));
        // A hand aims once the window has settled: on a slow machine the merged window still lays
        // its chat out for a while after the row shows, and the button moves under the pointer.
        QPoint last(-1, -1);
        QTRY_VERIFY([&] {
            const QPoint now = take->mapTo(take->window(), QPoint(0, 0));
            const bool still = now == last;
            last = now;
            return still && KqUserRoad::unreachable(take).isEmpty();
        }());
        QVERIFY(KqUserRoad::click(take));
        QTRY_COMPARE(info->text(), QStringLiteral("接收成功"));
        QCOMPARE(label->text(), name);
        QVERIFY(label->toolTip().contains(QDir::fromNativeSeparators(row->savePath())));
        closeAllChats();
    }

    // A right click on 李娜's picture: its menu (复制, 另存为) and, once it is left with Escape,
    // no other menu.
    void pictureRightClickOpensOneMenu()
    {
        QVERIFY(KqUserRoad::openRecent(QStringLiteral("李娜")));
        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY((chat = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Lina)));
        control()->injectMessage(EN_CHAT_KIND_SINGLE, Lina, Lina, EN_IM_MSG_IMAGE,
                                 {{"fileName", QStringLiteral("whiteboard.png")}, {"data", pngOf(QColor(0x3B, 0x7D, 0xD8))}});
        KQ_IM_PictureMsg* row = nullptr;
        QTRY_VERIFY((row = rowsIn<KQ_IM_PictureMsg>(chat).value(0)) && row->isPictureReady() && row->isVisible());

        QStringList menus;
        User::Script script;
        script.then("right click", [row] { User::rightClick(row->pictureButton()); })
            .then("the picture's menu", [] { return User::menuWith(QStringLiteral("另存为")); },
                  [&menus] {
                      QMenu* menu = User::menuWith(QStringLiteral("另存为"));
                      QStringList entries;
                      for (QAction* action : menu->actions())
                          entries << action->text();
                      menus << entries.join(QLatin1Char('/'));
                      QTest::keyClick(menu, Qt::Key_Escape);
                  })
            .then("a while", [] { QTest::qWait(400); })
            .then("what shows then", [&menus] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) {
                        QStringList entries;
                        for (QAction* action : menu->actions())
                            entries << action->text();
                        menus << entries.join(QLatin1Char('/'));
                        menu->close();
                    }
            });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QCOMPARE(menus, QStringList{QStringLiteral("复制/另存为")});
        closeAllChats();
    }
};

KQ_TEST_MAIN(TestAppChatDay)
#include "tst_kq_app_chatday_xcb.moc"
