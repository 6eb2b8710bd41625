// On a real X server, through the whole client: after sign-in the stored hot key (Ctrl+Shift+X)
// is grabbed, and pressing it on the display brings the hidden main window back to the front.

#include "kq_app.h"
#include "kq_common_instancemgr.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <memory>

namespace {

class FakeInstanceLock : public KQ_SystemBaseInfoApi
{
public:
    bool isInstanceRunning(QString) override { return false; }
    void releaseInstance() override {}
};

class FakeStarter : public KQ_Platform_ProcessStarter
{
public:
    bool startDetached(const QString&, const QStringList&) override { return true; }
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

class TestHotKeyRaisesTheClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display (run by the test command under Xvfb)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("needs xdotool to type on the display");
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        KQ_SystemBaseInfoApi::setInstance(new FakeInstanceLock);
        KQ_Platform_ProcessStarter::setInstance(&m_starter);
        m_app = std::make_unique<KQ_App>();
        QCOMPARE(m_app->initServices(), 0);
        QCOMPARE(m_app->initModules(), 0);
    }

    void cleanupTestCase()
    {
        if (!m_app)
            return;
        m_app->releaseModules();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_app.reset();
        destroyServices();
        KQ_Platform_ProcessStarter::setInstance(nullptr);
        KQ_SystemBaseInfoApi::destroyInstance();
    }

    void hotKeyBringsTheMainWindowBack()
    {
        QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)));
        QWidget* loginWindow = topLevel("KQ_Login_WMainFrame");
        QVERIFY(loginWindow);
        loginWindow->findChild<QLineEdit*>(QStringLiteral("m_edtUserName"))->setText(QStringLiteral("291000001"));
        loginWindow->findChild<QLineEdit*>(QStringLiteral("m_edtPassWord"))->setText(QStringLiteral("demo1234"));
        QTest::mouseClick(loginWindow->findChild<QPushButton*>(QStringLiteral("m_btnLogin")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(), 10000);

        const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
        window->hide();
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+shift+x")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
    }

private:
    std::unique_ptr<KQ_App> m_app;
    FakeStarter m_starter;
};

KQ_TEST_MAIN(TestHotKeyRaisesTheClient)

#include "tst_kq_app_hotkey_xcb.moc"
