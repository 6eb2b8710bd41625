// The login window's sign-in flow against the local service: the account sent with the country
// code, every failure explained, the time-out, Enter only where a login may start, the cancel
// button, the stored login options and the automatic login.

#include "kq_login_wmainframe.h"
#include "kq_login_wprompt.h"
#include "kq_loginworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_login.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace KqLoginWorld;

namespace {

// Key under which the local control withholds, releases or presets the login answer. The recorded
// operations use another form, "login(...)", so this string can't be used to search loginOps().
const QString kLoginOp = QStringLiteral("XS_LoginService::login");

// The argument goes straight to the window's constructor. With 0 a stored automatic login starts
// by itself, with 1 it does not, so tests that store that option and want a quiet window pass 1.
// The caller owns the window, which is destroyed when the test function returns.
std::unique_ptr<KQ_Login_WMainFrame> openWindow(int restartedAfterLogout = 0)
{
    auto window = std::make_unique<KQ_Login_WMainFrame>(restartedAfterLogout);
    window->show();
    return window;
}

QLineEdit* accountField(QWidget* w) { return part<QLineEdit>(w, "m_edtUserName"); }
QLineEdit* passwordField(QWidget* w) { return part<QLineEdit>(w, "m_edtPassWord"); }
QCheckBox* rememberBox(QWidget* w) { return part<QCheckBox>(w, "m_ckRememberPw"); }
QCheckBox* autoLoginBox(QWidget* w) { return part<QCheckBox>(w, "m_ckAutoLogin"); }
QPushButton* loginButton(QWidget* w) { return part<QPushButton>(w, "m_btnLogin"); }
QPushButton* cancelButton(QWidget* w) { return part<QPushButton>(w, "m_btnLogout"); }

// setText replaces whatever the window loaded from stored options. It emits textChanged but not
// textEdited, so this is not the same as typing with key events.
void fill(QWidget* window, const QString& account, const QString& password)
{
    accountField(window)->setText(account);
    passwordField(window)->setText(password);
}

// The opening bracket is part of the prefix, so only login calls count: "setCountryCode(+375)",
// "login(...)", "logout()" gives 1.
int loginCalls(const QStringList& ops)
{
    int calls = 0;
    for (const QString& op : ops)
        calls += op.startsWith(QLatin1String("login(")) ? 1 : 0;
    return calls;
}

// The form is back after an attempt: fields shown, login button usable.
bool formIsBack(KQ_Login_WMainFrame* window)
{
    // As the tests below show, loginState() is 0 before the first attempt, 1 during an attempt and
    // while its failure prompt is open, 2 after success and 3 once the form has returned. The
    // state alone is not enough here: the field and the button must be usable too.
    return window->loginState() == 3 && accountField(window)->isVisible() && loginButton(window)->isVisible()
        && loginButton(window)->isEnabled();
}

} // namespace

