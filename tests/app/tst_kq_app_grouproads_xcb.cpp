// Chat groups as a user goes through them in the whole client on a real X server, checked by what
// the screen shows: the owner hands 研发交流群 over to 李娜 in the group details while the group's
// chat is open, and its member panel crowns her, not him, then and after the chat is opened again;
// a user who left 羽毛球爱好者 finds it by its number and joins it with the row's "+", and the row
// then says "已加入" on the screen.

#include "kq_appclient.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_searchgrouptableview.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_group_wsearchgroupwidget.h"
#include "kq_im_attendeeitem.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_common_button.h"
#include "kq_common_lineedit.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString ZhangWei = QStringLiteral("+375291000001");
const QString LiNa = QStringLiteral("+375291000002");
const QString Invitee = QStringLiteral("+375291000003");   // invited to 公司公告群, not yet in
const QString Leaver = QStringLiteral("+375291000004");    // in 公司公告群


// The shown group chat window of the group.
KQ_IM_WIMWidget* groupChat()
{
    for (const auto& chat : KQ_IM_IMWidgetMgr::getInstance()->imWidgets())
        if (chat && chat->isVisible())
            return chat.data();
    return nullptr;
}

// The mark button of the member panel's row of that account in the chat window.
QPushButton* memberMark(QWidget* chat, const QString& account)
{
    if (!chat)
        return nullptr;
    for (KQ_IM_AttendeeItem* row : chat->findChildren<KQ_IM_AttendeeItem*>())
        if (row->isVisible() && row->memberAccount() == account)
            return row->findChild<QPushButton*>(QStringLiteral("m_admin"));
    return nullptr;
}

// Whether the member panel of the chat window shows a row of that account.
bool listsMember(QWidget* chat, const QString& account)
{
    return memberMark(chat, account) != nullptr;
}

QImage drawn(QWidget* w)
{
    return w ? w->grab().toImage() : QImage();
}

// What the screen shows of the rectangle of w against what w draws there now: equal once the
// screen was brought up to date.
bool screenShowsCurrent(QWidget* w, const QRect& rect)
{
    const QPoint at = w->mapToGlobal(rect.topLeft());
    const qreal ratio = w->devicePixelRatioF();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), rect.width(), rect.height()).toImage();
    QImage now = w->grab(rect).toImage().convertToFormat(screen.format());
    now.setDevicePixelRatio(ratio);
    return !screen.isNull() && screen.size() == now.size() && screen == now;
}

} // namespace

class TestAppGroupRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QWidget* main = KQ_MainFrame::mainFrame().data();
        QVERIFY(click(main, QStringLiteral("m_bGroupButton")));
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::chatGroupRow(QStringLiteral("研发交流群")), 5000);
    }

    void cleanupTestCase()
    {
        if (const auto chats = KQ_IM_IMWidgetMgr::getInstance())
            chats->slotCloseAll();
        m_client.reset();
    }

    void handOverCrownsTheNewAdministratorInTheOpenChat()
    {
        QVERIFY(doubleClick(KqUserRoad::chatGroupRow(QStringLiteral("研发交流群"))));
        QTRY_VERIFY_WITH_TIMEOUT(memberMark(groupChat(), LiNa), 5000);
        KQ_IM_WIMWidget* chat = groupChat();
        QTRY_VERIFY(memberMark(chat, ZhangWei)->isChecked());
        const QImage crowned = drawn(memberMark(chat, ZhangWei));
        const QImage plain = drawn(memberMark(chat, LiNa));
        QVERIFY(crowned != plain);

        // The details from the group's menu; 李娜's row in the member tab; its hand-over button.
        Script manage;
        manage.then(QStringLiteral("the group's menu"), [] { rightClick(KqUserRoad::chatGroupRow(QStringLiteral("研发交流群"))); })
            .then(QStringLiteral("管理群组"), [] { return menuWith(QStringLiteral("管理群组")) != nullptr; },
                  [] { choose(QStringLiteral("管理群组")); });
        QVERIFY2(manage.run(), qPrintable(manage.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(window("KQ_Group_WGroupDetailWidget"), 5000);
        QWidget* details = window("KQ_Group_WGroupDetailWidget");
        QVERIFY(click(details, QStringLiteral("m_memberTabBtn")));
        KQ_Group_DetaiMemberListItem* lina = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (auto* row : details->findChildren<KQ_Group_DetaiMemberListItem*>())
                if (row->isVisible() && row->account() == LiNa)
                    lina = row;
            return lina != nullptr;
        }(), 5000);
        QVERIFY(hover(lina));
        QTRY_VERIFY(lina->adminButton()->isVisible());
        whenModalShows([](QWidget* prompt) {
            if (!texts(prompt).join(QString()).contains(QStringLiteral("确定将管理员权限移交给")))
                return false;
            return click(prompt, QStringLiteral("确定"));
        });
        QVERIFY(click(lina->adminButton()));
        QTRY_COMPARE_WITH_TIMEOUT(qobject_cast<KQ_Group_WGroupDetailWidget*>(details)->role(), 1, 5000);
        details->close();

        // The open chat's panel: the crown moved to 李娜.
        QTRY_COMPARE_WITH_TIMEOUT(drawn(memberMark(chat, LiNa)), crowned, 5000);
        QCOMPARE(drawn(memberMark(chat, ZhangWei)), plain);

        // Closed and opened again: the same.
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QTRY_VERIFY(!groupChat());
        QVERIFY(doubleClick(KqUserRoad::chatGroupRow(QStringLiteral("研发交流群"))));
        QTRY_VERIFY_WITH_TIMEOUT(memberMark(groupChat(), ZhangWei), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(drawn(memberMark(groupChat(), LiNa)), crowned, 5000);
        QCOMPARE(drawn(memberMark(groupChat(), ZhangWei)), plain);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    void joinedGroupsRowSaysSoOnTheScreen()
    {
        // The user leaves 羽毛球爱好者 first.
        whenModalShows([](QWidget* prompt) { return click(prompt, QStringLiteral("确定")); });
        Script leave;
        leave.then(QStringLiteral("the group's menu"), [] { rightClick(KqUserRoad::chatGroupRow(QStringLiteral("羽毛球爱好者"))); })
            .then(QStringLiteral("退出群组"), [] { return menuWith(QStringLiteral("退出群组")) != nullptr; },
                  [] { choose(QStringLiteral("退出群组")); });
        QVERIFY2(leave.run(), qPrintable(leave.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(!KqUserRoad::chatGroupRow(QStringLiteral("羽毛球爱好者")), 5000);

        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_btnSearchGroup")));
        QTRY_VERIFY_WITH_TIMEOUT(window("KQ_Group_WSearchGroupWidget"), 5000);
        auto* search = qobject_cast<KQ_Group_WSearchGroupWidget*>(window("KQ_Group_WSearchGroupWidget"));
        QVERIFY(search);
        type(search->searchEdit(), QStringLiteral("100"));
        QTest::keyClick(search->searchEdit(), Qt::Key_Return);
        KQ_Group_SearchGroupTableView* table = search->table();
        int row = -1;
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (int r = 0; r < table->model()->rowCount(); ++r)
                if (table->model()->index(r, 1).data().toString() == QStringLiteral("羽毛球爱好者"))
                    row = r;
            return row >= 0;
        }(), 5000);
        // The start of the last cell: the "+" or the "已加入" there (its right end lies under the
        // scroll bar's room).
        QRect cell = table->visualRect(table->model()->index(row, 5));
        cell.setWidth(qMin(cell.width(), 40));
        QTRY_VERIFY(screenShowsCurrent(table->viewport(), cell));
        const QImage offered = table->viewport()->grab(cell).toImage();

        QVERIFY(click(table->viewport(), cell.center()));
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::chatGroupRow(QStringLiteral("羽毛球爱好者")), 5000);
        // Without another move of the pointer, the cell on the screen is what the row says now.
        QVERIFY(table->viewport()->grab(cell).toImage() != offered);
        QTRY_VERIFY_WITH_TIMEOUT(screenShowsCurrent(table->viewport(), cell), 3000);
        search->close();
    }

    void openChatPanelFollowsJoinsAndLeaves()
    {
        QTRY_VERIFY_WITH_TIMEOUT(KqUserRoad::chatGroupRow(QStringLiteral("公司公告群")), 5000);
        QVERIFY(doubleClick(KqUserRoad::chatGroupRow(QStringLiteral("公司公告群"))));
        QTRY_VERIFY_WITH_TIMEOUT(listsMember(groupChat(), LiNa), 5000);
        KQ_IM_WIMWidget* chat = groupChat();
        QVERIFY(listsMember(chat, Leaver));
        QVERIFY(!listsMember(chat, Invitee));

        // The invitee accepts while the chat is open, as the console's invite-accept does.
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigInvitationRst"), {QStringLiteral("G1003"), Invitee, 1});
        QTRY_VERIFY_WITH_TIMEOUT(listsMember(chat, Invitee), 5000);
        // Another member leaves.
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigMemberLeft"), {QStringLiteral("G1003"), Leaver});
        QTRY_VERIFY_WITH_TIMEOUT(!listsMember(chat, Leaver), 5000);
        QVERIFY(listsMember(chat, Invitee) && listsMember(chat, LiNa));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppGroupRoads)
#include "tst_kq_app_grouproads_xcb.moc"
