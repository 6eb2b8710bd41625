// The menus of the contact tab and the list header: entries and values of the empty-area and
// several-contacts menus, the contact menu's call kinds and move list, the "more" menu and its
// placement, and the add button's one directory picker at a time.
#include "kq_common_action.h"
#include "kq_common_menu.h"
#include "kq_contact.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_wblankmenu.h"
#include "kq_contact_wcontactersmenu.h"
#include "kq_contact_wenterprisemenu.h"
#include "kq_contact_wgathermenu.h"
#include "kq_contact_wtopbar.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace KqContactTab;

namespace {

// Same has a service number equal to its own number, Full a company and a home number that differ
// from it, so the two cover the shared and the distinct case of the call menu.
const QString Same = QStringLiteral("+375291000004");
const QString Full = QStringLiteral("+375291000001");

// Turns a comma list into the world's array of integer media types: "0,2" becomes [0, 2]. A piece
// that is no number becomes 0, and an empty string still yields one piece, hence [0].
QByteArray menuWorld(const QString& mediaTypes)
{
    QJsonObject root = QJsonDocument::fromJson(
                           world({person(Full, "Full", {{"companyNumber", "017-2900001"}, {"homeNumber", "8001"}}),
                                  person(Same, "Same", {{"serviceNumber", Same}})},
                                 {group("Only", {member(Full), member(Same)})}))
                           .object();
    // value() hands out a copy, so the changed object has to be inserted into root again below. A
    // world without "config" would give an empty object here and gain one.
    QJsonObject config = root.value("config").toObject();
    QJsonArray types;
    for (const QString& type : mediaTypes.split(QLatin1Char(',')))
        types.append(type.toInt());
    config.insert("meetingMediaTypes", types);
    root.insert("config", config);
    return QJsonDocument(root).toJson();
}


} // namespace

// A picker speaks sigFreeObject(QObject*) to its owner.
class KqFakePicker : public QDialog
{
    Q_OBJECT
signals:
    // The picker does not emit this itself; the signal has to be raised from outside when the
    // picker is done with.
    void sigFreeObject(QObject* object);
};

// Plays the directory controller: each call of the slot makes a new picker, counts it and
// remembers it, so a test can tell a reused picker from a second one.
class KqFakeDirectory : public QObject
{
    Q_OBJECT
public:
    int made = 0;
    // Becomes null by itself once the picker is destroyed, so tests can watch its lifetime without
    // a dangling pointer.
    QPointer<QDialog> last;
public slots:
    QDialog* slotEtpContactList()
    {
        ++made;
        auto* picker = new KqFakePicker;
        // Deletion is deferred because the signal may arrive while the picker's own code is still
        // running; the object lives on until the event loop takes over.
        connect(picker, &KqFakePicker::sigFreeObject, this, [](QObject* object) { object->deleteLater(); });
        last = picker;
        return picker;
    }
};

// There is no common setup: the tests that depend on contact data or media types start their own
// world, and the others build just the widgets they need.
class TestContactMenus : public QObject
{
    Q_OBJECT

private slots:
    void emptyAreaAndMixedSelectionMenus();
    void severalContactsMenuByMediaTypes_data();
    void severalContactsMenuByMediaTypes();
    void contactMenuCallKindsAndOnlyGroup();
    void moreMenuEntriesValuesAndPlace();
    void addButtonKeepsOnePicker();
};

void TestContactMenus::emptyAreaAndMixedSelectionMenus()
{
    KQ_Contact_WBlankMenu blank;
    QCOMPARE(visibleValues(&blank), (QStringList{"10", "11", "12", "13"}));
    // The import and export entries exist but stay hidden.
    for (int value : {14, 15, 16})
        QVERIFY(blank.actionOfValue(value) && !blank.actionOfValue(value)->isVisible());
    QSignalSpy chosen(&blank, &KQ_Contact_ValueMenu::sigActionTriggered);
    blank.actionOfValue(12)->trigger();
    QCOMPARE(chosen.takeFirst().at(0).toInt(), 12);

    KQ_Contact_WGatherMenu gather;
    QCOMPARE(visibleValues(&gather), (QStringList{"40", "41", "42", "43"}));
}

