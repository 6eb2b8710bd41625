// The chat window's input tools on the local backend: ten chat windows open, each with its
// emoticon picker running every animation (hidden pages too), measured for CPU while the client
// sits idle and for resident memory; and the fast-reply list with 500 own replies (building it,
// adding one, memory). Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <ctime>

#include "imparam.h"
#include "kq_benchchats.h"
#include "kq_benchloop.h"
#include "kq_benchmemory.h"
#include "kq_im.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wfaceexpress.h"
#include "kq_im_wfastreplylist.h"
#include "kq_im_wimwidget.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

namespace {

const int kWindows = 10;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    return QStringLiteral("+37529%1").arg(3000000 + n);
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    for (int n = 0; n < kWindows; ++n) {
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("联系人 %1").arg(n)}});
        accounts.append(QJsonObject{{"account", accountOf(n)}, {"password", "pw"}});
    }
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", accounts},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU used while the event loop runs for that long with nothing else to do, in percent of one core.
double idleCpu(int ms)
{
    const double cpu = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuSeconds() - cpu) / (double(clock.elapsed()) / 1000.0);
}

void benchIdleWindows()
{
    const double bare = idleCpu(3000);
    // Ten windows of their own, as with merging off.
    KQ_Model_UISetting::getInstance()->setMergeImWidget(false);
    const long rssBefore = rssKiB();
    const QSharedPointer<KQ_IM_IMWidgetMgr> registry = KQ_IM_IMWidgetMgr::getInstance();
    QElapsedTimer clock;
    clock.start();
    int faces = 0;
    for (int n = 0; n < kWindows; ++n) {
        IMParam param;
        param.id = accountOf(n);
        KQ_IM_WIMWidget* window = registry->showImWidget(&param);
        faces += window ? window->faceExpress()->faceCount() : 0;
    }
    drainAnswers("chattools");
    std::printf("chattools: %d chat windows opened in %.0f ms, %d emoticon animations running\n", kWindows,
                clock.nsecsElapsed() / 1e6, faces);
    std::printf("chattools: resident memory %ld KiB before, %ld KiB with %d windows (+%.0f KiB each)\n", rssBefore, rssKiB(),
                kWindows, double(rssKiB() - rssBefore) / kWindows);
    std::printf("chattools: idle CPU %.1f %% of a core without windows, %.1f %% with %d windows (pickers hidden)\n", bare,
                idleCpu(5000), kWindows);
    // One picker open as the user would have it.
    registry->imWidgets().first()->slotDoAction(12);
    std::printf("chattools: idle CPU %.1f %% of a core with one picker open\n", idleCpu(5000));
    registry->slotCloseAll();
    drainAnswers("chattools");
}

void benchReplyList()
{
    QStringList replies;
    for (int n = 0; n < 500; ++n)
        replies << QStringLiteral("自定义回复 %1：稍后联系").arg(n, 3, 10, QLatin1Char('0'));
    KQ_Model_UISetting::getInstance()->setCustomReplyList(replies);
    const long rssBefore = rssKiB();
    QElapsedTimer clock;
    clock.start();
    auto* list = new KQ_IM_WFastReplyList(nullptr);
    list->show();
    QCoreApplication::processEvents();
    const double built = clock.nsecsElapsed() / 1e6;
    const long rss = rssKiB() - rssBefore;
    clock.start();
    list->slotAddAction(QStringLiteral("one more"));
    QCoreApplication::processEvents();
    std::printf("chattools: fast-reply list with 500 own replies: shown in %.1f ms (+%ld KiB), one addition stored and laid "
                "out in %.1f ms\n",
                built, rss, clock.nsecsElapsed() / 1e6);
    delete list;
    KQ_Model_UISetting::getInstance()->setCustomReplyList({});
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (!signedInWithChats("chattools", worldJson(), kMe, 20000))
        return 1;
    benchIdleWindows();
    benchReplyList();
    KqLocalSession::stop();
    return 0;
}
