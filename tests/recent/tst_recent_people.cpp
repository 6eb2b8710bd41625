// The recent rows of people against the local backend: the stranger row, the contact row with its
// three menus, presence dot, card and call button, and the user-defined contact row.
#include "kq_common_action.h"
#include "kq_common_button.h"
#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_common_widgetmgr.h"
#include "kq_model_recentmodel.h"
#include "kq_model_uiglobalstate.h"
#include "kq_recent.h"
#include "kq_recent_itemcontactwidget.h"
#include "kq_recent_itemcustomcontactwidget.h"
#include "kq_recent_itemstrangerwidget.h"
#include "kq_recent_menucontact.h"
#include "kq_recent_menuenterprisestranger.h"
#include "kq_recent_menuotherenterprisestranger.h"
#include "kq_recent_menuusercustom.h"
#include "kq_recent_rowtext.h"
#include "kq_recent_wrecentview.h"
#include "kq_recentworld.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_presence.h"

#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>

using namespace KqRecentWorld;

namespace {

// The world's Latin-1 names turned into QString once, since the row lookups, the signals and the
// comparisons below work with QString.
const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);
const QString dave = QString::fromLatin1(Dave);
const QString zed = QString::fromLatin1(Zed);
const QString olga = QString::fromLatin1(Olga);
const QString eve = QString::fromLatin1(Eve);
const QString plain = QString::fromLatin1(Plain);
const QString plumber = QString::fromLatin1(Plumber);
const QString otherNumber = QString::fromLatin1(OtherNumber);

// Stands in for the contact controller and the two cards, found by name.
class FakeContact : public QObject
{
    Q_OBJECT
public:
    // The accounts whose details were asked for, in call order; startPage() empties the list.
    QStringList details;
    QStringList calls;
signals:
    void sigMakeCall(QString number);
public slots:
    // The class shares only QObject with the real controller, so callers reach this slot by its
    // name and argument type. Both have to stay as they are.
    void slotShowContactDetail(QString account) { details.append(account); }
};

class FakeCard : public QWidget
{
    Q_OBJECT
public:
    // One entry per call with the arguments in order: four values from the account overload, three
    // from the one that takes an id. Tests compare the leading values.
    QList<QVariantList> shows;
    int hides = 0;
public slots:
    void slotShowContactCard(QString account, int x, int y, int avatar) { shows.append({account, x, y, avatar}); }
    // The id is converted to qulonglong so that QVariant can hold it as a plain number.
    void slotShowContactCard(ZELQ_ULONG id, int x, int y) { shows.append({qulonglong(id), x, y}); }
    void slotHideContactCard() { ++hides; }
};

// The receivers of an object's signal (protected in QObject), read through a pointer to the
// member: casting the object to a subclass it is not would be undefined behaviour.
struct Receivers : QObject
{
    // The access check looks at the class named in &Receivers::receivers, while the result is
    // still a pointer to a member of QObject and so applies to any object. The signal has to be
    // given through SIGNAL(), as the function expects that form.
    static int of(QObject* object, const char* signal) { return (object->*(&Receivers::receivers))(signal); }
};

QString textOf(QWidget* row, const char* name)
{
    auto* label = row->findChild<QLabel*>(QLatin1String(name));
    // A missing label gives a text that no test expects, so a renamed label shows up as a failed
    // comparison instead of a crash.
    return label ? label->text() : QStringLiteral("<no label>");
}

bool shown(QWidget* row, const char* name)
{
    QWidget* child = row->findChild<QWidget*>(QLatin1String(name));
    // isHidden() tells whether the row hid the child itself, whereas isVisible() would also depend
    // on every parent being on screen. A name that matches no child counts as not shown.
    return child && !child->isHidden();
}

// Sends the enter or leave event straight to the row, so the real pointer plays no part.
// sendEvent() returns once the row has handled it, and the result can be checked at once.
void hover(QWidget* row, bool in)
{
    if (in) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(row, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(row, &leave);
    }
}

// The row opens its menu while it handles this event. Callers therefore have a MenuScript in place
// first, with its choice already set, to answer the menu.
void openMenu(QWidget* row)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(10, 10));
    QApplication::sendEvent(row, &event);
}

