// The main-window controller: the login's result, the "meeting:" link and the main window's
// geometry at its first showing.
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_mainwindowworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace KqMainWindowWorld;

// All cases share the one process-wide controller, so each starts by taking it from
// freshController instead of making its own. Logging out is what separates one case from the next.
class TestMainFrameController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void failedLoginClosesAllAndExits_data();
    void failedLoginClosesAllAndExits();
    void meetingLink_data();
    void meetingLink();
    void meetingLinkAfterShowing();
    void firstShowingGeometry();
    void logoutAndExitClearTheWindow();

private:
    // The controller of the process, logged out and with no link waiting.
    QSharedPointer<KQ_MainFrame> freshController();
};

void TestMainFrameController::initTestCase()
{
    QVERIFY(start());
    // The tooltip check in firstShowingGeometry expects the name "User 1" from this sign-in.
    QVERIFY(signIn(1));
}

void TestMainFrameController::cleanup()
{
    // The window is null after a logout or a failed login, so it is tested before it is hidden.
    if (const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame())
        window->hide();
}

QSharedPointer<KQ_MainFrame> TestMainFrameController::freshController()
{
    const QSharedPointer<KQ_MainFrame> controller = KQ_MainFrame::getInstance();
    // A logout puts the controller back to its state before the first login.
    QSignalSpy logout(controller.data(), &KQ_MainFrame::sigLogout);
    controller->slotLogout();
    // Passed after the logout so that no link from an earlier case is left for the next login to
    // act on.
    controller->slotNewMeeting(QString());
    return controller;
}

void TestMainFrameController::failedLoginClosesAllAndExits_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("withChatWindows");
    QTest::newRow("window not built") << -1 << true;
    QTest::newRow("closed before login") << 1 << true;
    // Without a registered manager there is nothing to close, yet the exit signal must still come.
    QTest::newRow("no chat-window manager") << 1 << false;
}

void TestMainFrameController::failedLoginClosesAllAndExits()
{
    QFETCH(int, result);
    QFETCH(bool, withChatWindows);

    const QSharedPointer<KQ_MainFrame> controller = freshController();
    // Runs before the fake manager is made, so the closeAllCount of 1 checked below can come only
    // from the failed login.
    KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
    QSharedPointer<FakeImWidgetMgr> chats;
    if (withChatWindows) {
        chats = kqSharedObject(new FakeImWidgetMgr);
        QVERIFY(KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imWidgetMgr"), chats));
    }
    // QPointer turns null when the widget is destroyed, so the case can watch the deletion without
    // owning the card.
    QPointer<QWidget> card = new QWidget;
    QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("contactCard"), kqSharedObject(card.data())));

    QSignalSpy exit(controller.data(), &KQ_MainFrame::sigExit);
    controller->slotLoginFinish(result);

    QCOMPARE(exit.count(), 1);
    if (chats)
        QCOMPARE(chats->closeAllCount, 1);
    QVERIFY(KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contactCard")).isNull());
    // The manager must forget the card at once, but its deletion may need the event loop, hence
    // the wait of up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(card.isNull(), 2000);
    QVERIFY(KQ_MainFrame::mainFrame().isNull());
    QVERIFY(!controller->isShown());
    KQ_Common_ObjectMgr::getInstance()->slotCloseAll();
}

// Keeping a link and joining from it are judged apart: the prefix decides the first, the number of
// parts between semicolons the second. "meeting:x;y;8812;4711" gives four parts, of which the
// third is the id and the fourth the password.
void TestMainFrameController::meetingLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("joins");
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<QString>("password");

    QTest::newRow("four parts") << "meeting:x;y;8812;4711" << true << true << "8812" << "4711";
    QTest::newRow("later parts ignored") << "meeting:x;y;8812;4711;z;w" << true << true << "8812" << "4711";
    QTest::newRow("empty id kept") << "meeting:x;y;;4711" << true << true << "" << "4711";
    // The closing semicolon still makes a fourth, empty part, so this link joins with an empty
    // password.
    QTest::newRow("empty password kept") << "meeting:;;8812;" << true << true << "8812" << "";
    QTest::newRow("prefix with text") << "meeting:abc;;8812;pw" << true << true << "8812" << "pw";
    QTest::newRow("capital M") << "Meeting:x;y;8812;4711" << false << false << "" << "";
    QTest::newRow("prefix not first") << " meeting:x;y;8812;4711" << false << false << "" << "";
    // The prefix matches, so the link waits for the login, but without a fourth part it is then
    // dropped silently.
    QTest::newRow("three parts") << "meeting:x;y;8812" << true << false << "" << "";
    QTest::newRow("prefix only") << "meeting:" << true << false << "" << "";
}

