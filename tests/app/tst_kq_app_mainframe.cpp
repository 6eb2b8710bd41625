// The user's road through the whole client: the composition root starts the services on the
// demo world, the login window signs the demo administrator in, the main window comes up at
// 340 x 760 with its tabs and main menu, and logging out restarts the client with
// "logout_login" after the service logout.

#include "kq_app.h"
#include "kq_common_instancemgr.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wbottombar.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtabbar.h"
#include "kq_mainframemainmenu.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_login.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

namespace {

QStringList g_events;

class FakeInstanceLock : public KQ_SystemBaseInfoApi
{
public:
    bool isInstanceRunning(QString) override { return false; }
    void releaseInstance() override { g_events << QStringLiteral("release"); }
};

class FakeStarter : public KQ_Platform_ProcessStarter
{
public:
    bool startDetached(const QString&, const QStringList& arguments) override
    {
        g_events << QStringLiteral("restart ") + arguments.join(QLatin1Char(' '));
        return true;
    }
};

QWidget* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name))
            return widget;
    }
    return nullptr;
}

} // namespace

class TestAppMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        m_lock = new FakeInstanceLock;
        KQ_SystemBaseInfoApi::setInstance(m_lock);
        KQ_Platform_ProcessStarter::setInstance(&m_starter);
        m_app = std::make_unique<KQ_App>();
        QCOMPARE(m_app->initServices(), 0);
        QCOMPARE(m_app->initModules(), 0);
    }

    void cleanupTestCase()
    {
        KQ_MainFrame_DialogRunner::setRunner(nullptr);
        m_app->releaseModules();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
        destroyServices();
        KQ_Platform_ProcessStarter::setInstance(nullptr);
        KQ_SystemBaseInfoApi::destroyInstance();
    }

    void signInMainWindowAndLogout()
    {
        // Sign in through the login window.
        QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(login);
        QVERIFY(QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)));
        QWidget* loginWindow = topLevel("KQ_Login_WMainFrame");
        QVERIFY(loginWindow);
        loginWindow->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(QStringLiteral("291000001"));
        loginWindow->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(QStringLiteral("demo1234"));
        QTest::mouseClick(loginWindow->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);

        // The main window comes up with no stored rectangle: 340 x 760 where its build put it.
        QTRY_VERIFY_WITH_TIMEOUT(KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(), 5000);
        // Watched, not held: the registry's shared pointer does not keep a window alive that Qt
        // deletes on close, and the logout below closes it.
        const QPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame().data();
        QCOMPARE(window->geometry(), QRect(100, 100, 340, 760));
        QTRY_VERIFY_WITH_TIMEOUT(!loginWindow->isVisible(), 2000);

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
        g_events.clear();
        window->slotMainMenuTrigger(MainMenuLogout);
        KQ_MainFrame_DialogRunner::setRunner(nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(g_events, (QStringList{QStringLiteral("release"), QStringLiteral("restart logout_login")}), 2000);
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
    std::unique_ptr<KQ_App> m_app;
    FakeInstanceLock* m_lock = nullptr;
    FakeStarter m_starter;
};

KQ_TEST_MAIN(TestAppMainFrame)

#include "tst_kq_app_mainframe.moc"
