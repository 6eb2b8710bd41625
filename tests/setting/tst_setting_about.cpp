// The about and terms windows over an application directory of the test's own: the version by
// edition, the logo and its fallback, the terms file of the language with "KQ" standing for the
// application's name (not for "Ferlo"), a read-only terms text, its close button hiding it and
// the next request replacing it, and a terms link that cannot be opened leading to the local
// terms window.

#include "kq_common_instancemgr.h"
#include "kq_customisation.h"
#include "kq_common_sharedobject.h"
#include "kq_common_wtitlebar.h"
#include "kq_model_uisetting.h"
#include "kq_platform_hotkey.h"
#include "kq_setting.h"
#include "kq_setting_wabout.h"
#include "kq_setting_waboutversion.h"
#include "kq_setting_wcopyright.h"
#include "kq_testenv.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Reports success without touching the system, so the tests neither claim a real key combination
// nor depend on one being free.
class QuietHotKey : public KQ_Platform_HotKey
{
public:
    bool registerHotKey(int, int) override { return true; }
    bool unregisterHotKey(int, int) override { return true; }
};

// Takes the links the "system browser" is asked to open.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to stay a slot with this name, because QDesktopServices finds it by the string "open".
    void open(const QUrl& url) { opened << url; }
};


} // namespace

