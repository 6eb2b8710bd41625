// The password change: the eight rules as one table, the strength while typed and on leaving the
// field, the confirmation compared on every key, Return walking the fields, the result codes with
// their texts (and the remembered login dropped after a success), and the flicker.

#include "kq_common_instancemgr.h"
#include "kq_dialogdriver.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_platform_hotkey.h"
#include "kq_setting.h"
#include "kq_setting_wchangepsw.h"
#include "kq_setting_wpswtips.h"
#include "kq_testenv.h"
#include "xs_login.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace {

// The rules take the part before the @, "29100017", as the account and the whole string as the
// service number. rules_data spells "29100017" and "Q29100017q" out, so those rows have to change
// together with this value.
const char* const kServiceNumber = "29100017@ims.test";

// Accepts every registration without doing anything, so the tests reserve no system-wide key.
class QuietHotKey : public KQ_Platform_HotKey
{
public:
    bool registerHotKey(int, int) override { return true; }
    bool unregisterHotKey(int, int) override { return true; }
};

// The record and the login carry the same account. immediateRefusal signs in with exactly this
// account and password, and returnWalksTheFields later gives "Old_pass1" as the old password to
// the same backend.
QByteArray world()
{
    const QString account = QStringLiteral("+375291000017");
    return QJsonDocument(KqLocalSession::worldFrame(
                             {QJsonObject{{"account", account}, {"dept", "D1"}, {"name", "User"},
                                          {"serviceNumber", QLatin1String(kServiceNumber)}}},
                             {QJsonObject{{"account", account}, {"password", "Old_pass1"}}}))
        .toJson();
}

