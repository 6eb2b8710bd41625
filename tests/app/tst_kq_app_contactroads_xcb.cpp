// Roads a user takes through contacts, groups and the directory picker on the demo world, with the
// mouse and the keyboard on the shown windows: the group counts and order of contacts without
// presence, a new contact whose group is typed, a detail window asked for again while it is being
// edited or while another one covers it, importing numbers that are contacts already, importing
// names with quotes in them, a file whose rows hold control characters, a file of more rows than
// an import takes and a UTF-8 file with a stray byte, a search row's entry with nothing to do,
// renaming a group to a taken name, the administrator's mark on a chat group's member page, the
// picker's search over the personal contacts, and large imports (the client answering meanwhile; the list drawing each row
// once while batches move rows into order, and a row's menu acting on the contact drawn).
// With KQ_SCREENSHOT_DIR set, the member page is saved there as a PNG.

#include "kq_appclient.h"
#include "kq_contactfileroad.h"
#include "kq_common_button.h"
#include "kq_common_lineedit.h"
#include "kq_common_wcombobox.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_filedialogs.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadindetail.h"
#include "kq_etpcontact_wcheckitemwidget.h"
#include "kq_etpcontact_wetpcontact.h"
#include "kq_etpcontact_wloadinglabel.h"
#include "kq_etpcontact_wsearchbar.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wselectwidget.h"
#include "kq_etpcontact_wtopwidget.h"
#include "kq_group_detaimemberlistitem.h"
#include "kq_group_detaimemberlistview.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactgroupitemdata.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_search_contactitemwidget.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_scrollhandle.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"
#include "xs_presence.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

namespace User = KqUserRoad;

using KqUserRoad::contactAt;
using KqUserRoad::contactModel;
using KqUserRoad::contactRow;
using KqUserRoad::contactTree;
using KqUserRoad::groupIndex;
using KqUserRoad::groupRow;
using KqUserRoad::namesIn;
using KqUserRoad::openGroup;
using KqUserRoad::pixelsNear;
using KqContactFileRoad::dialogSaying;
using KqContactFileRoad::importedLines;
using KqContactFileRoad::importSteps;
using KqContactFileRoad::moreMenuSteps;
using KqContactFileRoad::refusedWith;
using KqContactFileRoad::writeCsv;

// The import of the file through the "more" menu refused with a message saying the text, which is
// answered; false when no such message came.
bool importRefused(const QString& path, const QString& said)
{
    User::Script script;
    importSteps(script, path);
    return refusedWith(script, said);
}

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

QPushButton* tabButton(const char* name)
{
    return mainWindow()->findChild<QPushButton*>(QLatin1String(name));
}

QString groupLine(const QString& name)
{
    KQ_Contact_GroupItemWidget* row = groupRow(name);
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
    return label && label->isVisible() ? label->text() : QString();
}

// The avatar button of a contact or group row.
QWidget* avatarOf(QWidget* row)
{
    if (!row)
        return nullptr;
    QWidget* avatar = row->findChild<QWidget*>(QStringLiteral("m_headPicBtn"));
    return avatar ? avatar : row->findChild<QWidget*>(QStringLiteral("m_btnHeadPic"));
}

// The pointer rests on an empty spot of the main window, away from rows and cards.
void pointerAway()
{
    User::hover(mainWindow(), QPoint(mainWindow()->width() / 2, mainWindow()->height() - 5));
}

// The shown row of a chat group's member list that names the member so; null when none does.
KQ_Group_DetaiMemberListItem* memberRowNamed(KQ_Group_DetaiMemberListView* members, const QString& name)
{
    for (int r = 0; r < members->model()->rowCount(); ++r)
        if (auto* item = qobject_cast<KQ_Group_DetaiMemberListItem*>(members->indexWidget(members->model()->index(r, 0)));
            item && item->isVisible() && item->displayName() == name)
            return item;
    return nullptr;
}

// The real pointer moved onto the widget, as a hand moves the mouse: the X server tells the
// windows it leaves and enters, as it does for a user.
void pointerTo(QWidget* widget, QPoint at = QPoint(-1, -1))
{
    QCursor::setPos(widget->mapToGlobal(at.x() < 0 ? widget->rect().center() : at));
    QTest::qWait(150);
}

// The contact rows that show their call button, by name.
QStringList rowsShowingCallButton()
{
    QStringList names;
    for (int g = 0; contactModel() && g < contactModel()->rowCount(); ++g) {
        const QModelIndex group = contactModel()->index(g, 0);
        for (int c = 0; c < contactModel()->rowCount(group); ++c) {
            const QModelIndex index = contactModel()->index(c, 0, group);
            QWidget* row = contactTree()->contactWidget(index);
            QWidget* button = row ? row->findChild<QWidget*>(QStringLiteral("m_telBtn")) : nullptr;
            if (row && row->isVisible() && button && button->isVisible())
                names << contactAt(index).name;
        }
    }
    return names;
}

// Keys and buttons of the real keyboard and mouse, through the X server, as a hand uses them
// (the server's own pointer grabs included).
void xdotool(const QString& action, const QString& what)
{
    QProcess::execute(QStringLiteral("xdotool"), {action, what});
}

// Drags the handle of the vertical scroll bar with the real mouse until it stands at the middle
// of the bar.
void dragHandleToMiddle(QScrollBar* bar)
{
    const QRect handle = KqTest::scrollHandle(bar);
    const QPoint from = bar->mapToGlobal(handle.center());
    const QPoint to = bar->mapToGlobal(QPoint(handle.center().x(), bar->height() / 2));
    const QList<QStringList> steps{{"mousemove", QString::number(from.x()), QString::number(from.y())},
                                   {"mousedown", "1"},
                                   {"mousemove", QString::number(to.x()), QString::number(to.y())},
                                   {"mouseup", "1"}};
    for (const QStringList& step : steps) {
        QProcess::execute(QStringLiteral("xdotool"), step);
        QTest::qWait(30);
    }
}

// Right-clicks the row with the real mouse, then closes the menu that opens by a click on
// another row, as a user who changed their mind.
bool openMenuThenClickOn(QWidget* row, QWidget* other)
{
    pointerTo(row);
    User::Script script;
    script.then(QStringLiteral("the row's menu"), [] { xdotool(QStringLiteral("click"), QStringLiteral("3")); })
        .then(QStringLiteral("the menu is shown"), [] { return QApplication::activePopupWidget() != nullptr; },
              [other] {
                  QCursor::setPos(other->mapToGlobal(QPoint(other->width() / 3, other->height() / 2)));
                  QTest::qWait(150);
                  xdotool(QStringLiteral("click"), QStringLiteral("1"));
              });
    return script.run();
}

