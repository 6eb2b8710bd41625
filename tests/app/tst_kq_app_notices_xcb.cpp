// A user's road through the arrival notices of the whole client on a real X server: signed in on
// the demo world with no chat window open, a text, a picture, an IP SMS, a group message and a
// multi-party message arrive and their toasts stack at the bottom right; a click on one opens its
// chat. An announcement pops up and a click opens the system-message window; while that window is
// open, even minimised, a new announcement raises no pop-up. A join request is accepted from its
// prompt and the window's row shows "已接受". With KQ_SCREENSHOT_DIR set, the screen is saved at
// each step.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_common_instancemgr.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wgrouptextarrivednotify.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wpromptdoublekey.h"
#include "kq_im_wsystemmsggroupitem.h"
#include "kq_im_wsystemmsgpop.h"
#include "kq_im_wsystemmsgview.h"
#include "kq_im_wsystemmsgwidget.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_model_immsgsysmsgitemdata.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_im.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include <memory>

namespace {

// These ids serve twice: as the chat or sender given to the control, and as the tail of the
// registry keys the tests look notices up by. A notice from Colleague is found under
// "TextArrivedNotify-" plus this very string, so both uses must keep the same spelling.
const QString Colleague = QStringLiteral("+375291000002");
const QString Other = QStringLiteral("+375291000003");
const QString Number = QStringLiteral("+375447770001");
const QString OwnGroup = QStringLiteral("G1001");
const QString MultiChat = QStringLiteral("T5001");
const QString Requester = QStringLiteral("+375291000010");
const QString Caller = QStringLiteral("+375291000005");

// The newest notice slides in within 1000 ms.
constexpr int SettleMs = 1200;

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

// Looks the notice up afresh on each call and gives null when the registry yields no widget for
// the key, which is why the waits read notice(key) && notice(key)->isVisible(). A notice can be
// deleted whenever events run, so callers that keep one across a wait hold it in a QPointer.
QWidget* notice(const QString& key)
{
    return qobject_cast<QWidget*>(registry()->getWidget(key).data());
}

} // namespace

