// The contact detail window against the local backend: one window per account and its placement,
// the three kinds and what they show, presence and connection, its requests, the save rules in
// their order, the add-to-group, move and delete commands; the group dialogs and menus; the
// signatures other modules connect to by name.
#include "imparam.h"
#include "kq_common_functions.h"
#include "kq_common_placement.h"
#include "kq_common_widgetmgr.h"
#include "kq_contact.h"
#include "kq_contact_addcontacttomenu.h"
#include "kq_contact_contactviewfactory.h"
#include "kq_contact_detailsetmenu.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_contact_wselectgroup.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_model_uiglobalstate.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_login.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

using namespace KqContactTab;

namespace {

// The three accounts stand for three relations to the user, and initTestCase builds its people and
// groups from them. It gives presence to Ann (0) and Cid (1) but none to Bob.
const QString Ann = QStringLiteral("+375291000001");   // a contact in "Family"
const QString Bob = QStringLiteral("+375291000002");   // a directory person, no contact
const QString Cid = QStringLiteral("+375291000003");   // a contact in "Work"

QLabel* label(QWidget* w, const char* name)
{
    // The search is recursive and by object name. It gives null when no label has that name, and
    // the tests use the result directly, so renaming such a widget means changing its name here
    // too.
    return w->findChild<QLabel*>(QLatin1String(name));
}

QPushButton* button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// The edit page's line edits in field order: name, mobile, job title, department, e-mail,
// company, home, other.
QList<QLineEdit*> edits(QWidget* w)
{
    QList<QLineEdit*> found;
    // An edit counts when its grandparent is the stacked widget, that is, when it sits directly on
    // a page. The tests address the result by position, so adding an edit to the page or changing
    // the order shifts the columns of the savingRules table.
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (e->parentWidget() && e->parentWidget()->parentWidget() == w->findChild<QStackedWidget*>())
            found.append(e);
    }
    return found;
}

ZELQ_ULONG idOf(const QString& name)
{
    // Contact ids are looked up by name at run time, so no test carries a fixed number. The
    // callback returns true until a name matches and false from then on; with no match
    // ZELQ_INVALID_ID comes back.
    ZELQ_ULONG id = ZELQ_INVALID_ID;
    forEachPersonalContact([&](const XS_ContactSP& contact) {
        if (contact->getData().name == name)
            id = contact->getData().id;
        return id == ZELQ_INVALID_ID;
    });
    return id;
}

// Receives the requests the window raises on the controller and the factory.
struct Receiver : QObject
{
    Q_OBJECT
public:
    // Holds copies of the parameters, so the entries stay as they were when the signal came,
    // whatever happens to the shared object later.
    QList<IMParam> shown;
    // One entry for each request, with a word for its kind first and then just the values the
    // tests compare. The requests of all kinds share the list, so their order is kept as well.
    QList<QVariantList> calls;
    // What the bool slots return, and so what the window gets back from its signal: true for done,
    // false for refused. The update and move slots return nothing and are not affected by it.
    bool answer = false;
public slots:
    void onShowIM(QSharedPointer<IMParam> p) { shown << *p; }
    bool onCreate(bool isCreate, XS_ContactData data, QString group)
    {
        // The mobile and the other number are recorded, the e-mail is not. A new contact without
        // another number therefore reads "create|true|New|+375297770001||Aunts" in savingRules,
        // with an empty part before the group.
        calls << QVariantList{QStringLiteral("create"), isCreate, data.name, data.mobileNumber, data.otherNumber, group};
        return answer;
    }
    void onUpdate(XS_ContactData data, QString group)
    {
        // The other number is not among the recorded values, so a contact with nothing but that
        // one reads "update|Plain|||Family": mobile and e-mail are both empty.
        calls << QVariantList{QStringLiteral("update"), data.name, data.mobileNumber, data.email, group};
    }
    bool onAdd(XS_ContactData data, QString group)
    {
        calls << QVariantList{QStringLiteral("add"), data.name, group};
        return answer;
    }
    // The id goes in as qulonglong, the type the expected lists use, so that the variants compare
    // like with like.
    void onMove(ZELQ_ULONG id, QString from, QString to) { calls << QVariantList{QStringLiteral("move"), qulonglong(id), from, to}; }
    bool onDelete(QString group, ZELQ_ULONG id, QString name)
    {
        calls << QVariantList{QStringLiteral("delete"), group, qulonglong(id), name};
        return answer;
    }
};

} // namespace

// The functions run in the order of their declaration and share one backend, one controller and
// one receiver. A function that changes any of these has to put it back or clear it, or the later
// ones start from another state.
class TestContactDetail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneWindowPerAccountAndItsPlace();
    void placementRule_data();
    void placementRule();
    void kindsShowTheirWidgets_data();
    void kindsShowTheirWidgets();
    void presenceNicknameAndConnection();
    void requestsOfTheHeader();
    void onlyTheHeaderDrags();
    void headerMenuButtonKeepsTheRightMargin();
    void savingRules_data();
    void savingRules();
    void typedNumbersKeepWhatTheyMayHold();
    void addMoveAndDelete();
    void uniqueGroupNames_data();
    void uniqueGroupNames();
    void newGroupDialogAndChooser();
    void detailMenus();
    void signaturesResolveByName();
    void picturesWhenAsked();

private:
    // Lives as long as the test object, so the connections made in initTestCase hold for each
    // function. Lists and answer keep their content from one function to the next; a function that
    // reads them clears or sets them first.
    Receiver m_receiver;
};

