/*
 * Builds a JSON world in memory, writes it to a temporary file and starts the base service on it,
 * so that a test can sign in against known accounts. The running session belongs to
 * KqLocalSession, and nothing is kept here between calls. start() has to come before signIn(); it
 * stops the previous session first, so it can be called again for a new world.
 */
#include "xs_testsession.h"

#include "kq_localsession.h"
#include "xs_localbackend.h"
#include "xs_testworld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace XsSession {

QByteArray worldJson()
{
    auto person = [](const QString& account, const QString& dept, const QString& name) {
        return QJsonObject{{"account", account}, {"dept", dept}, {"name", name}};
    };
    QJsonArray people;
    QJsonObject alice = person(Alice, "D1", "Alice");
    alice.insert("jobNumber", "E1");
    alice.insert("mobileNumber", "+375440000001");
    people.append(alice);
    people.append(person(Bob, "D11", "Bob"));
    people.append(person(Carol, "D2", "Carol"));
    people.append(person(Dave, "D2", "Dave"));
    // The numbers have two digits throughout, which keeps the accounts equally long: 10 gives
    // +375291000010 and 50 gives +375291000050, 41 people in all. They get no password entry
    // below.
    for (int n = 10; n <= 50; ++n)
        people.append(person(QStringLiteral("+3752910000%1").arg(n), "D11", QStringLiteral("Person %1").arg(n)));
    // person() would write an account key; this entry has to go without one to be reachable by
    // number only.
    people.append(QJsonObject{{"dept", "D1"}, {"name", "Front desk"}, {"companyNumber", "017-1000000"}});
    people.append(QJsonObject{{"account", "+375330000001"}, {"name", "Pat Partner"}, {"enterprise", "Partner Co"}});

    // The admin is passed apart from the members and is not added to the list. G5 has a maximum of
    // 2 and lists Carol alone, so it is full only when its admin Bob is counted too.
    auto group = [](const QString& id, const QString& number, const QString& name, const QString& admin, int policy, int max,
                    const QStringList& members) {
        QJsonArray list;
        for (const QString& m : members)
            list.append(QJsonObject{{"account", m}});
        return QJsonObject{{"groupId", id}, {"number", number}, {"name", name}, {"admin", admin}, {"joinPolicy", policy},
                           {"maxMembers", max}, {"members", list}};
    };
    QJsonObject root = KqLocalSession::worldFrame(
        people, QJsonArray{QJsonObject{{"account", Alice}, {"password", "alice-pw"}, {"loginKind", "CorpAdminLogin"}},
                           QJsonObject{{"account", Bob}, {"password", "bob-pw"}}, QJsonObject{{"account", Carol}, {"password", "carol-pw"}},
                           QJsonObject{{"account", Dave}, {"password", "dave-pw"}, {"locked", true}}});
    // toObject() returns a copy, so the changed object must be inserted again or the limit is
    // lost.
    QJsonObject config = root.value("config").toObject();
    config.insert("ownedGroupLimit", 2);
    root.insert("config", config);
    // Appending keeps the departments of the frame, among them D1, which D11 names as its parent.
    QJsonArray departments = root.value("departments").toArray();
    departments.append(QJsonObject{{"id", "D11"}, {"parent", "D1"}, {"name", "Sales East"}});
    departments.append(QJsonObject{{"id", "D2"}, {"parent", "ROOT"}, {"name", "Labs"}});
    root.insert("departments", departments);
    const QJsonObject more{
        {"presence", QJsonArray{QJsonObject{{"account", Bob}, {"status", 1}, {"signature", "busy day"}}}},
        {"contacts", QJsonArray{QJsonObject{{"owner", Alice},
                                            {"groups", QJsonArray{QJsonObject{{"name", "Friends"}, {"members", QJsonArray{QJsonObject{{"account", Bob}}}}},
                                                                  QJsonObject{{"name", "Work"}, {"members", QJsonArray{}}}}}}}},
        {"chatGroups", QJsonArray{group("G1", "101", "Team", Alice, 1, 4, {Bob}), group("G2", "102", "Open", Bob, 1, 3, {Carol}),
                                  group("G3", "103", "Closed", Bob, 2, 10, {}), group("G4", "104", "Verify", Bob, 0, 10, {}),
                                  group("G5", "105", "Full", Bob, 1, 2, {Carol})}},
        {"om", QJsonObject{{"upgrade", QJsonObject{{"force", 1}, {"version", "1.7.14.2"}, {"address", "https://dl.test.example/c.deb"}}},
                           {"portalUrl", "https://portal.test.example/"},
                           {"authToken", "dG9rZW4="},
                           {"uploadResult", 0}}},
    };
    // insert() replaces a value already stored under the same key, so these sections win over the
    // frame's.
    for (auto it = more.begin(); it != more.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson();
}

QString start(const QString& worldFile)
{
    KqLocalSession::stop();
    // A test may have set its own country code; the next world starts from the one it gives.
    XS_LocalBackend::instance()->setCountryCode(QString());
    // Without a file of its own, each start writes the world under a new unique name, so an
    // earlier run's file is not reused.
    const QString file = worldFile.isEmpty() ? XsTest::writeTempFile(QStringLiteral("world.json"), worldJson()) : worldFile;
    return KqLocalSession::startServicesOnFile(file, KqLocalSession::Services::Base);
}

bool signIn(const QString& account, const QString& password)
{
    return KqLocalSession::signIn(account, password);
}

void drain()
{
    KqLocalSession::drain();
}

} // namespace XsSession