// Each test writes its own customisation and builds a new settings model over the shared directory
// m_dir; the windows are created after that, so they read the new values. cleanup() then closes
// what the test left registered.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KQ_Platform_HotKey::setInstance(&m_hotKey);
        // Kept so that cleanupTestCase() can put it back; kqUseCustomisedModel() overwrites the
        // variable in every test.
        m_previousAppDir = qgetenv("KQ_APP_DIR");
        QVERIFY(kqWriteFile(m_dir.filePath(QStringLiteral("res/terms/terms_zh_CN.html")),
                  QStringLiteral("<p>KQ 服务条款：使用 KQ 即表示同意。</p>").toUtf8()));
    }

    void cleanupTestCase()
    {
        qputenv("KQ_APP_DIR", m_previousAppDir);
        // The installed object is a member of this test, so the pointer must be taken back before
        // the member is destroyed.
        KQ_Platform_HotKey::setInstance(nullptr);
    }

    void cleanup()
    {
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        // Objects given to deleteLater() wait for an event loop, which does not run between these
        // tests. Sending the deferred deletes by hand removes them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The same version is expected with the switch off and with no switch at all, so a missing key
    // has to behave like false.
    void versionByEdition_data()
    {
        QTest::addColumn<QString>("rcs");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("withUpdate");
        QTest::newRow("RCS edition") << "true" << "版本： 1.7.13" << "当前版本： 1.7.13";
        QTest::newRow("switch off") << "false" << "版本： V1.1.1.6-01010100" << "当前版本： V1.1.1.6-01010100";
        QTest::newRow("switch absent") << "" << "版本： V1.1.1.6-01010100" << "当前版本： V1.1.1.6-01010100";
    }

    void versionByEdition()
    {
        QFETCH(QString, rcs);
        QFETCH(QString, plain);
        QFETCH(QString, withUpdate);
        // An empty value leaves out the whole [RCS] section instead of writing an empty key, which
        // is the case the last row is about.
        useCustomisation(rcs.isEmpty() ? QString() : QStringLiteral("[RCS]\nrcsVersion=%1\n").arg(rcs));
        KQ_Setting_WAbout about;
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("m_currentVersionLabel"))->text(), plain);
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("m_nameLabel"))->isHidden());
        KQ_Setting_WAboutVersion aboutVersion(QString(), nullptr);
        QCOMPARE(aboutVersion.findChild<QLabel*>(QStringLiteral("m_currentVersionLabel"))->text(), withUpdate);
    }

    void logoFallsBackToTheBuiltInPicture_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("not set") << "" << true;
        QTest::newRow("does not load") << "res/logo/missing.png" << true;
        QTest::newRow("shipped logo") << "res/logo/mine.png" << false;
    }

    void logoFallsBackToTheBuiltInPicture()
    {
        QFETCH(QString, logo);
        QFETCH(bool, builtIn);
        // A plain red 20 x 10 picture cannot be mistaken for the built-in one, so the comparison
        // shows which of the two was loaded.
        QImage mine(20, 10, QImage::Format_ARGB32);
        mine.fill(Qt::red);
        QDir().mkpath(m_dir.filePath(QStringLiteral("res/logo")));
        QVERIFY(mine.save(m_dir.filePath(QStringLiteral("res/logo/mine.png"))));
        useCustomisation(logo.isEmpty() ? QString() : QStringLiteral("[Logo]\naboutLogo=%1\n").arg(logo));
        KQ_Setting_WAbout about;
        const QPixmap shown = about.findChild<QLabel*>(QStringLiteral("m_logoLabel"))->pixmap();
        // Both sides go through a pixmap: the premultiplied round trip of a translucent picture rounds
        // differently by CPU, so an image read directly need not match pixel for pixel.
        const QPixmap expected = builtIn ? QPixmap(QStringLiteral(":/image/setting/z-popup-aboutus.png"))
                                         : QPixmap::fromImage(mine);
        // Two null pixmaps would compare as equal, so a missing resource must fail here first.
        QVERIFY(!expected.isNull());
        QCOMPARE(shown.toImage(), expected.toImage());
    }

    void termsShowTheApplicationName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("another name") << "Calvrenna" << "Calvrenna 服务条款：使用 Calvrenna 即表示同意。";
        // The text of the file is expected unchanged here, although the name differs from KQ.
        QTest::newRow("Ferlo keeps KQ") << "Ferlo" << "KQ 服务条款：使用 KQ 即表示同意。";
    }

    void termsShowTheApplicationName()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        useCustomisation(QStringLiteral("[AppName]\nname=%1\n").arg(name));
        // The path is the configured prefix, the language and the ending put together:
        // res/terms/terms_ with zh_CN gives res/terms/terms_zh_CN.html.
        QVERIFY(KQ_Model_UISetting::getInstance()->getCopyRightPath().endsWith(QStringLiteral("/res/terms/terms_zh_CN.html")));
        KQ_Setting_WCopyRight terms;
        QCOMPARE(terms.findChild<QTextEdit*>(QStringLiteral("m_noteEdit"))->toPlainText(), text);
        QCOMPARE(terms.windowTitle(), QStringLiteral("服务条款"));
        // A file that cannot be read leaves the window empty.
        QCOMPARE(KQ_Setting_WCopyRight::termsText(m_dir.filePath(QStringLiteral("none.html")), name), QString());
    }

    void keysDoNothingInTheTerms()
    {
        useCustomisation(QStringLiteral("[AppName]\nname=Calvrenna\n"));
        KQ_Setting_WCopyRight terms;
        terms.show();
        auto* edit = terms.findChild<QTextEdit*>(QStringLiteral("m_noteEdit"));
        const QString before = edit->toPlainText();
        // The text alone would not show that navigation keys are ignored, so the cursor position
        // is remembered as well. Ctrl+End and Down would move it in an ordinary text field.
        const int cursor = edit->textCursor().position();
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->toPlainText(), before);
        QCOMPARE(edit->textCursor().position(), cursor);
    }

    void closeHidesAndTheNextRequestReplaces()
    {
        useCustomisation(QStringLiteral("[AppName]\nname=Calvrenna\n"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        setting->slotShowCopyRightWidget();
        // A QPointer becomes null when the widget is deleted, which lets the test tell a hidden
        // window from a destroyed one.
        QPointer<QWidget> first = setting->copyRightWidget();
        QVERIFY(first && first->isVisible());
        KqTest::saveScreenshot(first, QStringLiteral("terms"));
        // Emits the title bar's signal by name, as a click on its close button would, without
        // having to find the button.
        QMetaObject::invokeMethod(first->findChild<KQ_Common_WTitleBar*>(QStringLiteral("m_titleBar")), "sigClose");
        QVERIFY(first);
        QVERIFY(!first->isVisible());
        setting->slotShowCopyRightWidget();
        // The old window must be gone as soon as the request returns; no deferred delete is sent
        // here to help it along.
        QVERIFY(!first);
        QVERIFY(setting->copyRightWidget() && setting->copyRightWidget()->isVisible());
    }

    void termsLinkOpensTheBrowserOrTheLocalTerms()
    {
        useCustomisation(QStringLiteral("[CopyRight]\nurl=https://terms.example/legal\npath=res/terms/terms_\n"));
        const QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        KQ_Setting_WAbout about;
        auto* label = about.findChild<QLabel*>(QStringLiteral("m_copyrightLabel"));
        QVERIFY(label->text().contains(QStringLiteral("href=\"https://terms.example/legal\"")));
        QVERIFY(label->text().contains(QStringLiteral("服务条款")));

        // The browser takes it: the dialog stays.
        Browser browser;
        // From here on https links go to the local object and no real browser is started.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        about.show();
        emit label->linkActivated(QStringLiteral("https://terms.example/legal"));
        // The handler is removed before the checks, because a failing check leaves the function at
        // once and would leave a pointer to the destroyed browser behind.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://terms.example/legal"))});
        QVERIFY(about.isVisible());
        // No local terms may appear when the link was taken; otherwise the user would see them
        // twice.
        QVERIFY(!setting->copyRightWidget());

        // Nothing can open it: the local terms, and the dialog closes.
        emit label->linkActivated(QStringLiteral("nosuchscheme:terms"));
        QVERIFY(setting->copyRightWidget() && setting->copyRightWidget()->isVisible());
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Rejected));
    }

private:
    // A fresh settings model over the test's application directory with this customisation.
    void useCustomisation(const QString& customisation)
    {
        // The language is left at the default zh_CN, which the Chinese texts expected in these
        // tests and the terms_zh_CN.html file depend on.
        kqUseCustomisedModel(m_dir.path(), customisation);
    }

    QuietHotKey m_hotKey;
    // Removed with everything in it when the test object is destroyed; files written by one test
    // remain there for the following ones.
    QTemporaryDir m_dir;
    QByteArray m_previousAppDir;
};

KQ_TEST_MAIN(TestAbout)

#include "tst_setting_about.moc"
