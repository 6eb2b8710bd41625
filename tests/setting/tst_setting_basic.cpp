// The general page and its reply editor against the settings model of a signed-in user: the
// minute list, the reply list with its away text and buttons, the 200-character cut, the
// remembered password and automatic login, the close options the model reports, and the hot key
// when it cannot be registered (the registering cases run under X: tst_setting_basic_xcb).

#include "kq_common_wcombobox.h"
#include "kq_dialogdriver.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_setting_getinputkey.h"
#include "kq_setting_wbasic.h"
#include "kq_testenv.h"
#include "kq_wmodifyreply.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>

namespace {

// The tests and the page share this one instance, so a value written by one test is still stored
// when the next one starts.
QSharedPointer<KQ_Model_UISetting> model()
{
    return KQ_Model_UISetting::getInstance();
}

// Looks a widget up by type and object name, at any depth below the page. A missing one ends the
// whole test program through qFatal, so callers can use the result without a null check; a renamed
// widget therefore stops the run instead of failing one test.
template <typename T>
T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Picks a row of the page's minute box as the user would.
void pickMinutes(KQ_Setting_WBasic& page, int row)
{
    auto* box = page.findChild<KQ_Common_WComboBox*>(QStringLiteral("m_statusChangeTimebox"));
    QAbstractItemView* view = box->findChild<QAbstractItemView*>();
    // The slot is called by name through the meta-object, so a rename still compiles and only
    // shows at run time. The direct connection runs it before this function returns, which lets
    // callers read the model on the next line. Rows count from 0: row 5 is 30 minutes, row 8 is
    // 60.
    QMetaObject::invokeMethod(box, "slotSelectItem", Qt::DirectConnection, Q_ARG(QModelIndex, view->model()->index(row, 0)));
}

// Texts in row order, so the result can be compared directly with the stored reply list.
QStringList entries(QListWidget* list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->text();
    return out;
}

// The reply editor answered with the text (OK), from the event loop.
void answerEditorWith(KqDialogDriver& driver, const QString& text)
{
    // Only registers the answer, so it must come before the click that opens the editor: that
    // click does not return until the editor is closed. The text is captured by value because the
    // lambda runs after this function has returned. setPlainText replaces whatever the editor was
    // loaded with, so the same helper serves adding and changing.
    driver.answer(QStringLiteral("KQ_WModifyReply"), [text](QDialog* editor) {
        editor->findChild<QTextEdit*>(QStringLiteral("m_replyEditer"))->setPlainText(text);
        KqDialogDriver::click(editor, "m_sureBtn");
    });
}

} // namespace

// Each page here is built after the model has been filled, because the page takes its starting
// state from the model in its constructor. Loading can also write: an unusable away text or a
// reply switch without replies is corrected in the model at that moment.
class TestBasic : public QObject
{
    Q_OBJECT

private slots:
    // The services must run before the sign-in. If a check fails here, Qt Test runs none of the
    // test functions.
    void initTestCase()
    {
        QVERIFY(!KqLocalSession::startServices(KqLocalSession::oneAccountWorld(), KqLocalSession::Services::Base).isEmpty());
        QVERIFY(KqLocalSession::signIn(QStringLiteral("+375291000001"), QStringLiteral("pw123456")));
        model()->setCurrentUser(QStringLiteral("+375291000001"));
    }

    void cleanupTestCase() { KqLocalSession::stop(); }

    // Qt Test calls this before each test function and again before each data row. It resets the
    // reply settings and nothing else; minutes, login flags, close options and hot key carry over,
    // so a test that depends on one of those must set it first.
    void init()
    {
        model()->setAutoReplyList({});
        model()->setAutoReplyText(QString(), KQ_STATUS_AWAY);
        model()->setAutoReplyStatus(false);
    }