// Writes a menu as text: "-" for a separator, title[entries] for a submenu, and text=code for the
// rest. A call submenu with two numbers becomes "发起呼叫[+375291111112=13,+375172222222=14]".
QStringList entriesOf(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions()) {
        // Hidden entries are left out, so a hidden entry and one that was never added look the
        // same in the result.
        if (!action->isVisible())
            continue;
        // Separators and submenus are sorted out before the cast below. That cast is unchecked, so
        // every other visible entry of the menus read here has to be a KQ_Common_Action.
        // fullText() is used because the displayed text of a long number is cut.
        if (action->isSeparator())
            entries.append(QStringLiteral("-"));
        else if (action->menu())
            entries.append(action->menu()->title() + QLatin1Char('[') + entriesOf(action->menu()).join(QLatin1Char(',')) + QLatin1Char(']'));
        else
            entries.append(QStringLiteral("%1=%2").arg(static_cast<KQ_Common_Action*>(action)->fullText(),
                                                       action->property("buttonValue").isValid() ? action->property("buttonValue").toString()
                                                                                                 : action->property("actionValue").toString()));
    }
    return entries;
}

KQ_Common_Button* avatarOf(QWidget* row)
{
    return row->findChild<KQ_Common_Button*>(QStringLiteral("m_headPicBtn"));
}

} // namespace

// The three fakes are registered once and outlive every page, so what they recorded is reset by
// startPage() and not by building a new page.
class TestRecentPeople : public QObject
{
    Q_OBJECT

private:
    // Shared pointers, because the instance and widget managers take them that way; the members
    // keep the fakes at hand for the tests to read.
    QSharedPointer<FakeContact> m_contact = kqSharedObject(new FakeContact);
    QSharedPointer<FakeCard> m_card = kqSharedObject(new FakeCard);
    QSharedPointer<FakeCard> m_userCard = kqSharedObject(new FakeCard);

