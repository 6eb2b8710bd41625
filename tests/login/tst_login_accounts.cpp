// Remembered accounts in the login window: at most five, cut at the comma, filtered while
// typing, walked with the keyboard, chosen with their remembered password, and deleted with or
// without their local folders (also the one earlier versions filled under the service number),
// which never reaches past a link.

#include "kq_common_filesystem.h"
#include "kq_login_wmainframe.h"
#include "kq_login_wuserlist.h"
#include "kq_login_wuserlistitem.h"
#include "kq_loginworld.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_login.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

using namespace KqLoginWorld;

namespace {

// The caller owns the window. It is made active because some tests check keyboard focus, which a
// widget has only in the active window.
std::unique_ptr<KQ_Login_WMainFrame> openWindow()
{
    auto window = std::make_unique<KQ_Login_WMainFrame>(1);
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
}

QLineEdit* accountField(QWidget* w) { return part<QLineEdit>(w, "m_edtUserName"); }
QLineEdit* passwordField(QWidget* w) { return part<QLineEdit>(w, "m_edtPassWord"); }

// The open drop-down list (closed ones wait for their deletion), or null.
KQ_Login_WUserList* openList(QWidget* window)
{
    for (KQ_Login_WUserList* list : window->findChildren<KQ_Login_WUserList*>()) {
        if (list->isVisible())
            return list;
    }
    return nullptr;
}

// A null list gives no texts, so a test expecting no rows passes whether the list is closed or
// open and empty.
QStringList rowTexts(KQ_Login_WUserList* list)
{
    QStringList texts;
    if (list) {
        for (KQ_Login_WUserListItem* row : list->rows())
            texts << row->text();
    }
    return texts;
}

// The list must not be null. The text is compared whole, and rows show the account without its
// comma part, so pass "+375291000003" and not the full entry.
KQ_Login_WUserListItem* rowOf(KQ_Login_WUserList* list, const QString& account)
{
    for (KQ_Login_WUserListItem* row : list->rows()) {
        if (row->text() == account)
            return row;
    }
    return nullptr;
}

// Call this while no list is open; callers check openList() first. The result is null when no list
// is visible after the click.
KQ_Login_WUserList* clickArrow(QWidget* window)
{
    QTest::mouseClick(part<QPushButton>(window, "m_btnDown"), Qt::LeftButton);
    return openList(window);
}

// Deletes the account through its row, answering the prompt; returns the question asked.
QString deleteThroughRow(QWidget* window, const QString& account, bool accept, bool tick)
{
    KQ_Login_WUserList* list = openList(window);
    if (!list)
        list = clickArrow(window);
    // A missing list or row gives an empty string, the same as a prompt that never came, so
    // callers expecting a question check that the result is not empty.
    KQ_Login_WUserListItem* row = list ? rowOf(list, account) : nullptr;
    if (!row)
        return QString();
    // Built before the click, because the prompt is answered while mouseClick() is still running.
    // That is why the question can be read straight after it.
    DeletePromptAnswer answer(accept, tick);
    QTest::mouseClick(row->findChild<QPushButton*>(QStringLiteral("m_btnDelete")), Qt::LeftButton);
    return answer.question;
}

} // namespace

