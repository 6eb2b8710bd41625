// The settings windows reached through the whole client: the login controller's server-settings
// request opens the server settings (row 5), the main menu's password entry opens the password
// window once (row 20), and a password change through it drops the remembered password.

#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_dialogdriver.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_wchangepsw.h"
#include "kq_testenv.h"
#include "kq_userroad.h"

#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>

// Each test builds its own KqAppClient and drives it by invoking signals and slots by name, as
// direct calls, so their immediate effects can be checked on the next line. KqDialogDriver records
// the dialogs that open and their texts, and can answer one by its class name. The password test
// first signs in, since it works from the main window.
class TestAppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void serverSettingsFromTheLogin()
    {
        KqAppClient client;
        KqDialogDriver driver;
        QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(login);
        QVERIFY(QMetaObject::invokeMethod(login, "sigShowServiceset", Qt::DirectConnection));
        // The whole list is compared, so a second dialog opened by the same request would fail
        // here too.
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_Setting_WRCSServiceSet")});
        // The demo's country (+375) is selected in the shipped list.
        QVERIFY2(driver.texts.first().contains(QStringLiteral("DM IP")), qPrintable(driver.texts.first()));
    }

    void passwordFromTheMainMenu()
    {
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn(QStringLiteral("291000001"), QStringLiteral("demo1234")));
        QWidget* mainWindow = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((mainWindow = KqUserRoad::window("KQ_MainFrame_WMainFrame")), 5000);
        QVERIFY(QMetaObject::invokeMethod(mainWindow, "slotMainMenuTrigger", Qt::DirectConnection, Q_ARG(int, 516)));
        QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        // A QPointer turns null when its window is destroyed, which the wait after the confirming
        // click relies on.
        QPointer<KQ_Setting_WChangePsw> window = setting->changePswWindow();
        QVERIFY(window && window->isVisible());
        QVERIFY(QMetaObject::invokeMethod(mainWindow, "slotMainMenuTrigger", Qt::DirectConnection, Q_ARG(int, 516)));
        QCOMPARE(setting->changePswWindow(), window.data());
        KqTest::saveScreenshot(window, QStringLiteral("password"));

        // The answer is registered before the click that submits the form, so it is ready when the
        // prompt opens.
        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WPswPrompt"), [](QDialog* prompt) { KqDialogDriver::click(prompt, "m_sureBtn"); });
        QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
        // findChildren follows the object tree, not the layout. Sorting by height on screen puts
        // the current password at 0, the new one at 1 and its repeat at 2.
        std::sort(fields.begin(), fields.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        fields[0]->setText(QStringLiteral("demo1234"));
        fields[1]->setText(QStringLiteral("Demo_5678"));
        // setText emits no editingFinished, so the check is called by hand.
        window->slotCkPswInvalid();
        fields[2]->setText(QStringLiteral("Demo_5678"));
        window->findChild<QPushButton*>(QStringLiteral("m_sureBtn"))->click();
        QTRY_VERIFY(!window);
        // value(0) yields an empty string when no dialog was recorded, so the check fails instead
        // of reading past the list.
        QVERIFY(driver.texts.value(0).contains(QStringLiteral("密码修改成功")));
        QVERIFY(!setting->changePswWindow());
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        QVERIFY(!model->getRmbPsw());
        QVERIFY(!model->getAutoLogin());
        QCOMPARE(model->getPassword(), QString());
    }
};

KQ_TEST_MAIN(TestAppSettings)

#include "tst_kq_app_settings.moc"
