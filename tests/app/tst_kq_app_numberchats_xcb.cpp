// People reached only by number, as a new user reaches them in the whole client on a real X
// server: 前台 dialled on the main window's dial pad, 司机老王 from the search's "发送短信", from his
// recent row and by his arriving SMS. Each person has one chat however it is opened, and its tool
// bar offers only what acts on a number: no file, no invitation, no number arrows; nor do the
// search's and the directory's menus offer them what needs an account. The other side is played
// through the backend's control object. With KQ_SCREENSHOT_DIR set, the screen is saved at the
// steps that show something.

#include "imparam.h"
#include "kq_appclient.h"
#include "kq_common_action.h"
#include "kq_common_lineedit.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimcontainer.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_im_wtoolbar.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_search_contactitemwidget.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "kqw_im_winputediter.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_localcallservice.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

#include <functional>
#include <memory>

using namespace KqUserRoad;

namespace {

const QString Driver = QStringLiteral("司机老王");
const QString DriverNumber = QStringLiteral("+375297770001");

// What a tool bar offers for a number: the IM button (drawn off), the call and the video call; no
// arrow, whose menu would have no number to offer.
const QStringList NumberRow{QStringLiteral("m_phoneButton"), QStringLiteral("m_talkButton(off)"), QStringLiteral("m_videoButton")};

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

// The chats shown: free chat windows and the tabs of the merged window.
int shownChats()
{
    int n = windows("KQ_IM_WIMWidget").size();
    if (KQ_IM_WIMContainer* container = registry()->imContainer(); container && container->isVisible())
        n += container->chatCount();
    return n;
}

// The chat the user looks at: the free window, or the merged window's current tab.
KQ_IM_WIMWidget* shownChat()
{
    if (KQ_IM_WIMContainer* container = registry()->imContainer(); container && container->isVisible())
        return qobject_cast<KQ_IM_WIMWidget*>(container->pages()->currentWidget());
    return qobject_cast<KQ_IM_WIMWidget*>(window("KQ_IM_WIMWidget"));
}

// The buttons of the chat's tool bar a user can see and reach, by name, sorted; "(off)" after one
// drawn disabled.
QStringList offeredTools(KQ_IM_WIMWidget* chat)
{
    if (!chat)
        return {QStringLiteral("no chat shown")};
    QStringList offered;
    for (QPushButton* button : chat->toolBar()->findChildren<QPushButton*>()) {
        if (unreachable(button).isEmpty())
            offered << button->objectName() + (button->isEnabled() ? QString() : QStringLiteral("(off)"));
    }
    offered.sort();
    return offered;
}

// The text typed into the chat's input and sent with Enter.
bool send(KQ_IM_WIMWidget* chat, const QString& text)
{
    QWidget* editor = chat->inputWidget()->editor();
    if (!click(editor))
        return false;
    type(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// The entries a person's context menu shows, opened by the right click that rightClickOn does; the
// menu is closed again.
QStringList menuEntries(const std::function<void()>& rightClickOn)
{
    QStringList shown;
    Script script;
    script.then("the person's menu", rightClickOn)
        .then("the menu", [] { return menuWith(QStringLiteral("发送短信")); },
              [&shown] {
                  QMenu* menu = menuWith(QStringLiteral("发送短信"));
                  for (QAction* action : menu->actions()) {
                      if (!action->isVisible() || action->isSeparator())
                          continue;
                      auto* entry = qobject_cast<KQ_Common_Action*>(action);
                      shown << (entry ? entry->fullText() : action->text());
                  }
                  menu->close();
              });
    if (!script.run())
        return {script.failure()};
    return shown;
}

// The person's row among the main window's search results, once the name is typed into the search
// field; null when it does not show. The personal contacts show at once, the directory's people a
// moment later: the list is let settle before the row is aimed at.
KQ_Search_ContactItemWidget* searchRow(const QString& name)
{
    auto* edit = KQ_MainFrame::mainFrame()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
    type(edit, name, Typing::Replacing);
    KQ_Search_ContactItemWidget* row = nullptr;
    const auto found = [&] {
        row = KQ_MainFrame::mainFrame()->findChild<KQ_Search_ContactItemWidget*>();
        return row && row->isVisible() && row->contactData().name == name && unreachable(row).isEmpty();
    };
    if (!QTest::qWaitFor(found, 5000))
        return nullptr;
    QTest::qWait(1500);
    return found() ? row : nullptr;
}

// The context menu of the person's row among the main window's search results.
QStringList searchMenu(const QString& name)
{
    KQ_Search_ContactItemWidget* row = searchRow(name);
    if (!row)
        return {QStringLiteral("no search row of ") + name};
    const QStringList entries = menuEntries([row] { rightClick(row); });
    type(KQ_MainFrame::mainFrame()->findChild<QLineEdit*>(QStringLiteral("mainEdit")), QString(), Typing::Replacing);
    return entries;
}

// The context menu of the person's row in the directory window.
QStringList directoryMenu(const QString& name)
{
    click(KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_bEnterpriseContactButton")));
    auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(window("KQ_EtpContact_WEtpContactSearch"));
    if (!picker)
        return {QStringLiteral("no directory window")};
    QWidget* search = picker->topWidget()->searchBar()->lineEdit();
    type(search, name, Typing::Replacing);
    QTest::keyClick(search, Qt::Key_Return);
    KQ_EtpContact_WSelectView* table = picker->selectWidget()->selectView();
    QStringList entries{QStringLiteral("nobody found")};
    if (QTest::qWaitFor([table] { return table->model()->rowCount() > 0 && table->loadingLabel()->isHidden(); }, 5000)) {
        const QPoint cell = table->visualRect(table->model()->index(0, 0)).center();
        entries = menuEntries([table, cell] {
            click(table->viewport(), cell);
            rightClick(table->viewport(), cell);
        });
    }
    picker->reject();
    return entries;
}

XS_CallCallSP runningCall()
{
    const auto calls = XS_LocalCallService::active();
    return calls && !calls->calls().isEmpty() ? calls->calls().first() : XS_CallCallSP();
}

} // namespace

class TestAppNumberChats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_client = KqAppClient::signedIn();
        QVERIFY(m_client);
    }

    void cleanup()
    {
        endCallsAndChats();
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    // 前台's number dialled by its keys on the main window's dial pad: her chat comes with the
    // call, and once the call is over its tool bar offers a number's tools, whatever form the
    // number was dialled in; dialled again, the same chat comes forward.
    void dialledNumberGetsANumbersTools()
    {
        for (int round = 0; round < 2; ++round) {
            QVERIFY(click(KQ_MainFrame::mainFrame().data(), "dialButton"));
            QWidget* pad = nullptr;
            QTRY_VERIFY((pad = window("KQ_Mainframe_WDialWidget")));
            for (const QChar digit : QStringLiteral("0172900000")) {
                const QByteArray key = "ButtonData" + QByteArray(1, char(digit.toLatin1()));
                QVERIFY2(click(control(pad, key.constData())), key.constData());
            }
            QVERIFY(click(pad, "m_callButton"));
            XS_CallCallSP call;
            QTRY_VERIFY((call = runningCall()));
            XS_LocalControl::instance()->peerAnswer(call->getCallId(), 0);
            QTest::qWait(300);
            XS_LocalControl::instance()->peerHangup(call->getCallId(), 0);
            QTRY_VERIFY(!runningCall());
            QTRY_COMPARE(shownChats(), 1);
            KQ_IM_WIMWidget* chat = shownChat();
            QTRY_COMPARE(offeredTools(chat), NumberRow);
        }
        screenshot(QStringLiteral("number-chat-dialled"));
    }

    // A number the network cannot route ("12", two digits) dialled on the pad: the chat that comes
    // says so where the call would show, with the way to dial again, instead of staying silent;
    // the user's own state is as before.
    void dialledNoNumberIsToldUnreachable()
    {
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), "dialButton"));
        QWidget* pad = nullptr;
        QTRY_VERIFY((pad = window("KQ_Mainframe_WDialWidget")));
        for (const char* key : {"ButtonData1", "ButtonData2"})
            QVERIFY2(click(control(pad, key)), key);
        QVERIFY(click(pad, "m_callButton"));
        QTRY_COMPARE(shownChats(), 1);
        KQ_IM_WIMWidget* chat = shownChat();
        QVERIFY(chat);
        const auto told = [chat] {
            for (QLabel* label : chat->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("呼叫无法到达") && unreachable(label).isEmpty())
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(told(), 5000);
        QVERIFY(!runningCall());
        // The call that never rang leaves the user as before it: online, not busy.
        auto* status = KQ_MainFrame::mainFrame()->findChild<QPushButton*>(QStringLiteral("m_statBtn"));
        QVERIFY(status);
        QTest::qWait(1000);
        QCOMPARE(status->text(), QStringLiteral("在线"));
        screenshot(QStringLiteral("number-chat-unreachable"));
    }

