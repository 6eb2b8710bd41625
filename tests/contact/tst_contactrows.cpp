// The rows of the contact tree against the local backend: the contact row's requests (one table
// of IMParam cases), presence look, avatar, call button and menu, hover card timing, edits and
// eliding; the group row's label, arrow, counts, menu, deletion and renaming.
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_winputtextdlg.h"
#include "kq_common_sharedobject.h"
#include "kq_contact.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wgroupmenu.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace KqContactTab;

namespace {

// These three people differ in what can be reached: Full has several numbers and a signature,
// Second has a presence status, and Quiet has an empty mobile number.
const QString Full = QStringLiteral("+375291000001");
const QString Second = QStringLiteral("+375291000002");
const QString Quiet = QStringLiteral("+375291000003");

// Builds the world that init() starts anew for each test. The expected texts, counts and menu
// lists below are derived from it, so a changed entry here usually means changed expectations
// there.
QByteArray rowWorld()
{
    // Full has a different company, home and other number, so a request shows which one was used.
    // Same has its service number set to its own number, which turns a call from the menu into
    // window mode 1.
    const QJsonArray people{
        person(Full, "Full",
               {{"companyNumber", "017-2900001"}, {"homeNumber", "8001"}, {"otherNumber", "+375447000001"},
                {"email", "full@x.example"}}),
        person(Second, "Second"),
        person(Quiet, "Quiet", {{"mobileNumber", ""}}),
        person("+375291000004", "Same", {{"serviceNumber", "+375291000004"}}),
    };
    // The last three members have no account of their own. Custom has a number no person has and a
    // picture that cannot be loaded, Buddy has the number of Second, and Nobody has no number at
    // all.
    const QJsonArray friends{
        member(Full), member(Second), member(Quiet), member("+375291000004"),
        QJsonObject{{"name", "Custom"}, {"mobileNumber", "+375296660001"}, {"photoPath", "/nonexistent/picture.png"}},
        QJsonObject{{"name", "Buddy"}, {"mobileNumber", Second}},
        QJsonObject{{"name", "Nobody"}},
    };
    // "Alpha" and "Alpha[1]" are both taken, so renaming a group to "Alpha" has to arrive at
    // "Alpha[2]". Gamma is the group that gets renamed and deleted. All groups but "Friends" are
    // empty.
    const QJsonArray groups{group("Friends", friends), group("Alpha", {}), group("Alpha[1]", {}), group("Gamma", {}),
                            group("Empty", {})};
    // Full and Second are given a presence here; the other contacts start without one.
    return world(people, groups, {presence(Full, 0, "Signature of Full"), presence(Second, 2, "away")});
}
// The number of members of "Friends", four people and three custom entries. load() is given this
// count, and the group label tests repeat it as "/7", so they change together.
constexpr int RowContacts = 7;

// A card stand-in registered under a card's key: it counts the requests it is given.
class FakeCard : public QWidget
{
    Q_OBJECT
public:
    // One line per request in order of arrival, so a test can check the number of requests as well
    // as the last one.
    QStringList calls;
public slots:
    // The card is registered as a plain QObject, so the slot names and argument lists are what the
    // caller depends on. The signatures here have to stay as they are.
    void slotShowContactCard(QString number, int x, int y, int index)
    {
        calls << QStringLiteral("show %1 %2 %3 %4").arg(number).arg(x).arg(y).arg(index);
    }
    // The overload for contacts without a number. The prefix "show id" keeps its lines apart from
    // those of the overload that takes a number.
    void slotShowContactCard(ZELQ_ULONG id, int x, int y) { calls << QStringLiteral("show id %1 %2 %3").arg(id).arg(x).arg(y); }
    void slotHideContactCard() { calls << QStringLiteral("hide"); }
};

// The fields of an IMParam that the tests compare. Expectations are written as bare lists, so the
// order of the members matters: {1, 2, 1, Full, Full, "", false} is window mode 1, media request
// 2, call origin 1, then id, number, display number and the file flag.
struct Shown
{
    int windowMode, mediaRequest, callOrigin;
    QString id, number, displayNumber;
    bool openSendFile;
    bool operator==(const Shown&) const = default;
};

// Turns the recorded emissions into comparable values, in order. The first argument of each
// emission has to be a non-null IMParam, because it is dereferenced unchecked.
QList<Shown> shownOf(const QSignalSpy& spy)
{
    QList<Shown> out;
    for (const QList<QVariant>& args : spy) {
        const auto p = args.at(0).value<QSharedPointer<IMParam>>();
        out.append({p->windowMode, p->mediaRequest, p->callOrigin, p->id, p->number, p->displayNumber, p->openSendFile});
        // No expectation has a window mode of -100, so a request with a chat kind other than 0
        // fails the comparison without a field of its own in Shown.
        if (p->chatKind != 0)
            out.last().windowMode = -100;
    }
    return out;
}

// Returns null for an unknown name, and the callers dereference the result directly, so a renamed
// label ends the test run with a crash instead of a failed check.
QLabel* label(QWidget* row, const char* name)
{
    return row->findChild<QLabel*>(QLatin1String(name));
}

// Types the text into an input dialog and confirms it.
void confirmInput(QDialog* dialog, const QString& text)
{
    // An input dialog is confirmed through its own OK slot, so that its handling of the typed text
    // runs. Other dialogs have no text to take and just end with the result 1.
    if (auto* input = qobject_cast<KQ_Common_WInputTextDlg*>(dialog)) {
        input->setText(text);
        input->slotOkButton();
    } else {
        dialog->done(1);
    }
}

} // namespace

