// The contact tree's changes of the list against the local backend and its chosen result codes:
// additions (refusals in order, success in order, group creation), the new-contact dialog, edits,
// moves, deletions, friend requests and the network-failure notices, and the controller's
// requests that answer the tree's bool.
#include "kq_common_widgetmgr.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_waddfriendbox.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wpromptbox.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace KqContactTab;

namespace {

const QString Ann = account(1);   // a contact in Family
const QString Bob = account(2);   // a contact in Work
const QString Cid = account(3);   // not a contact
const QString Dan = account(4);   // not a contact

QByteArray contactsWorld()
{
    const QJsonObject cara{{"name", "Cara"}, {"mobileNumber", "+375296660001"}};
    return world({person(Ann, "Ann"), person(Bob, "Bob"), person(Cid, "Cid"), person(Dan, "Dan")},
                 {group("Family", {member(Ann)}), group("Work", {member(Bob), cara}), group("Empty", {})});
}

XS_ContactData record(const QString& name, const QString& number, const QString& mobile = QString())
{
    XS_ContactData data;
    data.name = name;
    data.number = number;
    data.mobileNumber = mobile;
    return data;
}

int total(Tree& tree, const QString& group)
{
    KQ_Contact_GroupItemWidget* row = groupRow(tree, group);
    return row ? row->totalCount() : -1;
}

template <class T>
QList<T*> shownWindows()
{
    QList<T*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            out.append(t);
    return out;
}

// A contact object of a chosen id: the row the tree shows for an id it does not know yet.
class FixedContact : public XS_Contact
{
public:
    explicit FixedContact(XS_ContactData data) : m_data(std::move(data)) {}
    QString getAccount() override { return m_data.number; }
    XS_ContactData getData() override { return m_data; }
    QString getGroupName() override { return QStringLiteral("Family"); }
    int modify(XS_ContactData&) override { return 1; }

private:
    XS_ContactData m_data;
};

} // namespace

class TestContactChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void additionRefusals_data();
    void additionRefusals();
    void additionOfAnIdAlreadyShown();
    void additionSucceedsInOrder();
    void additionToALongListReadsNoOtherRow();
    void groupsMadeForAdditions();
    void newContactDialog();
    void savingAnEdit_data();
    void savingAnEdit();
    void moves();
    void deletions();
    void controllerRequestsAnswerTheTreesBool();
    void friendRequests();
    void networkFailureShowsOneBox();

private:
    Tree* m_tree = nullptr;
};

void TestContactChanges::init()
{
    QVERIFY(start(contactsWorld()));
    m_tree = new Tree;
    QVERIFY(load(*m_tree, 3));
    wire(*m_tree);
}

void TestContactChanges::cleanup()
{
    delete m_tree;
    m_tree = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<KQ_Contact_WAddFriendBox*>(w) || qobject_cast<KQ_Contact_WPromptBox*>(w)
            || qobject_cast<KQ_Contact_WContactDetail_RCS*>(w))
            w->close();
    QCoreApplication::processEvents();
}

void TestContactChanges::additionRefusals_data()
{
    QTest::addColumn<XS_ContactData>("data");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("box");

    QTest::newRow("a contact's number") << record("Ann again", Ann) << "Work" << "haveExit" << "";
    QTest::newRow("no name") << record("", Cid) << "Work" << "" << "";
    QTest::newRow("no such group") << record("Cid", Cid) << "Nowhere" << "" << "";
    // Without a number the service finds the account a contact already and answers -1.
    XS_ContactData refused = record("Ann twice", QString());
    refused.serviceNumber = Ann;
    QTest::newRow("refused by the service") << refused << "Work" << "" << "添加联系人Ann twice失败";
}

void TestContactChanges::additionRefusals()
{
    QFETCH(XS_ContactData, data);
    QFETCH(QString, group);
    QFETCH(QString, reason);
    QFETCH(QString, box);
    QSignalSpy reports(m_tree->view, &KQ_Contact_WContactView::sigUpdateInfo);
    QSignalSpy created(m_tree->view, &KQ_Contact_WContactView::sigCreateContact);
    KqUiDriver driver;
    XS_LocalControl::instance()->takeLog();
    QVERIFY(!m_tree->view->slotCreateContact(true, data, group));
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first(), (QVariantList{data.name, false, reason}));
    QCOMPARE(created.size(), 0);
    QCOMPARE(driver.dialogTexts, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(total(*m_tree, "Work"), 2);
    QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_BasePresBundle::normalizeNumber")).size(), 0);
    // Nothing is asked for when the caller does not create.
    QVERIFY(!m_tree->view->slotCreateContact(false, record("Dan", Dan), "Work"));
    QCOMPARE(reports.size(), 1);
}

