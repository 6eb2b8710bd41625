/*
 * Builds the small JSON world the meeting tests run against and brings up a signed-in session on
 * it. worldJson() starts from the frame KqLocalSession makes of people and accounts, then adds the
 * meeting settings, chats, conferences and templates on top. start() ends the previous session,
 * hands that JSON to the services, signs Alice in and takes the log last, so that a test begins
 * after the entries of the sign-in. longText() supplies predictable text both for the world and
 * for the values the tests expect.
 */
#include "kq_meetingworld.h"

#include "kq_localsession.h"
#include "xs_control.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace KqMeetingWorld {

QString longText(int n)
{
    QString text;
    // Runs through a to z and starts over: position 26 is "a" again, so 30 characters end in
    // "abcd". A shorter text is therefore a prefix of a longer one, which lets a test write a
    // 40-character subject cut to 30 as longText(30). Zero or a negative n gives an empty text.
    for (int i = 0; i < n; ++i)
        text.append(QChar(u'a' + i % 26));
    return text;
}

QByteArray worldJson()
{
    const auto person = [](const QString& account, const QString& name) { return QJsonObject{{"account", account}, {"dept", "D1"}, {"name", name}}; };
    // The password must stay the one start() signs in with.
    const auto account = [](const QString& acc) { return QJsonObject{{"account", acc}, {"password", "pw"}}; };
    QJsonArray people{person(Alice, "Alice"), person(Bob, "Bob"), person(Carol, "Carol"), person(Zed, "Zed")};
    QJsonArray accounts{account(Alice), account(Bob), account(Carol), account(Zed)};
    // Two-digit values keep these numbers as long as the four named ones: 10 gives +375290000110.
    // A value below 10 or above 99 would change the length.
    for (int n = 10; n < 50; ++n) {
        const QString acc = QStringLiteral("+3752900001%1").arg(n);
        people.append(person(acc, QStringLiteral("Person %1").arg(n)));
        accounts.append(account(acc));
    }
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    // toObject() gives a copy, so the changed object has to be put back into the root below; the
    // settings that worldFrame() wrote are kept.
    QJsonObject config = root.value("config").toObject();
    config.insert("meetingAccessNumber", "+375172990000");
    config.insert("meetingMediaTypes", QJsonArray{0, 1, 2, 4});
    root.insert("config", config);
    const auto part = [](const QString& number, int role) { return QJsonObject{{"number", number}, {"role", role}}; };
    // The chats list Alice among their members, while group G1 names her only as its admin. C4 has
    // a fixed date; the other conferences are placed relative to the current day.
    const QJsonObject more{
        {"presence", QJsonArray{QJsonObject{{"account", Bob}, {"status", 0}}, QJsonObject{{"account", Carol}, {"status", 1}},
                                QJsonObject{{"account", Zed}, {"status", 3}}}},
        {"contacts", QJsonArray{QJsonObject{{"owner", Alice},
                                            {"groups", QJsonArray{QJsonObject{{"name", "Friends"},
                                                                              {"members", QJsonArray{QJsonObject{{"account", Bob}, {"remarkName", "Bobby"}},
                                                                                                     QJsonObject{{"account", Carol}}}}}}}}}},
        {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Alice},
                                              {"members", QJsonArray{QJsonObject{{"account", Bob}}, QJsonObject{{"account", Carol}}}}}}},
        {"chats", QJsonArray{QJsonObject{{"owner", Alice}, {"chatId", "T5001"}, {"subject", "Weekend"}, {"chair", Alice},
                                         {"members", QJsonArray{Alice, Bob, Carol}}},
                             QJsonObject{{"owner", Alice}, {"chatId", "T5003"}, {"subject", "Pair"}, {"chair", Alice},
                                         {"members", QJsonArray{Alice, Bob}}},
                             QJsonObject{{"owner", Alice}, {"chatId", "T5004"}, {"subject", longText(40)}, {"chair", Alice},
                                         {"members", QJsonArray{Alice, Bob, Carol}}}}},
        {"conferences", QJsonArray{QJsonObject{{"conferenceId", "C1"}, {"owner", Alice}, {"subject", "Planning"}, {"time", "day+1 10:00"},
                                               {"duration", 60}, {"chairPassword", "135791"}, {"guestPassword", "246802"}, {"participants", QJsonArray{part(Alice, 1), part(Bob, 0)}}},
                                   QJsonObject{{"conferenceId", "C2"}, {"owner", Bob}, {"chairNumber", Bob}, {"subject", "Running"},
                                               {"time", "day+2 09:00"}, {"duration", 60}, {"state", 2},
                                               {"participants", QJsonArray{part(Bob, 1), part(Alice, 0)}}},
                                   QJsonObject{{"conferenceId", "C3"}, {"owner", Alice}, {"subject", "Retro"}, {"time", "day+3 15:00"},
                                               {"duration", 45}, {"participants", QJsonArray{part(Alice, 1), part(Bob, 0)}}},
                                   QJsonObject{{"conferenceId", "C4"}, {"owner", Alice}, {"subject", "Tagged0fxx1grr2T5001"},
                                               {"time", "2031-03-05T23:30:00"}, {"duration", 60}, {"participants", QJsonArray{part(Alice, 1)}}},
                                   QJsonObject{{"conferenceId", "C5"}, {"owner", Bob}, {"chairNumber", "+375290000110"},
                                               {"subject", "&lt;b&gt;bold&lt;/b&gt;"}, {"time", "day+4 22:00"}, {"duration", 90},
                                               {"participants", QJsonArray{part("+375290000110", 1), part(Alice, 0)}}}}},
        {"templates", QJsonArray{QJsonObject{{"owner", Alice}, {"id", 1}, {"name", "default"}, {"duration", 60}},
                                 QJsonObject{{"owner", Alice}, {"id", 2}, {"name", "Weekly"}, {"subject", "Weekly"}, {"duration", 90},
                                             {"attendeeCount", 5}, {"mediaType", 1}, {"participants", QJsonArray{part(Alice, 1), part(Bob, 0)}}}}},
    };
    // insert() replaces the value of a key that is already there, so a section named here takes
    // the place of the frame's section as a whole and is not merged with it.
    for (auto it = more.begin(); it != more.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QString start()
{
    // Comes first because a test may call start() again in the middle, as subjects() does, while
    // the earlier session is still up.
    KqLocalSession::stop();
    const QString dir = KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All);
    // With an empty directory the sign-in is not tried. Both failures give the same empty string,
    // so callers need to test only for that.
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Alice), QStringLiteral("pw")))
        return QString();
    KqLocalSession::drain();
    XS_LocalControl::instance()->takeLog();
    return dir;
}

} // namespace KqMeetingWorld
