// The three hover cards against the local backend: placement, presence states, hiding, the own
// card, the requests their buttons send and the detail their picture opens.
#include "imparam.h"
#include "kq_common_widgetmgr.h"
#include "kq_common_functions.h"
#include "kq_contact.h"
#include "kq_contact_cardplacement.h"
#include "kq_contact_wcontactcard.h"
#include "kq_contact_wcustomcontactcard.h"
#include "kq_contact_wuserdefcard.h"
#include "kq_contacttabworld.h"
#include "kq_localsession.h"
#include "kq_model_uiglobalstate.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_login.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace KqContactTab;

namespace {

const QString Ann = QStringLiteral("+375291000001");
// An account that the user's own number ends with: not the user (F6.3).
const QString Short = QStringLiteral("0000001");

// Collects what the controller asks for. As a QObject it can be the receiver of the connections,
// which end with it. shown holds copies of the parameters, so later changes to the shared object
// do not alter a record.
struct Requests : QObject
{
    QList<IMParam> shown;
    QStringList dataShares;
    QStringList details;
    void record(QSharedPointer<IMParam> p) { shown << *p; }
};

// Without a name findChild returns the first QTimer it meets, so this relies on that being the
// hide timer.
QTimer* hideTimerOf(QWidget* card)
{
    return card->findChild<QTimer*>();
}


} // namespace

// Qt Test runs the slots in the order declared. They share the world started in initTestCase, one
// Requests object and the cards' single instances, so what one test leaves visible or recorded is
// met by the next.
class TestContactCards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cardsAreRegisteredByTheController();
    void placement_data();
    void placement();
    void statesAndConnection();
    void hidingFollowsThePointer();
    void ownCardAndShortAccounts();
    void buttonRequests();
    void avatarOpensTheDetail();
    void userDefinedCardNumbers();
    void customCardHoldsOnlyTheId();

private:
    Requests m_requests;
};

void TestContactCards::initTestCase()
{
    const QJsonArray people{person(Ann, "Ann", {{"email", "ann@example.org"}}), person(Short, "Shorty")};
    // The three members without an account are the personal contacts that userDefinedCardNumbers
    // finds by name: a home number alone, a company number with a mobile, and a company number
    // alone.
    const QJsonArray groups{group("Family", {member(Ann), member(Short),
                                             QJsonObject{{"name", "Home only"}, {"homeNumber", "8001"}},
                                             QJsonObject{{"name", "Two numbers"}, {"companyNumber", "0172900001"},
                                                         {"mobileNumber", "+375296660001"}},
                                             QJsonObject{{"name", "Office"}, {"companyNumber", "0172900002"}}})};
    QVERIFY(start(world(people, groups, {presence(Ann, 0, "Hello"), presence(Short, 1)})));
    const QSharedPointer<KQ_Contact> controller = KQ_Contact::getInstance();
    QVERIFY(controller);
    connect(controller.data(), qOverload<QSharedPointer<IMParam>>(&KQ_Contact::sigShowIM), &m_requests, &Requests::record);
    connect(controller.data(), &KQ_Contact::sigDataShare, &m_requests, [this](QString n) { m_requests.dataShares << n; });
}

void TestContactCards::cardsAreRegisteredByTheController()
{
    const QSharedPointer<KQ_Common_WidgetMgr> widgets = KQ_Common_WidgetMgr::getInstance();
    // Equal addresses show that the registered name leads to the shared instance; the cast gives
    // QCOMPARE the same type on both sides.
    QCOMPARE(widgets->getWidget("contactCard").data(), static_cast<QObject*>(KQ_Contact_WContactCard::getInstance().data()));
    QCOMPARE(widgets->getWidget("KQ_Contact_WUserDefCard").data(),
             static_cast<QObject*>(KQ_Contact_WUserDefCard::getInstance().data()));
    QCOMPARE(widgets->getWidget("customContactCard").data(),
             static_cast<QObject*>(KQ_Contact_WCustomContactCard::getInstance().data()));
    QVERIFY(KQ_Contact_WContactCard::getInstance()->isHidden());
    // The rows' call forms resolve by name.
    for (const char* slot : {"slotShowContactCard(QString,int,int,int)", "slotShowContactCard(ZELQ_ULONG,int,int,int)",
                             "slotHideContactCard()"})
        QVERIFY2(KQ_Contact_WContactCard::staticMetaObject.indexOfSlot(slot) >= 0, slot);
    // moc keeps a parameter type as it is written, so ZELQ_ULONG has to be spelled this way; an
    // unknown signature gives -1.
    QVERIFY(KQ_Contact_WUserDefCard::staticMetaObject.indexOfSlot("slotShowContactCard(ZELQ_ULONG,int,int)") >= 0);
    QVERIFY(KQ_Contact_WCustomContactCard::staticMetaObject.indexOfSlot("slotShowCustomContactCard(ZELQ_ULONG,int,int)") >= 0);
}