void TestContactDetail::initTestCase()
{
    // Bob is in the directory but in none of the groups below, which makes him the person who can
    // still be added.
    const QJsonArray people{person(Ann, "Ann", {{"email", "ann@example.org"}}), person(Bob, "Bob"), person(Cid, "Cid")};
    // The groups are given unsorted: sorted they read Aunts, Family, Work, Zoo, which the menu
    // tests expect. "Plain" has a mobile number and no directory entry, so it serves as the
    // contact without an account.
    const QJsonArray groups{
        group("Family", {member(Ann), QJsonObject{{"name", "Plain"}, {"mobileNumber", "+375296660001"}}}),
        group("Work", {member(Cid)}), group("Zoo", {}), group("Aunts", {})};
    // A failure here makes Qt Test skip the test functions, so none of them runs without its
    // backend data.
    QVERIFY(start(world(people, groups, {presence(Ann, 0, "Short note"), presence(Cid, 1)})));
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    QVERIFY(controller);
    // sigShowIM and sigUpdateContact are overloaded, so the wanted form has to be named.
    // sigCreateContact is not connected here, because the tests take it from the single window in
    // add mode.
    connect(controller.data(), qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM), &m_receiver, &Receiver::onShowIM);
    connect(controller.data(), qOverload<XS_ContactData, QString>(&KQ_Contact::sigUpdateContact), &m_receiver,
            &Receiver::onUpdate);
    connect(controller.data(), &KQ_Contact::sigMoveContact, &m_receiver, &Receiver::onMove);
    connect(controller.data(), &KQ_Contact::sigDeleteContact, &m_receiver, &Receiver::onDelete);
    // The request to add a person comes from the view factory and not from the controller, hence
    // the separate connection.
    connect(KQ_Contact_ContactViewFactory::getInstance().data(), &KQ_Contact_ContactViewFactory::sigAddContact,
            &m_receiver, &Receiver::onAdd);
}

void TestContactDetail::oneWindowPerAccountAndItsPlace()
{
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    const QSharedPointer<KQ_Common_WidgetMgr> widgets = KQ_Common_WidgetMgr::getInstance();
    controller->slotShowContactDetail(Ann);
    // An open detail window is registered under "contact_" followed by its account, and that key
    // is how the test gets hold of it.
    auto* first = qobject_cast<KQ_Contact_WContactDetail_RCS*>(widgets->getWidget("contact_" + Ann).data());
    QVERIFY(first);
    const QSize desktop = primaryDesktopSize();
    // No other detail window is open yet, so there is no place to go by and the window is centred
    // on the primary desktop.
    QCOMPARE(first->pos(), QPoint((desktop.width() - first->width()) / 2, (desktop.height() - first->height()) / 2));
    // Asked again, also when minimised: the same window, shown normal.
    first->showMinimized();
    controller->slotShowContactDetail(Ann);
    // Comparing the addresses shows that the existing window was used again; a second window with
    // equal content would fail here.
    QCOMPARE(widgets->getWidget("contact_" + Ann).data(), static_cast<QObject*>(first));
    QVERIFY(!first->isMinimized());
    QCOMPARE(controller->openDetailWindows().size(), 1);

    // The next one goes by the last open one's place; after the first closes, by the second's.
    first->move(40, 30);
    // The point the first window was moved to is not 0, 0 on purpose of the check below:
    // placementRule has that point mean centred, which would look like a window that took no
    // notice of the first.
    controller->slotShowContactDetail(Cid);
    auto* second = qobject_cast<QWidget*>(widgets->getWidget("contact_" + Cid).data());
    QVERIFY(second);
    // Only the point handed on is checked here, with the real sizes; the arithmetic of
    // placeNearPoint has its own table in placementRule_data.
    QCOMPARE(second->pos(), placeNearPoint(second->size(), desktop, 40, 30));
    second->move(60, 70);
    first->close();
    // The closed window may leave the list only once events have run, so the check is repeated
    // while the event loop turns. Asking for the next window before that could still place it by
    // the first one.
    QTRY_COMPARE(controller->openDetailWindows().size(), 1);
    controller->slotShowContactDetail(Bob);
    auto* third = qobject_cast<QWidget*>(widgets->getWidget("contact_" + Bob).data());
    QCOMPARE(third->pos(), placeNearPoint(third->size(), desktop, 60, 70));
    second->close();
    third->close();
    // Waiting for the empty list also gives the check below a clean start: a window found there
    // can only come from the empty account.
    QTRY_VERIFY(controller->openDetailWindows().isEmpty());
    // An empty account opens nothing.
    controller->slotShowContactDetail(QString());
    QVERIFY(controller->openDetailWindows().isEmpty());
}

void TestContactDetail::placementRule_data()
{
    QTest::addColumn<QPoint>("request");
    QTest::addColumn<QPoint>("expected");
    // A 400 x 500 window on a 1000 x 800 desktop.
    QTest::newRow("centred") << QPoint(0, 0) << QPoint(300, 150);
    // Away from 0, 0 the window goes 20 to the right of and 50 below the point: 100 + 20 = 120 and
    // 100 + 50 = 150.
    QTest::newRow("near a point") << QPoint(100, 100) << QPoint(120, 150);
    // 601 + 400 = 1001 is one more than the desktop's width of 1000, so the window falls back to
    // 20, 20.
    QTest::newRow("at the right edge") << QPoint(601, 100) << QPoint(20, 20);
    // The fit is judged at the requested point, before the offset: 600 + 400 = 1000 and 300 + 500
    // = 800 just pass, and the offset then gives 620, 350.
    QTest::newRow("fits exactly") << QPoint(600, 300) << QPoint(620, 350);
    // 301 + 500 = 801 exceeds the height of 800. One direction that does not fit is enough for the
    // fallback of both coordinates.
    QTest::newRow("at the bottom edge") << QPoint(100, 301) << QPoint(20, 20);
}

void TestContactDetail::placementRule()
{
    QFETCH(QPoint, request);
    QFETCH(QPoint, expected);
    // Both sizes are fixed, so the expected numbers do not depend on the screen the test runs on.
    QCOMPARE(placeNearPoint(QSize(400, 500), QSize(1000, 800), request.x(), request.y()), expected);
}

