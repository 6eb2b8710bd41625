// A CSV file of 20,000 contacts imported end to end as the contact tab's import does it: the file
// read, every row added through the tree's import into the local backend's store (slices, each
// one batch), the contact list taking them, and each row reported in the result window, while
// the window is shown. The user has 100 contacts in 4 groups before; the file's rows go into one
// new group, as in a tester's report ("中组,中量00001,,,,,,,13900000001,..."). Then the new group
// is opened and scrolled through page by page for 50 pages and then to its end, and the file
// imported again (every row a duplicate).
// "contactimport ROWS" runs another size, "contactimport ROWS once" the first import alone (for a
// profiler). After the size, "open" has the group there, empty, and open in the list before the
// first import (as left open at the last sign-in), so that every batch lands in an open group;
// "unordered" names the file's rows in no order (中量 n x 7919 mod ROWS), as a real file's names
// are, so that each batch goes in among the rows listed and in view. The last line is
//   rows <n> seconds <s> peak-mb <m>
// with the seconds of the first import (file chosen to last row reported) and the process's peak
// resident memory until then (start-up, sign-in and the 100 contacts included).
//
// Figures on the shared 8-core machine (RelWithDebInfo, offscreen), pinned to one core with
// `taskset -c 0`, under a load of about 4 (two runs):
//   20,000 rows imported                   2.6-2.7 s (0.13 ms a row), peak resident 119-120 MiB
//                                          (47 MiB before the import; heap +73 MiB)
//   longest wait of the event loop         85-137 ms (reading the file; the slices take ~30 ms)
//   the group opened / a page down         230-240 ms / 92-98 ms (the tree lays out every row of
//                                          an open group on each change)
//   the same rows again (all there)        0.4-0.6 s
// Before the import ran in slices, a row cost about 17 ms and 130 KiB and grew with the list
// (bench_contactfiles: 1,000 rows 16.9 s and +131 MiB of heap).
// With the group open ("once open", "once open unordered"; `taskset -c 0`, load 1-3, four runs),
// before and after the tree stopped walking every shown row on each batch and filling a style
// option per row as it measures them (each batch still makes the tree lay out every row of the
// open group):
//   20,000 rows, the group closed          1.2 s                 ->  1.2 s
//   into the open group                    2.0-2.2 s (3.3 once)  ->  1.4-1.6 s
//   into the open group, in no order       3.7-4.5 s             ->  2.4-2.9 s (3.7 once)

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "kq_benchcontactworld.h"
#include "kq_benchcontactview.h"
#include "kq_benchmemory.h"
#include "kq_common_witemlistview.h"
#include "kq_contact_contactimporter.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wloadindetail.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"

