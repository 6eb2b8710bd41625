// Chats of more than two people reach every member's account, on a real X server: 张伟 makes
// 周报讨论 with 李娜 and 王强 from the recent list and writes in it, 王强 (played by the backend's
// control object) answers, and 张伟 writes in the chat group 研发交流群. Then the client starts
// again and 李娜 signs in: the new chat, the older 周末活动讨论 she is a member of, and the
// group's new message are hers, each message drawn as sent by its sender.

#include "kq_appclient.h"
#include "kq_common_lineedit.h"
#include "kq_common_textbrowser.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_textmsg.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_recent_wtopbar.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace User = KqUserRoad;

namespace {

const QString Lina = QStringLiteral("+375291000002");
const QString Wang = QStringLiteral("+375291000003");

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

// The shown text row of the window that reads text; null when none.
KQ_IM_TextMsg* textRow(QWidget* window, const QString& text)
{
    for (KQ_IM_TextMsg* row : window->findChildren<KQ_IM_TextMsg*>())
        if (row->isVisible() && row->contentEdit()->toPlainText().contains(text))
            return row;
    return nullptr;
}

// Whether the row's bubble is drawn on the right, as the user's own messages are.
bool drawnAsOwn(KQ_IM_TextMsg* row)
{
    const QWidget* bubble = row->bubble();
    return bubble && bubble->isVisible() && bubble->mapTo(row, bubble->rect().center()).x() > row->width() / 2;
}

void say(KQ_IM_WIMWidget* chat, const QString& text)
{
    KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
    editor->setFocus();
    User::type(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace

class TestAppSharedChats : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    // "+" in the recent tab, 李娜 and 王强 picked, the chat named 周报讨论; 张伟 writes "大家好"
    // and 王强 answers. In 研发交流群 张伟 writes "评审周四".
    void zhangWeiWritesInSharedChats()
    {
        auto* topBar = mainWindow()->findChild<KQ_Recent_WTopBar*>();
        QVERIFY(topBar);
        User::Script script;
        script.then("the recent tab", [] { User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bRecentButton"))); })
            .then("new chat", [topBar] { return topBar->isVisible(); },
                  [topBar] { User::click(topBar->findChild<QPushButton*>(QStringLiteral("m_addButton"))); });
        User::pickPeople(script, {{QStringLiteral("李娜"), Lina}, {QStringLiteral("王强"), Wang}});
        script.then("the name", [] { return User::window("KQ_Common_WInputGroupName"); }, [] {
            auto* edit = User::window("KQ_Common_WInputGroupName")->findChild<QLineEdit*>();
            User::type(edit, QStringLiteral("周报讨论"), User::Typing::Replacing);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QVERIFY2(script.run(), qPrintable(script.failure()));

        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((chat = User::shownMultiPartyWindow()), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        say(chat, QStringLiteral("大家好"));
        QTRY_VERIFY(textRow(chat, QStringLiteral("大家好")));
        XS_LocalControl::instance()->injectMessage(1, chat->getControlState()->id, Wang, EN_IM_MSG_TEXT,
                                                   {{"text", QStringLiteral("周报周五前交")}});
        QTRY_VERIFY(textRow(chat, QStringLiteral("周报周五前交")));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();

        KQ_IM_WIMWidget* group = User::openRecent(QStringLiteral("研发交流群"));
        QVERIFY(group);
        QVERIFY(QTest::qWaitForWindowExposed(group));
        say(group, QStringLiteral("评审周四"));
        QTRY_VERIFY(textRow(group, QStringLiteral("评审周四")));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // 李娜 signs in: 周报讨论 and 周末活动讨论 are in her recent list; in each, what she wrote is
    // drawn as hers and what the others wrote as theirs; 研发交流群 shows 张伟's "评审周四".
    void linaHoldsTheSharedChats()
    {
        m_client.reset();
        m_client = KqAppClient::signedIn(QStringLiteral("291000002"), KqAppClient::Peers::AsTheWorldHasThem);
        QVERIFY(m_client);

        struct Case {
            QString chat;
            QString theirs;
            QString own;
        };
        const QList<Case> cases{{QStringLiteral("周报讨论"), QStringLiteral("大家好"), QString()},
                                {QStringLiteral("周报讨论"), QStringLiteral("周报周五前交"), QString()},
                                {QStringLiteral("周末活动讨论"), QStringLiteral("好啊，我带相机。"), QStringLiteral("周六去爬山怎么样？")},
                                {QStringLiteral("研发交流群"), QStringLiteral("评审周四"), QStringLiteral("我来讲界面部分。")}};
        for (const Case& c : cases) {
            QTRY_VERIFY2_WITH_TIMEOUT(User::recentRow(c.chat), qPrintable(c.chat), 10000);
            KQ_IM_WIMWidget* chat = User::openRecent(c.chat);
            QVERIFY2(chat, qPrintable(c.chat));
            KQ_IM_TextMsg* row = nullptr;
            QTRY_VERIFY2((row = textRow(chat, c.theirs)), qPrintable(c.theirs));
            QVERIFY2(!drawnAsOwn(row), qPrintable(c.theirs));
            if (!c.own.isEmpty()) {
                QTRY_VERIFY2((row = textRow(chat, c.own)), qPrintable(c.own));
                QVERIFY2(drawnAsOwn(row), qPrintable(c.own));
            }
            KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        }
    }
};

KQ_TEST_MAIN(TestAppSharedChats)
#include "tst_kq_app_sharedchats_xcb.moc"
