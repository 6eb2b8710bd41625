// The five context menus of the search rows: entries, codes and what is hidden, the call entries
// by number, the add and move group sub-menus, and what each reports.
#include "directoryworld.h"
#include "kq_common_functions.h"
#include "kq_common_menu.h"
#include "xs_im.h"
#include "kq_common_serviceaccess.h"
#include "kq_search_menucontact.h"
#include "kq_testenv.h"

#include <QAction>
#include <QSignalSpy>

using namespace DirWorld;

namespace {

// "text:code", "text:code:hidden", "-" for a separator, ">title" for a sub-menu.
QStringList entries(const QMenu* menu)
{
    // Hidden entries are listed and marked instead of skipped, so a test can tell a hidden entry
    // from a missing one.
    QStringList out;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            out.append(QStringLiteral("-"));
        } else if (action->menu()) {
            // The cast is unchecked, so each sub-menu in a menu passed here must be a
            // KQ_Common_Menu.
            const auto* sub = static_cast<KQ_Common_Menu*>(action->menu());
            out.append(QStringLiteral(">") + sub->title());
        } else {
            // An action without the buttonValue property reads as 0. A 0 in the list is therefore
            // either the real code, as for "发起即时消息", or no code at all.
            QString entry = action->text() + QLatin1Char(':') + QString::number(action->property("buttonValue").toInt());
            if (!action->isVisible())
                entry += QStringLiteral(":hidden");
            out.append(entry);
        }
    }
    return out;
}

QMenu* submenu(const QMenu* menu, const char* name)
{
    // Searches by object name through all levels of children and gives null when there is none,
    // which entries() does not accept.
    return menu->findChild<QMenu*>(QLatin1String(name));
}

XS_ContactData contact(const QString& keyword)
{
    // The first hit counts, so the keyword should name one person. Without a hit the contact is
    // blank and the test goes on with empty fields.
    const QList<XS_ContactEabData> found = directory(keyword);
    return found.isEmpty() ? XS_ContactData() : found.first().contactData;
}

} // namespace