    // Starts the world, builds the page and then clears the records, so a test sees only what it
    // causes itself. A failing QVERIFY leaves this helper only, and the calling test function goes
    // on.
    void startPage()
    {
        QVERIFY(startPeopleWorld());
        QVERIFY(buildPage());
        // Shown so that the rows are laid out and styled: tests map a row's corner to the screen,
        // press inside rows and read fonts and colours.
        listView()->window()->show();
        m_contact->details.clear();
        m_card->shows.clear();
        m_card->hides = 0;
        m_userCard->shows.clear();
        // Drops the operations logged while the page was built.
        operations(QString());
    }

private slots:
    void initTestCase()
    {
        // The names are the keys under which the fakes are looked up, so all three are in place
        // before the first page is built.
        QVERIFY(KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_Contact"), m_contact));
        QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("contactCard"), m_card));
        QVERIFY(KQ_Common_WidgetMgr::getInstance()->addWidget(QStringLiteral("KQ_Contact_WUserDefCard"), m_userCard));
    }

    void rowKinds()
    {
        startPage();
        QVERIFY(rowOf<KQ_Recent_ItemContactWidget>(bob));
        // Dave is in the enterprise but no personal contact, and still gets a contact row. The
        // menu and presence tests rely on this.
        QVERIFY(rowOf<KQ_Recent_ItemContactWidget>(dave));
        QVERIFY(rowOf<KQ_Recent_ItemStrangerWidget>(zed));
        QVERIFY(rowOf<KQ_Recent_ItemStrangerWidget>(plain));
        QVERIFY(rowOf<KQ_Recent_ItemCustomContactWidget>(plumber));
        // Eve and Plumber have the same kind of row, but Eve has an account behind her and Plumber
        // has not, which later decides about video calls and presence.
        QVERIFY(rowOf<KQ_Recent_ItemCustomContactWidget>(eve));
        QCOMPARE(textOf(rowOf(bob), "m_psonInfoLab"), QStringLiteral("Bob"));
        QCOMPARE(textOf(rowOf(plumber), "m_psonInfoLab"), QStringLiteral("Plumber"));
        // Every kind of row has its look from the list's sheet, none a sheet of its own.
        for (QWidget* row : {rowOf(bob), rowOf(zed), rowOf(plumber)}) {
            QVERIFY(row->styleSheet().isEmpty());
            QCOMPARE(avatarOf(row)->size(), QSize(36, 36));
            const auto* name = row->findChild<QLabel*>(QStringLiteral("m_psonInfoLab"));
            // A label takes its font and colour from the sheet when it is polished, at the latest
            // when it is shown, so these checks depend on the window being shown in startPage().
            QCOMPARE(name->font().pixelSize(), 13);
            QCOMPARE(name->palette().color(QPalette::WindowText), QColor(QStringLiteral("#1F2933")));
        }
    }

    // ---- Stranger ----

    void strangerDialNumber_data()
    {
        // The prefix goes first, then everything from the at sign: "sip:456@d" becomes "456@d" and
        // then "456". Prefixes are matched in lower case only, so "TEL:5" is dialled as it stands.
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("number");
        QTest::newRow("tel:") << "tel:123" << "123";
        QTest::newRow("sip: with a domain") << "sip:456@d" << "456";
        QTest::newRow("a domain") << "789@d" << "789";
        QTest::newRow("a plain number") << "+375447777799" << "+375447777799";
        QTest::newRow("upper case is no prefix") << "TEL:5" << "TEL:5";
    }

    void strangerDialNumber()
    {
        QFETCH(QString, peer);
        QFETCH(QString, number);
        QCOMPARE(KQ_Recent_ItemStrangerWidget::dialNumber(peer), number);
    }

    void strangerDoubleClickOpensSms()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemStrangerWidget>(zed);
        QVERIFY(row);
        QCOMPARE(textOf(row, "m_psonInfoLab"), QStringLiteral("Zed"));
        ImSpy im;
        // QTest delivers the event to the very widget it is given, so the row's own handler gets
        // it even if a label lies at that point.
        QTest::mouseDClick(row, Qt::RightButton, {}, QPoint(200, 20));
        QTest::mouseDClick(avatarOf(row), Qt::LeftButton);
        QCOMPARE(im.params.size(), 1);
        const IMParam sms = im.params.first();
        // Window mode 2 without a media request is the SMS window. The contact rows fall back to
        // the same values when they have no account to open a chat with.
        QCOMPARE((QList<int>{sms.chatKind, sms.windowMode, sms.mediaRequest}), (QList<int>{0, 2, 0}));
        QCOMPARE(sms.id, zed);
        QCOMPARE(sms.displayNumber, zed);
        QCOMPARE(sms.number, zed);

        // An address with an at sign: the number without its domain, no display number.
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE conversations SET peerNumber = 'sip:456@d' WHERE convId = :c"),
                                                  {{QStringLiteral("c"), zed}});
        // The number was changed in the store behind the row's back; the refresh makes the row
        // read it again.
        row->refreshItem();
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(im.params.size(), 2);
        // The id keeps the whole address while the number is what dialNumber() makes of it. The
        // display number stays empty for an address with an at sign.
        QCOMPARE(im.params.last().id, QStringLiteral("sip:456@d"));
        QCOMPARE(im.params.last().number, QStringLiteral("456"));
        QVERIFY(im.params.last().displayNumber.isEmpty());
    }

    void hoverSwapsTimeAndBadgesForTheCallButton()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemStrangerWidget>(zed);
        QVERIFY(row);
        // Zed starts with unread messages and no missed calls, so just one of the two badges is
        // there to be swapped out and back.
        QVERIFY(shown(row, "m_msgInfoLab"));
        QVERIFY(!shown(row, "m_callInfoLab"));
        hover(row, true);
        QVERIFY(shown(row, "m_telBtn"));
        QVERIFY(!shown(row, "m_timeLab"));
        QVERIFY(!shown(row, "m_msgInfoLab"));
        // A refresh while the pointer rests keeps the call button.
        row->refreshItem();
        // A refresh sets the badges anew, so it has to take into account that the pointer is still
        // on the row; otherwise badge and call button would show together.
        QVERIFY(!shown(row, "m_msgInfoLab"));
        hover(row, false);
        QVERIFY(!shown(row, "m_telBtn"));
        QVERIFY(shown(row, "m_timeLab"));
        QVERIFY(shown(row, "m_msgInfoLab"));
        // Leaving brings back only the badge that has something to count, not both.
        QVERIFY(!shown(row, "m_callInfoLab"));
    }

    void strangerMenuAndCommands()
    {
        startPage();
        MenuScript menus;
        ImSpy im;
        // The string form of SIGNAL picks the overload with the number; the signal also exists
        // with an XS_ContactData, which contactActions() listens to.
        QSignalSpy added(KQ_Recent::getInstance().data(), SIGNAL(sigAddStrContact(QString)));
        auto* stranger = rowOf<KQ_Recent_ItemStrangerWidget>(zed);
        menus.choose(QStringLiteral("加为联系人"));
        openMenu(stranger);
        QCOMPARE(menus.menus.last(), (QStringList{"发起呼叫", "发起视频呼叫", "-", "从对话列表删除", "-", "加为联系人"}));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().first().toString(), zed);
        // A number without an account: no video call.
        openMenu(rowOf(plain));
        // The video entry is the only difference from Zed's menu, and it depends on the account
        // behind the number.
        QCOMPARE(menus.menus.last(), (QStringList{"发起呼叫", "-", "从对话列表删除", "-", "加为联系人"}));
        // A contact's number stored as a stranger's conversation: nothing to add.
        setStoredKind(bob, 2);
        buildPage();
        // Kind 2 makes a stranger's row. The page was built again because the kind of widget is
        // settled when the row is created, not when it is refreshed.
        openMenu(rowOf(bob));
        QCOMPARE(menus.menus.last(), (QStringList{"发起呼叫", "发起视频呼叫", "-", "从对话列表删除"}));

        // Looked up again: the second buildPage() replaced the rows, so the earlier pointer must
        // not be used any more.
        stranger = rowOf<KQ_Recent_ItemStrangerWidget>(zed);
        stranger->slotTelCall();
        stranger->slotActionTriggered(1);
        QCOMPARE(im.params.size(), 2);
        // The call button and code 1 differ in the media request only: 1 for audio, 2 for video.
        QCOMPARE((QList<int>{im.params.at(0).windowMode, im.params.at(0).mediaRequest, im.params.at(0).callOrigin}), (QList<int>{2, 1, 1}));
        QCOMPARE((QList<int>{im.params.at(1).windowMode, im.params.at(1).mediaRequest, im.params.at(1).callOrigin}), (QList<int>{2, 2, 1}));
        // A stranger is called by number, so the account id stays empty.
        QVERIFY(im.params.at(0).id.isEmpty());
        QCOMPARE(im.params.at(0).number, zed);
        stranger->slotActionTriggered(3);
        // One call with one argument. The command asks the service only; the row goes later, when
        // the removal is reported.
        QCOMPARE(operations(QStringLiteral("XS_ConversationService::removeConversation")), (QList<QVariantList>{{zed}}));
    }

    // ---- Contact row ----

    void contactMenuByWhatTheServiceKnows_data()
    {
        // The other enterprise is decided before the personal contact, which is why Olga gets that
        // menu although she is a contact. Without a number the name alone can still point to
        // another enterprise.
        QTest::addColumn<QString>("conversation");
        QTest::addColumn<QString>("menu");
        QTest::newRow("a personal contact") << bob << "KQ_Recent_MenuContact";
        QTest::newRow("another enterprise, even a contact") << olga << "KQ_Recent_MenuOtherEnterpriseStranger";
        QTest::newRow("in the enterprise, no contact") << dave << "KQ_Recent_MenuEnterpriseStranger";
        QTest::newRow("no number, a name of another enterprise") << otherNumber << "KQ_Recent_MenuOtherEnterpriseStranger";
    }

    void contactMenuByWhatTheServiceKnows()
    {
        QFETCH(QString, conversation);
        QFETCH(QString, menu);
        startPage();
        // All four conversations have the same kind of row, so the menu differs by what the
        // service knows and not by the widget.
        auto* row = rowOf<KQ_Recent_ItemContactWidget>(conversation);
        QVERIFY(row);
        MenuScript menus;
        openMenu(row);
        QCOMPARE(menus.shown.size(), 1);
        // The exact class name is compared, since the menus are kept as plain QMenu pointers.
        QCOMPARE(QString::fromLatin1(menus.shown.first()->metaObject()->className()), menu);
    }

    void contactWithoutNumberGetsNoMenu()
    {
        startPage();
        // Plumber's conversation stored as a contact's: no number, and no enterprise has the name.
        setStoredKind(plumber, 0);
        buildPage();
        // Looked up after the rebuild, because only then does Plumber's conversation have a
        // contact row.
        auto* row = rowOf<KQ_Recent_ItemContactWidget>(plumber);
        QVERIFY(row);
        MenuScript menus;
        openMenu(row);
        QVERIFY(menus.shown.isEmpty());
        // Code 0 falls back to SMS with the first phone; 13 to 16 for empty numbers do nothing.
        ImSpy im;
        row->slotActionTriggered(0);
        row->slotActionTriggered(14);
        // One window for two codes: it comes from code 0, while 14 finds no company number and
        // opens nothing.
        QCOMPARE(im.params.size(), 1);
        QCOMPARE(im.params.first().windowMode, 2);
        // Without an account the id is empty and the first phone fills both the number and the
        // display number.
        QVERIFY(im.params.first().id.isEmpty());
        QCOMPARE(im.params.first().number, plumber);
        QCOMPARE(im.params.first().displayNumber, plumber);
        // Without a number a left press on the avatar opens the details by the first phone.
        QTest::mousePress(avatarOf(row), Qt::LeftButton);
        QCOMPARE(m_contact->details, QStringList{plumber});
    }

    void contactActions()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemContactWidget>(bob);
        QVERIFY(row);
        ImSpy im;
        QSignalSpy history(KQ_Recent::getInstance().data(), &KQ_Recent::sigShowHistory);
        // The overload with the contact data this time, as opposed to the one with a number used
        // for strangers.
        QSignalSpy added(KQ_Recent::getInstance().data(), SIGNAL(sigAddStrContact(XS_ContactData)));
        // Codes 0, 1, 3, 5, 13 and 14 each open a window and become params 0 to 5 in that order. 9
        // adds the contact, 10 shows the history, 11 the details; 15 and 12 open nothing for Bob.
        // Moving a code in this list shifts the indexes checked below.
        for (int code : {0, 1, 3, 5, 9, 10, 11, 13, 14, 15, 12})
            row->slotActionTriggered(code);
        // The conversation is marked read before every code.
        QCOMPARE(operations(QStringLiteral("XS_ConversationConver::markRead")).size(), 11);
        // Eleven codes and eleven reads, but six windows: marking as read does not depend on
        // whether the code leads to anything.
        QCOMPARE(im.params.size(), 6);
        QCOMPARE(im.params.at(0).id, bob);
        QCOMPARE((QList<int>{im.params.at(1).mediaRequest, im.params.at(1).callOrigin}), (QList<int>{2, 1}));
        QCOMPARE((QList<int>{im.params.at(2).windowMode}), (QList<int>{2}));
        QCOMPARE(im.params.at(2).number, QString::fromLatin1(BobMobile));
        QVERIFY(im.params.at(3).openSendFile);
        QCOMPARE(im.params.at(4).number, QString::fromLatin1(BobMobile));
        // Code 14, the company number; 13 before it gave the mobile number.
        QCOMPARE(im.params.at(5).number, QString::fromLatin1(BobCompany));
        QCOMPARE(im.params.at(5).mediaRequest, 1);
        QCOMPARE(history.first().first().toString(), bob);
        QCOMPARE(added.first().first().value<XS_ContactData>().number, bob);
        QCOMPARE(m_contact->details, QStringList{bob});
    }

    void contactDoubleClickAndCallButton()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemContactWidget>(bob);
        QVERIFY(row);
        ImSpy im;
        QTest::mouseDClick(row, Qt::RightButton, {}, QPoint(200, 20));
        QVERIFY(im.params.isEmpty());
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(im.params.size(), 1);
        QCOMPARE(im.params.first().id, bob);
        QCOMPARE(im.params.first().number, QString::fromLatin1(BobMobile));
        // Mode 1 is the chat window, opened with the account and the first phone, where a
        // stranger's double click opens mode 2.
        QCOMPARE(im.params.first().windowMode, 1);

        MenuScript menus;
        // The choice is the number as the menu displays it, and it has to be set before
        // slotTelCall() opens the menu.
        menus.choose(QString::fromLatin1(BobCompany));
        row->slotTelCall();
        QMenu* calls = menus.shown.last();
        QCOMPARE(calls->objectName(), QStringLiteral("callMenu"));
        QList<int> positions;
        // The property holds the position of the number in the contact's list, counted from 0. It
        // is separate from the codes that the context menus send.
        for (QAction* action : calls->actions())
            positions.append(action->property("callvalue").toInt());
        QCOMPARE(positions, (QList<int>{0, 1}));
        QCOMPARE(im.params.last().number, QString::fromLatin1(BobCompany));
        QCOMPARE((QList<int>{im.params.last().windowMode, im.params.last().mediaRequest, im.params.last().callOrigin}), (QList<int>{1, 1, 1}));

        // Without numbers, an account that names no domain of the user's: the SMS window to it.
        auto* carolRow = rowOf<KQ_Recent_ItemContactWidget>(carol);
        carolRow->slotTelCall();
        // Still the one menu from Bob's call: with no numbers to choose from, none is opened for
        // Carol.
        QCOMPARE(menus.shown.size(), 1);
        QCOMPARE(im.params.last().id, carol);
        QCOMPARE(im.params.last().number, carol);
        QCOMPARE((QList<int>{im.params.last().windowMode, im.params.last().mediaRequest}), (QList<int>{2, 0}));
    }

    void presenceDot()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemContactWidget>(bob);
        QVERIFY(row);
        // The dot is found by its object name and used throughout, since refreshes change its
        // property and not the label itself.
        QLabel* dot = row->findChild<QLabel*>(QStringLiteral("m_labelUserStatus"));
        QCOMPARE(dot->pos(), QPoint(44, 5));
        QVERIFY(!dot->isHidden());
        // Online comes first and again last, so the dot is also seen to return from offline and
        // not just to start out online.
        const QList<std::tuple<int, QString, QColor>> states{
            {0, "online", "#2FB56A"}, {1, "busy", "#E5484D"}, {2, "away", "#F2A93B"}, {4, "offline", "#A0A8B3"}, {0, "online", "#2FB56A"}};
        for (const auto& [status, text, colour] : states) {
            XS_LocalControl::instance()->setPresence(bob, status);
            // The new status reaches the row through the presence service, so queued work has to
            // run before the property is read.
            drain();
            // The property is what the sheet selects the colour by. A changed property does not
            // restyle a widget by itself, so the drawn colour is checked as well as the text.
            QCOMPARE(dot->property("STATUS").toString(), text);
            // The sheet's colour for the state is what the dot shows.
            const QImage drawn = dot->grab().toImage();
            // The middle pixel lies away from the smoothed edge of the dot, where the colour would
            // be mixed with the background.
            QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2).name(QColor::HexRgb).toUpper(), colour.name().toUpper());
        }
        // Offline while the connection is lost, the held status when it is back.
        KQ_Model_UIGlobalState::getInstance()->slotUserStatusChanged(1, 2, 0);
        QCOMPARE(dot->property("STATUS").toString(), QStringLiteral("offline"));
        KQ_Model_UIGlobalState::getInstance()->slotUserStatusChanged(3, 1, 0);
        // The last status set for Bob above was 0, so online is what must come back. No new
        // presence message arrives in between: the row has to have kept it.
        QCOMPARE(dot->property("STATUS").toString(), QStringLiteral("online"));
        // No personal contact, no dot.
        QVERIFY(rowOf(dave)->findChild<QLabel*>(QStringLiteral("m_labelUserStatus"))->isHidden());
    }

    void contactCardAndAvatarPress()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemContactWidget>(bob);
        QVERIFY(row);
        row->slotEnterEvent();
        // Has to stay shorter than CardDelayMs, so that the pointer leaves before the card is due.
        QTest::qWait(100);
        row->slotLeaveEvent();
        // Waits the full delay and a little more, so a timer that leaving had failed to stop would
        // have fired by now.
        QTest::qWait(KQ_Recent_ItemContactWidget::CardDelayMs + 100);
        QVERIFY(m_card->shows.isEmpty());
        // Leaving asks the card to hide even though it never appeared.
        QCOMPARE(m_card->hides, 1);
        row->slotEnterEvent();
        QTRY_COMPARE(m_card->shows.size(), 1);
        const QPoint corner = row->mapToGlobal(QPoint(0, 0));
        // The card goes 18 px to the right of the row's top left corner and 40 px above it: a
        // corner at (100, 200) gives (118, 160). The fourth value, the avatar, is left out of the
        // comparison.
        QCOMPARE(m_card->shows.first().mid(0, 3), (QVariantList{bob, corner.x() + 18, corner.y() - 40}));

        QTest::mousePress(avatarOf(row), Qt::RightButton);
        QTest::mouseRelease(avatarOf(row), Qt::RightButton);
        // Only the left button opens the details; a right press on the avatar must not.
        QVERIFY(m_contact->details.isEmpty());
        QTest::mousePress(avatarOf(row), Qt::LeftButton);
        QCOMPARE(m_contact->details, QStringList{bob});
        // The press also selects the row in the list. With nothing selected, value(0) would give
        // an invalid index, whose row is -1.
        QCOMPARE(listView()->selectionModel()->selectedIndexes().value(0).row(), model()->rowOfConversation(bob));
    }

    void contactMenus()
    {
        // Filled by hand and given straight to the menus, so these checks need no stored contact.
        XS_ContactData data;
        data.number = QStringLiteral("+375290000002");
        data.mobileNumber = QStringLiteral("+375291111112");
        data.companyNumber = QStringLiteral("+375172222222");
        data.extraNumber1 = QStringLiteral("8001");
        startPage();
        KQ_Recent_MenuContact contact;
        contact.initMenu(data);
        // Each number has its own fixed code, 13 for the mobile and 14 for the company number. The
        // extra number is not offered in this menu.
        QCOMPARE(entriesOf(&contact), (QStringList{"发起即时消息=0", "发起呼叫[+375291111112=13,+375172222222=14]", "发起视频呼叫=1", "发送短信=3",
                                                   "发送邮件=4", "发送文件=5", "-", "从对话列表删除=8", "-", "历史记录管理器=10", "查看个人详情=11"}));
        QSignalSpy chosen(&contact, &KQ_Recent_MenuContact::sigActionTriggered);
        // Triggering an entry of the submenu is reported by the menu's own signal, so a row has to
        // listen in one place only.
        contact.findChild<QMenu*>(QStringLiteral("m_startCall"))->actions().at(1)->trigger();
        QCOMPARE(chosen.first().first().toInt(), 14);

        KQ_Recent_MenuEnterpriseStranger enterprise(data);
        enterprise.initMenu(data.serviceNumber, data.mobileNumber);
        // The company number is missing here and the extra number appears with code 17. It is
        // taken from the data given to the constructor, as initMenu() gets only the service and
        // the mobile number.
        QCOMPARE(entriesOf(&enterprise), (QStringList{"发起即时消息=0", "发起呼叫[+375291111112=13,8001=17]", "发起视频呼叫=1", "发送邮件=4", "发送文件=5", "-",
                                                      "从对话列表删除=8", "-", "历史记录管理器=10", "加为联系人=9", "查看个人详情=11"}));
        KQ_Recent_MenuOtherEnterpriseStranger other(data);
        // The mobile number passed is empty while the data still holds one, and the call submenu
        // is empty: the argument counts. The submenu itself stays in the menu.
        other.initMenu(data.serviceNumber, QString());
        QCOMPARE(entriesOf(&other),
                 (QStringList{"发起呼叫[]", "发起视频呼叫=1", "发送短信=3", "-", "从对话列表删除=8", "-", "历史记录管理器=10", "加为联系人=9", "查看个人详情=11"}));

        // Without messaging no SMS entry.
        XS_LocalBackend::instance()->world().setConfig(QStringLiteral("messagingEnabled"), QStringLiteral("0"));
        // Created after the setting was changed, so it is built without messaging. Compared with
        // the first menu, the entry with code 3 is gone and no other code moves.
        KQ_Recent_MenuContact quiet;
        quiet.initMenu(XS_ContactData());
        QCOMPARE(entriesOf(&quiet), (QStringList{"发起即时消息=0", "发起呼叫[]", "发起视频呼叫=1", "发送邮件=4", "发送文件=5", "-", "从对话列表删除=8", "-",
                                                 "历史记录管理器=10", "查看个人详情=11"}));

        // Long numbers are cut (at 120 px in Chinese, wider for longer translations), the whole number as tool tip.
        XS_ContactData longNumber;
        longNumber.mobileNumber = QStringLiteral("+375 29 111 22 33 44 55 66 77 88 99 00 11 22 33 44 55 66 77 88 99 00 11 22 33 44");
        KQ_Recent_MenuContact cut;
        cut.initMenu(longNumber);
        QAction* entry = cut.findChild<QMenu*>(QStringLiteral("m_startCall"))->actions().first();
        // The text no longer equals the number, so anything that needs the whole number has to
        // take it from the tool tip or the full text.
        QVERIFY(entry->text() != longNumber.mobileNumber);
        QCOMPARE(entry->toolTip(), longNumber.mobileNumber);
    }

    // A call record, which has no text of its own, as the last message: the row of each kind of
    // person says "[通话]", never an empty line.
    void callRecordAsLastMessage_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::newRow("contact") << bob;
        QTest::newRow("stranger") << zed;
        QTest::newRow("user-defined contact") << plumber;
    }

    void callRecordAsLastMessage()
    {
        QFETCH(QString, peer);
        startPage();
        // The base class is enough here: refreshItem() is virtual, so one body serves all three
        // kinds of row.
        KQ_Common_AbstractItemWidget* row = rowOf(peer);
        QVERIFY(row);
        // No missed call, one unread message, and an empty text with the type of a call record.
        // The text shown can then come only from the type.
        setStored(peer, 0, 1, QString(), EN_IM_MSG_CALL);
        row->refreshItem();
        QCOMPARE(textOf(row, "m_sigInfoLab"), QStringLiteral("[通话]"));
    }

    // ---- User-defined contact row ----

    void userDefinedRow()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemCustomContactWidget>(plumber);
        QVERIFY(row);
        // 150 missed calls and no unread message, with the file name as the text of the last
        // message.
        setStored(plumber, 150, 0, QStringLiteral("photo.png"), 3);
        row->refreshItem();
        QCOMPARE(textOf(row, "m_sigInfoLab"), QStringLiteral("photo.png"));
        // The count is written in full, with no upper limit at 99, behind three spaces.
        QCOMPARE(textOf(row, "m_callInfoLab"), QStringLiteral("   150"));
        QVERIFY(shown(row, "m_callInfoLab"));
        QVERIFY(!shown(row, "m_msgInfoLab"));
        hover(row, true);
        hover(row, false);
        // After the pointer has come and gone, the badges are as before: the one with 150 returns,
        // the one with a count of 0 stays hidden.
        QVERIFY(shown(row, "m_callInfoLab"));
        QVERIFY(!shown(row, "m_msgInfoLab"));
        // No loadable picture: the user-defined avatar after each refresh.
        const QImage userDefined = QIcon(QStringLiteral(":/image/global/global-avatar-userdefined-64.png")).pixmap(32).toImage();
        // Both pictures are drawn at 32 px and compared as images, since two icons cannot be
        // compared directly.
        QCOMPARE(avatarOf(row)->icon().pixmap(32).toImage(), userDefined);

        // Nobody behind its numbers: a double click opens SMS with the first phone.
        ImSpy im;
        QTest::mouseDClick(row, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(im.params.size(), 1);
        QCOMPARE(im.params.first().windowMode, 2);
        QCOMPARE(im.params.first().number, plumber);
        // No account stands behind the row, so the id stays empty and the SMS goes by number.
        QVERIFY(im.params.first().id.isEmpty());

        // The user-defined card, 500 ms after the pointer came to rest on the avatar.
        row->slotEnterEvent();
        QTRY_COMPARE(m_userCard->shows.size(), 1);

        MenuScript menus;
        openMenu(row);
        // The codes are those of this menu alone: history is 9 and details 10 here, but 10 and 11
        // in the contact menus. A code must not be carried from one menu to another.
        QCOMPARE(entriesOf(menus.shown.last()), (QStringList{"发起呼叫[+375447777777=1]", "-", "从对话列表删除=8", "-", "历史记录管理器=9", "查看个人详情=10"}));
        KQ_Recent_MenuUserCustom empty;
        empty.initMenu(XS_ContactData());
        // Hiding comes after initMenu(), and entriesOf() leaves hidden entries out, so the video
        // entry is missing from the list below.
        empty.setVideoVisible(false);
        QCOMPARE(entriesOf(&empty), (QStringList{"发起呼叫[]", "-", "从对话列表删除=8", "-", "历史记录管理器=9", "查看个人详情=10"}));

        // A number stored as a user-defined contact's without a personal contact behind it: no card.
        setStoredKind(zed, 1);
        buildPage();
        // Kind 1 gives Zed's conversation this kind of row, but there is no contact for a card to
        // show.
        auto* nobody = rowOf<KQ_Recent_ItemCustomContactWidget>(zed);
        QVERIFY(nobody);
        nobody->slotEnterEvent();
        QTest::qWait(KQ_Recent_ItemCustomContactWidget::CardDelayMs + 100);
        // The one card is still the one shown for Plumber earlier in this test.
        QCOMPARE(m_userCard->shows.size(), 1);
    }

    void userDefinedRowKeepsOnePresenceConnection()
    {
        startPage();
        auto* row = rowOf<KQ_Recent_ItemCustomContactWidget>(eve);
        QVERIFY(row);
        // The service hands out one object per account while someone holds it.
        const XS_PresContactPresenceSP presence = XS_PresenceFactory::getService()->getPresence(eve);
        QVERIFY(presence);
        // Ten refreshes in a row: if each one connected again without dropping the old connection,
        // the count would grow with them.
        for (int i = 0; i < 10; ++i)
            row->refreshItem();
        QCOMPARE(Receivers::of(presence.data(), SIGNAL(sigPresInfoChanged(XS_PresData))), 1);
        // With an account: the video entry, an audio call to one of its numbers.
        MenuScript menus;
        ImSpy im;
        // Eve's own number is the entry to pick, so opening the menu leads straight to a call.
        menus.choose(eve);
        openMenu(row);
        QCOMPARE(entriesOf(menus.shown.last()),
                 (QStringList{"发起呼叫[" + eve + "=1]", "发起视频呼叫=6", "-", "从对话列表删除=8", "-", "历史记录管理器=9", "查看个人详情=10"}));
        QCOMPARE(im.params.size(), 1);
        // Mode 1 with media request 1: an audio call from the chat window, as for a contact with
        // an account, and not the SMS window that Plumber's row opens.
        QCOMPARE((QList<int>{im.params.first().windowMode, im.params.first().mediaRequest}), (QList<int>{1, 1}));
        QCOMPARE(im.params.first().number, eve);
        QCOMPARE(im.params.first().displayNumber, eve);
    }
};

// As the fakes and the test class are defined in this source file with Q_OBJECT, the moc output
// has to be included after them.
KQ_TEST_MAIN(TestRecentPeople)
#include "tst_recent_people.moc"