// Makes the type known to QVariant, which the test table needs to store it. The macro has to stand
// at global scope, although Shown itself is in the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

class TestContactRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestsOfTheContactRow_data();
    void requestsOfTheContactRow();
    void callMenuEntries();
    void presenceLook();
    void avatarFallsBackUncut();
    void callButtonOnlyWithNumbers();
    void hoverCardAfterRestingOnTheAvatar();
    void remarkNameAndRefusedEdits();
    void namesStayAfterLayoutAndResize();
    void contactMenuByNumbers();

    void groupLabelArrowAndCounts();
    void groupMenuByEmptinessAndDefaultGroup();
    void deletingAGroup();
    void renamingAGroup();

private:
    // Built by init() and released by cleanup(), so that no row of one test is still alive when
    // the next world starts.
    std::unique_ptr<Tree> m_tree;
};

void TestContactRows::initTestCase()
{
    qRegisterMetaType<Shown>();
}

// Qt Test calls this before each test function and before each row of a data table, so renamed,
// deleted or edited entries do not reach the next case. If a check in here fails, the test
// function is skipped.
void TestContactRows::init()
{
    QVERIFY(start(rowWorld()));
    m_tree = std::make_unique<Tree>();
    QVERIFY(load(*m_tree, RowContacts));
    // The first load stores a default group of its own; "Friends" is the default here.
    KQ_Model_UISetting::getInstance()->setDefaultGroup(QStringLiteral("Friends"));
    // The groups are opened and the pending events run, so that the contact rows are laid out
    // before a test looks for them.
    m_tree->view->expandAll();
    QCoreApplication::processEvents();
}

void TestContactRows::cleanup()
{
    m_tree.reset();
}

// Each row names a contact, the slot to call on its row widget and the requests expected from it.
// The argument is used by slotCallNum and slotActionTriggered alone; the other slots take none. An
// empty list means that no request may go out.
void TestContactRows::requestsOfTheContactRow_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QList<Shown>>("expected");
    // The account and the mobile number of Full are the same string. This second name marks the
    // fields where the mobile number is expected.
    const QString mobile = Full;
    QTest::newRow("double click: the account") << "Full" << "slotDoubleClicked" << 0 << QList<Shown>{{1, 0, 0, Full, "", "", false}};
    // Buddy has no account, so the id stays empty and the number takes its place. Window mode 1 is
    // kept, unlike for Custom below, whose number belongs to no person and leads to mode 2.
    QTest::newRow("double click: the bundle number") << "Buddy" << "slotDoubleClicked" << 0
                                                     << QList<Shown>{{1, 0, 0, "", Second, "", false}};
    QTest::newRow("double click: a phone number, SMS") << "Custom" << "slotDoubleClicked" << 0
                                                       << QList<Shown>{{2, 0, 0, "", "+375296660001", "", false}};
    QTest::newRow("double click: nothing to reach") << "Nobody" << "slotDoubleClicked" << 0 << QList<Shown>{};
    QTest::newRow("call a number of kind 2") << "Full" << "slotCallNum" << 2 << QList<Shown>{{1, 1, 0, Full, "017-2900001", "", false}};
    // The same number is passed as for kind 2, so it is the kind alone that suppresses the call.
    QTest::newRow("call of an unknown kind") << "Full" << "slotCallNum" << 5 << QList<Shown>{};
    QTest::newRow("audio in IM mode") << "Full" << "slotCallImMode" << 0 << QList<Shown>{{1, 1, 0, Full, Full, "", false}};
    QTest::newRow("SMS to an own-domain account: the mobile") << "Full" << "slotSendSms" << 0
                                                              << QList<Shown>{{2, 0, 0, Full, mobile, "", false}};
    QTest::newRow("send a file") << "Full" << "slotSendFile" << 0 << QList<Shown>{{1, 0, 0, Full, mobile, mobile, true}};
    QTest::newRow("video call") << "Full" << "slotSendVideoCall" << 0 << QList<Shown>{{1, 2, 1, Full, Full, "", false}};
    // The media request stays 2 as in the call to Full, but without an account the window mode
    // changes from 1 to 2 and the id is empty.
    QTest::newRow("video call without bundle number") << "Custom" << "slotSendVideoCall" << 0
                                                      << QList<Shown>{{2, 2, 1, "", "+375296660001", "", false}};
    // The menu entry fills the request differently from slotSendSms: the id is empty and the
    // mobile number is also the display number.
    QTest::newRow("SMS entry 30") << "Full" << "slotActionTriggered" << 30 << QList<Shown>{{2, 0, 0, "", mobile, mobile, false}};
    QTest::newRow("SMS entry 30 without mobile") << "Quiet" << "slotActionTriggered" << 30 << QList<Shown>{};
}