void TestContactChanges::additionOfAnIdAlreadyShown()
{
    // The id the service gives next is made to be shown already (a row of a fixed contact).
    const XS_ContactGroupSP family = XS_ContactFactory::getService()->getGroup(QStringLiteral("Family"));
    XS_ContactData probe = record("Probe", Dan);
    const ZELQ_ULONG probeId = family->addContact(probe);
    QVERIFY(probeId != ZELQ_INVALID_ID);
    QCOMPARE(family->removeContact(probeId), 1);
    drain();
    // Bob's row put in Family once more, with a contact object that reports the coming id.
    XS_ContactData shown = record("Shown", QString(), QStringLiteral("+375296660002"));
    shown.id = probeId + 1;
    const ZELQ_ULONG bob = XS_ContactFactory::getService()->findContactId(Bob);
    m_tree->model->slotCreateContact(QStringLiteral("Family"), bob, XS_ContactSP(new FixedContact(shown)));
    QTRY_VERIFY(m_tree->view->isContactShown(shown.id));

    QSignalSpy reports(m_tree->view, &KQ_Contact_WContactView::sigUpdateInfo);
    KqUiDriver driver;
    QVERIFY(!m_tree->view->slotCreateContact(true, record("Dan", Dan), "Family"));
    QCOMPARE(driver.dialogTexts, QStringList{"操作失败，已存在相同号码"});
    QCOMPARE(reports.last(), (QVariantList{"Dan", false, ""}));
}

void TestContactChanges::additionToALongListReadsNoOtherRow()
{
    // 400 contacts of an import listed in Work: a new contact is added as a row without the
    // record of every listed contact read from the service again (each addition held the window
    // for seconds in a list of tens of thousands), and shows.
    const int count = 400;
    const XS_ContactImportSP import = XS_ContactFactory::getService()->createImport(QStringLiteral("long.csv"), count);
    QList<XS_ContactImportEntry> entries;
    for (int n = 1; n <= count; ++n) {
        XS_ContactImportEntry entry;
        entry.groupName = QStringLiteral("Work");
        entry.data = record(QStringLiteral("Long %1").arg(n, 3, 10, QLatin1Char('0')), QString(),
                            QStringLiteral("+37529%1").arg(7700000 + n));
        entries.append(entry);
    }
    QStringList newGroups;
    QVERIFY(import->addBatch(entries, newGroups));
    m_tree->view->addImportedContacts(entries);
    import->finish();
    QTRY_COMPARE(total(*m_tree, "Work"), count + 2);
    drain();
    KqLocalSession::takeCalls(QString());

    QVERIFY(m_tree->view->slotCreateContact(true, record("Eve", QString(), QStringLiteral("+375296669999")), "Work"));
    const int reads = int(KqLocalSession::takeCalls(QStringLiteral("XS_Contact::getData")).size());
    QVERIFY2(reads < 20, qPrintable(QStringLiteral("%1 records read").arg(reads)));
    QVERIFY(contactIndex(m_tree->model, "Eve").isValid());
    QCOMPARE(total(*m_tree, "Work"), count + 3);
}

void TestContactChanges::additionSucceedsInOrder()
{
    KQ_Contact* controller = KQ_Contact::getInstance().data();
    QStringList order;
    QObject scope;   // the connections end with the test
    connect(m_tree->view, &KQ_Contact_WContactView::sigCreateContact, &scope,
            [&](QString group, ZELQ_ULONG, XS_ContactSP contact) {
                order << QStringLiteral("row %1 total %2").arg(contact->getData().name).arg(total(*m_tree, group));
            });
    connect(m_tree->view, &KQ_Contact_WContactView::sigUpdateInfo, &scope, [&](QString name, bool ok, QString reason) {
        order << QStringLiteral("report %1 %2 '%3' shown %4")
                     .arg(name)
                     .arg(ok)
                     .arg(reason)
                     .arg(contactIndex(m_tree->model, name).isValid());
    });
    connect(controller, qOverload<QString>(&KQ_Contact::sigUpdateContact), &scope,
            [&](QString mobile) { order << QStringLiteral("notice ") + mobile; });
    XS_LocalControl::instance()->takeLog();
    XS_ContactData dan = record("Dan", Dan, QStringLiteral("+375297770004"));
    dan.homeNumber = QStringLiteral("8017");
    QVERIFY(m_tree->view->slotCreateContact(true, dan, "Work"));
    order << QStringLiteral("returned");
    // Last of all, the five numbers were offered to the base service's converter.
    const QList<QVariantList> converted = KqLocalSession::takeCalls(QStringLiteral("XS_BasePresBundle::normalizeNumber"));
    QVERIFY(converted.size() >= 5);
    QStringList offered;
    for (const QVariantList& call : converted.mid(converted.size() - 5))
        offered << call.first().toString();
    QCOMPARE(offered, (QStringList{"", "+375297770004", "", "8017", ""}));
    QCoreApplication::processEvents();
    QCOMPARE(order.mid(0, 4), (QStringList{"row Dan total 3", "report Dan 1 '' shown 1", "returned",
                                           "notice +375297770004"}));
    QCOMPARE(total(*m_tree, "Work"), 3);
    QTRY_VERIFY(contactRow(*m_tree, "Dan"));
}

