// The enterprise directory with 100,000 people on the local backend, searched for a keyword that
// matches everyone: the time from the keyword to the first page shown and to each next page, for
// the directory picker's table and for the search bar's drop-down, and the memory the models
// hold after 50 pages. "Shown" includes reading each new row's cells once, as a view does when it
// paints.
// The world is made here, in a temporary data folder. Prints plain lines.
//
// Figures on the shared 8-core machine (RelWithDebInfo), before and after the backend's directory
// index (people read once and kept until people or departments change):
//   the service alone, a page:            2515 ms on average  ->  1.4 ms median (413 ms for the first, which reads the people)
//   another keyword, first page:                    -          ->  6.0 ms
//   picker, keyword to first page shown:  2677 ms             ->  5.5 ms
//   picker, next page:                    3000 ms on average  ->  7.7 ms
//   search bar, keyword to first page:    2964 ms             ->  4.5 ms
//   search bar, next page:                3187 ms on average  ->  4.1 ms
//   heap the backend keeps for the index: about 19 MiB at 100,000 people
// and before and after the contact service kept the directory people's numbers by their keys:
//   a number lookup that is no account:   2960-3230 ms (a read of every person)  ->  0.02-0.04 ms (360-570 ms once)
//   heap the backend keeps for it:        about 2.6 MiB at 100,000 people
// and before and after a keyword written as a number ("33 000 12") also matched the digits of the
// people's telephone numbers, kept behind each person's texts in the index:
//   "33 000 12", first page:              0 matches, 6.5-11.8 ms  ->  100 matches, 11.1-20.3 ms
//   another keyword, first page:          9.2-24.9 ms  ->  13.9-29.5 ms (a load of about 24)
//   the index grows by the digits, 13 characters a person here: about 2.6 MB at 100,000 people

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>

#include "kq_benchmemory.h"
#include "kq_localsession.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_searchmodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"

namespace {

const int kPeople = 100000;
const int kPages = 50;
const char* kMe = "+375290000001";
const QString kKeyword = QStringLiteral("Staff");

QString accountOf(int n)
{
    return QStringLiteral("+37533%1").arg(n, 7, 10, QLatin1Char('0'));
}

QByteArray worldJson()
{
    QJsonArray departments{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}};
    for (int d = 0; d < 50; ++d)
        departments.append(QJsonObject{{"id", QStringLiteral("D%1").arg(d)}, {"parent", "ROOT"}, {"name", QStringLiteral("部门 %1").arg(d)}});
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}, {"mobileNumber", kMe}}};
    QJsonArray presence;
    for (int n = 0; n < kPeople; ++n) {
        const QString account = accountOf(n);
        people.append(QJsonObject{{"account", account},
                                  {"dept", QStringLiteral("D%1").arg(n % 50)},
                                  {"name", QStringLiteral("Staff %1").arg(n, 6, 10, QLatin1Char('0'))},
                                  {"jobNumber", QStringLiteral("S%1").arg(n, 6, 10, QLatin1Char('0'))},
                                  {"mobileNumber", account},
                                  {"status", QJsonArray{0, 1, 2, 4}.at(n % 4)}});
        if (n % 10 == 0)
            presence.append(QJsonObject{{"account", account}, {"status", QJsonArray{0, 1, 2, 4}.at(n % 4)}});
    }
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", departments},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}}},
        {"presence", presence},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool startServices()
{
    // Signing in on a world this large is given a longer wait.
    return !KqLocalSession::startServices(worldJson(), KqLocalSession::Services::Base).isEmpty()
        && KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 30000);
}

// Reads the cells of rows [from, to) as a view painting them would.
void readRows(QAbstractItemModel& model, int from, int to)
{
    for (int row = from; row < to; ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            model.data(model.index(row, column));
    }
}

void report(const char* what, const QList<double>& nextPages)
{
    QList<double> sorted = nextPages;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (const double ms : nextPages)
        sum += ms;
    std::printf("directory: %s: next page %.1f ms on average, median %.1f ms, slowest %.1f ms (%lld pages)\n", what,
                sum / nextPages.size(), sorted.at(sorted.size() / 2), sorted.last(), qlonglong(nextPages.size()));
}

