// Conferences through the meeting service and the control object: booking with its refusals,
// the list by day, changing and cancelling (the chair's right), joining by id and password and
// from the list, the conference window, group calls of a chat, templates, past conferences, the
// terminal search and the refresh rounds.
#include "kq_conf.h"
#include "kq_localconference.h"
#include "kq_localconferencewindow.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_control.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_meeting.h"
#include "xs_testcomms.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Account ids of the people the tests use, turned into QString once so they compare directly with
// chairNumber, participant numbers and getConfId().
const QString alice = QString::fromLatin1(XsComms::Alice);
const QString bob = QString::fromLatin1(XsComms::Bob);
const QString carol = QString::fromLatin1(XsComms::Carol);

// Asks the factory on each call instead of keeping the service, so a test that restarts the
// backend does not go on with a pointer taken before the restart.
XS_MeetingServiceSP meetings()
{
    return XS_MeetingFactory::getService();
}

// Like meetings(), fetched at each use. Tests that spy on the manager keep the returned pointer in
// a local, so that the spy and the calls work on the same object.
XS_MeetingScheduleManagerSP schedule()
{
    return meetings()->getScheduleManager();
}

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

// A complete record that the service accepts as it stands, with Alice as the chair. A refusal test
// spoils one field of it, so the error code it gets back can only come from that field. The start
// time has no default, because the answer depends on it.
XS_MeetingManageConfInfo booking(const QDateTime& start, int minutes = 60)
{
    XS_MeetingManageConfInfo info;
    info.startTime = start;
    info.presetCode = 56;
    info.duration = minutes;
    info.subject = QStringLiteral("Budget");
    info.language = QStringLiteral("zh-CN");
    info.templateId = 2147483647;
    info.presetFlag = 1;
    info.chairNumber = alice;
    return info;
}

// Fills in the number only; name and role keep the defaults of the type. The order of the numbers
// is kept, which lets theMarkedParticipantChairs set names and roles by index afterwards.
QList<XS_MeetingManagePartInfo> parts(const QStringList& numbers)
{
    QList<XS_MeetingManagePartInfo> out;
    for (const QString& n : numbers) {
        XS_MeetingManagePartInfo p;
        p.number = n;
        out.append(p);
    }
    return out;
}

// Ids in the order the manager lists them, so a test can check position as well as presence.
// Cancelled and ended conferences are expected to be absent here, even where a handle to them
// still exists.
QStringList listedIds()
{
    QStringList ids;
    for (const XS_MeetingScheduledConfSP& conf : schedule()->getConfList())
        ids.append(conf->getConfId());
    return ids;
}

} // namespace

