// Chat groups and multi-party chats in the whole client on a real X server, checked by what is
// drawn: the notices name people as the user knows them (王强 is 小王 to the demo administrator).

#include "kq_appclient.h"
#include "kq_group_wpromptbox.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QLabel>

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

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppGroupLooks)
#include "tst_kq_app_grouplooks_xcb.moc"
