// On a real X server, through the whole client: after sign-in the stored hot key (Ctrl+Shift+X)
// is grabbed, and pressing it on the display brings the hidden main window back to the front.

#include "kq_appclient.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_testenv.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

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
        m_client = std::make_unique<KqAppClient>();
    }

    void cleanupTestCase()
    {
        m_client.reset();
    }

    void hotKeyBringsTheMainWindowBack()
    {
        QVERIFY(KqAppClient::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        QTRY_VERIFY_WITH_TIMEOUT(KQ_MainFrame::mainFrame() && KQ_MainFrame::mainFrame()->isVisible(), 10000);

        const QSharedPointer<KQ_MainFrame_WMainFrame> window = KQ_MainFrame::mainFrame();
        window->hide();
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+shift+x")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestHotKeyRaisesTheClient)

#include "tst_kq_app_hotkey_xcb.moc"