// The entries of the "加为联系人" submenu of the shown menu, in their order.
QStringList addAsContactEntries()
{
    QMenu* menu = User::menuWith(QStringLiteral("加为联系人"));
    QStringList entries;
    for (QAction* action : menu ? menu->actions() : QList<QAction*>())
        if (action->menu() && action->text() == QStringLiteral("加为联系人"))
            for (QAction* entry : action->menu()->actions())
                if (entry->isVisible() && !entry->isSeparator() && entry->objectName() != QStringLiteral("new"))
                    entries << entry->text();
    return entries;
}

QList<KQ_Contact_WContactDetail_RCS*> detailWindows()
{
    QList<KQ_Contact_WContactDetail_RCS*> found;
    for (QWidget* w : User::windows("KQ_Contact_WContactDetail_RCS"))
        found << static_cast<KQ_Contact_WContactDetail_RCS*>(w);
    return found;
}

// The detail window showing that name in its header.
KQ_Contact_WContactDetail_RCS* detailOf(const QString& name)
{
    for (KQ_Contact_WContactDetail_RCS* detail : detailWindows()) {
        auto* header = detail->findChild<QLabel*>(QStringLiteral("m_personNameLabel"));
        if (header && header->toolTip().contains(name))
            return detail;
    }
    return nullptr;
}

// The line edits of a detail window's edit page, as shown: name, mobile, e-mail, then the company,
// home and other numbers.
QList<QLineEdit*> shownEdits(QWidget* detail)
{
    QList<QLineEdit*> found;
    auto* pages = detail->findChild<QStackedWidget*>(QStringLiteral("m_middleWidget"));
    for (QLineEdit* edit : pages->currentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
        if (edit->isVisible())
            found << edit;
    return found;
}

bool shownButton(QWidget* window, const char* name)
{
    auto* button = window ? window->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
    return button && button->isVisible();
}

// Whether a dialog of that class is shown whose labels say the text.
// The member page of 研发交流群's detail window, opened from its row in the groups tab.
KQ_Group_WGroupDetailWidget* openMemberPage()
{
    if (auto* open = qobject_cast<KQ_Group_WGroupDetailWidget*>(User::window("KQ_Group_WGroupDetailWidget")))
        return open;
    User::click(tabButton("m_bGroupButton"));
    auto* groups = mainWindow()->findChild<KQ_Group_WGroupView*>(QStringLiteral("KQ_Group_View"));
    KQ_Group_GroupItemWidget* row = nullptr;
    const auto findRow = [&] {
        for (int r = 0; groups && r < groups->model()->rowCount(); ++r)
            if (auto* w = qobject_cast<KQ_Group_GroupItemWidget*>(groups->indexWidget(groups->model()->index(r, 0)));
                w && w->isVisible() && w->groupInfo().name == QStringLiteral("研发交流群"))
                row = w;
        return row != nullptr;
    };
    if (!QTest::qWaitFor(findRow, 5000))
        return nullptr;
    User::click(avatarOf(row));
    pointerAway();
    KQ_Group_WGroupDetailWidget* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = qobject_cast<KQ_Group_WGroupDetailWidget*>(User::window("KQ_Group_WGroupDetailWidget"))); }))
        return nullptr;
    User::click(window->findChild<QPushButton*>(QStringLiteral("m_memberTabBtn")));
    return window;
}

// Turns the mouse wheel over the contact list, as a user scrolls to a row, until the row of the
// group or contact is shown whole and can be reached; false when it does not get there.
bool wheelTo(const QModelIndex& index)
{
    KQ_Contact_WContactView* tree = contactTree();
    const auto rowOf = [tree, index]() -> QWidget* {
        return index.parent().isValid() ? static_cast<QWidget*>(tree->contactWidget(index)) : tree->groupWidget(index);
    };
    for (int turn = 0; turn < 60; ++turn) {
        if (QWidget* row = rowOf(); row && User::unreachable(row).isEmpty())
            return true;
        User::wheel(tree->viewport(), tree->visualRect(index).top() < 0 ? -1 : 1);
    }
    return false;
}

// A new contact through the add dialog: name, mobile number and the group typed, then OK.
void addContactSteps(User::Script& script, const QString& name, const QString& mobile, const QString& group)
{
    moreMenuSteps(script, QStringLiteral("新建自定义联系人"));
    script.then("the add dialog", [] { return !detailWindows().isEmpty(); }, [name, mobile, group] {
        QWidget* dialog = detailWindows().first();
        const QList<QLineEdit*> edits = shownEdits(dialog);
        User::type(edits.at(0), name, User::Typing::Replacing);
        User::type(edits.at(1), mobile, User::Typing::Replacing);
        User::type(dialog->findChild<KQ_Common_WComboBox*>()->findChild<QLineEdit*>(), group, User::Typing::Replacing);
        User::click(User::control(dialog, QStringLiteral("m_saveMyInfoBtn")));
    });
}

// The contact rows as the list draws them now: each contact row widget shown in the viewport
// stands on a row of the list, alone at its place, showing the contact the list has there, and
// every contact row in view has one. What is wrong, or nothing.
QString drawnRowsFault()
{
    KQ_Contact_WContactView* tree = contactTree();
    QWidget* list = tree->viewport();
    QMap<int, QString> byPlace;
    for (auto* row : list->findChildren<KQ_Contact_ContactItemWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!row->isVisible() || !row->geometry().intersects(list->rect()))
            continue;
        const QModelIndex under = tree->indexAt(row->geometry().center());
        if (!under.isValid() || tree->visualRect(under) != row->geometry())
            return QStringLiteral("%1 is drawn at y %2, off its row").arg(row->displayName()).arg(row->y());
        if (byPlace.contains(row->y()))
            return QStringLiteral("%1 and %2 are drawn at y %3").arg(byPlace.value(row->y()), row->displayName()).arg(row->y());
        if (contactAt(under).name != row->displayName())
            return QStringLiteral("%1 is drawn at y %2, where the list has %3").arg(row->displayName()).arg(row->y()).arg(contactAt(under).name);
        byPlace.insert(row->y(), row->displayName());
    }
    for (int y = 0; y < list->height(); y += KQ_Contact_ContactItemWidget::RowHeight / 2) {
        const QModelIndex index = tree->indexAt(QPoint(list->width() / 2, y));
        if (contactAt(index).id != 0 && !byPlace.contains(tree->visualRect(index).y()))
            return QStringLiteral("the row of %1 at y %2 has no widget drawn").arg(contactAt(index).name).arg(tree->visualRect(index).y());
    }
    return QString();
}

// The name of the contact row drawn under the pointer, and what drawnRowsFault() says, as they
// are when a menu shows.
class MenuShownWatch : public QObject
{
public:
    MenuShownWatch() { qApp->installEventFilter(this); }
    ~MenuShownWatch() override { qApp->removeEventFilter(this); }
    QString drawn;
    QString fault;
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !qobject_cast<QMenu*>(watched) || shown)
            return false;
        shown = true;
        fault = drawnRowsFault();
        QWidget* list = contactTree()->viewport();
        QWidget* at = list->childAt(list->mapFromGlobal(QCursor::pos()));
        while (at && !qobject_cast<KQ_Contact_ContactItemWidget*>(at))
            at = at->parentWidget();
        drawn = at ? static_cast<KQ_Contact_ContactItemWidget*>(at)->displayName() : QString();
        return false;
    }
};

} // namespace

class TestAppContactRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The real pointer rests in a corner of the screen, away from every window.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
        m_client = KqAppClient::signedIn(KqAppClient::Peers::AsTheWorldHasThem);
        QVERIFY(m_client);
        pointerAway();
        User::click(tabButton("m_bContactButton"));
        QTRY_VERIFY_WITH_TIMEOUT(contactTree() && contactTree()->isVisible() && groupRow(QStringLiteral("朋友")), 10000);
    }

    void cleanupTestCase()
    {
        KQ_Contact_FileDialogs::setChooser(nullptr);
        m_client.reset();
    }

    // Contacts without presence (老陈, and a new contact whose number is no account) are neither
    // counted nor sorted as online, and show no presence dot.
    void contactsWithoutPresence()
    {
        const auto expectedLine = [](const QString& group) {
            int online = 0;
            const QModelIndex parent = groupIndex(group);
            const int total = contactModel()->rowCount(parent);
            for (int row = 0; row < total; ++row) {
                const XS_ContactData data = contactAt(contactModel()->index(row, 0, parent));
                const XS_PresContactPresenceSP presence = XS_PresenceFactory::getService()->getPresence(data.number);
                if (presence && presence->getData().status != 4 && presence->getData().status != 8)
                    ++online;
            }
            return QStringLiteral("%1 (%2/%3)").arg(group).arg(online).arg(total);
        };
        QVERIFY(openGroup(QStringLiteral("朋友")));
        QTRY_VERIFY(contactRow(QStringLiteral("老陈")));
        QCOMPARE(groupLine(QStringLiteral("朋友")), expectedLine(QStringLiteral("朋友")));
        // 老陈 comes after the contacts whose presence is online, busy or away.
        QCOMPARE(namesIn(QStringLiteral("朋友")).last(), QStringLiteral("老陈"));
        QVERIFY(!contactRow(QStringLiteral("老陈"))->findChild<QLabel*>(QStringLiteral("m_isInLineLab"))->isVisible());

        // A new contact whose number is no account, added to 合作伙伴 through the add dialog.
        User::Script script;
        addContactSteps(script, QStringLiteral("测试丙"), QStringLiteral("+375297770311"), QStringLiteral("合作伙伴"));
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTRY_VERIFY(namesIn(QStringLiteral("合作伙伴")).contains(QStringLiteral("测试丙")));
        QTRY_COMPARE(groupLine(QStringLiteral("合作伙伴")), expectedLine(QStringLiteral("合作伙伴")));
        QVERIFY(groupLine(QStringLiteral("合作伙伴")).endsWith(QStringLiteral("/2)")));
        QCOMPARE(namesIn(QStringLiteral("合作伙伴")).last(), QStringLiteral("测试丙"));
    }

    // A new contact with a group name typed into the group field: the group is made and holds it.
    void newContactWithATypedGroup()
    {
        User::Script script;
        addContactSteps(script, QStringLiteral("孙悦"), QStringLiteral("+375297001234"), QStringLiteral("NewGroupX"));
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTRY_VERIFY(detailWindows().isEmpty());
        QTRY_COMPARE(groupLine(QStringLiteral("NewGroupX")), QStringLiteral("NewGroupX (0/1)"));
        QCOMPARE(namesIn(QStringLiteral("NewGroupX")), QStringList{QStringLiteral("孙悦")});
    }

    // 周婷's details asked for again while they are being edited: the same window, the edit kept.
    void detailAskedAgainKeepsTheEdit()
    {
        QVERIFY(openGroup(QStringLiteral("朋友")));
        User::click(avatarOf(contactRow(QStringLiteral("周婷"))));
        pointerAway();
        KQ_Contact_WContactDetail_RCS* detail = nullptr;
        QTRY_VERIFY((detail = detailOf(QStringLiteral("周婷"))));
        User::click(User::control(detail, QStringLiteral("m_editMyInfoBtn")));
        QTRY_VERIFY(shownButton(detail, "m_saveMyInfoBtn"));
        QLineEdit* mail = shownEdits(detail).at(2);
        User::type(mail, QStringLiteral("zhouting@new.example"), User::Typing::Replacing);

        User::click(avatarOf(contactRow(QStringLiteral("周婷"))));
        pointerAway();
        QTest::qWait(200);
        QCOMPARE(detailWindows().size(), 1);
        QCOMPARE(detailOf(QStringLiteral("周婷")), detail);
        QVERIFY2(User::unreachable(detail).isEmpty(), qPrintable(User::unreachable(detail)));
        QCOMPARE(shownEdits(detail).at(2)->text(), QStringLiteral("zhouting@new.example"));
        QVERIFY(shownButton(detail, "m_saveMyInfoBtn") && shownButton(detail, "m_cancelEditBtn"));
        QVERIFY(!shownButton(detail, "m_editMyInfoBtn"));

        const QPointer<QWidget> open(detail);
        User::click(User::control(detail, QStringLiteral("m_cancelEditBtn")));
        QTRY_VERIFY(!open || !open->isVisible());
    }

    // 李娜's details, then 陈静's over them, then 李娜's again: no new window, and hers in front.
    void detailAskedAgainComesForward()
    {
        QVERIFY(openGroup(QStringLiteral("同事")));
        QTRY_VERIFY(contactRow(QStringLiteral("陈静")));
        User::click(avatarOf(contactRow(QStringLiteral("李娜"))));
        pointerAway();
        QTRY_VERIFY(detailOf(QStringLiteral("李娜")) && detailOf(QStringLiteral("李娜"))->isVisible());
        User::click(avatarOf(contactRow(QStringLiteral("陈静"))));
        pointerAway();
        QTRY_VERIFY(detailOf(QStringLiteral("陈静")) && detailOf(QStringLiteral("陈静"))->isVisible());
        QWidget* lina = detailOf(QStringLiteral("李娜"));
        QWidget* chen = detailOf(QStringLiteral("陈静"));
        const QRect overlap = lina->geometry().intersected(chen->geometry());
        QVERIFY(!overlap.isEmpty());
        QTRY_COMPARE(QApplication::widgetAt(overlap.center())->window(), chen);

        User::click(avatarOf(contactRow(QStringLiteral("李娜"))));
        pointerAway();
        QTRY_COMPARE(QApplication::widgetAt(overlap.center())->window(), lina);
        QCOMPARE(detailWindows().size(), 2);
        for (QWidget* window : {lina, chen})
            User::click(window->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));
        QTRY_VERIFY(detailWindows().isEmpty());
    }

    // Importing rows whose numbers are contacts already (陈静's account, 老陈's mobile in another
    // group): "联系人已存在" and nothing added; the same file again adds nothing either.
    void importKeepsExistingContactsOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("colleagues.csv"));
        QVERIFY(writeCsv(path, {QStringLiteral("同事,新同事甲,,,,,,,'+375297005101"), QStringLiteral("同事,陈静副本,,,,,,,'+375291000005"),
                                QStringLiteral("同事,老陈副本,,,,,,,'+375296660001")}));
        const int before = namesIn(QStringLiteral("同事")).size();
        const QStringList first{QStringLiteral("新同事甲 导入成功"), QStringLiteral("陈静副本 联系人已存在"), QStringLiteral("老陈副本 联系人已存在"),
                                QStringLiteral("导入结果：成功1条，失败2条")};
        const QStringList again{QStringLiteral("新同事甲 联系人已存在"), QStringLiteral("陈静副本 联系人已存在"),
                                QStringLiteral("老陈副本 联系人已存在"), QStringLiteral("导入结果：成功0条，失败3条")};
        for (const QStringList& expected : {first, again})
            QCOMPARE(importedLines(path, expected), expected);
        QCOMPARE(namesIn(QStringLiteral("同事")).size(), before + 1);
        QCOMPARE(namesIn(QStringLiteral("同事")).count(QStringLiteral("新同事甲")), 1);
    }

    // A file that is no CSV chosen in the import dialog (binary bytes, and bytes of no encoding the
    // import reads): the user is told that it holds no readable contact data, and no group and no
    // contact of it is made.
    void unreadableFileImportsNothing()
    {
        QTemporaryDir dir;
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919 + 13) % 256));
        binary.prepend(QByteArray("\x7f" "ELF\x02\x01\x01\x00,\x01\x02\n\x03\x00,\x05", 16));
        const QByteArray noEncoding = "Group,Name,Account,a,b,c,d,Mail,Mobile\r\n"
                                      "junk,\xff\xfe\xff\xfex,,,,,,,'+375297005199\r\n";
        const auto groupsNow = [] { return XS_ContactFactory::getService()->getGroupNames(); };
        const QStringList groupsBefore = groupsNow();
        const QStringList colleaguesBefore = namesIn(QStringLiteral("同事"));
        for (const QByteArray& content : {binary, noEncoding}) {
            const QString path = dir.filePath(QStringLiteral("contacts.csv"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
            QVERIFY(importRefused(path, QStringLiteral("文件中没有可读取的联系人数据")));
            QTest::qWait(300);
            QVERIFY(!User::window("KQ_Contact_WLoadinDetail"));
            QCOMPARE(groupsNow(), groupsBefore);
            QCOMPARE(namesIn(QStringLiteral("同事")), colleaguesBefore);
        }
    }

    // A file whose rows hold control characters (a bell in a name, escapes around a group's name,
    // a delete and a data-link escape before a name) among plain rows: every row goes in, each
    // value as it reads without them, into the one group its name reads as. (The group's name
    // sorts after those the roads below use, which stay in view.)
    void controlCharactersAreDroppedNotTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("controls.csv"));
        QVERIFY(writeCsv(path, {QStringLiteral("测试,控制符甲,,,,,,,'+375297005401"), QStringLiteral("测试,控制\a符乙,,,,,,,'+375297005402"),
                                QStringLiteral("\x01\x02测试\x1b,\x7f\x10控制符丙,,,,,,kong\a@example.com,'+375297005403")}));
        const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
        const QStringList lines{QStringLiteral("控制符甲 导入成功"), QStringLiteral("控制符乙 导入成功"), QStringLiteral("控制符丙 导入成功"),
                                QStringLiteral("导入结果：成功3条，失败0条")};
        QCOMPARE(importedLines(path, lines), lines);
        QStringList made = XS_ContactFactory::getService()->getGroupNames();
        for (const QString& was : groupsBefore)
            made.removeOne(was);
        QCOMPARE(made, QStringList{QStringLiteral("测试")});
        const XS_ContactGroupSP group = XS_ContactFactory::getService()->getGroup(QStringLiteral("测试"));
        QVERIFY(group);
        QStringList stored;
        for (const ZELQ_ULONG id : group->getMemberIds()) {
            const XS_ContactData data = group->getContact(id)->getData();
            stored << data.name + QLatin1Char(' ') + data.email;
        }
        stored.sort();
        QCOMPARE(stored, (QStringList{QStringLiteral("控制符丙 kong@example.com"), QStringLiteral("控制符乙 "), QStringLiteral("控制符甲 ")}));
        QTRY_COMPARE(groupLine(QStringLiteral("测试")), QStringLiteral("测试 (0/3)"));
    }

    // A file of more rows than an import takes, each a line of one letter (a small file): the user
    // is told so at once, and no group and no contact of it is made.
    void tooManyRowsImportNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("letters.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xEF\xBB\xBF分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n");
        file.write(QByteArray("a\n").repeated(100001));
        file.close();
        const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
        QVERIFY(importRefused(path, QStringLiteral("文件中的联系人过多，未导入任何内容：一次最多导入100000个联系人")));
        QTest::qWait(300);
        QVERIFY(!User::window("KQ_Contact_WLoadinDetail"));
        QCOMPARE(XS_ContactFactory::getService()->getGroupNames(), groupsBefore);
    }

    // A UTF-8 file without a byte-order mark in which one name holds é as the single byte 0xE9 (a
    // byte GB18030 reads with the next as one character):
    // that row fails, its line named, and the other rows go in with their names and group as
    // written (never read as another encoding). The same kind of file in GB18030, which has no
    // mark either, goes in as it always did.
    void strayByteFailsItsRowOnly()
    {
        struct Case
        {
            QString group;
            QByteArray bytes;
            QStringList lines;
            QStringList names;
        };
        const QByteArray title = "分组,姓名,服务号码,保留1,保留2,保留3,保留4,电子邮件,手机,公司电话,家庭电话,传真,其他号码,保留5,保留6,保留7\r\n";
        QStringEncoder gb("GB18030");
        const QList<Case> cases{
            {QStringLiteral("混合"),
             title + "混合,陈一,,,,,,,'+375297005301\r\n混合,林二,,,,,,,'+375297005302\r\n混合,Ren\xE9" "e,,,,,,,'+375297005303\r\n"
                     "混合,王五,,,,,,,'+375297005304\r\n混合,赵六,,,,,,,'+375297005305\r\n",
             {QStringLiteral("陈一 导入成功"), QStringLiteral("林二 导入成功"), QStringLiteral("Ren\uFFFDe 第4行含无法识别的字符"),
              QStringLiteral("王五 导入成功"), QStringLiteral("赵六 导入成功"), QStringLiteral("导入结果：成功4条，失败1条")},
             {QStringLiteral("陈一"), QStringLiteral("林二"), QStringLiteral("王五"), QStringLiteral("赵六")}},
            {QStringLiteral("编码"),
             gb.encode(QString::fromUtf8(title + "编码,孙七,,,,,,,'+375297005311\r\n编码,周八,,,,,,,'+375297005312\r\n"
                                                 "编码,吴九,,,,,,,'+375297005313\r\n")),
             {QStringLiteral("孙七 导入成功"), QStringLiteral("周八 导入成功"), QStringLiteral("吴九 导入成功"),
              QStringLiteral("导入结果：成功3条，失败0条")},
             {QStringLiteral("孙七"), QStringLiteral("周八"), QStringLiteral("吴九")}},
        };
        // The groups' names sort after those the roads below use, which stay in view.
        User::click(tabButton("m_bContactButton"));
        QTRY_VERIFY(contactTree()->isVisible());
        for (const Case& c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("mixed.csv"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
            file.close();
            const QStringList groupsBefore = XS_ContactFactory::getService()->getGroupNames();
            QCOMPARE(importedLines(path, c.lines), c.lines);

            // Stored: the one new group, named as written, holding the rows that went in.
            const auto groupsMade = [&groupsBefore] {
                QStringList made = XS_ContactFactory::getService()->getGroupNames();
                for (const QString& was : groupsBefore)
                    made.removeOne(was);
                return made;
            };
            QTRY_COMPARE(groupsMade(), QStringList{c.group});
            const XS_ContactGroupSP group = XS_ContactFactory::getService()->getGroup(c.group);
            QVERIFY(group);
            QStringList stored;
            for (const ZELQ_ULONG id : group->getMemberIds())
                stored << group->getContact(id)->getData().name;
            stored.sort();
            QStringList expected = c.names;
            expected.sort();
            QCOMPARE(stored, expected);
        }
    }

    // A search row whose entry has nothing to do (a video call to a contact without any number)
    // leaves the search bar and its results as they were.
    void searchRowEntryWithNothingToDo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nonumber.csv"));
        QVERIFY(writeCsv(path, {QStringLiteral("朋友,无号码联系人,,,,,,wuhaoma@example.com")}));
        User::Script import;
        importSteps(import, path);
        QVERIFY2(import.run(), qPrintable(import.failure()));
        QWidget* result = nullptr;
        QTRY_VERIFY((result = User::window("KQ_Contact_WLoadinDetail")));
        User::click(result->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));

        auto* edit = mainWindow()->findChild<QLineEdit*>(QStringLiteral("mainEdit"));
        User::type(edit, QStringLiteral("无号码"), User::Typing::Replacing);
        KQ_Search_ContactItemWidget* row = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((row = mainWindow()->findChild<KQ_Search_ContactItemWidget*>()) && row->isVisible(), 5000);
        QWidget* panel = row->window() == mainWindow() ? static_cast<QWidget*>(row->parentWidget()) : row->window();
        User::Script script;
        script.then("the row's menu", [row] { User::rightClick(row); })
            .then("发起视频呼叫", [] { return User::menuWith(QStringLiteral("发起视频呼叫")); },
                  [] { User::choose(QStringLiteral("发起视频呼叫")); });
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QTest::qWait(300);
        QCOMPARE(edit->text(), QStringLiteral("无号码"));
        QVERIFY(row->isVisible() && panel->isVisible());
        User::type(edit, QString(), User::Typing::Replacing);
    }

    // Renaming 朋友 to the taken name 同事, then turning down the proposed name: one rename
    // dialog (titled as its text says), which 取消 closes; the group keeps its name.
    void renameToATakenName()
    {
        // The dialog the name was typed into closes when the proposal is turned down, and a new
        // one asks again: the road waits for that one (a busy machine shows the old one a while).
        auto first = std::make_shared<QPointer<QWidget>>();
        User::Script script;
        script.then("the group's menu", [] { User::rightClick(groupRow(QStringLiteral("朋友"))); })
            .then("重命名", [] { return User::menuWith(QStringLiteral("重命名")); }, [] { User::choose(QStringLiteral("重命名")); })
            .then("the rename dialog", [] { return User::window("KQ_Common_WInputTextDlg"); },
                  [this, first] {
                      QWidget* rename = User::window("KQ_Common_WInputTextDlg");
                      *first = rename;
                      m_titles << rename->windowTitle();
                      User::type(rename->findChild<QLineEdit*>(QStringLiteral("mainEdit")), QStringLiteral("同事"), User::Typing::Replacing);
                      User::click(User::control(rename, QStringLiteral("okButton")));
                  })
            .then("the name-exists box", [] { return dialogSaying("KQ_Common_TipsDialog", QStringLiteral("该分组名已存在")); },
                  [] { User::click(User::control(dialogSaying("KQ_Common_TipsDialog", QStringLiteral("该分组名已存在")), QStringLiteral("m_cancelBtn"))); })
            .then("the rename dialog again",
                  [first] {
                      return !dialogSaying("KQ_Common_TipsDialog", QStringLiteral("该分组名已存在")) && !(*first && (*first)->isVisible())
                          && User::window("KQ_Common_WInputTextDlg");
                  },
                  [this] {
                      QTest::qWait(200);
                      m_shownRenames = User::windows("KQ_Common_WInputTextDlg").size();
                      User::click(User::control(User::window("KQ_Common_WInputTextDlg"), QStringLiteral("cancelButton")));
                  })
            .then("nothing left open", [] { return !User::window("KQ_Common_WInputTextDlg"); }, [] {});
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QCOMPARE(m_shownRenames, 1);
        QCOMPARE(m_titles, QStringList{QStringLiteral("重命名分组")});
        QTRY_VERIFY(groupLine(QStringLiteral("朋友")).startsWith(QStringLiteral("朋友 (")));
    }

    // The chat group's member page: the administrator's crown on 张伟's row; the hand-over
    // mark under the pointer on 李娜's. The marks are checked as drawn.
    void memberPageShowsTheCrown()
    {
        KQ_Group_WGroupDetailWidget* window = openMemberPage();
        QVERIFY(window);
        KQ_Group_DetaiMemberListView* members = window->memberView();
        const auto memberRow = [members](const QString& name) { return memberRowNamed(members, name); };
        QTRY_VERIFY(memberRow(QStringLiteral("张伟")) && memberRow(QStringLiteral("李娜")));
        const QColor crown(0xF2, 0xA9, 0x3B);
        const QColor offer(0xB8, 0xC0, 0xCA);
        QWidget* mark = memberRow(QStringLiteral("张伟"))->adminButton();
        QVERIFY2(User::unreachable(mark).isEmpty(), qPrintable(User::unreachable(mark)));
        QTRY_VERIFY2(pixelsNear(mark, crown) >= 10, qPrintable(QString::number(pixelsNear(mark, crown))));

        KQ_Group_DetaiMemberListItem* lina = memberRow(QStringLiteral("李娜"));
        User::hover(lina, QPoint(lina->width() / 2, lina->height() / 2));
        QTRY_VERIFY(lina->adminButton()->isVisible());
        QVERIFY2(User::unreachable(lina->adminButton()).isEmpty(), qPrintable(User::unreachable(lina->adminButton())));
        QTRY_VERIFY2(pixelsNear(lina->adminButton(), offer) >= 10, qPrintable(QString::number(pixelsNear(lina->adminButton(), offer))));
        QCOMPARE(pixelsNear(lina->adminButton(), crown), 0);
        User::screenshot(window, QStringLiteral("group-member-page-crown"));
    }

    // Only the row under the pointer shows its hover controls: the call button of contact rows as
    // the pointer passes over them, rests on an avatar until the card shows, opens a row's menu;
    // the hand-over mark of the chat group's member rows after a row's menu. None is left once
    // the pointer is off the lists.
    void hoverControlsOnlyUnderThePointer()
    {
        User::click(tabButton("m_bContactButton"));
        QVERIFY(openGroup(QStringLiteral("同事")));
        for (const QString& name : {QStringLiteral("李娜"), QStringLiteral("陈静"), QStringLiteral("杨帆")}) {
            QVERIFY(contactRow(name));
            pointerTo(contactRow(name));
            QTRY_COMPARE(rowsShowingCallButton(), QStringList{name});
        }
        pointerTo(avatarOf(contactRow(QStringLiteral("赵敏"))));
        QTest::qWait(900);
        pointerTo(contactRow(QStringLiteral("李娜")));
        QTRY_COMPARE(rowsShowingCallButton(), QStringList{QStringLiteral("李娜")});
        QVERIFY(openMenuThenClickOn(contactRow(QStringLiteral("李娜")), contactRow(QStringLiteral("陈静"))));
        QTRY_COMPARE(rowsShowingCallButton(), QStringList{QStringLiteral("陈静")});
        User::screenshot(mainWindow(), QStringLiteral("contact-rows-hover"));
        pointerTo(tabButton("m_bRecentButton"));
        QTRY_COMPARE(rowsShowingCallButton(), QStringList());
        pointerTo(contactRow(QStringLiteral("杨帆")));
        QTRY_COMPARE(rowsShowingCallButton(), QStringList{QStringLiteral("杨帆")});
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
        QTRY_COMPARE(rowsShowingCallButton(), QStringList());

        KQ_Group_WGroupDetailWidget* window = openMemberPage();
        QVERIFY(window);
        KQ_Group_DetaiMemberListView* members = window->memberView();
        const auto memberRow = [members](const QString& name) { return memberRowNamed(members, name); };
        // The hand-over marks shown, besides the administrator's own crown.
        const auto marked = [members] {
            QStringList names;
            for (int r = 0; r < members->model()->rowCount(); ++r)
                if (auto* item = qobject_cast<KQ_Group_DetaiMemberListItem*>(members->indexWidget(members->model()->index(r, 0)));
                    item && item->isVisible() && item->adminButton()->isVisible() && item->displayName() != QStringLiteral("张伟"))
                    names << item->displayName();
            return names;
        };
        QTRY_VERIFY(memberRow(QStringLiteral("李娜")) && memberRow(QStringLiteral("吴昊")));
        pointerTo(memberRow(QStringLiteral("李娜")));
        QTRY_COMPARE(marked(), QStringList{QStringLiteral("李娜")});
        QVERIFY(openMenuThenClickOn(memberRow(QStringLiteral("李娜")), memberRow(QStringLiteral("吴昊"))));
        QTRY_COMPARE(marked(), QStringList{QStringLiteral("吴昊")});
        User::screenshot(window, QStringLiteral("group-member-hover"));
        pointerTo(window->findChild<QPushButton*>(QStringLiteral("m_memberTabBtn")));
        QTRY_COMPARE(marked(), QStringList());
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(2, 2));
    }

    // "加为联系人 ▸" lists the groups as the contact list shows them, in the chat group's member
    // menu and in the directory's person menu alike.
    void addAsContactListsTheGroupsInListOrder()
    {
        QStringList listOrder;
        for (int g = 0; contactModel() && g < contactModel()->rowCount(); ++g)
            if (const auto group = qSharedPointerObjectCast<KQ_Model_ContactGroupItemData>(contactModel()->itemData(contactModel()->index(g, 0))))
                listOrder << group->name();
        QVERIFY(listOrder.size() >= 3);

        KQ_Group_WGroupDetailWidget* window = openMemberPage();
        QVERIFY(window);
        KQ_Group_DetaiMemberListView* members = window->memberView();
        QWidget* stranger = nullptr;
        QTRY_VERIFY((stranger = memberRowNamed(members, QStringLiteral("吴昊"))) != nullptr);
        QStringList memberMenu;
        User::Script memberScript;
        memberScript.then(QStringLiteral("the member's menu"), [stranger] { User::rightClick(stranger); })
            .then(QStringLiteral("its add-as-contact entries"), [] { return !addAsContactEntries().isEmpty(); },
                  [&memberMenu] {
                      memberMenu = addAsContactEntries();
                      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                  });
        QVERIFY2(memberScript.run(), qPrintable(memberScript.failure()));
        QCOMPARE(memberMenu, listOrder);
        window->close();

        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bEnterpriseContactButton")));
        auto* picker = qobject_cast<KQ_EtpContact_WEtpContact*>(User::window("KQ_EtpContact_WEtpContactSearch"));
        QVERIFY(picker);
        User::type(picker->topWidget()->searchBar()->lineEdit(), QStringLiteral("吴昊"), User::Typing::Replacing);
        QTest::keyClick(picker->topWidget()->searchBar()->lineEdit(), Qt::Key_Return);
        KQ_EtpContact_WSelectView* table = picker->selectWidget()->selectView();
        QTRY_VERIFY_WITH_TIMEOUT(table->model()->rowCount() > 0 && table->loadingLabel()->isHidden(), 5000);
        const QRect cell = table->visualRect(table->model()->index(0, 0));
        QStringList directoryMenu;
        User::Script directoryScript;
        directoryScript.then(QStringLiteral("the person's menu"), [table, cell] {
                User::click(table->viewport(), cell.center());
                User::rightClick(table->viewport(), cell.center());
            })
            .then(QStringLiteral("its add-as-contact entries"), [] { return !addAsContactEntries().isEmpty(); },
                  [&directoryMenu] {
                      directoryMenu = addAsContactEntries();
                      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                  });
        QVERIFY2(directoryScript.run(), qPrintable(directoryScript.failure()));
        QCOMPARE(directoryMenu, listOrder);
        picker->reject();
    }

    // The picker of the member page searches the personal contacts as the main search does: every
    // contact whose number holds "375" once and the typed number, 老陈 among them without a
    // presence mark; going on into the directory keeps them.
    void pickerSearchCoversPersonalContacts()
    {
        KQ_Group_WGroupDetailWidget* memberPage = openMemberPage();
        QVERIFY(memberPage);
        User::click(memberPage->findChild<QPushButton*>(QStringLiteral("m_gMBtnAdd")));
        KQ_EtpContact_WEtpContact* picker = nullptr;
        QTRY_VERIFY((picker = memberPage->picker()) && picker->isVisible());
        KQ_EtpContact_WSelectView* table = picker->selectWidget()->selectView();
        auto* model = qobject_cast<KQ_Model_EtpContactSelectModel*>(table->model());
        QVERIFY(model);
        const auto listed = [model] {
            QStringList names;
            for (int r = 0; r < model->rowCount(); ++r) {
                XS_ContactEabData entry;
                if (model->eabDataAt(r, entry))
                    names << entry.contactData.name;
            }
            return names;
        };
        QStringList local;
        QList<ZELQ_ULONG> ids;
        XS_ContactFactory::getService()->searchLocal(ids, QStringLiteral("375"));
        for (ZELQ_ULONG id : ids)
            local << XS_ContactFactory::getService()->getContact(id)->getData().name;
        QVERIFY(local.contains(QStringLiteral("老陈")));

        User::type(picker->topWidget()->searchBar()->lineEdit(), QStringLiteral("375"), User::Typing::Replacing);
        QTRY_COMPARE(model->searchState(), 101);
        QStringList shown = listed();
        for (const QString& name : std::as_const(local))
            QVERIFY2(shown.count(name) == 1, qPrintable(name + QLatin1String(": ") + shown.join(QLatin1Char(','))));
        // And the keyword as a number to reach.
        QCOMPARE(shown.size(), local.size() + 1);
        QCOMPARE(shown.count(QStringLiteral("375")), 1);

        // 老陈 has no presence: his row shows no state icon beside the avatar.
        const int chen = shown.indexOf(QStringLiteral("老陈"));
        table->scrollTo(model->index(chen, 0));
        const QRect cell = table->visualRect(model->index(chen, 0));
        const QImage rows = table->viewport()->grab().toImage();
        const QColor background = rows.pixelColor(cell.left() + 31, cell.top() + 2);
        int marked = 0;
        for (int y = cell.top() + 9; y < cell.top() + 21; ++y)
            for (int x = cell.left() + 33; x < cell.left() + 45; ++x)
                marked += rows.pixelColor(x, y) != background;
        QCOMPARE(marked, 0);

        // On into the directory: the personal contacts stay, each person once.
        KQ_EtpContact_WCheckItemWidget* band = table->resultLabel();
        QTRY_VERIFY(band->isVisible() && band->isLinkShown());
        User::click(band->findChild<QLabel*>(QStringLiteral("m_resultLabel")));
        QTRY_COMPARE_WITH_TIMEOUT(model->searchState(), 102, 5000);
        QTRY_VERIFY(table->loadingLabel()->isHidden());
        shown = listed();
        QVERIFY(shown.size() > local.size());
        for (const QString& name : std::as_const(local))
            QVERIFY2(shown.count(name) == 1, qPrintable(name + QLatin1String(": ") + shown.join(QLatin1Char(','))));
        QStringList numbers;
        for (int r = 0; r < model->rowCount(); ++r)
            if (const QString number = model->data(model->index(r, 1)).toString(); !number.isEmpty())
                numbers << number;
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
        picker->reject();
        memberPage->close();
    }

    // Five rows under the import template's title, the first name holding a quote: a quote inside
    // the name (张"三) is part of it, and all five contacts go in; one that opens the name and does
    // not close it (the next quote is inside a later name) leaves its row out with the line to
    // mend, and the four others go in. The result window counts every row either way.
    void quotesInNamesKeepEveryRow()
    {
        struct Case
        {
            QString group;
            QString first;
            QStringList rest;
            QStringList lines;
            QStringList names;
        };
        const QStringList others{QStringLiteral("李四"), QStringLiteral("王五"), QStringLiteral("赵六"), QStringLiteral("钱七")};
        const QStringList more{QStringLiteral("孙一"), QStringLiteral("周\"二\""), QStringLiteral("吴三"), QStringLiteral("郑四")};
        const QList<Case> cases{
            {QStringLiteral("引号在名中"), QStringLiteral("张\"三"), others,
             {QStringLiteral("张\"三 导入成功"), QStringLiteral("李四 导入成功"), QStringLiteral("王五 导入成功"), QStringLiteral("赵六 导入成功"),
              QStringLiteral("钱七 导入成功"), QStringLiteral("导入结果：成功5条，失败0条")},
             QStringList{QStringLiteral("张\"三")} + others},
            {QStringLiteral("引号未闭合"), QStringLiteral("\"冯五"), more,
             {QStringLiteral("\"冯五 第2行引号未闭合"), QStringLiteral("孙一 导入成功"), QStringLiteral("周\"二\" 导入成功"),
              QStringLiteral("吴三 导入成功"), QStringLiteral("郑四 导入成功"), QStringLiteral("导入结果：成功4条，失败1条")},
             more},
        };
        User::click(tabButton("m_bContactButton"));
        QTRY_VERIFY(contactTree()->isVisible());
        int numbers = 0;
        for (const Case& c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("quotes.csv"));
            QStringList rows;
            for (const QString& name : QStringList{c.first} + c.rest)
                rows << QStringLiteral("%1,%2,,,,,,,+3759200%3,,,,,,,").arg(c.group, name).arg(++numbers, 5, 10, QLatin1Char('0'));
            QVERIFY(writeCsv(path, rows));
            QString progress;
            QCOMPARE(importedLines(path, c.lines,
                                   [&progress](QWidget* result) { progress = result->findChild<QLabel*>(QStringLiteral("m_progressLab"))->text(); }),
                     c.lines);
            QCOMPARE(progress, QStringLiteral("5/5"));

            // The new group, scrolled to and opened, shows a row for each imported contact.
            QTRY_VERIFY(groupIndex(c.group).isValid());
            QVERIFY(wheelTo(groupIndex(c.group)));
            QVERIFY(openGroup(c.group));
            QStringList shown = namesIn(c.group);
            shown.sort();
            QStringList expected = c.names;
            expected.sort();
            QCOMPARE(shown, expected);
            const QModelIndex group = groupIndex(c.group);
            for (int row = 0; row < contactModel()->rowCount(group); ++row)
                QVERIFY2(wheelTo(contactModel()->index(row, 0, group)), qPrintable(namesIn(c.group).at(row)));
            pointerAway();
        }
    }

    // A file of 8,000 contacts imported from the list's menu: the result window shows how far the
    // rows got while they go in, the peer console is answered meanwhile, and at the end every row
    // is reported and the new group holds them all.
    void largeImportKeepsTheClientAnswering()
    {
        const int count = 8000;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("many.csv"));
        QStringList rows;
        for (int n = 1; n <= count; ++n)
            rows << QStringLiteral("大量导入,批量%1,,,,,,,'+37529%2").arg(n, 5, 10, QLatin1Char('0')).arg(6100000 + n);
        QVERIFY(writeCsv(path, rows));
        User::click(tabButton("m_bContactButton"));
        QTRY_VERIFY(contactTree()->isVisible());
        User::Script script;
        importSteps(script, path);
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QWidget* result = nullptr;
        QTRY_VERIFY((result = User::window("KQ_Contact_WLoadinDetail")));
        auto* bar = result->findChild<QProgressBar*>(QStringLiteral("m_progressbar"));
        QCOMPARE(bar->maximum(), count);

        // The console asks for the people while the rows go in.
        QProcess console;
        int doneWhenAnswered = -1;
        connect(&console, &QProcess::finished, this, [&] { doneWhenAnswered = bar->value(); });
        console.start(KqTest::appDir() + QStringLiteral("/calvrenna-peer"),
                      {QStringLiteral("--data-dir"), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Calvrenna"),
                       QStringLiteral("people")});
        QTRY_VERIFY_WITH_TIMEOUT(doneWhenAnswered >= 0, 30000);
        QCOMPARE(console.exitCode(), 0);
        QVERIFY(QString::fromUtf8(console.readAllStandardOutput()).contains(QStringLiteral("李娜")));
        QVERIFY2(doneWhenAnswered < count, qPrintable(QStringLiteral("answered after %1 of %2 rows").arg(doneWhenAnswered).arg(count)));

        QTRY_VERIFY_WITH_TIMEOUT(bar->value() == count, 120000);
        QCOMPARE(result->findChild<QLabel*>(QStringLiteral("m_result"))->text(), QStringLiteral("导入结果：成功8000条，失败0条"));
        QTRY_COMPARE(groupLine(QStringLiteral("大量导入")), QStringLiteral("大量导入 (0/8000)"));
        User::click(result->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));
        QTRY_VERIFY(!User::window("KQ_Contact_WLoadinDetail"));
    }

    // A file of 20,000 contacts in no order imported while the user goes down the list with the
    // wheel and opens rows' menus: each batch moves rows of the new group into order. The list
    // shows each row once, the contact it has there, all along; and when a row's menu shows, the
    // row drawn under the pointer is the contact the menu acts on ("删除联系人" asks about it;
    // the user says no).
    void largeImportDrawsEachRowOnce()
    {
        const int count = 20000;
        const QString groupName = QStringLiteral("逐批导入");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zd.csv"));
        QStringList rows;
        for (int n = 0; n < count; ++n) {
            // 7919 is prime to 20,000: every number once, in no order.
            const int k = int(qint64(n) * 7919 % count) + 1;
            rows << QStringLiteral("%1,zd%2,,,,,,,'+37529%3").arg(groupName).arg(k, 5, 10, QLatin1Char('0')).arg(7100000 + k);
        }
        QVERIFY(writeCsv(path, rows));
        User::click(tabButton("m_bContactButton"));
        QTRY_VERIFY(contactTree()->isVisible());
        KQ_Contact_WContactView* tree = contactTree();
        // The other groups folded by their rows.
        for (int g = 0; g < contactModel()->rowCount(); ++g)
            if (tree->isExpanded(contactModel()->index(g, 0)))
                QVERIFY(User::click(tree->groupWidget(contactModel()->index(g, 0))));
        User::Script script;
        importSteps(script, path);
        QVERIFY2(script.run(), qPrintable(script.failure()));
        QWidget* result = nullptr;
        QTRY_VERIFY((result = User::window("KQ_Contact_WLoadinDetail")));
        auto* bar = result->findChild<QProgressBar*>(QStringLiteral("m_progressbar"));
        QTRY_VERIFY(groupRow(groupName));
        QVERIFY(openGroup(groupName));
        QWidget* list = tree->viewport();

        int checks = 0;
        int menus = 0;
        while (bar->value() < count) {
            // Back to the middle of the growing list by the scroll bar's handle now and then, and
            // a notch of the wheel down with the pointer on the list.
            if (checks % 2 == 0)
                dragHandleToMiddle(tree->verticalScrollBar());
            QCursor::setPos(list->mapToGlobal(list->rect().center()));
            xdotool(QStringLiteral("click"), QStringLiteral("5"));
            QTest::qWait(50);
            if (bar->value() >= count)
                break;
            const QString fault = drawnRowsFault();
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after %1 of %2 rows: %3").arg(bar->value()).arg(count).arg(fault)));
            if (++checks % 3 != 1)
                continue;
            // The menu of the row under the pointer, by the real mouse.
            MenuShownWatch watch;
            QString asked;
            User::Script menu;
            menu.then("the row's menu", [] { xdotool(QStringLiteral("click"), QStringLiteral("3")); })
                .then("删除联系人", [] { return User::menuWith(QStringLiteral("删除联系人")); },
                      [] { User::choose(QStringLiteral("删除联系人")); })
                .then("the question", [] { return dialogSaying("KQ_Common_TipsDialog", QStringLiteral("确定删除联系人")); },
                      [&asked] {
                          QWidget* question = dialogSaying("KQ_Common_TipsDialog", QStringLiteral("确定删除联系人"));
                          asked = User::texts(question).filter(QStringLiteral("确定删除联系人")).value(0);
                          // The user says no.
                          User::click(User::control(question, QStringLiteral("m_cancelBtn")));
                      });
            // A failure says whether a menu came at all, and over which row: what tells a menu too
            // slow on a busy machine from a click that found no contact under the pointer.
            QVERIFY2(menu.run(), qPrintable(menu.failure()
                                            + (watch.shown ? QStringLiteral("; a menu showed over \"%1\"").arg(watch.drawn)
                                                           : QStringLiteral("; no menu showed"))));
            QVERIFY2(watch.fault.isEmpty(), qPrintable(QStringLiteral("as the menu showed: ") + watch.fault));
            QCOMPARE(asked, QStringLiteral("确定删除联系人: ") + watch.drawn);
            ++menus;
        }
        QVERIFY2(menus >= 3, qPrintable(QStringLiteral("%1 menus while the rows went in").arg(menus)));
        QTRY_COMPARE(groupLine(groupName), QStringLiteral("%1 (0/%2)").arg(groupName).arg(count));
        QVERIFY2(drawnRowsFault().isEmpty(), qPrintable(drawnRowsFault()));
        User::click(result->findChild<QWidget*>(QStringLiteral("m_titlebar"))->findChild<QPushButton*>(QStringLiteral("m_closeButton")));
        QTRY_VERIFY(!User::window("KQ_Contact_WLoadinDetail"));
    }

private:
    std::unique_ptr<KqAppClient> m_client;
    QStringList m_titles;
    int m_shownRenames = 0;
};

KQ_TEST_MAIN(TestAppContactRoads)
#include "tst_kq_app_contactroads_xcb.moc"
