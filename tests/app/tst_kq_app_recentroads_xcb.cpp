// The recent list as a user meets it in the whole client on a real X server, signed in on the demo
// world early in the morning (07:00, before the times of the demo's history of that day): chats
// opened from the list and written in, colleagues who answer or write first, a multi-party chat a
// colleague starts, and a batch delete with the right mouse button. The other side is played
// through the backend's control object, which also moves the clock on a minute at each step.
// With KQ_SCREENSHOT_DIR set, the screen is saved at the steps that show something.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QCursor>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString LiNa = QStringLiteral("李娜");
const QString LiNaAccount = QStringLiteral("+375291000002");
const QString ZhaoMin = QStringLiteral("赵敏");
const QString ZhaoMinAccount = QStringLiteral("+375291000007");
const QString WangQiangAccount = QStringLiteral("+375291000003");
const QString HuangLeiAccount = QStringLiteral("+375291000008");

void setClock(int minute)
{
    XS_LocalControl::instance()->setClock(QDateTime(QDate::currentDate(), QTime(7, minute)));
}

// A colleague writes in the one-to-one chat with the user.
void colleagueWrites(const QString& account, const QString& text)
{
    XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, account, account, EN_IM_MSG_TEXT, {{QStringLiteral("text"), text}});
}

// Types the text into the chat window's input, as an input method commits Chinese, and sends it
// with Enter.
bool send(KQ_IM_WIMWidget* window, const QString& text)
{
    QWidget* editor = window->inputWidget()->editor();
    if (!click(editor))
        return false;
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(editor, &typed);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// What the recent row of that name shows, and where: "place | message | time".
QString shownRow(const QString& name)
{
    QWidget* row = recentRow(name);
    if (!row)
        return QStringLiteral("no row of ") + name;
    return QStringLiteral("%1 | %2 | %3").arg(rowPlace(row)).arg(rowMessage(row), rowTime(row));
}

// The real pointer moved onto the widget, as a hand moves the mouse: the X server tells the
// windows it leaves and enters, as it does for a user.
void pointerTo(QWidget* widget)
{
    // A row the list has just sorted may still move when the list lays its rows out: the pointer
    // follows it until it stays where it was aimed, as a hand would.
    for (int tries = 0; tries < 10; ++tries) {
        const QPoint centre = widget->mapToGlobal(widget->rect().center());
        QCursor::setPos(centre);
        QTest::qWait(150);
        if (widget->mapToGlobal(widget->rect().center()) == centre)
            return;
    }
}

// A press and release of the real mouse button where the real pointer is, through the X server,
// as a hand clicks (the server's own pointer grabs included).
void realClick(int button)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

// The recent rows that show their call button in place of their time, by name.
QStringList rowsShowingCallButton()
{
    QStringList names;
    for (const QString& name : {LiNa, ZhaoMin, QStringLiteral("周会安排")}) {
        QWidget* row = recentRow(name);
        if (row && control(row, "m_telBtn"))
            names << name;
    }
    return names;
}

} // namespace

