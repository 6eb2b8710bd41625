// The entry menu of the browse picker: the own entry alone, one person (entries, numbers,
// add-as-contact groups) and several people (subject and members, the disabled mail entry, the
// video conference shown by the meeting service's media types), and what each entry raises.
#include "directoryworld.h"
#include "kq_common_action.h"
#include "kq_common_serviceaccess.h"
#include "kq_etpcontact.h"
#include "kq_etpcontact_selectmenu.h"
#include "kq_testenv.h"
#include "../common/ui/kq_fakeservices.h"

#include <QSignalSpy>

using namespace DirWorld;

namespace {

// An empty record if nobody matches. initTestCase compares two of the names, so a directory
// without those people is noticed there and not in a later test.
XS_ContactData person(const QString& keyword)
{
    const QList<XS_ContactEabData> found = directory(keyword);
    return found.isEmpty() ? XS_ContactData() : found.first().contactData;
}

// Puts the menu into text so that a single comparison covers entries and order: "-" is a separator
// and ">" precedes the title of a submenu. The cast takes submenus to be KQ_Common_Menu, so one of
// another class must not be passed through here.
QStringList entryTexts(const QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            out.append(QStringLiteral("-"));
        else if (action->menu())
            out.append(QStringLiteral(">") + static_cast<KQ_Common_Menu*>(action->menu())->title());
        else if (auto* entry = qobject_cast<KQ_Common_Action*>(action))
            out.append(entry->fullText());
        else
            out.append(action->text());
    }
    return out;
}

// Compares the full text exactly and looks only at this menu's own entries, not at those of its
// submenus. The result is null if nothing matches, and hidden or disabled entries are found too.
QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        auto* common = qobject_cast<KQ_Common_Action*>(action);
        if (common && common->fullText() == text)
            return action;
    }
    return nullptr;
}

// Submenus are found by object name, so renaming one in the menu class makes this return null.
KQ_Common_Menu* submenu(const QMenu* menu, const char* objectName)
{
    return menu->findChild<KQ_Common_Menu*>(QLatin1String(objectName));
}

// Null until the first signal. Later it returns the newest request, even if the entry triggered
// last raised none.
QSharedPointer<IMParam> lastChat(const QSignalSpy& spy)
{
    return spy.isEmpty() ? QSharedPointer<IMParam>() : spy.last().at(0).value<QSharedPointer<IMParam>>();
}

} // namespace

// The tests listen to the one shared KQ_EtpContact instance, so they create their spies
// themselves, before triggering an entry, and their counts start at zero.
class TestEtpContactSelectMenu : public QObject
{
    Q_OBJECT

    XS_ContactData m_me;
    // Looked up once and then only read by the tests, which compare the numbers in the signals
    // with these records and not with fixed text.
    XS_ContactData m_alpha;
    XS_ContactData m_bravo;

private slots:
    void initTestCase()
    {
        QVERIFY(start());
        m_me = person(QString::fromLatin1(Me));
        m_alpha = person(QStringLiteral("Alpha 07"));
        m_bravo = person(QStringLiteral("Bravo 03"));
        QCOMPARE(m_me.name, QStringLiteral("Mia Self"));
        QCOMPARE(m_alpha.name, QStringLiteral("Alpha 07"));
    }
    // Runs after each test, failed ones included. Without it the meeting service set by the video
    // conference test would still be in place for the next one.
    void cleanup() { KQ_Common_ServiceAccess::reset(); }

    void ownEntryAloneOffersOnlyTheCard()
    {
        KQ_EtpContact_SelectMenu menu({m_me}, nullptr, false);
        // For the user's own entry alone, messages, calls and adding as a contact are all left
        // out.
        QCOMPARE(entryTexts(&menu), QStringList{QStringLiteral("查看个人详情")});
        QSignalSpy cards(KQ_EtpContact::getInstance().data(), &KQ_EtpContact::sigShowContactDetail);
        menu.actions().first()->trigger();
        QCOMPARE(cards.size(), 1);
        QCOMPARE(cards.first().at(0).value<XS_ContactData>().number, m_me.number);
    }