// Each test follows one pattern: create the QSignalSpy, make the request, wait for the answer
// signal, then check both the signal's arguments and the state the objects report. The spy has to
// exist before the request, or an early answer would be missed. In XS_MeetingOperateRst a result
// of 0 means done and 1 refused, with errorCode giving the reason.
class TestMeetings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before every test function and again before every data row, and skips
    // the body when it fails. The tests rely on what it sets up: Alice signed in, the conferences
    // C1, C2 and C3, and the chats G1 and T5002.
    void init() { QVERIFY(!XsComms::start().isEmpty()); }

    // Takes one conference through its whole life as its chair. Each step waits for the manager's
    // notice and only then reads the direct answer, so it also proves that the answer came no
    // later than the notice.
    void bookListEditCancel()
    {
        const XS_MeetingScheduleManagerSP manager = schedule();
        QSignalSpy result(manager.data(), &XS_MeetingScheduleManager::sigScheduleRst);
        QSignalSpy added(manager.data(), &XS_MeetingScheduleManager::sigNewConferenceScheduled);
        // Two spies keep separate lists and cannot tell which signal came first. Both lambdas
        // append to this one list, which records the order between them.
        QStringList order;
        connect(manager.data(), &XS_MeetingScheduleManager::sigScheduleRst, this, [&] { order.append(QStringLiteral("result")); });
        connect(manager.data(), &XS_MeetingScheduleManager::sigNewConferenceScheduled, this, [&] { order.append(QStringLiteral("added")); });
        // Tomorrow at a full minute: safely in the future, whatever the hour of the test run, and
        // without seconds that could be lost when the time is stored and read back.
        const QDateTime day = QDateTime(QDate::currentDate().addDays(1), QTime(14, 30));
        manager->book(booking(day), parts({bob, carol}), 0);
        // Waits for the later of the two signals. Once it has arrived the result must be there
        // too, so result.at(0) below can be read without a wait of its own.
        QVERIFY(added.wait(2000));
        QCOMPARE(order, (QStringList{"result", "added"}));
        QCOMPARE(result.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        const QString id = result.at(0).at(1).toString();
        QCOMPARE(added.at(0).at(0).toString(), id);

        // Listed on its day, after the morning conference of that day.
        const QStringList ids = listedIds();
        // indexOf() gives -1 for an id that is not listed, and no index is below -1. The
        // comparison therefore fails if the new conference is missing, not only if it is out of
        // order.
        QVERIFY(ids.indexOf(QStringLiteral("C1")) < ids.indexOf(id));
        const XS_MeetingScheduledConfSP conf = manager->getConf(id);
        QCOMPARE(conf->getConfInfo().startTime.toLocalTime(), day);
        QCOMPARE(conf->getState(), 0);
        QCOMPARE(conf->isChairman(), 1);
        QCOMPARE(conf->getParticipants().size(), 3);   // the chair is a participant too
        QCOMPARE(conf->getParticipants().first().role, 1);

        // Changed by its chair: the answer, then the manager's notice.
        QSignalSpy modified(conf.data(), &XS_MeetingScheduledConf::sigModifyResult);
        QSignalSpy changed(manager.data(), &XS_MeetingScheduleManager::sigConfInfoChanged);
        XS_MeetingManageConfInfo info = conf->getConfInfo();
        info.subject = QStringLiteral("Budget, final");
        info.startTime = day.addDays(1);
        // The list passed to modify() replaces the old one instead of adding to it. Carol is left
        // out and so drops off, while the chair stays without being named: Alice and Bob make the
        // 2 participants checked below.
        conf->modify(info, parts({bob}));
        QVERIFY(changed.wait(2000));
        QCOMPARE(modified.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        QCOMPARE(conf->getConfInfo().subject, QStringLiteral("Budget, final"));
        // date() gives the date in the time's own zone, so the conversion to local time matters
        // here. At ten hours behind UTC, 14:30 local is 00:30 of the next day in UTC, and the
        // check would be a day off.
        QCOMPARE(conf->getConfInfo().startTime.toLocalTime().date(), day.date().addDays(1));
        QCOMPARE(conf->getParticipants().size(), 2);

        // Cancelled: the answer, then the manager's notice; gone from the list.
        QSignalSpy cancelled(conf.data(), &XS_MeetingScheduledConf::sigCancelResult);
        QSignalSpy gone(manager.data(), &XS_MeetingScheduleManager::sigConferenceCanceled);
        conf->cancel();
        QVERIFY(gone.wait(2000));
        QCOMPARE(cancelled.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        QCOMPARE(gone.at(0).at(0).toString(), id);
        QVERIFY(!listedIds().contains(id));
        // The manager no longer hands the conference out, but the shared pointer held in conf
        // keeps the object alive to the end of the test, so its spies stay usable.
        QVERIFY(!manager->getConf(id));
    }

    void onlyTheChairChangesOrCancels()
    {
        // C2 is Bob's; Alice takes part.
        const XS_MeetingScheduledConfSP conf = schedule()->getConf(QStringLiteral("C2"));
        // Checked before use: conf is dereferenced from here on, and a null pointer would crash
        // the test program instead of failing one test.
        QVERIFY(conf);
        QCOMPARE(conf->isChairman(), 0);
        QSignalSpy modified(conf.data(), &XS_MeetingScheduledConf::sigModifyResult);
        QSignalSpy cancelled(conf.data(), &XS_MeetingScheduledConf::sigCancelResult);
        XS_MeetingManageConfInfo info = conf->getConfInfo();
        info.subject = QStringLiteral("hijacked");
        // Both requests go out before either answer is awaited. Waiting for the cancel answer
        // alone is enough only because the answers come in the order of the calls; modified.at(0)
        // depends on that.
        conf->modify(info, {});
        conf->cancel();
        QVERIFY(cancelled.wait(2000));
        QCOMPARE(modified.at(0).at(0).value<XS_MeetingOperateRst>().result, 1);
        QCOMPARE(cancelled.at(0).at(0).value<XS_MeetingOperateRst>().result, 1);
        // The changed subject was written to a local copy of the record. Reading it afresh from
        // the conference shows that the refused change did not reach it.
        QCOMPARE(conf->getConfInfo().subject, QStringLiteral("Review"));
        QVERIFY(listedIds().contains(QStringLiteral("C2")));
    }

    // The participant the booker marks as chair chairs: the world keeps that chair, only the new
    // chair changes the conference afterwards, and may hand the chair on again. Each person of
    // the directory is kept under the directory's name, whatever the booker called them.
    void theMarkedParticipantChairs()
    {
        // init() has already started the backend, but its directory was not kept. The test starts
        // it again to get the path, which restart() needs to open the same world for Bob.
        const QString dir = XsComms::start();
        QVERIFY(!dir.isEmpty());
        const XS_MeetingScheduleManagerSP manager = schedule();
        QSignalSpy result(manager.data(), &XS_MeetingScheduleManager::sigScheduleRst);
        // Three accounts and two plain numbers. The last number is the one that keeps the name the
        // booker gave it, which shows the limit of the rule that the directory's name wins.
        QList<XS_MeetingManagePartInfo> people = parts({alice, bob, carol, QStringLiteral("017-1000000"), QStringLiteral("+375447777777")});
        // Matched to people by index, so both lists must have the same length and order. Carol
        // gets no name at all, to show that the directory fills an empty one too.
        const QStringList given{QStringLiteral("Me"), QStringLiteral("Bobby"), QString(), QStringLiteral("Reception"), QStringLiteral("Plumber")};
        for (int i = 0; i < people.size(); ++i)
            people[i].name = given.at(i);
        // Index 1 is Bob. The record from booking() still names Alice as chair, so the two
        // disagree, and the test expects the participant's role to win: chairNumber becomes Bob's.
        people[1].role = 1;
        // The record names the booker, as the booking form sends it.
        manager->book(booking(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0))), people, 0);
        QVERIFY(result.wait(2000));
        QCOMPARE(result.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        const QString id = result.at(0).at(1).toString();
        XS_MeetingScheduledConfSP conf = manager->getConf(id);
        QVERIFY(conf);
        QCOMPARE(conf->getConfInfo().chairNumber, bob);
        QCOMPARE(conf->isChairman(), 0);
        QStringList stored;
        // Puts role and name into one string per person, so that a single comparison covers order,
        // chair and names. "Me" comes back as "0 Alice", "Bobby" as "1 Bob" and "Reception" as "0
        // Front desk", while "Plumber" stays.
        for (const XS_MeetingManagePartInfo& p : conf->getParticipants())
            stored << QStringLiteral("%1 %2").arg(p.role).arg(p.name);
        QCOMPARE(stored, (QStringList{"0 Alice", "1 Bob", "0 Carol", "0 Front desk", "0 Plumber"}));

        // No longer the chair, the booker changes nothing.
        QSignalSpy refused(conf.data(), &XS_MeetingScheduledConf::sigModifyResult);
        XS_MeetingManageConfInfo info = conf->getConfInfo();
        info.subject = QStringLiteral("taken back");
        // Sends the participants back unchanged, so the new subject is the only difference and the
        // refusal can only be about who is asking.
        conf->modify(info, conf->getParticipants());
        QVERIFY(refused.wait(2000));
        QCOMPARE(refused.at(0).at(0).value<XS_MeetingOperateRst>().result, 1);
        QCOMPARE(conf->getConfInfo().subject, QStringLiteral("Budget"));

        // Bob chairs it: he changes it and hands the chair to Carol.
        conf.reset();
        QVERIFY(XsComms::restart(dir, bob, QStringLiteral("bob-pw")));
        conf = schedule()->getConf(id);
        QVERIFY(conf);
        QCOMPARE(conf->isChairman(), 1);
        QSignalSpy modified(conf.data(), &XS_MeetingScheduledConf::sigModifyResult);
        info = conf->getConfInfo();
        info.subject = QStringLiteral("Budget, Bob's");
        QList<XS_MeetingManagePartInfo> now = conf->getParticipants();
        // Sets every role, not just Carol's. Raising hers alone would leave Bob marked too, and
        // the list would name two chairs.
        for (XS_MeetingManagePartInfo& p : now)
            p.role = p.number == carol ? 1 : 0;
        conf->modify(info, now);
        QVERIFY(modified.wait(2000));
        QCOMPARE(modified.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        QCOMPARE(conf->getConfInfo().subject, QStringLiteral("Budget, Bob's"));
        QCOMPARE(conf->getConfInfo().chairNumber, carol);
        // Bob was the chair when he asked, so the change went through, and it took the right away
        // from him: the same object now answers 0.
        QCOMPARE(conf->isChairman(), 0);
    }

    // Each row spoils one thing in an otherwise valid booking. A chosen value other than 0 is an
    // error code forced on the call through the control object, for a refusal that the booking's
    // own fields do not bring about.
    void bookingRefusals_data()
    {
        QTest::addColumn<int>("startInHours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<bool>("chair");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("start in the past") << -2 << 60 << 0 << true << 0 << 11040;
        // 25 * 60 is 1500 minutes, one hour more than a day.
        QTest::newRow("too long") << 2 << 25 * 60 << 0 << true << 0 << 11038;
        // The 3 only marks this row. The test body replaces both the media type and the 0 given
        // here as error code before it books.
        QTest::newRow("media type not offered") << 2 << 60 << 3 << true << 0 << 0;
        QTest::newRow("no chair") << 2 << 60 << 0 << false << 0 << 11033;
        QTest::newRow("no capacity left") << 2 << 60 << 0 << true << 11030 << 11030;
    }

    void bookingRefusals()
    {
        QFETCH(int, startInHours);
        QFETCH(int, minutes);
        QFETCH(int, mediaType);
        QFETCH(bool, chair);
        QFETCH(int, chosen);
        QFETCH(int, errorCode);
        // The world offers 0, 1, 2 and 4; this row asks for what is not there.
        if (mediaType == 3) {
            // Narrows the offer to 0 and 4 and then asks for 1, a type that is normally offered.
            // The refusal thus has to come from the configured list, not from a fixed range of
            // values.
            XS_LocalBackend::instance()->world().setConfig(QStringLiteral("meetingMediaTypes"), QStringLiteral("0,4"));
            mediaType = 1;
            errorCode = 11037;
        }
        if (chosen)
            control()->setNextResult(QStringLiteral("XS_MeetingScheduleManager::book"), 1, chosen);
        // The start is counted from now when the row runs: -2 hours is -7200 seconds. The cast to
        // qint64 makes the multiplication 64 bits wide, the type addSecs() takes.
        XS_MeetingManageConfInfo info = booking(QDateTime::currentDateTime().addSecs(qint64(startInHours) * 3600), minutes);
        info.mediaType = mediaType;
        if (!chair)
            info.chairNumber.clear();
        const XS_MeetingScheduleManagerSP manager = schedule();
        QSignalSpy result(manager.data(), &XS_MeetingScheduleManager::sigScheduleRst);
        QSignalSpy added(manager.data(), &XS_MeetingScheduleManager::sigNewConferenceScheduled);
        // Taken before the booking, so the last check needs no knowledge of how many conferences
        // the world starts with.
        const int before = listedIds().size();
        manager->book(info, parts({bob}), 0);
        QVERIFY(result.wait(2000));
        const XS_MeetingOperateRst rst = result.at(0).at(0).value<XS_MeetingOperateRst>();
        QCOMPARE(rst.result, 1);
        QCOMPARE(rst.errorCode, errorCode);
        // A count of 0 proves something only after pending events have been delivered; without
        // this a late notice of a new conference would go unseen.
        XsComms::drain();
        QCOMPARE(added.count(), 0);
        QCOMPARE(listedIds().size(), before);
    }

    // The rows cover two ways in and four refusals. A wrong password and an unknown conference
    // share the code 11021, while an ended and a locked conference each have their own.
    void joinByIdAndPassword_data()
    {
        QTest::addColumn<QString>("confId");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("error");
        QTest::newRow("guest password") << "C2" << "444444" << false << 0 << 0;
        // The access number and the conference id in one address. It must lead to the same
        // conference C2, which is why the body looks for the window under "C2" and not under
        // confId.
        QTest::newRow("access number and id") << QStringLiteral("tel:%1C2").arg(QString::fromLatin1(XsComms::Access)) << "333333" << false << 0 << 0;
        QTest::newRow("wrong password") << "C2" << "000000" << false << 1 << 11021;
        QTest::newRow("unknown conference") << "C99" << "444444" << false << 1 << 11021;
        QTest::newRow("ended") << "C3" << "" << false << 1 << 11026;
        QTest::newRow("locked") << "C2" << "444444" << true << 1 << 11029;
    }

    void joinByIdAndPassword()
    {
        QFETCH(QString, confId);
        QFETCH(QString, password);
        QFETCH(bool, lock);
        QFETCH(int, result);
        QFETCH(int, error);
        // The module has to exist before the join, since it is what opens the conference window.
        // The factory returns a plain pointer, which the unique_ptr owns until the end of the row.
        std::unique_ptr<KQ_Conference> module(KQ_ConfFactory::createMeetingModule(QStringLiteral("zh_CN"), KqTest::tempRoot() + QLatin1Char('/')));
        auto* local = qobject_cast<KQ_LocalConference*>(module.get());
        QVERIFY(local);
        // Locks the conference before the join is asked for, so the request meets a conference
        // that is already locked.
        if (lock)
            control()->meetingEvent(QStringLiteral("locked"), {confId, true});
        QSignalSpy joined(meetings().data(), &XS_MeetingService::sigJoinResult);
        meetings()->joinConference(confId, password, 0);
        QVERIFY(joined.wait(2000));
        QCOMPARE(joined.at(0).at(0).toInt(), result);
        QCOMPARE(joined.at(0).at(1).toInt(), error);
        XsComms::drain();
        const XS_CallServiceSP calls = XS_CallFactory::getService();
        QCOMPARE(calls->isInCall(), result == 0 ? 1 : 0);
        // The conference window shows the running conference.
        KQ_LocalConferenceWindow* window = local->window(QStringLiteral("C2"));
        // Ties the window to the result in both directions: an accepted join must open one, and a
        // refused join must not. Refused rows stop right after this, so what follows runs for the
        // accepted ones only.
        QCOMPARE(window != nullptr, result == 0);
        if (!window)
            return;
        QVERIFY(window->isVisible());
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_subject"))->text(), QStringLiteral("Review"));
        // The subject is typed by whoever books the conference. A QLabel left to its default
        // guesses the format and would render markup in that text, so the label must be set to
        // plain text.
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("m_subject"))->textFormat(), Qt::PlainText);
        QCOMPARE(schedule()->getConf(QStringLiteral("C2"))->getState(), 2);
        // Leaving hangs up the conference call and closes the window.
        QPointer<KQ_LocalConferenceWindow> guard(window);
        window->findChild<QPushButton*>(QStringLiteral("m_leave"))->click();
        QTRY_VERIFY(!guard);
        QCOMPARE(calls->isInCall(), 0);
    }

    // Joins C1, which Alice chairs, from its list entry, tries to end Bob's C2, then ends C1. The
    // handle conf is kept throughout, to show what it reports after the conference has left the
    // list.
    void joinFromTheListAndEnd()
    {
        const XS_MeetingScheduledConfSP conf = schedule()->getConf(QStringLiteral("C1"));
        QSignalSpy joined(conf.data(), &XS_MeetingScheduledConf::sigJoinResult);
        QSignalSpy state(conf.data(), &XS_MeetingScheduledConf::sigStateChanged);
        conf->join();
        QVERIFY(joined.wait(2000));
        QCOMPARE(joined.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        // One join must give exactly one state change, to 2, the state a running conference also
        // shows in joinByIdAndPassword.
        QTRY_COMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toInt(), 2);
        // The control follows the conference; only the chair ends it, for everyone.
        const XS_MeetingConfControlSP c2 = meetings()->getConfControl(QStringLiteral("C2"));
        QSignalSpy refused(c2.data(), &XS_MeetingConfControl::sigConfHangupRst);
        // Alice has not joined C2 and does not chair it. The control object is handed out all the
        // same; the refusal comes as the answer to the request.
        c2->endConference();
        QVERIFY(refused.wait(2000));
        QCOMPARE(refused.at(0).at(0).value<XS_MeetingOperateRst>().result, 1);
        // Ended in its own time (tomorrow 10:05): it is over. (Ended before its time it would
        // keep its booking.)
        control()->setClock(QDateTime(QDate::currentDate().addDays(1), QTime(10, 5)));
        const XS_MeetingConfControlSP c1 = meetings()->getConfControl(QStringLiteral("C1"));
        QSignalSpy hungUp(c1.data(), &XS_MeetingConfControl::sigConfHangupRst);
        c1->endConference();
        QVERIFY(hungUp.wait(2000));
        QCOMPARE(hungUp.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);
        // Ending the conference also ends the user's own call. That follows through the event
        // loop, so the check is repeated until it holds.
        QTRY_COMPARE(XS_CallFactory::getService()->isInCall(), 0);
        QCOMPARE(conf->getState(), 3);
        QVERIFY(!listedIds().contains(QStringLiteral("C1")));
        QSignalSpy again(conf.data(), &XS_MeetingScheduledConf::sigJoinResult);
        // The handle outlives the list entry and still answers. Joining through it is refused with
        // 11026, the code that joining an ended conference by id gives.
        conf->join();
        QVERIFY(again.wait(2000));
        QCOMPARE(again.at(0).at(0).value<XS_MeetingOperateRst>().errorCode, 11026);
        control()->setClock(QDateTime());
    }

    // Drives the module's slots for offered calls the way a client would, and checks the effect on
    // the calls as well as the log that the control object keeps of the slots.
    void conferenceModuleSlots()
    {
        std::unique_ptr<KQ_Conference> module(KQ_ConfFactory::createMeetingModule(QStringLiteral("zh_CN"), KqTest::tempRoot() + QLatin1Char('/')));
        auto* local = qobject_cast<KQ_LocalConference*>(module.get());
        const XS_CallServiceSP calls = XS_CallFactory::getService();
        // Empties the log first, so that the comparison at the end sees only the slots called in
        // this test.
        control()->takeLog();
        // A conference call offered to the user is taken by the module, which shows it.
        const ZELQ_ULONG offered = control()->incomingCall(bob, false, true, false, QStringLiteral("Stand-up"));
        // Lets the offered call arrive before getCall() is asked for it; its result is
        // dereferenced at once.
        XsComms::drain();
        QSignalSpy connected(calls->getCall(offered).data(), &XS_CallCall::sigCallConnected);
        // Called by name and queued, so the slot runs inside the wait below, after the spy is in
        // place. A queued call copies its argument, so the type named in Q_ARG must match the slot
        // and be known to Qt's meta-type system.
        QMetaObject::invokeMethod(module.get(), "slotAcceptCall", Qt::QueuedConnection, Q_ARG(ZELQ_ULONG, offered));
        QVERIFY(connected.wait(2000));
        QCOMPARE(connected.at(0).at(0).toInt(), 3);
        // Found by the call's number, with no conference id given; joinByIdAndPassword finds its
        // window the other way, by id alone.
        QVERIFY(local->window(QString(), offered) && local->window(QString(), offered)->isVisible());
        // Refusing ends the call; a call handed over shows in a window of its own.
        const ZELQ_ULONG refused = control()->incomingCall(carol, false, true);
        XsComms::drain();
        QSignalSpy termed(calls->getCall(refused).data(), &XS_CallCall::sigCallTermed);
        module->slotRejectCall(refused);
        QVERIFY(termed.wait(2000));
        module->slotFromCall(offered);
        module->slotFromCallTwoToThree(424242);   // no such call: only logged
        QStringList called;
        // Keeps the module's entries only and cuts the prefix "KQ_Conference::", which is 15
        // characters long. The log also gives the order, so the queued accept has to appear first.
        for (const XS_LocalControl::LogEntry& e : control()->takeLog())
            if (e.op.startsWith(QLatin1String("KQ_Conference::")))
                called.append(e.op.mid(15));
        QCOMPARE(called, (QStringList{"slotAcceptCall", "slotRejectCall", "slotFromCall", "slotFromCallTwoToThree"}));
    }

    // Follows a chat's conference from start to close. startGroupCall() returns at once whether
    // the request was taken; the conference id and the data for joining come later with
    // sigGroupConferencePrepared, and only then can the call be made.
    void groupCallOfAChat()
    {
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->getGroupChat(QStringLiteral("G1"));
        QCOMPARE(chat->getConfState(), 0);
        QSignalSpy prepared(chat.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared);
        QCOMPARE(chat->startGroupCall(QStringLiteral("zh-CN")), 0);
        QVERIFY(prepared.wait(2000));
        const QString confId = prepared.at(0).at(0).toString();
        const XS_MeetingCallJoinInfo join = prepared.at(0).at(1).value<XS_MeetingCallJoinInfo>();
        QCOMPARE(join.accessNumber, QString::fromLatin1(XsComms::Access));
        // Refused directly by the return value, already while the conference is prepared and
        // nobody has joined it.
        QCOMPARE(chat->startGroupCall(QStringLiteral("zh-CN")), 1);   // one conference per chat
        const XS_CallCallSP call = XS_CallFactory::getService()->joinGroupCall(join.accessNumber, confId, join.joinCode);
        QVERIFY(call);
        QSignalSpy connected(call.data(), &XS_CallCall::sigCallConnected);
        QVERIFY(connected.wait(2000));
        QCOMPARE(connected.at(0).at(0).toInt(), 3);
        QVERIFY(call->getSubject().endsWith(QStringLiteral("0fxx1grr2G1")));
        // Looks it up the other way round: from the conference id back to the very chat object
        // that started it.
        QCOMPARE(XS_ImFactory::getService()->getConfChat(confId), chat);
        QCOMPARE(chat->getConfState(), 1);
        QVERIFY(chat->isInConference());
        QCOMPARE(chat->getConfId(), alice);   // the chair's account

        // Members in the conference: the chair calls Bob again; Bob comes in.
        const XS_ImChatMemberSP member = chat->getMember(bob);
        QSignalSpy partState(member.data(), &XS_ImChatMember::sigPartStateChanged);
        QCOMPARE(member->canRecall(), 1);
        member->recall();
        QVERIFY(partState.wait(2000));
        QCOMPARE(partState.at(0).at(1).toInt(), 2);
        // Recalling only moved Bob to state 2. Nobody answers in the test, so the control object
        // plays his entry with state 1, and the member then reports a call id.
        control()->chatEvent(QStringLiteral("G1"), QStringLiteral("sigPartStateChanged"), {bob, 1});
        QTRY_COMPARE(member->getCallId(), 1);
        QSignalSpy muted(member.data(), &XS_ImChatMember::sigPartMuteRst);
        member->mute();
        QVERIFY(muted.wait(2000));
        QCOMPARE(muted.at(0).at(0).toInt(), 0);
        QCOMPARE(member->getSubState(), 1);

        QSignalSpy closed(chat.data(), &XS_ImUnifiedChat::sigConfCloseRst);
        QSignalSpy termed(call.data(), &XS_CallCall::sigCallTermed);
        // Closing must undo everything the conference set: the user's call ends, the chat goes
        // back to state 0 and may start another, and the member loses the call id gained above.
        chat->closeConference();
        QVERIFY(closed.wait(2000));
        QCOMPARE(closed.at(0).at(0).toInt(), 0);
        QTRY_COMPARE(termed.count(), 1);
        QCOMPARE(chat->getConfState(), 0);
        QCOMPARE(member->getCallId(), 0);
    }

    // The client ended (crash or kill) while a chat's conference ran: when the backend starts
    // again on that world no call lives, so the conference is over and the chat can start anew.
    void chatConferenceLeftRunningEndsOnRestart()
    {
        // Started again for its path only: restart() has to open the same directory, or the
        // left-over conference would not be there.
        const QString dir = XsComms::start();
        QVERIFY(!dir.isEmpty());
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->getGroupChat(QStringLiteral("G1"));
        QSignalSpy prepared(chat.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared);
        QCOMPARE(chat->startGroupCall(QStringLiteral("zh-CN")), 0);
        QVERIFY(prepared.wait(2000));
        const QString stale = prepared.at(0).at(0).toString();
        // Makes sure the conference is in the database before the restart. Without a stored row,
        // the checks after it would say nothing about clearing up.
        QVERIFY(!XS_LocalBackend::instance()->world().selectOne(QStringLiteral("SELECT state FROM conferences WHERE conferenceId = :c"),
                                                                 {{QStringLiteral("c"), stale}}).isEmpty());

        QVERIFY(XsComms::restart(dir));
        // Read from the database directly, because an ended conference is no longer in the
        // manager's list. A missing row would give state 0 and fail the next check, which expects
        // 3.
        const QVariantMap row = XS_LocalBackend::instance()->world().selectOne(
            QStringLiteral("SELECT state, duration FROM conferences WHERE conferenceId = :c"), {{QStringLiteral("c"), stale}});
        QCOMPARE(row.value(QStringLiteral("state")).toInt(), 3);
        QVERIFY(row.value(QStringLiteral("duration")).toInt() >= 0);
        // Shows that the list has been loaded. The check after it would also pass on an empty list
        // and prove nothing.
        QVERIFY(!schedule()->getConfList().isEmpty());
        QVERIFY(!listedIds().contains(stale));
        // The chat is fetched anew, so its state comes from the restarted backend and not from the
        // object used before.
        const XS_ImUnifiedChatSP again = XS_ImFactory::getService()->getGroupChat(QStringLiteral("G1"));
        QCOMPARE(again->getConfState(), 0);
        QSignalSpy preparedAgain(again.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared);
        QCOMPARE(again->startGroupCall(QStringLiteral("zh-CN")), 0);
        QVERIFY(preparedAgain.wait(2000));
        // The new conference must have an id of its own; taking up the old one would revive a
        // conference recorded as ended.
        QVERIFY(preparedAgain.at(0).at(0).toString() != stale);
    }

    void conferenceOfSomebodyElse()
    {
        // Bob books a conference with Alice: it reaches her list, and she does not chair it.
        QSignalSpy added(schedule().data(), &XS_MeetingScheduleManager::sigNewConferenceScheduled);
        // Plays a booking made by Bob, with a null start time. The id is not known beforehand, so
        // it is taken from the notice below.
        control()->meetingEvent(QStringLiteral("sigNewConferenceScheduled"), {bob, QStringLiteral("Bob's call"), QDateTime(), 30});
        QVERIFY(added.wait(2000));
        const XS_MeetingScheduledConfSP conf = schedule()->getConf(added.at(0).at(0).toString());
        QVERIFY(conf);
        QCOMPARE(conf->getConfInfo().subject, QStringLiteral("Bob's call"));
        QCOMPARE(conf->isChairman(), 0);
        // She is in its list under her name, as Bob and everybody else see it.
        QStringList listed;
        for (const XS_MeetingManagePartInfo& p : conf->getParticipants())
            listed << p.name;
        QCOMPARE(listed, (QStringList{"Bob", "Alice"}));
        // In Bob's multi-party chat the members' call state is the chair's to change: without a
        // conference nobody's, in the conference the user starts, hers.
        const XS_ImUnifiedChatSP chat = XS_ImFactory::getService()->getMultiChat(QStringLiteral("T5002"));
        // For a chat getConfId() gives the chair's account, not the id of a conference. It names
        // Bob here before any conference runs, and Alice once she has started one.
        QCOMPARE(chat->getConfId(), bob);
        const XS_ImChatMemberSP carolMember = chat->getMember(carol);
        QSignalSpy muted(carolMember.data(), &XS_ImChatMember::sigPartMuteRst);
        carolMember->mute();
        QVERIFY(muted.wait(2000));
        // takeFirst() removes the refused answer from the spy, so that at(0) further down is the
        // answer to the second mute().
        QCOMPARE(muted.takeFirst().at(0).toInt(), 1);
        QSignalSpy prepared(chat.data(), &XS_ImUnifiedChat::sigGroupConferencePrepared);
        QCOMPARE(chat->startGroupCall(QStringLiteral("zh-CN")), 0);
        QVERIFY(prepared.wait(2000));
        QCOMPARE(chat->getConfId(), alice);
        QCOMPARE(carolMember->isChairman(), 0);
        // The same request as before on the same member. Only the chair has changed in between, so
        // the different answer comes from that alone.
        carolMember->mute();
        QVERIFY(muted.wait(2000));
        QCOMPARE(muted.at(0).at(0).toInt(), 0);
        QCOMPARE(carolMember->getSubState(), 1);
    }

    // The same info record is sent three times with one obstacle removed each time: first the name
    // is taken, then there are 2 people for 1 place, then 5 places are enough. takeFirst() leaves
    // the spy empty for the next wait.
    void templates()
    {
        const XS_MeetingTemplateManagerSP manager = meetings()->getTemplateManager();
        QStringList names;
        for (const XS_MeetingTemplateSP& t : manager->getTemplates())
            names.append(t->getInfo().name);
        QCOMPARE(names, (QStringList{"default", "Weekly"}));

        QSignalSpy created(manager.data(), &XS_MeetingTemplateManager::sigCreateTemplateRst);
        XS_MeetingTemplateInfo info;
        info.name = QStringLiteral("Weekly");
        info.attendeeCount = 5;
        manager->create(info, parts({bob}), 0);
        QVERIFY(created.wait(2000));
        QCOMPARE(created.takeFirst().at(0).value<XS_MeetingOperateRst>().errorCode, 11066);   // the name is taken
        info.name = QStringLiteral("Daily");
        info.attendeeCount = 1;
        manager->create(info, parts({bob, carol}), 0);
        QVERIFY(created.wait(2000));
        QCOMPARE(created.takeFirst().at(0).value<XS_MeetingOperateRst>().errorCode, 11043);   // more people than places
        info.attendeeCount = 5;
        manager->create(info, parts({bob, carol}), 0);
        QVERIFY(created.wait(2000));
        QCOMPARE(created.takeFirst().at(0).value<XS_MeetingOperateRst>().result, 0);
        // The two templates from the start and the new one. Refused requests must not have added
        // any, and the new template is expected at the end of the list.
        QCOMPARE(manager->getTemplates().size(), 3);
        const XS_MeetingTemplateSP daily = manager->getTemplates().last();
        QCOMPARE(daily->getParticipants().size(), 2);

        // Details answer on the manager and on the template.
        QSignalSpy shownOnManager(manager.data(), &XS_MeetingTemplateManager::sigDispayTemplateResult);
        QSignalSpy shown(daily.data(), &XS_MeetingTemplate::sigDispayResult);
        daily->display();
        // The wait ends on the template's signal, and the manager's spy is read straight after it,
        // so the manager must have given its answer by then.
        QVERIFY(shown.wait(2000));
        QCOMPARE(shownOnManager.at(0).at(1).toInt(), daily->getId());

        // "default" stays and keeps its name.
        QSignalSpy removed(manager.data(), &XS_MeetingTemplateManager::sigRemoveTemplateRst);
        QSignalSpy modified(manager.data(), &XS_MeetingTemplateManager::sigTemplateModifyRst);
        const XS_MeetingTemplateSP standard = manager->getTemplates().first();
        // Three requests go out in a row: remove "default", rename it, remove "Daily". The answers
        // arrive on two signals, so the wait is for 3 in total, after which each spy holds its own
        // answers in the order of the calls.
        manager->remove(standard->getId(), 0);
        XS_MeetingTemplateInfo renamed = standard->getInfo();
        renamed.name = QStringLiteral("mine");
        standard->modify(renamed, {}, 0);
        manager->remove(daily->getId(), 0);
        QTRY_COMPARE(removed.count() + modified.count(), 3);
        QCOMPARE(removed.at(0).at(0).value<XS_MeetingOperateRst>().result, 1);
        // The arguments differ between the two signals: a modify answer carries the result second,
        // a remove answer carries it first and the template's id second.
        QCOMPARE(modified.at(0).at(1).value<XS_MeetingOperateRst>().result, 1);
        QCOMPARE(removed.at(1).at(0).value<XS_MeetingOperateRst>().result, 0);
        QCOMPARE(removed.at(1).at(1).toInt(), daily->getId());
        QCOMPARE(manager->getTemplates().first()->getInfo().name, QStringLiteral("default"));
        QCOMPARE(manager->getTemplates().size(), 2);
    }

    // The rows search either by the creator's account or by the attended flag. An empty list of
    // ids stands for a search that succeeds and finds nothing, which is not an error.
    void pastConferences_data()
    {
        QTest::addColumn<bool>("createdByMe");
        QTest::addColumn<int>("attended");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("created by me") << true << 0 << QString() << 1 << QStringList{"C3"};
        QTest::newRow("attended") << false << 1 << QString() << 1 << QStringList{"C3"};
        QTest::newRow("keyword that matches nothing") << true << 0 << QStringLiteral("Budget") << 1 << QStringList();
        // 65,536 a page: the first row of page 65,537 is 2^32, which came to 0 in an int.
        QTest::newRow("page past 32 bits") << true << 0 << QString() << 65537 << QStringList();
    }

    void pastConferences()
    {
        QFETCH(bool, createdByMe);
        QFETCH(int, attended);
        QFETCH(QString, keyword);
        QFETCH(int, page);
        QFETCH(QStringList, ids);
        const XS_MeetingHistorySearchSP search = meetings()->createHistorySearch();
        XS_MeetingSearchCondition cond;
        cond.account = createdByMe ? QStringLiteral("290000001") : QString();
        cond.attended = attended;
        cond.keyword = keyword;
        cond.pageIndex = page;
        // Only the row with the large page number needs a page size of its own; the others keep
        // the default of the condition.
        if (page > 1)
            cond.pageSize = 65536;
        QSignalSpy done(search.data(), &XS_MeetingHistorySearch::sigSearchResult);
        QCOMPARE(search->start(&cond), 0);
        QVERIFY(done.wait(2000));
        QCOMPARE(done.at(0).at(0).toInt(), 0);
        QSharedPointer<QList<XS_MeetingScheduledConfSP>> list;
        int shownPage = 0;
        int total = 0;
        search->getResults(list, shownPage, total);
        QVERIFY(list);
        QStringList got;
        for (const XS_MeetingScheduledConfSP& conf : *list)
            got.append(conf->getConfId());
        QCOMPARE(got, ids);
        QCOMPARE(shownPage, page);
        // The total counts all matches, not those on the page. Page 65537 is empty, yet the one
        // past conference is still counted, so the total there is 1 while ids is empty.
        QCOMPARE(total, page > 1 ? 1 : int(ids.size()));
        // A null condition is refused by the return value at once, so there is no signal to wait
        // for.
        QCOMPARE(search->start(nullptr), 1);
    }

    void terminalSearch_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<QStringList>("names");
        // A page size of 0 sets no limit here: all three terminals come back on one page.
        QTest::newRow("all") << QString() << 1 << 0 << QStringList{"Room one", "Room two", "Board room"};
        QTest::newRow("by name, any case") << QStringLiteral("ROOM T") << 1 << 0 << QStringList{"Room two"};
        QTest::newRow("by number") << QStringLiteral("2910003") << 1 << 0 << QStringList{"Board room"};
        // With 2 per page, page 2 skips (2 - 1) * 2 = 2 entries and holds the third alone.
        QTest::newRow("second page") << QString() << 2 << 2 << QStringList{"Board room"};
        QTest::newRow("page 0 is the first") << QString() << 0 << 2 << QStringList{"Room one", "Room two"};
        // (page - 1) * pageSize is 2^32: in an int it came to 0, the first page.
        QTest::newRow("page past 32 bits") << QString() << 65537 << 65536 << QStringList();
    }

    void terminalSearch()
    {
        QFETCH(QString, keyword);
        QFETCH(int, page);
        QFETCH(int, pageSize);
        QFETCH(QStringList, names);
        const XS_ConfTerminalSearchSP search = meetings()->createTerminalSearch();
        XS_ConfTerminalSearchCondition cond;
        cond.keyword = keyword;
        cond.page = page;
        cond.pageSize = pageSize;
        QSignalSpy done(search.data(), &XS_ConfTerminalSearch::sigConfTerminalSearchResult);
        search->start(cond);
        QVERIFY(done.wait(2000));
        int shownPage = 0;
        int total = 0;
        const QSharedPointer<QList<XS_ConfTerminalPartInfo>> found = search->getResults(shownPage, total);
        QStringList got;
        for (const XS_ConfTerminalPartInfo& t : *found)
            got.append(t.name);
        QCOMPARE(got, names);
        // The page reported is the one really shown: a request for page 0 comes back as 1, while a
        // page past the end keeps its number and is merely empty.
        QCOMPARE(shownPage, qMax(1, page));
        // The total is taken before paging. The second page shows one name out of 3, so the
        // expected count cannot be taken from the names when there is no keyword.
        if (keyword.isEmpty())
            QCOMPARE(total, 3);
        else
            QCOMPARE(total, int(names.size()));
    }

    void refreshRounds()
    {
        const XS_MeetingScheduleManagerSP manager = schedule();
        QSignalSpy rounds(manager.data(), &XS_MeetingScheduleManager::sigRefurbishRst);
        // Begins the repeated rounds. stopRefresh() after the first one keeps later rounds from
        // mixing with those started again once the clock has moved.
        manager->refresh(180);
        QVERIFY(rounds.wait(2000));   // the first round at once
        manager->stopRefresh();
        // A booked conference whose time is over ends in the next round.
        control()->setClock(QDateTime::currentDateTime().addDays(3));
        QSignalSpy state(manager.data(), &XS_MeetingScheduleManager::sigStateChanged);
        manager->refresh(180);
        QVERIFY(rounds.wait(2000));
        manager->stopRefresh();
        QStringList ended;
        // Each notice carries the conference id first and its state second. Only changes to 3, the
        // ended state, are collected.
        for (const QList<QVariant>& args : state)
            if (args.at(1).toInt() == 3)
                ended.append(args.at(0).toString());
        // Sorted because the order in which a round ends the conferences is not part of what is
        // tested.
        ended.sort();
        QCOMPARE(ended, (QStringList{"C1", "C2"}));
        QVERIFY(listedIds().isEmpty());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KQ_TEST_MAIN(TestMeetings)
#include "tst_meetings.moc"