class TestAppRecentRoads : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        setClock(0);
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // Every message sent or received moves its conversation's row to the top with its text and
    // time: the user's to 李娜, her answer, 赵敏 writing first, the user writing to 李娜 again.
    void rowFollowsEveryMessage()
    {
        KQ_IM_WIMWidget* chat = openRecent(LiNa);
        QVERIFY(chat);
        setClock(1);
        QVERIFY(send(chat, QStringLiteral("早上好")));
        QTRY_COMPARE(shownRow(LiNa), QStringLiteral("0 | 早上好 | 07:01"));

        setClock(2);
        colleagueWrites(LiNaAccount, QStringLiteral("早，今天的例会改到十点"));
        QTRY_COMPARE(shownRow(LiNa), QStringLiteral("0 | 早，今天的例会改到十点 | 07:02"));

        setClock(3);
        colleagueWrites(ZhaoMinAccount, QStringLiteral("报告已经发出"));
        QTRY_COMPARE(shownRow(ZhaoMin), QStringLiteral("0 | 报告已经发出 | 07:03"));
        QTRY_COMPARE(shownRow(LiNa), QStringLiteral("1 | 早，今天的例会改到十点 | 07:02"));

        setClock(4);
        QVERIFY(send(chat, QStringLiteral("好的，十点见")));
        QTRY_COMPARE(shownRow(LiNa), QStringLiteral("0 | 好的，十点见 | 07:04"));
        screenshot(QStringLiteral("recent-after-chat-with-lina"));
        chat->window()->close();
    }

    // 李娜 starts a multi-party chat with the user and 王强: its row tells who joined (王强 by
    // the user's remark name for him), not the notification's raw form.
    void newMultiPartyChatRow()
    {
        setClock(5);
        const QString chatId =
            XS_LocalControl::instance()->peerMultiChat(LiNaAccount, {WangQiangAccount}, QStringLiteral("周会安排"));
        QVERIFY(!chatId.isEmpty());
        QTRY_VERIFY(recentRow(QStringLiteral("周会安排")));
        QCOMPARE(shownRow(QStringLiteral("周会安排")), QStringLiteral("0 | 新成员加入会话：李娜,小王,张伟 | 07:05"));
        screenshot(QStringLiteral("recent-new-multiparty-chat"));
    }

    // Only the row under the pointer shows its call button in place of its time: after 李娜's
    // history was opened from her row's menu and the pointer moved on to another row, and then
    // off the list.
    void callButtonOnlyUnderThePointer()
    {
        QWidget* lina = recentRow(LiNa);
        QVERIFY(lina && recentRow(ZhaoMin));
        pointerTo(lina);
        QTRY_COMPARE(rowsShowingCallButton(), QStringList{LiNa});
        KqUserRoad::Script script;
        script.then(QStringLiteral("李娜's menu"), [] { realClick(3); })
            .then(QStringLiteral("the history entry"), [] { return KqUserRoad::menuWith(QStringLiteral("历史记录管理器")) != nullptr; },
                  [] {
                      QMenu* menu = KqUserRoad::menuWith(QStringLiteral("历史记录管理器"));
                      for (QAction* action : menu->actions())
                          if (action->text() == QStringLiteral("历史记录管理器"))
                              QCursor::setPos(menu->mapToGlobal(menu->actionGeometry(action).center()));
                      QTest::qWait(100);
                      realClick(1);
                  });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QWidget* history = nullptr;
        QTRY_VERIFY((history = KqUserRoad::window("KQ_History_Wmainwindow")) != nullptr);
        // The pointer on the history window: no row is under it.
        pointerTo(history);
        QTRY_COMPARE(rowsShowingCallButton(), QStringList());
        QVERIFY(control(recentRow(LiNa), "m_timeLab"));
        // The history window stands aside, and the pointer goes on to another row.
        history->move(lina->window()->frameGeometry().right() + 10, 0);
        QTest::qWait(200);
        pointerTo(recentRow(ZhaoMin));
        QTRY_COMPARE(rowsShowingCallButton(), QStringList{ZhaoMin});
        QVERIFY(control(recentRow(LiNa), "m_timeLab") && !control(recentRow(ZhaoMin), "m_timeLab"));
        screenshot(QStringLiteral("recent-hover-after-history"));
        pointerTo(history);
        QTRY_COMPARE(rowsShowingCallButton(), QStringList());
        history->close();
    }

    // Two rows selected with the mouse (a click, then Ctrl and a click), the right button on one
    // of them, "批量删除": both rows go, and no other menu opens after the batch menu.
    void batchDeleteOpensNothingElse()
    {
        QWidget* first = recentRow(LiNa);
        QWidget* second = recentRow(ZhaoMin);
        QVERIFY(first && second);
        QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(first->width() / 2, first->height() / 2));
        QTest::mouseClick(second, Qt::LeftButton, Qt::ControlModifier, QPoint(second->width() / 2, second->height() / 2));

        // Every menu that shows is written down; "批量删除" is chosen in the first, any other closed.
        QStringList menus;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&menus] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || !menu->isVisible() || menu->property("kqSeen").toBool())
                return;
            menu->setProperty("kqSeen", true);
            QStringList entries;
            for (QAction* action : menu->actions()) {
                if (action->isVisible() && !action->isSeparator())
                    entries << action->text();
            }
            menus << entries.join(QLatin1Char('/'));
            QAction* batch = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("批量删除"))
                    batch = action;
            }
            if (menus.size() == 1 && batch)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(batch).center());
            else
                menu->close();
        });
        watch.start();
        // Through the window, as the X server delivers it: the press also brings the menu event.
        QWindow* window = second->window()->windowHandle();
        const QPoint at = second->mapTo(second->window(), QPoint(second->width() / 2, second->height() / 2));
        QTest::mousePress(window, Qt::RightButton, {}, at);
        QTest::mouseRelease(window, Qt::RightButton, {}, at);
        QTRY_VERIFY(!recentRow(LiNa) && !recentRow(ZhaoMin));
        QTest::qWait(500);
        QCOMPARE(menus, QStringList{QStringLiteral("批量删除")});
    }

    // A multi-party chat started without a subject is named after its members as the user names
    // them: 王强 by the user's remark name 小王, in the recent row and the open chat's header (whose
    // shortened name shows whole on hover).
    void unnamedMultiPartyChatUsesRemarkNames()
    {
        setClock(8);
        QVERIFY(!XS_LocalControl::instance()->peerMultiChat(LiNaAccount, {HuangLeiAccount, WangQiangAccount}).isEmpty());
        const QString name = QStringLiteral("李娜、黄磊、小王、张伟");
        QTRY_VERIFY(recentRow(name));
        QVERIFY(click(recentRow(name)->window(), QStringLiteral("m_bRecentButton")));
        KQ_IM_WIMWidget* chat = openRecent(name);
        QVERIFY(chat);
        QLabel* header = nullptr;
        QTRY_VERIFY((header = chat->window()->findChild<QLabel*>(QStringLiteral("m_imName"))) && header->isVisible());
        QTRY_VERIFY2(header->toolTip().contains(name), qPrintable(header->toolTip()));
        QVERIFY(!texts(chat->window()).join(QLatin1Char('|')).contains(QStringLiteral("王强")));
        chat->window()->close();
    }
};

KQ_TEST_MAIN(TestAppRecentRoads)
#include "tst_kq_app_recentroads_xcb.moc"