void TestContactChanges::groupsMadeForAdditions()
{
    // The single form drops line breaks and makes the group first.
    QVERIFY(m_tree->view->slotAddContact(record("Cid", Cid), QStringLiteral("Ne\nw"), false));
    QTRY_COMPARE(total(*m_tree, "New"), 1);
    QVERIFY(XS_ContactFactory::getService()->getGroupNames().contains(QStringLiteral("New")));

    // The list form makes no group: every record fails.
    QSignalSpy reports(m_tree->view, &KQ_Contact_WContactView::sigUpdateInfo);
    m_tree->view->slotAddContact(QList<XS_ContactData>{record("Dan", Dan), record("Eve", QString(), "+375297770005")},
                                 QStringLiteral("Missing"));
    QCOMPARE(reports.size(), 2);
    QCOMPARE(reports.at(0).at(1).toBool() || reports.at(1).at(1).toBool(), false);
    QVERIFY(!XS_ContactFactory::getService()->getGroupNames().contains(QStringLiteral("Missing")));

    // An empty group outside an import asks for a new group; cancelled, nothing is added.
    KqUiDriver driver;
    QVERIFY(!m_tree->view->slotAddContact(record("Dan", Dan), QString(), false));
    QCOMPARE(driver.dialogTexts.size(), 1);
    QVERIFY(driver.dialogTexts.first().contains(QStringLiteral("新建分组")));
}

void TestContactChanges::newContactDialog()
{
    // With groups: the detail dialog in its add form, prefilled; its answer adds through the tree.
    m_tree->view->slotAddStrContact(QStringLiteral("+375297770006"));
    QTRY_COMPARE(shownWindows<KQ_Contact_WContactDetail_RCS>().size(), 1);
    KQ_Contact_WContactDetail_RCS* dialog = shownWindows<KQ_Contact_WContactDetail_RCS>().first();
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    bool added = false;
    QMetaObject::invokeMethod(dialog, "sigCreateContact", Qt::DirectConnection, Q_RETURN_ARG(bool, added),
                              Q_ARG(bool, true), Q_ARG(XS_ContactData, record("Fay", QString(), "+375297770006")),
                              Q_ARG(QString, QStringLiteral("Empty")));
    QVERIFY(added);
    QCOMPARE(total(*m_tree, "Empty"), 1);
    dialog->close();

    // Without any group: the message offers "创建分组", which opens the new-group dialog.
    QVERIFY(start(world({}, {})));
    Tree bare;
    QVERIFY(load(bare, 0));
    KqUiDriver driver;
    QString okText;
    driver.onDialog = [&](QDialog* d) {
        if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("m_certainBtn")); ok && okText.isEmpty())
            okText = ok->text();
        d->done(driver.dialogTexts.size() == 1 ? 1 : 0);
    };
    bare.view->slotCreateContact(XS_ContactData());
    QCOMPARE(okText, QStringLiteral("创建分组"));
    QCOMPARE(driver.dialogTexts.size(), 2);
    QCOMPARE(driver.dialogTexts.first(), QStringLiteral("请先创建一个联系人分组，再添加自定义联系人"));
    QVERIFY(shownWindows<KQ_Contact_WContactDetail_RCS>().isEmpty());
}

void TestContactChanges::savingAnEdit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("failed") << 1 << "修改联系人失败！";
    QTest::newRow("same number") << 2 << "操作失败，已存在相同号码";
    QTest::newRow("saved") << 0 << "";
}

