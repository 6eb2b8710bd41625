#include "kq_meetinghistoryworld.h"

#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_call.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_conversation.h"
#include "xs_im.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_meeting.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace KqMeetingWorld {

namespace {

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
    const QJsonArray groups{
        QJsonObject{{"name", "Work"}, {"members", QJsonArray{QJsonObject{{"account", Carol}}}}},
        QJsonObject{{"name", "family"}, {"members", QJsonArray{}}},
        QJsonObject{{"name", "Friends"},
                    {"members", QJsonArray{QJsonObject{{"account", Bob}, {"remarkName", "Bobby"}}, QJsonObject{{"account", Carol}}}}},
    };
    QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}, QJsonObject{{"account", Bob}, {"password", Password}},
                                QJsonObject{{"account", Carol}, {"password", Password}}, QJsonObject{{"account", Zed}, {"password", Password}}}},
        {"presence", QJsonArray{QJsonObject{{"account", Bob}, {"status", 0}}, QJsonObject{{"account", Zed}, {"status", 1}}}},
        {"contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", groups}}}},
        {"chatGroups", QJsonArray{QJsonObject{{"groupId", "G1"}, {"number", "101"}, {"name", "Team"}, {"admin", Me},
                                              {"members", QJsonArray{QJsonObject{{"account", Bob}}}}}}},
        {"chats", QJsonArray{QJsonObject{{"owner", Me}, {"chatId", "T5001"}, {"subject", "Weekend"}, {"chair", Me},
                                         {"members", QJsonArray{Me, Bob, Carol}}},
                             QJsonObject{{"owner", Me}, {"chatId", "T5002"}, {"subject", "Old days"}, {"chair", Bob}, {"isMember", false},
                                         {"members", QJsonArray{Bob, Carol}}}}},
    };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        root.insert(it.key(), it.value());
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QString start(const QByteArray& worldJson)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->reset();
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
    XS_ConversationFactory::destroy();
    XS_ImFactory::destroy();
    XS_MeetingFactory::destroy();
    XS_CallFactory::destroy();
    XS_LoginFactory::destroy();
    XS_PresenceFactory::destroy();
    XS_ContactFactory::destroy();
    XS_OmFactory::destroy();
    XS_LocalBackend::instance()->closeWorld();
    control->reset();

    const QString tag = QUuid::createUuid().toString(QUuid::Id128);
    const QString dir = KqTest::tempRoot() + QStringLiteral("/data-") + tag;
    QDir().mkpath(dir);
    const QString worldFile = KqTest::tempRoot() + QStringLiteral("/world-") + tag + QStringLiteral(".json");
    QFile f(worldFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(worldJson) != worldJson.size())
        return QString();
    f.close();

    XS_BaseInitData init;
    init.dataDir = dir;
    init.logFilePath = dir + QStringLiteral("/trelvane.log");
    init.version = QStringLiteral("V1.7.13.33-01010000");
    init.mode = 1;
    control->setWorldFile(worldFile);
    if (XS_BaseService::initial(init) != 0 || XS_OmFactory::initial() != 0 || XS_LoginFactory::initial() != 0
        || XS_PresenceFactory::initial() != 0 || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0 || XS_CallFactory::initial() != 0
        || XS_MeetingFactory::initial() != 0 || XS_ImFactory::initial() != 0 || XS_ConversationFactory::initial() != 0)
        return QString();

    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(QString::fromLatin1(Me), QString::fromLatin1(Password), 1, false, QString());
    if (!QTest::qWaitFor([&] { return states.size() >= 2; }, 2000) || states.at(1).at(1).toInt() != EN_LOGIN_STATE_LOGGED_IN)
        return QString();
    drain();
    control->takeLog();
    return dir;
}

void drain()
{
    if (!QTest::qWaitFor([] { return XS_LocalControl::instance()->pending() == 0; }, 2000))
        qWarning("answers still pending");
    QCoreApplication::processEvents();
}

QList<QVariantList> calls(const QString& op)
{
    QList<QVariantList> out;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
        if (e.op == op)
            out.append(e.args);
    return out;
}

} // namespace KqMeetingWorld
