// A user's road through the chat module of the whole client on a real X server: signed in on the
// demo world, a colleague's message raises a toast and blinks the tray, and the tray's click opens
// that chat; a chat asked for from the main window opens centred at 439 x 590, comes forward when
// asked again, and a second one cascades by (20, 50); an accepted incoming call opens the caller's
// chat in the call layout. With KQ_SCREENSHOT_DIR set, the screen is saved at each step.

#include "imparam.h"
#include "kq_app.h"
#include "kq_app_startup.h"
#include "kq_approad.h"
#include "kq_common_instancemgr.h"
#include "kq_common_objectmgr.h"
#include "kq_im.h"
#include "kq_im_controlstate.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_waudiocontrolview.h"
#include "kq_im_wimwidget.h"
#include "kq_im_wincomearrived.h"
#include "kq_im_wtextarrivednotify.h"
#include "kq_mainframe.h"
#include "kq_mainframe_dialogrunner.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_mainframe_wtranicon.h"
#include "kq_platform_processstarter.h"
#include "kq_systembaseinfoapi.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

namespace {

const QString Colleague = QStringLiteral("+375291000002");
const QString Second = QStringLiteral("+375291000004");
const QString Caller = QStringLiteral("+375291000005");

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

void screenshot(const QString& name)
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // The newest notice slides in within 1000 ms.
    QTest::qWait(1200);
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name);
}

bool blinking(QObject* tray)
{
    for (const QTimer* timer : tray->findChildren<QTimer*>()) {
        if (timer->isActive() && timer->interval() == 500)
            return true;
    }
    return false;
}

QSharedPointer<KQ_IM_IMWidgetMgr> registry()
{
    return KQ_IM_IMWidgetMgr::getInstance();
}

} // namespace

class TestAppChat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // The look the client starts with.
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
        KQ_SystemBaseInfoApi::setInstance(new FakeInstanceLock);
        KQ_Platform_ProcessStarter::setInstance(&m_starter);
        m_app = std::make_unique<KQ_App>();
        QCOMPARE(m_app->initServices(), 0);
        QCOMPARE(m_app->initModules(), 0);
        QVERIFY(KqAppRoad::signInDemoAdministrator());
        // The demo world's peers answer by themselves: this road plays them.
        XS_LocalControl::instance()->setScriptedPeers(false);
    }

    void cleanupTestCase()
    {
        KqAppRoad::release(m_app);
    }

    // A message raises a toast and blinks the tray; the tray's click opens that chat.
    void arrivalToastAndTrayClick()
    {
        QObject* tray = KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("tranIconLogo")).data();
        QVERIFY(tray);
        XS_LocalControl::instance()->injectMessage(0, Colleague, Colleague, 0, {{"text", QStringLiteral("午饭一起吗？")}});
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(QStringLiteral("TextArrivedNotify-") + Colleague), 3000);
        auto* toast = qobject_cast<KQ_IM_WTextArrivedNotify*>(registry()->getWidget(QStringLiteral("TextArrivedNotify-") + Colleague).data());
        QTRY_VERIFY(toast->isVisible());
        QCOMPARE(toast->bodyText(), QStringLiteral("午饭一起吗？"));
        QVERIFY(blinking(tray));
        screenshot(QStringLiteral("chat-toast.png"));

        qobject_cast<KQ_MainFrame_wTranIcon*>(tray)->tranIconClicked(QSystemTrayIcon::Trigger);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(!blinking(tray));
        QVERIFY(KQ_IM::getInstance()->unreadEntries().isEmpty());
        screenshot(QStringLiteral("chat-window-from-tray.png"));
        window->close();
        toast->close();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // Asked for from the main window: centred at 439 x 590, brought forward when asked again; a
    // second chat cascades by (20, 50).
    void chatsFromTheMainWindow()
    {
        QObject* mainFrame = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")).data();
        const auto ask = [mainFrame](const QString& id) {
            QSharedPointer<IMParam> param(new IMParam);
            param->id = id;
            return QMetaObject::invokeMethod(mainFrame, "sigShowIM", Qt::DirectConnection, Q_ARG(QSharedPointer<IMParam>, param));
        };
        QVERIFY(ask(Colleague));
        KQ_IM_WIMWidget* first = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Colleague);
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(first->geometry(), QRect((screen.width() - 439) / 2, (screen.height() - 590) / 2, 439, 590));

        KQ_MainFrame::mainFrame()->activateWindow();
        QTRY_VERIFY(KQ_MainFrame::mainFrame()->isActiveWindow());
        QVERIFY(ask(Colleague));
        QCOMPARE(registry()->imWidgets().size(), 1);
        QTRY_VERIFY(first->isActiveWindow());

        QVERIFY(ask(Second));
        KQ_IM_WIMWidget* second = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Second);
        QVERIFY(second);
        QVERIFY(QTest::qWaitForWindowExposed(second));
        QCOMPARE(second->pos(), first->pos() + QPoint(20, 50));
        screenshot(QStringLiteral("chat-windows-cascaded.png"));
        registry()->slotCloseAll();
        QTRY_VERIFY(registry()->imWidgets().isEmpty());
    }

    // An accepted incoming call opens the caller's chat in the call layout.
    void acceptedCall()
    {
        const ZELQ_ULONG call = XS_LocalControl::instance()->incomingCall(Caller);
        QTRY_VERIFY_WITH_TIMEOUT(registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)), 3000);
        auto* dialog = qobject_cast<KQ_IM_WIncomeArrived*>(registry()->getWidget(QStringLiteral("CallArrive-") + QString::number(call)).data());
        QTRY_VERIFY(dialog->isVisible());
        screenshot(QStringLiteral("chat-incoming-call.png"));
        QPushButton* answer = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("接听"))
                answer = button;
        }
        QVERIFY(answer);
        QTest::mouseClick(answer, Qt::LeftButton);
        KQ_IM_WIMWidget* window = registry()->getImWidget(EN_CHAT_KIND_SINGLE, Caller);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->getControlState()->mediaMode, 1);
        QVERIFY(window->audioControlView()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(window->getControlState()->callState, int(EN_CALL_STATE_CONNECTED), 3000);
        screenshot(QStringLiteral("chat-call-answered.png"));
        XS_LocalControl::instance()->peerHangup(call, 0);
        QTRY_COMPARE(window->getControlState()->mediaMode, 0);
        registry()->slotCloseAll();
    }

private:
    std::unique_ptr<KQ_App> m_app;
    FakeStarter m_starter;
};

KQ_TEST_MAIN(TestAppChat)

#include "tst_kq_app_chat_xcb.moc"