    // "current" is the expected row in the box, not a number of minutes: "30" is the sixth entry,
    // so 5. A stored "7" matches no entry and gives -1, nothing selected, while the stored value
    // stays as it is.
    void minuteEntries_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("current");
        QTest::newRow("30") << "30" << 5;
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("not in the list") << "7" << -1;
    }

    void minuteEntries()
    {
        QFETCH(QString, stored);
        QFETCH(int, current);
        // Stored before the page is built, since the box picks its current row while the page
        // loads.
        model()->slotsetNoActionTime(stored);
        KQ_Setting_WBasic page;
        auto* box = page.findChild<KQ_Common_WComboBox*>(QStringLiteral("m_statusChangeTimebox"));
        QStringList texts;
        for (int row = 0; row < box->count(); ++row)
            texts << box->itemData(row, Qt::DisplayRole).toString();
        QCOMPARE(texts, (QStringList{"1分钟", "5分钟", "10分钟", "15分钟", "20分钟", "30分钟", "40分钟", "50分钟", "60分钟"}));
        QCOMPARE(box->currentIndex(), current);
        // Loading wrote nothing.
        QCOMPARE(model()->getNoActionTime(), stored);

        // The entries read "30分钟" but the model receives the bare number "30". In the data row
        // that already stores 30 this pick changes nothing, so the pick of row 8 is the one that
        // proves the write there.
        pickMinutes(page, 5);
        QCOMPARE(model()->getNoActionTime(), QStringLiteral("30"));
        pickMinutes(page, 8);
        QCOMPARE(model()->getNoActionTime(), QStringLiteral("60"));
    }

    // One page is taken through a chain of steps, each starting from the list the step before left
    // behind: two additions, a change, a cancelled change, a click, then deletions down to the
    // empty list. Moving or removing a step changes the expected lists after it.
    void repliesAddedChangedAndDeleted()
    {
        // init() has left the list empty, so the switch is turned on here to show that building
        // the page turns it off again in the model.
        model()->setAutoReplyStatus(true);
        KQ_Setting_WBasic page;
        auto* list = child<QListWidget>(&page, "m_replyView");
        auto* modify = child<QPushButton>(&page, "m_modifyReply");
        auto* remove = child<QPushButton>(&page, "m_deleReply");
        // An empty list: automatic reply shown off and stored off (what the box shows is what the
        // client does), away text "".
        QVERIFY(!child<QCheckBox>(&page, "m_leaveReply")->isChecked());
        QVERIFY(!model()->getAutoReplyStatus());
        QVERIFY(!modify->isEnabled());
        QVERIFY(!remove->isEnabled());

        KqDialogDriver driver;
        answerEditorWith(driver, QStringLiteral("Back soon"));
        // click() blocks in the editor's event loop until the registered answer closes it, so the
        // results can be checked straight afterwards.
        child<QPushButton>(&page, "m_addReply")->click();
        QCOMPARE(driver.opened, QStringList{QStringLiteral("KQ_WModifyReply")});
        // The dialog's texts tell adding from changing, as one editor class serves both. first()
        // is the earliest dialog the driver met; later steps use last() for the newest.
        QVERIFY(driver.texts.first().contains(QStringLiteral("增加自动回复")));
        // The first reply becomes current, is listed and is the away text.
        QCOMPARE(entries(list), QStringList{"Back soon"});
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(model()->getAutoReplyList(), QStringList{"Back soon"});
        QCOMPARE(model()->getAutoReplyText(), QStringLiteral("Back soon"));
        QVERIFY(modify->isEnabled());

        answerEditorWith(driver, QStringLiteral("In a meeting"));
        child<QPushButton>(&page, "m_addReply")->click();
        QCOMPARE(model()->getAutoReplyList(), (QStringList{"Back soon", "In a meeting"}));
        // Only the reply added to an empty list became the away text by itself; a further one is
        // appended and leaves the away text alone.
        QCOMPARE(model()->getAutoReplyText(), QStringLiteral("Back soon"));

        // Changing the second entry makes its new text the away text, though the first was.
        list->setCurrentRow(1);
        answerEditorWith(driver, QStringLiteral("Out for lunch"));
        modify->click();
        QVERIFY(driver.texts.last().contains(QStringLiteral("修改自动回复")));
        QCOMPARE(model()->getAutoReplyList(), (QStringList{"Back soon", "Out for lunch"}));
        QCOMPARE(model()->getAutoReplyText(), QStringLiteral("Out for lunch"));

        // Cancelling changes nothing.
        driver.answer(QStringLiteral("KQ_WModifyReply"), [](QDialog* editor) { KqDialogDriver::click(editor, "m_cancleBtn"); });
        // The editor opens on an existing entry here, so a page that ignored the dialog's result
        // would show up as a changed list.
        modify->click();
        QCOMPARE(model()->getAutoReplyList(), (QStringList{"Back soon", "Out for lunch"}));

        // A click on an entry makes it the away text.
        list->setCurrentRow(0);
        // Setting the current row does not emit itemClicked, which QListWidget sends for mouse
        // clicks, so the signal is sent by hand.
        emit list->itemClicked(list->item(0));
        QCOMPARE(model()->getAutoReplyText(), QStringLiteral("Back soon"));

        // After a deletion the change and delete buttons follow the selection.
        remove->click();
        QCOMPARE(model()->getAutoReplyList(), QStringList{"Out for lunch"});
        // The test does not fix which row is current after a deletion, only that the away text
        // matches it. value() returns an empty string for row -1, so the comparison also holds
        // when no row is current.
        QCOMPARE(model()->getAutoReplyText(), entries(list).value(list->currentRow()));
        // The buttons depend on the selection, which is separate from the current row: a list can
        // have a current row with nothing selected.
        QCOMPARE(modify->isEnabled(), !list->selectedItems().isEmpty());
        list->clearSelection();
        // A null item stands for a click that hits no entry. The page has to work from the
        // selection here and must not dereference the argument.
        emit list->itemClicked(nullptr);
        QVERIFY(!modify->isEnabled());
        QVERIFY(!remove->isEnabled());

        // Deleting the last entry: automatic reply unticked, away text "".
        list->setCurrentItem(list->item(0), QItemSelectionModel::Select);
        // The selection was cleared above, so the entry has been selected again; the emitted click
        // makes the page re-evaluate its buttons, and without it delete would stay disabled.
        emit list->itemClicked(list->item(0));
        QVERIFY(remove->isEnabled());
        // Ticked on purpose, so that the unticked box at the end can only come from deleting the
        // last reply.
        child<QCheckBox>(&page, "m_leaveReply")->setChecked(true);
        remove->click();
        QCOMPARE(model()->getAutoReplyList(), QStringList());
        QCOMPARE(model()->getAutoReplyText(), QString());
        QVERIFY(!child<QCheckBox>(&page, "m_leaveReply")->isChecked());
    }

    // "written" is the away text in the model after the page has loaded. "B" is found at row 1 and
    // stays. "Z" is not in the list, so row 0 becomes current and its text "A" replaces the stored
    // one.
    void storedAwayTextSelectsItsEntry_data()
    {
        QTest::addColumn<QString>("away");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("written");
        QTest::newRow("listed") << "B" << 1 << "B";
        QTest::newRow("not listed") << "Z" << 0 << "A";
    }

    void storedAwayTextSelectsItsEntry()
    {
        QFETCH(QString, away);
        QFETCH(int, current);
        QFETCH(QString, written);
        // All three values must be in place before the page is built, because matching the away
        // text to an entry happens during construction.
        model()->setAutoReplyList({"A", "B", "C"});
        model()->setAutoReplyText(away, KQ_STATUS_AWAY);
        model()->setAutoReplyStatus(true);
        KQ_Setting_WBasic page;
        QCOMPARE(child<QListWidget>(&page, "m_replyView")->currentRow(), current);
        QCOMPARE(model()->getAutoReplyText(), written);
        // With entries in the list the stored switch survives loading, unlike with an empty list,
        // where loading turns it off.
        QVERIFY(child<QCheckBox>(&page, "m_leaveReply")->isChecked());
        QVERIFY(child<QPushButton>(&page, "m_modifyReply")->isEnabled());

        // The check box writes the switch.
        child<QCheckBox>(&page, "m_leaveReply")->click();
        QVERIFY(!model()->getAutoReplyStatus());
    }

    void editorKeepsTwoHundredCharacters()
    {
        KQ_WModifyReply editor(true);
        auto* edit = editor.findChild<QTextEdit*>(QStringLiteral("m_replyEditer"));
        // Two halves of different letters show which character a cut removes. Comparing only the
        // length would miss a cut that dropped the last "b" to make room for the typed one.
        const QString full = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
        editor.setReplyText(full);
        QCOMPARE(edit->toPlainText(), full);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(100);
        edit->setTextCursor(cursor);
        // The key makes 201 characters with the cursor at 101. The surplus of 1 is taken from just
        // before the cursor, at position 100, so the typed character itself disappears.
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(edit->toPlainText(), full);
        // The cursor has to stay between the two halves, so that typing can go on there. A cut
        // that reloaded the whole text with setPlainText would send it to 0.
        QCOMPARE(edit->textCursor().position(), 100);

        // Pasted text over the limit: the surplus before the cursor goes, from max(0, ...).
        edit->setPlainText(QString());
        // Inserted as one edit: 250 characters with the cursor at 250 give a surplus of 50, so the
        // cut starts at 200 and the first 200 stay.
        edit->insertPlainText(QString(250, QLatin1Char('c')));
        QCOMPARE(edit->toPlainText().size(), 200);

        // OK hands over the text, an empty one too.
        QSignalSpy edited(&editor, &KQ_WModifyReply::siggetEditedReply);
        edit->clear();
        editor.findChild<QPushButton*>(QStringLiteral("m_sureBtn"))->click();
        QCOMPARE(edited.size(), 1);
        // An empty reply is not held back by the editor, so whoever receives the signal has to
        // expect an empty string.
        QCOMPARE(edited.first().first().toString(), QString());
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }

    // The rows keep one rule: automatic login is never on without the remembered password. Turning
    // remember off therefore takes automatic login with it, and turning automatic login on brings
    // remember along; the other two directions leave the second box alone.
    void rememberedPasswordAndAutomaticLogin_data()
    {
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("autoLoginAfter");
        QTest::addColumn<bool>("rememberAfter");
        QTest::newRow("remember off clears auto login") << true << true << "m_rmbPsw" << false << false;
        QTest::newRow("auto login on ticks remember") << false << false << "m_autoLoginNext" << true << true;
        QTest::newRow("auto login off leaves remember") << true << true << "m_autoLoginNext" << false << true;
        QTest::newRow("remember on alone") << false << false << "m_rmbPsw" << false << true;
    }

    void rememberedPasswordAndAutomaticLogin()
    {
        QFETCH(bool, autoLogin);
        QFETCH(bool, remember);
        QFETCH(QString, clicked);
        QFETCH(bool, autoLoginAfter);
        QFETCH(bool, rememberAfter);
        model()->setAutoLogin(autoLogin);
        model()->slotsetRmbPsw(remember);
        // Set after the remember flag, so that the starting password does not depend on what that
        // setter does. It must be non-empty, or the last check could not tell a cleared password
        // from one that was never there.
        model()->setPassword(QStringLiteral("pw123456"));
        KQ_Setting_WBasic page;
        QCOMPARE(child<QCheckBox>(&page, "m_autoLoginNext")->isChecked(), autoLogin);
        QCOMPARE(child<QCheckBox>(&page, "m_rmbPsw")->isChecked(), remember);
        page.findChild<QCheckBox*>(clicked)->click();
        QCOMPARE(child<QCheckBox>(&page, "m_autoLoginNext")->isChecked(), autoLoginAfter);
        QCOMPARE(child<QCheckBox>(&page, "m_rmbPsw")->isChecked(), rememberAfter);
        // The boxes and the model are compared separately: a box that follows the other on screen
        // must also have its new value written.
        QCOMPARE(model()->getAutoLogin(), autoLoginAfter);
        QCOMPARE(model()->getRmbPsw(), rememberAfter);
        // A password the user stops remembering is not kept.
        QCOMPARE(model()->getPassword().isEmpty(), !rememberAfter);
    }

    void checkBoxesWriteTheirSettings()
    {
        // The starting values are opposites, so one click on each box covers both directions: one
        // setting goes from off to on, the other from on to off.
        model()->slotsetAwaysOnTopStatus(false);
        model()->slotsetNoActionChangeStatus(true);
        KQ_Setting_WBasic page;
        QVERIFY(!child<QCheckBox>(&page, "m_awaysOnTop")->isChecked());
        QVERIFY(child<QCheckBox>(&page, "m_mouseNoMove")->isChecked());
        child<QCheckBox>(&page, "m_awaysOnTop")->click();
        child<QCheckBox>(&page, "m_mouseNoMove")->click();
        QVERIFY(model()->getAwaysOnTopStatus());
        QVERIFY(!model()->getNoActionChangeStatus());
    }

    // The hidden widgets stay connected. click() works on a hidden button as long as it is
    // enabled, which is how they are operated here.
    void hiddenCloseOptionsFollowTheModelAndWrite()
    {
        model()->setMainFrameHide(true);
        model()->setMergeCloseAllWidget(false);
        KQ_Setting_WBasic page;
        // Without this the visibility checks below would prove nothing, since isVisible() is false
        // for every child of a page that is not shown.
        page.show();
        // The radio buttons are told apart by position alone, so adding one or building them in
        // another order changes what each index means. The count check catches an added or removed
        // button, but not a changed order.
        QList<QRadioButton*> radios = page.findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 4);
        // The element type is spelled out because a list mixing radio buttons and check boxes has
        // no single type to deduce.
        for (QWidget* hidden : std::initializer_list<QWidget*>{radios[0], radios[2], child<QCheckBox>(&page, "m_closeMainWidget"),
                                                              child<QCheckBox>(&page, "m_closeMergeWidget")})
            QVERIFY(!hidden->isVisible());
        // radios: exit, minimise, close current, close all (in building order)
        QVERIFY(radios[1]->isChecked() && !radios[0]->isChecked());
        QVERIFY(radios[2]->isChecked() && !radios[3]->isChecked());

        radios[0]->click();
        QVERIFY(!model()->getMainFrameHide());
        radios[3]->click();
        QVERIFY(model()->getMergeCloseAllWidget());
        child<QCheckBox>(&page, "m_closeMainWidget")->click();
        // The prompt's starting value is not set in this test, so the check is that model and box
        // agree after the click, not that either has a particular value.
        QCOMPARE(model()->getMFClosePrompt(), child<QCheckBox>(&page, "m_closeMainWidget")->isChecked());

        // Changes made elsewhere reach the page.
        model()->setMainFrameHide(true);
        // The clicks above left the exit button checked, so this is a real change back. The page
        // follows within the setter call; no event loop runs in between.
        QVERIFY(radios[1]->isChecked() && !radios[0]->isChecked());
        model()->setMergeCloseAllWidget(false);
        QVERIFY(radios[2]->isChecked());
        model()->setMergePromptShow(false);
        QVERIFY(!child<QCheckBox>(&page, "m_closeMergeWidget")->isChecked());
    }

    // Each typed value must end the same way, whether it is refused for its form or fails to
    // register.
    void hotKeyThatCannotBeRegisteredShowsTheStoredOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("single key") << "F";
        // Off X no key registers.
        QTest::newRow("combination") << "Ctrl+Alt+K";
    }

    void hotKeyThatCannotBeRegisteredShowsTheStoredOne()
    {
        QFETCH(QString, typed);
        model()->slotsetHotKey(QStringLiteral("Ctrl+Shift+Q"));
        KQ_Setting_WBasic page;
        auto* edit = child<KQ_Setting_getInputKey>(&page, "m_hotkeyEdit");
        QCOMPARE(edit->text(), QStringLiteral("Ctrl+Shift+Q"));
        edit->setText(typed);
        // setText() does not emit editingFinished, so it is sent by hand, as Enter or leaving the
        // field would do.
        emit edit->editingFinished();
        // The field has to fall back to the stored key as well; otherwise the user would see a
        // combination that is not in effect.
        QCOMPARE(edit->text(), QStringLiteral("Ctrl+Shift+Q"));
        QCOMPARE(model()->getHotKey(), QStringLiteral("Ctrl+Shift+Q"));

        // The default could not be registered either: the stored key stays, and the field says so.
        child<QPushButton>(&page, "m_restoreToDefault")->click();
        QCOMPARE(edit->text(), QStringLiteral("Ctrl+Shift+Q"));
        QCOMPARE(model()->getHotKey(), QStringLiteral("Ctrl+Shift+Q"));
        QCOMPARE(child<QPushButton>(&page, "m_restoreToDefault")->property("version").toString(), QStringLiteral("varnel"));
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output included below has to stay, or the
// program will not link.
KQ_TEST_MAIN(TestBasic)

#include "tst_setting_basic.moc"
