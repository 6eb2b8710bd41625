// The contact controller and the contact tab's view factory against the local backend: the page
// built and loaded once, row widgets by item type, the remark-name dialog, subscription requests.
#include "kq_common_abstractitemdata.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_treemodel.h"
#include "kq_common_winputtextdlg.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactcompsiteview.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wtopbar.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_presence.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace KqContactTab;

namespace {

// Two of these people go into Family and one into Work, so the groups differ in size.
const QString Ann = QStringLiteral("+375291000001");
const QString Bob = QStringLiteral("+375291000002");
const QString Cid = QStringLiteral("+375291000003");

// Carries nothing but an item type, which is enough to test how the factory chooses a widget.
class TypedItem : public KQ_Common_AbstractItemData
{
public:
    explicit TypedItem(int type) { m_itemType = type; }
};

// A tree model of one row of the given item type.
class OneRowTree : public KQ_Common_TreeModel
{
public:
    // The child is attached before the root is handed to the model, so the model receives a
    // finished tree whose single row is index(0, 0). The nodes are passed as raw pointers and are
    // not deleted here.
    explicit OneRowTree(int type)
    {
        auto* root = new KQ_Common_TreeNode;
        auto* child = new KQ_Common_TreeNode;
        child->setItemData(QSharedPointer<KQ_Common_AbstractItemData>(new TypedItem(type)));
        root->appendChild(child);
        setRootNode(root);
    }
};

} // namespace

// All tests share the one world started in initTestCase(), and Qt Test runs them in the order
// declared. That order matters: rowWidgetsByItemType() needs the model that onePageAndOneLoad()
// has filled, and the remark name stored in one dialog is expected in the next.
class TestContactController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void factoryIsRegisteredByTheController();
    void onePageAndOneLoad();
    void rowWidgetsByItemType();
    void remarkNameDialog();
    void subscriptionRequestsAreAcceptedSilently();

private:
    // Parent of the page the factory builds. As a member it keeps the page alive across the tests,
    // since Qt deletes child widgets with their parent.
    QWidget m_host;
};

void TestContactController::initTestCase()
{
    const QJsonArray people{person(Ann, "Ann"), person(Bob, "Bob"), person(Cid, "Cid")};
    const QJsonArray groups{group("Family", {member(Ann), member(Bob)}), group("Work", {member(Cid)})};
    QJsonObject remark = presence(Ann, 0);
    // Ann's presence value 0 and Bob's 4 are what later give Family a count of 1 out of 2.
    QVERIFY(start(world(people, groups, {remark, presence(Bob, 4), presence(Cid, 1)})));
    // Made after the services start: it listens to the presence service it finds.
    QVERIFY(KQ_Contact::getInstance());
}

void TestContactController::factoryIsRegisteredByTheController()
{
    // Looked up by name before this test asks for the factory itself, so the entry has to exist
    // already from making the controller in initTestCase().
    const QSharedPointer<KQ_Common_MVDFactory> registered = KQ_Common_MVDFactory::findObject(QStringLiteral("contactViewFactory"));
    QVERIFY(registered);
    // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
    QCOMPARE(registered.data(), static_cast<KQ_Common_MVDFactory*>(KQ_Contact_ContactViewFactory::getInstance().data()));
}

void TestContactController::onePageAndOneLoad()
{
    const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance();
    // The spy has to exist before the page is created, or an early load signal would be missed.
    QSignalSpy loaded(KQ_Contact::getInstance().data(), &KQ_Contact::sigLoadFinished);
    QWidget* page = factory->createCompsiteView(&m_host);
    QVERIFY(qobject_cast<KQ_Contact_WContactCompsiteView*>(page));
    QCOMPARE(page->objectName(), QStringLiteral("contactCompsiteView"));
    // A second request must return the same page. It is made before the wait so that a second
    // load, if it caused one, would show up in the count below.
    QCOMPARE(factory->createCompsiteView(&m_host), page);
    QVERIFY(loaded.wait(3000));
    // wait() returns at the first signal. The extra 200 ms leaves time for an unwanted second one
    // before the exact count is checked.
    QTest::qWait(200);
    QCOMPARE(loaded.size(), 1);

    // The header above the tree; the tree over the factory's model, filled by the loader.
    auto* contactPage = static_cast<KQ_Contact_WContactCompsiteView*>(page);
    QVERIFY(contactPage->topBar());
    auto* tree = qobject_cast<KQ_Contact_WContactView*>(contactPage->view());
    QVERIFY(tree);
    QCOMPARE(tree->model(), factory->model());
    // The two top rows are Family and Work. Rows may still be arriving after the load signal, so
    // this and the next check poll.
    QTRY_COMPARE(tree->model()->rowCount(), 2);
    QTRY_VERIFY(tree->isContactShown(XS_ContactFactory::getService()->findContactId(Cid)));
}

