/*
 * Builds the JSON world for the conference and history tests and starts a signed-in session on it.
 * world() lays out a fixed cast, contact groups and chats, then puts the caller's top-level lists
 * over them; part() makes participant records for such lists. start() takes the bytes, ends the
 * previous session, signs Me in and empties the log, after which drain() and calls() serve the
 * test.
 */
#include "kq_meetinghistoryworld.h"

#include "kq_localsession.h"
#include "xs_control.h"

#include <QJsonDocument>

namespace KqMeetingWorld {

namespace {

// The entries of more are inserted last, so they add keys such as "email" and would also replace
// "name" or "dept" if they gave them.
QJsonObject person(const QString& account, const QString& name, const QJsonObject& more = QJsonObject())
{
    QJsonObject p{{"account", account}, {"name", name}, {"dept", "D1"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

} // namespace

QJsonObject part(const QString& number, int role)
{
    return QJsonObject{{"number", number}, {"role", role}};
}

QByteArray world(const QJsonObject& extra)
{
    const QJsonArray people{
        person(Me, "Me", {{"email", "me@test.example"}}),
        person(Bob, "Bob", {{"mobileNumber", "+375331000002"}, {"companyNumber", "017-2000002"}, {"email", "bob@test.example"}}),
        person(Carol, "Carol", {{"mobileNumber", "+375331000003"}, {"companyNumber", "017-2000003"}, {"email", "carol@test.example"}}),
        person(Zed, "Zed"),
    };
    // Carol is in two groups, "family" has no members, and the names are unsorted and differ in
    // case. Bob alone carries a remark name.
    const QJsonArray groups{
        QJsonObject{{"name", "Work"}, {"members", QJsonArray{QJsonObject{{"account", Carol}}}}},
        QJsonObject{{"name", "family"}, {"members", QJsonArray{}}},
        QJsonObject{{"name", "Friends"},
                    {"members", QJsonArray{QJsonObject{{"account", Bob}, {"remarkName", "Bobby"}}, QJsonObject{{"account", Carol}}}}},
    };
    QJsonArray accounts;
    for (const char* account : {Me, Bob, Carol, Zed})
        accounts.append(QJsonObject{{"account", account}, {"password", Password}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    // Bob has presence status 0 and Zed 1, while Carol has no entry. T5002 is marked isMember
    // false and does not list Me among its members.
    const QJsonObject more{
        {"presence", QJsonArray{QJsonObject{{"account", Bob}, {"status", 0}}, QJsonObject{{"account", Zed}, {"status", 1}}}},
        {"contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", groups}}}},
        {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                              {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}}},
        {"chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", "T5001"}, {"subject", "Weekend"}, {"chair", Me},
                                         {"members", QJsonArray{Me, Bob, Carol}}},
                             QJsonObject{{"owner", Me}, {"chatId", "T5002"}, {"subject", "Old days"}, {"chair", Bob}, {"isMember", false},
                                         {"members", QJsonArray{Bob, Carol}}}}},
    };
    // The lists given replace those above.
    for (const QJsonObject& lists : {more, extra}) {
        // extra comes second, and insert() replaces the value of a key that exists. A "chats"
        // array in extra therefore removes both T5001 and T5002 rather than joining them.
        for (auto it = lists.begin(); it != lists.end(); ++it)
            root.insert(it.key(), it.value());
    }
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QString start(const QByteArray& worldJson)
{
    KqLocalSession::stop();
    const QString dir = KqLocalSession::startServices(worldJson, KqLocalSession::Services::All);
    if (dir.isEmpty() || !KqLocalSession::signIn(QString::fromLatin1(Me), QString::fromLatin1(Password)))
        return QString();
    // Queued answers from the sign-in are delivered first and the log is emptied second, so
    // calls() starts with what the test itself causes.
    drain();
    XS_LocalControl::instance()->takeLog();
    return dir;
}

void drain()
{
    KqLocalSession::drain();
}

QList<QVariantList> calls(const QString& op)
{
    return KqLocalSession::takeCalls(op);
}

} // namespace KqMeetingWorld
