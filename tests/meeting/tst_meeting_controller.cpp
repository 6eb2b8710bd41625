// The meeting controller against the local backend: the records of the conferences it books from
// chats, groups, selections, a single peer and the immediate meeting; what it refuses during a call;
// the link join; and the messages it shows for every result code.
#include "kq_common_instancemgr.h"
#include "kq_localsession.h"
#include "kq_meeting.h"
#include "kq_meetingworld.h"
#include "kq_modalwatcher.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_meeting.h"

#include <QSettings>
#include <QSignalSpy>

using namespace KqMeetingWorld;

namespace {

// The world's constants are char pointers; the slots and the comparisons here work with QString.
const QString alice = QString::fromLatin1(Alice);
const QString bob = QString::fromLatin1(Bob);
const QString carol = QString::fromLatin1(Carol);

// Only 10 to 49 name somebody in the world: person(10) is +375290000110, Person 10.
QString person(int n)
{
    return QStringLiteral("+3752900001%1").arg(n);
}

// What the controller handed to the schedule manager, one entry per booking.
struct Booking
{
    XS_MeetingManageConfInfo info;
    QList<XS_MeetingManagePartInfo> parts;
    // Keeps the order and any duplicates, so a comparison with an expected list also checks that
    // the participants come in the right order and once each.
    QStringList numbers() const
    {
        QStringList out;
        for (const XS_MeetingManagePartInfo& p : parts)
            out.append(p.number);
        return out;
    }
};

QList<Booking> bookings()
{
    // value() falls back to a default-made object when an argument is absent or of another type.
    // Such a mismatch shows up as wrong fields in the comparisons, not as a crash.
    QList<Booking> out;
    for (const QVariantList& args : KqLocalSession::takeCalls(QStringLiteral("XS_MeetingScheduleManager::book")))
        out.append({args.value(0).value<XS_MeetingManageConfInfo>(), args.value(1).value<QList<XS_MeetingManagePartInfo>>()});
    return out;
}

// A fresh controller (and settings model) in a fresh registry.
QSharedPointer<KQ_Meeting> freshController()
{
    KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
    // The settings model is made before the controller is used, because a booking takes its
    // language from it; the last row of languages_data() shows the result without one.
    KQ_Model_UISetting::getInstance();
    return KQ_Meeting::getInstance();
}

// A connected call, so that the user is in a call.
bool startCall()
{
    // Places the call from the user's side; the answer below is then played for Bob, using the id
    // of this call.
    const XS_CallCallSP call = XS_CallFactory::getService()->makeAudioCall(bob, QString());
    if (!call)
        return false;
    XS_LocalControl::instance()->peerAnswer(call->getCallId(), 0);
    // The answer need not take effect at once, so the state is polled for up to two seconds. False
    // means that the user is not in a call and the test cannot go on.
    return QTest::qWaitFor([] { return XS_CallFactory::getService()->isInCall() != 0; }, 2000);
}

// Despite its name it also builds the successful result: the row "booking done" passes 0 and 0.
XS_MeetingOperateRst failure(int result, int code)
{
    XS_MeetingOperateRst rst;
    rst.result = result;
    rst.errorCode = code;
    return rst;
}

} // namespace

// Each test function, and each data row, starts from the world and controller that init() makes.
// The watcher is the one object shared by all of them, so its lists must be emptied in between.
class TestMeetingController : public QObject
{
    Q_OBJECT

private slots:
    // The test object is the watcher's parent and deletes it at the end.
    void initTestCase()
    {
        // Every message a slot shows is answered, also one that comes during another test's wait.
        m_watcher = new KqModalWatcher(this);
    }

    // Runs before each data row too. The session has to be up before the controller is made on it,
    // and the watcher's lists are emptied last, so that a dialog shown during the set-up is not
    // counted for the test.
    void init()
    {
        QVERIFY(!start().isEmpty());
        freshController();
        m_watcher->texts.clear();
        m_watcher->classes.clear();
    }