void TestContactDetail::kindsShowTheirWidgets_data()
{
    QTest::addColumn<QString>("who");
    // Visible: chat, audio, video, mail, settings, add, edit, save, cancel, status, mobile call.
    QTest::addColumn<QString>("shown");
    // The words stand in the order of the widget list in kindsShowTheirWidgets, since the test
    // joins them in that order and compares the whole text.
    QTest::newRow("contact with an account") << Ann << "chat audio video mail set edit status call";
    QTest::newRow("person with an account") << Bob << "chat audio video mail add call";
    // Without an account there is no chat, settings button or status, yet audio, video and mobile
    // call remain, because the contact has a phone number.
    QTest::newRow("contact without account") << "+375296660001" << "audio video mail edit call";
    QTest::newRow("the user") << QString::fromLatin1(Me) << "status";
    // An empty account makes the test use the constructor for a new contact, where save and cancel
    // replace the other buttons.
    QTest::newRow("add mode") << QString() << "save cancel";
}

void TestContactDetail::kindsShowTheirWidgets()
{
    QFETCH(QString, who);
    QFETCH(QString, shown);
    XS_ContactData empty;
    std::unique_ptr<KQ_Contact_WContactDetail_RCS> detail(
        who.isEmpty() ? new KQ_Contact_WContactDetail_RCS(QStringList{"Work", "Family"}, empty)
                      : new KQ_Contact_WContactDetail_RCS(who));
    // isVisible is true only when the window itself is shown, so without this line the list of
    // visible widgets would be empty for each kind.
    detail->show();
    const QList<std::pair<const char*, QString>> widgets{
        {"m_btnImTalk", "chat"},      {"m_btnAudioCall", "audio"},  {"m_btnVideoCall", "video"},
        {"m_btnSendEmail", "mail"},   {"m_btnSet", "set"},          {"m_addContactBtn", "add"},
        {"m_editMyInfoBtn", "edit"},  {"m_saveMyInfoBtn", "save"},  {"m_cancelEditBtn", "cancel"},
        {"m_statustextLabel", "status"}, {"m_mobileCallBtn", "call"}};
    QStringList visible;
    for (const auto& [name, word] : widgets) {
        QWidget* w = detail->findChild<QWidget*>(QLatin1String(name));
        // A widget that is not found stops the row and reports its name; otherwise a renamed
        // button could pass for a hidden one.
        QVERIFY2(w, name);
        if (w->isVisible())
            visible << word;
    }
    QCOMPARE(visible.join(' '), shown);
    // Add mode starts on the edit page with the groups sorted.
    auto* pages = detail->findChild<QStackedWidget*>("m_middleWidget");
    // Page 0 shows the contact and page 1 edits it.
    QCOMPARE(pages->currentIndex(), who.isEmpty() ? 1 : 0);
}

void TestContactDetail::presenceNicknameAndConnection()
{
    KQ_Contact_WContactDetail_RCS detail(Ann);
    QLabel* name = label(&detail, "m_personNameLabel");
    QLabel* state = label(&detail, "m_statustextLabel");
    QLabel* signature = label(&detail, "m_personWriteLabel");
    // The name and state expected first are those of the fixture: presence 0 reads 在线.
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    QCOMPARE(state->text(), QStringLiteral("在线"));
    // A signature within 320 pixels gets no tool tip.
    QCOMPARE(signature->text(), QStringLiteral("Short note"));
    QVERIFY(signature->toolTip().isEmpty());

    // The nickname shows unelided on the next presence change, the name on the next refill.
    XS_PresData data;
    data.status = 1;
    data.nickname = QStringLiteral("Annie the long-named nickname that would not fit in two hundred pixels");
    // Eighty wide letters exceed the 320 pixels of the signature, which brings the tool tip. Its
    // paragraph tags make Qt treat the text as rich text and wrap it.
    data.signature = QString(80, QLatin1Char('w'));
    // The slot is called by name and, within one thread, runs before invokeMethod returns, so the
    // labels can be compared at once.
    QMetaObject::invokeMethod(&detail, "slotPresInfoChanged", Q_ARG(XS_PresData, data));
    QCOMPARE(name->text(), data.nickname);
    QCOMPARE(state->text(), QStringLiteral("忙碌"));
    QCOMPARE(signature->toolTip(), "<p>" + data.signature + "</p>");
    // The answer names Cid while the window shows Ann, and its data is empty: a window that took
    // it would lose its name.
    QMetaObject::invokeMethod(&detail, "slotContactInfoGetRst", Q_ARG(QString, Cid), Q_ARG(XS_ContactData, XS_ContactData()));
    QCOMPARE(name->text(), data.nickname);   // a late answer for another account changes nothing
    // The data above went straight to this window's slot. The refill takes the name from the
    // contact and the presence from the session, where Ann is still at 0, so 忙碌 gives way to 在线.
    detail.updateContent();
    QCOMPARE(name->text(), QStringLiteral("Ann"));

    // The refill showed the held presence again; state 3 leaves icon and text, 7 shows offline.
    QCOMPARE(state->text(), QStringLiteral("在线"));
    // The text before this is 在线, so an unchanged text shows that state 3 was passed over.
    data.status = 3;
    QMetaObject::invokeMethod(&detail, "slotPresInfoChanged", Q_ARG(XS_PresData, data));
    QCOMPARE(state->text(), QStringLiteral("在线"));
    data.status = 7;
    QMetaObject::invokeMethod(&detail, "slotPresInfoChanged", Q_ARG(XS_PresData, data));
    QCOMPARE(state->text(), QStringLiteral("离线"));
    // Offline while the connection is lost, the stored state after.
    data.status = 2;
    // State 2 reads 离开, which differs from the offline text. That way the end of the test can tell
    // a restored state from one that merely stayed offline.
    QMetaObject::invokeMethod(&detail, "slotPresInfoChanged", Q_ARG(XS_PresData, data));
    const QSharedPointer<KQ_Model_UIGlobalState> global = KQ_Model_UIGlobalState::getInstance();
    // Only the connection state changes here, no presence arrives: the window has to show offline
    // by itself and remember state 2.
    global->slotUserStatusChanged(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING, 0);
    QCOMPARE(state->text(), QStringLiteral("离线"));
    // Back to logged in, the remembered state shows again. This also leaves the shared global
    // state connected for the functions that follow.
    global->slotUserStatusChanged(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_IN, 0);
    QCOMPARE(state->text(), QStringLiteral("离开"));
}

