// Both sides of calls on a real X server. 张伟 calls 黄磊 from his contact row, and 黄磊 (played
// through the backend's control object, as the peer console plays him) makes the call a conference
// of a new chat with 陈静 and 周婷; 张伟 hangs up. 张伟 calls 李娜, who lets it ring out, then
// refuses his second call; then she calls him and gives up before he answers. The client then
// starts again as each of them, signed in from the login window: what 张伟's records say, theirs
// say from their side, in the chat, the chat's history, the call log and the recent list.
// After a call 杨帆 took, 张伟 invites 陈静 and 周婷 into his chat with her and writes in the new
// chat: 杨帆 and 陈静 hold it with its name, its members, its notice and his words.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_common_textbrowser.h"
#include "kq_history_wbutton.h"
#include "kq_history_wmainwindow.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wtelwidget.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputtoolbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_testenv.h"
#include "kq_im_notificationmsg.h"
#include "kq_im_textmsg.h"
#include "kq_im_wimview.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localimstore.h"
#include "xs_localpeeractions.h"
#include "xs_localpeercommand.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

using namespace KqUserRoad;

namespace {

const QString ZhangWei = QStringLiteral("+375291000001");
const QString LiNa = QStringLiteral("+375291000002");
const QString ChenJing = QStringLiteral("+375291000005");
const QString YangFan = QStringLiteral("+375291000006");
const QString HuangLei = QStringLiteral("+375291000008");
const QString ZhouTing = QStringLiteral("+375291000009");
// The chat 张伟 makes of his chat with 杨帆, and what he writes in it.
const QString InvitedChat = QStringLiteral("版本发布讨论");
const QString InvitedWords = QStringLiteral("发布定在周五下午");

// The visible rows of that class in a window, top to bottom.
QList<QWidget*> shownRows(QWidget* window, const QString& className)
{
    QList<QWidget*> rows;
    for (QWidget* row : window->findChildren<QWidget*>(className))
        if (row->isVisible())
            rows.append(row);
    std::sort(rows.begin(), rows.end(), [window](QWidget* a, QWidget* b) { return a->mapTo(window, QPoint()).y() < b->mapTo(window, QPoint()).y(); });
    return rows;
}

// What the call records of a chat window (or the chat's history window) say on their right,
// top to bottom: the call's length, or how it ended.
QStringList callOutcomes(QWidget* window, const QString& className = QStringLiteral("KQ_IM_CallMsg"))
{
    QStringList out;
    for (QWidget* row : shownRows(window, className)) {
        auto* label = row->findChild<QLabel*>(QStringLiteral("m_timeLengthLab"));
        out << (label && label->isVisible() ? label->text() : QString());
    }
    return out;
}

// Whether the text of the newest call record that reads text is drawn in red, as a missed call's.
bool drawnRed(QWidget* window, const QString& text)
{
    QLabel* label = nullptr;
    for (QWidget* row : shownRows(window, QStringLiteral("KQ_IM_CallMsg")))
        if (auto* l = row->findChild<QLabel*>(QStringLiteral("m_timeLengthLab")); l && l->text() == text)
            label = l;
    if (!label)
        return false;
    const QImage drawn = label->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (const QColor c = drawn.pixelColor(x, y); c.red() > 150 && c.green() < 110 && c.blue() < 110)
                return true;
    return false;
}

// The row of that name in the recent tab, shown first; null when none comes.
QWidget* recentRowShown(const QString& name)
{
    click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bRecentButton")));
    QWidget* row = nullptr;
    return QTest::qWaitFor([&] { return (row = recentRow(name)) != nullptr; }, 10000) ? row : nullptr;
}

// The chat window of that row of the recent list, opened from it.
KQ_IM_WIMWidget* chatWith(const QString& name)
{
    return recentRowShown(name) ? openRecent(name) : nullptr;
}

// The rows of the call log (the history manager's call tab, all calls) with that number: name,
// kind, length.
QStringList callLogRows(const QString& number)
{
    QStringList rows;
    auto* window = qobject_cast<KQ_History_Wmainwindow*>(KqUserRoad::window("KQ_History_Wmainwindow"));
    if (!window)
        return rows;
    KQ_History_WTelTableView* table = window->telWidget ? window->telWidget->findChild<KQ_History_WTelTableView*>() : nullptr;
    for (int row = 0; table && row < table->model()->rowCount(); ++row) {
        const QAbstractItemModel* model = table->model();
        if (model->data(model->index(row, 0)).toHash().value(QStringLiteral("TelNumber")).toString() != number)
            continue;
        QStringList cells;
        for (int column = 1; column < model->columnCount(); ++column)
            if (column != 3)   // the time
                cells << model->data(model->index(row, column)).toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// What calvrenna-peer answers for the signed-in account: the console's command run on the backend.
XS_LocalPeerActions::Answer peer(const QStringList& words)
{
    XS_LocalPeerCommand command;
    command.name = words.value(0);
    command.args = words.mid(1);
    return XS_LocalPeerActions::run(command);
}

// The texts of the shown rows of that class in a chat window's message list, each row's joined.
QStringList rowTexts(KQ_IM_WIMWidget* chat, const char* className)
{
    QStringList out;
    auto* list = chat->messageView()->findChild<KQ_IM_WImView*>(QStringLiteral("KQ_Im_View"));
    for (QWidget* row : list ? shownRowsOf(list, className) : QList<QWidget*>()) {
        if (auto* text = qobject_cast<KQ_IM_TextMsg*>(row))
            out << text->contentEdit()->toPlainText();
        else
            out << texts(row).join(QLatin1Char(' '));
    }
    return out;
}

} // namespace

class TestAppOtherSideCalls : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;
    // What 张伟's side showed, for the others' sides to match.
    QString m_conferenceChat;   // the conference chat's name in his recent list
    QString m_conferenceChatId;
    QString m_escalatedLength;  // the escalated call's record in his chat with 黄磊
    QString m_invitedChatId;    // the chat he made of his chat with 杨帆
    // 李娜's side of 张伟's three calls with her, oldest first, as his own records would read them.
    const QStringList m_linasSide{QStringLiteral("未接来电"), QStringLiteral("已拒接"), QStringLiteral("对方未接听")};

    bool signInAgainAs(const QString& account)
    {
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        m_client.reset();
        m_client = KqAppClient::signedIn(account);
        return m_client != nullptr;
    }

    // The signed-in member's side of the chat 张伟 made by inviting: the console lists it with its
    // name and members; the recent list has its row, whose window shows his invitation and words.
    void holdsTheInvitedChat()
    {
        QVERIFY(!m_invitedChatId.isEmpty());
        const XS_LocalPeerActions::Answer chats = peer({QStringLiteral("chats")});
        QVERIFY(chats.ok);
        const QString line = QStringList{m_invitedChatId, QStringLiteral("multi-party"), InvitedChat,
                                         QStringList{ZhangWei, YangFan, ChenJing, ZhouTing}.join(QLatin1Char(','))}
                                 .join(QStringLiteral("  "));
        QVERIFY2(chats.text.split(QLatin1Char('\n')).contains(line), qPrintable(chats.text));
        KQ_IM_WIMWidget* chat = chatWith(InvitedChat);
        QVERIFY(chat);
        QCOMPARE(chat->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
        QCOMPARE(chat->getControlState()->id, m_invitedChatId);
        QTRY_VERIFY2(rowTexts(chat, "KQ_IM_TextMsg").contains(InvitedWords), qPrintable(rowTexts(chat, "KQ_IM_TextMsg").join(QLatin1Char('|'))));
        const QStringList notices = rowTexts(chat, "KQ_IM_NotificationMsg");
        QVERIFY2(std::any_of(notices.cbegin(), notices.cend(),
                             [](const QString& n) { return n.contains(QStringLiteral("陈静")) && n.contains(QStringLiteral("周婷")); }),
                 qPrintable(notices.join(QLatin1Char('|'))));
        screenshot(chat, QStringLiteral("othersidecalls-invited-chat-") + XS_LocalBackend::instance()->currentAccount());
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase() { m_client.reset(); }

    // 张伟 calls 黄磊, who makes it a conference of a new chat with 陈静 and 周婷; he hangs up in
    // the conference chat's window.
    void zhangWeisCallEscalated()
    {
        QVERIFY(click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bContactButton"))));
        QTRY_VERIFY(groupIndex(QStringLiteral("朋友")).isValid());
        QVERIFY(openGroup(QStringLiteral("朋友")));
        QWidget* row = nullptr;
        QTRY_VERIFY((row = contactRow(QStringLiteral("黄磊"))));
        QVERIFY(doubleClick(row));
        KQ_IM_WIMWidget* single = nullptr;
        QTRY_VERIFY((single = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, HuangLei)) && single->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(single));
        QVERIFY(placeAnsweredCall(single));
        QTest::qWait(1100);
        const ZELQ_ULONG call = single->getControlState()->callId;
        const QString chatId = XS_LocalImStore::instance()->newTempGroupId();
        QVERIFY(!XS_LocalControl::instance()->twoToThreeArrived(chatId, call, {ChenJing, ZhouTing}).isEmpty());

        KQ_IM_WIMWidget* multi = nullptr;
        QTRY_VERIFY((multi = shownMultiPartyWindow()));
        QTRY_COMPARE(multi->getControlState()->callState, int(EN_CALL_STATE_CONNECTED));
        m_conferenceChatId = multi->getControlState()->id;
        QCOMPARE(m_conferenceChatId, chatId);
        QVERIFY(click(multi->audioControlView(), "hangupButton"));
        QTRY_COMPARE(multi->getControlState()->mediaMode, 0);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();

        // His side: the call in his chat with 黄磊, the chat in his recent list.
        KQ_IM_WIMWidget* chat = chatWith(QStringLiteral("黄磊"));
        QVERIFY(chat);
        QTRY_VERIFY(!callOutcomes(chat).isEmpty());
        m_escalatedLength = callOutcomes(chat).constLast();
        QVERIFY2(m_escalatedLength.startsWith(QStringLiteral("00:00:0")) && m_escalatedLength != QStringLiteral("00:00:00"),
                 qPrintable(m_escalatedLength));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        QWidget* conference = recentRowShown(QStringLiteral("黄磊、"));
        QVERIFY(conference);
        m_conferenceChat = rowName(conference);
        QVERIFY2(m_conferenceChat.contains(QStringLiteral("陈静")) && m_conferenceChat.contains(QStringLiteral("周婷")), qPrintable(m_conferenceChat));
    }

    // 张伟 calls 李娜 twice: she lets the first ring out and refuses the second. Then she calls
    // him and gives up while it rings. His records say how each ended, from his side.
    void zhangWeisCallsWithLina()
    {
        KQ_IM_WIMWidget* chat = chatWith(QStringLiteral("李娜"));
        QVERIFY(chat);
        QTest::qWait(300);
        const qsizetype before = callOutcomes(chat).size();
        for (const int end : {3, 2}) {
            QVERIFY(click(chat, "m_phoneButton"));
            KQ_IM_ControlState* state = chat->getControlState().data();
            QTRY_COMPARE(state->callState, int(EN_CALL_STATE_CALLING));
            XS_LocalControl::instance()->peerHangup(state->callId, end);
            QTRY_COMPARE(state->mediaMode, 0);
        }
        const ZELQ_ULONG hers = XS_LocalControl::instance()->incomingCall(LiNa);
        QVERIFY(incomingDialog(hers));
        XS_LocalControl::instance()->peerHangup(hers, 0);
        QTRY_COMPARE(callOutcomes(chat).size(), before + 3);
        QCOMPARE(callOutcomes(chat).mid(before),
                 (QStringList{QStringLiteral("对方未接听"), QStringLiteral("对方未接听"), QStringLiteral("未接来电")}));
    }

    // 杨帆 takes 张伟's call and hangs up; he invites 陈静 and 周婷 into his chat with her, names
    // the new chat and writes in it.
    void zhangWeiInvitesIntoHisChatAfterACall()
    {
        QVERIFY(click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bContactButton"))));
        QTRY_VERIFY(groupIndex(QStringLiteral("同事")).isValid());
        QVERIFY(openGroup(QStringLiteral("同事")));
        QWidget* row = nullptr;
        QTRY_VERIFY((row = contactRow(QStringLiteral("杨帆"))));
        QVERIFY(doubleClick(row));
        KQ_IM_WIMWidget* chat = nullptr;
        QTRY_VERIFY((chat = KQ_IM_IMWidgetMgr::getInstance()->getImWidget(EN_CHAT_KIND_SINGLE, YangFan)) && chat->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(chat));
        QVERIFY(placeAnsweredCall(chat));
        QVERIFY(peer({QStringLiteral("hangup"), QStringLiteral("杨帆")}).ok);
        QTRY_COMPARE(chat->getControlState()->mediaMode, 0);

        QTRY_VERIFY(control(chat, QStringLiteral("m_addButton")));
        Script script;
        script.then("邀请成员", [chat] { click(control(chat, QStringLiteral("m_addButton"))); });
        pickPeople(script, {{QStringLiteral("陈静"), ChenJing}, {QStringLiteral("周婷"), ZhouTing}});
        script.then("the name", [] { return window("KQ_Common_WInputGroupName") != nullptr; }, [] {
            auto* edit = window("KQ_Common_WInputGroupName")->findChild<QLineEdit*>();
            type(edit, InvitedChat, Typing::Replacing);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTRY_COMPARE(chat->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
        m_invitedChatId = chat->getControlState()->id;

        QWidget* editor = control(chat, QStringLiteral("m_editArea"));
        QVERIFY(click(editor));
        type(editor, InvitedWords);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(rowTexts(chat, "KQ_IM_TextMsg").contains(InvitedWords));
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    }

    // 李娜 signs in: the call she let ring out is a missed call in red, as his missed calls read;
    // the one she refused reads refused; the one she gave up, unanswered. Her chat's history
    // says the same.
    void linaReadsHowHerCallsEnded()
    {
        QVERIFY(signInAgainAs(QStringLiteral("291000002")));
        KQ_IM_WIMWidget* chat = chatWith(QStringLiteral("张伟"));
        QVERIFY(chat);
        QTRY_VERIFY(callOutcomes(chat).size() >= 3);
        QCOMPARE(callOutcomes(chat).mid(callOutcomes(chat).size() - 3), m_linasSide);
        QVERIFY(drawnRed(chat, QStringLiteral("未接来电")));
        QVERIFY(!drawnRed(chat, QStringLiteral("已拒接")));

        QPushButton* button = chat->inputToolBar()->historyButton();
        QVERIFY(click(button));
        KQ_History_Wmainwindow* history = nullptr;
        QTRY_VERIFY((history = qobject_cast<KQ_History_Wmainwindow*>(window("KQ_History_Wmainwindow"))));
        QVERIFY(QTest::qWaitForWindowExposed(history));
        const QString rowClass = QStringLiteral("KQ_History_CallMsg");
        QTRY_VERIFY(callOutcomes(history, rowClass).size() >= 3);
        const QStringList listed = callOutcomes(history, rowClass);
        for (const QString& outcome : m_linasSide)
            QVERIFY2(listed.contains(outcome), qPrintable(outcome + QStringLiteral(" not in: ") + listed.join(QStringLiteral(" | "))));
        QVERIFY2(!listed.contains(QStringLiteral("00:00:00")), qPrintable(listed.join(QStringLiteral(" | "))));
        history->close();
    }

    // 黄磊 signs in: the call 张伟 made with him is in his call log and in his chat with 张伟, as
    // long as 张伟's record says; the conference chat is in his recent list.
    void huangLeiHasTheEscalatedCall()
    {
        QVERIFY(signInAgainAs(QStringLiteral("291000008")));
        KQ_IM_WIMWidget* chat = chatWith(QStringLiteral("张伟"));
        QVERIFY(chat);
        QTRY_VERIFY(!callOutcomes(chat).isEmpty());
        QCOMPARE(callOutcomes(chat).constLast(), m_escalatedLength);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();

        QVERIFY(chooseMainMenu(QStringLiteral("历史记录管理器")));
        KQ_History_Wmainwindow* history = nullptr;
        QTRY_VERIFY((history = qobject_cast<KQ_History_Wmainwindow*>(window("KQ_History_Wmainwindow"))));
        QVERIFY(click(history->m_telBtn));
        QTRY_VERIFY(history->telWidget && history->telWidget->isVisible());
        QVERIFY(click(history->telWidget->findChild<KQ_History_WTelLeft*>()->m_allCall));
        QTRY_COMPARE(callLogRows(ZhangWei), QStringList{QStringLiteral("张伟 语音通话 ") + m_escalatedLength});
        history->close();

        KQ_IM_WIMWidget* conference = chatWith(m_conferenceChat);
        QVERIFY(conference);
        QCOMPARE(conference->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
        QCOMPARE(conference->getControlState()->id, m_conferenceChatId);
    }

    // 杨帆 holds the chat 张伟 made of theirs.
    void yangFanHasTheInvitedChat()
    {
        QVERIFY(signInAgainAs(QStringLiteral("291000006")));
        holdsTheInvitedChat();
    }

    // 陈静, brought into the conference, holds its chat too, and the chat 张伟 invited her into.
    void chenJingHasTheConferenceChat()
    {
        QVERIFY(signInAgainAs(QStringLiteral("291000005")));
        KQ_IM_WIMWidget* conference = chatWith(m_conferenceChat);
        QVERIFY(conference);
        QCOMPARE(conference->getControlState()->chatKind, int(EN_CHAT_KIND_MULTI));
        QCOMPARE(conference->getControlState()->id, m_conferenceChatId);
        KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
        holdsTheInvitedChat();
    }
};

KQ_TEST_MAIN(TestAppOtherSideCalls)
#include "tst_kq_app_othersidecalls_xcb.moc"
