/*
 * Starts, drives and tears down the services over a local backend. The start functions feed into
 * one another: startServices writes the world file, startServicesOnFile picks a data directory,
 * and startServicesIn points the backend at the file and initialises the services. Then signIn
 * logs in, drain runs answers and queued events until quiet, and takeCalls and serviceLog tell
 * what was done. Services and control object are shared by the whole process, so what one test
 * starts stays for the next until stop is called.
 */
#include "kq_localsession.h"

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

namespace KqLocalSession {

QJsonObject worldFrame(const QJsonArray& people, const QJsonArray& accounts)
{
    return QJsonObject{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "test.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Acme"}}, QJsonObject{{"id", "D1"}, {"parent", "ROOT"}, {"name", "Sales"}}}},
        {"people", people},
        {"accounts", accounts},
    };
}

QByteArray oneAccountWorld()
{
    const QString account = QStringLiteral("+375291000001");
    return QJsonDocument(worldFrame({QJsonObject{{"account", account}, {"dept", "D1"}, {"name", "User"}}},
                                    {QJsonObject{{"account", account}, {"password", "pw123456"}}}))
        .toJson();
}

// Logs out while the login service still exists, then destroys the services, and only then closes
// the world. The control object is reset at both ends, so nothing that the teardown leaves in it
// reaches the next start.
void stop()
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
}

QString startServices(const QByteArray& worldJson, Services services)
{
    // A new UUID in the name keeps two starts under one temporary root from sharing a world file.
    const QString worldFile = KqTest::tempRoot() + QStringLiteral("/world-") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".json");
    QFile f(worldFile);
    if (!f.open(QIODevice::WriteOnly) || f.write(worldJson) != worldJson.size())
        return QString();
    f.close();
    return startServicesOnFile(worldFile, services);
}

QString startServicesOnFile(const QString& worldFile, Services services)
{
    return startServicesIn(KqTest::tempRoot() + QStringLiteral("/data-") + QUuid::createUuid().toString(QUuid::Id128), worldFile,
                           services);
}

QString startServicesIn(const QString& dir, const QString& worldFile, Services services)
{
    QDir().mkpath(dir);
    XS_LocalControl::instance()->setWorldFile(worldFile);

    XS_BaseInitData init;
    init.dataDir = dir;
    init.logFilePath = dir + QStringLiteral("/trelvane.log");
    init.version = QStringLiteral("V1.7.13.33-01010000");
    init.mode = 1;
    // The chain ends at the first service that returns non-zero; those initialised before it stay
    // up when the empty string is returned.
    if (XS_BaseService::initial(init) != 0 || XS_OmFactory::initial() != 0 || XS_LoginFactory::initial() != 0
        || XS_PresenceFactory::initial() != 0 || XS_ContactFactory::initial(QStringLiteral("新的分组")) != 0)
        return QString();
    if (services == Services::All
        && (XS_CallFactory::initial() != 0 || XS_MeetingFactory::initial() != 0 || XS_ImFactory::initial() != 0
            || XS_ConversationFactory::initial() != 0))
        return QString();
    return dir;
}

bool signIn(const QString& account, const QString& password, int timeoutMs)
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    if (!login)
        return false;
    // The spy is in place before login is called, so a state sent during the call is counted too.
    QSignalSpy states(login.data(), &XS_LoginService::sigUserStatusChanged);
    login->setCountryCode(QStringLiteral("+375"));
    login->login(account, password, 1, false, QString());
    // The second state change decides: a first one alone runs into the timeout, and a third is not
    // looked at.
    return QTest::qWaitFor([&] { return states.size() >= 2; }, timeoutMs) && states.at(1).at(1).toInt() == EN_LOGIN_STATE_LOGGED_IN;
}

bool waitForLoginState(const QSignalSpy& states, int state)
{
    // Takes the newest state, not a fixed position, since the spy may hold earlier changes.
    return QTest::qWaitFor([&] { return !states.isEmpty() && states.last().at(1).toInt() == state; }, 3000);
}

namespace {

// Counts the events the objects of the GUI thread are sent while it is installed.
class SentEvents : public QObject
{
public:
    SentEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~SentEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        // False lets the event go on to its receiver.
        return false;
    }
};

} // namespace

void drain(int timeoutMs)
{
    // An answer's receivers may hear it through a queued connection and ask the backend again only
    // when their slot runs: the backend is quiet once no answer is pending after a pass that found
    // no posted event left, not at the first moment no answer is pending (a fixed number of passes
    // then ends inside such a chain, at a step that depends on how busy the machine is).
    const SentEvents sent;
    for (int round = 0;; ++round) {
        if (!QTest::qWaitFor([] { return XS_LocalControl::instance()->pending() == 0; }, timeoutMs)) {
            qWarning("answers still pending");
            break;
        }
        // If the count is 40 here and one queued call is then delivered, it becomes 41 and another
        // round follows, since that slot may have asked the backend again.
        const int before = sent.count;
        QCoreApplication::sendPostedEvents();
        if (sent.count == before && XS_LocalControl::instance()->pending() == 0)
            break;
        // Answers and events that keep calling for each other are a loop, not a chain.
        if (round == 100) {
            // Rounds count from 0, so this is reached in the 101st.
            qWarning("the backend's answers and the events they post do not end");
            break;
        }
    }
    QCoreApplication::processEvents();
}

QString serviceLog(const QString& dataDir)
{
    QFile f(dataDir + QStringLiteral("/trelvane.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QList<QVariantList> takeCalls(const QString& op)
{
    // takeLog empties the whole log, so entries of other operations are dropped here: a second
    // call for another op right after this one finds none of them.
    QList<QVariantList> calls;
    for (const XS_LocalControl::LogEntry& e : XS_LocalControl::instance()->takeLog())
        if (e.op == op)
            calls.append(e.args);
    return calls;
}

} // namespace KqLocalSession