void TestContactDetail::requestsOfTheHeader()
{
    // Service number first: IM mode, the id only when it is the mobile number.
    KQ_Contact_WContactDetail_RCS ann(Ann);
    // The receiver is shared and may hold requests of earlier functions, so the list is emptied
    // before its size is checked.
    m_receiver.shown.clear();
    QMetaObject::invokeMethod(&ann, "slotSendMsg");
    QMetaObject::invokeMethod(&ann, "slotVideoCall");
    QCOMPARE(m_receiver.shown.size(), 2);
    QCOMPARE(m_receiver.shown.at(0).windowMode, int(EN_WINDOW_MODE_IM));
    // Ann's service number is also her mobile number, so the id is filled in; the two windows
    // further down show the cases where it stays empty.
    QCOMPARE(m_receiver.shown.at(0).id, Ann);
    QCOMPARE(m_receiver.shown.at(1).mediaRequest, int(EN_MEDIA_MODE_VIDEO));

    // No service number: the phone number in an SMS window.
    KQ_Contact_WContactDetail_RCS plain(QStringLiteral("+375296660001"));
    m_receiver.shown.clear();
    QMetaObject::invokeMethod(&plain, "slotSendMsg");
    QCOMPARE(m_receiver.shown.size(), 1);
    // Plain has no service number, so the same command that opened a chat for Ann asks for an SMS
    // window with the phone number.
    QCOMPARE(m_receiver.shown.at(0).windowMode, int(EN_WINDOW_MODE_SMS));
    QCOMPARE(m_receiver.shown.at(0).number, QStringLiteral("+375296660001"));
    QVERIFY(m_receiver.shown.at(0).id.isEmpty());

    // A service number only in the company field goes as number, with an empty id.
    XS_ContactData office;
    office.name = QStringLiteral("Office");
    // Bob's number is a known account, but here it stands in the company field of a contact that
    // is not stored. It is called as a number, without being taken for the contact's id.
    office.companyNumber = Bob;
    KQ_Contact_WContactDetail_RCS add(QStringList{}, office);
    m_receiver.shown.clear();
    QMetaObject::invokeMethod(&add, "slotAudioCall");
    QCOMPARE(m_receiver.shown.size(), 1);
    QCOMPARE(m_receiver.shown.at(0).number, Bob);
    QVERIFY(m_receiver.shown.at(0).id.isEmpty());
}

void TestContactDetail::onlyTheHeaderDrags()
{
    KQ_Contact_WContactDetail_RCS detail(Ann);
    detail.move(100, 100);
    detail.show();
    // The window must be on screen first, or a late placement by the window system could count as
    // movement in drag.
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QWidget* header = detail.findChild<QWidget*>("m_contactTitleWidget");
    // Plays press, move and release at a point of the window and returns how far the window went.
    // The events go to the window itself, not to the child under the point, so its own handlers
    // must tell header from body.
    const auto drag = [&](QPoint from) {
        const QPoint start = detail.pos();
        QMouseEvent press(QEvent::MouseButtonPress, from, detail.mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&detail, &press);
        const QPoint to = from + QPoint(30, 20);
        // A move event has no button of its own; the held left button appears in the second
        // argument, the set of buttons. The global position shifts by 30, 20, which is the
        // distance a dragged window has to follow.
        QMouseEvent move(QEvent::MouseMove, to, detail.mapToGlobal(from) + QPoint(30, 20), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&detail, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, detail.mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&detail, &release);
        return detail.pos() - start;
    };
    // A point 30 pixels above the lower edge lies in the body, so the same gesture must leave the
    // window where it was.
    QCOMPARE(drag(QPoint(detail.width() / 2, detail.height() - 30)), QPoint(0, 0));
    QCOMPARE(drag(header->geometry().center()), QPoint(30, 20));
}

// Right-most column of a button that differs from its own background: where the icon's ink ends.
static int inkRight(const QImage& image, const QRect& r)
{
    // The top left pixel of the rectangle stands for the background. A column counts as ink when
    // one of its pixels differs by more than 40 grey levels, which passes over slight shading; the
    // scan runs from the right and returns -1 when nothing stands out.
    const QRgb background = image.pixel(r.left(), r.top());
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 40)
                return x;
    return -1;
}

void TestContactDetail::headerMenuButtonKeepsTheRightMargin()
{
    KQ_Contact_WContactDetail_RCS detail(Ann);
    detail.move(100, 100);
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QWidget* panel = detail.findChild<QWidget*>("m_contactTitleWidget");
    QPushButton* menu = button(&detail, "m_btnSet");
    QVERIFY(panel && menu && menu->isVisible());
    // The tinted header panel as drawn; the menu glyph must end inside it with the margin the
    // title bar's close glyph keeps (its 4 px spacer and 6 px padding), not at its edge.
    const QImage shot = panel->grab().toImage();
    // The picture is measured in device pixels and the widgets in logical ones. The button's
    // rectangle is therefore scaled up before the scan, and the margin is divided by the same
    // ratio afterwards.
    const qreal dpr = shot.devicePixelRatio();
    // From here on this name means the rectangle and hides the helper function button, which was
    // needed for the last time above.
    const QRect button(menu->mapTo(panel, QPoint(0, 0)) * dpr, menu->size() * dpr);
    const int ink = inkRight(shot, button);
    QVERIFY(ink >= 0);
    // The last column has the index width - 1. In a picture 400 wide, ink ending at 389 leaves 400
    // - 1 - 389 = 10; at ratio 2, 800 wide and ending at 779, it is 20 / 2 = 10 again.
    const int margin = qRound((shot.width() - 1 - ink) / dpr);
    QVERIFY2(margin >= 10, qPrintable(QStringLiteral("menu glyph ends %1 px from the panel's edge").arg(margin)));
}

