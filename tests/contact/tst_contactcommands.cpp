// The contact tree's menu commands against the local backend: opening and closing every group,
// new-group proposals, group chats and calls, conferences and mail to a group, and the commands
// of a multiple selection that the test makes.
#include "immultiparam.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_openedurls.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QDialog>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace KqContactTab;

namespace {

// Ann and Bob serve three purposes: contact numbers in Family, login accounts added in init(), and
// the member lists the chat and conference tests expect.
const QString Ann = account(1);
const QString Bob = account(2);

// Reads the addresses out of a mailto URL, whose path holds them separated by semicolons:
// "a@x;b@x" gives two entries. Empty parts are skipped, so a mail without recipients gives an
// empty list and not a list holding one empty string.
QStringList recipients(const QUrl& url)
{
    return url.path().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

// Each test function, and each data row, gets a freshly started world and a new tree from init().
// The tests can therefore add groups or delete contacts without affecting one another. Commands
// reach the view either through a group row's signal, through the header's slot or through the
// view's own action slot, and the results are read from signal spies, the backend's call log, the
// dialogs met and the mail URLs opened.
class TestContactCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void collapseAndExpandAll();
    void newGroupProposals_data();
    void newGroupProposals();
    void groupChatAndCall();
    void conferencesGoQueued();
    void mailToAGroup();
    void selectionCommands();
    void commandsWithoutAGroupRow();

private:
    void emitFromGroup(const QString& group, int value);
    void selectContacts(const QStringList& names);

    // Lives as long as the test object, not per test, so its list has to be emptied in init().
    KqOpenedUrls m_mail{{QStringLiteral("mailto")}};
    // Owned here: made in init(), deleted in cleanup() and null between tests.
    Tree* m_tree = nullptr;
};

// The three groups cover different cases: Family has people with accounts, Custom has people
// without them, and Empty has nobody. Ann is the one contact with a mail address.
void TestContactCommands::init()
{
    // A name and a mobile number, but no account. Commands on Custom therefore meet a group that
    // has members and still yields no chat members and no mail recipients.
    const QJsonObject cara{{"name", "Cara"}, {"mobileNumber", "+375296660001"}};
    const QJsonObject dora{{"name", "Dora"}, {"mobileNumber", "+375296660002"}};
    // Ann and Bob have accounts of their own: the chat service takes only such people as members.
    QJsonObject root = QJsonDocument::fromJson(world({person(Ann, "Ann", {{"email", "ann@test.example"}}), person(Bob, "Bob")},
                                                     {group("Family", {member(Ann), member(Bob)}),
                                                      group("Custom", {cara, dora}), group("Empty", {})}))
                           .object();
    // toArray() returns a copy, so the extended list must be put back with insert(); without that
    // the two added accounts would be lost.
    QJsonArray accounts = root.value("accounts").toArray();
    accounts.append(QJsonObject{{"account", Ann}, {"password", "pw"}});
    accounts.append(QJsonObject{{"account", Bob}, {"password", "pw"}});
    root.insert("accounts", accounts);
    QVERIFY(start(QJsonDocument(root).toJson(), true));
    m_tree = new Tree;
    QVERIFY(load(*m_tree, 4));
    wire(*m_tree);
    // The mail tests compare exact URL counts, so each test has to begin with none.
    m_mail.urls.clear();
}

void TestContactCommands::cleanup()
{
    delete m_tree;
    // If the next init() stops before it makes a tree, a later delete then acts on null and not on
    // a tree that is already gone.
    m_tree = nullptr;
}

// Emits the signal from the row widget itself, so the receiving slot finds that row as its sender
// and can tell which group is meant. Calling the view's slot directly lacks this, which
// commandsWithoutAGroupRow() uses.
void TestContactCommands::emitFromGroup(const QString& group, int value)
{
    emit groupRow(*m_tree, group)->sigActionTriggered(value);
}

// Replaces the selection with the named contacts. The select flags only add, so without the
// clearing step a later call would keep earlier people: the delete in selectionCommands() would
// then take Ann and Bob along with Cara and Dora.
void TestContactCommands::selectContacts(const QStringList& names)
{
    QItemSelectionModel* selection = m_tree->view->selectionModel();
    selection->clearSelection();
    for (const QString& name : names)
        selection->select(contactIndex(m_tree->model, name), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Opening and closing alternate, so from the second step on each command has to change the state
// left by the one before. A command that did nothing would fail the checks.
void TestContactCommands::collapseAndExpandAll()
{
    // Header values 0 and 1, empty-area values 10 and 11: the tree and every arrow follow.
    for (const auto& [value, open] : {std::pair{1, true}, {0, false}, {11, true}, {10, false}}) {
        // The two menus have separate entry points: values below 10 go to the header's slot, the
        // others to the tree's action slot.
        if (value < 10)
            m_tree->view->slotContactWTopBarMenu(value);
        else
            m_tree->view->slotActionTriggered(value);
        for (const char* group : {"Family", "Custom", "Empty"}) {
            // The expansion is kept by the tree view and the arrow by the row widget, so both are
            // compared. Empty is included to show that a group without members follows too.
            QCOMPARE(m_tree->view->isExpanded(groupIndex(m_tree->model, group)), open);
            QCOMPARE(groupRow(*m_tree, group)->isOpen(), open);
        }
    }
}

void TestContactCommands::newGroupProposals_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("free") << QStringList() << "新的分组";
    // The plain name comes first, then numbers from 1. With the plain name and [1] in use, the
    // first free one is [2].
    QTest::newRow("first two taken") << QStringList{"新的分组", "新的分组[1]"} << "新的分组[2]";
}

// Taken names are added through the service before the dialog opens, so the proposal has to
// reflect the groups that exist at that moment.
void TestContactCommands::newGroupProposals()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, proposal);
    for (const QString& name : taken)
        QCOMPARE(XS_ContactFactory::getService()->addGroup(name), 1);
    KqUiDriver driver;
    QString shown;
    // Runs while the dialog is open. A failed comparison in here returns from the lambda only, so
    // the steps after it, including the confirmation, are then left out.
    driver.onDialog = [&](QDialog* d) {
        // Must be read before setText() below overwrites the proposal.
        shown = d->findChild<QLineEdit*>()->text();
        QCOMPARE(d->windowTitle(), QStringLiteral("新建分组"));
        QCOMPARE(d->findChild<QLineEdit*>()->maxLength(), 20);
        d->findChild<QLineEdit*>()->setText(QStringLiteral("Friends"));
        // The slot is called by name because the handler knows the dialog only as a QDialog;
        // renaming the slot would break this at run time, not at compile time.
        QMetaObject::invokeMethod(d, "slotOkButton");
    };
    // The "more" menu's new group: the proposal, then the typed name is made and shown.
    m_tree->view->slotContactWTopBarMenu(2);
    // Stays empty if no dialog appeared, so this also proves that the handler ran inside the menu
    // call.
    QCOMPARE(shown, proposal);
    // Polls, because the row for the new group may appear only after events have been handled.
    QTRY_VERIFY(groupRow(*m_tree, "Friends"));
    // Cancelled: nothing is made and the answer is empty.
    driver.onDialog = nullptr;
    // Called directly because the menu route gives no return value to check.
    QVERIFY(m_tree->view->slotCreateContactGroup().isEmpty());
}

