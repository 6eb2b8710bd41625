// The conference list by day and the conference member list against the local backend: the
// days and their order, notices of new, cancelled and changed conferences, the rows' answers,
// participants from a conference, from records and from directory picks, and the chair.
#include "kq_meetinghistoryworld.h"
#include "kq_model_etpcontactdata.h"
#include "kq_model_meetingdateitemdata.h"
#include "kq_model_meetingitemdata.h"
#include "kq_model_meetingmemberitemdata.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_model_meetingmodel.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_meeting.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace KqMeetingWorld;

namespace {

XS_LocalControl* control()
{
    return XS_LocalControl::instance();
}

// Time text in the form the world takes, counted from today: at(1, "09:00") gives "day+1 09:00".
QString at(int day, const QString& time)
{
    return QStringLiteral("day+%1 %2").arg(day).arg(time);
}

// The same moment as a QDateTime for events: when(1, 9) equals at(1, "09:00"), which the test of
// equal start times relies on.
QDateTime when(int day, int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate().addDays(day), QTime(hour, minute));
}

// Alpha and Beta tomorrow at 09:00 and 14:00 (Me chairs), Gamma the day after at 10:00 (Bob's).
QByteArray conferenceWorld()
{
    // Role 1 in part marks the chair. Alpha has three participants for the member list test, and
    // Gamma is alone on its day, so cancelling or moving it empties that day.
    const QJsonArray conferences{
        QJsonObject{{"conferenceId", "A"}, {"owner", Me}, {"subject", "Alpha"}, {"time", at(1, "09:00")},
                    {"participants", QJsonArray{part(Me, 1), part(Bob), part(Carol)}}},
        QJsonObject{{"conferenceId", "B"}, {"owner", Me}, {"subject", "Beta"}, {"time", at(1, "14:00")},
                    {"participants", QJsonArray{part(Me, 1)}}},
        QJsonObject{{"conferenceId", "C"}, {"owner", Bob}, {"chairNumber", Bob}, {"subject", "Gamma"}, {"time", at(2, "10:00")},
                    {"participants", QJsonArray{part(Bob, 1), part(Me)}}},
    };
    return world({{"conferences", conferences}});
}

// One line per day: "+<days from today> <subject> <subject> ...".
QStringList layout(KQ_Model_MeetingModel& model)
{
    // Walks the two-level tree, days on top and conferences below. Days are written as a distance
    // from today, so the expected texts hold on any date. A row of the wrong type shows as "?" and
    // fails the comparison instead of crashing the test.
    QStringList lines;
    for (int day = 0; day < model.rowCount(); ++day) {
        const QModelIndex dayIndex = model.index(day, 0);
        const auto date = qSharedPointerObjectCast<KQ_Model_MeetingDateItemData>(model.itemData(dayIndex));
        QString line = date ? QStringLiteral("+%1").arg(QDate::currentDate().daysTo(date->date())) : QStringLiteral("?");
        for (int row = 0; row < model.rowCount(dayIndex); ++row) {
            const auto conf = qSharedPointerObjectCast<KQ_Model_MeetingItemData>(model.itemData(model.index(row, 0, dayIndex)));
            // Made anew for each row, since confInfo leaves the record alone when a row has no
            // conference object and an earlier subject would otherwise show again.
            XS_MeetingManageConfInfo info;
            if (conf)
                conf->confInfo(info);
            line += QLatin1Char(' ') + (conf ? info.subject : QStringLiteral("?"));
        }
        lines.append(line);
    }
    return lines;
}

// Searches every day, because a conference's place depends on its start time. Returns null when no
// row has the id, so callers check before use.
QSharedPointer<KQ_Model_MeetingItemData> rowOf(KQ_Model_MeetingModel& model, const QString& confId)
{
    for (int day = 0; day < model.rowCount(); ++day) {
        const QModelIndex dayIndex = model.index(day, 0);
        for (int row = 0; row < model.rowCount(dayIndex); ++row) {
            const auto conf = qSharedPointerObjectCast<KQ_Model_MeetingItemData>(model.itemData(model.index(row, 0, dayIndex)));
            if (conf && conf->conferenceId() == confId)
                return conf;
        }
    }
    return nullptr;
}

// Role 1 is the chair and 0 an ordinary member. Fields not set here keep their defaults.
XS_MeetingManagePartInfo participant(const QString& number, const QString& name, int role = 0)
{
    XS_MeetingManagePartInfo p;
    p.number = number;
    p.name = name;
    p.role = role;
    return p;
}

