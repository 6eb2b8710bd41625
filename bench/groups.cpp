// The groups on the local backend: the groups tab of a user in 100 groups of 200 members each
// (the members' presence known), and the detail window's member page of a 1,000-member group.
// - the time to build the tab's list with its rows and paint it;
// - the cost of one presence change of a person who is in every group (each row recounts);
// - the time to fill the member page of the large group, and the heap it keeps.
// The world is made here, in a temporary data folder. Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdio>

#include "kq_benchmemory.h"
#include "kq_group.h"
#include "kq_group_groupitemwidget.h"
#include "kq_group_wgroupdetailwidget.h"
#include "kq_group_wgroupview.h"
#include "kq_localsession.h"
#include "kq_model_groupmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_control.h"
#include "xs_group.h"

namespace {

const int kGroups = 100;
const int kMembers = 200;
const int kBigGroup = 1000;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    return QStringLiteral("+37533%1").arg(n, 7, 10, QLatin1Char('0'));
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}, {"mobileNumber", kMe}}};
    QJsonArray presence;
    for (int n = 0; n < kBigGroup; ++n) {
        const QString account = accountOf(n);
        people.append(QJsonObject{{"account", account}, {"name", QStringLiteral("Staff %1").arg(n)}, {"mobileNumber", account}, {"department", "Bench"}});
        presence.append(QJsonObject{{"account", account}, {"status", QJsonArray{0, 1, 2, 4}.at(n % 4)}});
    }
    QJsonArray groups;
    for (int g = 0; g < kGroups; ++g) {
        // Person 0 is in every group; the others in turn.
        QJsonArray members{QJsonObject{{"account", kMe}}, QJsonObject{{"account", accountOf(0)}}};
        for (int m = 1; m < kMembers - 1; ++m)
            members.append(QJsonObject{{"account", accountOf(1 + (g * 7 + m) % (kBigGroup - 1))}});
        groups.append(QJsonObject{{"groupId", QStringLiteral("G%1").arg(g)}, {"number", QString::number(1000 + g)},
                                  {"name", QStringLiteral("Group %1").arg(g)}, {"admin", g % 2 ? accountOf(0) : QString::fromLatin1(kMe)},
                                  {"joinPolicy", 1}, {"maxMembers", 2000}, {"members", members}});
    }
    QJsonArray big{QJsonObject{{"account", kMe}}};
    for (int n = 0; n < kBigGroup - 1; ++n)
        big.append(QJsonObject{{"account", accountOf(n)}});
    groups.append(QJsonObject{{"groupId", "BIG"}, {"number", "9999"}, {"name", "Everyone"}, {"admin", kMe}, {"joinPolicy", 1}, {"maxMembers", 2000},
                              {"members", big}});
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}}},
        {"presence", presence},
        {"chatGroups", groups},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    QElapsedTimer clock;
    clock.start();
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 60000)) {
        std::printf("groups: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    KQ_Group::getInstance();
    std::printf("groups: world of %d groups of %d members and one of %d, signed in: %lld ms\n", kGroups, kMembers, kBigGroup, clock.elapsed());

    // The tab's list, as the factory builds it.
    clock.restart();
    KQ_Model_GroupModel model;
    KQ_Group_WGroupView view;
    view.setModel(&model);
    model.init();
    view.resize(300, 700);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    view.viewport()->repaint();
    std::printf("groups: tab of %d rows built and painted in %.1f ms\n", model.rowCount(), clock.nsecsElapsed() / 1e6);

    // One presence change of the person in every group.
    auto* first = qobject_cast<KQ_Group_GroupItemWidget*>(view.indexWidget(model.index(0, 0)));
    const int rounds = 20;
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString before = first ? first->nameToolTip() : QString();
        clock.restart();
        XS_LocalControl::instance()->setPresence(accountOf(0), round % 2 ? 0 : 4);
        QElapsedTimer wait;
        wait.start();
        while (first && first->nameToolTip() == before && wait.elapsed() < 5000)
            QCoreApplication::processEvents();
        KqLocalSession::drain();
        total += clock.nsecsElapsed() / 1e6;
    }
    std::printf("groups: one presence change seen by %d rows: %.2f ms on average (%d changes, delivery included)\n", kGroups, total / rounds,
                rounds);

    // The member page of the large group.
    const long heapBefore = heapKiB();
    clock.restart();
    auto* window = new KQ_Group_WGroupDetailWidget(XS_GroupFactory::getService()->getGroup("BIG"));
    window->show();
    window->slottoShowMemberTab();
    QCoreApplication::processEvents();
    window->repaint();
    std::printf("groups: member page of %d members filled and painted in %.1f ms, heap +%.1f MiB\n", kBigGroup, clock.nsecsElapsed() / 1e6,
                (heapKiB() - heapBefore) / 1024.0);
    delete window;
    KqLocalSession::stop();
    return 0;
}