// Each test fills a fresh KQ_Search_MenuContact through one of its five init methods, turns it
// into text with entries() and compares that with the expected list. Then it triggers actions
// directly, without opening the menu, and reads the signals: sigActionTriggered carries the code
// of plain and call entries, sigMoveContact and sigAddContact carry a group name.
class TestSearchMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(start());
        // Messaging on, as the world allows it: the SMS entries show.
        QCOMPARE(XS_ImFactory::initial(), 0);
        QVERIFY(imServiceFlag());
    }
    // Takes back the service set in smsNeedsMessaging(), also after a failed check, so that the
    // other tests see their SMS entries again.
    void cleanup() { KQ_Common_ServiceAccess::reset(); }

    void fiveMenus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("33 own account") << 33 << QStringList{"查看个人详情:9"};
        // The leading number in a row name is the kind, which fiveMenus() maps to an init method.
        QTest::newRow("32 typed number") << 32 << QStringList{">发起呼叫", "发送短信:3:hidden", "-", "加为联系人:15"};
        QTest::newRow("30 directory person") << 30
                                             << QStringList{"发起即时消息:0", ">发起呼叫", "发起视频呼叫:1", "发起数据共享:2:hidden", "发送短信:3",
                                                            "发送邮件:4", "发送文件:5", "-", ">加为联系人", "查看个人详情:9"};
        QTest::newRow("29 personal contact")
            << 29
            << QStringList{"发起即时消息:0", ">发起呼叫", "发起视频呼叫:1", "发起数据共享:2:hidden", "发送短信:3", "发送邮件:4", "发送文件:5", "-",
                           "设置备注名:6:hidden", ">移动联系人至", "删除联系人:7", "-", "历史记录管理器:8", "查看个人详情:9"};
        QTest::newRow("31 no number") << 31
                                      << QStringList{">发起呼叫", "发起视频呼叫:1", "发送短信:3:hidden", "发送邮件:4:hidden", "-", ">移动联系人至",
                                                     "删除联系人:7", "-", "查看个人详情:9"};
    }

    void fiveMenus()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        KQ_Search_MenuContact menu;
        // The same person for each kind, so differences between the lists come from the menu
        // chosen and not from the contact.
        const XS_ContactData data = contact(QStringLiteral("Delta 099"));
        switch (kind) {
        case 29:
            menu.initContactMenu(data);
            break;
        case 30:
            menu.initStrangerMenu(data);
            break;
        case 31:
            menu.initNoNumberMenu(data);
            break;
        case 32:
            menu.initNumberMenu(data);
            break;
        // Meant for kind 33, but any kind other than 29 to 32 ends up here.
        default:
            menu.initOwnAccountMenu(data);
            break;
        }
        QCOMPARE(entries(&menu), expected);
        QSignalSpy codes(&menu, &KQ_Search_MenuContact::sigActionTriggered);
        // Hidden entries are triggered as well and must report like the visible ones. Sub-menus
        // are left out, as they have no code of their own.
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && !action->menu())
                action->trigger();
        }
        // Only entries with a code contain a colon; "-" and the ">" titles do not. For kind 32
        // that leaves "发送短信:3:hidden" and "加为联系人:15", so two signals are expected.
        QCOMPARE(codes.size(), expected.filter(QStringLiteral(":")).size());
    }

    void smsNeedsMessaging()
    {
        // Set before the menus are filled, since the init methods decide whether the SMS entry
        // shows.
        KQ_Common_ServiceAccess::setImService(XS_ImServiceSP());
        KQ_Search_MenuContact contactMenu;
        contactMenu.initContactMenu(contact(QStringLiteral("Delta 099")));
        QVERIFY(entries(&contactMenu).contains(QStringLiteral("发送短信:3:hidden")));
        KQ_Search_MenuContact strangerMenu;
        strangerMenu.initStrangerMenu(contact(QStringLiteral("Bravo 05")));
        QVERIFY(entries(&strangerMenu).contains(QStringLiteral("发送短信:3:hidden")));
    }

    void callEntriesByNumber()
    {
        XS_ContactData home;
        home.name = QStringLiteral("Home Only");
        // With only a home number the sub-menu has that one entry, and nothing stands in for the
        // missing mobile and company numbers.
        home.homeNumber = QStringLiteral("8123");
        KQ_Search_MenuContact menu;
        menu.initNoNumberMenu(home);
        QMenu* calls = submenu(&menu, "m_startCall");
        QCOMPARE(entries(calls), QStringList{"8123:13"});
        // The spy sits on the outer menu: a choice in the call sub-menu is reported through the
        // same signal as the plain entries.
        QSignalSpy codes(&menu, &KQ_Search_MenuContact::sigActionTriggered);
        calls->actions().first()->trigger();
        QCOMPARE(codes.first().at(0).toInt(), 13);

        const XS_ContactData person = contact(QStringLiteral("Delta 099"));
        KQ_Search_MenuContact full;
        full.initStrangerMenu(person);
        // The code tells which number was picked: 11 mobile, 12 company, and 13 home as above.
        QCOMPARE(entries(submenu(&full, "m_startCall")),
                 (QStringList{person.mobileNumber + QStringLiteral(":11"), person.companyNumber + QStringLiteral(":12")}));
    }

    void groupSubMenus()
    {
        // Delta 099 is in "Work": moving it offers the other groups only.
        XS_ContactData inWork = contact(QStringLiteral("Delta 099"));
        // The id is looked up by number and set by hand, so that the menu can find the contact's
        // present group and leave it out.
        inWork.id = XS_ContactFactory::getService()->findContactId(inWork.number);
        KQ_Search_MenuContact contactMenu;
        contactMenu.initContactMenu(inWork);
        QMenu* move = submenu(&contactMenu, "m_moveContactTo");
        QCOMPARE(entries(move), (QStringList{"Friends:0"}));
        QSignalSpy moved(&contactMenu, &KQ_Search_MenuContact::sigMoveContact);
        move->actions().first()->trigger();
        QCOMPARE(moved.first().at(0).toString(), QStringLiteral("Friends"));

        // In no group: every group.
        KQ_Search_MenuContact nowhere;
        nowhere.initNoNumberMenu(contact(QStringLiteral("Bravo 05")));
        QCOMPARE(entries(submenu(&nowhere, "m_moveContactTo")), (QStringList{"Friends:0", "Work:0"}));

        // Adding: the groups sorted, a separator, the new group reported as "".
        KQ_Search_MenuContact strangerMenu;
        strangerMenu.initStrangerMenu(contact(QStringLiteral("Bravo 05")));
        QMenu* add = submenu(&strangerMenu, "m_addContact");
        QCOMPARE(entries(add), (QStringList{"Friends:0", "Work:0", "-", "添加至新建分组:0"}));
        QSignalSpy added(&strangerMenu, &KQ_Search_MenuContact::sigAddContact);
        // Index 1 is "Work"; the last action comes after the separator and stands for a group
        // still to be made.
        add->actions().at(1)->trigger();
        add->actions().last()->trigger();
        QCOMPARE(added.at(0).at(0).toString(), QStringLiteral("Work"));
        QCOMPARE(added.at(1).at(0).toString(), QString());
    }
};

KQ_TEST_MAIN(TestSearchMenu)
#include "tst_search_menu.moc"