// The expected lists differ in entry 22 alone: "0,1,2,4" and "0,2" keep it, "0,4" drops it.
void TestContactMenus::severalContactsMenuByMediaTypes_data()
{
    QTest::addColumn<QString>("mediaTypes");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("video kinds 1 and 2") << "0,1,2,4" << QStringList{"20", "21", "22", "23", "25", "26"};
    QTest::newRow("video kind 2 only") << "0,2" << QStringList{"20", "21", "22", "23", "25", "26"};
    QTest::newRow("no video kind") << "0,4" << QStringList{"20", "21", "23", "25", "26"};
}

void TestContactMenus::severalContactsMenuByMediaTypes()
{
    QFETCH(QString, mediaTypes);
    QFETCH(QStringList, values);
    // Each row needs its own media types, so services left from an earlier row are stopped first,
    // and the menu is built only once the new ones run.
    KqLocalSession::stop();
    QVERIFY(!KqLocalSession::startServices(menuWorld(mediaTypes), KqLocalSession::Services::All).isEmpty());
    KQ_Contact_WContactersMenu menu;
    // The SMS entry (24) is never shown.
    QCOMPARE(visibleValues(&menu), values);
}

void TestContactMenus::contactMenuCallKindsAndOnlyGroup()
{
    QVERIFY(start(menuWorld(QStringLiteral("0,1,2,4"))));
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const ZELQ_ULONG same = service->findContactId(Same);
    const ZELQ_ULONG full = service->findContactId(Full);

    KQ_Contact_WEnterpriseMenu menu(same, QStringLiteral("Only"));
    // The contact's only group: nothing to move to.
    QMenu* move = menu.findChild<QMenu*>(QStringLiteral("m_moveContactPerMenu"));
    QVERIFY(move && !move->isEnabled());
    QList<QPair<int, QString>> calls;
    // The signal passes the number by reference; the pair stores a copy, which stays valid after
    // the emission.
    connect(&menu, &KQ_Contact_WEnterpriseMenu::sigCallNum, this, [&](int kind, QString& number) { calls.append({kind, number}); });
    QMenu* callMenu = menu.findChild<QMenu*>(QStringLiteral("m_sendCallMenu"));
    // A number equal to both the service number and the mobile number is kind 0.
    callMenu->actions().first()->trigger();
    QCOMPARE(calls, (QList<QPair<int, QString>>{{0, Same}}));

    KQ_Contact_WEnterpriseMenu fullMenu(full, QStringLiteral("Only"));
    QList<QPair<int, QString>> fullCalls;
    connect(&fullMenu, &KQ_Contact_WEnterpriseMenu::sigCallNum, this,
            [&](int kind, QString& number) { fullCalls.append({kind, number}); });
    QMenu* fullCallMenu = fullMenu.findChild<QMenu*>(QStringLiteral("m_sendCallMenu"));
    QCOMPARE(KqUiDriver::entries(fullCallMenu), (QStringList{Full, "017-2900001", "8001"}));
    for (QAction* action : fullCallMenu->actions())
        action->trigger();
    // The entries are triggered in menu order, so this ties each number to its kind: 1 for the
    // contact's own number, 2 for the company number, 3 for the home number.
    QCOMPARE(fullCalls, (QList<QPair<int, QString>>{{1, Full}, {2, "017-2900001"}, {3, "8001"}}));

    // An unknown contact: a menu without entries.
    KQ_Contact_WEnterpriseMenu none(987654, QStringLiteral("Only"));
    QVERIFY(none.actions().isEmpty());
}

