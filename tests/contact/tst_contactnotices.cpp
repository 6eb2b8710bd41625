// The friend-request box and the prompt box against the local backend: the add button by
// membership, late contact answers (F6.5), the group choice, the close timers, the prompt's late
// name and its cut texts.
#include "kq_common_mvdfactory.h"
#include "kq_common_witemlistview.h"
#include "kq_contact_waddfriendbox.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wpromptbox.h"
#include "kq_contacttabworld.h"
#include "kq_testenv.h"
#include "xs_contact.h"

#include <QDialog>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace KqContactTab;

namespace {

// Ann and Bob are both known people. Ann is also a member of a group, and the add button depends
// on that difference.
const QString Ann = QStringLiteral("+375291000001");   // a contact
const QString Bob = QStringLiteral("+375291000002");   // not a contact


} // namespace

// The cases share the one session that initTestCase() starts, with no reset between them. Each
// builds its own boxes on the stack, so no window outlives its case.
class TestContactNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addButtonByMembership();
    void lateAnswerIsWhatGetsAdded();
    void groupChoice();
    void pointerKeepsTheBoxes();
    void promptTextsAndLateName();
    void importResultWindow();
};

void TestContactNotices::initTestCase()
{
    // "Family" is the one group of this world, so it is the name a confirmed group choice has to
    // deliver. Bob's presence status 2 is read back as "away" in addButtonByMembership().
    QVERIFY(start(world({person(Ann, "Ann"), person(Bob, "Bob")}, {group("Family", {member(Ann)})},
                        {presence(Ann, 0), presence(Bob, 2)})));
}

void TestContactNotices::addButtonByMembership()
{
    KQ_Contact_WAddFriendBox contact(Ann);
    KQ_Contact_WAddFriendBox stranger(Bob);
    // Neither box is shown, so isVisible() would be false for both buttons. isHidden() still tells
    // a button that was explicitly hidden from one that merely waits for its window.
    QVERIFY(contact.findChild<QPushButton*>("m_addFriendBtn")->isHidden());
    QVERIFY(!stranger.findChild<QPushButton*>("m_addFriendBtn")->isHidden());
    QCOMPARE(stranger.findChild<QLabel*>("m_isInLineLab")->property("STATUS").toString(), QStringLiteral("away"));
    QCOMPARE(stranger.findChild<QLabel*>("m_textLab")->text(), QStringLiteral("已经加你为联系人"));
}

void TestContactNotices::lateAnswerIsWhatGetsAdded()
{
    // Nobody the service knows yet: the record starts empty and the late answer fills it.
    const QString late = QStringLiteral("+375297000001");
    KQ_Contact_WAddFriendBox box(late);
    QVERIFY(box.contactData().name.isEmpty());
    XS_ContactData other;
    other.name = QStringLiteral("Somebody else");
    // The service's signal is emitted by hand, first for a foreign number. The box has to compare
    // the number with its own, otherwise it would take over "Somebody else".
    emit XS_ContactFactory::getService()->sigContactInfoGetRst(QStringLiteral("+375297000009"), other);
    QVERIFY(box.contactData().name.isEmpty());
    XS_ContactData answer;
    answer.name = QStringLiteral("Late Lee");
    answer.number = answer.serviceNumber = late;
    emit XS_ContactFactory::getService()->sigContactInfoGetRst(late, answer);
    QCOMPARE(box.contactData().name, QStringLiteral("Late Lee"));
    QVERIFY(box.findChild<QLabel*>("m_personInfoLab")->toolTip().contains(QStringLiteral("+375297000001")));

    QSignalSpy added(&box, &KQ_Contact_WAddFriendBox::sigAddContact);
    KqUiDriver driver;
    // The group choice is accepted untouched, so the "Family" checked below is what the dialog had
    // preselected.
    driver.onDialog = [](QDialog* d) { d->accept(); };
    // The choice dialog runs inside click(), so the driver has to be in place before it. The
    // signal has been emitted by the time click() returns, and no waiting is needed.
    box.findChild<QPushButton*>("m_addFriendBtn")->click();
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().at(0).value<XS_ContactData>().name, QStringLiteral("Late Lee"));
    QCOMPARE(added.first().at(1).toString(), QStringLiteral("Family"));
}

void TestContactNotices::groupChoice()
{
    // Cancelling the group choice closes the box and adds nothing.
    KQ_Contact_WAddFriendBox box(Bob);
    box.show();
    QSignalSpy added(&box, &KQ_Contact_WAddFriendBox::sigAddContact);
    KqUiDriver driver;
    box.findChild<QPushButton*>("m_addFriendBtn")->click();
    // The one recorded dialog proves that the choice did open. Without this check, a button that
    // does nothing would also leave the spy empty.
    QCOMPARE(driver.dialogTexts.size(), 1);
    QCOMPARE(added.size(), 0);
    QVERIFY(!box.isVisible());
    // "Got it" only closes.
    KQ_Contact_WAddFriendBox again(Bob);
    again.show();
    again.findChild<QPushButton*>("m_knowBtn")->click();
    QVERIFY(!again.isVisible());
}