namespace {

int kRows = 20000;
bool kUnordered = false;
const char* kMe = "+375290000001";

QByteArray csvFile()
{
    QByteArray out = "\xEF\xBB\xBF分组,姓名,账号,a,b,c,d,邮箱,手机,办公电话,家庭电话,传真,其他,e,f,g\r\n";
    for (int n = 1; n <= kRows; ++n) {
        const int name = kUnordered ? int(qint64(n) * 7919 % kRows) + 1 : n;
        out += QStringLiteral("中组,中量%1,,,,,,,139%2,,,,,,,\r\n").arg(name, 5, 10, QLatin1Char('0')).arg(n, 8, 10, QLatin1Char('0')).toUtf8();
    }
    return out;
}

// Runs the tree's import of the file and returns the milliseconds until the last row was
// reported; -1 when it did not end within the wait.
qint64 importFile(KQ_Contact_WContactView* view, const QString& path, int& slowestTurnMs)
{
    QElapsedTimer clock;
    clock.start();
    // A timer that fires every 10 ms measures how long the event loop waits at most meanwhile.
    QElapsedTimer turn;
    turn.start();
    slowestTurnMs = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        slowestTurnMs = qMax(slowestTurnMs, int(turn.restart()));
    });
    ticker.start();
    QMetaObject::invokeMethod(view, "slotLoadinFile", Q_ARG(QString, path));
    auto* importer = view->findChild<KQ_Contact_ContactImporter*>();
    if (!importer)
        return -1;
    QSignalSpy finished(importer, &KQ_Contact_ContactImporter::sigFinished);
    if (!finished.wait(600000))
        return -1;
    return clock.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc >= 2)
        kRows = qMax(1, atoi(argv[1]));
    bool once = false;
    bool openFirst = false;
    for (int a = 2; a < argc; ++a) {
        once = once || qstrcmp(argv[a], "once") == 0;
        openFirst = openFirst || qstrcmp(argv[a], "open") == 0;
        kUnordered = kUnordered || qstrcmp(argv[a], "unordered") == 0;
    }
    if (KqLocalSession::startServices(benchContactWorld(kMe, 4, 25, false), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000)) {
        std::printf("contactimport: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    const QString target = QStringLiteral("中组");
    if (openFirst) {
        // The group is there, empty, and opens as the list loads.
        const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
        if (!contacts || contacts->addGroup(target) != 1) {
            std::printf("contactimport: the group %s was not made\n", qPrintable(target));
            return 1;
        }
        KQ_Model_UISetting::getInstance()->slotsetUnfoldGroup({target});
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("contacts.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(csvFile()) < 0)
            return 1;
    }

    QWidget window;
    KQ_Contact_WContactView* view = showContactView(window);
    KQ_Model_ContactModel* model = loadContactModel(view);
    QTest::qWait(3000);   // the 100 contacts arrive through the model's queue
    if (openFirst && !view->isExpanded(model->indexGroup(target))) {
        std::printf("contactimport: the group %s is not open\n", qPrintable(target));
        return 1;
    }
    const long rssBefore = rssKiB();
    const long heapBefore = heapKiB();

    int slowest = 0;
    const qint64 ms = importFile(view, path, slowest);
    const long importPeak = peakKiB();
    QCoreApplication::processEvents();
    int listed = 0;
    for (int g = 0; g < model->rowCount(); ++g)
        listed += model->rowCount(model->index(g, 0));
    const char* how = openFirst ? (kUnordered ? " in no order into the open group" : " into the open group")
                                : (kUnordered ? " in no order" : "");
    std::printf("contactimport: %d rows imported%s in %lld ms (%.3f ms a row), the event loop waited %d ms at most; "
                "%d contacts listed; resident %ld -> %ld KiB, heap +%ld KiB\n",
                kRows, how, ms, double(ms) / kRows, slowest, listed, rssBefore, rssKiB(), heapKiB() - heapBefore);
    std::fflush(stdout);
    if (once) {
        std::printf("rows %d seconds %.2f peak-mb %.0f\n", kRows, double(ms) / 1000.0, double(importPeak) / 1024.0);
        return ms < 0 ? 1 : 0;
    }

    // The new group opened, scrolled through page by page, then to its end.
    QElapsedTimer clock;
    clock.start();
    const QModelIndex group = model->indexGroup(target);
    view->expand(group);
    QCoreApplication::processEvents();
    const qint64 openMs = clock.elapsed();
    QScrollBar* bar = view->verticalScrollBar();
    const int pages = 50;
    clock.restart();
    for (int step = 0; step < pages && bar->value() < bar->maximum(); ++step) {
        bar->setValue(bar->value() + view->viewport()->height());
        QCoreApplication::processEvents();
        // The rows' widgets given back go as an event loop would let them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const qint64 pagesMs = clock.elapsed();
    clock.restart();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("contactimport: the group opened in %lld ms; a page down %.0f ms (%d pages), to its end %lld ms; "
                "%d contact row widgets; resident %ld KiB\n",
                openMs, double(pagesMs) / pages, pages, clock.elapsed(),
                int(view->viewport()->findChildren<QWidget*>(QStringLiteral("KQ_Contact_ContactItemWidget"), Qt::FindDirectChildrenOnly).size()),
                rssKiB());
    std::fflush(stdout);

    // The same file again: every row is one already.
    int slowestAgain = 0;
    const qint64 againMs = importFile(view, path, slowestAgain);
    std::printf("contactimport: the same %d rows again (each one there already) in %lld ms, the event loop waited %d ms at most; "
                "peak resident of the whole run %.0f MiB\n",
                kRows, againMs, slowestAgain, double(peakKiB()) / 1024.0);
    std::printf("rows %d seconds %.2f peak-mb %.0f\n", kRows, double(ms) / 1000.0, double(importPeak) / 1024.0);
    return ms < 0 ? 1 : 0;
}