// Follows one value at a time and takes the logged service calls after each, so made.first() is
// the call of the latest command.
void TestContactCommands::groupChatAndCall()
{
    QSignalSpy shown(m_tree->view, &KQ_Contact_WContactView::sigShowIM);
    KqUiDriver driver;
    // Chat (50): members without numbers give none; the subject dialog closed keeps the own name.
    // The service makes no chat of the user alone, and then nothing opens.
    KqLocalSession::takeCalls(QString());
    emitFromGroup("Custom", 50);
    QCOMPARE(driver.dialogTexts.size(), 1);
    QList<QVariantList> made = KqLocalSession::takeCalls(QStringLiteral("XS_ImService::createMultiChat"));
    QCOMPARE(made.size(), 1);
    // The arguments are the subject and the member list. Cara and Dora have no account, so the
    // list is empty though the group has two people.
    QCOMPARE(made.first(), (QVariantList{"Me", QStringList()}));
    QCOMPARE(shown.size(), 0);
    emitFromGroup("Family", 50);
    made = KqLocalSession::takeCalls(QStringLiteral("XS_ImService::createMultiChat"));
    QCOMPARE(made.first(), (QVariantList{"Me", QStringList{Ann, Bob}}));
    QCOMPARE(shown.size(), 1);
    // takeFirst() also empties the spy, so the next count starts again from zero.
    auto param = shown.takeFirst().first().value<QSharedPointer<IMParam>>();
    QCOMPARE(param->chatKind, 1);
    QCOMPARE(param->windowMode, 1);
    QCOMPARE(param->mediaRequest, 0);
    QVERIFY(!param->id.isEmpty());
    // A chat carries its id alone; the call further down has the same id in number as well.
    QVERIFY(param->number.isEmpty());

    // A typed subject replaces the own name.
    driver.onDialog = [](QDialog* d) {
        d->findChild<QLineEdit*>()->setText(QStringLiteral("Weekend"));
        QMetaObject::invokeMethod(d, "slotOk");
    };
    emitFromGroup("Family", 50);
    made = KqLocalSession::takeCalls(QStringLiteral("XS_ImService::createMultiChat"));
    QCOMPARE(made.first().first().toString(), QStringLiteral("Weekend"));
    shown.clear();

    // Call (51): no dialog; the chat id as id and number, audio.
    driver.dialogTexts.clear();
    emitFromGroup("Family", 51);
    // The handler for the subject dialog is still set, so it is this count that shows no dialog
    // came up.
    QCOMPARE(driver.dialogTexts.size(), 0);
    QCOMPARE(shown.size(), 1);
    param = shown.first().first().value<QSharedPointer<IMParam>>();
    QCOMPARE(param->chatKind, 1);
    QCOMPARE(param->windowMode, 1);
    QCOMPARE(param->mediaRequest, 1);
    QCOMPARE(param->number, param->id);
    QVERIFY(!param->id.isEmpty());

    // SMS (54) does nothing.
    emitFromGroup("Family", 54);
    // Still the one signal from the call above, as the spy was not cleared in between.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(driver.dialogTexts.size(), 0);
}