void TestContactNotices::pointerKeepsTheBoxes()
{
    KQ_Contact_WAddFriendBox box(Bob);
    KQ_Contact_WPromptBox prompt;
    // The timers have no object name. The lookup relies on each box being the parent of its timer
    // and takes the first one it finds.
    QTimer* boxTimer = box.findChild<QTimer*>();
    QTimer* promptTimer = prompt.findChild<QTimer*>();
    QVERIFY(boxTimer->isActive());
    QCOMPARE(boxTimer->interval(), 30000);
    QCOMPARE(promptTimer->interval(), 5000);
    // Entering stops the close timer and leaving starts it again, so a box does not vanish under
    // the pointer.
    sendEnter(&box);
    sendEnter(&prompt);
    QVERIFY(!boxTimer->isActive());
    QVERIFY(!promptTimer->isActive());
    sendLeave(&box);
    sendLeave(&prompt);
    QVERIFY(boxTimer->isActive());
    // More than 29000 of the 30000 ms must remain, which leaves one second for the time the test
    // itself takes.
    QCOMPARE(boxTimer->remainingTime() > 29000, true);
    QVERIFY(promptTimer->isActive());
    // Return closes the prompt box.
    prompt.show();
    QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the event may live on the stack
    // and the result can be checked on the next line.
    QCoreApplication::sendEvent(&prompt, &enterKey);
    QVERIFY(!prompt.isVisible());
}

void TestContactNotices::promptTextsAndLateName()
{
    KQ_Contact_WPromptBox prompt;
    prompt.setTitle(QStringLiteral("添加联系人"));
    prompt.setServiceNumber(Bob);
    const QString message = QStringLiteral("网络异常，添加联系人%1失败，请稍后再试！").arg(Bob);
    prompt.setMessage(message);
    QLabel* text = prompt.findChild<QLabel*>("m_labelMsg");
    XS_ContactData answer;
    answer.name = QStringLiteral("<b>Bob</b>");
    // The same record is answered for Ann first. The prompt belongs to Bob's number, so its text
    // must still hold that number; the next answer, for Bob, replaces it by the name.
    emit XS_ContactFactory::getService()->sigContactInfoGetRst(Ann, answer);
    QVERIFY(text->toolTip().contains(Bob));
    emit XS_ContactFactory::getService()->sigContactInfoGetRst(Bob, answer);
    QVERIFY(!text->toolTip().contains(Bob));
    // A tool tip may be read as rich text, so markup in a name has to be escaped there. The label
    // is fixed to plain text and shows the characters as they are.
    QVERIFY(text->toolTip().contains(QStringLiteral("&lt;b&gt;Bob&lt;/b&gt;")));
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // Wider than 250 px: cut with an ellipsis, in full as tool tip.
    const QString wide(80, QLatin1Char('W'));
    // 80 letters pass 250 px as soon as one is wider than 3.125 px, so the cut does not depend on
    // the font. The text has no spaces or markup characters, so the tool tip holds it unchanged.
    prompt.setTitle(wide);
    QLabel* title = prompt.findChild<QLabel*>("m_titleTextLabel");
    QVERIFY(title->text().endsWith(QChar(0x2026)));
    QVERIFY(title->toolTip().contains(wide));
    // An empty text changes nothing.
    prompt.setTitle(QString());
    QVERIFY(title->toolTip().contains(wide));
}

void TestContactNotices::importResultWindow()
{
    // The constructor takes the number of contacts to expect, which is the total after the slash.
    KQ_Contact_WLoadinDetail window(3);
    QCOMPARE(window.findChild<QLabel*>("m_progressLab")->text(), QStringLiteral("0/3"));
    window.slotUpdateInfo(QStringLiteral("Ann"), true, QString());
    // The reason "haveExit" selects the text for an existing contact, while the empty reason below
    // gives the general failure text. Failures count as progress too: one success and two failures
    // give 3/3.
    window.slotUpdateInfo(QStringLiteral("Bob"), false, QStringLiteral("haveExit"));
    window.slotUpdateInfo(QStringLiteral("Cid"), false, QString());
    KQ_Common_WItemListView* list = window.listView();
    QCOMPARE(list->model()->rowCount(), 3);
    window.show();
    // The row widgets are created on request for rows in view, so the window is shown first. The
    // check in the loop stops the test before a row without a widget is dereferenced.
    list->createVisibleWidgets();
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        QWidget* line = list->indexWidget(list->model()->index(row, 0));
        QVERIFY(line);
        lines << line->findChild<QLabel*>("nameLab")->text() + " " + line->findChild<QLabel*>("rtnLab")->text();
    }
    QCOMPARE(lines, (QStringList{"Ann 导入成功", "Bob 联系人已存在", "Cid 导入失败"}));
    QCOMPARE(window.findChild<QLabel*>("m_progressLab")->text(), QStringLiteral("3/3"));
    QCOMPARE(window.findChild<QProgressBar*>("m_progressbar")->value(), 3);
    QCOMPARE(window.findChild<QLabel*>("m_result")->text(), QStringLiteral("导入结果：成功1条，失败2条"));
}

KQ_TEST_MAIN(TestContactNotices)
#include "tst_contactnotices.moc"