void TestContactDetail::savingRules_data()
{
    // Field order: name, mobile, job title, department, e-mail, company, home, other.
    QTest::addColumn<bool>("addMode");
    QTest::addColumn<QStringList>("fields");
    // Rows in which no message is expected also carry 1; the value is not used there.
    QTest::addColumn<int>("answer");   // to a message: 1 OK, 0 cancel
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sent");
    // Whether the window is gone after saving. That does not mean the contact was saved: some rows
    // close with a message and no request.
    QTest::addColumn<bool>("closed");
    // The values as the contact is stored, so saving them is no change: the window closes without
    // a message and without a request.
    const QStringList same{"Plain", "+375296660001", "", "", "", "", "", ""};
    QTest::newRow("no change") << false << same << 1 << "" << "" << true;
    QTest::newRow("spaces only") << false << QStringList{"   ", "+375296660001", "", "", "", "", "", ""} << 1
                                 << "联系人名称不能为空" << "" << false;
    // Blank names are refused, but a name with text in it goes out as typed, including the spaces
    // at both ends.
    QTest::newRow("outer spaces kept") << false << QStringList{" Plain B ", "+375296660001", "", "", "", "", "", ""} << 1
                                       << "" << "update| Plain B |+375296660001||Family" << true;
    QTest::newRow("no number") << false << QStringList{"Plain", "", "", "", "", "", "", ""} << 1 << "联系人号码不能为空"
                               << "" << false;
    // One number of any kind is enough, here the other number. It is missing from the expected
    // text because onUpdate does not record it.
    QTest::newRow("only other") << false << QStringList{"Plain", "", "", "", "", "", "", "8002"} << 1 << ""
                                << "update|Plain|||Family" << true;
    // The same number in two fields is enough for the message about a single account. OK closes
    // the window without sending anything, whereas cancel in the next row keeps it open with the
    // entries.
    QTest::newRow("mobile equals home, OK") << false << QStringList{"Plain", "8003", "", "", "", "", "8003", ""} << 1
                                            << "只允许存在一个Calvrenna账号" << "" << true;
    QTest::newRow("two accounts, cancel") << false << QStringList{"Plain", Ann, "", "", "", Cid, "", ""} << 0
                                          << "只允许存在一个Calvrenna账号" << "" << false;
    // Editing does not look for the number among the other contacts: Cid's number goes out as an
    // update. The row for add mode with the same number gets the message and sends nothing.
    QTest::newRow("edit to a taken number") << false << QStringList{"Plain", Cid, "", "", "", "", "", ""} << 1 << ""
                                            << "update|Plain|" + Cid + "||Family" << true;
    QTest::newRow("line feeds removed") << false << QStringList{"Pl\nain", "+375296660001", "", "", "a@b\n.c", "", "", ""}
                                        << 1 << "" << "update|Plain|+375296660001|a@b.c|Family" << true;
    QTest::newRow("add, taken number") << true << QStringList{"New", Cid, "", "", "", "", "", ""} << 1
                                       << "操作失败，已存在相同号码" << "" << true;
    // Direction marks, bell, escape and tab vanish from the name and the e-mail, while the angle
    // brackets stay, since they are ordinary characters of a name.
    QTest::newRow("controls dropped") << false
                                      << QStringList{QStringLiteral("<b>x</b>\u202E" "ABC\a\x1B"), "+375296660001", "", "",
                                                     QStringLiteral("a\u200F@b.c\t"), "", "", ""}
                                      << 1 << "" << "update|<b>x</b>ABC|+375296660001|a@b.c|Family" << true;
    // The group is Aunts although Zoo is given first: the list is sorted and its first entry is
    // preselected.
    QTest::newRow("add, controls dropped")
        << true << QStringList{QStringLiteral("\u202E" "New\a"), "+375297770001", "", "", "", "", "", ""} << 1 << ""
        << "create|true|New|+375297770001||Aunts" << true;
    QTest::newRow("add, unchanged") << true << QStringList{"New", "+375297770001", "", "", "", "", "", ""} << 1 << ""
                                    << "create|true|New|+375297770001||Aunts" << true;
}

