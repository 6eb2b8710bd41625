// Server settings, password, avatar and personal page through the whole client under X: the
// login window's menu opens the server settings with the demo's country; the main menu's password
// entry opens the password window, whose rule bubble names a broken rule; the personal page of
// the settings window opens the avatar editor, a chosen picture is cropped and published as the
// own avatar; the editor opens drawn whole over the settings window; the avatar goes with its
// account when the login window deletes that; the personal page draws a stored avatar without
// warnings, in Chinese and English. With KQ_SCREENSHOT_DIR set, each window is saved (the bubble
// with its window, from the screen).

#include "kq_app_startup.h"
#include "kq_appclient.h"
#include "kq_common_filesystem.h"
#include "kq_common_instancemgr.h"
#include "kq_common_widgetgeometry.h"
#include "kq_dialogdriver.h"
#include "kq_languageclient.h"
#include "kq_login_wuserlist.h"
#include "kq_login_wuserlistitem.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_wchangepsw.h"
#include "kq_setting_wmainwidget.h"
#include "kq_setting_wpersonal.h"
#include "kq_setting_wpotoedit.h"
#include "kq_setting_wimgeditor.h"
#include "kq_setting_wpswtips.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_control.h"
#include "xs_login.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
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

// A picture of one colour, written to path.
QString writeOneColour(const QString& path, const QColor& colour)
{
    QImage picture(400, 400, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path) ? path : QString();
}

