// Unread messages and missed calls as they reach a chat in the whole client on a real X server:
// 赵敏 writes more messages than a page while her chat is closed, played from the peer console, and
// her recent row opens the chat with every one of them, the oldest first, while its badge clears;
// 200 unread messages reach their chat whichever road opens it (the recent row of a one-to-one chat,
// a chat group or a multi-party chat, the toast, the tray icon, the contact list); a call 李娜 gives
// up while her chat is shown (in front, or in a merged window once her tab is clicked, not before)
// is read there, and her row's missed-call badge stays cleared after the user signs in again, as
// is the one 小王 left before the client started, once the contact list opens his chat. Rows keep the
// chat's order however late the service tells of a message (李娜's answer stored before the user's
// next text, 赵敏's messages read by "忽略所有未读提醒" before their notices came), the rows the
// list drops as 孙鹏 writes on stay behind "查看更多", the rows the user reads stay in place while
// 黄磊 writes on, and a chat opened with more unread messages than it keeps stays within its
// limit while hundreds more arrive, every one of them reachable from the oldest on.

#include "imparam.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_appclient.h"
#include "kq_common_objectmgr.h"
#include "kq_common_serviceaccess.h"
#include "kq_common_textbrowser.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_im_callmsg.h"
#include "kq_im_draplistitem.h"
#include "kq_im_draplistwidget.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_textmsg.h"
#include "kq_im_whistorymsg.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_winputwidget.h"
#include "kqw_im_winputediter.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_immsgtextitemdata.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QTest>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString ZhaoMin = QStringLiteral("赵敏");
const QString ZhaoMinAccount = QStringLiteral("+375291000007");
const QString LiNa = QStringLiteral("李娜");
const QString LiNaAccount = QStringLiteral("+375291000002");
const QString SunPeng = QStringLiteral("孙鹏");
const QString SunPengAccount = QStringLiteral("+375291000012");
const QString HuangLei = QStringLiteral("黄磊");
const QString HuangLeiAccount = QStringLiteral("+375291000008");
const QString Group = QStringLiteral("G1001");
const QString GroupName = QStringLiteral("研发交流群");
const QString Multi = QStringLiteral("T5001");
const QString MultiName = QStringLiteral("周末活动讨论");

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

QString unreadText(const QString& tag, int n)
{
    return QStringLiteral("%1未读第%2条").arg(tag).arg(n);
}

QStringList unreadTexts(const QString& tag, int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << unreadText(tag, n);
    return out;
}

// The texts of the text rows drawn in the list's view as it stands, top to bottom (nothing is
// scrolled).
QStringList textsInView(KQ_IM_WImView* list)
{
    QStringList out;
    const QRect view = list->viewport()->rect();
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex index = list->model()->index(r, 0);
        auto* row = qobject_cast<KQ_IM_TextMsg*>(list->indexWidget(index));
        if (row && row->isVisible() && list->visualRect(index).intersects(view))
            out << row->contentEdit()->toPlainText();
    }
    return out;
}

// Why the list holds more row widgets than it keeps: those of the rows near its view (within
// KeptPages view heights, and one more for rows still being placed) and of others up to
// KeptWidgets in all; empty when it does not.
QString tooManyWidgets(KQ_IM_WImView* list)
{
    const int page = list->viewport()->height();
    const int reach = (KQ_IM_WImView::KeptPages + 1) * page;
    int made = 0;
    int near = 0;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QModelIndex index = list->model()->index(r, 0);
        const QRect at = list->visualRect(index);
        made += list->indexWidget(index) ? 1 : 0;
        near += at.bottom() >= -reach && at.top() <= page + reach ? 1 : 0;
    }
    if (made <= qMax(near, int(KQ_IM_WImView::KeptWidgets)))
        return QString();
    return QStringLiteral("%1 rows, %2 with widgets, %3 near the view").arg(list->model()->rowCount()).arg(made).arg(near);
}

