// A user's road through a chat-group invitation on a real X server: the group's administrator
// invites the user, the prompt pops up and the user answers it with a click; the answered
// invitation no longer counts on the group-verification row's badge in the recent list, while
// the others still do.

#include "kq_appclient.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wpromptdoublekey.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_recent_wrecentview.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

namespace {

// 王强 is no member of 羽毛球爱好者 and has one invitation not answered yet.
const QString Wang = QStringLiteral("+375291000003");
const QString Badminton = QStringLiteral("G1004");

// The number on the badge of the recent list's group-verification row, as shown; 0 when the badge
// is hidden or there is no such row.
int badge()
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> frame = KQ_MainFrame::mainFrame();
    auto* list = frame ? frame->findChild<KQ_Recent_WRecentView*>() : nullptr;
    if (!list || !list->model())
        return 0;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        QWidget* row = list->indexWidget(list->model()->index(r, 0));
        auto* title = row ? row->findChild<QLabel*>(QStringLiteral("m_msgTitleLab")) : nullptr;
        if (!title || title->text() != QStringLiteral("群验证消息"))
            continue;
        auto* label = row->findChild<QLabel*>(QStringLiteral("m_msgUnreadLab"));
        return label && label->isVisible() ? label->text().toInt() : 0;
    }
    return 0;
}

} // namespace

class TestAppVerifyBadge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn(Wang);
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // Accepted or refused from its prompt, the invitation leaves the badge; the earlier one stays.
    void answeredInvitationLeavesTheBadge_data()
    {
        QTest::addColumn<QString>("button");
        // Refused first: once accepted, the user is a member and is invited no more.
        QTest::newRow("refused") << QStringLiteral("拒绝");
        QTest::newRow("accepted") << QStringLiteral("接受");
    }

    void answeredInvitationLeavesTheBadge()
    {
        QFETCH(QString, button);
        const QString id = XS_LocalControl::instance()->groupInvite(Badminton, QString());
        QVERIFY(!id.isEmpty());
        QPointer<QWidget> prompt;
        QTRY_VERIFY_WITH_TIMEOUT((prompt = qobject_cast<QWidget*>(KQ_IM_IMWidgetMgr::getInstance()->getWidget(QStringLiteral("SysMsgArrive-") + id).data()))
                                     && prompt->isVisible(),
                                 3000);
        QVERIFY(qobject_cast<KQ_IM_WPromptDoubleKey*>(prompt.data()));
        QTRY_VERIFY(badge() > 0);
        const int withInvitation = badge();
        // The click closes the prompt: nothing is left to let the button go on.
        KqUserRoad::click(prompt, button);
        QTRY_VERIFY(!prompt);
        QTRY_COMPARE(badge(), withInvitation - 1);
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppVerifyBadge)
#include "tst_kq_app_verifybadge_xcb.moc"
