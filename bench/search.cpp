// The main search bar's result panel on the local backend (a directory of 20,000 people, 5,000 of
// them the user's personal contacts in 20 groups):
// - the local search, which runs on the GUI thread inside the text change: the time from the text
//   to its rows (and their row widgets) shown, for a keyword with one hit and one with 50;
// - a keyword that 2,000 directory people match and no contact does, paged to the end by
//   half-range scrolls: the time per page until the row widgets in view are in and painted, and
//   the memory the panel holds at the end.
// The world is made here, in a temporary data folder. Prints plain lines.
//
// Figures on the shared 8-core machine (RelWithDebInfo): a row widget made for every row as it
// arrived (as first built) against widgets only for the rows in view (the list's base):
//   a directory page, scroll to painted:   520 ms on average (growing with the rows)  ->  27 ms
//   2,000 directory rows:                  heap +217 MiB                              ->  +11.4 MiB

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "kq_benchmemory.h"
#include "kq_localsession.h"
#include "kq_model_searchmodel.h"
#include "kq_model_uisetting.h"
#include "kq_search.h"
#include "kq_search_searchviewfactory.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_testenv.h"

namespace {

const int kPeople = 20000;
const int kContacts = 5000;
const int kGroups = 20;
const int kMatches = 2000;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    return QStringLiteral("+37533%1").arg(n, 7, 10, QLatin1Char('0'));
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}, {"mobileNumber", kMe}}};
    QJsonArray presence;
    QJsonArray groups;
    QList<QJsonArray> members(kGroups);
    for (int n = 0; n < kPeople; ++n) {
        const QString account = accountOf(n);
        // The directory's matches are people no contact is; contacts are the first 5,000.
        QString name = QStringLiteral("Staff %1").arg(n, 6, 10, QLatin1Char('0'));
        if (n >= kContacts && (n - kContacts) < kMatches * 5 && (n - kContacts) % 5 == 0)
            name = QStringLiteral("Visitor %1").arg(n, 6, 10, QLatin1Char('0'));
        people.append(QJsonObject{{"account", account}, {"name", name}, {"jobNumber", QStringLiteral("S%1").arg(n, 6, 10, QLatin1Char('0'))},
                                  {"mobileNumber", account}, {"department", "Bench"}});
        if (n < kContacts) {
            members[n % kGroups].append(QJsonObject{{"account", account}});
            presence.append(QJsonObject{{"account", account}, {"status", QJsonArray{0, 1, 2, 4}.at(n % 4)}});
        }
    }
    for (int g = 0; g < kGroups; ++g)
        groups.append(QJsonObject{{"name", QStringLiteral("Group %1").arg(g, 2, 10, QLatin1Char('0'))}, {"members", members.at(g)}});
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}}},
        {"presence", presence},
        {"contacts", QJsonArray{QJsonObject{{"owner", kMe}, {"groups", groups}}}},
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
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 30000)) {
        std::printf("search: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    std::printf("search: world of %d people, %d of them contacts, signed in: %lld ms\n", kPeople, kContacts, clock.elapsed());

    KQ_Search::getInstance();
    auto* panel = qobject_cast<KQ_Search_WSearchCompsiteView*>(KQ_Search_SearchViewFactory::getInstance()->createCompsiteView(nullptr));
    panel->resize(300, 600);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel))
        return 1;
    KQ_Search_WSearchView* list = panel->searchView();
    auto* model = qobject_cast<KQ_Model_SearchModel*>(list->model());

    for (const QString& keyword : {QStringLiteral("Staff 001234"), QStringLiteral("Staff 0012")}) {
        // The first search reads the contacts once; measure the second of each.
        for (int round = 0; round < 2; ++round) {
            clock.restart();
            panel->slotSearchChange(keyword);
            list->createVisibleWidgets();
            list->viewport()->repaint();
            if (round == 1)
                std::printf("search: local search over %d contacts, \"%s\": %d rows shown in %.1f ms\n", kContacts, qPrintable(keyword),
                            model->rowCount(), clock.nsecsElapsed() / 1e6);
            panel->slotSearchChange(QStringLiteral("none at all"));
        }
    }

    // The directory: no contact matches "Visitor".
    panel->enterpriseTimer()->stop();
    const long heapStart = heapKiB();
    const long rssStart = rssKiB();
    QSignalSpy result(model, &KQ_Model_SearchModel::sigSearchResult);
    auto pageIn = [&] { return !result.isEmpty() && result.last().at(1).toInt() != SEARCH_STATE_RUNNING; };
    panel->slotSearchChange(QStringLiteral("Visitor"));
    result.clear();
    clock.restart();
    panel->slotSearchEnterprise();
    if (!QTest::qWaitFor(pageIn, 60000)) {
        std::printf("search: no first directory page\n");
        return 1;
    }
    list->createVisibleWidgets();
    list->viewport()->repaint();
    std::printf("search: directory, first page painted (%d rows): %.1f ms\n", model->rowCount(), clock.nsecsElapsed() / 1e6);
    QList<double> pages;
    QScrollBar* bar = list->verticalScrollBar();
    while (model->rowCount() < kMatches) {
        const int before = model->rowCount();
        if (!QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() < (bar->maximum() - bar->minimum()) / 2; }, 5000)) {
            std::printf("search: nothing to scroll after %d rows\n", before);
            return 1;
        }
        result.clear();
        clock.restart();
        bar->setValue((bar->maximum() - bar->minimum()) / 2);
        if (!QTest::qWaitFor(pageIn, 60000) || model->rowCount() == before) {
            std::printf("search: no page after %d rows\n", before);
            return 1;
        }
        list->createVisibleWidgets();
        list->viewport()->repaint();
        pages.append(clock.nsecsElapsed() / 1e6);
    }
    QList<double> sorted = pages;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (const double ms : pages)
        sum += ms;
    std::printf("search: directory, scroll to page with row widgets painted: %.1f ms on average, median %.1f ms, slowest %.1f ms "
                "(%lld pages)\n",
                sum / pages.size(), sorted.at(sorted.size() / 2), sorted.last(), qlonglong(pages.size()));
    std::printf("search: directory, %d rows (widgets for the rows in view): heap in use +%ld KiB, resident +%ld KiB\n", model->rowCount(),
                heapKiB() - heapStart, rssKiB() - rssStart);
    delete panel;
    return 0;
}