    // The user's own number dialled on the pad, then called again from the chat's 发起呼叫: each
    // time the user is told it cannot be called, and no calling panel stays behind that no
    // hang-up would end.
    void dialledOwnNumberIsRefused()
    {
        QStringList told;
        const auto answer = [&told](QWidget* dialog) {
            auto* said = dialog->findChild<QLabel*>(QStringLiteral("m_contentLab"));
            if (!said || !unreachable(said).isEmpty())
                return false;
            told.append(said->text());
            return click(dialog, "m_certainBtn");
        };
        QVERIFY(click(KQ_MainFrame::mainFrame().data(), "dialButton"));
        QWidget* pad = nullptr;
        QTRY_VERIFY((pad = window("KQ_Mainframe_WDialWidget")));
        for (const QChar digit : QStringLiteral("291000001"))
            QVERIFY(click(control(pad, QStringLiteral("ButtonData") + digit)));
        whenModalShows(answer);
        QVERIFY(click(pad, "m_callButton"));
        QTRY_COMPARE(told, QStringList{QStringLiteral("无法呼叫该号码！")});
        QTRY_COMPARE(shownChats(), 1);
        KQ_IM_WIMWidget* chat = shownChat();
        QVERIFY(chat && QTest::qWaitForWindowExposed(chat->window()));
        const auto calling = [chat] {
            for (QLabel* label : chat->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("正在呼叫...") && label->isVisible())
                    return true;
            return false;
        };
        QTest::qWait(500);
        QVERIFY(!calling());
        QVERIFY(!runningCall());

        whenModalShows(answer);
        QVERIFY(click(chat->toolBar()->findChild<QPushButton*>(QStringLiteral("m_phoneButton"))));
        QTRY_COMPARE(told.size(), 2);
        QCOMPARE(told.last(), QStringLiteral("无法呼叫该号码！"));
        QTest::qWait(500);
        QVERIFY(!calling());
        QVERIFY(!runningCall());
        QCOMPARE(chat->getControlState()->mediaMode, 0);
    }

