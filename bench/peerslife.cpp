// The demo's scripted colleagues living beside a front desk's book of 50,000 contacts (one group of
// 40,000, ten of 1,000; one in a hundred with an account of the service, who chat and call):
// presence changes every half second, a hello and a call soon after the sign-in, for eight seconds. Prints how often they acted and the longest stop of the event loop
// meanwhile (each act picks a contact of the whole book). "peerslife N" runs another number of
// contacts. Plain lines.

#include <QApplication>
#include <QSignalSpy>

#include <cstdio>
#include <cstdlib>

#include "kq_benchcontactworld.h"
#include "kq_benchscript.h"
#include "kq_localsession.h"
#include "kq_testenv.h"
#include "xs_call.h"
#include "xs_im.h"
#include "xs_localpeers.h"
#include "xs_presence.h"

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    // The colleagues live in this process, at a bench's pace.
    qputenv("KQ_SCRIPTED_PEERS", "1");
    QApplication app(argc, argv);
    KqTest::registerBundles();
    const int contacts = argc >= 2 ? qMax(20, atoi(argv[1])) : 50000;
    XS_LocalPeers::Pace pace;
    pace.presenceMs = 500;
    pace.helloMs = 1000;
    pace.callMs = 2000;
    pace.ringMs = 1000;
    XS_LocalPeers::setPace(pace);
    const char* me = "+375290000001";
    QJsonObject world = benchContactWorldObject(me, benchFrontDeskGroups(contacts), false);
    // One contact in a hundred has an account of the service: they chat and call.
    QJsonArray accounts = world.value("accounts").toArray();
    for (int n = 0; n < contacts; n += 100)
        accounts.append(QJsonObject{{"account", benchContactAccount(n)}, {"password", "pw"}});
    world.insert("accounts", accounts);
    if (KqLocalSession::startServices(QJsonDocument(world).toJson(QJsonDocument::Compact), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(me), QStringLiteral("pw"), 600000)) {
        std::printf("peerslife: the services did not start\n");
        return 1;
    }
    QSignalSpy presence(XS_PresenceFactory::getService().data(), &XS_PresenceService::sigPresInfoChanged);
    QSignalSpy hello(XS_ImFactory::getService().data(), &XS_ImService::sigMessageArrived);
    QSignalSpy call(XS_CallFactory::getService().data(), &XS_CallService::sigCallArrived);
    QElapsedTimer clock;
    BenchScript script;
    script.phase(QStringLiteral("life"));
    script.act(QStringLiteral("signed in"), [&clock] { clock.start(); });
    script.waitFor(QStringLiteral("eight seconds"), [&clock] { return clock.elapsed() >= 8000; });
    script.run();
    const BenchScript::Stop stop = script.longestStop(QStringLiteral("life"));
    std::printf("peerslife: %d contacts, 8 s of the colleagues' life: %d presence changes, %d hello, %d call; longest stop %.0f ms "
                "[%.0f ms busy]\n",
                contacts, int(presence.size()), int(hello.size()), int(call.size()), stop.ms, stop.cpuMs);
    return 0;
}