void TestContactCards::placement_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<int>("border");
    QTest::addColumn<QPoint>("request");
    QTest::addColumn<QPoint>("expected");
    // Card 200 x 100, available bottom 800.
    QTest::newRow("left of x") << QRect(0, 0, 320, 600) << 10 << QPoint(500, 100) << QPoint(300, 110);
    // The card's right edge goes to x: the row above gives 500 - 200 = 300, and here 200 - 200 = 0
    // still counts as fitting. The expected y is the request's 100 plus the border's 10.
    QTest::newRow("x = w still left") << QRect(0, 0, 320, 600) << 10 << QPoint(200, 100) << QPoint(0, 110);
    // Left of x the card would start at 50 - 200 = -150, so it is expected to the right, at 50 +
    // 320 - 40 + 4 = 334.
    QTest::newRow("near the left edge") << QRect(0, 0, 320, 600) << 10 << QPoint(50, 100) << QPoint(50 + 320 - 40 + 4, 110);
    // The null rectangle is a marker that placement replaces with one of negative size; the
    // expected x is then 350.
    QTest::newRow("no main window stored") << QRect() << 10 << QPoint(50, 100) << QPoint(350, 110);
    // 750 + 10 + 100 = 860 would pass the bottom at 800, so the card is lifted to 800 - 100 = 700.
    QTest::newRow("at the bottom") << QRect(0, 0, 320, 600) << 10 << QPoint(500, 750) << QPoint(300, 700);
    // With no border the card ends at 699 + 100 = 799, inside 800, so y stays as requested.
    QTest::newRow("just above the bottom") << QRect(0, 0, 320, 600) << 0 << QPoint(500, 699) << QPoint(300, 699);
}

void TestContactCards::placement()
{
    QFETCH(QRect, mainFrame);
    QFETCH(int, border);
    QFETCH(QPoint, request);
    QFETCH(QPoint, expected);
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // The settings are one shared object. The old values are put back before QCOMPARE, because
    // that returns at once on a mismatch and would leave the changed frame to later tests.
    const QRect keptRect = setting->getMainFrameRect();
    const int keptBorder = setting->getBorderWidth();
    // These corners give a width and height of 0 - 10 + 1 = -9, so the rectangle is invalid
    // without being null.
    setting->setMainFrameRect(mainFrame.isNull() ? QRect(QPoint(10, 10), QPoint(0, 0)) : mainFrame);
    setting->setBorderWidth(border, border);
    const QPoint at = kqContactCardPosition(QSize(200, 100), request.x(), request.y(), 800);
    setting->setMainFrameRect(keptRect);
    setting->setBorderWidth(keptBorder, keptBorder);
    QCOMPARE(at, expected);
}

void TestContactCards::statesAndConnection()
{
    const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
    auto* icon = card->findChild<QLabel*>("m_statDisLab");
    auto* text = card->findChild<QLabel*>("m_baseStatLab");
    // 0, 1 and 2 read as online, busy and away; 3, 4 and 7 must all read as offline.
    const QList<std::pair<int, QString>> states{{0, "在线"}, {1, "忙碌"}, {2, "离开"}, {3, "离线"}, {4, "离线"}, {7, "离线"}};
    for (const auto& [state, shown] : states) {
        card->statusChanged(ZELQ_ULONG(state));
        QCOMPARE(text->text(), shown);
    }
    card->statusChanged(1);
    QCOMPARE(icon->property("STATUS").toString(), QStringLiteral("busy"));

    // Offline while the connection is lost, the held presence after.
    card->slotShowContactCard(Ann, 600, 100, 0);
    QCOMPARE(text->text(), QStringLiteral("在线"));
    const QSharedPointer<KQ_Model_UIGlobalState> state = KQ_Model_UIGlobalState::getInstance();
    // The card is not called here: the change goes in through the global state and has to reach
    // the card from there.
    state->slotUserStatusChanged(EN_LOGIN_STATE_LOGGED_IN, EN_LOGIN_STATE_RECONNECTING, 0);
    QCOMPARE(text->text(), QStringLiteral("离线"));
    card->statusChanged(0);
    QCOMPARE(text->text(), QStringLiteral("离线"));
    state->slotUserStatusChanged(EN_LOGIN_STATE_LOGGING_IN, EN_LOGIN_STATE_LOGGED_IN, 0);
    QCOMPARE(text->text(), QStringLiteral("在线"));
    // The signature, with its escaped tool tip.
    QCOMPARE(card->findChild<QLabel*>("m_sigDisLab")->text(), QStringLiteral("Hello"));
    QCOMPARE(card->findChild<QLabel*>("m_sigDisLab")->toolTip(), QStringLiteral("<p>Hello</p>"));
    card->slotTimerout();
}