    void adHocBookings_data()
    {
        // A word that picks the slot, then its argument: "chat T5003" books from chat T5003.
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("attendees");
        QTest::addColumn<int>("multiParty");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("chair");
        // A chat of the user and one other: counted 2, sized 3; the user is counted, not listed.
        QTest::newRow("chat of two") << "chat T5003" << 0 << "Pair" << 3 << 1 << QStringList{bob} << alice;
        QTest::newRow("chat of three") << "chat T5001" << 1 << "Weekend" << 3 << 1 << QStringList{bob, carol} << alice;
        // The chat's subject has 40 characters; the booking must carry the first 30.
        QTest::newRow("chat name cut") << "chat T5004" << 0 << longText(30) << 3 << 1 << QStringList{bob, carol} << alice;
        QTest::newRow("fixed group") << "group G1" << 2 << "Team" << 3 << 1 << QStringList{bob, carol} << alice;
        // A kind that is neither chat nor group still books, but with no subject and no
        // participants.
        QTest::newRow("no kind") << "kind 0" << 0 << "" << 3 << 1 << QStringList{} << alice;
        // The attendee count is the chosen people plus the user: 2 give 3, 3 give 4 and 10 give
        // 11.
        QTest::newRow("two chosen") << "choose 2" << 1 << "Sel" << 3 << 1 << QStringList{person(10), person(11)} << alice;
        QTest::newRow("three chosen") << "choose 3" << 1 << "Sel" << 4 << 1 << QStringList{person(10), person(11), person(12)} << alice;
        QStringList ten;
        for (int n = 10; n < 20; ++n)
            ten.append(person(n));
        QTest::newRow("ten chosen") << "choose 10" << 1 << "Sel" << 11 << 1 << ten << alice;
        // The own number given twice is booked with one entry, whereas given once it books
        // nothing, as nothingBooked() checks.
        QTest::newRow("own number twice") << "choose own twice" << 0 << "Sel" << 3 << 1 << QStringList{alice} << alice;
        // One participant is listed, yet the count is 3, as for the chat of two. The subject is
        // made from the user's name, and the multi-party flag is 0 here and for the immediate
        // meetings.
        QTest::newRow("data conference") << "data" << 4 << "Alice的会议" << 3 << 0 << QStringList{bob} << alice;
        // An immediate meeting is booked without a chair number; QCOMPARE treats a null and an
        // empty QString as equal.
        QTest::newRow("immediate, two") << "immediate 2" << 1 << "Alice的会议" << 3 << 0 << QStringList{person(10), person(11)} << QString();
        QTest::newRow("immediate, ten") << "immediate 10" << 1 << "Alice的会议" << 11 << 0 << ten << QString();
    }