void TestContactCommands::conferencesGoQueued()
{
    QSignalSpy meetings(KQ_Contact::getInstance().data(), &KQ_Contact::sigMeetingCall);
    emitFromGroup("Family", 52);
    emitFromGroup("Custom", 53);
    // Both commands have returned, yet nothing has been signalled: the meeting signal waits for
    // the event loop. A change to a direct call would fail here.
    QCOMPARE(meetings.size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(meetings.size(), 2);
    // Value 52 arrives as 2 and value 53 as 4, followed by the user's own name and the members.
    // Custom still starts a conference, with an empty member list.
    QCOMPARE(meetings.at(0), (QVariantList{2, "Me", QStringList{Ann, Bob}}));
    QCOMPARE(meetings.at(1), (QVariantList{4, "Me", QStringList()}));
}

void TestContactCommands::mailToAGroup()
{
    emitFromGroup("Family", 55);
    emitFromGroup("Custom", 55);
    // Both commands open a mail, even for Custom, where nobody has an address. In Family, Bob has
    // none and is left out, so Ann alone remains.
    QCOMPARE(m_mail.urls.size(), 2);
    QCOMPARE(recipients(m_mail.urls.at(0)), QStringList{"ann@test.example"});
    QCOMPARE(recipients(m_mail.urls.at(1)), QStringList());
}

void TestContactCommands::selectionCommands()
{
    // The signal is overloaded; qOverload picks the form that carries the list of people as its
    // second argument.
    QSignalSpy chats(KQ_Contact::getInstance().data(),
                     qOverload<QSharedPointer<IMParam>, IMMultiParamSP>(&KQ_Contact::sigShowIM));
    QSignalSpy meetings(KQ_Contact::getInstance().data(), &KQ_Contact::sigMeetingCall);
    KqUiDriver driver;
    // Bob is selected before Ann on purpose: the members are expected as Ann, Bob, so the order of
    // selecting does not decide the result.
    selectContacts({"Bob", "Ann"});
    // 20 and 21: a chat or call of the selected people, made by the chat module.
    m_tree->view->slotActionTriggered(20);
    m_tree->view->slotActionTriggered(21);
    QCOMPARE(chats.size(), 2);
    const auto multi = chats.at(1).at(1).value<IMMultiParamSP>();
    QCOMPARE(multi->subject, QStringLiteral("Me"));
    QCOMPARE(multi->members, (QStringList{Ann, Bob}));
    QCOMPARE(chats.at(0).at(0).value<QSharedPointer<IMParam>>()->mediaRequest, 0);
    QCOMPARE(chats.at(1).at(0).value<QSharedPointer<IMParam>>()->mediaRequest, 1);
    // 22, 23: conferences; 25: mail.
    m_tree->view->slotActionTriggered(22);
    m_tree->view->slotActionTriggered(23);
    m_tree->view->slotActionTriggered(25);
    // The conference signals are queued, as in conferencesGoQueued(), and would not be counted yet
    // without this.
    QCoreApplication::processEvents();
    QCOMPARE(meetings.size(), 2);
    QCOMPARE(meetings.at(0).at(0).toInt(), 2);
    QCOMPARE(meetings.at(1).at(0).toInt(), 4);
    QCOMPARE(recipients(m_mail.urls.last()), QStringList{"ann@test.example"});

    // 26 asks first; refused, nothing goes. 43 accepted deletes the selection.
    driver.dialogTexts.clear();
    // No dialog handler is set at this point, so the question is met with a refusal and Ann must
    // still be found.
    m_tree->view->slotActionTriggered(26);
    QCOMPARE(driver.dialogTexts, QStringList{"确定删除选中联系人"});
    QVERIFY(XS_ContactFactory::getService()->findContactId(Ann) != ZELQ_INVALID_ID);
    selectContacts({"Cara", "Dora"});
    driver.onDialog = [](QDialog* d) { d->accept(); };
    m_tree->view->slotActionTriggered(43);
    QTRY_VERIFY(!contactIndex(m_tree->model, "Cara").isValid() && !contactIndex(m_tree->model, "Dora").isValid());
    // The group row outlives its last member and counts zero.
    QCOMPARE(groupRow(*m_tree, "Custom")->totalCount(), 0);
    // One question from value 26 and one from value 43, counted since the clear above.
    QCOMPARE(driver.dialogTexts.size(), 2);   // the question only, no failure
}

void TestContactCommands::commandsWithoutAGroupRow()
{
    // Group values need their group row as sender; mail without one opens an empty mail.
    QSignalSpy shown(m_tree->view, &KQ_Contact_WContactView::sigShowIM);
    KqUiDriver driver;
    // A direct call has no sending row, so the group is unknown and the chat and call values end
    // without a dialog or a signal.
    m_tree->view->slotActionTriggered(50);
    m_tree->view->slotActionTriggered(51);
    QCOMPARE(shown.size(), 0);
    QCOMPARE(driver.dialogTexts.size(), 0);
    m_tree->view->slotActionTriggered(55);
    QCOMPARE(m_mail.urls.size(), 1);
    QCOMPARE(recipients(m_mail.urls.first()), QStringList());
}

KQ_TEST_MAIN(TestContactCommands)
#include "tst_contactcommands.moc"