// The old, new and confirmation fields, in that order.
QList<QLineEdit*> edits(QWidget* dialog)
{
    // findChildren follows the object tree, which need not be the order on screen, so the fields
    // are sorted from top to bottom. The tests depend on index 0, 1 and 2 meaning old, new and
    // confirmation.
    QList<QLineEdit*> all = dialog->findChildren<QLineEdit*>();
    std::sort(all.begin(), all.end(), [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
    return all;
}

QString reversed(QString text)
{
    std::reverse(text.begin(), text.end());
    return text;
}

// Typing into a field as the user does (textEdited follows each key).
void showActive(QWidget* window)
{
    // Focus moves between fields only take full effect in an active window, so tests that check
    // the focus widget or the strength on leaving a field call this first.
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Replaces the whole content: with everything selected, the first key overwrites the old text. An
// empty text would send no key at all, so Backspace deletes the selection instead.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and they share one backend.
// immediateRefusal has to come first because it needs a session without sign-in; it then signs in
// for the tests below. returnWalksTheFields changes the password at the backend, so a later test
// can't count on "Old_pass1" being accepted.
class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed before the services and the settings model come up, so that any key registered
        // during their start goes to the quiet version.
        KQ_Platform_HotKey::setInstance(&m_hotKey);
        m_dataDir = KqLocalSession::startServices(world(), KqLocalSession::Services::Base);
        QVERIFY(!m_dataDir.isEmpty());
        KQ_Model_UISetting::getInstance();
    }

    // The hot key object is a member of this test, so the global pointer to it is withdrawn before
    // the test object is destroyed, and only once the services have stopped.
    void cleanupTestCase()
    {
        KqLocalSession::stop();
        KQ_Platform_HotKey::setInstance(nullptr);
    }

    // Before sign-in the service refuses at once: "修改密码失败" and OK comes back.
    void immediateRefusal()
    {
        // Has to exist before OK is clicked: it records the class name and the text of the prompt
        // that the click opens.
        KqDialogDriver driver;
        KQ_Setting_WChangePsw dialog;
        QList<QLineEdit*> fields = edits(&dialog);
        fields[0]->setText(QStringLiteral("Old_pass1"));
        fields[1]->setText(QStringLiteral("New_pass2"));
        // setText sends no textEdited and moves no focus, so the check of the new password is
        // called by hand. With its result in place, filling in the confirmation turns OK on.
        dialog.slotCkPswInvalid();
        fields[2]->setText(QStringLiteral("New_pass2"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("m_sureBtn"));
        QVERIFY(ok->isEnabled());
        ok->click();
        // Compared without waiting: the refusal has to open its prompt within click() itself.
        // Tests whose answer comes from the service use QTRY_COMPARE instead.
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_Setting_WPswPrompt")});
        QVERIFY(driver.texts.first().contains(QStringLiteral("修改密码失败")));
        QVERIFY(ok->isEnabled());
        QVERIFY(KqLocalSession::signIn(QStringLiteral("+375291000017"), QStringLiteral("Old_pass1")));
        KQ_Model_UISetting::getInstance()->setCurrentUser(QStringLiteral("291000017"));
        // Drops the calls recorded so far, so that later tests count only their own requests.
        KqLocalSession::takeCalls(QStringLiteral("XS_LoginService::modifyPassword"));
    }

    // "broken" is the text of the rule expected to be reported, empty if all rules hold; "classes"
    // is the value slotCkPswRule returns. A broken rule gives 0, but 0 alone does not prove one:
    // the underscore row has 0 classes and no broken rule.
    void rules_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("broken");
        QTest::addColumn<int>("classes");
        const QString old = QStringLiteral("Abcdefg1");
        const QString sn = QLatin1String(kServiceNumber);
        // Both limits are inclusive. The rows stand on each side of them: 7 and 8 characters, then
        // 3 + 29 = 32 and 3 + 30 = 33.
        QTest::newRow("7 characters") << old << "Xy1_abc" << "密码位数限制在8-32位之间" << 0;
        QTest::newRow("8 characters") << old << "Xy1zabcd" << "" << 3;
        QTest::newRow("32 characters") << old << QString(QStringLiteral("Xy1") + QString(29, QLatin1Char('z'))) << "" << 3;
        QTest::newRow("33 characters") << old << QString(QStringLiteral("Xy1") + QString(30, QLatin1Char('z'))) << "密码位数限制在8-32位之间" << 0;
        // A password equal to the account also contains it, yet the text for equality is expected,
        // so equality has to be decided before containment. The same holds for the whole service
        // number in the next row.
        QTest::newRow("the account") << old << "29100017" << "新密码不能与账号相同" << 0;
        QTest::newRow("the service number") << old << sn << "新密码不能与账号相同" << 0;
        QTest::newRow("the account before @ contained") << old << "Q29100017q" << "新密码不能包含账号" << 0;
        QTest::newRow("the service number reversed") << old << reversed(sn) << "新密码不能与账号的反序相同" << 0;
        // Every string contains the empty string, so an empty old password has to be reported
        // before the containment rule gets a chance to match.
        QTest::newRow("empty old password") << "" << "Xy1zabcd" << "旧密码不能为空" << 0;
        // The order matters here as well: "Abcdefg1" contains itself, but the text for equality
        // has to win. With "!" appended, only containment is left.
        QTest::newRow("equal to the old") << old << old << "新密码不能与旧密码相同" << 0;
        QTest::newRow("containing the old") << old << QString(old + QLatin1Char('!')) << "新密码不能包含旧密码" << 0;
        QTest::newRow("the old reversed") << old << reversed(old) << "新密码不能与旧密码的反序相同" << 0;
        // An underscore is allowed but counts for no class, whereas the "!" two rows further down
        // counts as the fourth.
        QTest::newRow("underscores only") << old << "________" << "" << 0;
        QTest::newRow("lower case only") << old << "xyzabcdq" << "" << 1;
        QTest::newRow("four classes") << old << "Xy1!abcd" << "" << 4;
        // Eight letters, upper and lower case, and still 0 classes: only A-Z and a-z count as
        // letters.
        QTest::newRow("letters beyond A-Z") << old << "ÄÖÜäöüßé" << "" << 0;
    }

    void rules()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, broken);
        QFETCH(int, classes);
        KQ_Setting_WChangePsw dialog;
        // Only the old password goes into its field. The new one is passed as the argument, so the
        // slot has to judge what it is given and not what the new field holds.
        edits(&dialog)[0]->setText(oldPassword);
        QCOMPARE(dialog.slotCkPswRule(newPassword), classes);
        // The reason is shown in two places, the label's tool tip and the tips window. Both have
        // to carry the same text, and both have to be empty when no rule is broken.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_newPswTipsLb"))->toolTip(), broken);
        QCOMPARE(dialog.tips()->text(), broken);
    }

    // The "typed" columns hold the state after the last key, the "left" columns the state once the
    // focus has gone to the confirmation. strengthOk is the verdict after leaving.
    void strengthTypedAndOnLeaving_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("typedType");
        QTest::addColumn<QString>("typedText");
        QTest::addColumn<QString>("leftType");
        QTest::addColumn<QString>("leftText");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("strengthOk");
        // One class is rated "weak" while typing but refused on leaving, with a reason. No class
        // at all, in the next row, is INVALID from the start and gives no reason.
        QTest::newRow("lower case only") << "xyzabcdq" << "weak" << "弱" << "INVALID" << "" << "密码太简单" << false;
        QTest::newRow("underscores only") << "________" << "INVALID" << "" << "INVALID" << "" << "" << false;
        // Two classes are the least that is accepted; three and four are rated alike.
        QTest::newRow("two classes") << "xyzabcd1" << "medium" << "中" << "medium" << "中" << "" << true;
        QTest::newRow("three classes") << "Xyzabcd1" << "strength" << "强" << "strength" << "强" << "" << true;
        QTest::newRow("four classes") << "Xyzabc1!" << "strength" << "强" << "strength" << "强" << "" << true;
        // "Xy1!" has all four classes, so this row shows that a broken rule outweighs the rating.
        QTest::newRow("too short") << "Xy1!" << "INVALID" << "" << "INVALID" << "" << "密码位数限制在8-32位之间" << false;
    }

    void strengthTypedAndOnLeaving()
    {
        QFETCH(QString, password);
        QFETCH(QString, typedType);
        QFETCH(QString, typedText);
        QFETCH(QString, leftType);
        QFETCH(QString, leftText);
        QFETCH(QString, tip);
        QFETCH(bool, strengthOk);
        KQ_Setting_WChangePsw dialog;
        showActive(&dialog);
        QList<QLineEdit*> fields = edits(&dialog);
        fields[0]->setText(QStringLiteral("Old_pass1"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_newPswTipsLb"));
        type(fields[1], password);
        QCOMPARE(label->property("type").toString(), typedType);
        QCOMPARE(label->text(), typedText);
        // Even a strong password is not accepted while it is being typed; the verdict falls only
        // when the field is left.
        QVERIFY(!dialog.isStrengthOk());
        fields[2]->setFocus();   // leaving the field
        QCOMPARE(label->property("type").toString(), leftType);
        QCOMPARE(label->text(), leftText);
        QCOMPARE(label->toolTip(), tip);
        QCOMPARE(dialog.isStrengthOk(), strengthOk);
        if (!tip.isEmpty())
            KqTest::saveScreenshot(&dialog, QStringLiteral("password-rule-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        // The confirmation now equals the new password in every row, so OK depends on the strength
        // alone.
        type(fields[2], password);
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("m_sureBtn"))->isEnabled(), strengthOk);
    }

    void editingOldPasswordRerunsTheRules()
    {
        KQ_Setting_WChangePsw dialog;
        dialog.show();
        QList<QLineEdit*> fields = edits(&dialog);
        // "zz" is merely an old password that "Xabcdefg1" does not contain, so the new one is
        // first rated "strength" with its three classes.
        type(fields[0], QStringLiteral("zz"));
        type(fields[1], QStringLiteral("Xabcdefg1"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_newPswTipsLb"));
        QCOMPARE(label->property("type").toString(), QStringLiteral("strength"));
        // Only the old field is edited here. "Xabcdefg1" contains "abcdefg1" from its second
        // character on, so the label of the untouched new field has to change.
        type(fields[0], QStringLiteral("abcdefg1"));
        QCOMPARE(label->property("type").toString(), QStringLiteral("INVALID"));
        QCOMPARE(label->toolTip(), QStringLiteral("新密码不能包含旧密码"));
    }

    // The old password edited after OK came on, so that the new one now contains it: OK goes off,
    // and neither a click on it nor Return in the confirmation sends anything.
    void aRuleBrokenByTheOldPasswordSendsNothing_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("OK clicked") << false;
        QTest::newRow("Return in the confirmation") << true;
    }

    void aRuleBrokenByTheOldPasswordSendsNothing()
    {
        QFETCH(bool, byReturn);
        KqDialogDriver driver;
        KQ_Setting_WChangePsw dialog;
        showActive(&dialog);
        QList<QLineEdit*> fields = edits(&dialog);
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("m_sureBtn"));
        // Clicking the next field takes the focus from the one before. The new password is thus
        // judged when the confirmation is clicked, and the matching confirmation then turns OK on.
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(fields[i], Qt::LeftButton);
            QTest::keyClicks(fields[i], i == 0 ? QStringLiteral("zz") : QStringLiteral("Xabcdefg1"));
        }
        QVERIFY(ok->isEnabled());
        // Empties the record, so that the count of 0 at the end covers only what happens after the
        // old password is changed.
        KqLocalSession::takeCalls(QStringLiteral("XS_LoginService::modifyPassword"));

        QTest::mouseClick(fields[0], Qt::LeftButton);
        fields[0]->selectAll();
        QTest::keyClicks(fields[0], QStringLiteral("abcdefg1"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_newPswTipsLb"))->toolTip(), QStringLiteral("新密码不能包含旧密码"));
        QVERIFY(!ok->isEnabled());
        if (byReturn) {
            QTest::mouseClick(fields[2], Qt::LeftButton);
            QTest::keyClick(fields[2], Qt::Key_Return);
        } else {
            // A disabled button emits no clicked(), so this click must have no effect.
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        // Gives a request or a prompt that comes late the time to show up; without the wait the
        // two checks below could pass too early.
        QTest::qWait(50);
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_LoginService::modifyPassword")).size(), 0);
        QVERIFY(driver.opened.isEmpty());
    }

    void confirmationComparedOnEveryKey()
    {
        KQ_Setting_WChangePsw dialog;
        dialog.show();
        QList<QLineEdit*> fields = edits(&dialog);
        fields[0]->setText(QStringLiteral("Old_pass1"));
        // The confirmation is filled in first, while the new password is still empty, so the
        // comparison starts out as "wrong".
        type(fields[2], QStringLiteral("Xyzabc1!"));
        auto* match = dialog.findChild<QLabel*>(QStringLiteral("m_ckNewPswTipsLb"));
        QCOMPARE(match->property("type").toString(), QStringLiteral("wrong"));
        fields[1]->setFocus();
        const QString target = QStringLiteral("Xyzabc1!");
        // The new password grows from "X" to "Xyzabc1!". The seven incomplete steps must not
        // match; only the eighth key, i == 7, makes the fields equal.
        for (int i = 0; i < target.size(); ++i) {
            QTest::keyClick(fields[1], target.at(i).toLatin1());
            // The comparison runs before the new text is rated: it sees the field as it stands.
            QCOMPARE(dialog.isMatchOk(), i == target.size() - 1);
        }
        QCOMPARE(match->property("type").toString(), QStringLiteral("right"));
        // An empty confirmation is neither right nor wrong, even though it differs from the new
        // password.
        type(fields[2], QString());
        QCOMPARE(match->property("type").toString(), QStringLiteral("normal"));
    }

    // Return: old -> new -> confirmation -> submit (only when match and strength hold); the keypad
    // Enter is not bound.
    void returnWalksTheFields()
    {
        KqDialogDriver driver;
        // Presses OK in the success prompt, so that the password dialog can go on and close.
        driver.answer(QStringLiteral("KQ_Setting_WPswPrompt"), [](QDialog* prompt) { KqDialogDriver::click(prompt, "m_sureBtn"); });
        // Created with new because WA_DeleteOnClose deletes the dialog; an object on the stack
        // would be destroyed twice. The QPointer turns null when that happens and so shows the
        // deletion.
        auto* dialog = new KQ_Setting_WChangePsw;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<KQ_Setting_WChangePsw> alive(dialog);
        showActive(dialog);
        QList<QLineEdit*> fields = edits(dialog);
        fields[0]->setFocus();
        QTest::keyClicks(fields[0], QStringLiteral("Old_pass1"));
        QTest::keyClick(fields[0], Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), fields[0]);
        QTest::keyClick(fields[0], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fields[1]);
        // Return moves on to the confirmation although this password is refused on leaving. The
        // refusal takes effect later: the fields match, but Return in the confirmation sends
        // nothing.
        QTest::keyClicks(fields[1], QStringLiteral("xyzabcdq"));   // one class: too simple
        QTest::keyClick(fields[1], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), fields[2]);
        QTest::keyClicks(fields[2], QStringLiteral("xyzabcdq"));
        QTest::keyClick(fields[2], Qt::Key_Return);
        QVERIFY(dialog->isMatchOk());
        QVERIFY(driver.opened.isEmpty());
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_LoginService::modifyPassword")).size(), 0);

        // Second attempt in the same dialog. The old password is still in its field, and moving
        // the focus to the confirmation has the new one judged again, this time with three
        // classes.
        fields[1]->setFocus();
        fields[1]->selectAll();
        QTest::keyClicks(fields[1], QStringLiteral("New_pass2"));
        fields[2]->setFocus();
        fields[2]->selectAll();
        QTest::keyClicks(fields[2], QStringLiteral("New_pass2"));
        QTest::keyClick(fields[2], Qt::Key_Return);
        // The answer comes from the service after Return has been handled, so the prompt is waited
        // for. The deletion of the dialog is waited for as well.
        QTRY_COMPARE(driver.opened, QStringList{QStringLiteral("KQ_Setting_WPswPrompt")});
        QVERIFY(driver.texts.first().contains(QStringLiteral("密码修改成功")));
        QTRY_VERIFY(!alive);
        // The backend took the new password; no password text reached its log.
        QVERIFY(!KqLocalSession::serviceLog(m_dataDir).isEmpty());
        // The two searches mean something only because the log was found not to be empty; an empty
        // text would pass them too.
        QVERIFY(!KqLocalSession::serviceLog(m_dataDir).contains(QStringLiteral("New_pass2")));
        QVERIFY(!KqLocalSession::serviceLog(m_dataDir).contains(QStringLiteral("Old_pass1")));
    }

    void resultCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "密码修改成功";
        QTest::newRow("1") << 1 << "旧密码不正确！";
        QTest::newRow("2") << 2 << "网络连接超时！";
        QTest::newRow("3") << 3 << "网络连接错误！";
        QTest::newRow("4") << 4 << "修改密码操作锁定，请10分钟后再试！";
        QTest::newRow("255") << 255 << "未知原因！";
        // 7 has no text of its own and gets the general failure text, the same one as the
        // immediate refusal.
        QTest::newRow("7") << 7 << "修改密码失败";
    }

    void resultCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QSharedPointer<KQ_Model_UISetting> model = KQ_Model_UISetting::getInstance();
        // The remembered login is set up for each row anew, because the row with code 0 clears it.
        model->slotsetRmbPsw(true);
        model->setAutoLogin(true);
        model->setPassword(QStringLiteral("Remembered1"));
        KqDialogDriver driver;
        KQ_Setting_WChangePsw dialog;
        dialog.show();
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("m_sureBtn"));
        // Switched off by hand, so that a failure code can be seen to switch it on again. The
        // result slot is then called directly, without a request to the service.
        ok->setEnabled(false);
        dialog.slotModPwdRst(ZELQ_ULONG(code));
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_Setting_WPswPrompt")});
        QVERIFY2(driver.texts.first().contains(text), qPrintable(driver.texts.first()));
        // Only code 0 accepts the dialog. Rejected is also what result() returns for a dialog that
        // is still open.
        QCOMPARE(dialog.result(), code == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(ok->isEnabled(), code != 0);
        // A success drops all three parts of the remembered login: both flags and the password.
        // Any other code has to leave them untouched.
        QCOMPARE(model->getRmbPsw(), code != 0);
        QCOMPARE(model->getAutoLogin(), code != 0);
        QCOMPARE(model->getPassword(), code != 0 ? QStringLiteral("Remembered1") : QString());
    }

    void wrongOldPasswordThroughTheService()
    {
        KqDialogDriver driver;
        KQ_Setting_WChangePsw dialog;
        dialog.show();
        QList<QLineEdit*> fields = edits(&dialog);
        // This old password breaks none of the dialog's own rules, so the request goes out and the
        // refusal has to come from the backend.
        fields[0]->setText(QStringLiteral("Wrong_old9"));
        fields[1]->setText(QStringLiteral("Other_pw3"));
        dialog.slotCkPswInvalid();
        fields[2]->setText(QStringLiteral("Other_pw3"));
        dialog.findChild<QPushButton*>(QStringLiteral("m_sureBtn"))->click();
        QTRY_COMPARE(driver.opened.size(), 1);
        QVERIFY(driver.texts.first().contains(QStringLiteral("旧密码不正确！")));
        // OK is on again, so the user can correct the old password and retry.
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("m_sureBtn"))->isEnabled());
    }

    // Ten "normal" and nine "changed" 50 ms apart (the first "normal" is the state the dialog is
    // already in, so it is no change); a second call prolongs a running flicker.
    void flicker()
    {
        KQ_Setting_WChangePsw dialog;
        QCOMPARE(dialog.property("STATUS").toString(), QStringLiteral("normal"));
        // Installed after the initial "normal" has been checked, so the list holds only the
        // changes made by the flicker.
        StatusRecorder recorder(&dialog);
        QElapsedTimer clock;
        clock.start();
        dialog.startFlicker();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.states.count(QStringLiteral("normal")), 9, 3000);
        // Nineteen settings have 18 gaps between them, so the run takes at least 18 * 50 = 900 ms.
        QVERIFY(clock.elapsed() >= 18 * 50);
        // Three more steps' time, to show that nothing follows the last "normal".
        QTest::qWait(150);
        QStringList expected;
        for (int i = 0; i < 9; ++i)
            expected << QStringLiteral("changed") << QStringLiteral("normal");
        QCOMPARE(recorder.states, expected);

        recorder.states.clear();
        dialog.startFlicker();
        QTest::qWait(220);
        // How many steps fit into 220 ms depends on the timer, so the count is read and not
        // assumed. Ten more "normal" have to follow the second call: with 2 before it, 12 in all,
        // more than the 9 of a single run.
        const int before = recorder.states.count(QStringLiteral("normal"));
        dialog.startFlicker();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.states.count(QStringLiteral("normal")), before + 10, 3000);
        QTest::qWait(150);
        QCOMPARE(recorder.states.count(QStringLiteral("normal")), before + 10);
        QCOMPARE(recorder.states.last(), QStringLiteral("normal"));
    }

    // The controller keeps one password window and shows it again.
    void controllerKeepsOneWindow()
    {
        QSharedPointer<KQ_Setting> setting = KQ_Setting::getInstance();
        setting->slotChangePsw();
        QPointer<KQ_Setting_WChangePsw> first = setting->changePswWindow();
        QVERIFY(first && first->isVisible());
        // Minimised first, so that the second call has to restore the same window and not merely
        // leave it visible.
        first->showMinimized();
        setting->slotChangePsw();
        QCOMPARE(setting->changePswWindow(), first.data());
        QVERIFY(!first->isMinimized());
        first->close();
        QTRY_VERIFY(!first);
        // Once closed, the window is gone for the controller too; it must not hand out a pointer
        // to a deleted one.
        QVERIFY(!setting->changePswWindow());
    }

private:
    // Needs no Q_OBJECT, since it only overrides a virtual method and has no signals or slots.
    class StatusRecorder : public QObject
    {
    public:
        explicit StatusRecorder(QWidget* watched) { watched->installEventFilter(this); }
        QStringList states;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The type is tested before the cast, which is valid only for this kind of event. Qt
            // sends the event after the property has been set, so reading it here gives the new
            // value.
            if (event->type() == QEvent::DynamicPropertyChange
                && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "STATUS")
                states << watched->property("STATUS").toString();
            // false passes the event on, so the dialog still handles its own property change.
            return false;
        }
    };

    // A member and not a local, because the global pointer set in initTestCase refers to it until
    // cleanupTestCase.
    QuietHotKey m_hotKey;
    QString m_dataDir;
};

KQ_TEST_MAIN(TestPassword)

#include "tst_setting_password.moc"