void TestContactRows::requestsOfTheContactRow()
{
    QFETCH(QString, contact);
    QFETCH(QString, slot);
    QFETCH(int, arg);
    QFETCH(QList<Shown>, expected);
    KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, contact);
    QVERIFY(row);
    // Every request also reaches the contact controller, for the chat controller.
    QSignalSpy spy(row, &KQ_Contact_ContactItemWidget::sigShowIM);
    // The string form of the signal is checked at run time, so its signature has to match the
    // declaration exactly. Otherwise the spy records nothing.
    QSignalSpy relayed(KQ_Contact::getInstance().data(), SIGNAL(sigShowIM(QSharedPointer<IMParam>)));
    if (slot == QLatin1String("slotCallNum")) {
        // This slot needs a number besides the kind. All its table rows get the same one here, as
        // the table has no column for it.
        QString number = QStringLiteral("017-2900001");
        row->slotCallNum(arg, number);
    } else if (slot == QLatin1String("slotActionTriggered")) {
        // invokeMethod() returns false if no slot has this name and argument, so a misspelt slot
        // in the table fails here and does not pass as "no request". The call is direct, and the
        // spies are filled when it returns.
        QVERIFY(QMetaObject::invokeMethod(row, "slotActionTriggered", Q_ARG(int, arg)));
    } else {
        QVERIFY(QMetaObject::invokeMethod(row, slot.toLatin1().constData()));
    }
    QCOMPARE(shownOf(spy), expected);
    // Just the count is compared for the relayed signal; the contents were checked at the row.
    QCOMPARE(relayed.size(), expected.size());
}

void TestContactRows::callMenuEntries()
{
    // The call button lists the numbers; the service number asks an IM-mode call, another entry
    // an SMS-mode call with the mobile number shown.
    KqUiDriver driver;
    // Captured by reference, so each test step sets it before the click. The driver reads it when
    // the menu opens.
    QString choose;
    driver.onMenu = [&](QMenu* menu) { KqUiDriver::trigger(menu, choose); };
    KQ_Contact_ContactItemWidget* full = contactRow(*m_tree, "Full");
    QSignalSpy spy(full, &KQ_Contact_ContactItemWidget::sigShowIM);
    choose = QStringLiteral("8001");
    QTest::mouseClick(full->findChild<KQ_Common_Button*>(QStringLiteral("m_telBtn")), Qt::LeftButton);
    QCOMPARE(driver.menus.last(), (QStringList{Full, "017-2900001", "8001", "+375447000001"}));
    // Choosing "8001" gives window mode 2 with the account as id, the chosen number as number, and
    // the mobile number as display number.
    QCOMPARE(shownOf(spy), (QList<Shown>{{2, 1, 1, Full, "8001", Full, false}}));

    KQ_Contact_ContactItemWidget* same = contactRow(*m_tree, "Same");
    QSignalSpy sameSpy(same, &KQ_Contact_ContactItemWidget::sigShowIM);
    choose = QStringLiteral("+375291000004");
    QTest::mouseClick(same->findChild<KQ_Common_Button*>(QStringLiteral("m_telBtn")), Qt::LeftButton);
    // Here the chosen number is the service number, so the window mode is 1 and the display number
    // stays empty.
    QCOMPARE(shownOf(sameSpy), (QList<Shown>{{1, 1, 1, "+375291000004", "+375291000004", "", false}}));
}

