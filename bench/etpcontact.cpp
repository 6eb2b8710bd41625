// The directory picker on a directory of 100,000 people on the local backend:
// - the member table (browse layout, on screen) with a keyword that 2,000 people match, scrolled
//   to the end page by page: the time from the scroll to the new page painted, and the memory the
//   table holds with all 2,000 rows;
// - the department tree with 2,000 departments on three levels (20, 180, 1,800): the time from
//   the tree's creation until its first level is expanded with the second level shown.
// The world is made here, in a temporary data folder. Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include "kq_benchmemory.h"
#include "kq_etpcontact_wselectview.h"
#include "kq_etpcontact_wstructview.h"
#include "kq_localsession.h"
#include "kq_model_etpcontactselectmodel.h"
#include "kq_model_etpcontactstructmodel.h"
#include "kq_testenv.h"

namespace {

// Builds one JSON world, signs in to it, then times the member table and the department tree in
// turn, each in its own block so that the first view is destroyed before the second is built. Both
// parts drive real widgets and end each measurement with a synchronous repaint, so painting is
// counted. The constants size the world and also serve as the stop conditions in main, which ties
// the two together. A failed step prints a line or simply returns 1.
const int kPeople = 100000;
const int kMatches = 2000;
const int kFirstLevel = 20;
const int kSecondPerFirst = 9;
const int kThirdPerSecond = 10;
const char* kMe = "+375290000001";
// Has to match the name prefix written in worldJson and occur in no other name there. The scroll
// loop runs until kMatches rows are loaded, so fewer hits would end it with an error.
const QString kKeyword = QStringLiteral("Target");

// Pads n to seven digits, so 42 gives +375330000042. The prefix differs from that of kMe, which
// keeps the signed-in user apart from the generated people.
QString accountOf(int n)
{
    return QStringLiteral("+37533%1").arg(n, 7, 10, QLatin1Char('0'));
}

QByteArray worldJson()
{
    // Parents are appended before their children, and each id extends its parent's: A3, then A3B7,
    // then A3B7C2. The people below rebuild team ids from the same pattern, so the two must change
    // together.
    QJsonArray departments{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}};
    for (int a = 0; a < kFirstLevel; ++a) {
        const QString first = QStringLiteral("A%1").arg(a);
        departments.append(QJsonObject{{"id", first}, {"parent", "ROOT"}, {"name", QStringLiteral("Division %1").arg(a)}});
        for (int b = 0; b < kSecondPerFirst; ++b) {
            const QString second = QStringLiteral("%1B%2").arg(first).arg(b);
            departments.append(QJsonObject{{"id", second}, {"parent", first}, {"name", QStringLiteral("Unit %1.%2").arg(a).arg(b)}});
            for (int c = 0; c < kThirdPerSecond; ++c)
                departments.append(QJsonObject{{"id", QStringLiteral("%1C%2").arg(second).arg(c)},
                                               {"parent", second},
                                               {"name", QStringLiteral("Team %1.%2.%3").arg(a).arg(b).arg(c)}});
        }
    }
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}, {"mobileNumber", kMe}}};
    for (int n = 0; n < kPeople; ++n) {
        const QString account = accountOf(n);
        // Every 50th person is a match: 2,000 of 100,000, spread over the whole directory.
        const QString name = n % (kPeople / kMatches) == 0 ? QStringLiteral("Target %1").arg(n, 6, 10, QLatin1Char('0'))
                                                            : QStringLiteral("Staff %1").arg(n, 6, 10, QLatin1Char('0'));
        // The remainders stay within the level sizes, so the id names a team made above: n = 57
        // gives A17B3C7. The status comes from a four-entry list by n % 4, so 57 gets 1, while a
        // remainder of 3 gets 4.
        people.append(QJsonObject{{"account", account},
                                  {"dept", QStringLiteral("A%1B%2C%3").arg(n % kFirstLevel).arg(n % kSecondPerFirst).arg(n % kThirdPerSecond)},
                                  {"name", name},
                                  {"jobNumber", QStringLiteral("S%1").arg(n, 6, 10, QLatin1Char('0'))},
                                  {"mobileNumber", account},
                                  {"status", QJsonArray{0, 1, 2, 4}.at(n % 4)}});
    }
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", departments},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}}},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char* argv[])
{
    // With line buffering each result appears as soon as it is printed, even when the output goes
    // to a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    QElapsedTimer clock;
    clock.start();
    // Sign-in is tried only if startServices returned something non-empty. The clock is already
    // running, so the printed time also covers generating the JSON.
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 30000)) {
        std::printf("etpcontact: the services did not start\n");
        return 1;
    }
    std::printf("etpcontact: world of %d people seeded and signed in: %lld ms\n", kPeople, clock.elapsed());

    {
        KQ_EtpContact_WSelectView view(1);
        view.resize(692, 420);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return 1;
        KQ_Model_EtpContactSelectModel* model = view.selectModel();
        // The spy is connected before the search starts. Its wait() counts only signals that
        // arrive while it is waiting, so the search has to finish after the slot has returned.
        QSignalSpy finished(model, &KQ_Model_EtpContactSelectModel::sigSearchFinished);
        clock.restart();
        view.slotSearchContentChanged(kKeyword);
        if (!finished.wait(60000)) {
            std::printf("etpcontact: member table: no first page\n");
            return 1;
        }
        view.viewport()->repaint();
        std::printf("etpcontact: member table: keyword to first page painted (%d rows): %.1f ms\n", model->rowCount(),
                    clock.nsecsElapsed() / 1e6);
        // From here on: the table's own growth (the first search built the backend's index).
        const long heapStart = heapKiB();
        const long rssStart = rssKiB();
        QList<double> pages;
        QScrollBar* bar = view.verticalScrollBar();
        while (model->rowCount() < kMatches) {
            const int before = model->rowCount();
            finished.clear();
            // The new rows reach the scroll range when the table lays itself out.
            if (!QTest::qWaitFor([&] { return bar->maximum() > bar->value(); }, 5000)) {
                std::printf("etpcontact: member table: nothing to scroll after %d rows\n", before);
                return 1;
            }
            // Restarted after the wait for the layout, so the figure covers the scroll, the fetch
            // and the paint. That wait also matters for the next line: setValue signals a change
            // only if the value really moves.
            clock.restart();
            bar->setValue(bar->maximum());
            // A search that finishes without adding rows counts as a failure too, otherwise the
            // loop would never reach kMatches.
            if (!finished.wait(60000) || model->rowCount() == before) {
                std::printf("etpcontact: member table: no page after %d rows\n", before);
                return 1;
            }
            view.viewport()->repaint();
            pages.append(clock.nsecsElapsed() / 1e6);
        }
        // Once at the end: a last scroll asks nothing more.
        bar->setValue(bar->maximum());
        QList<double> sorted = pages;
        // Sorting a copy gives the median at index size / 2: 24 for 49 pages, and the upper of the
        // two middle values for an even count. At least one page must have been timed, so the
        // first search has to return fewer than kMatches rows.
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (const double ms : pages)
            sum += ms;
        std::printf("etpcontact: member table: scroll to page painted: %.1f ms on average, median %.1f ms, slowest %.1f ms (%lld pages)\n",
                    sum / pages.size(), sorted.at(sorted.size() / 2), sorted.last(), qlonglong(pages.size()));
        std::printf("etpcontact: member table: from 40 to %d rows: heap in use +%ld KiB, resident +%ld KiB\n", model->rowCount(),
                    heapKiB() - heapStart, rssKiB() - rssStart);
    }

    {
        clock.restart();
        KQ_EtpContact_WStructView tree;
        tree.resize(240, 600);
        tree.show();
        KQ_Model_EtpContactStructModel* model = tree.structModel();
        // True once the top rows are all expanded and have their children loaded. qWaitFor calls
        // it again and again while events are processed, so the time includes the delay until the
        // next check.
        auto firstLevelOpen = [&] {
            if (model->rowCount() < kFirstLevel)
                return false;
            for (int row = 0; row < kFirstLevel; ++row) {
                const QModelIndex index = model->index(row, 0);
                if (!tree.isExpanded(index) || model->rowCount(index) < kSecondPerFirst)
                    return false;
            }
            return true;
        };
        if (!QTest::qWaitFor(firstLevelOpen, 60000)) {
            std::printf("etpcontact: department tree: the first level did not open\n");
            return 1;
        }
        tree.viewport()->repaint();
        // 20 * (1 + 9 * (1 + 10)) = 2,000, which leaves out the ROOT entry.
        std::printf("etpcontact: department tree of %d departments: first level expanded and painted: %.1f ms\n",
                    kFirstLevel * (1 + kSecondPerFirst * (1 + kThirdPerSecond)), clock.nsecsElapsed() / 1e6);
    }
    return 0;
}