// Accounts in row order, so a comparison checks the order of the members as well as who is listed.
QStringList accounts(KQ_Model_MeetingMemberModel& model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto item = qSharedPointerObjectCast<KQ_Model_MeetingMemberItemData>(model.itemData(model.index(row, 0)));
        out.append(item ? item->account() : QStringLiteral("?"));
    }
    return out;
}

// A directory entry of Bob or Carol with their numbers.
KQ_Model_EtpContactData entry(const QString& account)
{
    // The numbers end in the last digit of the account, so each kind of number is different and a
    // test can tell which one was taken. For Carol, whose account ends in 3, the mobile number is
    // +375331000003 and the company number 017-2000003.
    XS_ContactData c;
    c.number = account;
    c.serviceNumber = account.mid(4);
    // Always the plain name, never the remark name, so a result of "Bobby" shows that the model
    // looked the remark name up itself.
    c.name = account == QLatin1String(Bob) ? QStringLiteral("Bob") : QStringLiteral("Carol");
    c.mobileNumber = QStringLiteral("+37533100000") + account.right(1);
    c.companyNumber = QStringLiteral("017-200000") + account.right(1);
    c.otherNumber = QStringLiteral("8-800-") + account.right(1);
    c.email = c.name.toLower() + QStringLiteral("@test.example");
    return KQ_Model_EtpContactData(c);
}

} // namespace

// Lets the event lists be used as a test data column. It has to stand outside the unnamed
// namespace and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(QList<QVariantList>)

class TestMeetingModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row too, so the notices of one row don't reach the next.
    void init() { QVERIFY(!start(conferenceWorld()).isEmpty()); }

    // The service's notices, each applied in turn, then the days and their conferences.
    void notices_data()
    {
        // Each event is a signal name followed by that signal's arguments.
        QTest::addColumn<QList<QVariantList>>("events");
        QTest::addColumn<QStringList>("days");
        const QString late = QStringLiteral("Late");
        QTest::newRow("as loaded") << QList<QVariantList>() << QStringList{"+1 Alpha Beta", "+2 Gamma"};
        // Late starts at 09:00 like Alpha, so it goes behind Alpha but before Beta at 14:00.
        QTest::newRow("an equal start time goes after")
            << QList<QVariantList>{{"sigNewConferenceScheduled", Bob, late, when(1, 9), 30}} << QStringList{"+1 Alpha Late Beta", "+2 Gamma"};
        // Day 4 arrives before day 3, so the second new day has to be inserted between +2 and +4;
        // appending it would give the wrong order.
        QTest::newRow("a new day in date order")
            << QList<QVariantList>{{"sigNewConferenceScheduled", Bob, late, when(4, 8), 30},
                                   {"sigNewConferenceScheduled", Bob, QStringLiteral("Soon"), when(3, 18), 30}}
            << QStringList{"+1 Alpha Beta", "+2 Gamma", "+3 Soon", "+4 Late"};
        // Gamma is the only conference of day +2, and a day without conferences must not stay as
        // an empty row.
        QTest::newRow("the last conference of a day removes the day")
            << QList<QVariantList>{{"sigConferenceCanceled", "C"}} << QStringList{"+1 Alpha Beta"};
        QTest::newRow("one of two keeps the day") << QList<QVariantList>{{"sigConferenceCanceled", "A"}} << QStringList{"+1 Beta", "+2 Gamma"};
        // Beta goes from 14:00 tomorrow to 08:00 the day after, ahead of Gamma at 10:00. The empty
        // subject in the event leaves the name Beta as it is.
        QTest::newRow("a change moves it to its day and place")
            << QList<QVariantList>{{"sigConfInfoChanged", "B", QString(), when(2, 8)}} << QStringList{"+1 Alpha", "+2 Beta Gamma"};
        // Both ends of a move at once: day +2 loses its only conference and disappears, while day
        // +5 does not exist yet and is created.
        QTest::newRow("moving the last of a day makes the new day")
            << QList<QVariantList>{{"sigConfInfoChanged", "C", QString(), when(5, 10)}} << QStringList{"+1 Alpha Beta", "+5 Gamma"};
        // At 15:00 Alpha now starts after Beta at 14:00, so the two swap within the same day.
        QTest::newRow("a later time on the same day")
            << QList<QVariantList>{{"sigConfInfoChanged", "A", QString(), when(1, 15)}} << QStringList{"+1 Beta Alpha", "+2 Gamma"};
        QTest::newRow("a state change keeps the place") << QList<QVariantList>{{"sigStateChanged", "A", 2}}
                                                        << QStringList{"+1 Alpha Beta", "+2 Gamma"};
        // Neither id matches a conference. The second event also brings a new subject, which must
        // not end up on any row.
        QTest::newRow("unknown ids change nothing")
            << QList<QVariantList>{{"sigConferenceCanceled", "nope"}, {"sigConfInfoChanged", "nope", QStringLiteral("x")}}
            << QStringList{"+1 Alpha Beta", "+2 Gamma"};
    }

    void notices()
    {
        QFETCH(QList<QVariantList>, events);
        QFETCH(QStringList, days);
        KQ_Model_MeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The tester is attached before loading, so the inserts made by the load are checked as
        // well.
        QVERIFY(model.loadConferences());
        // A copy, because takeFirst removes the signal name and leaves only the arguments to pass
        // on.
        for (QVariantList event : events) {
            const QString signal = event.takeFirst().toString();
            control()->meetingEvent(signal, event);
            // Drained after each event, so every notice takes effect before the next one is sent.
            drain();
        }
        QCOMPARE(layout(model), days);
        // Sorting keeps a sorted tree as it is, equal start times included.
        model.sort(0);
        QCOMPARE(layout(model), days);
        // Every expected layout begins with a day that has a conference, so row 0 and its first
        // child exist in all data rows.
        QCOMPARE(model.itemData(model.index(0, 0))->type(), int(ITEM_TYPE_MEETING_DATE));
        QCOMPARE(model.itemData(model.index(0, 0, model.index(0, 0)))->type(), int(ITEM_TYPE_MEETING));
    }

    // Two ways to end up without a schedule manager: the whole meeting service is missing, or the
    // service is there but its getter answers null.
    void noManagerNoTree_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::newRow("service") << QStringLiteral("service");
        QTest::newRow("schedule manager") << QStringLiteral("XS_MeetingService::getScheduleManager");
    }

    void noManagerNoTree()
    {
        QFETCH(QString, missing);
        // Set before the model is made, so it never sees a working manager.
        if (missing == QLatin1String("service"))
            control()->setServiceNull(XS_LocalControl::Meeting);
        else
            control()->setGetterNull(missing);
        KQ_Model_MeetingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(!model.loadConferences());
        QCOMPARE(model.rowCount(), 0);
        // The same notice adds a row in the notices test; here it must leave the model empty.
        control()->meetingEvent(QStringLiteral("sigNewConferenceScheduled"), {Bob, QStringLiteral("Late"), when(1, 9), 30});
        drain();
        QCOMPARE(model.rowCount(), 0);
    }

    void conferenceRows()
    {
        KQ_Model_MeetingModel model;
        QVERIFY(model.loadConferences());
        const auto mine = rowOf(model, QStringLiteral("A"));
        const auto bobs = rowOf(model, QStringLiteral("C"));
        // rowOf returns null for an id it does not find, so both rows are checked before they are
        // used.
        QVERIFY(mine && bobs);
        // isChairman returns a number. For the own conference any value but 0 counts as yes; for
        // Bob's it has to be exactly 0.
        QCOMPARE(mine->isChairman() != 0, true);
        QCOMPARE(bobs->isChairman(), 0);
        QCOMPARE(mine->confState(), int(EN_MEETING_STATE_NOT_STARTED));
        // The detail answer comes on the row.
        QSignalSpy detail(mine.data(), &KQ_Model_MeetingItemData::sigDispayResult);
        // 0 means only that the request was taken. The outcome arrives later with the signal,
        // which is why the test waits up to two seconds and then checks the result inside it.
        QCOMPARE(mine->requestDetail(), 0);
        QVERIFY(detail.wait(2000));
        QCOMPARE(detail.at(0).at(0).value<XS_MeetingOperateRst>().result, 0);

        // A row without a conference object.
        KQ_Model_MeetingItemData empty;
        XS_MeetingManageConfInfo info;
        // A marker: confInfo must leave the caller's record as it was when there is no conference
        // to read from.
        info.subject = QStringLiteral("untouched");
        empty.confInfo(info);
        QCOMPARE(info.subject, QStringLiteral("untouched"));
        QCOMPARE(empty.confState(), int(EN_MEETING_STATE_ENDED));
        // The largest 32-bit int, which cannot be mistaken for the 0 of an accepted request.
        QCOMPARE(empty.requestDetail(), 2147483647);
        QCOMPARE(empty.isChairman(), 0);
        QVERIFY(empty.conferenceId().isEmpty());
    }

    void participantsOfAConference_data()
    {
        QTest::addColumn<QString>("confId");
        QTest::addColumn<bool>("answerFails");
        QTest::addColumn<QStringList>("members");
        // Bob is listed before the answer comes, under another name.
        QTest::newRow("listed with the chair") << QStringLiteral("A") << false << QStringList{Bob, Me, Carol};
        // The answer fails with result 1, so only Bob, who was added by hand, remains.
        QTest::newRow("a failed answer adds nothing") << QStringLiteral("A") << true << QStringList{Bob};
        QTest::newRow("an unknown conference") << QStringLiteral("nope") << false << QStringList{Bob};
    }

    void participantsOfAConference()
    {
        QFETCH(QString, confId);
        QFETCH(bool, answerFails);
        QFETCH(QStringList, members);
        // Applies to the next answer, so it has to be set before setConference asks for the
        // details.
        if (answerFails)
            control()->setNextResult(QStringLiteral("XS_MeetingScheduledConf::display"), 1);
        KQ_Model_MeetingMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Added first, which puts Bob in row 0. Alpha lists Me, Bob and Carol; Bob is skipped as
        // already listed, and the result is Bob, Me, Carol.
        model.addMember(participant(QString::fromLatin1(Bob), QStringLiteral("Robert")));
        model.setConference(confId);
        // The participants come with the answer, so the list is compared only after draining.
        drain();
        QCOMPARE(accounts(model), members);
        // A number listed already is not listed twice: the first record stays.
        const auto bob = qSharedPointerObjectCast<KQ_Model_MeetingMemberItemData>(model.itemData(model.index(0, 0)));
        QCOMPARE(bob->displayName(), QStringLiteral("Robert"));
        // Only the successful case has more than one member. Me then stands in row 1 and is the
        // chair of Alpha.
        if (members.size() > 1) {
            const auto chair = qSharedPointerObjectCast<KQ_Model_MeetingMemberItemData>(model.itemData(model.index(1, 0)));
            QVERIFY(chair->isAdmin());
        }
    }

    void changeAdmin_data()
    {
        QTest::addColumn<QString>("account");
        // Expected roles in the order Me, Bob, Carol, where 1 is the chair.
        QTest::addColumn<QList<int>>("roles");
        QTest::newRow("another member") << QString::fromLatin1(Bob) << QList<int>{0, 1, 0};
        // An account that is not listed still takes the chair from Me, so nobody holds it
        // afterwards.
        QTest::newRow("nobody listed") << QStringLiteral("+375299999999") << QList<int>{0, 0, 0};
    }

    void changeAdmin()
    {
        QFETCH(QString, account);
        QFETCH(QList<int>, roles);
        KQ_Model_MeetingMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Me starts as chair, so a change has to clear one role as well as set another.
        model.addMembers({participant(QString::fromLatin1(Me), QStringLiteral("Me"), 1), participant(QString::fromLatin1(Bob), QStringLiteral("Bob")),
                          participant(QString::fromLatin1(Carol), QStringLiteral("Carol"))});
        QList<XS_MeetingManagePartInfo> before;
        model.partInfos(before);
        QCOMPARE(before.at(0).role, 1);   // kept from the record until the chair changes

        // A QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
        // spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (int row = 0; row < 3; ++row) {
            const auto item = qSharedPointerObjectCast<KQ_Model_MeetingMemberItemData>(model.itemData(model.index(row, 0)));
            spies.append(std::make_shared<QSignalSpy>(item.data(), &KQ_Model_MeetingMemberItemData::sigAdminChange));
        }
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.changeAdmin(account);
        // One change per row, including Carol's, whose role is 0 before and after.
        QCOMPARE(changed.size(), 3);
        QList<XS_MeetingManagePartInfo> after;
        model.partInfos(after);
        QList<int> got;
        for (int row = 0; row < 3; ++row) {
            got.append(after.at(row).role);
            // Each member signals exactly once, with true only for the new chair, so a view can
            // update every row from its own signal.
            QCOMPARE(spies.at(row)->size(), 1);
            QCOMPARE(spies.at(row)->at(0).at(0).toBool(), roles.at(row) == 1);
        }
        QCOMPARE(got, roles);

        model.removeMemberByAccount(QString::fromLatin1(Bob));
        // Removing an account that is not listed must leave the other rows alone.
        model.removeMemberByAccount(QStringLiteral("+375299999999"));
        QCOMPARE(accounts(model), (QStringList{Me, Carol}));
        // Carol moves up from row 2 to row 1 once Bob is gone. An account that is not listed gives
        // -1.
        QCOMPARE(model.rowOfAccount(QString::fromLatin1(Carol)), 1);
        QCOMPARE(model.rowOfAccount(QString::fromLatin1(Bob)), -1);
    }

    // A directory pick becomes a participant record and is read back as one.
    void directoryEntries_data()
    {
        QTest::addColumn<QString>("person");
        // Words that directoryEntries turns into the flags of the pick, optionally followed by a
        // number starting with a plus sign.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("number");   // empty: no participant
        QTest::addColumn<QString>("name");
        QTest::newRow("primary number, remark name") << QString::fromLatin1(Bob) << QStringLiteral("primary") << QString::fromLatin1(Bob)
                                                     << QStringLiteral("Bobby");
        // With both flags set the primary number wins, and still only one participant is made.
        QTest::newRow("primary before mobile") << QString::fromLatin1(Bob) << QStringLiteral("primary mobile") << QString::fromLatin1(Bob)
                                               << QStringLiteral("Bobby");
        QTest::newRow("mobile, no remark name") << QString::fromLatin1(Carol) << QStringLiteral("mobile") << QStringLiteral("+375331000003")
                                                << QStringLiteral("Carol");
        QTest::newRow("company") << QString::fromLatin1(Carol) << QStringLiteral("company") << QStringLiteral("017-2000003")
                                 << QStringLiteral("Carol");
        // The other number does not count as a way to join, so a pick with only that flag adds
        // nobody.
        QTest::newRow("only the other number") << QString::fromLatin1(Carol) << QStringLiteral("other") << QString() << QString();
        QTest::newRow("nothing chosen") << QString::fromLatin1(Carol) << QString() << QString() << QString();
        // The picker's chosen table ticks a directory person with the number it shows.
        QTest::newRow("ticked with its number") << QString::fromLatin1(Carol) << QStringLiteral("ticked +375291000077")
                                                << QStringLiteral("+375291000077") << QStringLiteral("Carol");
        // A tick without a number falls back to the person's account number.
        QTest::newRow("ticked without a number") << QString::fromLatin1(Bob) << QStringLiteral("ticked") << QString::fromLatin1(Bob)
                                                 << QStringLiteral("Bobby");
        // The mobile flag decides here, so the number that came with the tick is ignored.
        QTest::newRow("a chosen flag before the tick") << QString::fromLatin1(Carol) << QStringLiteral("ticked mobile +375291000077")
                                                       << QStringLiteral("+375331000003") << QStringLiteral("Carol");
        // A number alone is not a choice: without the tick or a flag nobody is added.
        QTest::newRow("unticked") << QString::fromLatin1(Carol) << QStringLiteral("+375291000077") << QString() << QString();
    }

    void directoryEntries()
    {
        QFETCH(QString, person);
        QFETCH(QString, chosen);
        QFETCH(QString, number);
        QFETCH(QString, name);
        KQ_Model_EtpContactData pick = entry(person);
        // None of the words is part of another, so a plain contains is enough to tell them apart.
        pick.primaryChosen = chosen.contains(QLatin1String("primary"));
        pick.mobileChosen = chosen.contains(QLatin1String("mobile"));
        pick.companyChosen = chosen.contains(QLatin1String("company"));
        pick.otherChosen = chosen.contains(QLatin1String("other"));
        pick.checked = chosen.contains(QLatin1String("ticked"));
        // Takes everything after the first plus sign and puts the sign back, since section drops
        // it: "ticked +375291000077" gives +375291000077. Without a plus sign the chosen number
        // stays empty.
        pick.chosenNumber = chosen.section(QLatin1Char('+'), 1).isEmpty() ? QString() : QLatin1Char('+') + chosen.section(QLatin1Char('+'), 1);
        KQ_Model_MeetingMemberModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The same pick is passed twice, so the single participant expected below also shows that
        // a number is not added a second time.
        model.addContactMembers({pick, pick});
        QList<XS_MeetingManagePartInfo> parts;
        model.partInfos(parts);
        // An empty expected number stands for a pick that adds nobody, so there is no record left
        // to compare.
        if (number.isEmpty()) {
            QCOMPARE(parts.size(), 0);
            return;
        }
        QCOMPARE(parts.size(), 1);
        const XS_MeetingManagePartInfo& p = parts.first();
        QCOMPARE(p.number, number);
        QCOMPARE(p.name, name);
        // Whichever number was chosen, the service number and email still come from the directory
        // entry.
        QCOMPARE(p.serviceNumber, pick.contactData.serviceNumber);
        QCOMPARE(p.email, pick.contactData.email);
        // A person picked from the directory joins as an ordinary member, not as chair.
        QCOMPARE(p.role, 0);
    }
};

KQ_TEST_MAIN(TestMeetingModel)
#include "tst_meetingmodel.moc"