void TestContactDetail::savingRules()
{
    QFETCH(bool, addMode);
    QFETCH(QStringList, fields);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(QString, sent);
    QFETCH(bool, closed);
    std::unique_ptr<KQ_Contact_WContactDetail_RCS> detail;
    if (addMode) {
        // The groups are out of order on purpose of the expected Aunts. In add mode the window
        // raises sigCreateContact itself, so each new window needs its own connection.
        detail.reset(new KQ_Contact_WContactDetail_RCS(QStringList{"Zoo", "Aunts"}, XS_ContactData()));
        connect(detail.get(), &KQ_Contact_WContactDetail_RCS::sigCreateContact, &m_receiver, &Receiver::onCreate);
    } else {
        detail.reset(new KQ_Contact_WContactDetail_RCS(QStringLiteral("+375296660001")));
        // The group set here is the one that comes back as the last part of the update text.
        detail->setGroupName(QStringLiteral("Family"));
        QMetaObject::invokeMethod(detail.get(), "slotEditInfo");
    }
    // The window has to be visible before saving, since the check at the end takes a hidden window
    // for a closed one.
    detail->show();
    const QList<QLineEdit*> lines = edits(detail.get());
    // The rows fill exactly eight fields; another count would mean that the positions no longer
    // match the table.
    QCOMPARE(lines.size(), 8);
    for (int f = 0; f < 8; ++f)
        lines.at(f)->setText(fields.at(f));
    KqUiDriver driver;
    // Set before saving, because the message comes up while the slot is still running and has to
    // be answered from here.
    driver.onDialog = [&](QDialog* d) { answer == 1 ? d->accept() : d->reject(); };
    m_receiver.calls.clear();
    QMetaObject::invokeMethod(detail.get(), "slotSaveEditInfo");
    // Only the first dialog counts and of its text only the first line, which holds the message.
    QCOMPARE(driver.dialogTexts.isEmpty() ? QString() : driver.dialogTexts.first().section('\n', 0, 0), message);
    QStringList got;
    // Each request becomes one text with its values joined by "|", and several are joined by ";".
    // An unexpected second request therefore makes the comparison fail too.
    for (const QVariantList& call : m_receiver.calls) {
        QStringList parts;
        for (const QVariant& v : call)
            parts << v.toString();
        got << parts.join('|');
    }
    // In the add rows onCreate answers false, the initial value, and the window is still expected
    // to close: unlike adding a person to a group, creating does not wait for a yes.
    QCOMPARE(got.join(';'), sent);
    QCOMPARE(!detail->isVisible(), closed);
    if (!closed)
        QCOMPARE(lines.at(0)->text(), fields.at(0));   // the entered values stay
}

void TestContactDetail::typedNumbersKeepWhatTheyMayHold()
{
    // Field order: name, mobile, job title, department, e-mail, company, home, other.
    KQ_Contact_WContactDetail_RCS detail(QStringLiteral("+375296660001"));
    QMetaObject::invokeMethod(&detail, "slotEditInfo");
    detail.show();
    const QList<QLineEdit*> lines = edits(&detail);
    // The field is the position in the list of edits; typed is entered key by key and kept is what
    // must remain. In the last case "+375-29a6" loses the hyphen and the letter, and the 6 after
    // them is still taken: "+375296".
    const struct {
        int field;
        const char* typed;
        const char* kept;
    } cases[] = {
        {5, "017-2233445", "017-2233445"},   // a company number keeps its area code apart
        {6, "8003-12ab", "8003-12"},
        {7, "+375-17x", "+375-17"},
        {1, "+375-29a6", "+375296"},         // a mobile number holds digits and "+" only
    };
    for (const auto& c : cases) {
        lines.at(c.field)->clear();
        // Key clicks pass through the field's input rules as typing does. setText, which
        // savingRules uses, is not held back by a validator and would not show them.
        QTest::keyClicks(lines.at(c.field), QString::fromUtf8(c.typed));
        QCOMPARE(lines.at(c.field)->text(), QString::fromUtf8(c.kept));
    }
}

void TestContactDetail::addMoveAndDelete()
{
    // Add to a group: the groups sorted, the new-group entry last with "".
    KQ_Contact_WContactDetail_RCS bob(Bob);
    bob.show();
    KqUiDriver driver;
    // Picks the entry by its text, so the test does not depend on its position; the order is
    // checked separately below.
    driver.onMenu = [](QMenu* menu) { KqUiDriver::trigger(menu, QStringLiteral("添加至新建分组")); };
    m_receiver.calls.clear();
    // With a refusal the window must stay open and keep its add button, so that the user can try
    // again.
    m_receiver.answer = false;
    QMetaObject::invokeMethod(&bob, "slotaddtoContact");
    // These are the four groups of the fixture in sorted order, followed by the entry for a new
    // group.
    QCOMPARE(driver.menus.last(), (QStringList{"Aunts", "Family", "Work", "Zoo", "添加至新建分组"}));
    QCOMPARE(m_receiver.calls, (QList<QVariantList>{{"add", "Bob", ""}}));
    QVERIFY(bob.isVisible());
    QVERIFY(button(&bob, "m_addContactBtn")->isVisible());
    m_receiver.answer = true;
    // This time the group is given directly, without the menu. Accepted, the request closes the
    // window.
    QMetaObject::invokeMethod(&bob, "slotAddContactTo", Q_ARG(QString, QStringLiteral("Work")));
    QVERIFY(!bob.isVisible());

    // The settings menu: move lists the other groups with the full list's indexes; delete.
    KQ_Contact_WContactDetail_RCS ann(Ann);
    ann.show();
    driver.onMenu = [](QMenu* menu) { menu->close(); };
    QMetaObject::invokeMethod(&ann, "slotMoveContactTo", Q_ARG(QString, QStringLiteral("Zoo")));
    // A move names both groups, the present one first. It has no answer, so the window stays open.
    QCOMPARE(m_receiver.calls.last(), (QVariantList{"move", qulonglong(idOf("Ann")), "Family", "Zoo"}));
    QVERIFY(ann.isVisible());
    m_receiver.answer = false;
    // Value 1 of the settings menu is the delete command. The first call is refused and leaves the
    // window open, the second is accepted and closes it.
    QMetaObject::invokeMethod(&ann, "slotSetMenuAction", Q_ARG(int, 1));
    QCOMPARE(m_receiver.calls.last(), (QVariantList{"delete", "Family", qulonglong(idOf("Ann")), "Ann"}));
    QVERIFY(ann.isVisible());
    m_receiver.answer = true;
    QMetaObject::invokeMethod(&ann, "slotSetMenuAction", Q_ARG(int, 1));
    QVERIFY(!ann.isVisible());
    // Back to the initial value, since the receiver serves the functions after this one as well.
    m_receiver.answer = false;
}