// The test functions share one signed-in client and run in the order they are declared. Several
// reuse the same key, "TextArrivedNotify-" plus Colleague for one, so each closes the notices and
// windows it raised and waits until they are gone before the next begins.
class TestAppNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If the sign-in yields no client, the QVERIFY below fails and Qt Test runs none of the
        // test functions, so they can count on a client being there.
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanupTestCase()
    {
        // The windows are closed while the client still stands; only then is the client destroyed,
        // here and not later with the test object.
        registry()->slotCloseAll();
        m_client.reset();
    }

    // Five arrivals, five toasts stacked upward at the bottom right; a click opens the chat.
    void toastsStackAndOpen()
    {
        XS_LocalControl* control = XS_LocalControl::instance();
        // The first argument goes with the kind of chat: 0 for one person, 1 for the multi-party
        // chat, 2 for the group, and 3 in the announcements further down. Then come the chat and
        // the sender, which are the same account when the chat is with one person.
        control->injectMessage(0, Colleague, Colleague, EN_IM_MSG_TEXT, {{"text", QStringLiteral("下午三点开会，别迟到 [smile]")}});
        control->injectMessage(0, Other, Other, EN_IM_MSG_IMAGE);
        control->injectMessage(0, Number, Number, EN_IM_MSG_IPSMS, {{"text", QStringLiteral("您的快递已到前台")}});
        control->injectMessage(2, OwnGroup, Colleague, EN_IM_MSG_TEXT, {{"text", QStringLiteral("新版本今晚发布 [laugh] [laugh]")}});
        control->injectMessage(1, MultiChat, Other, EN_IM_MSG_TEXT, {{"text", QStringLiteral("周六去爬山吗？")}});
        // Listed in the order of arrival, which the stacking check below relies on. A text, a
        // picture and an SMS share one prefix and are keyed by the sender; group and multi-party
        // messages are keyed by the chat. So the picture from Other and his multi-party message
        // have separate toasts.
        const QStringList keys{QStringLiteral("TextArrivedNotify-") + Colleague, QStringLiteral("TextArrivedNotify-") + Other,
                               QStringLiteral("TextArrivedNotify-") + Number, QStringLiteral("GroupArrivedNotify-") + OwnGroup,
                               QStringLiteral("GroupArrivedNotify-") + MultiChat};
        for (const QString& key : keys)
            QTRY_VERIFY_WITH_TIMEOUT(notice(key) && notice(key)->isVisible(), 3000);
        // The picture was injected without a text, so its toast shows a placeholder, while the SMS
        // shows its text unchanged.
        QCOMPARE(qobject_cast<KQ_IM_WTextArrivedNotify*>(notice(keys.at(1)))->bodyText(), QStringLiteral("[图片]"));
        QCOMPARE(qobject_cast<KQ_IM_WTextArrivedNotify*>(notice(keys.at(2)))->bodyText(), QStringLiteral("您的快递已到前台"));
        // Each smiley code becomes [表情] and the space between the two codes goes, while the space
        // after the words stays: "发布 [laugh] [laugh]" reads "发布 [表情][表情]".
        QCOMPARE(qobject_cast<KQ_IM_WGroupTextArrivedNotify*>(notice(keys.at(3)))->bodyText(),
                 QStringLiteral("新版本今晚发布 [表情][表情]"));

        // Stacked upward from the bottom right without overlapping: the first at the bottom.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // A notice still sliding in would report a passing position, so the geometry is read only
        // after the slide's 1000 ms are over.
        QTest::qWait(1200);
        QList<QRect> places;
        for (const QString& key : keys) {
            const QRect place = notice(key)->frameGeometry();
            QVERIFY2(area.contains(place), qPrintable(key));
            // The gap to the right edge is under 40 pixels. With an area whose right() is 1919, a
            // toast may end anywhere from 1880 to 1919; the contains() check above has already
            // ruled out ending beyond it.
            QVERIFY(area.right() - place.right() < 40);
            // Each toast is compared with those placed before it, so every pair is compared once.
            for (const QRect& other : places)
                QVERIFY(!other.intersects(place));
            places.append(place);
        }
        // Screen y grows downwards, so this says that the last arrival lies wholly above the
        // first.
        QVERIFY(places.last().bottom() < places.first().top());
        KqUserRoad::screenshot(QStringLiteral("notices-toasts"), SettleMs);

        // The QPointer turns null when the toast is deleted, which is how the wait below learns
        // that the click disposed of it.
        QPointer<QWidget> toast = notice(keys.first());
        QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, QPoint(60, 30));
        // Asked for without a wait: the chat window has to exist by the time the click has been
        // handled. The toast may be deleted later, from the event loop, and so is waited for.
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!toast);
        KqUserRoad::screenshot(QStringLiteral("notices-toast-opened-chat"), SettleMs);
        // The pointers are collected before anything is closed. The first loop then closes the
        // toasts, and the second waits until each has really been deleted and not merely hidden.
        QList<QPointer<QWidget>> others;
        for (const QString& key : keys.mid(1))
            others.append(notice(key));
        for (const QPointer<QWidget>& open : std::as_const(others))
            open->close();
        for (const QPointer<QWidget>& open : std::as_const(others))
            QTRY_VERIFY(!open);
        // The next test expects a toast from the same Colleague, so the chat opened here must not
        // stay open.
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // A message that arrives while the user has a recent row's menu open leaves the menu open
    // (showing a window closes the open popups): its toast waits, however long the menu stays,
    // and shows for its whole time once the menu is closed.
    void arrivalLeavesAnOpenMenu()
    {
        XS_LocalControl* control = XS_LocalControl::instance();
        // This message gives the recent list a row for 李娜 whose menu can be opened. Its toast is
        // closed and seen gone first, so that only the second message's toast is in play while the
        // menu is open.
        control->injectMessage(0, Colleague, Colleague, EN_IM_MSG_TEXT, {{"text", QStringLiteral("菜单前")}});
        const QString first = QStringLiteral("TextArrivedNotify-") + Colleague;
        QTRY_VERIFY_WITH_TIMEOUT(notice(first) && notice(first)->isVisible(), 3000);
        QPointer<QWidget> firstToast = notice(first);
        firstToast->close();
        QTRY_VERIFY(!firstToast);
        QTRY_VERIFY(KqUserRoad::recentRow(QStringLiteral("李娜")));

        const QString entry = QStringLiteral("查看个人详情");
        const QString key = QStringLiteral("TextArrivedNotify-") + Other;
        // A QVERIFY inside a step would return from that step's lambda only and let the test go
        // on, so the step records what it saw here and the checks follow the run.
        bool menuStayed = false;
        bool toastHeld = false;
        KqUserRoad::Script road;
        // The first step acts at once; each later one waits for its condition before acting. So
        // the message is sent only when the menu is really open, and the long wait starts only
        // when the toast exists.
        road.then("李娜's menu", [] { KqUserRoad::rightClick(KqUserRoad::recentRow(QStringLiteral("李娜"))); })
            .then("王强's message while the menu is open", [entry] { return KqUserRoad::menuWith(entry) != nullptr; },
                  [control] { control->injectMessage(0, Other, Other, EN_IM_MSG_TEXT, {{"text", QStringLiteral("菜单开着")}}); })
            .then("the message's toast made", [key] { return notice(key) != nullptr; },
                  [&] {
                      // Longer than a toast shows.
                      QTest::qWait(KQ_IM_WTextArrivedNotify::CloseAfterMs + 500);
                      // By now a closing timer started when the toast was made would have fired.
                      // The state wanted is a toast that exists but is hidden: a null notice would
                      // mean it expired unseen, a visible one that it did not wait for the menu.
                      menuStayed = KqUserRoad::menuWith(entry) != nullptr;
                      toastHeld = notice(key) && !notice(key)->isVisible();
                      // Escape closes the menu, and that is what the held toast waits for; the
                      // check after the run then expects it on the screen.
                      if (QMenu* menu = KqUserRoad::menuWith(entry))
                          QTest::keyClick(menu, Qt::Key_Escape);
                  });
        QVERIFY2(road.run(), qPrintable(road.failure()));
        QVERIFY2(menuStayed, "the menu closed when the message's toast was made");
        QVERIFY2(toastHeld, "the toast showed, or was closed unseen, while the menu was open");
        QTRY_VERIFY_WITH_TIMEOUT(notice(key) && notice(key)->isVisible(), 3000);
        QPointer<QWidget> toast = notice(key);
        // Halfway through its showing time the toast must still be there. It was held for longer
        // than CloseAfterMs, so a time counted from its making would already be used up, and only
        // one counted from its showing passes.
        QTest::qWait(KQ_IM_WTextArrivedNotify::CloseAfterMs / 2);
        QVERIFY2(toast && toast->isVisible(), "the held toast closed soon after it showed");
        toast->close();
        QTRY_VERIFY(!toast);
    }

    // An announcement pops up; a click opens the system-message window. With the window open,
    // even minimised, the next one raises nothing.
    void announcementOpensTheWindow()
    {
        // The returned message id is the tail of the pop-up's key, so each announcement has a key
        // of its own. The systemType 0 given here is what the label check below expects to read as
        // 系统公告.
        const QString id = XS_LocalControl::instance()->injectMessage(
            3, QString(), QStringLiteral("system"), EN_IM_MSG_SYSTEM,
            {{"text", QStringLiteral("本周六 22:00 至 24:00 系统升级维护，届时消息服务暂停。")}, {"systemType", 0}});
        const QString key = QStringLiteral("SysMsgArrive-") + id;
        QTRY_VERIFY_WITH_TIMEOUT(notice(key) && notice(key)->isVisible(), 3000);
        auto* pop = qobject_cast<KQ_IM_WSystemMsgPop*>(notice(key));
        QVERIFY(pop);
        QCOMPARE(pop->findChild<QLabel*>(QStringLiteral("m_labSysMsgType"))->text(), QStringLiteral("系统公告"));
        KqUserRoad::screenshot(QStringLiteral("notices-announcement"), SettleMs);

        // The click gets the pop-up deleted, so pop must not be used after it; the guard tells
        // when it has gone.
        QPointer<QWidget> guard = pop;
        QTest::mouseClick(pop, Qt::LeftButton, Qt::NoModifier, QPoint(80, 40));
        QTRY_VERIFY(!guard);
        KQ_IM_WSystemMsgWidget* window = registry()->systemMsgWidget();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        KqUserRoad::screenshot(QStringLiteral("notices-system-window"), SettleMs);

        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        const QString next = XS_LocalControl::instance()->injectMessage(3, QString(), QStringLiteral("system"), EN_IM_MSG_SYSTEM,
                                                                        {{"text", QStringLiteral("企业年会通知")}, {"systemType", 1}});
        // That nothing appears cannot be waited for as a condition, so a pop-up is given a fixed
        // 300 ms to show up before the registry is asked for its key.
        QTest::qWait(300);
        QVERIFY(!notice(QStringLiteral("SysMsgArrive-") + next));
        // The next test opens this window itself after answering its prompt, so it has to start
        // with none registered.
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!registry()->systemMsgWidget());
    }

    // A join request's prompt is answered: accepted, and the window's row says so.
    void joinRequestAcceptedFromThePrompt()
    {
        // The id ties the whole test together: it must not be empty, it names the prompt's key,
        // and it later picks out the request's row in the window.
        const QString id = XS_LocalControl::instance()->groupJoinRequest(OwnGroup, Requester, QString(),
                                                                         QStringLiteral("我是新来的后端工程师"));
        QVERIFY(!id.isEmpty());
        const QString key = QStringLiteral("SysMsgArrive-") + id;
        QTRY_VERIFY_WITH_TIMEOUT(notice(key) && notice(key)->isVisible(), 3000);
        auto* prompt = qobject_cast<KQ_IM_WPromptDoubleKey*>(notice(key));
        QVERIFY(prompt);
        // Only the end of the label is compared, so any words put before the requester's own
        // message do not matter.
        QVERIFY(prompt->findChild<QLabel*>(QStringLiteral("m_labelAdditionalInfo"))->text().endsWith(QStringLiteral("我是新来的后端工程师")));
        KqUserRoad::screenshot(QStringLiteral("notices-join-request"), SettleMs);
        QPointer<QWidget> guard = prompt;
        QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("m_btnAccept")), Qt::LeftButton);
        QTRY_VERIFY(!guard);

        KQ_IM_WSystemMsgWidget* window = KqUserRoad::openSystemMessages();
        QVERIFY(window);
        KQ_Im_WSystemMsgView* list = window->view();
        KQ_Im_WSystemMsgGroupItem* row = nullptr;
        // The row is found by message id and not by position, since other system messages may be
        // listed too. The search is repeated for up to 3 seconds because the model may not hold
        // the entry yet, or may hold it before the view has a widget for it; in both cases row
        // stays null.
        QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                     for (int r = 0; r < list->model()->rowCount(); ++r) {
                                         const QModelIndex index = list->model()->index(r, 0);
                                         const auto data = qSharedPointerObjectCast<KQ_Model_ImMsgSysMsgItemData>(
                                             KQ_Common_AbstractItemModel::itemDataOf(index));
                                         if (data && data->systemInfo().stCommonInfo.msgId == id)
                                             row = qobject_cast<KQ_Im_WSystemMsgGroupItem*>(list->indexWidget(index));
                                     }
                                     return row != nullptr;
                                 }()),
                                 3000);
        QTRY_COMPARE(row->findChild<QLabel*>(QStringLiteral("m_labelAccepted"))->text(), QStringLiteral("已接受"));
        // isHidden() asks whether the button itself was hidden. Using !isVisible() would also pass
        // when merely a parent was out of sight, which would prove nothing about the accepted
        // state.
        QVERIFY(row->findChild<QPushButton*>(QStringLiteral("m_btnAccept"))->isHidden());
        // Brings the end of the list into view for the screenshot; none of the checks depends on
        // it.
        list->scrollTo(list->model()->index(list->model()->rowCount() - 1, 0));
        KqUserRoad::screenshot(QStringLiteral("notices-request-accepted"), SettleMs);
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!registry()->systemMsgWidget());
    }

    // An SMS toast names its sender on its name line, drawn whole: a colleague by name, a number
    // nobody has by the number itself (as the recent list names its row).
    void smsToastNamesTheSender_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unknown number") << QStringLiteral("+375447009999") << QStringLiteral("+375447009999");
        QTest::newRow("colleague") << Colleague << QStringLiteral("李娜");
    }

    void smsToastNamesTheSender()
    {
        QFETCH(QString, sender);
        QFETCH(QString, shown);
        XS_LocalControl::instance()->injectMessage(0, sender, sender, EN_IM_MSG_IPSMS, {{"text", QStringLiteral("您的快递已到前台")}});
        // An SMS toast has the same key form as a text toast, so the sender column supplies both
        // the message's account and the key.
        const QString key = QStringLiteral("TextArrivedNotify-") + sender;
        QTRY_VERIFY_WITH_TIMEOUT(notice(key) && notice(key)->isVisible(), 3000);
        QPointer<QWidget> toast = notice(key);
        QTest::qWait(SettleMs);
        auto* name = toast->findChild<QLabel*>(QStringLiteral("m_lNameLabel"));
        QVERIFY(name);
        QCOMPARE(name->text(), shown);
        QVERIFY2(KqUserRoad::unreachable(name).isEmpty(), qPrintable(KqUserRoad::unreachable(name)));
        // text() returns the whole string even when the label is too narrow to paint it, so the
        // comparison above is not enough: the string's width in the label's font must also fit the
        // room inside the label.
        QVERIFY(name->fontMetrics().horizontalAdvance(shown) <= name->contentsRect().width());
        QVERIFY(KqUserRoad::texts(toast).contains(shown));
        toast->close();
        QTRY_VERIFY(!toast);
    }

    // Notices of mixed widths stacked in any order lie wholly inside the screen's available area
    // and over none of the others: a wider notice above a narrower one must not keep the
    // narrower one's left edge and run past the right edge.
    void mixedNoticesStayOnTheScreen_data()
    {
        // Each word selects a branch in the test's loop, and a word without a branch leaves the
        // key empty, so a new kind of arrival needs both. The order within a row is the order of
        // stacking, which is why file and toast appear both ways round.
        QTest::addColumn<QStringList>("arrivals");
        QTest::newRow("file, call") << QStringList{"file", "call"};
        QTest::newRow("file, join request") << QStringList{"file", "join"};
        QTest::newRow("file, toast") << QStringList{"file", "toast"};
        QTest::newRow("toast, file") << QStringList{"toast", "file"};
        QTest::newRow("file, announcement") << QStringList{"file", "announcement"};
        QTest::newRow("file, multi-party, call, join request") << QStringList{"file", "multichat", "call", "join"};
    }

    void mixedNoticesStayOnTheScreen()
    {
        QFETCH(QStringList, arrivals);
        XS_LocalControl* control = XS_LocalControl::instance();
        // A notice left from before would take a place in the stack without being in the list, so
        // overlaps with it would go unnoticed.
        QTRY_COMPARE(KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount(), 0);
        // Declared before the guard that refers to it: locals are destroyed in reverse order, so
        // the list is still alive when the guard closes the notices.
        QList<QPointer<QWidget>> shown;
        // Answered as the user would (the call refused), also when a check fails, so that the
        // next row starts with no notice on the screen.
        const auto closeAll = qScopeGuard([&shown] {
            for (const QPointer<QWidget>& one : std::as_const(shown)) {
                if (!one)
                    continue;
                // Any notice with an m_btnRefuse button is answered through it, and the others are
                // simply closed. The guard then waits for the manager's count to reach 0, as
                // closing may finish only once events have run.
                if (auto* refuse = one->findChild<QPushButton*>(QStringLiteral("m_btnRefuse")))
                    QTest::mouseClick(refuse, Qt::LeftButton);
                else
                    one->close();
            }
            (void)QTest::qWaitFor([] { return KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount() == 0; });
        });
        for (const QString& arrival : arrivals) {
            QString key;
            if (arrival == QLatin1String("file")) {
                // The key of a file notice holds both the sender and the message id, unlike a text
                // toast's, which holds the sender alone.
                const QString id = control->injectMessage(0, Other, Other, EN_IM_MSG_FILE,
                                                          {{"fileName", QStringLiteral("x.txt")}, {"data", QByteArray(2048, 'x')}});
                key = QStringLiteral("FileArrivedNotify-") + Other + id;
            } else if (arrival == QLatin1String("call")) {
                // A call has no message id; its own number ends the key, so an invalid one is
                // ruled out before the key is built.
                const ZELQ_ULONG call = control->incomingCall(Caller);
                QVERIFY(call != ZELQ_INVALID_ID);
                key = QStringLiteral("CallArrive-") + QString::number(call);
            } else if (arrival == QLatin1String("join")) {
                key = QStringLiteral("SysMsgArrive-")
                      + control->groupJoinRequest(OwnGroup, Requester, QString(), QStringLiteral("please let me in"));
            } else if (arrival == QLatin1String("toast")) {
                control->injectMessage(0, Colleague, Colleague, EN_IM_MSG_TEXT, {{"text", QStringLiteral("下午三点开会，别迟到")}});
                key = QStringLiteral("TextArrivedNotify-") + Colleague;
            } else if (arrival == QLatin1String("multichat")) {
                // Sent by Colleague but keyed by the chat, so it does not share a key with the
                // toast from the same sender.
                control->injectMessage(1, MultiChat, Colleague, EN_IM_MSG_TEXT, {{"text", QStringLiteral("周六去爬山吗？")}});
                key = QStringLiteral("GroupArrivedNotify-") + MultiChat;
            } else if (arrival == QLatin1String("announcement")) {
                key = QStringLiteral("SysMsgArrive-")
                      + control->injectMessage(3, QString(), QStringLiteral("system"), EN_IM_MSG_SYSTEM,
                                               {{"text", QStringLiteral("本周六系统升级维护")}, {"systemType", 0}});
            }
            // Waiting for each notice before sending the next fixes the stacking order to that of
            // the row; the key is printed on failure to tell which arrival did not show.
            QTRY_VERIFY2_WITH_TIMEOUT(notice(key) && notice(key)->isVisible(), qPrintable(key), 3000);
            shown.append(notice(key));
        }
        QTest::qWait(SettleMs);
        // Asks for no further delay, as the wait just above has already let the last notice
        // settle.
        KqUserRoad::screenshot(QStringLiteral("notices-mixed"), 0);

        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QList<QRect> places;
        for (const QPointer<QWidget>& one : std::as_const(shown)) {
            // A notice that closed itself during the waits fails here, before it is dereferenced
            // below.
            QVERIFY(one);
            const QRect place = one->frameGeometry();
            // Built before the checks so that either failure names the notice's class, its
            // rectangle and the size of the area.
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5, area %6x%7")
                                      .arg(QString::fromLatin1(one->metaObject()->className()))
                                      .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                      .arg(area.width()).arg(area.height());
            // Catches the wider notice that keeps a narrower one's left edge. In an area 1920
            // wide, say, a 200 wide notice at x 1700 ends at 1899 and fits, while a 360 wide one
            // at the same x would end at 2059, outside the area.
            QVERIFY2(area.contains(place), qPrintable(where));
            for (const QRect& other : std::as_const(places))
                QVERIFY2(!other.intersects(place), qPrintable(where));
            places.append(place);
        }
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppNotices)

#include "tst_kq_app_notices_xcb.moc"
