/*
 * Takes the contact imports through the client's own widgets and reads back what the user is
 * shown. The step functions add steps to a script, each with a name, mostly a condition to wait
 * for, and an action; script.run() then carries them out, called here by refusedWith and
 * importedLines. Since the widgets of a later step need an earlier one to have been taken, the
 * steps look their dialogs up when they run, not when they are added.
 */
#include "kq_contactfileroad.h"

#include "kq_common_wcombobox.h"
#include "kq_contact_filedialogs.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace User = KqUserRoad;

namespace {

// The file dialogs answer with the path.
void chooseFile(const QString& path)
{
    // The chooser ignores the kind of dialog and its texts, so whichever dialog asks gets this
    // same path.
    KQ_Contact_FileDialogs::setChooser(
        [path](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString&, const QString&) { return path; });
}

} // namespace

// Part of a text is enough for a match, and the first window that has it is returned.
QWidget* KqContactFileRoad::dialogSaying(const char* className, const QString& text)
{
    for (QWidget* w : User::windows(className))
        for (const QString& said : User::texts(w))
            if (said.contains(text))
                return w;
    return nullptr;
}

bool KqContactFileRoad::writeCsv(const QString& path, const QStringList& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The three leading bytes are the UTF-8 byte order mark. The last escape ends only because the
    // next character is no hex digit, so a title starting with a digit or a letter from A to F
    // would be drawn into it. Sixteen column titles follow; rows are written as given, so each
    // brings its own commas.
    file.write("\xEF\xBB\xBF分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n");
    for (const QString& row : rows)
        file.write(row.toUtf8() + "\r\n");
    return true;
}

void KqContactFileRoad::moreMenuSteps(User::Script& script, const QString& entry)
{
    // The button is found when the steps are added, not when they run, so the main frame and its
    // contact top bar must exist by then and outlive the script's run.
    QWidget* more = KQ_MainFrame::mainFrame()->findChild<QWidget*>(QStringLiteral("contactTopBar"))->findChild<QPushButton*>(QStringLiteral("m_menuButton"));
    script.then("the more menu", [more] { User::click(more); })
        .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
}

void KqContactFileRoad::importSteps(User::Script& script, const QString& path)
{
    // The answer is in place before the script runs, since the click on the browse button is what
    // asks for it.
    chooseFile(path);
    moreMenuSteps(script, QStringLiteral("导入联系人"));
    // The path showing in the dialog's line edit is the sign that the choice has arrived; OK is
    // clicked only then.
    script
        .then("browse", [] { return User::window("KQ_Contact_WLoadinSelect"); },
              [] { User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_selectBtn"))); })
        .then("OK", [] { return !User::window("KQ_Contact_WLoadinSelect")->findChild<QLineEdit*>()->text().isEmpty(); },
              [] { User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_certainBtn"))); });
}

void KqContactFileRoad::outlookImportSteps(User::Script& script, const QString& path, const QString& group)
{
    chooseFile(path);
    // These are functions rather than pointers because the dialog does not exist yet while the
    // steps are being added.
    const auto dialog = [] { return User::window("KQ_Contact_WLoadinOutlookSelect"); };
    const auto groups = [dialog] { return dialog()->findChild<KQ_Common_WComboBox*>(QStringLiteral("m_groupCmbox")); };
    const auto groupList = [groups] { return groups()->findChild<QListView*>(); };
    moreMenuSteps(script, QStringLiteral("导入outlook联系人"));
    script.then("browse", dialog, [dialog] { User::click(User::control(dialog(), QStringLiteral("m_selectBtn"))); })
        .then("the group list", [dialog] { return !dialog()->findChild<QLineEdit*>()->text().isEmpty(); },
              [groups] { User::click(groups()->findChild<QWidget*>(QStringLiteral("m_showView"))); })
        .then(group, [groupList] { return groupList() && groupList()->isVisible(); },
              [groups, groupList, group] {
                  QListView* list = groupList();
                  // The row is found by its shown text, so the group may stand anywhere in the
                  // list. The step after this one waits until the box itself shows the group,
                  // which proves the click took effect before OK is pressed.
                  for (int row = 0; row < groups()->count(); ++row) {
                      if (groups()->itemData(row, Qt::DisplayRole).toString() != group)
                          continue;
                      const QModelIndex at = list->model()->index(row, 0);
                      // visualRect is given in viewport coordinates, so a row out of sight would
                      // have its centre outside the viewport and the click would miss it.
                      list->scrollTo(at);
                      User::click(list->viewport(), list->visualRect(at).center());
                  }
              })
        .then("OK", [groups, group] { return groups()->text() == group; },
              [dialog] { User::click(User::control(dialog(), QStringLiteral("m_certainBtn"))); });
}

bool KqContactFileRoad::refusedWith(User::Script& script, const QString& said)
{
    // The message becomes the script's last step, so one run covers the caller's steps, the wait
    // for the text and the answer to it.
    script.then("the message", [said] { return dialogSaying("KQ_Common_TipsDialog", said); },
                [said] { User::click(User::control(dialogSaying("KQ_Common_TipsDialog", said), QStringLiteral("m_certainBtn"))); });
    if (!script.run()) {
        qWarning("%s", qPrintable(script.failure()));
        return false;
    }
    // Waiting for the dialog to go keeps it from being found again by the next step that looks for
    // a message of this class.
    return QTest::qWaitFor([] { return !User::window("KQ_Common_TipsDialog"); });
}

QStringList KqContactFileRoad::importLines(QWidget* result)
{
    QStringList lines;
    for (QWidget* line : result->findChildren<QWidget*>(QStringLiteral("itemwidget")))
        lines << line->findChild<QLabel*>(QStringLiteral("nameLab"))->text() + QLatin1Char(' ')
                     + line->findChild<QLabel*>(QStringLiteral("rtnLab"))->text();
    lines << result->findChild<QLabel*>(QStringLiteral("m_result"))->text();
    return lines;
}

// A script that fails or a window that never comes gives a one-line list with the reason, so the
// caller's comparison with the expected lines shows what happened.
QStringList KqContactFileRoad::importedLines(const QString& path, const QStringList& expected, const std::function<void(QWidget*)>& whileShown)
{
    User::Script script;
    importSteps(script, path);
    if (!script.run())
        return {script.failure()};
    QWidget* result = nullptr;
    if (!QTest::qWaitFor([&] { return (result = User::window("KQ_Contact_WLoadinDetail")); }))
        return {QStringLiteral("no result window")};
    QStringList lines;
    // Each try reads the lines afresh, so after a timeout the list holds the last ones seen and
    // the caller can compare those.
    if (!QTest::qWaitFor([&] { return (lines = importLines(result)) == expected; }))
        qWarning("the result window shows other lines than expected");
    if (whileShown)
        whileShown(result);
    User::click(result->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));
    if (!QTest::qWaitFor([] { return !User::window("KQ_Contact_WLoadinDetail"); })) {
        // Left open, it would stand for the next import's window.
        result->close();
        lines << QStringLiteral("the result window stayed open");
    }
    return lines;
}
