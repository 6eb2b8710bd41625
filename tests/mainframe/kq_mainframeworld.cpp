#include "kq_mainframeworld.h"

#include "kq_common_instancemgr.h"
#include "kq_common_sharedobject.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_base.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_login.h"
#include "xs_om.h"
#include "xs_presence.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace KqMainFrameWorld {

QJsonObject person(const QString& account, const QString& name, const QString& serviceNumber)
{
    QJsonObject p{{"account", account}, {"name", name}, {"dept", "D1"}};
    if (!serviceNumber.isEmpty())
        p.insert("serviceNumber", serviceNumber);
    return p;
}

QByteArray world(const QJsonArray& people, const QJsonArray& contactGroups, const QJsonArray& presence)
{
    QJsonArray everyone{person(Me, "Me Person")};
    for (const QJsonValue& p : people)
        everyone.append(p);
    QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}}}},
        {"people", everyone},
        {"accounts", QJsonArray{QJsonObject{{"account", Me}, {"password", Password}}}},
        {"presence", presence},
    };
    if (!contactGroups.isEmpty())
        root.insert("contacts", QJsonArray{QJsonObject{{"owner", Me}, {"groups", contactGroups}}});
    return QJsonDocument(root).toJson();
}

bool start(const QByteArray& worldJson)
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
        return false;
    f.close();

    XS_BaseInitData init;
    init.dataDir = dir;
    init.logFilePath = dir + QStringLiteral("/trelvane.log");
    init.version = QStringLiteral("V1.7.13.33-01010000");
    init.mode = 1;
    control->setWorldFile(worldFile);
    if (XS_BaseService::initial(init) != 0 || XS_OmFactory::initial() != 0 || XS_LoginFactory::initial() != 0
        || XS_PresenceFactory::initial() != 0 || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0)
        return false;

    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(QString::fromLatin1(Me), QString::fromLatin1(Password), 1, false, QString());
    if (!QTest::qWaitFor([&] { return states.size() >= 2; }, 2000) || states.at(1).at(1).toInt() != EN_LOGIN_STATE_LOGGED_IN)
        return false;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(Me));
    drain();
    control->takeLog();
    return true;
}

void drain()
{
    if (!QTest::qWaitFor([] { return XS_LocalControl::instance()->pending() == 0; }, 2000))
        qWarning("answers still pending");
    QCoreApplication::processEvents();
}

QList<QVariantList> takeCalls(const QString& op)
{
    QList<QVariantList> calls;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
        if (e.op == op)
            calls.append(e.args);
    return calls;
}

} // namespace KqMainFrameWorld

KqFakeMainFrame* KqFakeMainFrame::install()
{
    if (const QSharedPointer<QObject> found = KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_MainFrame")))
        return qobject_cast<KqFakeMainFrame*>(found.data());
    auto* fake = new KqFakeMainFrame;
    KQ_Common_InstanceMgr::registerInstance(QStringLiteral("KQ_MainFrame"), kqSharedObject(fake));
    return fake;
}
