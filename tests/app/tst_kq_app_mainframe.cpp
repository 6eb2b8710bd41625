// The user's road through the whole client: the composition root starts the services on the
// demo world, the login window signs the demo administrator in, the main window comes up at
// 340 x 760 with its tabs and main menu, and logging out restarts the client with
// "logout_login" after the service logout.

#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wbottombar.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_mainframemainmenu.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_login.h"

#include <QApplication>
#include <QDialog>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

class TestAppMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        m_client = std::make_unique<KqAppClient>();
    }

    void cleanupTestCase()
    {
        KQ_MainFrame_DialogRunner::setRunner(nullptr);
        m_client.reset();
    }

    void signInMainWindowAndLogout()
    {
        // Sign in through the login window.
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));

        // The main window comes up with no stored rectangle: 340 x 760.
        QTRY_VERIFY_WITH_TIMEOUT(KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(), 5000);
        // Watched, not held: the registry's shared pointer does not keep a window alive that Qt
        // deletes on close, and the logout below closes it.
        const QPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame().data();
        // On a screen too low for it there (this one is 800 pixels high) it is lifted to end inside
        // the screen, its bottom bar within reach.
        const QRect area = window->screen()->availableGeometry();
        QCOMPARE(area.height(), 800);
        QCOMPARE(window->geometry(), QRect(100, area.bottom() + 1 - 760, 340, 760));
        QTRY_VERIFY_WITH_TIMEOUT(!KqUserRoad::window("KQ_Login_WMainFrame"), 2000);

        // Tabs switch.
        KQ_MainFrame_WTabBar* tabs = window->tabBar();
        QSignalSpy toggled(tabs, &KQ_MainFrame_WTabBar::sigTabbarToggleWidget);
        QTest::mouseClick(tabs->findChild<QPushButton*>(QStringLiteral("m_bContactButton")), Qt::LeftButton);
        QVERIFY(tabs->findChild<QPushButton*>(QStringLiteral("m_bContactButton"))->isChecked());
        QVERIFY(!tabs->findChild<QPushButton*>(QStringLiteral("m_bRecentButton"))->isChecked());
        QCOMPARE(toggled.count(), 1);

        // The main menu opens above its button (it runs until closed).
        QMenu* menu = window->bottomBar()->mainMenu()->menu();
        QPushButton* menuButton = window->bottomBar()->findChild<QPushButton*>(QStringLiteral("m_bMenuButton"));
        QRect opened;
        QTimer::singleShot(50, menu, [menu, &opened] {
            opened = menu->isVisible() ? menu->geometry() : QRect();
            menu->hide();
        });
        QTest::mouseClick(menuButton, Qt::LeftButton);
        QVERIFY(opened.isValid());
        // (Qt keeps it on the 800-pixel offscreen screen, so it may end above the button.)
        QVERIFY(opened.bottom() < menuButton->mapToGlobal(QPoint(0, 0)).y());

        // Log out: confirmed, the service logs out, and the client restarts with "logout_login".
        KQ_MainFrame_DialogRunner::setRunner([](QDialog*) { return 1; });
        XS_LocalControl::instance()->takeLog();
        KqAppClient::events().clear();
        window->slotMainMenuTrigger(MainMenuLogout);
        KQ_MainFrame_DialogRunner::setRunner(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(KqAppClient::events(), (QStringList{QStringLiteral("restart logout_login"), QStringLiteral("end")}), 2000);
        bool serviceLogout = false;
        for (const XS_LocalControl::LogEntry& entry : XS_LocalControl::instance()->takeLog())
            serviceLogout = serviceLogout || entry.op == QLatin1String("XS_LoginService::logout");
        QVERIFY(serviceLogout);
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 2000);
        QVERIFY(KQ_MainFrame::mainFrame().isNull());
        // The geometry is kept for the next sign-in.
        QVERIFY(!KQ_MainFrame::getInstance()->isShown());
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppMainFrame)

#include "tst_kq_app_mainframe.moc"
