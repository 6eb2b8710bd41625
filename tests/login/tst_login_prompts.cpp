// The login window's companions: the message prompt (closed by OK, its close button, Enter or
// Return, never by Escape), the title bar (minimise hides, a drag on it does not move the
// window), the Caps Lock tip over the password field, and the window destroyed with the focus in it.

#include "kq_login_wmainframe.h"
#include "kq_login_wprompt.h"
#include "kq_loginworld.h"
#include "kq_platform_capslock.h"
#include "kq_platform_trayhost.h"
#include "kq_testenv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <QTimer>

#include <memory>

using namespace KqLoginWorld;

namespace {

class FakeCapsLock : public KQ_Platform_CapsLock
{
public:
    bool locked = false;
    bool held = false;
    bool isLocked() override { return locked; }
    bool isHeld() override { return held; }
};

std::unique_ptr<KQ_Login_WMainFrame> openWindow()
{
    auto window = std::make_unique<KQ_Login_WMainFrame>(1);
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
}

} // namespace

class TestLoginPrompts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KQ_Platform_CapsLock::setInstance(&m_capsLock);
    }

    void cleanupTestCase()
    {
        KQ_Platform_CapsLock::setInstance(nullptr);
    }

    void init()
    {
        QVERIFY(start());
        m_capsLock.locked = false;
        m_capsLock.held = false;
    }

    void aPromptClosesOnlyTheWaysItOffers_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK") << "m_btnOk" << true;
        QTest::newRow("close button") << "m_btnClose" << true;
        QTest::newRow("Enter") << "Enter" << true;
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }

    void aPromptClosesOnlyTheWaysItOffers()
    {
        QFETCH(QString, way);
        QFETCH(bool, closes);
        KQ_Login_WPrompt prompt;
        prompt.setMessage(QStringLiteral("账号或密码错误！"));
        prompt.show();
        QSignalSpy closed(&prompt, &KQ_Login_WPrompt::sigClosePrompt);
        if (way == QLatin1String("Enter"))
            QTest::keyClick(&prompt, Qt::Key_Enter);
        else if (way == QLatin1String("Return"))
            QTest::keyClick(&prompt, Qt::Key_Return);
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(&prompt, Qt::Key_Escape);
        else
            QTest::mouseClick(part<QPushButton>(&prompt, qPrintable(way)), Qt::LeftButton);
        QCOMPARE(closed.size(), closes ? 1 : 0);
        QCOMPARE(prompt.isVisible(), !closes);
    }

    void anEmptyMessageChangesNothing()
    {
        KQ_Login_WPrompt prompt;
        prompt.setMessage(QStringLiteral("first"));
        prompt.setMessage(QString());
        QCOMPARE(part<QLabel>(&prompt, "m_labelMsg")->text(), QStringLiteral("first"));

        auto window = openWindow();
        window->slotPromptMsg(QString());
        QVERIFY(!visiblePrompt());
    }

    // Minimising hides the window where the tray icon brings it back; on a desktop without a
    // tray it minimises, since nothing could.
    void minimiseHidesTheWindow_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }

    void minimiseHidesTheWindow()
    {
        QFETCH(bool, tray);
        KQ_Platform_TrayHost::setAnswer(tray ? 1 : 0);
        auto window = openWindow();
        QTest::mouseClick(part<QPushButton>(window.get(), "m_minbutton"), Qt::LeftButton);
        KQ_Platform_TrayHost::setAnswer(-1);
        QCOMPARE(window->isVisible(), !tray);
        QCOMPARE(window->isMinimized(), !tray);
    }

    void onlyTheTopPanelBesideTheTitleBarMovesTheWindow()
    {
        auto window = openWindow();
        const QPoint start = window->pos();
        QWidget* titleBar = part<QWidget>(window.get(), "KQ_Login_WTitleBar");
        const QPoint onTitle(2, titleBar->height() / 2);
        QTest::mousePress(titleBar, Qt::LeftButton, {}, onTitle);
        QTest::mouseMove(titleBar, onTitle + QPoint(30, 20));
        QTest::mouseRelease(titleBar, Qt::LeftButton, {}, onTitle + QPoint(30, 20));
        QCOMPARE(window->pos(), start);

        QWidget* panel = part<QWidget>(window.get(), "m_topWidget");
        const QPoint onPanel(10, panel->height() - 5);
        QTest::mousePress(panel, Qt::LeftButton, {}, onPanel);
        QTest::mouseMove(panel, onPanel + QPoint(30, 20));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, onPanel + QPoint(30, 20));
        QCOMPARE(window->pos(), start + QPoint(30, 20));
    }

    void destroyedWhileTheAccountFieldHasFocus()
    {
        // The field ends its editing while ~QWidget runs, when only the window's QWidget part is
        // left: the window's own slot (which hides the clear button) must not run on it.
        auto window = openWindow();
        QLineEdit* field = part<QLineEdit>(window.get(), "m_edtUserName");
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("29")); // edited: losing the focus ends the editing
        QWidget* clear = part<QWidget>(window.get(), "m_btnDelText");
        clear->show();
        bool finished = false;
        bool windowSlotRan = false;
        connect(field, &QLineEdit::editingFinished, field, [&] {
            finished = true;
            windowSlotRan = clear->isHidden();
        });
        window.reset();
        QVERIFY(finished);
        QVERIFY(!windowSlotRan);
    }

    void capsLockTipFollowsThePasswordField()
    {
        auto window = openWindow();
        QLabel* tip = part<QLabel>(window.get(), "m_labCpaLock");
        QLineEdit* account = part<QLineEdit>(window.get(), "m_edtUserName");
        QLineEdit* password = part<QLineEdit>(window.get(), "m_edtPassWord");
        account->setFocus();

        // Held down while the field gets the focus: not "on" yet.
        m_capsLock.locked = true;
        m_capsLock.held = true;
        password->setFocus();
        QVERIFY(!tip->isVisible());

        // Released: the key's release in the field shows the tip.
        m_capsLock.held = false;
        QTest::keyRelease(password, Qt::Key_CapsLock);
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("大写已锁定"));

        // Switched off: hidden at once.
        m_capsLock.locked = false;
        QTest::keyRelease(password, Qt::Key_CapsLock);
        QVERIFY(!tip->isVisible());

        // In the account field Caps Lock shows nothing.
        m_capsLock.locked = true;
        account->setFocus();
        QTest::keyRelease(account, Qt::Key_CapsLock);
        QVERIFY(!tip->isVisible());

        // Focusing the password field with Caps Lock on shows it, for 4 s from this showing.
        password->setFocus();
        QVERIFY(tip->isVisible());
        auto* tipTimer = window->findChild<QTimer*>(QStringLiteral("capsLockTipTimer"));
        QVERIFY(tipTimer);
        QVERIFY(tipTimer->isActive() && tipTimer->isSingleShot());
        QCOMPARE(tipTimer->interval(), 4000);
        tipTimer->setInterval(50);
        account->setFocus();
        password->setFocus();
        QVERIFY(tip->isVisible());
        QTRY_VERIFY(!tip->isVisible());
        QVERIFY(password->hasFocus());
    }

private:
    FakeCapsLock m_capsLock;
};

KQ_TEST_MAIN(TestLoginPrompts)

#include "tst_login_prompts.moc"