    void adHocBookings()
    {
        QFETCH(QString, road);
        QFETCH(int, mediaType);
        QFETCH(QString, subject);
        QFETCH(int, attendees);
        QFETCH(int, multiParty);
        QFETCH(QStringList, numbers);
        QFETCH(QString, chair);
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        const QString what = road.section(QLatin1Char(' '), 0, 0);
        // Takes everything after the first space, so "choose own twice" gives "own twice" with its
        // inner space.
        const QString arg = road.section(QLatin1Char(' '), 1);
        if (what == QLatin1String("chat")) {
            // The last argument tells what the id stands for: 1 a chat, 2 a fixed group. The
            // "kind" branch passes 0.
            meeting->slotScheduleConference(mediaType, arg, 1);
        } else if (what == QLatin1String("group")) {
            meeting->slotScheduleConference(mediaType, arg, 2);
        } else if (what == QLatin1String("kind")) {
            // The id is that of a real chat, so the empty subject and list expected for this row
            // come from the kind and not from an unknown id.
            meeting->slotScheduleConference(mediaType, QStringLiteral("T5001"), 0);
        } else if (what == QLatin1String("choose")) {
            // For the other rows the expected numbers are also the input, and the figure in the
            // road, such as the 3 of "choose 3", is just a label. The own number needs a separate
            // input, because two entries go in and one comes out.
            QStringList chosen = arg == QLatin1String("own twice") ? QStringList{alice, alice} : numbers;
            meeting->slotMutiToConference(mediaType, QStringLiteral("Sel"), chosen);
        } else if (what == QLatin1String("data")) {
            meeting->slotSingleModeToDataConference(bob);
        } else {
            // Only the number is filled in; the other fields keep their defaults.
            QList<XS_MeetingManagePartInfo> parts;
            for (const QString& n : numbers) {
                XS_MeetingManagePartInfo p;
                p.number = n;
                parts.append(p);
            }
            meeting->slotImmediateMeeting(parts, mediaType);
        }
        // Read straight after the slot returns, without waiting, so the booking must have been
        // handed over by then. The size is checked first because first() needs a non-empty list.
        const QList<Booking> booked = bookings();
        QCOMPARE(booked.size(), 1);
        const XS_MeetingManageConfInfo& info = booked.first().info;
        // The defaults of every conference that starts at once.
        QCOMPARE(info.presetCode, 56);
        QCOMPARE(info.templateId, 2147483647);
        QCOMPARE(info.presetFlag, 1);
        QCOMPARE(info.immediate, 1);
        QCOMPARE(info.duration, 30);
        QCOMPARE(info.presetZero, 0);
        QVERIFY(info.startTime.isNull());
        // Compared with what the model reports now; the actual tags are pinned down in
        // languages().
        QCOMPARE(info.language, KQ_Model_UISetting::getInstance()->getWebLanguage());
        QCOMPARE(info.mediaType, mediaType);
        QCOMPARE(info.subject, subject);
        QCOMPARE(info.attendeeCount, attendees);
        QCOMPARE(info.multiPartyFlag, multiParty);
        QCOMPARE(info.chairNumber, chair);
        QCOMPARE(booked.first().numbers(), numbers);
    }

    // Bob is given by the short number 290000002, without +375, and Carol by her full one, so both
    // forms have to lead to the right contact.
    void participantsFromContacts()
    {
        // A participant made from a chosen number carries the contact's name (the remark name the
        // user gave it first), service number and e-mail; a chat member keeps the member's account.
        KQ_Meeting::getInstance()->slotMutiToConference(0, QStringLiteral("Sel"), {QStringLiteral("290000002"), carol});
        const QList<Booking> booked = bookings();
        QCOMPARE(booked.size(), 1);
        // The booking holds Bob's full number, not the short one that was handed in.
        QCOMPARE(booked.first().numbers(), (QStringList{bob, carol}));
        QCOMPARE(booked.first().parts.first().name, QStringLiteral("Bobby"));
        // Carol has no remark name in Alice's contacts, so her own name is used.
        QCOMPARE(booked.first().parts.at(1).name, QStringLiteral("Carol"));
        QCOMPARE(booked.first().parts.first().role, 0);
    }