void TestContactRows::presenceLook()
{
    KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, "Second");
    QLabel* dot = label(row, "m_isInLineLab");
    // The statuses 0 to 3 each have a look of their own; 4 and 8 stand for values outside that
    // range, which fall back to "offline".
    const QList<QPair<int, QString>> looks{{0, "online"}, {1, "busy"}, {2, "away"}, {3, "offline"}, {4, "offline"}, {8, "offline"}};
    for (const auto& [status, look] : looks) {
        XS_PresData data;
        data.status = status;
        data.markState = 1;
        row->slotPresInfoChanged(data);
        QCOMPARE(dot->property("STATUS").toString(), look);
    }
    // Mark states 0 and 255 hide the dot, 1 and 2 show it, others leave it.
    const QList<QPair<int, bool>> marks{{0, true}, {7, true}, {1, false}, {7, false}, {255, true}, {2, false}};
    // The order of the list matters, because mark state 7 is tried once after a hidden and once
    // after a visible dot. It must leave the dot hidden the first time and visible the second.
    for (const auto& [mark, hidden] : marks) {
        XS_PresData data;
        data.markState = mark;
        row->slotPresInfoChanged(data);
        QCOMPARE(dot->isHidden(), hidden);
    }
    // A lost connection shows everyone offline; its return the held status.
    XS_PresData busy;
    busy.status = 1;
    row->slotPresInfoChanged(busy);
    // The row keeps its status 1 while it looks offline. That is why the return of the connection
    // can bring back "busy" without a new presence record.
    emit KQ_Model_UIGlobalState::getInstance()->sigNetDisconnected();
    QCOMPARE(dot->property("STATUS").toString(), QStringLiteral("offline"));
    emit KQ_Model_UIGlobalState::getInstance()->sigAgainConnected();
    QCOMPARE(dot->property("STATUS").toString(), QStringLiteral("busy"));
    // Presence reaches the row through the event loop.
    XS_LocalControl::instance()->setPresence(Second, 0);
    // Looks the row up again at each attempt, because the model may replace a row widget when
    // presence changes. An absent row gives an empty string, which lets the wait go on.
    const auto secondLook = [&] {
        KQ_Contact_ContactItemWidget* now = contactRow(*m_tree, "Second");
        return now ? label(now, "m_isInLineLab")->property("STATUS").toString() : QString();
    };
    QTRY_COMPARE(secondLook(), QStringLiteral("online"));
}

void TestContactRows::avatarFallsBackUncut()
{
    // Neither a presence avatar nor the contact's picture loads: the user-defined icon, uncut.
    KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, "Custom");
    const QImage shown = row->findChild<KQ_Common_Button*>(QStringLiteral("m_headPicBtn"))->icon().pixmap(32, 32).toImage();
    const QImage plain = QPixmap(QStringLiteral(":/image/global/global-avatar-userdefined-32.png")).toImage();
    // If the resource were missing, both images could be null and would compare as equal.
    QVERIFY(!plain.isNull());
    // Equal pixels in different storage formats do not compare as equal, so both images are
    // brought to one format first.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), plain.convertToFormat(QImage::Format_ARGB32));
    // A contact without account keeps the dot hidden.
    QVERIFY(label(row, "m_isInLineLab")->isHidden());
}

void TestContactRows::callButtonOnlyWithNumbers()
{
    // Sends the row an enter event and reports whether the call button is available afterwards.
    // isHidden() is used so that the answer does not depend on the window being visible.
    const auto hover = [](KQ_Contact_ContactItemWidget* row) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(row, &enter);
        return !row->findChild<KQ_Common_Button*>(QStringLiteral("m_telBtn"))->isHidden();
    };
    QVERIFY(hover(contactRow(*m_tree, "Full")));
    QVERIFY(!hover(contactRow(*m_tree, "Quiet")));
    QVERIFY(!hover(contactRow(*m_tree, "Nobody")));
}

