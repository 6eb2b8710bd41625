// The header that a large open group pins at the top of the contact list, while its contacts
// scroll under it, is that group's row for the user: its menu, opened with the right button, acts
// on the list as the row's own menu does. Renamed there, the group stays open where the user
// read it, its row reads the new name and the rest of its contacts keep arriving; 新建分组 and 发起即时消息 open their dialogs, and what
// they make shows; 删除分组 takes the group and its rows out of the list.

#include "kq_appclient.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_demoworld.h"
#include "kq_contact_wcontactview.h"
#include "kq_im_wimwidget.h"
#include "kq_mainframe.h"
#include "kq_mainframe_wmainframe.h"
#include "kq_model_contactmodel.h"
#include "kq_testenv.h"
#include "kq_userroad.h"
#include "xs_contact.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

namespace User = KqUserRoad;

using KqUserRoad::contactModel;
using KqUserRoad::contactRow;
using KqUserRoad::contactTree;
using KqUserRoad::groupIndex;
using KqUserRoad::groupRow;
using KqUserRoad::namesIn;

// Enough contacts that the group loads (five every 30 ms) for longer than the roads take.
constexpr int Extra = 5000;
const QString Many = QStringLiteral("大量联系人");
const QString Renamed = QStringLiteral("很多人");

// The demo world with a last group: five colleagues with accounts, then Extra contacts kept by
// number; given to the backend before the client starts.
bool useWorldWithALargeGroup()
{
    QJsonArray members;
    for (int n = 20; n < 25; ++n)
        members.append(QJsonObject{{"account", QStringLiteral("+3752910000%1").arg(n)}});
    for (int n = 1; n <= Extra; ++n)
        members.append(QJsonObject{{"name", QStringLiteral("客户%1").arg(n, 5, 10, QLatin1Char('0'))},
                                   {"mobileNumber", QStringLiteral("+37529%1").arg(6400000 + n)}});
    QJsonObject world = demoWorld();
    addContactGroup(world, Many, members);
    return useWorld(world, QStringLiteral("large-group-world.json"));
}

QWidget* mainWindow()
{
    return KQ_MainFrame::mainFrame().data();
}

// The text a group row (or the pinned header) draws; "" while it is not shown.
QString drawnLine(KQ_Contact_GroupItemWidget* row)
{
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("m_groupInfoLab")) : nullptr;
    return row && row->isVisible() && label && label->isVisible() ? label->text() : QString();
}

// The pinned header's text, when it is shown at the top of the list where the user can reach it.
QString pinnedLine()
{
    KQ_Contact_GroupItemWidget* pinned = contactTree()->pinnedHeader();
    return pinned && User::unreachable(pinned).isEmpty() ? drawnLine(pinned) : QString();
}

// The total a group's row draws ("name (online/total)"); -1 while the row is not shown.
int drawnTotal(const QString& group)
{
    const QString line = drawnLine(groupRow(group));
    bool ok = false;
    const int total = line.section(QLatin1Char('/'), -1).chopped(1).toInt(&ok);
    return ok ? total : -1;
}

// Opens the group by its row and turns the wheel over the list until its header is pinned.
bool pinGroup(const QString& name)
{
    if (!User::openGroup(name))
        return false;
    for (int notch = 0; notch < 60; ++notch) {
        if (pinnedLine().startsWith(name + QStringLiteral(" (")))
            return true;
        User::wheel(contactTree()->viewport(), 1);
    }
    qWarning("the pinned header reads \"%s\"", qPrintable(pinnedLine()));
    return false;
}

// Right-clicks the pinned header and chooses the entry of its menu.
void pinnedMenuSteps(User::Script& script, const QString& entry)
{
    script.then("the pinned header's menu", [] { User::rightClick(contactTree()->pinnedHeader()); })
        .then(entry, [entry] { return User::menuWith(entry); }, [entry] { User::choose(entry); });
}