void TestContactCards::hidingFollowsThePointer()
{
    const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
    QTimer* timer = hideTimerOf(card.data());
    card->slotShowContactCard(Ann, 600, 100, 0);
    QVERIFY(card->isVisible());
    // From the row onto the card: the row's hide request does nothing.
    sendEnter(card.data());
    card->slotHideContactCard();
    QVERIFY(!timer->isActive());
    // Leaving the card starts the 1000 ms; entering again within it keeps the card.
    sendLeave(card.data());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    sendEnter(card.data());
    QVERIFY(!timer->isActive());
    sendLeave(card.data());
    // The time-out slot is called by name instead of waiting out the 1000 ms that sendLeave has
    // just started.
    QMetaObject::invokeMethod(card.data(), "slotTimerout");
    QVERIFY(card->isHidden());
}

void TestContactCards::ownCardAndShortAccounts()
{
    const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
    const QList<QPushButton*> buttons = card->findChildren<QPushButton*>();
    // Checking the count first keeps the loops below from passing on an empty list.
    QCOMPARE(buttons.size(), 5);
    card->slotShowContactCard(QString::fromLatin1(Me), 600, 100, 0);
    for (QPushButton* b : buttons)
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    // The user's number ends with this account, but the person is someone else.
    card->slotShowContactCard(Short, 600, 100, 0);
    // The own card has just disabled these same buttons, so another person must enable them again.
    // Short is 0000001 and Me is +375290000001: a comparison of endings would take the two for one
    // person.
    for (QPushButton* b : buttons)
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    card->slotTimerout();
}

void TestContactCards::buttonRequests()
{
    const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
    card->slotShowContactCard(Ann, 600, 100, 0);
    m_requests.shown.clear();
    card->slotTalkBtn();
    card->slotTelphoneBtn();
    card->slotCameraBtn();
    QCOMPARE(m_requests.shown.size(), 3);
    // In the order of the three calls: window mode, media, and whether a number goes along. Chat
    // carries an id but no number; audio uses the call mode, while video keeps the chat mode and
    // still carries the number.
    const QList<std::tuple<int, int, bool>> expected{{EN_WINDOW_MODE_IM, EN_MEDIA_MODE_NONE, false},
                                                     {EN_WINDOW_MODE_CALL, EN_MEDIA_MODE_AUDIO, true},
                                                     {EN_WINDOW_MODE_IM, EN_MEDIA_MODE_VIDEO, true}};
    for (int i = 0; i < 3; ++i) {
        const IMParam& p = m_requests.shown.at(i);
        const auto& [mode, media, withNumber] = expected.at(i);
        QCOMPARE(p.windowMode, mode);
        QCOMPARE(p.mediaRequest, media);
        QVERIFY(!p.id.isEmpty());
        QCOMPARE(p.number.isEmpty(), !withNumber);
    }
    QVERIFY(card->isHidden());
    // The card is already hidden and still sends the request. dataShares is not cleared anywhere,
    // so the count of 1 also needs earlier tests to have sent no share.
    card->slotComputerBtn();
    QCOMPARE(m_requests.dataShares.size(), 1);

    // Without a service number the chat still asks; audio and video send nothing.
    card->slotShowContactCard(QStringLiteral("12345"), 600, 100, 0);
    m_requests.shown.clear();
    card->slotTalkBtn();
    card->slotTelphoneBtn();
    card->slotCameraBtn();
    QCOMPARE(m_requests.shown.size(), 1);
    QCOMPARE(m_requests.shown.first().mediaRequest, int(EN_MEDIA_MODE_NONE));
}