// Uses the factory's own model, already loaded by onePageAndOneLoad(), and checks each kind of row
// the factory accepts before the ones it turns down.
void TestContactController::rowWidgetsByItemType()
{
    const QSharedPointer<KQ_Contact_ContactViewFactory> factory = KQ_Contact_ContactViewFactory::getInstance();
    auto* contacts = qobject_cast<KQ_Model_ContactModel*>(factory->model());
    QVERIFY(contacts);
    const QModelIndex family = groupIndex(contacts, "Family");
    QVERIFY(family.isValid());

    // A group row starts with the count it is given, until the model reports the group's counts.
    std::unique_ptr<QWidget> made(factory->createItemWidget(family, 0));
    auto* groupRowWidget = qobject_cast<KQ_Contact_GroupItemWidget*>(made.get());
    QVERIFY(groupRowWidget);
    QLabel* text = groupRowWidget->findChild<QLabel*>(QStringLiteral("m_groupInfoLab"));
    QCOMPARE(text->text(), QStringLiteral("Family (0/0)"));
    // This widget was made by the test and not by the tree, so the test connects it to the model
    // itself. The connection ends when the widget is deleted.
    connect(contacts, &KQ_Model_ContactModel::sigGroupInfoChanged, groupRowWidget,
            &KQ_Contact_GroupItemWidget::slotGroupInfoChanged);
    // Makes the model report Family's counts. Both objects live in the same thread, so the label
    // has changed by the time the call returns: from 0/0 to 1/2.
    contacts->slotUpdateGroupInfo(QStringLiteral("Family"));
    QCOMPARE(text->text(), QStringLiteral("Family (1/2)"));

    std::unique_ptr<QWidget> contactRowWidget(factory->createItemWidget(contacts->index(0, 0, family), 0));
    QVERIFY(qobject_cast<KQ_Contact_ContactItemWidget*>(contactRowWidget.get()));

    // Other item types, and models that are no tree models, get no widget.
    for (int type : {0, 1, 4, 19, 29}) {
        OneRowTree other(type);
        // The row exists and its index is valid, so a null result comes from the item type. The
        // message names the type that failed, which the loop would otherwise hide.
        QVERIFY2(!factory->createItemWidget(other.index(0, 0), 0), qPrintable(QString::number(type)));
    }
    // One row and one column give a valid index, so the refusal is due to the kind of model and
    // not to an empty index.
    QStandardItemModel plain(1, 1);
    QVERIFY(!factory->createItemWidget(plain.index(0, 0), 0));
}

// Sets a name, opens the dialog again to see it offered, then clears it. The service calls are
// read once at the end, so both requests must be in the log together.
void TestContactController::remarkNameDialog()
{
    KqUiDriver driver;
    XS_ContactServiceSP service = XS_ContactFactory::getService();
    QString typed = QStringLiteral("Annie");
    // Runs while slotSetNickName() has its dialog open: it checks the field, enters the name and
    // confirms.
    driver.onDialog = [&](QDialog* dialog) {
        auto* input = qobject_cast<KQ_Common_WInputTextDlg*>(dialog);
        QVERIFY(input);
        auto* edit = input->findChild<QLineEdit*>();
        QCOMPARE(edit->maxLength(), 20);
        QCOMPARE(edit->placeholderText(), QStringLiteral("输入备注名"));
        input->setText(typed);
        input->slotOkButton();
    };
    // Empties the log, so the exact count of two below covers this test's calls alone.
    XS_LocalControl::instance()->takeLog();
    KQ_Contact::getInstance()->slotSetNickName(Ann);
    QVERIFY(driver.dialogTexts.last().contains(QStringLiteral("设置备注名")));
    // Lets the backend finish before the dialog opens again; the second dialog expects the stored
    // name, not the old one.
    KqLocalSession::drain();

    // The stored name is offered selected; an empty name is still sent.
    typed.clear();
    driver.onDialog = [&](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        // Comparing the selected text checks two things at once: the field holds the stored name,
        // and all of it is selected, so typing replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("Annie"));
        edit->clear();
        static_cast<KQ_Common_WInputTextDlg*>(dialog)->slotOkButton();
    };
    KQ_Contact::getInstance()->slotSetNickName(Ann);
    QList<QVariantList> calls = KqLocalSession::takeCalls(QStringLiteral("XS_PresContactPresence::setRemarksName"));
    QCOMPARE(calls.size(), 2);
    // Index 1 is the argument holding the name: first Annie, then an empty string, which shows
    // that clearing the name also reaches the service.
    QCOMPARE(calls.at(0).value(1).toString(), QStringLiteral("Annie"));
    QCOMPARE(calls.at(1).value(1).toString(), QString());

    // No presence object for the number: no dialog.
    const int shown = driver.dialogTexts.size();
    KQ_Contact::getInstance()->slotSetNickName(QStringLiteral("12"));
    QCOMPARE(driver.dialogTexts.size(), shown);
}

void TestContactController::subscriptionRequestsAreAcceptedSilently()
{
    KqUiDriver driver;
    // Drops calls logged by earlier tests, so the comparison below can demand exactly one
    // acceptance.
    XS_LocalControl::instance()->takeLog();
    QSignalSpy requests(XS_PresenceFactory::getService().data(), &XS_PresenceService::sigPresAddReq);
    XS_LocalControl::instance()->contactEvent(QStringLiteral("sigPresAddReq"), {Bob});
    // The request arrives through the event loop, so the test waits up to two seconds for it
    // before looking for the answer.
    QVERIFY(requests.wait(2000));
    // Accepted as the request arrives.
    const QList<QVariantList> accepted = KqLocalSession::takeCalls(QStringLiteral("XS_PresenceService::acceptAddRequest"));
    // One call whose single argument is Bob's number: the request is answered once, and for the
    // person who sent it.
    QCOMPARE(accepted, (QList<QVariantList>{{Bob}}));
    // Gives a late dialog or menu time to appear, so that the two empty lists below mean
    // something.
    QTest::qWait(50);
    QVERIFY(driver.dialogTexts.isEmpty());
    QVERIFY(driver.menus.isEmpty());
}

KQ_TEST_MAIN(TestContactController)
#include "tst_contactcontroller.moc"