void TestMainFrameController::meetingLink()
{
    QFETCH(QString, link);
    QFETCH(bool, kept);
    QFETCH(bool, joins);
    QFETCH(QString, meetingId);
    QFETCH(QString, password);

    const QSharedPointer<KQ_MainFrame> controller = freshController();
    QSignalSpy join(controller.data(), &KQ_MainFrame::sigJoinMeetingFromEmail);
    bool shownAtJoin = false;
    // The lambda writes to a local by reference. Giving this as the context lets the disconnect at
    // the end remove it before that local goes away.
    connect(controller.data(), &KQ_MainFrame::sigJoinMeetingFromEmail, this, [&shownAtJoin] {
        shownAtJoin = KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible();
    });

    // Before login the link waits.
    controller->slotNewMeeting(link);
    QCOMPARE(controller->pendingMeeting(), kept ? link : QString());
    QCOMPARE(join.count(), 0);

    // The login shows the window; the link is used once the window is up, not within the login.
    controller->slotLoginFinish(0);
    // Still zero straight after the login call, which shows that the join is left to the event
    // loop.
    QCOMPARE(join.count(), 0);
    QVERIFY(KQ_MainFrame::mainFrame()->isVisible());
    if (joins) {
        QVERIFY(join.wait(2000));
        QCOMPARE(join.count(), 1);
        QCOMPARE(join.at(0).at(0).toString(), meetingId);
        QCOMPARE(join.at(0).at(1).toString(), password);
        QVERIFY(shownAtJoin);
    } else {
        // Gives the deferred step time to run, so that a wrong join would be counted.
        QTest::qWait(20);
        QCOMPARE(join.count(), 0);
    }
    // The link is used up either way, so a later login cannot act on it again.
    QCOMPARE(controller->pendingMeeting(), QString());
    disconnect(controller.data(), nullptr, this, nullptr);
}

void TestMainFrameController::meetingLinkAfterShowing()
{
    const QSharedPointer<KQ_MainFrame> controller = freshController();
    controller->slotLoginFinish(0);
    // No wait is needed in this case: with the window up, slotNewMeeting emits before it returns.
    QSignalSpy join(controller.data(), &KQ_MainFrame::sigJoinMeetingFromEmail);
    controller->slotNewMeeting(QStringLiteral("meeting:a;b;77;88"));
    QCOMPARE(join.count(), 1); // at once, once the window is up
    QCOMPARE(join.at(0), (QVariantList{QStringLiteral("77"), QStringLiteral("88")}));
    QCOMPARE(controller->pendingMeeting(), QString());
}

void TestMainFrameController::firstShowingGeometry()
{
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // A rectangle of negative size is invalid, so it stands for no stored geometry and the default
    // applies.
    setting->setMainFrameRect(QRect(0, 0, -1, -1));
    const QSharedPointer<KQ_MainFrame> controller = freshController();

    controller->slotLoginFinish(0);
    const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // 340 x 760 at (100, 100), lifted as far as needed to end inside the screen (800 pixels high
    // here), so that its bottom bar stays in reach.
    const QRect area = window->screen()->availableGeometry();
    // QRect::bottom() is top + height - 1, hence the + 1. For an area from 0 with height 800 this
    // is 799 + 1 - 760 = 40, and qMin(100, 40) puts the window at y = 40.
    QCOMPARE(window->geometry(), QRect(100, qMin(100, area.bottom() + 1 - 760), 340, 760));
    QVERIFY(window->geometry().bottom() <= area.bottom());
    QVERIFY(!controller->tranIcon()->isPreLoginMenu());
    QCOMPARE(controller->tranIcon()->toolTip(), setting->getAppName() + QStringLiteral(":User 1"));

    const QRect stored(60, 40, 360, 700);
    setting->setMainFrameRect(stored);
    // Logging out and in again makes the controller apply the newly stored rectangle to the window
    // it already has.
    freshController()->slotLoginFinish(0);
    QCOMPARE(KQ_MainFrame::mainFrame(), window); // built once
    QCOMPARE(window->geometry(), stored);

    // Kept from a larger screen: cut to this one and moved inside it.
    setting->setMainFrameRect(QRect(area.right() - 100, 200, 360, area.height() + 200));
    freshController()->slotLoginFinish(0);
    // On an area of 1280 x 800 from (0, 0), the stored x of 1179 and height of 1000 become x =
    // 1279 + 1 - 360 = 920, y = 0 and height 800. The width fits and stays 360.
    QCOMPARE(window->geometry(), QRect(area.right() + 1 - 360, area.top(), 360, area.height()));
}

void TestMainFrameController::logoutAndExitClearTheWindow()
{
    const QSharedPointer<KQ_MainFrame> controller = freshController();
    controller->slotLoginFinish(0);
    QVERIFY(KQ_MainFrame::mainFrame());
    // Created after freshController, whose own logout would otherwise be counted too.
    QSignalSpy logout(controller.data(), &KQ_MainFrame::sigLogout);
    controller->slotLogout();
    QCOMPARE(logout.count(), 1);
    // Only the controller's access to the window ends here; firstShowingGeometry shows that the
    // next login brings back the same object.
    QVERIFY(KQ_MainFrame::mainFrame().isNull());
    QVERIFY(!controller->isShown());
    QCOMPARE(controller->tranIcon()->toolTip(), KQ_Model_UISetting::getInstance()->getAppName());

    // Without a main window the tray's exit ends the process at once.
    QSignalSpy exit(controller.data(), &KQ_MainFrame::sigExit);
    // Relies on the logout above: the immediate exit is expected only while mainFrame() is null.
    emit controller->tranIcon()->sigExitAction();
    QCOMPARE(exit.count(), 1);
}

KQ_TEST_MAIN(TestMainFrameController)
#include "tst_mainframe_controller.moc"