void TestContactRows::hoverCardAfterRestingOnTheAvatar()
{
    // Stand-ins take the keys of the cards the controller registered.
    KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FakeCard* card = new FakeCard;
    FakeCard* userCard = new FakeCard;
    // The shared pointer takes over the new object. The raw pointers in this test are valid as
    // long as the manager holds the cards, that is until slotCloseAll() at the end.
    QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("contactCard"), kqSharedObject<QObject>(card)));
    QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("KQ_Contact_WUserDefCard"), kqSharedObject<QObject>(userCard)));

    KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, "Full");
    auto* avatar = row->findChild<KQ_Common_Button*>(QStringLiteral("m_headPicBtn"));
    // The timer cannot be found from the row, so the test has no way to trigger it and has to wait
    // in real time.
    auto* timer = row->findChild<QTimer*>();
    QVERIFY(!timer); // the hover timer has no parent
    emit avatar->sigEnterEvent();
    emit avatar->sigLeaveEvent();
    // 100 ms more than the resting time, so a timer that was not stopped on leaving would have
    // fired by now.
    QTest::qWait(600);
    // Left before 500 ms: no card, only the request to hide.
    QCOMPARE(card->calls, QStringList{"hide"});

    emit avatar->sigEnterEvent();
    // Two calls in total: the "hide" from before and the new "show".
    QTRY_COMPARE_WITH_TIMEOUT(card->calls.size(), 2, 2000);
    // The card is asked to appear 18 px right of and 40 px above the row's upper left corner: a
    // row at (100, 200) gives (118, 160). The comparison below ends with y and leaves the index
    // open.
    const QPoint at = row->mapToGlobal(QPoint(0, 0)) + QPoint(18, -40);
    QVERIFY(card->calls.last().startsWith(QStringLiteral("show %1 %2 %3 ").arg(Full).arg(at.x()).arg(at.y())));

    // A contact without number asks the user-defined card, by id.
    KQ_Contact_ContactItemWidget* custom = contactRow(*m_tree, "Custom");
    emit custom->findChild<KQ_Common_Button*>(QStringLiteral("m_headPicBtn"))->sigEnterEvent();
    QTRY_COMPARE_WITH_TIMEOUT(userCard->calls.size(), 1, 2000);
    QVERIFY(userCard->calls.first().startsWith(QStringLiteral("show id %1 ").arg(custom->contactData().id)));
    KQ_Common_WidgetMgr::getInstance()->slotCloseAll();
}

void TestContactRows::remarkNameAndRefusedEdits()
{
    KqUiDriver driver;
    driver.onDialog = [](QDialog* dialog) {
        auto* input = qobject_cast<KQ_Common_WInputTextDlg*>(dialog);
        // Other dialogs, such as the messages of the refused modifications below, are just
        // confirmed.
        if (!input) {
            dialog->done(1);
            return;
        }
        // The stored remark name is offered selected; an emptied field still goes out.
        auto* edit = input->findChild<QLineEdit*>();
        // A failed check in here leaves the lambda, not the test function, so the dialog would not
        // be confirmed by the line at the end.
        QCOMPARE(edit->maxLength(), 20);
        QCOMPARE(edit->placeholderText(), QStringLiteral("输入备注名"));
        QCOMPARE(edit->selectedText(), QStringLiteral("Pal"));
        confirmInput(dialog, QString());
    };
    KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, "Full");
    XS_PresData withRemark;
    withRemark.remarkName = QStringLiteral("Pal");
    row->slotPresInfoChanged(withRemark);
    // Takes away what was logged so far, so that the single call counted below belongs to this
    // edit.
    XS_LocalControl::instance()->takeLog();
    row->slotSetNickName();
    QCOMPARE(driver.dialogTexts.size(), 1);
    QVERIFY(driver.dialogTexts.first().contains(QStringLiteral("设置备注名")));
    const QList<QVariantList> calls = KqLocalSession::takeCalls(QStringLiteral("XS_PresContactPresence::setRemarksName"));
    QCOMPARE(calls.size(), 1);
    // Clearing the remark name is an edit like any other: the empty text has to be among the
    // arguments sent to the service.
    QVERIFY(calls.first().contains(QVariant(QString())));
    // The answer changes the presence record; the model puts the row back with a new widget.
    drain();
    QTRY_VERIFY(contactRow(*m_tree, "Full"));
    // The earlier pointer belongs to the replaced widget and must not be used any more.
    row = contactRow(*m_tree, "Full");

    // A refused modification shows its text and keeps the row as it was.
    for (const auto& [code, text] : QList<QPair<int, QString>>{{1, "修改联系人失败！"}, {2, "操作失败，已存在相同号码"}}) {
        // Sets the result of the next modification alone, so it is repeated for each code. Code 1
        // gives the general message, code 2 the one about a number that already exists.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_Contact::modify"), code);
        XS_ContactData changed = row->contactData();
        changed.name = QStringLiteral("Changed");
        QVERIFY(QMetaObject::invokeMethod(row, "slotUpdateContact", Q_ARG(XS_ContactData, changed), Q_ARG(QString, "Friends")));
        QCOMPARE(driver.dialogTexts.last(), text);
        // The changed record was a copy, so the old name here shows that the row did not take it
        // over after the refusal.
        QCOMPARE(row->contactData().name, QStringLiteral("Full"));
    }
}