void TestContactDetail::uniqueGroupNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("unique");
    // A name of spaces counts as empty and is replaced by the default name, without a number
    // because that is still free.
    QTest::newRow("spaces") << "   " << QStringList{"Family"} << "新的分组";
    // The default name goes through the same search as a typed one: the plain name and [1] are
    // taken, so [2] is the first free one.
    QTest::newRow("default taken twice") << "" << QStringList{"新的分组", "新的分组[1]"} << "新的分组[2]";
    QTest::newRow("taken with [1]") << "Family" << QStringList{"Family", "Family[1]"} << "Family[2]";
    // Names are compared exactly, without trimming or folding case, so this one and the next are
    // new and come back as typed.
    QTest::newRow("trailing space is new") << "Family " << QStringList{"Family"} << "Family ";
    QTest::newRow("other case is new") << "family" << QStringList{"Family"} << "family";
}

void TestContactDetail::uniqueGroupNames()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, groups);
    QFETCH(QString, unique);
    QCOMPARE(KQ_Contact_WCreateNewGroup::uniqueGroupName(typed, groups), unique);
}

void TestContactDetail::newGroupDialogAndChooser()
{
    // A taken name: the tip names the replacement; cancel keeps the typed text, OK takes it.
    KqUiDriver driver;
    // Starts with cancel, so that the first part can show that a refused replacement changes
    // nothing.
    int tipAnswer = 0;
    driver.onDialog = [&](QDialog* d) { tipAnswer == 1 ? d->accept() : d->reject(); };
    KQ_Contact_WCreateNewGroup dialog(0, QStringLiteral("新建分组"), QString());
    dialog.setText(QStringLiteral("Family"));
    QMetaObject::invokeMethod(&dialog, "slotOkButton");
    QCOMPARE(driver.dialogTexts.last().section('\n', 0, 0), QStringLiteral("该分组名已存在，自动命名为：Family[1]"));
    // Cancelling the tip leaves the dialog unaccepted, with the typed text still in its field for
    // correction.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.findChild<QLineEdit*>()->text(), QStringLiteral("Family"));
    tipAnswer = 1;
    dialog.setText(QStringLiteral("  "));
    QMetaObject::invokeMethod(&dialog, "slotOkButton");
    QCOMPARE(driver.dialogTexts.last().section('\n', 0, 0), QStringLiteral("分组名不能为空，自动命名为：新的分组"));
    QCOMPARE(dialog.groupName(), QStringLiteral("新的分组"));
    // A group name with a line feed in the middle stays whole otherwise.
    KQ_Contact_WCreateNewGroup slash(0, QString(), QString());
    // The text holds a slash and the letter n, not a line break, and has to come back unchanged.
    slash.setText(QStringLiteral("a/nb"));
    QMetaObject::invokeMethod(&slash, "slotOkButton");
    QCOMPARE(slash.groupName(), QStringLiteral("a/nb"));

    // The chooser: a new group made by its button answers at once; cancelled, it is forgotten.
    KQ_Contact_WSelectgroup chooser(20, QStringList{"Work", "Family"});
    chooser.setContactName(QStringLiteral("Ann"));
    QVERIFY(label(&chooser, "m_titleLab")->text() == QStringLiteral("请为(Ann)选择分组"));
    // Presses OK without entering a name, so the new group gets the default name. The slot is
    // called by name, as QDialog itself does not have it.
    driver.onDialog = [](QDialog* d) { QMetaObject::invokeMethod(d, "slotOkButton"); };
    QMetaObject::invokeMethod(&chooser, "slotCreateNewGroup");
    QCOMPARE(chooser.result(), 1);
    QCOMPARE(chooser.selectedGroup(), QStringLiteral("新的分组"));
    driver.onDialog = [](QDialog* d) { d->reject(); };
    QMetaObject::invokeMethod(&chooser, "slotCreateNewGroup");
    // Cancelling the second attempt also drops the group made by the first; the choice returns to
    // Work, the first group the chooser was given.
    QCOMPARE(chooser.selectedGroup(), QStringLiteral("Work"));
}

void TestContactDetail::detailMenus()
{
    // The move list leaves out the own group; the values keep the full sorted list's indexes.
    KQ_Contact_DetailSetMenu menu(int(idOf("Ann")));
    QMenu* move = menu.findChild<QMenu*>("m_moveMenu");
    QStringList texts;
    QList<int> values;
    for (QAction* action : move->actions()) {
        texts << action->text();
        // The value tells which group an entry means, so it must stay right although the menu is
        // shorter than the list.
        values << action->property("moveContactValue").toInt();
    }
    QCOMPARE(texts, (QStringList{"Aunts", "Work", "Zoo"}));
    // The full sorted list is Aunts 0, Family 1, Work 2, Zoo 3. Ann's own Family is left out,
    // which leaves 0, 2 and 3.
    QCOMPARE(values, (QList<int>{0, 2, 3}));
    QSignalSpy moved(&menu, &KQ_Contact_DetailSetMenu::sigMoveContactPer);
    // Work is at position 1 in the menu but has value 2. Taking the position for the index would
    // give Family instead.
    move->actions().at(1)->trigger();
    QCOMPARE(moved.takeFirst().at(0).toString(), QStringLiteral("Work"));
    QVERIFY(!menu.findChild<QAction*>("m_remarkAction")->isVisible());

    KQ_Contact_AddContactToMenu add(XS_ContactData{});
    QSignalSpy chosen(&add, &KQ_Contact_AddContactToMenu::sigAddContactPer);
    add.actions().first()->trigger();
    add.actions().last()->trigger();
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("Aunts"));
    // The last entry stands for a new group and sends an empty name, as in addMoveAndDelete.
    QCOMPARE(chosen.at(1).at(0).toString(), QString());
}