    void onePersonEntries()
    {
        KQ_EtpContact_SelectMenu menu({m_alpha}, nullptr, false);
        QCOMPARE(menu.objectName(), QStringLiteral("KQ_EtpContact_SelectMenu"));
        QCOMPARE(entryTexts(&menu), (QStringList{"发起即时消息", ">发起呼叫", "发起视频呼叫", "发起数据共享", "发送短信", "发送邮件", "发送文件", "-",
                                                 ">加为联系人", "查看个人详情"}));
        // One call entry per number: here the service number, the mobile number and the fixed number.
        QVERIFY(!m_alpha.serviceNumber.isEmpty() && m_alpha.homeNumber.isEmpty() && m_alpha.otherNumber.isEmpty());
        // Empty numbers get no entry: the home number and the other number are empty here, so
        // three entries remain, in the order service, mobile, company.
        QCOMPARE(entryTexts(submenu(&menu, "m_sendCallMenu")),
                 (QStringList{m_alpha.serviceNumber, m_alpha.mobileNumber, m_alpha.companyNumber}));

        // The person's own groups are offered sorted, then the new group.
        const QMenu* add = nullptr;
        // The menu has two submenus, so the one that is not the call menu is the one for adding a
        // contact.
        for (QAction* action : menu.actions()) {
            if (action->menu() && action->menu() != submenu(&menu, "m_sendCallMenu"))
                add = action->menu();
        }
        QVERIFY(add);
        QCOMPARE(entryTexts(add), (QStringList{"Friends", "Work", "-", "添加至新建分组"}));

        QObject* controller = KQ_EtpContact::getInstance().data();
        // Named by its text because sigAddContact is overloaded: this form carries one person, the
        // one for several people carries a list.
        QSignalSpy added(controller, SIGNAL(sigAddContact(XS_ContactData,QString)));
        entry(add, QStringLiteral("添加至新建分组"))->trigger();
        entry(add, QStringLiteral("Work"))->trigger();
        QCOMPARE(added.size(), 2);
        // The new group is signalled by an empty group name, an existing group by its own name.
        QCOMPARE(added.at(0).at(1).toString(), QString());
        QCOMPARE(added.at(1).at(1).toString(), QStringLiteral("Work"));
        QCOMPARE(added.at(0).at(0).value<XS_ContactData>().number, m_alpha.number);
    }