// The texts of the model's text rows that carry the tag, in list order, whether or not a row has
// its widget.
QStringList modelTexts(KQ_IM_WImView* list, const QString& tag)
{
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const auto text = qSharedPointerObjectCast<KQ_Model_ImMsgTextItemData>(KQ_Common_AbstractItemModel::itemDataOf(list->model()->index(r, 0)));
        if (text && text->textInfo().text.contains(tag))
            out << text->textInfo().text;
    }
    return out;
}

// The texts of the chat's text rows that carry the tag, in list order, the list scrolled through
// from the top as a user scrolls (a row gets its widget as it comes into view).
QStringList listedTexts(KQ_IM_WIMWidget* chat, const QString& tag)
{
    QStringList out;
    for (QWidget* row : shownRowsOf(chat->findChild<KQ_IM_WImView*>(), "KQ_IM_TextMsg")) {
        const QString text = static_cast<KQ_IM_TextMsg*>(row)->contentEdit()->toPlainText();
        if (text.contains(tag))
            out << text;
    }
    return out;
}

// Why the user cannot see the text row that shows the text once the list is scrolled to it, as a
// user scrolls up to it; empty when the user can.
QString unreachableScrolledTo(KQ_IM_WIMWidget* chat, const QString& text)
{
    auto* list = chat->findChild<KQ_IM_WImView*>();
    for (int r = 0; list && r < list->model()->rowCount(); ++r) {
        // Each row in view first: the list makes a row's widget as it comes into view and gives
        // back those of rows far away.
        const QModelIndex index = list->model()->index(r, 0);
        list->scrollTo(index);
        QPointer<KQ_IM_TextMsg> row = qobject_cast<KQ_IM_TextMsg*>(list->indexWidget(index));
        if (!row || row->contentEdit()->toPlainText() != text)
            continue;
        (void)QTest::qWaitFor([row] { return row && unreachable(row).isEmpty(); }, 5000);
        return row ? unreachable(row) : QStringLiteral("the row went while scrolled to");
    }
    return QStringLiteral("no row shows ") + text;
}

// Scrolls the chat's list to its top, as a user drags its scroll bar up, and clicks "查看更多"
// there; false when the top row is no view-more row the user can reach.
bool clickViewMore(KQ_IM_WIMWidget* chat)
{
    auto* list = chat->findChild<KQ_IM_WImView*>();
    if (!list || list->model()->rowCount() == 0)
        return false;
    list->scrollToTop();
    KQ_IM_WhistoryMsg* more = nullptr;
    if (!QTest::qWaitFor([&] {
            more = qobject_cast<KQ_IM_WhistoryMsg*>(list->indexWidget(list->model()->index(0, 0)));
            return more && unreachable(more->button()).isEmpty();
        }, 5000)) {
        qWarning().noquote() << (more ? unreachable(more->button()) : QStringLiteral("the top row is no view-more row"));
        return false;
    }
    return click(more->button());
}

// The chat lists the count texts of the tag, in order, and the first of them can be scrolled to.
bool listsEveryUnread(KQ_IM_WIMWidget* chat, const QString& tag, int count)
{
    const QStringList listed = listedTexts(chat, tag);
    if (listed != unreadTexts(tag, count)) {
        qWarning().noquote() << "listed" << listed.size() << "of" << count << ":" << listed.mid(0, 3) << "...";
        return false;
    }
    const QString why = unreachableScrolledTo(chat, unreadText(tag, 1));
    if (!why.isEmpty())
        qWarning().noquote() << why;
    return why.isEmpty();
}

// Whether the list's model holds a call record's row (its widget may not be made yet).
bool listsACallRecord(KQ_IM_WImView* list)
{
    for (int r = 0; list && r < list->model()->rowCount(); ++r) {
        const QSharedPointer<KQ_Common_AbstractItemData> data = KQ_Common_AbstractItemModel::itemDataOf(list->model()->index(r, 0));
        if (data && data->type() == ITEM_TYPE_IM_CALL)
            return true;
    }
    return false;
}