void TestContactDetail::signaturesResolveByName()
{
    const QMetaObject& detail = KQ_Contact_WContactDetail_RCS::staticMetaObject;
    const char* const detailMethods[] = {
        "sigDeleteContact(QString)", "sigMakeCallnumber(QString)", "sigShowIM(QSharedPointer<IMParam>)",
        "sigCreateContact(bool,XS_ContactData,QString)", "sigUpdateContact(XS_ContactData,QString)",
        "slotEditInfo()", "slotSaveEditInfo()", "slotCancelEditInfo()", "slotMakeCall()", "slotSendMsg()",
        "slotAudioCall()", "slotVideoCall()", "slotsendMail()", "slotsetting()", "slotaddtoContact()",
        "slotAddContactTo(QString)", "slotMoveContactTo(QString)", "slotgetNickNameText()", "slotRemarksName(QString)",
        "slotSetMenuAction(int)", "slotSetRemarksNameRst(ZELQ_ULONG)", "slotPresInfoChanged(XS_PresData)",
        "slotPresMyInfoChanged(XS_PresMyData)", "slotContactInfoGetRst(QString,XS_ContactData)", "slotDelContact()",
        "slotNetDisconnected()", "slotAgainConnected()"};
    // indexOfMethod gives -1 for an unknown signature, so starting at -1 makes even a missing
    // first method fail.
    int previous = -1;
    for (const char* method : detailMethods) {
        const int index = detail.indexOfMethod(QMetaObject::normalizedSignature(method).constData());
        // Indexes must rise along the list, so the test holds the order of the declarations as
        // well as their presence. A method added to the class between two of them does no harm.
        QVERIFY2(index > previous, method);
        previous = index;
    }

    // sigCreateContact returns what the receiver answers.
    KQ_Contact_WContactDetail_RCS add(QStringList{"Work"}, XS_ContactData());
    // The value of an emitted signal is what the connected slot returned, so the receiver's answer
    // must come through the emit.
    connect(&add, &KQ_Contact_WContactDetail_RCS::sigCreateContact, &m_receiver, &Receiver::onCreate);
    m_receiver.answer = true;
    QVERIFY(emit add.sigCreateContact(true, XS_ContactData(), QStringLiteral("Work")));
    m_receiver.answer = false;

    // The tree: the two-argument forms are the three-argument ones with their defaults.
    struct Reasons : QObject
    {
        // A local class cannot carry Q_OBJECT, but a connection by member pointer needs none for
        // the receiving side.
        QStringList reasons;
        void take(QString, bool, QString reason) { reasons << reason; }
    } reasons;
    KQ_Contact_WContactView view;
    // The textual form is looked up at run time, so the compiler would not notice if the
    // two-argument signal were gone; the check of the connection does.
    QVERIFY(QObject::connect(&view, SIGNAL(sigUpdateInfo(QString,bool)), &view, SLOT(slotUpdateTopGroupItemWidget())));
    connect(&view, qOverload<QString, bool, QString>(&KQ_Contact_WContactView::sigUpdateInfo), &reasons, &Reasons::take);
    emit view.sigUpdateInfo(QStringLiteral("Ann"), true);
    // The two-argument emit reaches the three-argument receiver once, with the default, an empty
    // reason.
    QCOMPARE(reasons.reasons, QStringList{QString()});
    const QMetaObject& tree = KQ_Contact_WContactView::staticMetaObject;
    const int full = tree.indexOfMethod("slotAddContact(XS_ContactData,QString,bool)");
    const int shortForm = tree.indexOfMethod("slotAddContact(XS_ContactData,QString)");
    // For a default argument moc adds a second, shorter entry directly after the full one and
    // marks it as cloned. A separately written overload would lack that mark.
    QVERIFY(full >= 0 && shortForm == full + 1);
    QVERIFY(tree.method(shortForm).attributes() & QMetaMethod::Cloned);
}

// With KQ_SCREENSHOT_DIR set, pictures of a card and of the detail window shown and edited go there.
void TestContactDetail::picturesWhenAsked()
{
    const QString dir = qEnvironmentVariable("KQ_SCREENSHOT_DIR");
    // Without the variable the function passes and does nothing, so a normal run writes no files.
    if (dir.isEmpty())
        return;
    // The application-wide sheets the title bars and frames take their look from.
    QString sheet;
    for (const char* name : {":/qss/common.qss", ":/qss/kq_common_wtitlebar.qss"})
        sheet += readTextFile(QLatin1String(name)) + QLatin1Char('\n');
    // The sheet applies to the whole application and is not taken back; as this function is
    // declared last, no other test is drawn with it.
    qApp->setStyleSheet(sheet);
    const QSharedPointer<QObject> registered = KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contactCard"));
    auto* card = qobject_cast<QWidget*>(registered.data());
    QVERIFY(card);
    QMetaObject::invokeMethod(card, "slotShowContactCard", Q_ARG(QString, Ann), Q_ARG(int, 600), Q_ARG(int, 100), Q_ARG(int, 0));
    // Gives the card time to be laid out and painted before it is grabbed.
    QTest::qWait(100);
    QVERIFY(card->grab().save(dir + QStringLiteral("/contact-card.png")));
    QMetaObject::invokeMethod(card, "slotTimerout");
    KQ_Contact_WContactDetail_RCS detail(Cid);
    detail.show();
    QTest::qWait(100);
    QVERIFY(detail.grab().save(dir + QStringLiteral("/contact-detail.png")));
    QMetaObject::invokeMethod(&detail, "slotEditInfo");
    QTest::qWait(100);
    QVERIFY(detail.grab().save(dir + QStringLiteral("/contact-detail-edit.png")));
}

// The moc output has to be included in this source, because Receiver and the test class declare
// Q_OBJECT here and not in a header.
KQ_TEST_MAIN(TestContactDetail)
#include "tst_contactdetail.moc"
