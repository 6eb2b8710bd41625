// Names of contact groups as a user meets them on a real X server: a group stored with a
// right-to-left override, a bell and an escape in its name (from an earlier version) draws its
// name without them and its counts as they are, and so does a group named in right-to-left
// letters; such a name pasted into the rename dialog is shown and stored without them; and the
// group's export (HTML-looking names, commas, quotes, a line break, a leading "=", a bell in a
// contact's name) imports back whole after the group was deleted, as a name typed would be kept.

#include "kq_appclient.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloaditemwidget.h"
#include "kq_demoworld.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_testenv.h"
#include "kq_platform_plaintext.h"
#include "kq_userroad.h"
#include "xs_contact.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTextLayout>

#include <memory>

namespace {

namespace User = KqUserRoad;

using KqUserRoad::groupRow;
using KqUserRoad::namesIn;

// What the tester pasted: markup-looking text, a right-to-left override, "ABC", a bell, an escape.
const QString Odd = QStringLiteral("<b>x</b>\u202E" "ABC\a\x1B");
const QString OddShown = QStringLiteral("<b>x</b>ABC");
// A group named in right-to-left letters ("team" in Hebrew).
const QString Hebrew = QStringLiteral("\u05E6\u05D5\u05D5\u05EA");
const QString ToRename = QStringLiteral("待改名");
// The like of it pasted into the rename dialog, and what is kept of it.
const QString Pasted = QStringLiteral("<i>y</i>\u202E" "DEF\a\x1B");
const QString PastedShown = QStringLiteral("<i>y</i>DEF");

// The contacts of the odd group: names a spreadsheet or a CSV reader could take for something
// else. Twelve of them, so that a count turned around reads otherwise ("21" for 12).
const QStringList OddMembers{QStringLiteral("<b>粗体</b>"), QStringLiteral("Smith, John"), QStringLiteral("O\"Brien\""),
                             QStringLiteral("第一行\n第二行"), QStringLiteral("=1+2"), QStringLiteral("@home"),
                             QStringLiteral("-减号"), QStringLiteral("'引号"), QStringLiteral("响铃\a名"),
                             QStringLiteral("<img src=x>"), QStringLiteral("制表\t符"), QStringLiteral("\"整名引号\"")};

QJsonArray members(const QStringList& names, int firstNumber)
{
    QJsonArray out;
    for (int i = 0; i < names.size(); ++i)
        out.append(QJsonObject{{"name", names.at(i)}, {"mobileNumber", QStringLiteral("+37529%1").arg(firstNumber + i)}});
    return out;
}

// The demo world with three more groups of the user's contacts, given to the backend before the
// client starts: the odd group, the Hebrew one and one to rename.
bool useWorldWithOddNames()
{
    QJsonObject world = demoWorld();
    addContactGroup(world, Odd, members(OddMembers, 8880001));
    QStringList team;
    for (int i = 1; i <= 12; ++i)
        team << QStringLiteral("队员%1").arg(i);
    addContactGroup(world, Hebrew, members(team, 8881001));
    addContactGroup(world, ToRename, members({QStringLiteral("改名者")}, 8882001));
    return useWorld(world, QStringLiteral("odd-names-world.json"));
}

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

QLabel* groupLabel(const QString& name)
{
    KQ_Contact_GroupItemWidget* row = groupRow(name);
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
    return label && label->isVisible() ? label : nullptr;
}

QString groupLine(const QString& name)
{
    QLabel* label = groupLabel(name);
    return label ? label->text() : QString();
}

// Why the label does not draw its counts (the text from its last " (") as they read: each
// character to the right of the one before, all of them right of the whole name. Empty when it
// does.
QString countsDrawnOtherwise(QLabel* label)
{
    if (!label)
        return QStringLiteral("no row shown");
    const QString text = label->text();
    const int counts = int(text.lastIndexOf(QLatin1String(" (")));
    if (counts < 0)
        return QStringLiteral("\"%1\" shows no counts").arg(text);
    QTextLayout layout(text, label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    qreal nameRight = 0;
    for (int i = 0; i <= counts; ++i)
        nameRight = qMax(nameRight, line.cursorToX(i));
    qreal previous = nameRight - 0.5;
    for (int i = counts + 1; i < text.size(); ++i) {
        const qreal x = line.cursorToX(i);
        if (x <= previous)
            return QStringLiteral("in \"%1\" the %2th character is drawn at x %3, left of what reads before it (%4)")
                .arg(text)
                .arg(i)
                .arg(x)
                .arg(previous);
        previous = x;
    }
    return QString();
}

// Whether the label draws what a label of its style draws for the text: one beside it, of its
// parent and name (so the same style sheet rules), showing the text.
bool drawnAs(QLabel* label, const QString& text)
{
    QLabel twin(label->parentWidget());
    twin.setObjectName(label->objectName());
    twin.setTextFormat(Qt::PlainText);
    twin.setGeometry(label->geometry());
    twin.setText(text);
    twin.ensurePolished();
    return label->grab().toImage() == twin.grab().toImage();
}

// The contacts tab's "more" menu and one of its entries.
void moreMenuSteps(User::Script& script, const QString& entry)
{
    QWidget* more = mainWindow()->findChild<QWidget*>(QStringLiteral("contactTopBar"))->findChild<QPushButton*>(QStringLiteral("m_menuButton"));
    script.then("the more menu", [more] { User::click(more); })
        .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
}

// The group's entry in a row's menu.
void groupMenuSteps(User::Script& script, const QString& group, const QString& entry)
{
    script.then("the group's menu", [group] { User::rightClick(groupRow(group)); })
        .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
}

// The shown message box saying the text, and a click on its OK.
void tipsSteps(User::Script& script, const QString& said)
{
    const auto box = [said]() -> QWidget* {
        for (QWidget* w : User::windows("KQ_Common_TipsDialog"))
            if (User::texts(w).join(QLatin1Char('\n')).contains(said))
                return w;
        return nullptr;
    };
    script.then(qPrintable(said), [box] { return box() != nullptr; }, [box] { User::click(User::control(box(), QStringLiteral("m_certainBtn"))); });
}

// The export window's box of the group.
QCheckBox* exportBox(const QString& group)
{
    QWidget* window = User::window("KQ_Contact_WLoadOut");
    auto* list = window ? window->findChild<QListWidget*>(QStringLiteral("m_loadoutList")) : nullptr;
    for (int i = 0; list && i < list->count(); ++i) {
        auto* row = qobject_cast<KQ_Contact_WLoadItemWidget*>(list->itemWidget(list->item(i)));
        if (row && row->checkBox()->text() == KQ_Platform_PlainText::withoutControls(group)) {
            list->scrollToItem(list->item(i));
            return row->checkBox();
        }
    }
    return nullptr;
}

} // namespace

class TestAppGroupNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useWorldWithOddNames());
        m_client = KqAppClient::signedIn(KqAppClient::Peers::PlayedByTest);
        QVERIFY(m_client);
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(User::contactTree() && User::contactTree()->isVisible() && groupRow(ToRename), 10000);
    }

    void cleanupTestCase()
    {
        KQ_Contact_FileDialogs::setChooser(nullptr);
        m_client.reset();
    }

    // The group stored with the override, the bell and the escape reads and draws
    // "<b>x</b>ABC (0/12)": no boxes, the count not turned around. The Hebrew group's counts
    // follow its name, left to right.
    void storedNamesDrawTheirCountsInOrder()
    {
        QTRY_COMPARE(groupLine(Odd), OddShown + QStringLiteral(" (0/12)"));
        QVERIFY2(countsDrawnOtherwise(groupLabel(Odd)).isEmpty(), qPrintable(countsDrawnOtherwise(groupLabel(Odd))));
        QVERIFY(drawnAs(groupLabel(Odd), OddShown + QStringLiteral(" (0/12)")));
        QTRY_VERIFY(groupLine(Hebrew).endsWith(QStringLiteral(" (0/12)")));
        QVERIFY2(countsDrawnOtherwise(groupLabel(Hebrew)).isEmpty(), qPrintable(countsDrawnOtherwise(groupLabel(Hebrew))));
        User::screenshot(mainWindow(), QStringLiteral("group-names-stored"));
    }

    // A name like the tester's pasted over the group's name in the rename dialog: the field shows
    // it without the override, the bell and the escape, and the group is stored and drawn so.
    void pastedNameIsCleanedInTheRenameDialog()
    {
        QString shown;
        User::Script script;
        groupMenuSteps(script, ToRename, QStringLiteral("重命名"));
        script.then("the rename dialog", [] { return User::window("KQ_Common_WInputTextDlg"); }, [&shown] {
            QWidget* dialog = User::window("KQ_Common_WInputTextDlg");
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
            QApplication::clipboard()->setText(Pasted);
            // The dialog opens with the old name selected: the paste replaces it.
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            shown = field->text();
            User::click(User::control(dialog, QStringLiteral("okButton")));
        });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QCOMPARE(shown, PastedShown);
        QTRY_COMPARE(groupLine(PastedShown), PastedShown + QStringLiteral(" (0/1)"));
        QVERIFY(XS_ContactFactory::getService()->getGroupNames().contains(PastedShown));
        QVERIFY(!groupRow(ToRename));
    }

    // The odd group exported from the list's menu, then deleted, then the file imported: every
    // one of its twelve rows goes in, into the group of its name as its row shows it (the override,
    // the bell and the escape left out), with the names as they were, kept as a name typed into
    // the form would be: the bell left out, a line break or a tab a space.
    void exportedGroupImportsBackWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.csv"));
        KQ_Contact_FileDialogs::setChooser(
            [path](KQ_Contact_FileDialogs::Kind, QWidget*, const QString&, const QString&, const QString&) { return path; });

        User::Script exporting;
        moreMenuSteps(exporting, QStringLiteral("导出联系人"));
        exporting.then("the odd group's box", [] { return exportBox(Odd) != nullptr; }, [] {
            // A click on the box's indicator: the rest of its row takes none.
            QCheckBox* box = exportBox(Odd);
            QStyleOptionButton option;
            option.initFrom(box);
            User::click(box, box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
            User::click(User::control(User::window("KQ_Contact_WLoadOut"), QStringLiteral("m_certainBtn")));
        });
        tipsSteps(exporting, QStringLiteral("导出联系人成功！"));
        QVERIFY2(exporting.run(), qPrintable(exporting.failure()));
        QVERIFY(QFile::exists(path));

        User::Script deleting;
        groupMenuSteps(deleting, Odd, QStringLiteral("删除分组"));
        // The question names the group as its row does.
        tipsSteps(deleting, QStringLiteral("确定删除分组%1，").arg(OddShown));
        QVERIFY2(deleting.run(), qPrintable(deleting.failure()));
        QTRY_VERIFY(!groupRow(Odd));

        QString refused;
        User::Script importing;
        moreMenuSteps(importing, QStringLiteral("导入联系人"));
        importing
            .then("browse", [] { return User::window("KQ_Contact_WLoadinSelect"); },
                  [] { User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_selectBtn"))); })
            .then("OK", [] { return !User::window("KQ_Contact_WLoadinSelect")->findChild<QLineEdit*>()->text().isEmpty(); },
                  [] { User::click(User::control(User::window("KQ_Contact_WLoadinSelect"), QStringLiteral("m_certainBtn"))); })
            // The file refused would be said in a message box instead; it is read and closed.
            .then("the result", [] { return User::window("KQ_Contact_WLoadinDetail") || User::window("KQ_Common_TipsDialog"); },
                  [&refused] {
                      if (QWidget* box = User::window("KQ_Common_TipsDialog")) {
                          refused = User::texts(box).join(QLatin1Char(' '));
                          User::click(User::control(box, QStringLiteral("m_certainBtn")));
                      }
                  });
        QVERIFY2(importing.run(), qPrintable(importing.failure()));
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        QPointer<QWidget> result;
        QTRY_VERIFY_WITH_TIMEOUT((result = User::window("KQ_Contact_WLoadinDetail")), 5000);
        const auto close = qScopeGuard([result] {
            if (result)
                result->close();
        });
        QTRY_COMPARE(result->findChild<QLabel*>(QStringLiteral("m_result"))->text(), QStringLiteral("导入结果：成功12条，失败0条"));

        const QString backed = OddShown;
        QTRY_COMPARE(groupLine(backed), OddShown + QStringLiteral(" (0/12)"));
        QStringList expected = OddMembers;
        expected.replaceInStrings(QStringLiteral("\a"), QString());
        expected.replaceInStrings(QStringLiteral("\n"), QStringLiteral(" "));
        expected.replaceInStrings(QStringLiteral("\t"), QStringLiteral(" "));
        expected.sort();
        QStringList back = namesIn(backed);
        back.sort();
        QCOMPARE(back, expected);
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppGroupNames)
#include "tst_kq_app_groupnames_xcb.moc"
