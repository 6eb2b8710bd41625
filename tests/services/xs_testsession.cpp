#include "xs_testsession.h"

#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_om.h"
#include "xs_presence.h"
#include "xs_testworld.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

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
    for (int n = 10; n <= 50; ++n)
        people.append(person(QStringLiteral("+3752910000%1").arg(n), "D11", QStringLiteral("Person %1").arg(n)));
    people.append(QJsonObject{{"dept", "D1"}, {"name", "Front desk"}, {"companyNumber", "017-1000000"}});
    people.append(QJsonObject{{"account", "+375330000001"}, {"name", "Pat Partner"}, {"enterprise", "Partner Co"}});

    auto group = [](const QString& id, const QString& number, const QString& name, const QString& admin, int policy, int max,
                    const QStringList& members) {
        QJsonArray list;
        for (const QString& m : members)
            list.append(QJsonObject{{"account", m}});
        return QJsonObject{{"groupId", id}, {"number", number}, {"name", name}, {"admin", admin}, {"joinPolicy", policy},
                           {"maxMembers", max}, {"members", list}};
    };
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}, {"ownedGroupLimit", 2}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}},
                                   QJsonObject{{"id", "D11"}, {"parent", "D1"}, {"name", "Sales East"}},
                                   QJsonObject{{"id", "D2"}, {"parent", "ROOT"}, {"name", "Labs"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", Alice}, {"password", "alice-pw"}, {"loginKind", "CorpAdminLogin"}},
                                QJsonObject{{"account", Bob}, {"password", "bob-pw"}}, QJsonObject{{"account", Carol}, {"password", "carol-pw"}},
                                QJsonObject{{"account", Dave}, {"password", "dave-pw"}, {"locked", true}}}},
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
    return QJsonDocument(root).toJson();
}

QString start(const QString& worldFile)
{
    XS_LocalControl::instance()->reset();
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
    XS_LoginFactory::destroy();
    XS_PresenceFactory::destroy();
    XS_ContactFactory::destroy();
    XS_OmFactory::destroy();
    XS_LocalBackend::instance()->setCountryCode(QString());
    XS_LocalBackend::instance()->closeWorld();
    XS_LocalControl::instance()->reset();
    const QString dir = XsTest::freshDataDir();
    const QString file = worldFile.isEmpty() ? XsTest::writeTempFile(QStringLiteral("world.json"), worldJson()) : worldFile;
    if (XsTest::startBase(dir, file) != 0 || XS_OmFactory::initial() != 0 || XS_LoginFactory::initial() != 0
        || XS_PresenceFactory::initial() != 0 || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0)
        return QString();
    return dir;
}

bool signIn(const QString& account, const QString& password)
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    if (!login)
        return false;
    QSignalSpy spy(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(account, password, 1, false, QString());
    if (!QTest::qWaitFor([&] { return spy.size() >= 2; }, 2000))
        return false;
    return spy.at(1).at(1).toInt() == EN_LOGIN_STATE_LOGGED_IN;
}

void drain()
{
    if (!QTest::qWaitFor([] { return XS_LocalControl::instance()->pending() == 0; }, 2000))
        qWarning("answers still pending");
    QCoreApplication::processEvents();
}

} // namespace XsSession