    // 司机老王, who has no account, written to from the search's "发送短信", then opened from his
    // recent row and written to by SMS: one chat all along, with a number's tools.
    void onePersonByNumberOneChat()
    {
        KQ_Search_ContactItemWidget* row = searchRow(Driver);
        QVERIFY(row);
        Script script;
        script.then("the row's menu", [row] { rightClick(row); })
            .then("发送短信", [] { return menuWith(QStringLiteral("发送短信")); }, [] { choose(QStringLiteral("发送短信")); });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTRY_COMPARE(shownChats(), 1);
        KQ_IM_WIMWidget* chat = shownChat();
        QVERIFY(chat && QTest::qWaitForWindowExposed(chat->window()));
        QTRY_COMPARE(offeredTools(chat), NumberRow);
        QVERIFY(send(chat, QStringLiteral("明早八点楼下等")));

        // His recent row, double-clicked: the same chat comes forward.
        QTRY_VERIFY(recentRow(Driver) && unreachable(recentRow(Driver)).isEmpty());
        QVERIFY(openRecent(Driver));
        QTest::qWait(300);
        QCOMPARE(shownChats(), 1);
        QCOMPARE(shownChat(), chat);
        QCOMPARE(offeredTools(chat), NumberRow);

        // His answer lands in the open chat: no second chat, no notice.
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, DriverNumber, DriverNumber, EN_IM_MSG_IPSMS,
                                                   {{QStringLiteral("text"), QStringLiteral("好的")}});
        QTest::qWait(500);
        QCOMPARE(shownChats(), 1);
        QVERIFY(!window("KQ_IM_WTextArrivedNotify"));
        screenshot(QStringLiteral("number-chat-driver"));
    }

    // The menus that open a person's chat offer, for someone reached by number only, nothing that
    // needs an account (instant message, data sharing, a file); for a colleague they do.
    void menusOfferWhatReachesThePerson_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("account");
        QTest::newRow("search, 司机老王") << false << Driver << false;
        QTest::newRow("search, 李娜") << false << QStringLiteral("李娜") << true;
        QTest::newRow("directory, 司机老王") << true << Driver << false;
        QTest::newRow("directory, 李娜") << true << QStringLiteral("李娜") << true;
    }

    void menusOfferWhatReachesThePerson()
    {
        QFETCH(bool, directory);
        QFETCH(QString, name);
        QFETCH(bool, account);
        const QStringList entries = directory ? directoryMenu(name) : searchMenu(name);
        QVERIFY2(entries.contains(QStringLiteral("发送短信")), qPrintable(entries.join(QLatin1Char('|'))));
        for (const QString& needsAccount : {QStringLiteral("发起即时消息"), QStringLiteral("发送文件")})
            QVERIFY2(entries.contains(needsAccount) == account, qPrintable(entries.join(QLatin1Char('|'))));
        // The directory offers data sharing (the search's menus never do).
        if (directory)
            QVERIFY2(entries.contains(QStringLiteral("发起数据共享")) == account, qPrintable(entries.join(QLatin1Char('|'))));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppNumberChats)
#include "tst_kq_app_numberchats_xcb.moc"