void TestContactCards::avatarOpensTheDetail()
{
    const QSharedPointer<KQ_Contact_WContactCard> card = KQ_Contact_WContactCard::getInstance();
    card->slotShowContactCard(Ann, 600, 100, 0);
    QLabel* avatar = card->findChild<QLabel*>("m_headPictureLab");
    QTest::mousePress(avatar, Qt::LeftButton);
    QVERIFY(card->isHidden());
    // The detail window is registered under contact_ plus the account; it is closed below so that
    // it does not stay open for later tests.
    const QSharedPointer<QObject> detail = KQ_Common_WidgetMgr::getInstance()->getWidget(QStringLiteral("contact_") + Ann);
    QVERIFY(detail);
    static_cast<QWidget*>(detail.data())->close();
}

void TestContactCards::userDefinedCardNumbers()
{
    const QSharedPointer<KQ_Contact_WUserDefCard> card = KQ_Contact_WUserDefCard::getInstance();
    auto* call = card->findChild<QPushButton*>("m_telBtn");
    struct Case
    {
        const char* name;
        QString number;
        QString display;
    };
    // number is what the request must carry, and an empty one means that no request is sent. With
    // two numbers the mobile wins over the company number and is displayed too; a company number
    // alone goes out with an empty display number.
    const QList<Case> cases{{"Home only", QString(), QString()},
                            {"Two numbers", "+375296660001", "+375296660001"},
                            {"Office", "0172900002", QString()}};
    for (const Case& c : cases) {
        ZELQ_ULONG id = ZELQ_INVALID_ID;
        // The callback returns true until the name is found and false from then on. id starts
        // invalid for each case, so a missing contact cannot pass with the id of the case before.
        forEachPersonalContact([&](const XS_ContactSP& contact) {
            if (contact->getData().name == QLatin1String(c.name))
                id = contact->getData().id;
            return id == ZELQ_INVALID_ID;
        });
        QVERIFY2(id != ZELQ_INVALID_ID, c.name);
        card->slotShowContactCard(id, 600, 100);
        // The button is enabled even for Home only, where pressing it sends nothing.
        QVERIFY2(call->isEnabled(), c.name);
        m_requests.shown.clear();
        QMetaObject::invokeMethod(card.data(), "slotCall");
        QMetaObject::invokeMethod(card.data(), "slotSendSms");
        if (c.number.isEmpty()) {
            QVERIFY2(m_requests.shown.isEmpty(), c.name);
            continue;
        }
        QCOMPARE(m_requests.shown.size(), 2);
        QCOMPARE(m_requests.shown.at(0).number, c.number);
        QCOMPARE(m_requests.shown.at(0).displayNumber, c.display);
        QCOMPARE(m_requests.shown.at(0).mediaRequest, int(EN_MEDIA_MODE_AUDIO));
        QCOMPARE(m_requests.shown.at(1).windowMode, int(EN_WINDOW_MODE_SMS));
        QVERIFY(m_requests.shown.at(0).id.isEmpty());
    }
    // An unknown id is ignored: the card stays hidden.
    card->hide();
    card->slotShowContactCard(ZELQ_ULONG(987654), 600, 100);
    QVERIFY(card->isHidden());
}

void TestContactCards::customCardHoldsOnlyTheId()
{
    const QSharedPointer<KQ_Contact_WCustomContactCard> card = KQ_Contact_WCustomContactCard::getInstance();
    // The id is a plain number taken from no contact, and the card is still expected to show, with
    // the online text.
    card->slotShowCustomContactCard(5, 600, 100);
    QVERIFY(card->isVisible());
    QCOMPARE(card->findChild<QLabel*>("m_userStateTextLab")->text(), QStringLiteral("在线"));
    QSignalSpy asked(card.data(), &KQ_Contact_WCustomContactCard::sigConContact);
    card->slotBtnAudioCallClicked();
    card->slotBtnSendSmsClicked();
    QCOMPARE(asked.size(), 0);
    QVERIFY(card->isHidden());
    // A hide request while hovered does nothing.
    card->slotShowCustomContactCard(5, 600, 100);
    sendEnter(card.data());
    card->slotHideCustomContactCard();
    QVERIFY(!hideTimerOf(card.data())->isActive());
    sendLeave(card.data());
    // The hide request left the timer alone because of the hover; leaving the card is what starts
    // it.
    QVERIFY(hideTimerOf(card.data())->isActive());
    card->slotTimerout();
}

KQ_TEST_MAIN(TestContactCards)
#include "tst_contactcards.moc"
