// Signing in with one large group open in the contact list: the user's N contacts (default 10,000)
// in one group, which was left open at the last sign-in, so that every row the model's add queue
// gives (five a 30 ms tick, as the list is loaded) lands in the shown, open group. Prints the time
// until every contact is listed against the queue's own pace (N / 5 x 30 ms), the processor time
// the main thread spent meanwhile (the model's and the view's work: a tick's work beyond the
// pause before the next one stretches the load), and the contact row widgets made. Plain lines;
// "contactlistopen N" runs another size.
//
// Figures on the shared 8-core machine (RelWithDebInfo, offscreen), pinned to one core with
// `taskset -c 0`, before and after the tree stopped walking every shown row twice on each change
// and filling a style option per row as it measures them, and the model answered hasChildren from
// its group rows (every tick still makes the tree lay out and measure every row of the open
// group: about 0.6 us a row, 2.5 us before):
//   38,718 contacts listed after    480 s                     ->  245-246 s   (the pace: 232 s)
//   work of the main thread         378 s: 49 ms a tick,      ->  124 s: 16 ms a tick,
//                                   95 ms at the end                 26 ms at the end
//   3,000 contacts: work            6.9-7.3 ms a tick         ->  4.9 ms a tick (listed at the pace)

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "kq_benchcontactview.h"
#include "kq_benchcontactworld.h"
#include "kq_benchmemory.h"
#include "kq_contact_wcontactview.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"

namespace {

int kContacts = 10000;
const char* kMe = "+375290000001";

// Processor time of this thread in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc >= 2)
        kContacts = qMax(1, atoi(argv[1]));
    if (KqLocalSession::startServices(benchContactWorld(kMe, 1, kContacts, false), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 60000)) {
        std::printf("contactlistopen: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    KQ_Model_UISetting::getInstance()->slotsetUnfoldGroup({benchContactGroup(0)});

    QWidget window;
    KQ_Contact_WContactView* view = showContactView(window);
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = threadCpuMs();
    KQ_Model_ContactModel* model = loadContactModel(view);
    const QModelIndex group = model->indexGroup(benchContactGroup(0));
    if (!group.isValid() || !view->isExpanded(group)) {
        std::printf("contactlistopen: the group is not open\n");
        return 1;
    }
    // The time and work of each tenth of the list, to see whether a tick costs more as the group grows.
    int tenth = 1;
    qint64 lastMs = clock.elapsed();
    double lastCpu = threadCpuMs();
    const bool listed = QTest::qWaitFor([&] {
        const int rows = model->rowCount(group);
        if (rows >= tenth * kContacts / 10) {
            const qint64 ms = clock.elapsed();
            const double cpu = threadCpuMs();
            std::printf("contactlistopen: %6d rows at %7lld ms (this tenth %6lld ms, %7.0f ms of work)\n", rows, ms, ms - lastMs,
                        cpu - lastCpu);
            std::fflush(stdout);
            lastMs = ms;
            lastCpu = cpu;
            ++tenth;
        }
        return rows == kContacts;
    }, 3600000);
    const qint64 ms = clock.elapsed();
    const double cpu = threadCpuMs() - cpuStart;
    QCoreApplication::processEvents();
    const int widgets = int(view->viewport()->findChildren<QWidget*>(QStringLiteral("KQ_Contact_ContactItemWidget"),
                                                                      Qt::FindDirectChildrenOnly).size());
    std::printf("contactlistopen: %d of %d contacts listed in the open group after %lld ms%s (the queue's pace alone %d ms); "
                "work of the main thread %.0f ms (%.2f ms a tick of five); %d contact row widgets; resident %ld KiB\n",
                model->rowCount(group), kContacts, ms, listed ? "" : " (gave up)", (kContacts + 4) / 5 * 30, cpu,
                cpu / ((kContacts + 4) / 5), widgets, rssKiB());
    return listed ? 0 : 1;
}