// Types the text into the shown dialog's field (found by its class or object name) and presses Enter.
void typeAndEnterSteps(User::Script& script, const char* dialog, const QString& text)
{
    script.then(dialog, [dialog] { return User::window(dialog); }, [dialog, text] {
        auto* edit = User::window(dialog)->findChild<QLineEdit*>();
        User::type(edit, text, User::Typing::Replacing);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

} // namespace

class TestAppPinnedHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(useWorldWithALargeGroup());
        m_client = KqAppClient::signedIn(KqAppClient::Peers::PlayedByTest);
        QVERIFY(m_client);
        User::click(mainWindow()->findChild<QPushButton*>(QStringLiteral("m_bContactButton")));
        QTRY_VERIFY_WITH_TIMEOUT(contactTree() && contactTree()->isVisible() && groupRow(Many), 10000);
    }

    void cleanupTestCase()
    {
        User::endCallsAndChats();
        m_client.reset();
    }

    // Renamed from the pinned header while its contacts still load: the group stays open with its
    // header pinned, which reads the new name as the group's row does, its total keeps growing as
    // the rest arrive, and the header pinned again reads it.
    void renameKeepsTheGroupLoading()
    {
        QVERIFY(pinGroup(Many));
        const int before = contactModel()->rowCount(groupIndex(Many));
        QVERIFY2(before < Extra, qPrintable(QString::number(before)));

        User::Script script;
        pinnedMenuSteps(script, QStringLiteral("重命名"));
        script.then("the rename dialog", [] { return User::window("KQ_Common_WInputTextDlg"); }, [] {
            QWidget* dialog = User::window("KQ_Common_WInputTextDlg");
            User::type(dialog->findChild<QLineEdit*>(QStringLiteral("mainEdit")), Renamed, User::Typing::Replacing);
            User::click(User::control(dialog, QStringLiteral("okButton")));
        });
        script.then("the dialog closed", [] { return !User::window("KQ_Common_WInputTextDlg"); }, [] {});
        QVERIFY2(script.run(), qPrintable(script.failure()));

        // The group stays open where the user read it: its header, still pinned, reads the name.
        QTRY_VERIFY2(pinnedLine().startsWith(Renamed + QStringLiteral(" (")), qPrintable(pinnedLine()));
        QVERIFY(contactTree()->isExpanded(groupIndex(Renamed)));
        QTRY_VERIFY2(drawnLine(groupRow(Renamed)).startsWith(Renamed + QStringLiteral(" (")), qPrintable(drawnLine(groupRow(Renamed))));
        QVERIFY(!groupIndex(Many).isValid());
        QVERIFY(XS_ContactFactory::getService()->getGroupNames().contains(Renamed));
        QTRY_VERIFY2_WITH_TIMEOUT(drawnTotal(Renamed) > before + 200, qPrintable(drawnLine(groupRow(Renamed))), 15000);
        QVERIFY(pinGroup(Renamed));
        User::screenshot(mainWindow(), QStringLiteral("contact-pinned-header-renamed"));
    }

    // 新建分组 from the pinned header asks for the name and lists the new group; 发起即时消息 asks
    // for the chat's name and opens the chat with the group's members.
    void newGroupAndChatFromThePinnedHeader()
    {
        QVERIFY(pinGroup(Renamed));
        User::Script group;
        pinnedMenuSteps(group, QStringLiteral("新建分组"));
        typeAndEnterSteps(group, "KQ_Common_WInputTextDlg", QStringLiteral("供应商"));
        QVERIFY2(group.run(), qPrintable(group.failure()));
        QTRY_COMPARE(drawnLine(groupRow(QStringLiteral("供应商"))), QStringLiteral("供应商 (0/0)"));

        QVERIFY(pinGroup(Renamed));
        User::Script chat;
        pinnedMenuSteps(chat, QStringLiteral("发起即时消息"));
        typeAndEnterSteps(chat, "KQ_Common_WInputGroupName", QStringLiteral("大组讨论"));
        QVERIFY2(chat.run(), qPrintable(chat.failure()));
        QWidget* window = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((window = User::shownMultiPartyWindow()), 5000);
        QTRY_VERIFY2(User::texts(window).join(QLatin1Char('|')).contains(QStringLiteral("大组讨论")),
                     qPrintable(User::texts(window).join(QLatin1Char('|'))));
        User::endCallsAndChats();
    }

    // 删除分组 from the pinned header, confirmed: the group's row and its contacts' rows leave the
    // list, and no header of it stays pinned.
    void deleteTakesTheGroupOut()
    {
        QVERIFY(pinGroup(Renamed));
        const QString member = namesIn(Renamed).value(0);
        QVERIFY(!member.isEmpty());
        User::Script script;
        pinnedMenuSteps(script, QStringLiteral("删除分组"));
        script.then("the question", [] { return User::window("KQ_Common_TipsDialog"); },
                    [] { User::click(User::control(User::window("KQ_Common_TipsDialog"), QStringLiteral("m_certainBtn"))); });
        QVERIFY2(script.run(), qPrintable(script.failure()));

        QTRY_VERIFY(!groupIndex(Renamed).isValid());
        QVERIFY(!groupRow(Renamed));
        QVERIFY(!contactRow(member));
        QVERIFY(!XS_ContactFactory::getService()->getGroupNames().contains(Renamed));
        QTRY_VERIFY2(!pinnedLine().startsWith(Renamed), qPrintable(pinnedLine()));
        // Every contact row drawn in the list is one of the model's.
        for (QWidget* row : contactTree()->viewport()->findChildren<QWidget*>(QStringLiteral("KQ_Contact_ContactItemWidget"),
                                                                               Qt::FindDirectChildrenOnly))
            QVERIFY(!row->isVisible() || contactTree()->indexAt(row->geometry().center()).parent().isValid());
    }

private:
    std::unique_ptr<KqAppClient> m_client;
};

KQ_TEST_MAIN(TestAppPinnedHeader)
#include "tst_kq_app_pinnedheader_xcb.moc"
