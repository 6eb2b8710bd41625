#include "kq_contactmodelworld.h"

#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace KqContactWorld {

QJsonObject person(const QString& account, const QString& name)
{
    return QJsonObject{{"account", account}, {"name", name}, {"dept", "D1"}};
}

QByteArray world(const QJsonArray& people, const QJsonArray& contactGroups, const QJsonArray& presence, const QJsonArray& chatGroups,
                 int ownedGroupLimit)
{
    QJsonArray everyone{person(Me, "Me")};
    for (const QJsonValue& p : people)
        everyone.append(p);
    QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}, {"ownedGroupLimit", ownedGroupLimit}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}}}},
        {"people", everyone},
        {"accounts", QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}}},
        {"presence", presence},
        {"chatGroups", chatGroups},
    };
    if (!contactGroups.isEmpty())
        root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", contactGroups}}});
    return QJsonDocument(root).toJson();
}

QJsonObject chatGroup(const QString& id, const QString& number, const QString& name, const QString& admin, int policy,
                      const QJsonArray& members, int maxMembers)
{
    QJsonArray list;
    for (const QJsonValue& m : members)
        list.append(m.isObject() ? m : QJsonValue(QJsonObject{{"account", m.toString()}}));
    return QJsonObject{{"groupId", id}, {"number", number}, {"name", name},           {"admin", admin},
                       {"joinPolicy", policy}, {"maxMembers", maxMembers}, {"members", list}};
}

QString start(const QByteArray& worldJson)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    control->reset();
    if (const XS_LoginServiceSP login = XS_LoginFactory::getService())
        login->logout();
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
        || XS_PresenceFactory::initial() != 0 || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0)
        return QString();

    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(QString::fromLatin1(Me), QString::fromLatin1(Password), 1, false, QString());
    if (!QTest::qWaitFor([&] { return states.size() >= 2; }, 2000) || states.at(1).at(1).toInt() != EN_LOGIN_STATE_LOGGED_IN)
        return QString();
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    drain();
    control->takeLog();
    return dir;
}

QString serviceLog(const QString& dataDir)
{
    QFile f(dataDir + QStringLiteral("/trelvane.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void drain()
{
    if (!QTest::qWaitFor([] { return XS_LocalControl::instance()->pending() == 0; }, 2000))
        qWarning("answers still pending");
    QCoreApplication::processEvents();
}

ModalWatcher::ModalWatcher(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start();
}

void ModalWatcher::poll()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    QStringList shown;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown.append(label->text());
    texts.append(shown.join(QLatin1Char('\n')));
    dialog->reject();
}

} // namespace KqContactWorld