    void onePersonRequests()
    {
        KQ_EtpContact_SelectMenu menu({m_alpha}, nullptr, false);
        QObject* controller = KQ_EtpContact::getInstance().data();
        // sigShowIM is overloaded as well. One person uses the form with a single parameter,
        // several people the one that adds the subject and members.
        QSignalSpy chats(controller, SIGNAL(sigShowIM(QSharedPointer<IMParam>)));
        QSignalSpy shares(controller, SIGNAL(sigDataShare(QString)));

        // One row per entry with what its request must hold. media is 0 where no call is asked for
        // and 2 for the video call; windowMode is 2 for the text message and 1 for the others.
        // number stays empty where the request names no particular number.
        struct Expect
        {
            QString entry;
            int windowMode;
            int media;
            QString number;
            bool sendFile;
        };
        const QList<Expect> expectations{
            {QStringLiteral("发起即时消息"), 1, 0, QString(), false},
            {QStringLiteral("发起视频呼叫"), 1, 2, m_alpha.number, false},
            {QStringLiteral("发送短信"), 2, 0, m_alpha.mobileNumber, false},
            {QStringLiteral("发送文件"), 1, 0, QString(), true},
        };
        for (const Expect& e : expectations) {
            entry(&menu, e.entry)->trigger();
            const QSharedPointer<IMParam> chat = lastChat(chats);
            // Stops before the null pointer is used if no request has come at all.
            QVERIFY2(chat, qPrintable(e.entry));
            QCOMPARE(chat->chatKind, 0);
            QCOMPARE(chat->id, m_alpha.number);
            QCOMPARE(chat->windowMode, e.windowMode);
            QCOMPARE(chat->mediaRequest, e.media);
            QCOMPARE(chat->number, e.number);
            QCOMPARE(chat->openSendFile, e.sendFile);
        }
        // A call to the fixed number.
        entry(submenu(&menu, "m_sendCallMenu"), m_alpha.companyNumber)->trigger();
        // A call to a chosen number asks for medium 1, unlike the video call with 2, and carries
        // the number picked and not the person's main one.
        QCOMPARE(lastChat(chats)->mediaRequest, 1);
        QCOMPARE(lastChat(chats)->number, m_alpha.companyNumber);
        // Four entries from the table and one call make five. The count is needed because
        // lastChat() would return the previous request if an entry had raised nothing.
        QCOMPARE(chats.size(), 5);

        // Data sharing goes queued.
        entry(&menu, QStringLiteral("发起数据共享"))->trigger();
        // Still empty straight after the trigger, which a direct signal would not be. wait() then
        // runs the event loop that delivers it.
        QVERIFY(shares.isEmpty());
        QVERIFY(shares.wait(1000));
        QCOMPARE(shares.first().at(0).toString(), m_alpha.number);
    }

    void personWithoutNumbersHasAnEmptyCallMenu()
    {
        XS_ContactData desk;
        desk.name = QStringLiteral("Front Desk");
        KQ_EtpContact_SelectMenu menu({desk}, nullptr, false);
        // The submenu is still there, just without entries, so code that looks it up need not
        // expect null.
        QVERIFY(submenu(&menu, "m_sendCallMenu")->actions().isEmpty());
        QSignalSpy chats(KQ_EtpContact::getInstance().data(), SIGNAL(sigShowIM(QSharedPointer<IMParam>)));
        entry(&menu, QStringLiteral("发起即时消息"))->trigger();
        entry(&menu, QStringLiteral("发送短信"))->trigger();
        // Without a number there is nobody to address, so neither the message nor the text message
        // may raise a request.
        QVERIFY(chats.isEmpty());
    }

    void severalPeople()
    {
        // The own entry among them: the others only, the subject begins with the own name.
        KQ_EtpContact_SelectMenu menu({m_me, m_alpha, m_bravo}, nullptr, false);
        // Three people go in and two remain, as the own entry is taken out. With it counted, the
        // menu would offer the user a talk with himself.
        QCOMPARE(menu.people().size(), 2);
        QCOMPARE(entryTexts(&menu), (QStringList{"发送即时消息", "发起多人语音", "发起视频会议", "发起数据共享", "发送邮件"}));
        QVERIFY(!entry(&menu, QStringLiteral("发送邮件"))->isEnabled());
        QVERIFY(entry(&menu, QStringLiteral("发起视频会议"))->isVisible());
        // The entry's ActionId is 3, while the conference signal it raises carries 4, as checked
        // below. The two numbers must not be mixed up.
        QCOMPARE(entry(&menu, QStringLiteral("发起数据共享"))->property("ActionId").toInt(), 3);

        QObject* controller = KQ_EtpContact::getInstance().data();
        QSignalSpy chats(controller, SIGNAL(sigShowIM(QSharedPointer<IMParam>,IMMultiParamSP)));
        QSignalSpy conferences(controller, SIGNAL(sigMutiToConference(int,QString,QStringList)));
        entry(&menu, QStringLiteral("发起多人语音"))->trigger();
        QCOMPARE(chats.size(), 1);
        const auto param = chats.first().at(0).value<QSharedPointer<IMParam>>();
        const auto multi = chats.first().at(1).value<IMMultiParamSP>();
        // 1 for a group, where the requests for one person carry 0.
        QCOMPARE(param->chatKind, 1);
        QCOMPARE(param->mediaRequest, 1);
        QCOMPARE(multi->subject, QStringLiteral("Mia Self Alpha 07 Bravo 03"));
        // The own name is in the subject, but the own number is not among the members.
        QCOMPARE(multi->members, (QStringList{m_alpha.number, m_bravo.number}));
        entry(&menu, QStringLiteral("发起数据共享"))->trigger();
        QCOMPARE(conferences.size(), 1);
        QCOMPARE(conferences.first().at(0).toInt(), 4);
        QCOMPARE(conferences.first().at(1).toString(), QStringLiteral("Mia Self Alpha 07 Bravo 03"));

        // Three others: only the first two go into the subject.
        const XS_ContactData charlie = person(QStringLiteral("Charlie 11"));
        // The user is not in this selection, yet the subject begins with his name all the same.
        // Charlie 11 is left out of the subject but stays a member, hence three members.
        KQ_EtpContact_SelectMenu three({m_alpha, m_bravo, charlie}, nullptr, false);
        entry(&three, QStringLiteral("发送即时消息"))->trigger();
        QCOMPARE(chats.last().at(1).value<IMMultiParamSP>()->subject, QStringLiteral("Mia Self Alpha 07 Bravo 03"));
        QCOMPARE(chats.last().at(1).value<IMMultiParamSP>()->members.size(), 3);
    }

