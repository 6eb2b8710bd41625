// Chat groups and multi-party chats in the whole client on a real X server, checked by what is
// drawn: the notices name people as the user knows them (王强 is 小王 to the demo administrator).

#include "kq_appclient.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QLabel>
#include <QRegularExpression>

#include <memory>

using namespace KqUserRoad;

namespace {

// The shown group notice of that group, the last when several.
QWidget* groupNotice(const QString& groupName)
{
    QWidget* found = nullptr;
    for (QWidget* box : windows("KQ_Group_WPromptBox"))
        if (texts(box).contains(groupName))
            found = box;
    return found;
}

// The shown row of the groups tab of that group.
KQ_Group_GroupItemWidget* groupRowNamed(const QString& name)
{
    auto* view = KQ_MainFrame::mainFrame()->findChild<KQ_Group_WGroupView*>(QStringLiteral("KQ_Group_View"));
    for (int r = 0; view && r < view->model()->rowCount(); ++r)
        if (auto* row = qobject_cast<KQ_Group_GroupItemWidget*>(view->indexWidget(view->model()->index(r, 0)));
            row && row->isVisible() && row->groupInfo().name == name)
            return row;
    return nullptr;
}

// The member count a group row shows: the n of its name line's "(online/n)"; -1 when none.
int shownMemberCount(const QString& name)
{
    KQ_Group_GroupItemWidget* row = groupRowNamed(name);
    if (!row)
        return -1;
    for (const QString& text : texts(row)) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\((\\d+)/(\\d+)\\)$")).match(text);
        if (m.hasMatch())
            return m.captured(2).toInt();
    }
    return -1;
}

} // namespace

class TestAppGroupLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    // An invitee answers the user's invitation, as the peer console's invite-accept and
    // invite-refuse do: the notice names him by the name the user gave him, or by his own.
    void invitationAnswerNamesTheInvitee_data()
    {
        QTest::addColumn<QString>("groupId");
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<QString>("invitee");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        QTest::newRow("remark name, accepted") << "G1003" << "公司公告群" << "+375291000003" << 1 << "小王已经加入群" << "王强";
        QTest::newRow("own name, refused") << "G1001" << "研发交流群" << "+375291000012" << 2 << "孙鹏拒绝了您的邀请" << "+375291000012";
    }

    void invitationAnswerNamesTheInvitee()
    {
        QFETCH(QString, groupId);
        QFETCH(QString, groupName);
        QFETCH(QString, invitee);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);

        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigInvitationRst"), {groupId, invitee, answer});
        QTRY_VERIFY_WITH_TIMEOUT(groupNotice(groupName), 5000);
        QWidget* notice = groupNotice(groupName);
        QTRY_VERIFY2(unreachable(notice).isEmpty(), qPrintable(unreachable(notice)));
        const QString drawn = texts(notice).join(QLatin1Char('|'));
        QVERIFY2(drawn.contains(shown), qPrintable(drawn));
        QVERIFY2(!drawn.contains(notShown), qPrintable(drawn));
        notice->close();
    }

    // The administrator lets a colleague in from the join request's prompt and takes him out again
    // from the member list of the details: the groups tab's row counts him in, then out, and in
    // again when the service says he entered.
    void groupRowCountsMembersLetInAndTakenOut()
    {
        const QString group = QStringLiteral("研发交流群");
        const QString asker = QStringLiteral("+375291000008");   // 黄磊
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bGroupButton")));
        QTRY_VERIFY_WITH_TIMEOUT(shownMemberCount(group) > 0, 5000);
        const int before = shownMemberCount(group);

        QVERIFY(!XS_LocalControl::instance()->groupJoinRequest(QStringLiteral("G1001"), asker, QString(), QStringLiteral("hi")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(window("KQ_IM_WPromptDoubleKey"), 5000);
        QVERIFY(click(window("KQ_IM_WPromptDoubleKey"), QStringLiteral("接受")));
        QTRY_COMPARE_WITH_TIMEOUT(shownMemberCount(group), before + 1, 5000);

        Script manage;
        manage.then(QStringLiteral("the group's menu"), [&] { rightClick(groupRowNamed(group)); })
            .then(QStringLiteral("管理群组"), [] { return menuWith(QStringLiteral("管理群组")) != nullptr; },
                  [] { choose(QStringLiteral("管理群组")); });
        QVERIFY2(manage.run(), qPrintable(manage.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(window("KQ_Group_WGroupDetailWidget"), 5000);
        QWidget* details = window("KQ_Group_WGroupDetailWidget");
        QVERIFY(click(details, QStringLiteral("m_memberTabBtn")));
        const auto askerRow = [&]() -> QWidget* {
            for (auto* row : details->findChildren<KQ_Group_DetaiMemberListItem*>())
                if (row->isVisible() && row->account() == asker)
                    return row;
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(askerRow(), 5000);
        Script remove;
        remove.then(QStringLiteral("the member's menu"), [&] { rightClick(askerRow()); })
            .then(QStringLiteral("移出群组"), [] { return menuWith(QStringLiteral("移出群组")) != nullptr; },
                  [] { choose(QStringLiteral("移出群组")); });
        QVERIFY2(remove.run(), qPrintable(remove.failure()));
        QTRY_VERIFY_WITH_TIMEOUT(!askerRow(), 5000);
        details->close();
        QTRY_COMPARE_WITH_TIMEOUT(shownMemberCount(group), before, 5000);

        // He comes in again by the service's word alone (as another administrator let him in).
        XS_LocalControl::instance()->groupEvent(QStringLiteral("sigMemberEnter"), {QStringLiteral("G1001"), asker});
        QTRY_COMPARE_WITH_TIMEOUT(shownMemberCount(group), before + 1, 5000);
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppGroupLooks)
#include "tst_kq_app_grouplooks_xcb.moc"