// Each test builds its own window, drives it through its child widgets and compares the recorded
// service calls. Where the moment of the answer matters, the test withholds it before clicking and
// releases it later.
class TestLoginSignIn : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. If start() fails, QTest skips that test's
    // body.
    void init()
    {
        QVERIFY(start());
    }

    void countryCodeGoesBeforeAnAccountWithoutPlus_data()
    {
        QTest::addColumn<QString>("storedCode");   // empty: none stored
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sentCode");
        QTest::addColumn<QString>("sentAccount");
        QTest::newRow("default code, digits") << "" << "291000001" << "+375" << "+375291000001";
        QTest::newRow("default code, with plus") << "" << "+375291000001" << "+375" << "+375291000001";
        QTest::newRow("stored code, digits") << "+7" << "9001234567" << "+7" << "+79001234567";
        // The account keeps its own +375 while the service is still given the stored +7, so the
        // two expected values differ on purpose.
        QTest::newRow("stored code, with plus") << "+7" << "+375291000002" << "+7" << "+375291000002";
        // A leading blank is not a plus, so the code goes in front of it: "+375" and " 291000001"
        // become "+375 291000001".
        QTest::newRow("blanks stay") << "" << " 291000001" << "+375" << "+375 291000001";
    }

    void countryCodeGoesBeforeAnAccountWithoutPlus()
    {
        QFETCH(QString, storedCode);
        QFETCH(QString, typed);
        QFETCH(QString, sentCode);
        QFETCH(QString, sentAccount);
        if (!storedCode.isEmpty()) {
            // The whole structure is read, changed in one field and written back, so the other
            // server settings survive. This happens before the window is built, so the code is in
            // place whenever the window reads it.
            RCSServerInfo info = KQ_Model_UISetting::getInstance()->getRCSServerInfo();
            info.countryCode = storedCode;
            KQ_Model_UISetting::getInstance()->slotsetRCSServerInfo(info);
        }
        auto window = openWindow();
        clearLoginOps();
        fill(window.get(), typed, QString::fromLatin1(Password));
        QTest::mouseClick(loginButton(window.get()), Qt::LeftButton);
        // The code is set right before the login, which sends the account as built, untrimmed.
        const QStringList ops = loginOps();
        const QStringList expected{QStringLiteral("setCountryCode(%1)").arg(sentCode),
                                   QStringLiteral("login(%1, <hidden>, 1, false, )").arg(sentAccount)};
        // Only the first two operations are compared, and in order. They are read straight after
        // the click without waiting, so the window has to make both calls while it handles the
        // click. A shorter list fails as well.
        QCOMPARE(ops.mid(0, 2), expected);
    }

    void failuresAreExplained_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("3 wrong account or password") << 3 << "账号或密码错误！";
        QTest::newRow("5 network") << 5 << "无法连接服务器，请检查网络！";
        QTest::newRow("11 too many attempts") << 11 << "登录过于频繁，请10分钟后重试！";
        // 7 and 42 have no text of their own; they must fall back to the same message as 5.
        QTest::newRow("7 read as network") << 7 << "无法连接服务器，请检查网络！";
        QTest::newRow("42 read as network") << 42 << "无法连接服务器，请检查网络！";
    }

    void failuresAreExplained()
    {
        QFETCH(int, reason);
        QFETCH(QString, text);
        // Presets the answer, so the attempt fails with this reason although the account and
        // password are valid ones. With 11, for example, the prompt must show the text for too
        // many attempts.
        XS_LocalControl::instance()->setNextResult(kLoginOp, reason);
        auto window = openWindow();
        fill(window.get(), account(1), QString::fromLatin1(Password));
        clearLoginOps();
        QTest::mouseClick(loginButton(window.get()), Qt::LeftButton);
        QTRY_VERIFY(visiblePrompt());
        QCOMPARE(promptText(visiblePrompt()), text);
        // The attempt is called off at the service; the form waits for the prompt.
        QTRY_VERIFY(loginOps().contains(QStringLiteral("logout()")));
        // State 1 with the prompt open means the attempt is not over for the form: the fields stay
        // hidden until the prompt is closed.
        QCOMPARE(window->loginState(), 1);
        QVERIFY(!accountField(window.get())->isVisible());
    }

    void theWorldDecidesTheReason_data()
    {
        QTest::addColumn<int>("who");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << 1 << "nope" << "账号或密码错误！";
        // The password is right here, so the text can only come from the service's answer for this
        // account.
        QTest::newRow("locked account") << 9 << Password << "登录过于频繁，请10分钟后重试！";
    }

    void theWorldDecidesTheReason()
    {
        QFETCH(int, who);
        QFETCH(QString, password);
        QFETCH(QString, text);
        auto window = openWindow();
        fill(window.get(), account(who), password);
        QTest::mouseClick(loginButton(window.get()), Qt::LeftButton);
        QTRY_VERIFY(visiblePrompt());
        QCOMPARE(promptText(visiblePrompt()), text);
    }

    void reasonZeroWaitsForTheTimeOut()
    {
        // Without an answer nothing but the time-out can end the attempt. The short interval is
        // set before the click so that this attempt already runs with it.
        XS_LocalControl::instance()->withhold(kLoginOp);
        auto window = openWindow();
        window->setLoginTimeoutInterval(200);
        fill(window.get(), account(1), QString::fromLatin1(Password));
        QTest::mouseClick(loginButton(window.get()), Qt::LeftButton);
        // Cleared after the click, so the login itself is gone from the list and the comparison
        // below can demand exactly one logout.
        clearLoginOps();
        // A report with reason 0 is not a failure: nothing is shown and the attempt goes on.
        window->slotUserStatusChanged(3, 0, 0);
        QVERIFY(!visiblePrompt());
        // The check before this one is immediate; this one polls until the 200 ms are over. The
        // time-out text then proves that the report with reason 0 did not stop the timer.
        QTRY_VERIFY(visiblePrompt());
        QCOMPARE(promptText(visiblePrompt()), QStringLiteral("连接服务器超时，请稍后重试！"));
        QCOMPARE(loginOps(), QStringList{QStringLiteral("logout()")});
        // The service's late answer does not touch the form any more.
        XS_LocalControl::instance()->releaseAll();
        // Something that must not happen can't be polled for, since a QTRY check would pass at
        // once. A fixed wait gives the late answer time to arrive first.
        QTest::qWait(50);
        QCOMPARE(window->loginState(), 1);
    }

    // Each row leaves just one field empty, so the text shows which check stopped the login.
    void emptyFieldsArePromptedAndNothingStarts_data()
    {
        QTest::addColumn<QString>("typedAccount");
        QTest::addColumn<QString>("typedPassword");
        QTest::addColumn<QString>("text");
        QTest::newRow("no account") << "" << "pw" << "账号不能为空!";
        QTest::newRow("no password") << "291000001" << "" << "密码不能为空!";
    }

    void emptyFieldsArePromptedAndNothingStarts()
    {
        QFETCH(QString, typedAccount);
        QFETCH(QString, typedPassword);
        QFETCH(QString, text);
        auto window = openWindow();
        fill(window.get(), typedAccount, typedPassword);
        clearLoginOps();
        QTest::keyClick(passwordField(window.get()), Qt::Key_Return);
        QVERIFY(visiblePrompt());
        QCOMPARE(promptText(visiblePrompt()), text);
        QCOMPARE(loginCalls(loginOps()), 0);
        // Closing it changes nothing: no attempt ran.
        QTest::keyClick(visiblePrompt(), Qt::Key_Enter);
        QVERIFY(!visiblePrompt());
        QTest::qWait(50);
        // State 0, not 3: closing this prompt must not run the form's return, which belongs to a
        // failed attempt.
        QCOMPARE(window->loginState(), 0);
        QVERIFY(accountField(window.get())->isVisible());
    }

    // One window goes through the states 0, 1, 3, 1 and 2, with Enter tried in each. The call
    // count may rise only in states 0 and 3, so it ends at 2.
    void enterLogsInOnlyBeforeAndBetweenAttempts()
    {
        XS_LocalControl* control = XS_LocalControl::instance();
        control->withhold(kLoginOp);
        auto window = openWindow();
        // The wrong password makes the withheld answer a failure once it is released.
        fill(window.get(), account(1), QStringLiteral("wrong"));
        clearLoginOps();

        // State 0: Enter logs in.
        QTest::keyClick(passwordField(window.get()), Qt::Key_Return);
        QCOMPARE(loginCalls(loginOps()), 1);
        QCOMPARE(window->loginState(), 1);
        // State 1: nothing, however often.
        QTest::keyClick(window.get(), Qt::Key_Return);
        QTest::keyClick(window.get(), Qt::Key_Enter);
        QCOMPARE(loginCalls(loginOps()), 1);

        // The failure prompt waits: still nothing.
        control->release(kLoginOp);
        QTRY_VERIFY(visiblePrompt());
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(loginCalls(loginOps()), 1);
        // The form comes back only once the prompt is closed (Enter closes it as OK does).
        QTest::qWait(100);
        // The answer has long arrived and the 100 ms have passed, yet the state is still 1, so the
        // form does not return by itself behind the open prompt.
        QCOMPARE(window->loginState(), 1);
        QTest::keyClick(visiblePrompt(), Qt::Key_Return);
        QVERIFY(!visiblePrompt());
        // While it returns: nothing.
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(loginCalls(loginOps()), 1);
        QTRY_VERIFY_WITH_TIMEOUT(formIsBack(window.get()), 5000);

        // State 3: Enter logs in again, and this time it succeeds.
        passwordField(window.get())->setText(QString::fromLatin1(Password));
        // Created only after the failed attempt, so it counts the second attempt alone. That
        // attempt is answered with no further release, so the test relies on the earlier release
        // having lifted the withholding.
        QSignalSpy results(window.get(), &KQ_Login_WMainFrame::sigloginsuccess);
        QTest::keyClick(passwordField(window.get()), Qt::Key_Return);
        QCOMPARE(loginCalls(loginOps()), 2);
        QTRY_COMPARE(window->loginState(), 2);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.at(0).at(0).toInt(), 0);
        QVERIFY(!window->isVisible());
        // State 2: nothing.
        QTest::keyClick(window.get(), Qt::Key_Return);
        QCOMPARE(loginCalls(loginOps()), 2);
    }

    void cancelIsUsableOnlyAfterTheAnimation()
    {
        XS_LocalControl::instance()->withhold(kLoginOp);
        auto window = openWindow();
        fill(window.get(), account(1), QString::fromLatin1(Password));
        QTest::mouseClick(loginButton(window.get()), Qt::LeftButton);
        clearLoginOps();
        QPushButton* cancel = cancelButton(window.get());
        QVERIFY(cancel->isVisible());
        // Checked right after the click, while the animation still runs; the next line polls until
        // the button becomes usable.
        QVERIFY(!cancel->isEnabled());
        QTRY_VERIFY(cancel->isEnabled());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QCOMPARE(loginOps(), QStringList{QStringLiteral("logout()")});
        // Disabled at once, so a second click can't send another logout while the form returns.
        // Unlike a failure, a cancelled attempt reaches state 3 without a prompt.
        QVERIFY(!cancel->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(formIsBack(window.get()), 3000);
        // The called-off attempt's answer changes nothing.
        XS_LocalControl::instance()->releaseAll();
        QTest::qWait(50);
        QVERIFY(!visiblePrompt());
        QCOMPARE(window->loginState(), 3);
    }

    // The rule is that automatic login needs a remembered password. Ticking automatic login ticks
    // both boxes and unticking remember clears both, but ticking remember alone leaves automatic
    // login off.
    void rememberAndAutomaticLoginAreCoupledByClicks()
    {
        auto window = openWindow();
        QCheckBox* remember = rememberBox(window.get());
        QCheckBox* autoLogin = autoLoginBox(window.get());
        QTest::mouseClick(autoLogin, Qt::LeftButton);
        QVERIFY(autoLogin->isChecked());
        QVERIFY(remember->isChecked());
        QTest::mouseClick(remember, Qt::LeftButton);
        QVERIFY(!remember->isChecked());
        QVERIFY(!autoLogin->isChecked());
        QTest::mouseClick(remember, Qt::LeftButton);
        QVERIFY(remember->isChecked());
        QVERIFY(!autoLogin->isChecked());
    }

    void storedOptionsDoNotCouple()
    {
        QVERIFY(rememberAtService({account(1)}));
        // Stores remember off and automatic login on, a pair that clicking can't produce. The
        // window must show it as stored; it is opened with 1 so that no login starts meanwhile.
        writeUserLogin(account(1), false, true);
        auto window = openWindow(1);
        QVERIFY(autoLoginBox(window.get())->isChecked());
        QVERIFY(!rememberBox(window.get())->isChecked());
    }

    void successStoresTheLoginOptions_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("autoLogin");
        QTest::newRow("remember") << true << false;
        QTest::newRow("remember and log in by itself") << true << true;
        QTest::newRow("neither") << false << false;
    }

    void successStoresTheLoginOptions()
    {
        QFETCH(bool, remember);
        QFETCH(bool, autoLogin);
        // A password kept from an earlier sign-in.
        writeUserLogin(account(2), true, false, QStringLiteral("earlier"));
        auto window = openWindow();
        // Typed without the country code, while the options are looked up below under the full
        // account.
        fill(window.get(), QStringLiteral("291000002"), QString::fromLatin1(Password));
        // setChecked emits toggled but not clicked, so the coupling tested above stays out of the
        // way and each row keeps its own pair of values.
        rememberBox(window.get())->setChecked(remember);
        autoLoginBox(window.get())->setChecked(autoLogin);
        QSignalSpy results(window.get(), &KQ_Login_WMainFrame::sigloginsuccess);
        QTest::mouseClick(loginButton(window.get()), Qt::LeftButton);
        QTRY_COMPARE(results.size(), 1);
        QCOMPARE(results.at(0).at(0).toInt(), 0);

        const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
        // The signed-in account's own file holds the options.
        QVERIFY(setting->openUserIfExists(account(2)));
        QCOMPARE(setting->getRmbPsw(), remember);
        QCOMPARE(setting->getAutoLogin(), autoLogin);
        // Unticked, no password stays stored, not even the earlier one; nor at the service.
        QCOMPARE(setting->getPassword(), remember ? QString::fromLatin1(Password) : QString());
        // QString() equals any empty string in this comparison, so the service may return a null
        // or an empty one for a forgotten password.
        QCOMPARE(XS_LoginFactory::getService()->getSavedUser(account(2)), remember ? QString::fromLatin1(Password) : QString());
    }

    void automaticLoginStartsShortlyAfterTheWindowOpens_data()
    {
        QTest::addColumn<int>("restarted");
        QTest::addColumn<bool>("storedAutoLogin");
        QTest::addColumn<bool>("logsIn");
        QTest::newRow("stored, fresh start") << 0 << true << true;
        QTest::newRow("stored, after logout_login") << 1 << true << false;
        QTest::newRow("not stored") << 0 << false << false;
    }

    void automaticLoginStartsShortlyAfterTheWindowOpens()
    {
        QFETCH(int, restarted);
        QFETCH(bool, storedAutoLogin);
        QFETCH(bool, logsIn);
        QVERIFY(rememberAtService({account(3)}));
        writeUserLogin(account(3), true, storedAutoLogin, QString::fromLatin1(Password));
        auto window = openWindow(restarted);
        QCOMPARE(autoLoginBox(window.get())->isChecked(), storedAutoLogin);
        // Holds in all rows: the password is filled in even where no login may start, so a missing
        // login is not due to an empty form.
        QCOMPARE(passwordField(window.get())->text(), QString::fromLatin1(Password));
        // Never while the window is being built.
        QCOMPARE(loginCalls(loginOps()), 0);
        if (logsIn) {
            QTRY_COMPARE(loginCalls(loginOps()), 1);
            QTRY_COMPARE(window->loginState(), 2);
        } else {
            // Has to be longer than the window's delay before an automatic login; with a shorter
            // wait the two checks below would pass without proving anything.
            QTest::qWait(300);
            QCOMPARE(loginCalls(loginOps()), 0);
            QCOMPARE(window->loginState(), 0);
        }
    }
};

KQ_TEST_MAIN(TestLoginSignIn)

#include "tst_login_signin.moc"