    void addAsContactForSeveralOnlyWhenOffered()
    {
        // The last argument decides only for several people: the menu for one person has the add
        // submenu although false is passed there.
        KQ_EtpContact_SelectMenu plain({m_alpha, m_bravo}, nullptr, false);
        QVERIFY(!entryTexts(&plain).contains(QStringLiteral(">加为联系人")));
        KQ_EtpContact_SelectMenu offered({m_alpha, m_bravo}, nullptr, true);
        QVERIFY(entryTexts(&offered).contains(QStringLiteral(">加为联系人")));
        // The add submenu has to be the last entry of this menu for this to find it.
        QMenu* add = offered.actions().last()->menu();
        QSignalSpy added(KQ_EtpContact::getInstance().data(), SIGNAL(sigAddContact(QList<XS_ContactData>,QString)));
        entry(add, QStringLiteral("Friends"))->trigger();
        // Both people go out in one signal with a list, not in one signal each.
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().at(0).value<QList<XS_ContactData>>().size(), 2);
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("Friends"));
    }

    void videoConferenceNeedsAVideoMediaType_data()
    {
        // One video type among the others is enough: 1 beside 0 shows the entry and so does 2
        // alone, while 0 and 4 leave it hidden.
        QTest::addColumn<QVector<int>>("types");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first video kind") << QVector<int>{0, 1} << true;
        QTest::newRow("second video kind") << QVector<int>{2} << true;
        QTest::newRow("voice and data") << QVector<int>{0, 4} << false;
    }

    void videoConferenceNeedsAVideoMediaType()
    {
        QFETCH(QVector<int>, types);
        QFETCH(bool, shown);
        const QSharedPointer<FakeMeetingService> meeting(new FakeMeetingService);
        meeting->mediaTypes = types;
        // Has to be in place before the menu is built, as the entry's visibility is read right
        // after construction.
        KQ_Common_ServiceAccess::setMeetingService(meeting);
        KQ_EtpContact_SelectMenu menu({m_alpha, m_bravo}, nullptr, false);
        // The entry is hidden and not left out, so it is found in either case and only its
        // visibility differs.
        QCOMPARE(entry(&menu, QStringLiteral("发起视频会议"))->isVisible(), shown);
    }
};

KQ_TEST_MAIN(TestEtpContactSelectMenu)
#include "tst_etpcontact_selectmenu.moc"
