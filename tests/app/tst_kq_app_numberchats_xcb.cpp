// People reached only by number, as a new user reaches them in the whole client on a real X
// server: 前台 dialled on the main window's dial pad, 司机老王 from the search's "发送短信", from his
// recent row and by his arriving SMS. Each person has one chat however it is opened, and its tool
// bar offers only what acts on a number: no file, no invitation, no number arrows. The other side
// is played through the backend's control object. With KQ_SCREENSHOT_DIR set, the screen is saved
// at the steps that show something.

#include "imparam.h"
#include "kq_appclient.h"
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

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

using namespace KqUserRoad;

namespace {

const QString Driver = QStringLiteral("司机老王");
const QString DriverNumber = QStringLiteral("+375297770001");

// What a tool bar offers for a number: the IM button (off), the call and the video call with its
// arrow.
const QStringList NumberRow{QStringLiteral("m_phoneButton"), QStringLiteral("m_talkButton"), QStringLiteral("m_videoButton"),
                            QStringLiteral("m_videoTypeButton")};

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

// The buttons of the chat's tool bar a user can see and reach, by name, sorted; and "(off)" after
// a button that is drawn disabled.
QStringList offeredTools(KQ_IM_WIMWidget* chat)
{
    QStringList offered;
    if (!chat)
        return {QStringLiteral("no chat shown")};
    for (QPushButton* button : chat->toolBar()->findChildren<QPushButton*>()) {
        if (unreachable(button).isEmpty())
            offered << button->objectName() + (button->isEnabled() || button->objectName() != QLatin1String("m_talkButton")
                                                   ? QString()
                                                   : QStringLiteral("(off)"));
    }
    offered.sort();
    return offered;
}

QStringList numberRowOffered()
{
    QStringList row = NumberRow;
    row.replace(row.indexOf(QStringLiteral("m_talkButton")), QStringLiteral("m_talkButton(off)"));
    return row;
}

// The text typed into the chat's input as an input method commits it, and sent with Enter.
bool send(KQ_IM_WIMWidget* chat, const QString& text)
{
    QWidget* editor = chat->inputWidget()->editor();
    if (!click(editor))
        return false;
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(editor, &typed);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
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
            QTRY_COMPARE(offeredTools(chat), numberRowOffered());
        }
        screenshot(QStringLiteral("number-chat-dialled"));
    }

    // 司机老王, who has no account, written to from the search's "发送短信", then opened from his
    // recent row and written to by SMS: one chat all along, with a number's tools.
    void onePersonByNumberOneChat()
    {
        auto* edit = KQ_MainFrame::mainFrame()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        QVERIFY(edit);
        type(edit, Driver, Typing::Replacing);
        KQ_Search_ContactItemWidget* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = KQ_MainFrame::mainFrame()->findChild<KQ_Search_ContactItemWidget*>()) && row->isVisible()
                                     && row->contactData().name == Driver,
                                 5000);
        Script script;
        script.then("the row's menu", [row] { rightClick(row); })
            .then("发送短信", [] { return menuWith(QStringLiteral("发送短信")); }, [] { choose(QStringLiteral("发送短信")); });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTRY_COMPARE(shownChats(), 1);
        KQ_IM_WIMWidget* chat = shownChat();
        QVERIFY(chat && QTest::qWaitForWindowExposed(chat->window()));
        QTRY_COMPARE(offeredTools(chat), numberRowOffered());
        QVERIFY(send(chat, QStringLiteral("明早八点楼下等")));

        // His recent row, double-clicked: the same chat comes forward.
        QTRY_VERIFY(recentRow(Driver) && unreachable(recentRow(Driver)).isEmpty());
        QVERIFY(openRecent(Driver));
        QTest::qWait(300);
        QCOMPARE(shownChats(), 1);
        QCOMPARE(shownChat(), chat);
        QCOMPARE(offeredTools(chat), numberRowOffered());

        // His answer lands in the open chat: no second chat, no notice.
        XS_LocalControl::instance()->injectMessage(EN_CHAT_KIND_SINGLE, DriverNumber, DriverNumber, EN_IM_MSG_IPSMS,
                                                   {{QStringLiteral("text"), QStringLiteral("好的")}});
        QTest::qWait(500);
        QCOMPARE(shownChats(), 1);
        QVERIFY(!window("KQ_IM_WTextArrivedNotify"));
        screenshot(QStringLiteral("number-chat-driver"));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppNumberChats)
#include "tst_kq_app_numberchats_xcb.moc"
