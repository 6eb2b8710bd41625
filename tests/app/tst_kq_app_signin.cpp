// Signing in through the whole client: the composition root starts the services on the demo
// world, creates the login controller with its rows, and the login window signs a demo account
// in (typed with or without its country code); the controller reports the finished login with 0. A
// locked account is refused with its message and reports nothing.

#include "kq_app.h"
#include "kq_common_instancemgr.h"
#include "kq_login.h"
#include "kq_login_wprompt.h"
#include "kq_testenv.h"
#include "xs_login.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

namespace {

QWidget* loginWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("KQ_Login_WMainFrame"))
            return widget;
    }
    return nullptr;
}

KQ_Login_WPrompt* visiblePrompt()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* prompt = qobject_cast<KQ_Login_WPrompt*>(widget); prompt && prompt->isVisible())
            return prompt;
    }
    return nullptr;
}

} // namespace

class TestAppSignIn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init()
    {
        m_app = std::make_unique<KQ_App>();
        QCOMPARE(m_app->initServices(), 0);
        QCOMPARE(m_app->initModules(), 0);
    }

    void cleanup()
    {
        m_app->releaseModules();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
        destroyServices();
    }

    void signInWithTheDemoAccount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("signedIn");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("administrator, no country code typed") << "291000001" << "demo1234" << "+375291000001" << QString();
        QTest::newRow("typed with the country code") << "+375291000002" << "demo1234" << "+375291000002" << QString();
        QTest::newRow("locked") << "291000004" << "demo1234" << QString() << QStringLiteral("登录过于频繁，请10分钟后重试！");
    }

    void signInWithTheDemoAccount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, password);
        QFETCH(QString, signedIn);
        QFETCH(QString, refusal);

        // The root made the controller first and its rows; start-up then asks it for the login.
        QObject* controller = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(controller);
        QSignalSpy finished(controller, SIGNAL(sigLoginFinish(int)));
        int built = -2;
        QVERIFY(QMetaObject::invokeMethod(controller, "slotLogin", Qt::DirectConnection, Q_RETURN_ARG(int, built), Q_ARG(int, 0)));
        QCOMPARE(built, 0);
        QWidget* window = loginWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());

        window->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(typed);
        window->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(password);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);

        if (refusal.isEmpty()) {
            QVERIFY(finished.wait(5000));
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toInt(), 0);
            QCOMPARE(XS_LoginFactory::getService()->getCurrentAccount(), signedIn);
            QVERIFY(!window->isVisible());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(visiblePrompt(), 5000);
            QCOMPARE(visiblePrompt()->findChild<QLabel*>(QStringLiteral("m_labelMsg"))->text(), refusal);
            QVERIFY(finished.isEmpty());
            visiblePrompt()->close();
        }
    }

private:
    std::unique_ptr<KQ_App> m_app;
};

KQ_TEST_MAIN(TestAppSignIn)

#include "tst_kq_app_signin.moc"