    void subjects()
    {
        // The data conference's subject is cut to 30 characters with "的会议" in it; the immediate
        // meeting's subject is never cut.
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE people SET name = :n WHERE account = :a"),
                                                  {{QStringLiteral("n"), longText(30)}, {QStringLiteral("a"), alice}});
        // The name fills all 30 characters. With the three of the ending the subject would have
        // 33, so the cut leaves exactly the name.
        KQ_Meeting::getInstance()->slotSingleModeToDataConference(bob);
        QCOMPARE(bookings().first().info.subject, longText(30));
        // A second start() builds the world anew and with it Alice's old name, which is why the
        // update is repeated below.
        QVERIFY(start().size());
        XS_LocalBackend::instance()->world().exec(QStringLiteral("UPDATE people SET name = :n WHERE account = :a"),
                                                  {{QStringLiteral("n"), longText(30)}, {QStringLiteral("a"), alice}});
        // An empty list does not stop an immediate meeting from being booked, unlike the empty
        // list in nothingBooked().
        QList<XS_MeetingManagePartInfo> none;
        freshController()->slotImmediateMeeting(none, 0);
        QCOMPARE(bookings().first().info.subject, longText(30) + QStringLiteral("的会议"));
    }

    // The requests run one after another and are checked together at the end; a booking from any
    // one of them fails the test.
    void nothingBooked()
    {
        // An empty id or list, a list of only the own number, an unknown chat.
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        meeting->slotScheduleConference(0, QString(), 1);
        // The world has no chat T9999.
        meeting->slotScheduleConference(0, QStringLiteral("T9999"), 1);
        meeting->slotMutiToConference(0, QStringLiteral("x"), {});
        meeting->slotMutiToConference(0, QStringLiteral("x"), {alice});
        meeting->slotSingleModeToDataConference(QString());
        QCOMPARE(bookings().size(), 0);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tag");
        QTest::newRow("English") << "en_US" << "en-US";
        // Russian gets the English tag, while Spanish gets the Chinese one.
        QTest::newRow("Russian") << "ru_RU" << "en-US";
        QTest::newRow("Spanish") << "es_ES" << "zh-CN";
        QTest::newRow("Chinese") << "zh_CN" << "zh-CN";
        // The empty language is a marker and is not stored: languages() writes en_US for it but
        // makes no model. The Chinese tag therefore comes from the missing model, not from the
        // setting.
        QTest::newRow("no settings model") << "" << "zh-CN";
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, tag);
        // Stored as the settings window stores it (the test's application folder has no language list).
        KQ_Model_UISetting::getInstance()->getAppSettings()->setValue(QStringLiteral("KQ_Setting/Language"),
                                                                       language.isEmpty() ? QStringLiteral("en_US") : language);
        // Closed after the setting is written, so that the model made next starts with the new
        // language and not with the one init() left.
        KQ_Common_InstanceMgr::getInstance()->slotCloseAll();
        if (!language.isEmpty())
            KQ_Model_UISetting::getInstance();
        // Uses getInstance() and not freshController(), which would make the settings model that
        // the last row must do without.
        KQ_Meeting::getInstance()->slotMutiToConference(0, QStringLiteral("x"), {bob});
        QCOMPARE(bookings().first().info.language, tag);
    }

    void refusedDuringACall()
    {
        QVERIFY(startCall());
        KqModalWatcher& watcher = *m_watcher;
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        // Left empty on purpose of the check below: outside a call an empty list is still booked,
        // so the refusal here is due to the call.
        QList<XS_MeetingManagePartInfo> parts;
        meeting->slotScheduleConference(0, QStringLiteral("T5001"), 1);
        meeting->slotMutiToConference(0, QStringLiteral("x"), {bob, carol});
        meeting->slotSingleModeToDataConference(bob);
        meeting->slotImmediateMeeting(parts, 0);
        meeting->slotJoinMeettingFromEmail(QStringLiteral("C1"), QStringLiteral("111111"));
        QCOMPARE(bookings().size(), 0);
        // The link request would join and not book, so it needs a check of its own.
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingService::joinConference")).size(), 0);
        // Tips for the ad-hoc requests, the meeting prompt for the immediate meeting and the link.
        QCOMPARE(watcher.classes, (QStringList{"KQ_Common_TipsDialog", "KQ_Common_TipsDialog", "KQ_Common_TipsDialog", "KQ_Meeting_wPrompt",
                                               "KQ_Meeting_wPrompt"}));
        // as_const keeps the loop from detaching, and so copying, the watcher's list.
        for (const QString& text : std::as_const(watcher.texts))
            QVERIFY2(text.contains(QStringLiteral("您正在通话中。。。")), qPrintable(text));
    }

    void linkJoin()
    {
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        meeting->slotJoinMeettingFromEmail(QStringLiteral("C1"), QString());
        meeting->slotJoinMeettingFromEmail(QString(), QStringLiteral("111111"));
        // Neither a missing password nor a missing conference id may reach the service; the next
        // call has both and is the one counted.
        QCOMPARE(KqLocalSession::takeCalls(QStringLiteral("XS_MeetingService::joinConference")).size(), 0);
        meeting->slotJoinMeettingFromEmail(QStringLiteral("C1"), QStringLiteral("111111"));
        const QList<QVariantList> joins = KqLocalSession::takeCalls(QStringLiteral("XS_MeetingService::joinConference"));
        QCOMPARE(joins.size(), 1);
        QCOMPARE(joins.first().value(0).toString(), QStringLiteral("C1"));
        QCOMPARE(joins.first().value(2).toInt(), 1);
    }

    void resultMessages_data()
    {
        // The slot column picks the slot to call, with a template id after it for "modify". Result
        // and code go into the answer handed to it, and text is a part of the expected message.
        // Where text is empty, the dialog column is not looked at.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");   // "" = nothing shown
        const QString prompt = QStringLiteral("KQ_Meeting_wPrompt");
        const QString tips = QStringLiteral("KQ_Common_TipsDialog");
        QTest::newRow("booking 11030") << "schedule" << 1 << 11030 << prompt << "个人或者企业剩余会议方数不足";
        QTest::newRow("booking 11032") << "schedule" << 1 << 11032 << prompt << "个人或者企业剩余会议方数不足";
        QTest::newRow("booking 11033") << "schedule" << 1 << 11033 << prompt << "会议没有主席";
        QTest::newRow("booking 11037") << "schedule" << 1 << 11037 << prompt << "会议无法支持的会议类型";
        QTest::newRow("booking 11038") << "schedule" << 1 << 11038 << prompt << "会议的时长超出规定的时长";
        QTest::newRow("booking 11040") << "schedule" << 1 << 11040 << prompt << "会议开始的时间比当前的时间早";
        // 11031 and 11039 have no message of their own here and get the general one.
        QTest::newRow("booking 11031") << "schedule" << 1 << 11031 << prompt << "预定会议失败";
        QTest::newRow("booking 11039") << "schedule" << 1 << 11039 << prompt << "预定会议失败";
        // The code is one that has a message, but with result 2 nothing is shown: the code counts
        // only together with the right result.
        QTest::newRow("booking result 2") << "schedule" << 2 << 11033 << prompt << "";
        QTest::newRow("booking done") << "schedule" << 0 << 0 << prompt << "";
        // The same code as "booking 11033", but the group slot shows its general text, and in the
        // other kind of dialog.
        QTest::newRow("group booking") << "group" << 1 << 11033 << tips << "发起会议失败";
        QTest::newRow("template 11020") << "create" << 1 << 11020 << prompt << "创建会议模板失败：模板数量达到上限！";
        QTest::newRow("template 11043") << "create" << 1 << 11043 << prompt << "创建会议模板失败：与会人数大于设置总数！";
        QTest::newRow("template 11066") << "create" << 1 << 11066 << prompt << "会议模板名称已存在，保存模板失败！";
        QTest::newRow("template 11104") << "create" << 1 << 11104 << prompt << "创建会议模板失败：设置人数超出范围！";
        QTest::newRow("template other") << "create" << 1 << 11031 << prompt << "网络异常，保存模版失败！";
        QTest::newRow("removal") << "remove" << 1 << 11031 << prompt << "网络异常，删除模版失败！";
        // Template 2 is "Weekly" in the world, and its name appears in the message; 77 is unknown,
        // so that message has no name. The code is 0 in both rows, so the result alone brings the
        // message up.
        QTest::newRow("change of a named template") << "modify 2" << 1 << 0 << prompt << "会议模版\"Weekly\"修改失败!";
        QTest::newRow("change of an unknown one") << "modify 77" << 1 << 0 << prompt << "会议模版修改失败!";
    }

    // Calls the slots directly with a made-up answer, so no service is involved;
    // serviceAnswersReachTheMessages() covers the way through the service.
    void resultMessages()
    {
        QFETCH(QString, slot);
        QFETCH(int, result);
        QFETCH(int, code);
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        const QSharedPointer<KQ_Meeting> meeting = KQ_Meeting::getInstance();
        KqModalWatcher& watcher = *m_watcher;
        const XS_MeetingOperateRst rst = failure(result, code);
        if (slot == QLatin1String("schedule"))
            meeting->slotScheduleRst(rst, QString());
        else if (slot == QLatin1String("group"))
            meeting->slotGroupScheduleRst(rst);
        else if (slot == QLatin1String("create"))
            meeting->slotCreateTemplateRst(rst);
        else if (slot == QLatin1String("remove"))
            meeting->slotRemoveTemplate(rst, 2);
        else
            meeting->slotModifyTemplateRst(slot.section(QLatin1Char(' '), 1).toInt(), rst);
        // Has to leave here, since the checks below read the first message.
        if (text.isEmpty()) {
            QCOMPARE(watcher.texts.size(), 0);
            return;
        }
        // Comparing the whole list also makes sure that just one dialog came up.
        QCOMPARE(watcher.classes, QStringList{dialog});
        QVERIFY2(watcher.texts.first().contains(text), qPrintable(watcher.texts.first()));
    }

    void serviceAnswersReachTheMessages()
    {
        // A refused booking and a refused template removal from the service itself.
        KqModalWatcher& watcher = *m_watcher;
        // Set before the request, because it decides how the next booking is answered. 11038 is
        // the code for a meeting that is too long, so the message can be told from the general
        // one.
        XS_LocalControl::instance()->setNextResult(QStringLiteral("XS_MeetingScheduleManager::book"), 1, 11038);
        KQ_Meeting::getInstance()->slotSingleModeToDataConference(bob);
        // The answer comes back through the event loop, so the message is waited for. It must be
        // in before the removal below, whose message is then the second and last in the list.
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY(watcher.texts.first().contains(QStringLiteral("会议的时长超出规定的时长")));
        XS_MeetingFactory::getService()->getTemplateManager()->remove(1, 0);   // "default" stays
        QTRY_COMPARE(watcher.texts.size(), 2);
        QVERIFY(watcher.texts.last().contains(QStringLiteral("网络异常，删除模版失败！")));
    }

    void refreshRelayAndTemplates()
    {
        // The spy is connected before the refresh starts, so that a quick answer is not missed.
        QSignalSpy relayed(KQ_Meeting::getInstance().data(), &KQ_Meeting::sigRefurbishRst);
        XS_MeetingFactory::getService()->getScheduleManager()->refresh(180);
        QTRY_COMPARE(relayed.size(), 1);
        // Stopped once the first relay has been seen, so that the refresh does not go on into the
        // rest of the test.
        XS_MeetingFactory::getService()->getScheduleManager()->stopRefresh();
        KQ_Meeting::getInstance()->slotRefreshTemplate();
        // The log holds the entries of other classes too, so they are filtered by prefix. The
        // prefix has 27 characters, which mid(27) cuts off, leaving for example "setMaxCount 60".
        QStringList ops;
        for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
            if (e.op.startsWith(QLatin1String("XS_MeetingTemplateManager::")))
                ops.append(e.op.mid(27) + QLatin1Char(' ') + e.args.value(0).toString());
        // The log was last taken in start(), so this also covers what was logged while init() made
        // the controller. "refresh " ends in a space because it has no argument and value(0) then
        // gives an empty text.
        QCOMPARE(ops, (QStringList{"setMaxCount 60", "refresh "}));
    }

private:
    // Null until initTestCase() has run; owned through its parent.
    KqModalWatcher* m_watcher = nullptr;
};

KQ_TEST_MAIN(TestMeetingController)
#include "tst_meeting_controller.moc"
