// The login controller: one login window per process however often it is asked, its result
// relayed once, logout only after a successful login (with the own state set back to online
// first), the window forgotten when it closes, and a forced upgrade calling off a running login.

#include "kq_common_instancemgr.h"
#include "kq_login.h"
#include "kq_login_wmainframe.h"
#include "kq_loginworld.h"
#include "kq_model_uiglobalstate.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_presence.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace KqLoginWorld;

namespace {

QList<KQ_Login_WMainFrame*> loginWindows()
{
    QList<KQ_Login_WMainFrame*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<KQ_Login_WMainFrame*>(w))
            windows << window;
    }
    return windows;
}

void signIn(KQ_Login_WMainFrame* window, int who)
{
    part<QLineEdit>(window, "m_edtUserName")->setText(account(who));
    part<QLineEdit>(window, "m_edtPassWord")->setText(QString::fromLatin1(Password));
    QTest::mouseClick(part<QPushButton>(window, "m_btnLogin"), Qt::LeftButton);
}

} // namespace

class TestLoginController : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(start());
    }

    void cleanup()
    {
        // The controller (and with it its window) goes with the registry.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(loginWindows().isEmpty());
    }

    void closingBeforeLoginFinishesWithOne()
    {
        const QSharedPointer<KQ_Login> login = KQ_Login::getInstance();
        QCOMPARE(KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")), qSharedPointerCast<QObject>(login));
        QSignalSpy finished(login.data(), &KQ_Login::sigLoginFinish);
        QSignalSpy mainFrame(login.data(), &KQ_Login::sigShowMainFrame);
        QCOMPARE(login->slotLogin(0), 0);
        QCOMPARE(loginWindows().size(), 1);
        const QPointer<KQ_Login_WMainFrame> window = loginWindows().first();
        QVERIFY(window->isVisible());

        QTest::mouseClick(part<QPushButton>(window.data(), "m_exitbutton"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 1);
        QTRY_VERIFY(!window);
        // No window any more: the request to show it asks for the main window instead.
        QCOMPARE(login->slotShowLoginFrame(), 0);
        QCOMPARE(mainFrame.size(), 1);
        // Not logged in: exit and logout leave the service alone.
        clearLoginOps();
        login->slotExit();
        login->slotLogout();
        QVERIFY(!loginOps().contains(QStringLiteral("logout()")));
    }

    void aSecondLoginCallShowsTheSameWindowAndResultsComeOnce()
    {
        const QSharedPointer<KQ_Login> login = KQ_Login::getInstance();
        QSignalSpy finished(login.data(), &KQ_Login::sigLoginFinish);
        QCOMPARE(login->slotLogin(0), 0);
        KQ_Login_WMainFrame* window = loginWindows().value(0);
        window->hide();
        QCOMPARE(login->slotLogin(0), 0);
        QCOMPARE(loginWindows(), QList<KQ_Login_WMainFrame*>{window});
        QVERIFY(window->isVisible());

        signIn(window, 1);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);
    }

    void logoutOnlyAfterASuccessfulLogin_data()
    {
        QTest::addColumn<int>("ownState");   // -1: no own presence known
        QTest::addColumn<bool>("setOnline");
        QTest::newRow("no presence known") << -1 << true;
        QTest::newRow("busy") << 1 << true;
        QTest::newRow("online") << 0 << false;
    }

    void logoutOnlyAfterASuccessfulLogin()
    {
        QFETCH(int, ownState);
        QFETCH(bool, setOnline);
        const QSharedPointer<KQ_Login> login = KQ_Login::getInstance();
        QSignalSpy finished(login.data(), &KQ_Login::sigLoginFinish);
        login->slotLogin(0);
        clearLoginOps();
        login->slotLogout();
        QVERIFY(loginOps().isEmpty());

        signIn(loginWindows().value(0), 2);
        QTRY_COMPARE(finished.size(), 1);
        const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
        if (ownState >= 0) {
            const XS_PresMyPresenceSP me = XS_PresenceFactory::getService()->getMyPresence();
            state->attachMyPresence(me);
            me->uploadMyInfo(EN_PRES_FIELD_STATUS, QString::number(ownState));
            QTRY_COMPARE(state->getMyPresenceState(), ownState);
        }
        // The state goes back to online before the service logs out.
        QStringList seenAtChange;
        connect(state.data(), &KQ_Model_UIGlobalState::sigUiChangedState, this,
                [&seenAtChange](int changed) { seenAtChange << QString::number(changed) + QLatin1Char(':') + loginOps().join(QLatin1Char(',')); });
        clearLoginOps();
        login->slotLogout();
        QCOMPARE(seenAtChange, setOnline ? QStringList{QStringLiteral("0:")} : QStringList());
        QCOMPARE(loginOps(), QStringList{QStringLiteral("logout()")});
        disconnect(state.data(), nullptr, this, nullptr);
        state->attachMyPresence(XS_PresMyPresenceSP());
    }

    void aForcedUpgradeCallsOffTheRunningLogin()
    {
        XS_LocalControl::instance()->withhold(QStringLiteral("XS_LoginService::login"));
        const QSharedPointer<KQ_Login> login = KQ_Login::getInstance();
        QSignalSpy finished(login.data(), &KQ_Login::sigLoginFinish);
        login->slotLogin(0);
        KQ_Login_WMainFrame* window = loginWindows().value(0);
        signIn(window, 1);
        clearLoginOps();
        login->slotForceUpgrade();
        QVERIFY(!window->isVisible());
        QCOMPARE(loginOps(), QStringList{QStringLiteral("logout()")});
        // The service's late answer reaches nobody.
        XS_LocalControl::instance()->releaseAll();
        QTest::qWait(50);
        QVERIFY(finished.isEmpty());
        QVERIFY(!visiblePrompt());
        // Showing the login again works while it exists.
        login->slotShowLogin();
        QVERIFY(window->isVisible());
    }

    void exitAfterLoginLogsOutAndClosesTheWindow()
    {
        const QSharedPointer<KQ_Login> login = KQ_Login::getInstance();
        QSignalSpy finished(login.data(), &KQ_Login::sigLoginFinish);
        login->slotLogin(0);
        const QPointer<KQ_Login_WMainFrame> window = loginWindows().value(0);
        signIn(window.data(), 3);
        QTRY_COMPARE(finished.size(), 1);
        // Hidden at once after success; closed with exit before its own 5 s close.
        QVERIFY(!window->isVisible());
        clearLoginOps();
        login->slotExit();
        QVERIFY(loginOps().contains(QStringLiteral("logout()")));
        QTRY_VERIFY(!window);
        // A close after success is not a result.
        QCOMPARE(finished.size(), 1);
    }
};

KQ_TEST_MAIN(TestLoginController)

#include "tst_login_controller.moc"
