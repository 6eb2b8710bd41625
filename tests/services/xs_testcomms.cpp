/*
 * Gives communication tests a known starting point: a JSON world seen mostly from Alice's side,
 * and running services with a user signed in. start() writes that world to a file and builds
 * everything on it, while restart() brings the services up again over a data directory that
 * already exists. Both sign in only after the services are initialised, then drain and take the
 * control log before the test gets control. The remaining helpers act on the services and the
 * shared local control instance, so they need one of those two to have succeeded first.
 */
#include "xs_testcomms.h"

#include "kq_localsession.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"
#include "xs_testsession.h"
#include "xs_testworld.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace XsComms {

// Adds bulkMessages entries to Alice's chat with Zed on top of the fixed data; zero adds none.
// Tests depend on these exact names, ids and counts, so changing an entry can alter results far
// from here.
QByteArray worldJson(int bulkMessages)
{
    // Everyone built here lands in department D1, which the departments list below places under
    // ROOT.
    const auto person = [](const QString& account, const QString& name) { return QJsonObject{{"account", account}, {"dept", "D1"}, {"name", name}}; };
    const auto account = [](const QString& acc, const QString& pw) { return QJsonObject{{"account", acc}, {"password", pw}}; };
    // With chatKind 0 the chatId is the other person's account; with chatKind 1 it is a chat's id,
    // so T5001 has to match an entry under "chats".
    QJsonArray messages{
        QJsonObject{{"owner", Alice}, {"chatKind", 0}, {"chatId", Bob}, {"from", Bob}, {"time", "day-1 09:00"}, {"text", "morning"}},
        QJsonObject{{"owner", Alice}, {"chatKind", 1}, {"chatId", "T5001"}, {"from", Carol}, {"time", "day-1 10:00"}, {"text", "plans"}},
    };
    // Sixty consecutive messages share one minute, so time alone does not order them. For example,
    // i = 3725 gives hour 8 + 1 and minute 62 % 60, which is "day-3 09:02". The hour stays below
    // 24 only while i is under 57600.
    for (int i = 0; i < bulkMessages; ++i) {
        // Every third message, starting with i = 0, comes from Alice and the others from Zed. Each
        // 500th text also carries " 100%_off", whose % and _ are wildcards in an SQL LIKE pattern,
        // so a search has literal ones to find.
        messages.append(QJsonObject{{"owner", Alice},
                                    {"chatKind", 0},
                                    {"chatId", Zed},
                                    {"from", i % 3 ? Zed : Alice},
                                    {"time", QStringLiteral("day-3 %1:%2").arg(8 + i / 3600, 2, 10, QLatin1Char('0')).arg(i / 60 % 60, 2, 10, QLatin1Char('0'))},
                                    {"text", QStringLiteral("bulk %1%2").arg(i).arg(i % 500 == 0 ? QStringLiteral(" 100%_off") : QString())}});
    }
    // Forty more people who take messages, for the size limit of multi-party chats.
    QJsonArray people{person(Alice, "Alice"), person(Bob, "Bob"), person(Carol, "Carol"), person(Zed, "Zed"),
                      QJsonObject{{"dept", "D1"}, {"name", "Front desk"}, {"companyNumber", "017-1000000"}}};
    // Front desk has a number but no account, so it gets no entry here and nobody can sign in as
    // it. Alice's password must stay equal to the one start() uses.
    QJsonArray accounts{account(Alice, "alice-pw"), account(Bob, "bob-pw"), account(Carol, "carol-pw"), account(Zed, "zed-pw")};
    // Running from 10 to 49 keeps the suffix at two digits, so all forty numbers have the same
    // length and are distinct.
    for (int n = 10; n < 50; ++n) {
        const QString acc = QStringLiteral("+3752900001%1").arg(n);
        people.append(person(acc, QStringLiteral("Person %1").arg(n)));
        accounts.append(account(acc, QStringLiteral("pw")));
    }
    // Role 1 goes to the owner of each conference and template below, and role 0 to the other
    // participants.
    const auto part = [](const QString& number, int role) { return QJsonObject{{"number", number}, {"role", role}}; };
    // Sections refer to each other by account, group or chat id, so a renamed id must change
    // everywhere. The six calls cover types 0 to 5 once each, with zero duration for types 4 and
    // 5. Alice chairs T5001 and administers G1, while Bob has those parts in T5002 and G2, which
    // gives both sides of an ownership check. Conference C3 lists Alice and Bob as participants
    // but only Alice as attended.
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}, {"meetingAccessNumber", Access}, {"maxFileSizeKb", 64}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}}}},
        {"people", people},
        {"accounts", accounts},
        {"presence", QJsonArray{QJsonObject{{"account", Bob}, {"status", 0}}, QJsonObject{{"account", Carol}, {"status", 1}}}},
        {"contacts", QJsonArray{QJsonObject{
                         {"owner", Alice},
                         {"groups", QJsonArray{QJsonObject{{"name", "Friends"},
                                                           {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}},
                                                                                  QJsonObject{{"name", "Plumber"}, {"mobileNumber", "+375447777777"}}}}}}}}}},
        {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Alice},
                                              {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}}}}},
                                  QJsonObject{{"groupId", "G2"}, {"number", "102"}, {"name", "Other"}, {"admin", Bob},
                                              {"members", QJsonArray{QJsonObject{{"account", Carol}}}}}}},
        {"chats", QJsonArray{QJsonObject{{"owner", Alice}, {"chatId", "T5001"}, {"subject", "Weekend"}, {"chair", Alice},
                                         {"members", QJsonArray{Alice, Bob, Carol}}},
                             QJsonObject{{"owner", Alice}, {"chatId", "T5002"}, {"subject", "Bob's plans"}, {"chair", Bob},
                                         {"members", QJsonArray{Alice, Bob, Carol}}}}},
        {"messages", messages},
        {"systemMessages", QJsonArray{QJsonObject{{"owner", Alice}, {"systemType", 0}, {"content", "maintenance tonight"}, {"time", "day-1 18:00"}}}},
        {"calls", QJsonArray{QJsonObject{{"owner", Alice}, {"number", Bob}, {"account", Bob}, {"time", "day-1 09:30"}, {"duration", 60}, {"type", 1}},
                             QJsonObject{{"owner", Alice}, {"number", Carol}, {"account", Carol}, {"time", "day-1 11:00"}, {"duration", 0}, {"type", 4}},
                             QJsonObject{{"owner", Alice}, {"number", Bob}, {"account", Bob}, {"time", "day-2 08:00"}, {"duration", 30}, {"type", 0}},
                             QJsonObject{{"owner", Alice}, {"number", "017-1000000"}, {"name", "Front desk"}, {"time", "day-2 12:00"}, {"duration", 90}, {"type", 2}},
                             QJsonObject{{"owner", Alice}, {"number", Zed}, {"account", Zed}, {"time", "day-3 12:00"}, {"duration", 10}, {"type", 3}},
                             QJsonObject{{"owner", Alice}, {"number", Zed}, {"account", Zed}, {"time", "day-4 12:00"}, {"duration", 0}, {"type", 5}}}},
        {"conferences", QJsonArray{QJsonObject{{"conferenceId", "C1"}, {"owner", Alice}, {"subject", "Planning"}, {"time", "day+1 10:00"},
                                               {"duration", 60}, {"chairPassword", "111111"}, {"guestPassword", "222222"},
                                               {"participants", QJsonArray{part(Alice, 1), part(Bob, 0), part(Carol, 0)}}},
                                   QJsonObject{{"conferenceId", "C2"}, {"owner", Bob}, {"subject", "Review"}, {"time", "day+2 09:00"}, {"duration", 30},
                                               {"chairNumber", Bob}, {"chairPassword", "333333"}, {"guestPassword", "444444"},
                                               {"participants", QJsonArray{part(Bob, 1), part(Alice, 0)}}},
                                   QJsonObject{{"conferenceId", "C3"}, {"owner", Alice}, {"subject", "Retro"}, {"time", "day-2 15:00"}, {"duration", 45},
                                               {"state", 3}, {"participants", QJsonArray{part(Alice, 1), part(Bob, 0)}}, {"attended", QJsonArray{Alice}}}}},
        {"terminals", QJsonArray{QJsonObject{{"id", "R1"}, {"name", "Room one"}, {"number", "017-2910001"}},
                                 QJsonObject{{"id", "R2"}, {"name", "Room two"}, {"number", "017-2910002"}},
                                 QJsonObject{{"id", "R3"}, {"name", "Board room"}, {"number", "017-2910003"}}}},
        {"templates", QJsonArray{QJsonObject{{"owner", Alice}, {"id", 1}, {"name", "default"}, {"duration", 60}},
                                 QJsonObject{{"owner", Alice}, {"id", 2}, {"name", "Weekly"}, {"subject", "Weekly"}, {"duration", 30},
                                             {"participants", QJsonArray{part(Alice, 1), part(Bob, 0)}}}}},
        {"devices", QJsonObject{{"microphones", QJsonArray{"Built-in microphone", "Headset microphone"}},
                                {"speakers", QJsonArray{"Built-in speaker"}},
                                {"cameras", QJsonArray{QJsonObject{{"id", "cam0"}, {"name", "Camera"}}}}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Returns the data directory, which can later be handed to restart(), or an empty string as soon
// as any step fails.
QString start(int bulkMessages)
{
    // These four services are initialised again below, so instances left by an earlier test are
    // dropped before the new session starts.
    XS_CallFactory::destroy();
    XS_ConversationFactory::destroy();
    XS_ImFactory::destroy();
    XS_MeetingFactory::destroy();
    const QString dir = XsSession::start(XsTest::writeTempFile(QStringLiteral("comms.json"), worldJson(bulkMessages)));
    // The || chain stops at the first failure, so later services are not initialised after an
    // earlier one fails.
    if (dir.isEmpty() || XS_CallFactory::initial() != 0 || XS_MeetingFactory::initial() != 0 || XS_ImFactory::initial() != 0
        || XS_ConversationFactory::initial() != 0)
        return QString();
    if (!XsSession::signIn(QString::fromLatin1(Alice), QStringLiteral("alice-pw")))
        return QString();
    // Draining first lets events still queued from sign-in run, so what they log falls into the
    // log discarded here and not into the test's own.
    drain();
    XS_LocalControl::instance()->takeLog();
    return dir;
}

// Writes no world file, so what the test sees afterwards comes from dataDir. The account may
// differ from the one signed in before.
bool restart(const QString& dataDir, const QString& account, const QString& password)
{
    // Pending events are handled while the old session still exists, before it is stopped.
    drain();
    KqLocalSession::stop();
    // The base comes up on the directory first, and the four services that start() initialises
    // itself come last, in the same order as there.
    if (XsTest::startBase(dataDir) != 0 || XS_OmFactory::initial() != 0 || XS_LoginFactory::initial() != 0 || XS_PresenceFactory::initial() != 0
        || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0 || XS_CallFactory::initial() != 0 || XS_MeetingFactory::initial() != 0
        || XS_ImFactory::initial() != 0 || XS_ConversationFactory::initial() != 0)
        return false;
    if (!XsSession::signIn(account, password))
        return false;
    drain();
    XS_LocalControl::instance()->takeLog();
    return true;
}

// Returns null if the call cannot be made or does not connect within two seconds, so callers must
// check the result.
XS_CallCallSP connectedCall(const QString& peer)
{
    const XS_CallCallSP call = XS_CallFactory::getService()->makeAudioCall(peer, QString());
    if (!call)
        return {};
    // The spy has to exist before the peer answers. Its wait() counts only signals arriving while
    // it runs, so this relies on the connected signal coming through the event loop and not from
    // inside peerAnswer().
    QSignalSpy connected(call.data(), &XS_CallCall::sigCallConnected);
    XS_LocalControl::instance()->peerAnswer(call->getCallId(), 0);
    return connected.wait(2000) ? call : XS_CallCallSP();
}

// Takes the first search result, so it depends on the history query listing the newest call first.
// The search's own result is not checked: an empty list, for whatever reason, yields a
// default-constructed record.
XS_CallHistoryData newestCall()
{
    XS_CallHistorySearchConds conds;
    conds.kind = 4;
    QList<XS_CallHistoryData> out;
    ZELQ_ULONG total = 0;
    XS_CallFactory::getService()->getHistoryQuery()->search(conds, out, total);
    return out.isEmpty() ? XS_CallHistoryData() : out.first();
}

void drain()
{
    XsSession::drain();
}

} // namespace XsComms