// The row's badge of unread messages or of missed calls, "" when it shows none.
QString badge(const QString& rowName, const char* which)
{
    QWidget* row = recentRow(rowName);
    auto* label = row ? qobject_cast<QLabel*>(control(row, QString::fromLatin1(which))) : nullptr;
    return label ? label->text().trimmed() : QString();
}

// The chat windows closed, those of a merged window split out of it first, and the toasts still
// up, which would keep a later notice (an incoming call) waiting for their place.
void closeChats()
{
    if (KQ_IM_WIMContainer* container = registry()->imContainer())
        container->slotSplitImWidgetAll();
    for (const QSharedPointer<KQ_IM_WIMWidget>& window : registry()->imWidgets())
        window->close();
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() && (shown->inherits("KQ_IM_WTextArrivedNotify") || shown->inherits("KQ_IM_WGroupTextArrivedNotify")))
            shown->close();
    QTRY_VERIFY(registry()->imWidgets().isEmpty());
}

// The tab of a merged window that holds the chat with that account; null when none does.
KQ_IM_DrapListItem* tabOf(KQ_IM_WIMContainer* container, const QString& account)
{
    for (int i = 0; container && i < container->chatCount(); ++i) {
        KQ_IM_DrapListItem* entry = container->chatList()->entry(i);
        if (entry && entry->info().serviceNum == account)
            return entry;
    }
    return nullptr;
}

} // namespace

class TestAppUnreadRoads : public QObject
{
    Q_OBJECT

    std::unique_ptr<KqAppClient> m_client;

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void cleanup() { closeChats(); }

    // 赵敏 sends 30 messages while her chat is closed; the user double-clicks her recent row: the
    // chat shows all 30, the first of them reached by scrolling up, and the row's badge clears.
    void recentRowShowsEveryUnreadMessage()
    {
        const QString tag = QStringLiteral("row");
        for (int n = 1; n <= 30; ++n)
            QVERIFY(!peerConsole({QStringLiteral("say"), ZhaoMin, unreadText(tag, n)}).startsWith(QLatin1String("failed")));
        QTRY_COMPARE(badge(ZhaoMin, "m_msgInfoLab"), QStringLiteral("30"));
        // Her video call of some days ago, missed, is counted on the row too.
        QCOMPARE(badge(ZhaoMin, "m_callInfoLab"), QStringLiteral("1"));
        KQ_IM_WIMWidget* chat = openRecent(ZhaoMin);
        QVERIFY(chat);
        QTRY_COMPARE(badge(ZhaoMin, "m_msgInfoLab"), QString());
        QTRY_COMPARE(badge(ZhaoMin, "m_callInfoLab"), QString());
        QVERIFY(listsEveryUnread(chat, tag, 30));
        screenshot(QStringLiteral("unread-30-from-the-recent-row"));
    }