// How many pixels of that colour the widget shows, as drawn on the screen.
int drawnPixelsOf(QWidget* widget, const QColor& colour)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    const QImage shown = widget->screen()->grabWindow(0, at.x(), at.y(), widget->width(), widget->height()).toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// The own avatar at the top of the main window.
QWidget* ownAvatarButton()
{
    const QSharedPointer<KQ_MainFrame_WMainFrame> main = KQ_MainFrame::mainFrame();
    return main ? main->findChild<QPushButton*>(QStringLiteral("m_headPictureBtn")) : nullptr;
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


    // The own avatar goes with the account: chosen in the settings window, then the account
    // deleted from the login window's list with "确定删除此账号的所有记录" ticked. Nothing of the
    // account stays on disk, also not the folder an earlier version filled under its service
    // number, and the next sign-in draws the default avatar, not the deleted one.
    void deletedAccountTakesItsAvatarsAlong()
    {
        using namespace KqUserRoad;
        QTemporaryDir files;
        const QColor chosenColour(0xf5, 0xb7, 0x2d);
        const QString chosen = writeOneColour(files.filePath(QStringLiteral("holiday.png")), chosenColour);
        QVERIFY(!chosen.isEmpty());
        const QString userconf = QDir::fromNativeSeparators(getAppDataDirPath()) + QStringLiteral("/Userconf/");
        const QString account = QStringLiteral("+375291000001");
        const QString earlier = userconf + QStringLiteral("291000001");
        QVERIFY(QDir().mkpath(earlier));
        QVERIFY(!writeOneColour(earlier + QStringLiteral("/{0b7d6a52-0000-4000-8000-000000000001}.png"), chosenColour).isEmpty());

        {
            KqAppClient client;
            QVERIFY(signIn());
            QPointer<KQ_Setting_WMainWidget> settings = openSettings("m_btnPersonal");
            QVERIFY(settings);
            KQ_Setting_WPotoEdit::setFileChooser([chosen](QWidget*, const QString&, const QString&, const QString&) { return chosen; });
            QVERIFY(click(settings, QStringLiteral("m_btnAvatarEdit")));
            QWidget* editor = nullptr;
            QTRY_VERIFY((editor = window("KQ_Setting_WPotoEdit")));
            QVERIFY(QTest::qWaitForWindowExposed(editor));
            QVERIFY(click(editor, QStringLiteral("m_btnSelectFile")));
            QVERIFY(click(editor, QStringLiteral("m_btnOK")));
            QTRY_VERIFY(!window("KQ_Setting_WPotoEdit"));
            KQ_Setting_WPotoEdit::setFileChooser({});
            // Kept in the account's one folder, beside its settings, and shown at the top.
            const QString saved = KQ_Model_UISetting::getInstance()->getMyAvatarPath();
            QCOMPARE(QFileInfo(saved).absolutePath(), userconf + account);
            QVERIFY(QFileInfo::exists(userconf + account + QStringLiteral("/user.ini")));
            QTRY_VERIFY(ownAvatarButton() && drawnPixelsOf(ownAvatarButton(), chosenColour) > 100);
            settings->close();

            Script signOut;
            signOut.then(QStringLiteral("注销"), [] { chooseMainMenu(QStringLiteral("注销")); })
                .then(QStringLiteral("the prompt's 确定"), [] { return window("KQ_Common_TipsDialog") != nullptr; },
                      [] { click(window("KQ_Common_TipsDialog"), QStringLiteral("m_certainBtn")); });
            QVERIFY2(signOut.run(), qPrintable(signOut.failure()));
            QTRY_VERIFY(KqAppClient::events().contains(QStringLiteral("restart logout_login")));
        }

        // The client started again after the sign-out: its login window lists the account.
        KqAppClient client;
        QObject* login = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Login")).data();
        QVERIFY(QMetaObject::invokeMethod(login, "slotLogin", Qt::DirectConnection, Q_ARG(int, 1)));
        QWidget* form = window("KQ_Login_WMainFrame");
        QVERIFY(form && QTest::qWaitForWindowExposed(form));
        QVERIFY(click(form, QStringLiteral("m_btnDown")));
        KQ_Login_WUserListItem* row = nullptr;
        QTRY_VERIFY((row = [&]() -> KQ_Login_WUserListItem* {
            for (KQ_Login_WUserListItem* item : form->findChildren<KQ_Login_WUserListItem*>())
                if (item->isVisible() && item->text() == account)
                    return item;
            return nullptr;
        }()));
        QVERIFY(hover(row));
        Script forget;
        forget.then(QStringLiteral("the row's delete button"), [row] { click(row, QStringLiteral("m_btnDelete")); })
            .then(QStringLiteral("确定删除此账号的所有记录"), [] { return window("KQ_Login_WDeleteUserPrompt") != nullptr; },
                  [] { click(window("KQ_Login_WDeleteUserPrompt"), QStringLiteral("m_ckDeleteUser")); })
            .then(QStringLiteral("确定"), [] { click(window("KQ_Login_WDeleteUserPrompt"), QStringLiteral("m_btnOk")); });
        QVERIFY2(forget.run(), qPrintable(forget.failure()));
        QTRY_VERIFY(!XS_LoginFactory::getService()->getSavedUsers().contains(account));
        const QStringList left = QDir(userconf).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY2(!left.contains(account) && !left.contains(QStringLiteral("291000001")), qPrintable(left.join(QLatin1Char(' '))));

        // Signed in again: the default avatar, not the deleted one.
        QVERIFY(signIn());
        QVERIFY(ownAvatarButton() && QTest::qWaitForWindowExposed(ownAvatarButton()->window()));
        QTest::qWait(300);
        QCOMPARE(drawnPixelsOf(ownAvatarButton(), chosenColour), 0);
    }

    void personalPageWarnsNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
        QTest::newRow("en_US") << QStringLiteral("en_US");
    }

    // The settings window opened from the main menu on its personal page, with an own avatar
    // stored: drawn without a picture it cannot find (each such warning is a line in appui.log).
    // The main window's own avatar whose file is gone is the default one.
    void personalPageWarnsNothing()
    {
        QFETCH(QString, language);
        QTemporaryDir files;
        const QColor colour(0x2f, 0x7b, 0xd9);
        const QString picture = writeOneColour(files.filePath(QStringLiteral("me.png")), colour);
        // The row before leaves its picture's path stored while the picture is gone: the main
        // window starts on the default avatar without painting on nothing.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter")));
        KqLanguageClient client(language, [&] { KQ_Model_UISetting::getInstance()->slotsetMyAvatarPath(picture); });
        QVERIFY(client.ready());
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not create pixmap")));
        QVERIFY(KqUserRoad::chooseMainMenu(QCoreApplication::translate("KQ_MainframeMainMenu", "设置")));
        QPointer<KQ_Setting_WMainWidget> settings;
        QTRY_VERIFY((settings = KQ_Setting::getInstance()->settingWindow()) && settings->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QWidget* avatar = settings->findChild<QWidget*>(QStringLiteral("m_labelAvatarShow"));
        QVERIFY(avatar && avatar->isVisible());
        // The stored avatar is what the page shows.
        QTRY_VERIFY(drawnPixelsOf(avatar, colour) > 100);
        KqUserRoad::screenshot(settings, QStringLiteral("personal-page-own-avatar-") + language);
        settings->close();
        QTRY_VERIFY(!settings);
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

    void avatarEditorOpensWholeOverSettings_data()
    {
        // Where the user left the settings window: where it opened, or dragged two thirds past the
        // screen's bottom right corner, where the editor centred on it would leave the screen.
        QTest::addColumn<bool>("pastTheCorner");
        QTest::newRow("where it opened") << false;
        QTest::newRow("past the corner") << true;
    }

    // The own avatar clicked on the personal page: the editor opens centred on the settings window
    // (moved as little as needed to stay on the screen), and without a compositor every spot of
    // its panel is drawn in the sheet's colours (right of the crop area, the preview panel's white
    // up to the panel's right edge) while its translucent margin shows what lies behind it.
    void avatarEditorOpensWholeOverSettings()
    {
        QFETCH(bool, pastTheCorner);
        KqAppClient client;
        QVERIFY(KqUserRoad::signIn());
        QPointer<KQ_Setting_WMainWidget> settings = KqUserRoad::openSettings("m_btnPersonal");
        QVERIFY(settings);
        const QRect available = settings->screen()->availableGeometry();
        if (pastTheCorner)
            settings->move(available.right() - settings->width() / 3, available.bottom() - settings->height() / 3);
        QTest::qWait(300);
        const QRect opener = settings->frameGeometry();
        const QImage before = settings->screen()->grabWindow(0).toImage();

        QVERIFY(KqUserRoad::click(settings, QStringLiteral("m_btnAvatarEdit")));
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = KqUserRoad::window("KQ_Setting_WPotoEdit")));
        auto* editor = qobject_cast<KQ_Setting_WPotoEdit*>(shown);
        QVERIFY(editor && QTest::qWaitForWindowExposed(editor));
        QTest::qWait(300);
        const QImage screen = editor->screen()->grabWindow(0).toImage();
        KqUserRoad::screenshot(QStringLiteral("avatar-editor-over-settings") + (pastTheCorner ? QStringLiteral("-corner") : QString()), 0);

        // Its place: centred on the settings window, moved only to stay on the screen.
        const QRect place = editor->frameGeometry();
        QRect centred(QPoint(), place.size());
        centred.moveCenter(opener.center());
        QCOMPARE(place, movedInside(centred, available));
        QCOMPARE(available.contains(centred), !pastTheCorner);
        QVERIFY2(available.contains(place), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())));

        // The drawn panel lies inside the layout's margins.
        const QMargins margins = editor->layout()->contentsMargins();
        const QRect panel = editor->geometry().marginsRemoved(margins);
        const QRect crop(editor->editor()->mapToGlobal(QPoint(0, 0)), editor->editor()->size());
        const QColor sheetWhite(0xFF, 0xFF, 0xFF);
        QStringList wrong;
        auto spotIs = [&](const QPoint& at, const QColor& expected, const char* where) {
            if (screen.pixelColor(at) != expected)
                wrong << QStringLiteral("%1 (%2, %3): %4, not %5").arg(QLatin1String(where)).arg(at.x() - panel.x()).arg(at.y() - panel.y())
                             .arg(screen.pixelColor(at).name(), expected.name());
        };
        for (const int y : {crop.top() + 10, crop.center().y()}) {
            for (const int x : {crop.right() + 1, crop.right() + 4})
                spotIs(QPoint(x, y), sheetWhite, "right of the crop area");
            for (const int x : {panel.right() - 4, panel.right()})
                spotIs(QPoint(x, y), sheetWhite, "right of the preview panel");
            // The crop area begins at the panel's left edge: nothing unpainted before it.
            if (screen.pixelColor(panel.left(), y) == QColor(Qt::black))
                wrong << QStringLiteral("left of the crop area (0, %1): black").arg(y - panel.y());
        }
        // The margin shows the settings window behind it, not black.
        const QPoint inMargins[] = {{place.left() + margins.left() / 2, place.center().y()},
                                    {place.right() - margins.right() / 2, place.center().y()},
                                    {place.center().x(), place.top() + margins.top() / 2},
                                    {place.center().x(), place.bottom() - margins.bottom() / 2}};
        for (const QPoint& at : inMargins)
            if (screen.pixelColor(at) != before.pixelColor(at))
                wrong << QStringLiteral("margin (%1, %2): %3, behind it %4").arg(at.x() - place.x()).arg(at.y() - place.y())
                             .arg(screen.pixelColor(at).name(), before.pixelColor(at).name());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));

        QVERIFY(KqUserRoad::click(editor, QStringLiteral("m_btnCancel")));
        QTRY_VERIFY(!KqUserRoad::window("KQ_Setting_WPotoEdit"));
        settings->close();
        QTRY_VERIFY(!settings);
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
