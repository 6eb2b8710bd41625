// Server settings, password, avatar and personal page through the whole client under X: the
// login window's menu opens the server settings with the demo's country; the main menu's password
// entry opens the password window, whose rule bubble names a broken rule; the personal page of
// the settings window opens the avatar editor, a chosen picture is cropped and published as the
// own avatar. With KQ_SCREENSHOT_DIR set, each window is saved (the bubble with its window, from
// the screen).

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_common_instancemgr.h"
#include "kq_dialogdriver.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_wchangepsw.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wpersonal.h"
#include "kq_setting_wpotoedit.h"
#include "kq_setting_wpswtips.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// The screen around the window (what a user sees, separate tool windows included).
void shootScreen(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QTest::qWait(150);
    const QRect area = window->frameGeometry().adjusted(-40, -40, 40, 40);
    QDir().mkpath(dir);
    QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestAppPersonal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        // The application-wide sheet that start-up applies.
        qApp->setStyleSheet(assembleStyleSheet(QStringLiteral("zh_CN")));
    }

    void serverSettingsFromTheLoginWindow()
    {
        KqAppClient client;
        QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 0)));
        QWidget* window = KqUserRoad::window("KQ_Login_WMainFrame");
        QVERIFY(window);
        // The entry of the login window's menu (a menu of its own, without parent, that holds it).
        QAction* serverSettings = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(top))
                for (QAction* action : menu->findChildren<QAction*>())
                    if (action->text() == QStringLiteral("服务器设置"))
                        serverSettings = action;
        QVERIFY(serverSettings);

        KqDialogDriver driver;
        driver.answer(QStringLiteral("KQ_Setting_WRCSServiceSet"), [&](QDialog* dialog) {
            QTest::qWait(100);
            KqTest::saveScreenshot(dialog, QStringLiteral("app-server-settings"));
            KqDialogDriver::click(dialog, "m_btnCancel");
        });
        QVERIFY(QMetaObject::invokeMethod(window, "slotActiontriggered", Qt::DirectConnection, Q_ARG(QAction*, serverSettings)));
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_Setting_WRCSServiceSet")});
        QVERIFY2(driver.texts.first().contains(QStringLiteral("DM IP")), qPrintable(driver.texts.first()));
    }

    void passwordRuleBubbleAvatarAndPersonalPage()
    {
        QTemporaryDir files;
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QObject* mainWindow = KQ_MainFrame::mainFrame().data();

        // The password window with the bubble of a broken rule.
        QVERIFY(QMetaObject::invokeMethod(mainWindow, "slotMainMenuTrigger", Qt::DirectConnection, Q_ARG(int, 516)));
        QPointer<KQ_Setting_WChangePsw> password = KQ_Setting::getInstance()->changePswWindow();
        QVERIFY(password && QTest::qWaitForWindowExposed(password));
        QList<QLineEdit*> fields = password->findChildren<QLineEdit*>();
        std::sort(fields.begin(), fields.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        fields[0]->setText(QStringLiteral("demo1234"));
        fields[1]->setText(QStringLiteral("4321omed"));
        password->slotCkPswInvalid();
        QVERIFY(password->tips()->isVisible());
        QCOMPARE(password->tips()->text(), QStringLiteral("新密码不能与旧密码的反序相同"));
        QVERIFY(!password->findChild<QPushButton*>(QStringLiteral("m_sureBtn"))->isEnabled());
        shootScreen(password, QStringLiteral("app-password-rule-bubble"));
        password->close();
        QTRY_VERIFY(!password);

        // The personal page of the settings window, asked for as the person panel does.
        KQ_Setting::getInstance()->slotShowSetting(0);
        QPointer<KQ_Setting_WMainWidget> settings = KQ_Setting::getInstance()->settingWindow();
        QVERIFY(settings && QTest::qWaitForWindowExposed(settings));
        auto* personal = qobject_cast<KQ_Setting_WPersonal*>(settings->page(0));
        QVERIFY(personal);
        // The demo administrator's own card, the whole number as the account's tool tip.
        bool numberShown = false;
        for (QLabel* label : personal->findChildren<QLabel*>())
            numberShown = numberShown || label->toolTip().contains(QStringLiteral("291000001"));
        QVERIFY(numberShown);
        QTest::qWait(100);
        KqTest::saveScreenshot(settings, QStringLiteral("app-personal-page"));

        // The avatar editor with a chosen picture.
        QImage picture(900, 600, QImage::Format_RGB32);
        picture.fill(QColor(0x2f, 0x7b, 0xd9));
        for (int y = 150; y < 450; ++y)
            for (int x = 300; x < 600; ++x)
                picture.setPixelColor(x, y, QColor(0xf5, 0xb7, 0x2d));
        const QString chosen = files.filePath(QStringLiteral("holiday.png"));
        QVERIFY(picture.save(chosen));
        KQ_Setting_WPotoEdit::setFileChooser([chosen](QWidget*, const QString&, const QString&, const QString&) { return chosen; });
        personal->findChild<QPushButton*>(QStringLiteral("m_btnAvatarEdit"))->click();
        QPointer<KQ_Setting_WPotoEdit> editor = personal->avatarEditor();
        QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
        editor->findChild<QPushButton*>(QStringLiteral("m_btnSelectFile"))->click();
        QTest::qWait(100);
        KqTest::saveScreenshot(editor, QStringLiteral("app-avatar-editor-chosen"));
        // A second click raises the open editor.
        personal->findChild<QPushButton*>(QStringLiteral("m_btnAvatarEdit"))->click();
        QCOMPARE(personal->avatarEditor(), editor.data());

        XS_LocalControl::instance()->takeLog();
        editor->findChild<QPushButton*>(QStringLiteral("m_btnOK"))->click();
        QTRY_VERIFY(!editor);
        QStringList published;
        for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
            if (e.op == QLatin1String("XS_PresMyPresence::uploadMyInfo") && e.args.value(0).toInt() == 5)
                published << e.args.value(1).toString();
        QCOMPARE(published.size(), 1);
        QVERIFY(QFileInfo::exists(published.first()));
        QTRY_COMPARE(KQ_Model_UISetting::getInstance()->getMyAvatarPath(), published.first());
        KQ_Setting_WPotoEdit::setFileChooser({});
        settings->close();
    }
};

KQ_TEST_MAIN(TestAppPersonal)

#include "tst_kq_app_personal_xcb.moc"