// Checks the window, the service's list and the folders on disk against each other. Tests that
// open the window first fill the service and the local settings, since the window takes its first
// account and password as it opens.
class TestLoginAccounts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test runs this before each test function and each data row, so no row inherits
        // accounts or folders from the one before. If it fails, that row's test body is skipped.
        QVERIFY(start());
    }

    void atMostFiveAccountsCutAtTheComma()
    {
        // Seven entries, two more than the list shows, with a comma part on the first and third.
        const QStringList entries = {account(1) + QStringLiteral(",alpha"), account(2), account(3) + QStringLiteral(",beta"),
                                     account(4), account(5), account(6), account(7)};
        QVERIFY(rememberAtService(entries));
        QCOMPARE(savedAtService(), entries);
        auto window = openWindow();
        // At the start the field gets the first entry as the service gives it.
        QCOMPARE(accountField(window.get())->text(), entries.first());

        KQ_Login_WUserList* list = clickArrow(window.get());
        QVERIFY(list);
        QCOMPARE(rowTexts(list), (QStringList{account(1), account(2), account(3), account(4), account(5)}));
        // Choosing an entry with a comma puts only the account in the field, and closes the list.
        QTest::mouseClick(rowOf(list, account(3)), Qt::LeftButton);
        QCOMPARE(accountField(window.get())->text(), account(3));
        QVERIFY(!openList(window.get()));

        // After a deletion the list again holds the first five the service now has.
        QVERIFY(!deleteThroughRow(window.get(), account(2), true, false).isEmpty());
        // The list may still be open after the deletion. It is then closed with one click, so that
        // the next click opens a list filled anew.
        KQ_Login_WUserList* again = openList(window.get());
        if (again)
            QTest::mouseClick(part<QPushButton>(window.get(), "m_btnDown"), Qt::LeftButton);
        again = clickArrow(window.get());
        // With account 2 gone, account 6 moves up into the fifth place and account 7 stays hidden.
        QCOMPARE(rowTexts(again), (QStringList{account(1), account(3), account(4), account(5), account(6)}));
    }

    void listFitsItsRows_data()
    {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<QSize>("size");
        // Each row adds 30 to a base of 10: one row gives 40, two give 70, four give 130. Growth
        // ends at five rows with 160, so seven rows have the same height and scroll.
        QTest::newRow("1") << 1 << QSize(240, 40);
        QTest::newRow("2") << 2 << QSize(240, 70);
        QTest::newRow("4") << 4 << QSize(240, 130);
        QTest::newRow("5 scroll") << 5 << QSize(240, 160);
        QTest::newRow("7 scroll") << 7 << QSize(240, 160);
    }

    void listFitsItsRows()
    {
        QFETCH(int, accounts);
        QFETCH(QSize, size);
        QStringList entries;
        for (int i = 1; i <= accounts; ++i)
            entries << account(i);
        std::unique_ptr<KQ_Login_WUserList> list(new KQ_Login_WUserList);
        list->setAccounts(entries);
        // All seven accounts get a row here, so the limit of five is applied by whoever calls
        // setAccounts(), not by the list.
        QCOMPARE(list->rows().size(), accounts);
        QCOMPARE(list->size(), size);
    }

    void deletedRowsGoAndTheListShrinks()
    {
        std::unique_ptr<KQ_Login_WUserList> list(new KQ_Login_WUserList);
        list->setAccounts({account(1), account(2), account(3), account(4), account(5)});
        QSignalSpy asked(list.get(), &KQ_Login_WUserList::sigDelectUser);
        QSignalSpy closing(list.get(), &KQ_Login_WUserList::sigCloseUserList);
        // Removal takes two steps: the row's button reports the account through sigDelectUser,
        // then removeDeletedRow() takes the row out and shrinks the list.
        const auto remove = [&](int index) {
            // Rows keep their first index: the row is found by it.
            for (KQ_Login_WUserListItem* row : list->rows()) {
                if (row->index() == index)
                    row->delBtnClicked();
            }
            list->removeDeletedRow();
        };
        remove(1);
        QCOMPARE(asked.last().at(0).toString(), account(2));
        QCOMPARE(rowTexts(list.get()), (QStringList{account(1), account(3), account(4), account(5)}));
        QCOMPARE(list->size(), QSize(240, 130));
        // Index 3 is still account 4, although that row now stands third after account 2 went.
        // Looking it up by position would remove account 5 instead.
        remove(3);
        QCOMPARE(rowTexts(list.get()), (QStringList{account(1), account(3), account(5)}));
        QCOMPARE(list->size(), QSize(240, 100));
        // Indexes 0 and 2 are accounts 1 and 3, which leaves account 5 alone with its first index,
        // 4.
        remove(0);
        remove(2);
        QCOMPARE(list->size(), QSize(240, 40));
        // The list asks to be closed when its last row goes, not before, and does so once.
        QVERIFY(closing.isEmpty());
        remove(4);
        QVERIFY(list->rows().isEmpty());
        QCOMPARE(closing.size(), 1);
    }

    // The service's entry goes whenever the prompt is accepted; the local folder goes only if the
    // box was ticked as well. The cancelled row has its box ticked to show that the tick alone
    // deletes nothing.
    void deleteAnAccount_data()
    {
        QTest::addColumn<int>("who");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("tick");
        QTest::newRow("the shown one, box ticked") << 1 << true << true;
        QTest::newRow("another one, box not ticked") << 2 << true << false;
        QTest::newRow("cancelled with the box ticked") << 2 << false << true;
    }

    void deleteAnAccount()
    {
        QFETCH(int, who);
        QFETCH(bool, accept);
        QFETCH(bool, tick);
        // Account 1 is the latest sign-in, so it is the one shown when the window opens. That
        // makes "who" 1 the account in the field and 2 another one.
        QVERIFY(rememberAtService({account(1), account(2)}));
        writeUserLogin(account(1), true, false, QString::fromLatin1(Password));
        writeUserLogin(account(2), true, false, QString::fromLatin1(Password));
        auto window = openWindow();
        QCOMPARE(accountField(window.get())->text(), account(1));
        QCOMPARE(passwordField(window.get())->text(), QString::fromLatin1(Password));

        const QString question = deleteThroughRow(window.get(), account(who), accept, tick);
        QCOMPARE(question, QStringLiteral("确定删除账号") + account(who));
        // For account 2 accepted without the tick, the service no longer has the entry, while
        // user.ini and its folder are still there.
        QCOMPARE(savedAtService().contains(account(who)), !accept);
        QCOMPARE(QFile::exists(userFolder(account(who)) + QStringLiteral("/user.ini")), !(accept && tick));
        QCOMPARE(QDir(userFolder(account(who))).exists(), !(accept && tick));
        // The other account keeps everything.
        const QString other = account(who == 1 ? 2 : 1);
        QVERIFY(savedAtService().contains(other));
        QVERIFY(QFile::exists(userFolder(other) + QStringLiteral("/user.ini")));
        // Only deleting the account in the field clears the form.
        const bool cleared = accept && who == 1;
        QCOMPARE(accountField(window.get())->text(), cleared ? QString() : account(1));
        QCOMPARE(passwordField(window.get())->text(), cleared ? QString() : QString::fromLatin1(Password));
    }

    void aRefusedDeletionKeepsTheFolder()
    {
        QVERIFY(rememberAtService({account(1), account(2)}));
        writeUserLogin(account(2), true, false, QString::fromLatin1(Password));
        auto window = openWindow();
        // Opened before the service forgets account 2, so its row is still there to be clicked.
        KQ_Login_WUserList* list = clickArrow(window.get());
        QVERIFY(list);
        // Forgotten behind the window's back: the service refuses the window's deletion.
        QCOMPARE(XS_LoginFactory::getService()->deleteSavedUser(account(2)), 0);
        QVERIFY(!deleteThroughRow(window.get(), account(2), true, true).isEmpty());
        // The prompt was accepted with the box ticked, yet the folder stays: local data goes only
        // after the service has agreed to the deletion.
        QVERIFY(QFile::exists(userFolder(account(2)) + QStringLiteral("/user.ini")));
        // The window's accounts follow the service all the same.
        KQ_Login_WUserList* again = openList(window.get());
        if (!again)
            again = clickArrow(window.get());
        QCOMPARE(rowTexts(again), QStringList{account(1)});
        QCOMPARE(accountField(window.get())->text(), account(1));
    }

    void deletingAFolderNeverFollowsALink()
    {
        QVERIFY(rememberAtService({account(1), account(2)}));
        writeUserLogin(account(1), false, false);
        // Account 3 is not remembered at the service; its folder serves as the target of a link.
        // Account 2 gets no settings of its own, because the link made below needs that path to be
        // free.
        writeUserLogin(account(3), false, false);
        // Account 1's folder holds a link to a folder outside; account 2's folder is a link to
        // account 3's folder.
        const QString outside = KqTest::tempRoot() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        // Opening the file for writing creates it; its being there is all that is checked later.
        QFile keep(outside + QStringLiteral("/keep.txt"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        QVERIFY(QFile::link(outside, userFolder(account(1)) + QStringLiteral("/shared")));
        QVERIFY(QFile::link(userFolder(account(3)), userFolder(account(2))));

        auto window = openWindow();
        QVERIFY(!deleteThroughRow(window.get(), account(1), true, true).isEmpty());
        // The folder is gone together with the link inside it, while the file the link led to is
        // still there.
        QVERIFY(!QFileInfo::exists(userFolder(account(1))));
        QVERIFY(QFile::exists(outside + QStringLiteral("/keep.txt")));

        QVERIFY(!deleteThroughRow(window.get(), account(2), true, true).isEmpty());
        // exists() follows a link and is false for one whose target is gone. Asking isSymLink()
        // too shows that the link itself was removed.
        QVERIFY(!QFileInfo(userFolder(account(2))).isSymLink());
        QVERIFY(!QFileInfo::exists(userFolder(account(2))));
        QVERIFY(QFile::exists(userFolder(account(3)) + QStringLiteral("/user.ini")));
    }

    void deletingTakesTheServiceNumbersFolderAlong_data()
    {
        QTest::addColumn<QString>("countryCode");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<QString>("kept");
        // The service number is the account without its country code. "+375291000001" without the
        // default "+375" is "291000001"; without "+37529", as in the next row, it is "1000001".
        QTest::newRow("login's country code") << "" << true << "291000001" << "";
        QTest::newRow("server settings' country code") << "+37529" << true << "1000001" << "291000001";
        QTest::newRow("box not ticked") << "" << false << "" << "291000001";
    }

    // Earlier versions kept the avatars under the service number: that folder is the account's too.
    void deletingTakesTheServiceNumbersFolderAlong()
    {
        QFETCH(QString, countryCode);
        QFETCH(bool, tick);
        QFETCH(QString, gone);
        QFETCH(QString, kept);
        // Stored before the window is opened and the deletion made; start() has removed any
        // earlier value, so an empty column leaves the default in force.
        if (!countryCode.isEmpty())
            KQ_Model_UISetting::getInstance()->getAppSettings()->setValue(QStringLiteral("RCS_ServerSet/CountryCode"), countryCode);
        QVERIFY(rememberAtService({account(1), account(2)}));
        writeUserLogin(account(1), false, false);
        const QString userconf = getAppDataDirPath() + QStringLiteral("/Userconf/");
        // Both possible folders are made for each data row, so taking the wrong one along would
        // show.
        for (const QString& name : {QStringLiteral("291000001"), QStringLiteral("1000001")}) {
            QVERIFY(QDir().mkpath(userconf + name));
            QFile avatar(userconf + name + QStringLiteral("/defaultAvate.png"));
            QVERIFY(avatar.open(QIODevice::WriteOnly));
        }
        auto window = openWindow();
        QVERIFY(!deleteThroughRow(window.get(), account(1), true, tick).isEmpty());
        // Removed before the comparisons, because a failed one returns from the function at once.
        KQ_Model_UISetting::getInstance()->getAppSettings()->remove(QStringLiteral("RCS_ServerSet/CountryCode"));
        QCOMPARE(QFileInfo::exists(userFolder(account(1))), !tick);
        // An empty name means there is nothing to check. Without this condition the path would be
        // "Userconf" itself, which still exists.
        if (!gone.isEmpty())
            QVERIFY(!QFileInfo::exists(userconf + gone));
        if (!kept.isEmpty())
            QVERIFY(QFile::exists(userconf + kept + QStringLiteral("/defaultAvate.png")));
    }

    void typingOffersTheMatchingAccounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("part of a number") << "00002" << QStringList{account(2)};
        QTest::newRow("common part") << "2910000" << QStringList{account(1), account(2), account(3)};
        // The typed text is looked for in the whole entry, including the part after the comma that
        // the row does not show. Case counts, so "ab" finds nothing in the next row.
        QTest::newRow("text after the comma") << "Ab" << QStringList{account(3)};
        QTest::newRow("other case") << "ab" << QStringList{};
    }

    void typingOffersTheMatchingAccounts()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, rows);
        QVERIFY(rememberAtService({account(1), account(2), account(3) + QStringLiteral(",Ab")}));
        auto window = openWindow();
        // The field opens with account 1 in it; without clearing, the typed text would be added to
        // that number.
        accountField(window.get())->clear();
        QTest::keyClicks(accountField(window.get()), typed);
        QCOMPARE(rowTexts(openList(window.get())), rows);
    }

    void enterChoosesTheFirstOfAllAccounts()
    {
        const QStringList entries = {account(1) + QStringLiteral(",alpha"), account(2), account(3)};
        QVERIFY(rememberAtService(entries));
        auto window = openWindow();
        accountField(window.get())->clear();
        // The filter leaves account 3 as the only row. The first row and the first remembered
        // account therefore differ, and the check after Enter can tell which was taken.
        QTest::keyClicks(accountField(window.get()), QStringLiteral("00003"));
        QCOMPARE(rowTexts(openList(window.get())), QStringList{account(3)});
        QTest::keyClick(accountField(window.get()), Qt::Key_Return);
        // Enter puts in the whole entry with its ",alpha", while a click on a row puts in the
        // account alone.
        QCOMPARE(accountField(window.get())->text(), entries.first());
        QVERIFY(!openList(window.get()));
        // Enter chose; it did not log in.
        QCOMPARE(window->loginState(), 0);
    }

    void theKeyboardWalksTheList()
    {
        QVERIFY(rememberAtService({account(1), account(2), account(3)}));
        writeUserLogin(account(1), true, false, QString::fromLatin1(Password));
        auto window = openWindow();
        QLineEdit* field = accountField(window.get());
        QCOMPARE(passwordField(window.get())->text(), QString::fromLatin1(Password));
        KQ_Login_WUserList* list = clickArrow(window.get());
        QVERIFY(list);
        // Opening the list leaves the focus in the field, so the first Down key starts from there.
        QVERIFY(field->hasFocus());

        // Keys go to whichever widget has the focus at that moment, because walking moves it from
        // the field to the rows and back.
        const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        press(Qt::Key_Down);   // from the field: the first row, previewed
        QCOMPARE(QApplication::focusWidget(), list->rows().at(0));
        QCOMPARE(field->text(), account(1));
        // A preview changes the account and empties the password, even for account 1, whose
        // password was filled in when the window opened.
        QVERIFY(passwordField(window.get())->text().isEmpty());
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(field->text(), account(3));
        press(Qt::Key_Down);   // the last row stays
        QCOMPARE(QApplication::focusWidget(), list->rows().at(2));
        QCOMPARE(field->text(), account(3));
        press(Qt::Key_Up);
        // Two steps up from the third row reach the first; one more, below, leaves the list.
        press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), list->rows().at(0));
        QCOMPARE(field->text(), account(1));
        press(Qt::Key_Up);     // above the first row: back to the field
        QVERIFY(field->hasFocus());
        // A preview does not open another list.
        QCOMPARE(openList(window.get()), list);
    }

    void choosingFillsTheRememberedPassword_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("rememberPassword");
        QTest::addColumn<QString>("password");
        QTest::newRow("remembered") << true << true << Password;
        QTest::newRow("not remembered") << true << false << "";
        // No settings are written for this row, so its rememberPassword value has no effect.
        QTest::newRow("no local folder") << false << false << "";
    }

    void choosingFillsTheRememberedPassword()
    {
        QFETCH(bool, folder);
        QFETCH(bool, rememberPassword);
        QFETCH(QString, password);
        QVERIFY(rememberAtService({account(1), account(2)}));
        // The local file gets the flag but an empty password. The text expected in the
        // "remembered" row has to come from the password the service kept in rememberAtService().
        // The service kept it in the "not remembered" row too, so there the local flag decides.
        if (folder)
            writeUserLogin(account(2), rememberPassword, false);
        auto window = openWindow();
        // The user ticked 自动登录 (which ticks 记住密码) before choosing another account.
        auto* autoLogin = part<QCheckBox>(window.get(), "m_ckAutoLogin");
        // Clicked only when clear, since a click on a ticked box would untick it.
        if (!autoLogin->isChecked())
            QTest::mouseClick(autoLogin, Qt::LeftButton);
        QVERIFY(autoLogin->isChecked());
        KQ_Login_WUserList* list = clickArrow(window.get());
        QVERIFY(list);
        QTest::mouseClick(rowOf(list, account(2)), Qt::LeftButton);
        QCOMPARE(accountField(window.get())->text(), account(2));
        QCOMPARE(passwordField(window.get())->text(), password);
        // Both boxes follow the password. In the "remembered" row automatic login stays ticked
        // from the user's click, although account 2's own settings say false.
        QCOMPARE(part<QCheckBox>(window.get(), "m_ckRememberPw")->isChecked(), !password.isEmpty());
        // Without a kept password the account cannot sign in by itself: both boxes are clear.
        QCOMPARE(autoLogin->isChecked(), !password.isEmpty());
        // After a choice the focus is in the password field, whether or not a password was filled
        // in.
        QVERIFY(passwordField(window.get())->hasFocus());
        QVERIFY(!openList(window.get()));
    }
};

KQ_TEST_MAIN(TestLoginAccounts)

#include "tst_login_accounts.moc"