void TestContactRows::namesStayAfterLayoutAndResize()
{
    KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, "Full");
    QLabel* name = label(row, "m_psonInfoLab");
    QLabel* signature = label(row, "m_sigInfoLab");
    // Laid out in a 300 px tree the whole name and signature fit.
    QCOMPARE(name->text(), QStringLiteral("Full"));
    QCOMPARE(signature->text(), QStringLiteral("Signature of Full"));
    XS_PresData again;
    again.signature = QStringLiteral("Signature of Full");
    // Sending an unchanged signature makes the row set its texts again. Neither label may come out
    // shorter than before.
    row->slotPresInfoChanged(again);
    QCOMPARE(name->text(), QStringLiteral("Full"));
    // Narrower: elided to the label's width, never below it; wider again: whole.
    m_tree->window->resize(150, 500);
    // The new width reaches the label through layout events, so the test waits for the text to
    // change before it measures it.
    QTRY_VERIFY(signature->text() != QStringLiteral("Signature of Full"));
    QVERIFY(signature->fontMetrics().horizontalAdvance(signature->text()) <= signature->width());
    QVERIFY(signature->text().endsWith(QChar(0x2026)));
    // The tool tip holds the whole signature. Its spaces are non-breaking, which keeps it on one
    // line.
    QCOMPARE(signature->toolTip(), QStringLiteral("<p>Signature&nbsp;of&nbsp;Full</p>"));
    m_tree->window->resize(300, 500);
    // The whole text comes back because it is elided from the stored signature, not from the text
    // already cut.
    QTRY_COMPARE(signature->text(), QStringLiteral("Signature of Full"));
}

void TestContactRows::contactMenuByNumbers()
{
    KqUiDriver driver;
    // The submenus in the order of their entries. For Full the call list comes first and the move
    // list second, hence the indexes 0 and 1 below.
    QList<QMenu*> subMenus;
    driver.onMenu = [&](QMenu* menu) {
        for (QAction* action : menu->actions())
            if (action->menu())
                subMenus << action->menu();
        menu->close();
    };
    const auto openMenu = [&](const QString& name) {
        // Without this, index 0 would still mean the submenu of the contact opened before.
        subMenus.clear();
        KQ_Contact_ContactItemWidget* row = contactRow(*m_tree, name);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), row->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(row, &event);
        return driver.menus.last();
    };
    // Full has a presence object for its mobile: chat, mail and file are offered.
    QCOMPARE(openMenu("Full"), (QStringList{"发起即时消息", "发起呼叫", "发起视频呼叫", "发送邮件", "发送文件", "移动联系人至",
                                            "删除联系人", "历史记录管理器", "查看个人详情"}));
    // The move list: the other groups by code units, without the own group.
    QCOMPARE(KqUiDriver::entries(subMenus.at(1)), (QStringList{"Alpha", "Alpha[1]", "Empty", "Gamma"}));
    QVERIFY(subMenus.at(1)->isEnabled());
    // Custom has no number with a presence object: no chat, mail or file.
    QCOMPARE(openMenu("Custom"), (QStringList{"发起呼叫", "发起视频呼叫", "移动联系人至", "删除联系人", "历史记录管理器", "查看个人详情"}));
    QCOMPARE(KqUiDriver::entries(subMenus.at(0)), QStringList{"+375296660001"});
}