    // 200 unread messages, more than the list keeps after an arrival, reach the chat whichever road
    // opens it: every one is listed, from the oldest on.
    void everyRoadShowsEveryUnreadMessage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("chatId");
        QTest::addColumn<QString>("road");
        QTest::newRow("one-to-one, recent row") << int(EN_CHAT_KIND_SINGLE) << ZhaoMinAccount << "recent";
        QTest::newRow("one-to-one, toast") << int(EN_CHAT_KIND_SINGLE) << ZhaoMinAccount << "toast";
        QTest::newRow("one-to-one, tray icon") << int(EN_CHAT_KIND_SINGLE) << ZhaoMinAccount << "tray";
        QTest::newRow("one-to-one, contact list") << int(EN_CHAT_KIND_SINGLE) << ZhaoMinAccount << "contact";
        QTest::newRow("chat group, recent row") << int(EN_CHAT_KIND_GROUP) << Group << "recent";
        QTest::newRow("multi-party chat, recent row") << int(EN_CHAT_KIND_MULTI) << Multi << "recent";
    }

    void everyRoadShowsEveryUnreadMessage()
    {
        QFETCH(int, kind);
        QFETCH(QString, chatId);
        QFETCH(QString, road);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(','), 1).trimmed();
        const QString from = kind == EN_CHAT_KIND_SINGLE ? chatId : LiNaAccount;
        const QString rowName = kind == EN_CHAT_KIND_SINGLE ? ZhaoMin : kind == EN_CHAT_KIND_GROUP ? GroupName : MultiName;
        QString last;
        for (int n = 1; n <= 200; ++n)
            last = XS_LocalControl::instance()->injectMessage(kind, chatId, from, EN_IM_MSG_TEXT, {{QStringLiteral("text"), unreadText(tag, n)}});
        QVERIFY(!last.isEmpty());
        // Opened once every message has come, and been told of: the row tells the last one.
        QTRY_COMPARE_WITH_TIMEOUT(XS_LocalControl::instance()->pending(), 0, 30000);
        QTRY_VERIFY(recentRow(rowName) && rowMessage(recentRow(rowName)).contains(unreadText(tag, 200)));
        QVERIFY(!badge(rowName, "m_msgInfoLab").isEmpty());

        KQ_IM_WIMWidget* chat = nullptr;
        if (road == QLatin1String("recent")) {
            chat = openRecent(rowName);
        } else if (road == QLatin1String("toast")) {
            auto* toast = registered<KQ_IM_WTextArrivedNotify>(QStringLiteral("TextArrivedNotify-") + chatId, 5000);
            QVERIFY(toast);
            QTRY_COMPARE(toast->msgId(), last);
            click(toast);
            chat = KqUserRoad::shownChat(kind, chatId);
        } else if (road == QLatin1String("tray")) {
            auto* tray = qobject_cast<KQ_MainFrame_wTranIcon*>(KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("tranIconLogo")).data());
            QVERIFY(tray);
            tray->tranIconClicked(QSystemTrayIcon::Trigger);
            chat = KqUserRoad::shownChat(kind, chatId);
        } else {
            QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bContactButton")));
            QVERIFY(openGroup(QStringLiteral("同事")));
            KQ_Contact_ContactItemWidget* row = nullptr;
            QTRY_VERIFY((row = contactRow(ZhaoMin)) != nullptr);
            QVERIFY(doubleClick(row));
            chat = KqUserRoad::shownChat(kind, chatId);
            QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bRecentButton")));
        }
        QVERIFY2(chat, "no chat window opened");
        QVERIFY(listsEveryUnread(chat, tag, 200));
        QTRY_COMPARE(badge(rowName, "m_msgInfoLab"), QString());
    }

    // 李娜 answers the user's text after a pause; the user writes again once her answer is stored:
    // the chat lists her answer above the second text, as the chat keeps them and shows them when
    // opened again, not below it.
    void aReplyShowsAboveTheUsersNextText()
    {
        XS_LocalControl* backend = XS_LocalControl::instance();
        const QString pause = QStringLiteral("XS_LocalPeers::reply");
        backend->setScriptedPeers(true);
        backend->setDelay(pause, 1500);
        const auto quiet = qScopeGuard([backend, pause] {
            backend->setScriptedPeers(false);
            backend->setDelay(pause, -1);
        });
        KQ_IM_WIMWidget* chat = openRecent(LiNa);
        QVERIFY(chat);
        KQW_IM_WINPUTEDITER* editor = chat->inputWidget()->editor();
        const QString first = QStringLiteral("第一句先到");
        const QString second = QStringLiteral("第二句后到");
        const QString answer = QStringLiteral("收到：") + first;
        type(editor, first);
        QTest::keyClick(editor, Qt::Key_Return);
        // The second text is written once her answer is kept by the service.
        const XS_ImUnifiedChatSP stored = KQ_Common_ServiceAccess::imService()->createSingleChat(LiNaAccount);
        const auto newestKept = [stored] {
            const QStringList newest = stored->getMsgs(QString(), 1);
            // Held while read: nothing else may hold the message, which then goes with the pointer.
            const XS_ImMessageSP message = newest.isEmpty() ? XS_ImMessageSP() : stored->getMsg(newest.constFirst());
            auto* text = qobject_cast<XS_ImText*>(message.data());
            return text ? text->getTextInfo().text : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(newestKept(), answer, 5000);
        type(editor, second);
        QTest::keyClick(editor, Qt::Key_Return);
        // Her answer to the second text comes last.
        QTRY_COMPARE_WITH_TIMEOUT(listedTexts(chat, QStringLiteral("句")), (QStringList{first, answer, second, QStringLiteral("收到：") + second}), 5000);
        screenshot(QStringLiteral("reply-above-the-next-text"));
    }

    // 赵敏 sends 30 messages while the service tells them late; the user ignores every unread
    // reminder and opens her chat, and only then do the notices come: the chat lists her last ten
    // under "查看更多", each once, the newest at the bottom, and "查看更多" brings the others above, in
    // order.
    void lateNoticesOfReadMessagesStayInOrder()
    {
        XS_LocalControl* backend = XS_LocalControl::instance();
        const QString told = QStringLiteral("XS_LocalControl::injectMessage");
        const QString tag = QStringLiteral("late");
        backend->withhold(told);
        auto release = qScopeGuard([backend, told] { backend->release(told); });
        for (int n = 1; n <= 30; ++n)
            QVERIFY(!peerConsole({QStringLiteral("say"), ZhaoMin, unreadText(tag, n)}).startsWith(QLatin1String("failed")));
        auto* topBar = KQ_MainFrame::mainFrame()->findChild<QWidget*>(QStringLiteral("KQ_Recent_WTopBar"));
        QVERIFY(topBar);
        QVERIFY(choose(control(topBar, QStringLiteral("m_menuButton")), QStringLiteral("忽略所有未读提醒")));
        KQ_IM_WIMWidget* chat = openRecent(ZhaoMin);
        QVERIFY(chat);
        QTRY_COMPARE(listedTexts(chat, tag), unreadTexts(tag, 30).mid(20));
        release.dismiss();
        backend->release(told);
        QTRY_COMPARE_WITH_TIMEOUT(backend->pending(), 0, 10000);
        QCoreApplication::processEvents();
        QCOMPARE(listedTexts(chat, tag), unreadTexts(tag, 30).mid(20));
        QVERIFY(clickViewMore(chat));
        QTRY_COMPARE(listedTexts(chat, tag), unreadTexts(tag, 30));
        screenshot(QStringLiteral("late-notices-in-order"));
    }

    // 孙鹏, who never wrote before, writes once; the user opens his chat, and 150 more messages
    // come: the list keeps its newest rows, and "查看更多" at its top brings back his first one.
    void rowsTheListDropsAreBehindViewMore()
    {
        const QString tag = QStringLiteral("more");
        QVERIFY(!peerConsole({QStringLiteral("say"), SunPeng, unreadText(tag, 0)}).startsWith(QLatin1String("failed")));
        QTRY_VERIFY(recentRow(SunPeng));
        KQ_IM_WIMWidget* chat = openRecent(SunPeng);
        QVERIFY(chat);
        auto* list = chat->findChild<KQ_IM_WImView*>();
        QVERIFY(shownRowsOf(list, "KQ_IM_WhistoryMsg").isEmpty());
        for (int n = 1; n <= 150; ++n)
            QVERIFY(!XS_LocalControl::instance()
                         ->injectMessage(EN_CHAT_KIND_SINGLE, SunPengAccount, SunPengAccount, EN_IM_MSG_TEXT, {{QStringLiteral("text"), unreadText(tag, n)}})
                         .isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(XS_LocalControl::instance()->pending(), 0, 30000);
        QTRY_VERIFY(listedTexts(chat, tag).value(listedTexts(chat, tag).size() - 1) == unreadText(tag, 150));
        QVERIFY(!listedTexts(chat, tag).contains(unreadText(tag, 0)));
        QVERIFY(clickViewMore(chat));
        QTRY_COMPARE(listedTexts(chat, tag).value(0), unreadText(tag, 0));
    }

    // 黄磊 has written more than the list keeps; the user opens his chat and turns the wheel up to
    // his first messages, and he writes on meanwhile: the rows the user reads stay where they are,
    // none of them dropped from under the reader, and his new ones are at the bottom.
    void arrivalsLeaveTheRowsTheUserReadsInPlace()
    {
        const QString tag = QStringLiteral("read");
        for (int n = 1; n <= 160; ++n)
            QVERIFY(!XS_LocalControl::instance()
                         ->injectMessage(EN_CHAT_KIND_SINGLE, HuangLeiAccount, HuangLeiAccount, EN_IM_MSG_TEXT, {{QStringLiteral("text"), unreadText(tag, n)}})
                         .isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(XS_LocalControl::instance()->pending(), 0, 30000);
        QTRY_VERIFY(recentRow(HuangLei) && rowMessage(recentRow(HuangLei)).contains(unreadText(tag, 160)));
        KQ_IM_WIMWidget* chat = openRecent(HuangLei);
        QVERIFY(chat);
        auto* list = chat->findChild<KQ_IM_WImView*>();
        QVERIFY(list);
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        QVERIFY(QTest::qWaitFor([&] { return wheel(list->viewport(), -20) && bar->value() == 0; }, 30000));
        QTRY_VERIFY(textsInView(list).contains(unreadText(tag, 1)));
        const QStringList read = textsInView(list);
        for (int n = 161; n <= 163; ++n)
            QVERIFY(!peerConsole({QStringLiteral("say"), HuangLei, unreadText(tag, n)}).startsWith(QLatin1String("failed")));
        QTRY_VERIFY(rowMessage(recentRow(HuangLei)).contains(unreadText(tag, 163)));
        QTRY_COMPARE(XS_LocalControl::instance()->pending(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(textsInView(list), read);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(listedTexts(chat, tag), unreadTexts(tag, 163));
        screenshot(QStringLiteral("arrivals-leave-the-read-rows"));
    }

    // 赵敏 writes more messages than the list keeps while her chat is closed; the user double-clicks
    // her recent row, which lists every one, and keeps the chat open at her newest message while
    // she writes hundreds more: the chat shows her newest at the bottom, is back at its limit, holds
    // the widgets of the rows near what it shows and no others, and "查看更多", clicked at its top
    // as often as it is there, brings back every one of her messages from the oldest on.
    void aFloodIntoAChatOpenedWithABacklogStaysWithinTheLimit()
    {
        const QString tag = QStringLiteral("flood");
        const int backlog = KQ_Model_ImMessageModel::MaxRows + 30;
        const int flood = 200;
        // Her last message of each run comes through the console; those before it, hundreds, are
        // told by the backend at once (a process per message would take minutes on a busy machine).
        const auto write = [&](int from, int to) {
            for (int n = from; n < to; ++n)
                if (XS_LocalControl::instance()
                        ->injectMessage(EN_CHAT_KIND_SINGLE, ZhaoMinAccount, ZhaoMinAccount, EN_IM_MSG_TEXT, {{QStringLiteral("text"), unreadText(tag, n)}})
                        .isEmpty())
                    return false;
            return !peerConsole({QStringLiteral("say"), ZhaoMin, unreadText(tag, to)}).startsWith(QLatin1String("failed"));
        };
        QVERIFY(write(1, backlog));
        QTRY_COMPARE_WITH_TIMEOUT(XS_LocalControl::instance()->pending(), 0, 30000);
        QTRY_VERIFY(recentRow(ZhaoMin) && rowMessage(recentRow(ZhaoMin)).contains(unreadText(tag, backlog)));
        KQ_IM_WIMWidget* chat = openRecent(ZhaoMin);
        QVERIFY(chat);
        auto* list = chat->findChild<KQ_IM_WImView*>();
        QVERIFY(list);
        QVERIFY(listsEveryUnread(chat, tag, backlog));
        QTRY_COMPARE(badge(ZhaoMin, "m_msgInfoLab"), QString());
        // Back at her newest message, where the chat stays while she writes on.
        QScrollBar* bar = list->verticalScrollBar();
        QVERIFY(QTest::qWaitFor([&] { return wheel(list->viewport(), 20) && bar->value() == bar->maximum(); }, 30000));

        QVERIFY(write(backlog + 1, backlog + flood));
        const QString newest = unreadText(tag, backlog + flood);
        QTRY_VERIFY_WITH_TIMEOUT(textsInView(list).contains(newest), 30000);
        QTRY_COMPARE(XS_LocalControl::instance()->pending(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(textsInView(list).constLast(), newest);
        QCOMPARE(list->model()->rowCount(), int(KQ_Model_ImMessageModel::MaxRows));
        QVERIFY2(tooManyWidgets(list).isEmpty(), qPrintable(tooManyWidgets(list)));
        QCOMPARE(badge(ZhaoMin, "m_msgInfoLab"), QString());
        screenshot(QStringLiteral("flood-into-a-chat-opened-with-a-backlog"));

        // Every one of them behind "查看更多", page by page, from the oldest on.
        for (int clicks = 0; !modelTexts(list, tag).contains(unreadText(tag, 1)); ++clicks) {
            QVERIFY2(clicks < 2 * (backlog + flood) / KQ_Model_ImMessageModel::PageSize, "the first of them never came back");
            const int rows = list->model()->rowCount();
            QVERIFY(clickViewMore(chat));
            QTRY_VERIFY(list->model()->rowCount() > rows);
        }
        QCOMPARE(listedTexts(chat, tag), unreadTexts(tag, backlog + flood));
        QTRY_VERIFY2(tooManyWidgets(list).isEmpty(), qPrintable(tooManyWidgets(list)));
    }

    // 李娜's chat is a tab of a merged window behind 赵敏's when she writes: her recent row counts
    // her messages until the user clicks her tab, which shows them, and clears then, a few as
    // many more than the list makes at once.
    void messagesOnABackgroundTabStayUnreadUntilItIsClicked_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("three") << 3;
        QTest::newRow("sixty") << 60;
    }

    void messagesOnABackgroundTabStayUnreadUntilItIsClicked()
    {
        QFETCH(int, count);
        const QString tag = QStringLiteral("behind%1x").arg(count);
        KQ_IM_WIMWidget* chat = openRecent(LiNa);
        QVERIFY(chat);
        QVERIFY(openRecent(ZhaoMin));
        KQ_IM_WIMContainer* container = registry()->imContainer();
        QVERIFY(container);
        QTRY_VERIFY(container->isVisible());
        QVERIFY(!chat->isVisible());
        for (int n = 1; n <= count; ++n)
            QVERIFY(!peerConsole({QStringLiteral("say"), LiNa, unreadText(tag, n)}).startsWith(QLatin1String("failed")));
        QTRY_VERIFY(rowMessage(recentRow(LiNa)).contains(unreadText(tag, count)));
        QTRY_COMPARE(XS_LocalControl::instance()->pending(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(badge(LiNa, "m_msgInfoLab"), QString::number(count));

        QVERIFY(click(tabOf(container, LiNaAccount)));
        QTRY_VERIFY(chat->isVisible());
        QTRY_COMPARE(badge(LiNa, "m_msgInfoLab"), QString());
        QCOMPARE(listedTexts(chat, tag), unreadTexts(tag, count));
    }

    // 李娜 calls while her chat is shown and gives up: the chat shows the missed call, which is read
    // there; her row's missed-call badge clears and stays cleared after the user signs in again.
    // In a merged window her chat is shown once her tab is clicked: until then the badge stays.
    void missedCallShownInTheChatIsRead_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::newRow("her chat in front") << false;
        QTest::newRow("her tab of a merged window, then clicked") << true;
    }

    void missedCallShownInTheChatIsRead()
    {
        QFETCH(bool, merged);
        KQ_IM_WIMWidget* chat = openRecent(LiNa);
        QVERIFY(chat);
        if (merged) {
            // A second chat draws hers into the container, where the second one is in front.
            QVERIFY(openRecent(ZhaoMin));
            KQ_IM_WIMContainer* container = registry()->imContainer();
            QVERIFY(container);
            QTRY_VERIFY(container->isVisible());
        }
        const QString called = peerConsole({QStringLiteral("call"), LiNa});
        bool isId = false;
        const ZELQ_ULONG call = called.section(QLatin1Char(' '), 1).toULongLong(&isId);
        QVERIFY2(isId, qPrintable(called));
        // The backend may still be busy with the messages of the roads before: the call rings once
        // it is through.
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)), 30000);
        QVERIFY(incomingDialog(call));
        QVERIFY(!peerConsole({QStringLiteral("hangup"), LiNa}).startsWith(QLatin1String("failed")));
        if (merged) {
            // Her record is listed on her page behind the other chat, which the user has not
            // seen: her row keeps its missed-call badge until her tab is clicked.
            QTRY_VERIFY(listsACallRecord(chat->findChild<KQ_IM_WImView*>()));
            QTRY_COMPARE(XS_LocalControl::instance()->pending(), 0);
            QCoreApplication::processEvents();
            QVERIFY(!chat->isVisible());
            QCOMPARE(badge(LiNa, "m_callInfoLab"), QStringLiteral("1"));
            QVERIFY(click(tabOf(registry()->imContainer(), LiNaAccount)));
            QTRY_VERIFY(chat->isVisible());
        }
        auto* list = chat->findChild<KQ_IM_WImView*>();
        QTRY_VERIFY(!shownRowsOf(list, "KQ_IM_CallMsg").isEmpty());
        QWidget* record = shownRowsOf(list, "KQ_IM_CallMsg").constLast();
        QVERIFY2(unreachable(record).isEmpty(), qPrintable(unreachable(record)));
        QVERIFY(texts(record).join(QLatin1Char('|')).contains(QStringLiteral("未接来电")));
        QTRY_COMPARE(badge(LiNa, "m_callInfoLab"), QString());
        screenshot(merged ? QStringLiteral("missed-call-read-in-a-merged-tab") : QStringLiteral("missed-call-read-in-front"));

        // Signed in again: the badge stays cleared.
        closeChats();
        m_client.reset();
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
        QTRY_VERIFY(recentRow(LiNa));
        QCOMPARE(badge(LiNa, "m_callInfoLab"), QString());
    }

    // The call 小王 (王强) gave up yesterday, as the world was made, is listed in his chat as one
    // missed while the client runs: the user opens his chat from the contact list, sees it there,
    // and his row's missed-call badge goes.
    void seededMissedCallShownInTheChatIsRead()
    {
        const QString xiaoWang = QStringLiteral("小王");
        QTRY_VERIFY(recentRow(xiaoWang));
        QCOMPARE(badge(xiaoWang, "m_callInfoLab"), QStringLiteral("1"));
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bContactButton")));
        QVERIFY(openGroup(QStringLiteral("同事")));
        KQ_Contact_ContactItemWidget* row = nullptr;
        QTRY_VERIFY((row = contactRow(QStringLiteral("王强"))) != nullptr);
        QVERIFY(doubleClick(row));
        KQ_IM_WIMWidget* chat = KqUserRoad::shownChat(EN_CHAT_KIND_SINGLE, QStringLiteral("+375291000003"));
        QVERIFY2(chat, "no chat window opened");
        auto* list = chat->findChild<KQ_IM_WImView*>();
        QTRY_VERIFY(!shownRowsOf(list, "KQ_IM_CallMsg").isEmpty());
        QWidget* record = shownRowsOf(list, "KQ_IM_CallMsg").constLast();
        QVERIFY2(unreachable(record).isEmpty(), qPrintable(unreachable(record)));
        QVERIFY(texts(record).join(QLatin1Char('|')).contains(QStringLiteral("未接来电")));
        screenshot(QStringLiteral("seeded-missed-call-read-from-the-contact-list"));
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), QStringLiteral("m_bRecentButton")));
        QTRY_COMPARE(badge(xiaoWang, "m_callInfoLab"), QString());
    }
};

KQ_TEST_MAIN(TestAppUnreadRoads)
#include "tst_kq_app_unreadroads_xcb.moc"