void TestContactMenus::moreMenuEntriesValuesAndPlace()
{
    // Right of the button, or to its left when the menu would pass the desktop's right edge.
    QCOMPARE(KQ_Contact_WTopBar::menuPosition(100, 30, 120, 800), QPoint(32, 0));
    // 600 + 30 + 2 + 168 = 800: a menu ending exactly on the desktop's edge still fits on the
    // right.
    QCOMPARE(KQ_Contact_WTopBar::menuPosition(600, 30, 168, 800), QPoint(32, 0));
    // 700 + 30 + 2 + 120 = 852 passes 800, so the menu goes left by its own width plus the same
    // gap of 2: -122.
    QCOMPARE(KQ_Contact_WTopBar::menuPosition(700, 30, 120, 800), QPoint(-122, 0));

    QWidget host;
    host.setGeometry(0, 0, 300, 100);
    auto* header = new KQ_Contact_WTopBar(&host);
    header->setGeometry(0, 0, 300, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicked(header, &KQ_Contact_WTopBar::sigClickMenu);
    QSignalSpy relayed(KQ_Contact_ContactViewFactory::getInstance().data(), &KQ_Contact_ContactViewFactory::sigContactWTopBarMenu);
    KqUiDriver driver;
    QPoint shownAt;
    // Must be set before the click, since the checks right after it rely on the position taken
    // while the menu was open.
    driver.onMenu = [&](QMenu* menu) {
        shownAt = menu->pos();
        KqUiDriver::trigger(menu, QStringLiteral("导出联系人"));
    };
    auto* more = header->findChild<QPushButton*>(QStringLiteral("m_menuButton"));
    QTest::mouseClick(more, Qt::LeftButton);
    // Six entries outside the operator edition: no Outlook import.
    QCOMPARE(driver.menus.last(), (QStringList{"全部折叠", "全部展开", "新建分组", "新建自定义联系人", "导入联系人", "导出联系人"}));
    QCOMPARE(shownAt, more->mapToGlobal(QPoint(more->width() + 2, 0)));
    QCOMPARE(clicked.size(), 1);
    // The chosen entry is the last of six, and the signal carries its place counted from 0.
    QCOMPARE(clicked.first().at(0).toInt(), 5);
    QCOMPARE(relayed.size(), 1);

    // Near the desktop's right edge the menu opens to the left of the button.
    host.move(QGuiApplication::primaryScreen()->geometry().width() - 300, 0);
    QCoreApplication::processEvents();
    int menuWidth = 0;
    // The left offset depends on the menu's real width, which is read while it is open. Closing it
    // without a choice ends the click.
    driver.onMenu = [&](QMenu* menu) {
        shownAt = menu->pos();
        menuWidth = menu->width();
        menu->close();
    };
    QTest::mouseClick(more, Qt::LeftButton);
    QCOMPARE(shownAt, more->mapToGlobal(QPoint(-2 - menuWidth, 0)));
}

void TestContactMenus::addButtonKeepsOnePicker()
{
    QWidget host;
    auto* header = new KQ_Contact_WTopBar(&host);
    auto* add = header->findChild<QPushButton*>(QStringLiteral("m_addButton"));
    // The host is not shown in this test, so isVisible() would be false for any child; isHidden()
    // tells only whether the button itself was hidden.
    QVERIFY(!add->isHidden());
    // Without the directory controller, adding does nothing.
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(!header->etpDialog());

    KqFakeDirectory directory;
    QVERIFY(connect(KQ_Contact::getInstance().data(), SIGNAL(sigEtpContactList()), &directory, SLOT(slotEtpContactList())));
    QTest::mouseClick(add, Qt::LeftButton);
    // The first picker is still open, so this click must not ask the directory for another.
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(directory.made, 1);
    QPointer<QDialog> first = directory.last;
    QCOMPARE(header->etpDialog(), first.data());
    QVERIFY(first->isVisible());

    // Closed: its owner frees it later; the header forgets it when it is destroyed.
    first->reject();
    // Still alive right after reject(); the wait below runs the event loop, which carries out the
    // deferred deletion.
    QVERIFY(first);
    QTRY_VERIFY(!first);
    QVERIFY(!header->etpDialog());
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(directory.made, 2);
    QVERIFY(header->etpDialog());
    // The emitter is a shared instance, so the connection is cut before the test ends.
    disconnect(KQ_Contact::getInstance().data(), nullptr, &directory, nullptr);
    // The second picker was never closed, so nothing else has freed it; if it were already gone,
    // the pointer would be null and the delete would do nothing.
    delete directory.last.data();
}

KQ_TEST_MAIN(TestContactMenus)
#include "tst_contactmenus.moc"