void TestContactChanges::savingAnEdit()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    XS_ContactData cara = contactRow(*m_tree, "Cara")->contactData();
    cara.name = QStringLiteral("Cara Lee");
    if (code != 0)
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_Contact::modify"), code);
    QSignalSpy notices(KQ_Contact::getInstance().data(), qOverload<QString>(&KQ_Contact::sigUpdateContact));
    KqUiDriver driver;
    m_tree->view->slotUpdateContact(cara, QStringLiteral("Work"));
    QCoreApplication::processEvents();
    QCOMPARE(driver.dialogTexts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(notices.size(), code == 0 ? 1 : 0);
    XS_ContactData stored;
    XS_ContactFactory::getService()->getContact(cara.id)->getData(stored);
    QCOMPARE(stored.name, code == 0 ? QStringLiteral("Cara Lee") : QStringLiteral("Cara"));
}

void TestContactChanges::moves()
{
    const ZELQ_ULONG ann = contactRow(*m_tree, "Ann")->contactData().id;
    // Refused (not 0): nothing changes.
    XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactService::moveContact"), 1);
    m_tree->view->slotMoveContact(ann, QStringLiteral("Family"), QStringLiteral("Work"));
    QCOMPARE(total(*m_tree, "Family"), 1);
    QCOMPARE(total(*m_tree, "Work"), 2);
    // Into its own group: the service is asked, the totals end as they were.
    XS_LocalControl::instance()->takeLog();
    m_tree->view->slotMoveContact(ann, QStringLiteral("Family"), QStringLiteral("Family"));
    const QList<XS_LocalControl::LogEntry> log = XS_LocalControl::instance()->takeLog();
    QVERIFY(std::any_of(log.begin(), log.end(), [](const auto& e) { return e.op == QLatin1String("XS_ContactService::moveContact"); }));
    QCOMPARE(total(*m_tree, "Family"), 1);
    // Agreed: the totals and the row follow.
    m_tree->view->slotMoveContact(ann, QStringLiteral("Family"), QStringLiteral("Work"));
    QCOMPARE(total(*m_tree, "Family"), 0);
    QCOMPARE(total(*m_tree, "Work"), 3);
    QTRY_COMPARE(contactIndex(m_tree->model, "Ann").parent(), groupIndex(m_tree->model, "Work"));
    // A contact of another group id is not found: nothing happens.
    m_tree->view->slotMoveContact(ann, QStringLiteral("Family"), QStringLiteral("Empty"));
    QCOMPARE(total(*m_tree, "Empty"), 0);
}