void TestContactRows::groupLabelArrowAndCounts()
{
    KQ_Contact_GroupItemWidget* row = groupRow(*m_tree, "Friends");
    QLabel* text = label(row, "m_groupInfoLab");
    QLabel* arrow = label(row, "m_nodePicLab");
    QCOMPARE(text->textFormat(), Qt::PlainText);
    // The counts the model reports for the group.
    QSignalSpy counts(m_tree->model, &KQ_Model_ContactModel::sigGroupInfoChanged);
    // Asks the model to report the group's counts. The signal carries the group name, the number
    // online and the total, in this order.
    m_tree->model->slotUpdateGroupInfo(QStringLiteral("Friends"));
    // The online number is taken from the model's report and not fixed here: a report of 2 gives
    // "Friends (2/7)". The total is known from the world and is checked by itself.
    const QString shown = QStringLiteral("Friends (%1/7)").arg(counts.first().at(1).toInt());
    QCOMPARE(counts.first().at(2).toInt(), 7);
    QCOMPARE(text->text(), shown);
    // Collapse all (0) and expand all (1) set the arrow; other values leave it.
    const QList<QPair<int, bool>> states{{0, true}, {5, true}, {1, false}, {-1, false}, {0, true}};
    // The unknown values 5 and -1 each follow a different known state, so they have to leave the
    // arrow closed once and open once. For a closed group the property is true and the label
    // enabled.
    for (const auto& [value, closed] : states) {
        emit m_tree->view->sigSetNodeStatus(value);
        QCOMPARE(arrow->property("Style").toBool(), closed);
        QCOMPARE(arrow->isEnabled(), closed);
    }
    // A lost connection shows 0 online; its return the stored count.
    emit KQ_Model_UIGlobalState::getInstance()->sigNetDisconnected();
    QCOMPARE(text->text(), QStringLiteral("Friends (0/7)"));
    emit KQ_Model_UIGlobalState::getInstance()->sigAgainConnected();
    QCOMPARE(text->text(), shown);
    // The total never goes below 0.
    KQ_Contact_GroupItemWidget* empty = groupRow(*m_tree, "Empty");
    // The group starts with no contacts, so taking one away would give -1 without the lower bound.
    empty->slotDeleteContact(QStringLiteral("Empty"), 1);
    QCOMPARE(label(empty, "m_groupInfoLab")->text(), QStringLiteral("Empty (0/0)"));
    // The counts reported by the model for another group are not this row's.
    row->slotGroupInfoChanged(QStringLiteral("Alpha"), 9, 9);
    QCOMPARE(text->text(), shown);
}

void TestContactRows::groupMenuByEmptinessAndDefaultGroup()
{
    KqUiDriver driver;
    // Filled while the menu is open, with the enabled state of each entry from 50 to 58, so that
    // the checks after closing do not have to touch the menu.
    QHash<int, bool> enabled;
    driver.onMenu = [&](QMenu* menu) {
        if (auto* groupMenu = qobject_cast<KQ_Contact_WGroupMenu*>(menu))
            for (int value = 50; value <= 58; ++value)
                enabled[value] = groupMenu->actionOfValue(value)->isEnabled();
        menu->close();
    };
    const auto openMenu = [&](const QString& name) {
        KQ_Contact_GroupItemWidget* row = groupRow(*m_tree, name);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), row->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(row, &event);
        return driver.menus.last();
    };
    const QStringList all{"发起即时消息", "发起呼叫", "发起视频呼叫", "发起数据共享", "发送短信", "发送邮件", "重命名", "删除分组", "新建分组"};
    // The default group ("Friends" here) can be neither renamed nor deleted.
    QCOMPARE(openMenu("Friends"), (QStringList{"发起即时消息", "发起呼叫", "发起视频呼叫", "发起数据共享", "发送短信", "发送邮件", "新建分组"}));
    // In a group with contacts, chat and e-mail can be used but SMS, value 54, is offered
    // disabled.
    QVERIFY(enabled[50] && enabled[55] && !enabled[54]);
    QCOMPARE(openMenu("Empty"), all);
    // With nobody in the group, the six entries that address its contacts are disabled, while
    // those that concern the group itself stay usable.
    for (int value : {50, 51, 52, 53, 54, 55})
        QVERIFY2(!enabled[value], qPrintable(QString::number(value)));
    for (int value : {56, 57, 58})
        QVERIFY(enabled[value]);

    // Values the tree carries out go on; the SMS entry and unknown values go nowhere.
    KQ_Contact_GroupItemWidget* row = groupRow(*m_tree, "Gamma");
    QSignalSpy forwarded(row, &KQ_Contact_GroupItemWidget::sigActionTriggered);
    // 56 and 57 are left out because the row handles them itself with dialogs, as the tests for
    // renaming and deleting show.
    for (int value : {50, 51, 52, 53, 54, 55, 58, 59})
        row->slotActionTriggered(value);
    // Of the eight values, 54 and 59 are dropped. That leaves 50, 51, 52, 53, 55 and 58, so index
    // 5 holds 58.
    QCOMPARE(forwarded.size(), 6);
    QCOMPARE(forwarded.at(5).at(0).toInt(), 58);
}