// The service alone: prints the time of the keyword's first page and the matches it counts.
void firstPage(const XS_ContactServiceSP& service, const QString& keyword, const char* what)
{
    XS_ContactEabSearchConds conds;
    conds.keyword = keyword;
    const XS_ContactEabSearchSP task = service->createEabSearch(conds);
    QSignalSpy answered(task.data(), &XS_ContactEabSearch::sigSearchRst);
    QElapsedTimer clock;
    clock.start();
    task->start();
    answered.wait(60000);
    std::printf("directory: the service alone: first page of %s (%llu matches): %.1f ms\n", what,
                answered.isEmpty() ? 0ULL : qulonglong(answered.first().last().value<ZELQ_ULONG>()), clock.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    if (!startServices()) {
        std::printf("directory: the services did not start\n");
        return 1;
    }
    std::printf("directory: world of %d people seeded and signed in: %lld ms\n", kPeople, clock.elapsed());
    // The backend reads its keyword index in the background from sign-in on; a user takes about a
    // second to reach the search box ("directory now" searches at once instead).
    const bool rightAway = argc > 1 && qstrcmp(argv[1], "now") == 0;
    if (!rightAway)
        QTest::qWait(1000);
    {
        // The directory service alone, for comparison: what every page costs before any model.
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        QList<double> pages;
        for (int page = 1; page <= 10; ++page) {
            XS_ContactEabSearchConds conds;
            conds.keyword = kKeyword;
            conds.page = page;
            const XS_ContactEabSearchSP task = service->createEabSearch(conds);
            QSignalSpy answered(task.data(), &XS_ContactEabSearch::sigSearchRst);
            clock.restart();
            task->start();
            answered.wait(60000);
            pages.append(clock.nsecsElapsed() / 1e6);
        }
        std::printf("directory: the service alone: first keyword %s after sign-in, first page: %.1f ms\n",
                    rightAway ? "right" : "a second", pages.first());
        report("the service alone", pages);
        // Another keyword: its matches are found anew (the first page above also read the people).
        firstPage(service, QStringLiteral("部门 7"), "another keyword");
    }
    {
        // Number lookups that are no account (a stranger's number, a number-only person): each
        // call used to read every person; now the first reads the people's numbers once.
        const XS_ContactServiceSP service = XS_ContactFactory::getService();
        QElapsedTimer lookup;
        lookup.start();
        service->formatNumber(QStringLiteral("017-5550000"), QString());
        const double first = lookup.nsecsElapsed() / 1e6;
        lookup.restart();
        const int calls = 100;
        for (int i = 0; i < calls; ++i)
            service->formatNumber(QStringLiteral("017-555%1").arg(i, 4, 10, QLatin1Char('0')), QString());
        std::printf("directory: number lookups that are no account: first %.1f ms, then %.3f ms each (%d calls)\n", first,
                    lookup.nsecsElapsed() / 1e6 / calls, calls);
        // A number grouped otherwise than stored, found by its digits.
        firstPage(service, QStringLiteral("33 000 12"), "\"33 000 12\"");
    }
    // After the service's own pages, so that the memory the service takes to answer is not
    // counted as the models'.
    const long heapStart = heapKiB();
    std::printf("directory: before the models: heap in use %ld KiB, resident %ld KiB\n", heapStart, rssKiB());

    {
        // The directory picker's table.
        KQ_Model_EtpContactSelectModel model(0);
        QSignalSpy finished(&model, SIGNAL(sigSearchFinished(int,int,bool)));
        clock.restart();
        model.search(kKeyword, false, false);
        if (!finished.wait(60000)) {
            std::printf("directory: picker: no first page\n");
            return 1;
        }
        readRows(model, 0, model.rowCount());
        std::printf("directory: picker: keyword to first page shown (%d rows): %.1f ms\n", model.rowCount(), clock.nsecsElapsed() / 1e6);
        QList<double> next;
        for (int page = 2; page <= kPages; ++page) {
            const int before = model.rowCount();
            clock.restart();
            model.search(kKeyword, true, false);
            if (!finished.wait(60000)) {
                std::printf("directory: picker: page %d did not come\n", page);
                return 1;
            }
            readRows(model, before, model.rowCount());
            next.append(clock.nsecsElapsed() / 1e6);
        }
        report("picker", next);
        std::printf("directory: picker: %d rows after %d pages: heap in use +%ld KiB, resident %ld KiB\n", model.rowCount(), kPages,
                    heapKiB() - heapStart, rssKiB());
    }

    {
        // The search bar's drop-down.
        const long heapBefore = heapKiB();
        KQ_Model_SearchModel model;
        QSignalSpy result(&model, &KQ_Model_SearchModel::sigSearchResult);
        auto answered = [&] { return !result.isEmpty() && result.last().at(1).toInt() != SEARCH_STATE_RUNNING; };
        clock.restart();
        model.searchEnterprise(kKeyword, false);
        if (!QTest::qWaitFor(answered, 60000)) {
            std::printf("directory: search bar: no first page\n");
            return 1;
        }
        for (int row = 0; row < model.rowCount(); ++row)
            model.itemData(model.index(row, 0));
        std::printf("directory: search bar: keyword to first page shown (%d rows): %.1f ms\n", model.rowCount(), clock.nsecsElapsed() / 1e6);
        QList<double> next;
        for (int page = 2; page <= kPages; ++page) {
            const int before = model.rowCount();
            clock.restart();
            model.searchEnterprise(kKeyword, true);
            if (!QTest::qWaitFor(answered, 60000)) {
                std::printf("directory: search bar: page %d did not come\n", page);
                return 1;
            }
            for (int row = before; row < model.rowCount(); ++row)
                model.itemData(model.index(row, 0));
            next.append(clock.nsecsElapsed() / 1e6);
        }
        report("search bar", next);
        std::printf("directory: search bar: %d rows after %d pages: heap in use +%ld KiB, resident %ld KiB\n", model.rowCount(), kPages,
                    heapKiB() - heapBefore, rssKiB());
    }
    {
        // What each number lookup that is no account cost before: reading every person. Last, as
        // it leaves the process larger.
        QElapsedTimer lookup;
        lookup.start();
        const int rows = int(XS_LocalBackend::instance()->world().select(QStringLiteral("SELECT * FROM people ORDER BY position, personId")).size());
        std::printf("directory: reading every person (%d), as each such lookup did before: %.1f ms\n", rows, lookup.nsecsElapsed() / 1e6);
    }
    return 0;
}