void TestContactChanges::deletions()
{
    const ZELQ_ULONG ann = contactRow(*m_tree, "Ann")->contactData().id;
    KqUiDriver driver;
    // The question refused: false, nothing deleted.
    QVERIFY(!m_tree->view->slotDeleteContact(QStringLiteral("Family"), ann, QStringLiteral("<b>Ann</b>")));
    QCOMPARE(driver.dialogTexts, QStringList{"确定删除联系人: <b>Ann</b>"});
    QCOMPARE(total(*m_tree, "Family"), 1);

    // Accepted, but the contact is not in that group: the service answers 0.
    driver.onDialog = [](QDialog* d) { d->accept(); };
    QVERIFY(!m_tree->view->slotDeleteContact(QStringLiteral("Work"), ann, QStringLiteral("Ann")));
    QCOMPARE(driver.dialogTexts.last(), QStringLiteral("删除联系人失败"));

    // Deleted: the open detail window closes, the total and the row go.
    KQ_Contact::getInstance()->slotShowContactDetail(Ann);
    QVERIFY(KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contact_") + Ann));
    QSignalSpy notices(KQ_Contact::getInstance().data(), qOverload<QString>(&KQ_Contact::sigUpdateContact));
    QVERIFY(m_tree->view->slotDeleteContact(QStringLiteral("Family"), ann, QStringLiteral("Ann")));
    QCOMPARE(total(*m_tree, "Family"), 0);
    QTRY_VERIFY(!KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contact_") + Ann));
    QTRY_VERIFY(!contactIndex(m_tree->model, "Ann").isValid());
    QCOMPARE(notices.size(), 1);
    // A total of 0 stays 0.
    m_tree->view->adjustGroupTotal(QStringLiteral("Family"), -1);
    QCOMPARE(total(*m_tree, "Family"), 0);
}

void TestContactChanges::controllerRequestsAnswerTheTreesBool()
{
    // The contact tab as the factory builds it.
    QWidget* page = KQ_Contact_ContactViewFactory::getInstance()->createCompsiteView(nullptr);
    QVERIFY(page);
    auto* tree = page->findChild<KQ_Contact_WContactView*>();
    QVERIFY(tree);
    QTRY_VERIFY(tree->model()->rowCount() == 3);
    KQ_Contact* controller = KQ_Contact::getInstance().data();
    bool added = false;
    QVERIFY(QMetaObject::invokeMethod(controller, "sigAddContact", Qt::DirectConnection, Q_RETURN_ARG(bool, added),
                                      Q_ARG(XS_ContactData, record("Cid", Cid)), Q_ARG(QString, QStringLiteral("Work"))));
    QVERIFY(added);
    QVERIFY(QMetaObject::invokeMethod(controller, "sigAddContact", Qt::DirectConnection, Q_RETURN_ARG(bool, added),
                                      Q_ARG(XS_ContactData, record("Cid", Cid)), Q_ARG(QString, QStringLiteral("Work"))));
    QVERIFY(!added);
    const ZELQ_ULONG cid = XS_ContactFactory::getService()->findContactId(Cid);
    KqUiDriver driver;
    driver.onDialog = [](QDialog* d) { d->accept(); };
    bool deleted = false;
    QVERIFY(QMetaObject::invokeMethod(controller, "sigDeleteContact", Qt::DirectConnection, Q_RETURN_ARG(bool, deleted),
                                      Q_ARG(QString, QStringLiteral("Work")), Q_ARG(ZELQ_ULONG, cid),
                                      Q_ARG(QString, QStringLiteral("Cid"))));
    QVERIFY(deleted);
    QCOMPARE(XS_ContactFactory::getService()->findContactId(Cid), ZELQ_INVALID_ID);
}

void TestContactChanges::friendRequests()
{
    // Requests stack: one box each, bottom right; accepting adds the person to the chosen group.
    XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactRecvAddReq"), {Cid});
    XS_LocalControl::instance()->contactEvent(QStringLiteral("sigContactRecvAddReq"), {Dan});
    drain();
    QTRY_COMPARE(shownWindows<KQ_Contact_WAddFriendBox>().size(), 2);
    const QList<KQ_Contact_WAddFriendBox*> boxes = shownWindows<KQ_Contact_WAddFriendBox>();
    // The newest slides in: at the end of its slide the two stand one above the other.
    for (KQ_Contact_WAddFriendBox* box : boxes)
        for (QPropertyAnimation* slide : box->findChildren<QPropertyAnimation*>())
            slide->setCurrentTime(slide->duration());
    QCOMPARE(qAbs(boxes.at(0)->y() - boxes.at(1)->y()), boxes.at(0)->height());
    KQ_Contact_WAddFriendBox* cid = boxes.at(0)->contactData().number == Cid ? boxes.at(0) : boxes.at(1);
    KqUiDriver driver;
    driver.onDialog = [](QDialog* d) { d->accept(); };
    cid->findChild<QPushButton*>(QStringLiteral("m_addFriendBtn"))->click();
    QCOMPARE(driver.dialogTexts.size(), 1);
    QVERIFY(XS_ContactFactory::getService()->findContactId(Cid) != ZELQ_INVALID_ID);
    QTRY_VERIFY(contactRow(*m_tree, "Cid"));
}

void TestContactChanges::networkFailureShowsOneBox()
{
    // The server's answer is lost: one notice for the one failure, naming the person.
    XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactGroup::addContact"), 0, 1);
    QVERIFY(m_tree->view->slotCreateContact(true, record("Cid", Cid), "Work"));
    drain();
    QTRY_COMPARE(shownWindows<KQ_Contact_WPromptBox>().size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(shownWindows<KQ_Contact_WPromptBox>().size(), 1);
    KQ_Contact_WPromptBox* box = shownWindows<KQ_Contact_WPromptBox>().first();
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("m_titleTextLabel"))->toolTip().contains(QStringLiteral("添加联系人")), true);
    QCOMPARE(box->findChild<QLabel*>(QStringLiteral("m_labelMsg"))->toolTip().contains(QStringLiteral("网络异常，添加联系人Cid失败")), true);
    QTRY_VERIFY(!contactIndex(m_tree->model, "Cid").isValid());
}

KQ_TEST_MAIN(TestContactChanges)
#include "tst_contactchanges.moc"