void TestContactRows::deletingAGroup()
{
    KqUiDriver driver;
    // Captured by reference, so the same driver first declines and later confirms the question.
    bool agree = false;
    driver.onDialog = [&](QDialog* dialog) { dialog->done(agree ? 1 : 0); };
    KQ_Contact_GroupItemWidget* row = groupRow(*m_tree, "Gamma");
    QSignalSpy deleted(row, &KQ_Contact_GroupItemWidget::sigDeleteGroup);
    row->slotActionTriggered(57);
    QCOMPARE(driver.dialogTexts.last(), QStringLiteral("确定删除分组Gamma，删除分组会删除分组下的全部联系人"));
    QVERIFY(deleted.isEmpty());

    agree = true;
    // For this call a result of 0 means refused. The question is confirmed, the service declines,
    // and the last dialog is therefore the failure message.
    XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_ContactService::deleteGroup"), 0);
    row->slotActionTriggered(57);
    QCOMPARE(driver.dialogTexts.last(), QStringLiteral("删除分组Gamma失败"));
    QVERIFY(deleted.isEmpty());

    // The prepared result was used up by the attempt before, so this one gets the backend's real
    // answer.
    row->slotActionTriggered(57);
    QCOMPARE(deleted.size(), 1);
    // The signal is there at once, but the model removes the group later, through the event loop.
    QTRY_VERIFY(!groupIndex(m_tree->model, "Gamma").isValid());
}

void TestContactRows::renamingAGroup()
{
    KqUiDriver driver;
    // Answers for the input dialogs, used from the front. Once the list is empty the dialog is
    // cancelled, so a dialog that keeps reopening cannot loop for ever.
    QStringList typed;
    // Results for the other dialogs, used in the same way. An empty list answers 0, which declines
    // a proposal.
    QList<int> tipAnswers;
    // Stays "Gamma" for the whole test: each input dialog opens before a rename has succeeded,
    // even the one reopened after a declined proposal.
    QString current = QStringLiteral("Gamma");
    int inputs = 0;
    driver.onDialog = [&](QDialog* dialog) {
        if (qobject_cast<KQ_Common_WInputTextDlg*>(dialog)) {
            ++inputs;
            auto* edit = dialog->findChild<QLineEdit*>();
            // The current name, all selected, 20 characters at most.
            QCOMPARE(edit->selectedText(), current);
            QCOMPARE(edit->maxLength(), 20);
            if (typed.isEmpty())
                dialog->reject();
            else
                confirmInput(dialog, typed.takeFirst());
        } else {
            dialog->done(tipAnswers.isEmpty() ? 0 : tipAnswers.takeFirst());
        }
    };
    KQ_Contact_GroupItemWidget* row = groupRow(*m_tree, "Gamma");
    QSignalSpy sorted(row, &KQ_Contact_GroupItemWidget::sigSortGroups);

    // The same name again: nothing happens, nothing is shown.
    typed = {QStringLiteral("Gamma")};
    row->slotActionTriggered(56);
    // The single dialog is the input itself, so no message followed it.
    QCOMPARE(driver.dialogTexts.size(), 1);
    QVERIFY(sorted.isEmpty());

    // A name the service refuses: the message, and the name stays.
    typed = {QStringLiteral("   ")};
    row->slotActionTriggered(56);
    QCOMPARE(driver.dialogTexts.last(), QStringLiteral("重命名分组失败"));
    QCOMPARE(row->groupName(), QStringLiteral("Gamma"));
    QVERIFY(sorted.isEmpty());

    // A name taken with [1] as well: [2] is proposed; refusing the proposal reopens the dialog,
    // accepting it renames the group, which the model puts at its place again.
    typed = {QStringLiteral("Alpha"), QStringLiteral("Alpha")};
    // The first "Alpha" leads to the proposal, which is declined with 0. The input opens again,
    // the second "Alpha" leads to the same proposal, and 1 accepts it. This makes two inputs and
    // two proposals.
    tipAnswers = {0, 1};
    inputs = 0;
    row->slotActionTriggered(56);
    QCOMPARE(inputs, 2);
    QCOMPARE(driver.dialogTexts.count(QStringLiteral("该分组名已存在，自动命名为：Alpha[2]")), 2);
    QCOMPARE(sorted.size(), 1);
    // The signal carries the name the group really got, not the typed one, since the groups are
    // sorted by it.
    QCOMPARE(sorted.first().first().toString(), QStringLiteral("Alpha[2]"));
    QTRY_VERIFY(groupIndex(m_tree->model, "Alpha[2]").isValid());
    QVERIFY(!groupIndex(m_tree->model, "Gamma").isValid());
    // The model entry and its row widget appear separately, so the widget is waited for as well.
    // The pointer from the start of the test is not used again after the group has moved.
    QTRY_VERIFY(groupRow(*m_tree, "Alpha[2]"));
}

KQ_TEST_MAIN(TestContactRows)
#include "tst_contactrows.moc"
