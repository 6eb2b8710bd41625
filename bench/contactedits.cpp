// A user's steps on a long contact list: 50,000 contacts (N) listed in one group, which is open
// and scrolled to its middle in a shown 300 x 640 window, and 100 more in four small groups. Each
// step goes through the tree as its window does: a custom contact added (新建自定义联系人 → 确定),
// renamed (its detail saved under another name), moved to a small group and back, deleted, and 20
// quick notches of the mouse wheel over the open group; then the scroll bar: its handle dragged
// down the group and back, a click on its track, a jump far into the group; last the large
// group deleted through its row's menu (删除分组 → 确定). For each kind of step it prints the
// longest time the window's event loop was held (the step itself and what it sets going: queued
// signals, the tree's layout, painting) over several tries, and the time until all was done. The
// goal is that no step holds the window for more than 0.5 s. Plain lines; "contactedits N" runs
// another size, "contactedits N add" or "contactedits N wheel" only 40 additions or 40 turns of
// the wheel (for a profiler), "contactedits N bar" only the scroll bar's steps, "contactedits N
// deletegroup" only the group's deletion.
//
// Figures on the shared 8-core machine (RelWithDebInfo, offscreen, a load of 10-14), the longest
// hold of five tries, and the time until a turn of the wheel was done (its notches come 10 ms
// apart: 200 ms at least); before and after the tree stopped reading every row's record from the
// service on each addition, the service kept its lookups by number across a single addition, and
// the tree stopped laying out every row again when rows scrolling near got their widgets:
//                                       25,000 contacts              50,000 contacts
//   add a custom contact                1.5-2.2 s  ->  40-57 ms      3.1-3.4 s   ->  29-52 ms
//   rename, move, delete                18-87 ms   ->  25-67 ms      35-181 ms   ->  29-53 ms
//   20 wheel notches: longest hold      68-127 ms  ->  17-74 ms      148-208 ms  ->  12-77 ms
//                     done after        973 ms     ->  289 ms        1,352 ms    ->  267 ms
//
// The scroll bar at 50,000 contacts, before and after the tree made widgets at once only for the
// rows in view and those near it a few per turn of the event loop (none while the handle is
// held), where it made them for every row within two pages or 64 rows of the view on each move
// (a load of about 6):
//   drag the handle, longest move        211-303 ms  ->  16-27 ms
//                    61 moves done after 15.2 s      ->  1.6 s (the hand moved for 1 s)
//   a page down on the track             127-139 ms  ->  19-23 ms
//   a jump to a third of the list        229-358 ms  ->  31-37 ms
//
// The large group deleted, before and after the service stopped reading back every contact of
// the group (kept for a failure to report) and the model deleted the rows it took out a slice of
// 2,000 per turn of the event loop: longest hold 1,955 ms (the service 1,580 ms, the rows'
// deletion 371 ms) -> 149 ms (the service 129 ms), all done within 650 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "kq_benchcontactview.h"
#include "kq_benchcontactworld.h"
#include "kq_benchmemory.h"
#include "kq_benchwait.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"

namespace {

int kContacts = 50000;
int kTries = 5;
constexpr int kBatch = 1000;
const char* kMe = "+375290000001";
const QString kLarge = QStringLiteral("大组");

// The longest stretch the event loop was held while a step ran, and the step's whole time.
struct Hold
{
    qint64 longestMs = 0;
    qint64 totalMs = 0;
};

// Runs the step from the event loop and lets it and what it set going finish, measuring how long
// the loop was held at most: a timer due every 2 ms notes each gap between its turns. The step is
// done once the loop has stayed free for 200 ms.
Hold measure(const std::function<void()>& step)
{
    Hold hold;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer gap;
    gap.start();
    qint64 lastBusy = 0;
    QTimer ticker;
    ticker.setInterval(2);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 held = gap.restart();
        hold.longestMs = qMax(hold.longestMs, held);
        if (held > 20)
            lastBusy = clock.elapsed();
    });
    ticker.start();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        gap.restart();
        step();
        ran = true;
        lastBusy = clock.elapsed();
        hold.longestMs = qMax(hold.longestMs, gap.elapsed());
    });
    spinUntil([&] { return ran && clock.elapsed() - lastBusy > 200; }, 600000);
    hold.totalMs = lastBusy;
    return hold;
}

// The goal holds each step to 0.5 s at most; a turn of the wheel as a whole, for the window is
// busy while its notches come in.
void report(const char* what, const QList<Hold>& holds, bool wholeTurn = false)
{
    qint64 longest = 0;
    qint64 total = 0;
    QStringList tries;
    for (const Hold& h : holds) {
        longest = qMax(longest, h.longestMs);
        total = qMax(total, h.totalMs);
        tries << QString::number(h.longestMs);
    }
    const bool over = (wholeTurn ? total : longest) > 500;
    std::printf("contactedits: %-34s longest hold %5lld ms (tries: %s ms), done within %lld ms%s\n", what, longest,
                qPrintable(tries.join(QLatin1Char(' '))), total, over ? "  OVER 0.5 s" : "");
    std::fflush(stdout);
}

// The N contacts stored and listed in batches, as an import stores and lists them.
bool fillLargeGroup(KQ_Contact_WContactView* view)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const XS_ContactImportSP import = service ? service->createImport(QStringLiteral("bench"), kContacts) : XS_ContactImportSP();
    if (!import)
        return false;
    for (int first = 0; first < kContacts; first += kBatch) {
        QList<XS_ContactImportEntry> entries;
        for (int n = first; n < qMin(kContacts, first + kBatch); ++n) {
            XS_ContactImportEntry entry;
            entry.groupName = kLarge;
            // Names in no order, as a real list's are.
            entry.data.name = QStringLiteral("客户 %1").arg(int(qint64(n) * 7919 % kContacts), 6, 10, QLatin1Char('0'));
            entry.data.mobileNumber = QStringLiteral("139%1").arg(n, 8, 10, QLatin1Char('0'));
            entries.append(entry);
        }
        QStringList newGroups;
        if (!import->addBatch(entries, newGroups))
            return false;
        view->addImportedContacts(entries);
        QCoreApplication::processEvents();
    }
    import->finish();
    return true;
}

// The scroll bar's handle held and dragged down the open group and back, 30 moves a way, one
// every 15 ms as the window system hands them on: each move scrolls hundreds of rows. A move holds
// the window while the tree answers it and the events it posted (the new rows' layouts, the
// paint) run; a ticking timer would not see that hold, as the moves come before its turn.
void dragHandle(KQ_Contact_WContactView* view, int tries)
{
    QScrollBar* bar = view->verticalScrollBar();
    QList<Hold> drags;
    for (int i = 0; i < tries; ++i) {
        Hold hold;
        QElapsedTimer whole;
        whole.start();
        const int from = bar->maximum() / 10;
        const int to = bar->maximum() * 9 / 10;
        bar->setSliderDown(true);
        for (int move = 0; move <= 60; ++move) {
            const int along = move <= 30 ? move : 60 - move;
            QElapsedTimer moveClock;
            moveClock.start();
            // Each try lands elsewhere: rows met before keep no widgets.
            bar->setSliderPosition(from + (to - from) * along / 30 + i * 997);
            QCoreApplication::sendPostedEvents();
            view->viewport()->repaint();
            hold.longestMs = qMax(hold.longestMs, moveClock.elapsed());
            spinUntil([&] { return moveClock.elapsed() >= 15; }, 1000);
        }
        bar->setSliderDown(false);
        // Released: the rows near the view get their widgets meanwhile.
        hold.longestMs = qMax(hold.longestMs, measure([] {}).longestMs);
        hold.totalMs = whole.elapsed();
        drags << hold;
    }
    report("drag the scroll bar's handle", drags);
}

// Clicks on the scroll bar's track below the handle (a page down each) and then far above it,
// where the handle jumps to a third of the way.
void clickTrack(KQ_Contact_WContactView* view, int tries)
{
    QScrollBar* bar = view->verticalScrollBar();
    QList<Hold> pages;
    QList<Hold> jumps;
    for (int i = 0; i < tries; ++i) {
        pages << measure([bar] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
        jumps << measure([bar, i] { bar->setValue(bar->maximum() / 3 + i * 4999); });
    }
    report("a page down on the track", pages);
    report("a jump to a third of the list", jumps);
}

// The open group of N contacts deleted through its row's menu (删除分组 → 确定): the service
// drops the group and its contacts, then the model its row.
void deleteLargeGroup(KQ_Contact_WContactView* view, KQ_Model_ContactModel* model)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    qint64 serviceMs = 0;
    QElapsedTimer clock;
    const Hold hold = measure([&] {
        clock.start();
        const bool deleted = service->deleteGroup(kLarge) == 1;
        serviceMs = clock.elapsed();
        if (deleted)
            emit view->groupWidget(model->indexGroup(kLarge))->sigDeleteGroup(kLarge);
    });
    report("delete the large group", {hold});
    std::printf("contactedits: the service's part %lld ms; the group is %s\n", serviceMs,
                model->indexGroup(kLarge).isValid() ? "still listed" : "gone");
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc >= 2)
        kContacts = qMax(100, atoi(argv[1]));
    const bool addsOnly = argc >= 3 && qstrcmp(argv[2], "add") == 0;
    const bool wheelOnly = argc >= 3 && qstrcmp(argv[2], "wheel") == 0;
    const bool barOnly = argc >= 3 && qstrcmp(argv[2], "bar") == 0;
    // A profiler sees the additions more than the list's filling.
    if (addsOnly)
        kTries = 40;
    if (KqLocalSession::startServices(benchContactWorld(kMe, 4, 25, false), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000)) {
        std::printf("contactedits: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));

    QWidget window;
    KQ_Contact_WContactView* view = showContactView(window);
    KQ_Model_ContactModel* model = loadContactModel(view);
    // The 100 contacts of the small groups arrive through the model's queue.
    spinUntil([&] {
        int listed = 0;
        for (int g = 0; g < model->rowCount(); ++g)
            listed += model->rowCount(model->index(g, 0));
        return listed == 100;
    }, 30000);
    QElapsedTimer clock;
    clock.start();
    if (!fillLargeGroup(view)) {
        std::printf("contactedits: the contacts were not stored\n");
        return 1;
    }
    const QModelIndex large = model->indexGroup(kLarge);
    view->expand(large);
    QCoreApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QCoreApplication::processEvents();
    std::printf("contactedits: %d contacts listed in the open group after %lld ms; resident %ld KiB\n",
                model->rowCount(large), clock.elapsed(), rssKiB());
    std::fflush(stdout);

    // 20 notches down over the open group's rows, one every 10 ms as a quick hand turns the wheel
    // and the window system hands them on, the event loop running in between.
    const auto turnWheel = [view](int tries) {
        QList<Hold> wheels;
        for (int i = 0; i < tries; ++i) {
            wheels << measure([view] {
                const QPointF at = view->viewport()->rect().center();
                for (int notch = 0; notch < 20; ++notch) {
                    QCoreApplication::postEvent(view->viewport(),
                                                new QWheelEvent(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                                                                Qt::NoModifier, Qt::NoScrollPhase, false));
                    QElapsedTimer notchClock;
                    notchClock.start();
                    spinUntil([&] { return notchClock.elapsed() >= 10; }, 1000);
                }
            });
        }
        report("20 wheel notches", wheels, true);
    };
    if (wheelOnly) {
        turnWheel(40);
        return 0;
    }
    if (barOnly) {
        dragHandle(view, kTries);
        clickTrack(view, kTries);
        return 0;
    }
    if (argc >= 3 && qstrcmp(argv[2], "deletegroup") == 0) {
        deleteLargeGroup(view, model);
        return 0;
    }

    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const QString small = benchContactGroup(0);
    QList<ZELQ_ULONG> added;
    // The ids of the contacts added, as the list hears of them.
    QObject::connect(view, &KQ_Contact_WContactView::sigCreateContact, [&](const QString&, ZELQ_ULONG id) { added << id; });
    QList<Hold> adds;
    for (int i = 0; i < kTries; ++i) {
        XS_ContactData data;
        data.name = QStringLiteral("新客户 %1").arg(i);
        data.mobileNumber = QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0'));
        adds << measure([&] {
            // The dialog makes sure the number is no contact's yet before it hands the contact on.
            if (service->findContactId(data.mobileNumber) == ZELQ_INVALID_ID)
                QMetaObject::invokeMethod(view, "slotAddContact", Q_ARG(XS_ContactData, data), Q_ARG(QString, kLarge), Q_ARG(bool, true));
        });
    }
    report("add a custom contact", adds);
    if (added.size() != kTries) {
        std::printf("contactedits: %d of %d contacts added\n", int(added.size()), kTries);
        return 1;
    }
    if (addsOnly)
        return 0;

    QList<Hold> renames;
    for (int i = 0; i < kTries; ++i) {
        renames << measure([&] {
            XS_ContactData data = service->getContact(added.at(i))->getData();
            data.name = QStringLiteral("改名客户 %1").arg(i);
            QMetaObject::invokeMethod(view, "slotUpdateContact", Q_ARG(XS_ContactData, data), Q_ARG(QString, kLarge));
        });
    }
    report("rename it", renames);

    QList<Hold> moves;
    for (int i = 0; i < kTries; ++i) {
        const bool away = i % 2 == 0;
        moves << measure([&] {
            QMetaObject::invokeMethod(view, "slotMoveContact", Q_ARG(ZELQ_ULONG, added.at(0)), Q_ARG(QString, away ? kLarge : small),
                                      Q_ARG(QString, away ? small : kLarge));
        });
    }
    report("move it to a small group (and back)", moves);

    QList<Hold> deletions;
    for (int i = 0; i < kTries; ++i) {
        deletions << measure([&] {
            QMetaObject::invokeMethod(view, "slotDeleteContacts", Q_ARG(QStringList, {kLarge}), Q_ARG(QList<ZELQ_ULONG>, {added.at(i)}));
        });
    }
    report("delete it", deletions);
    turnWheel(kTries);
    dragHandle(view, kTries);
    clickTrack(view, kTries);
    std::printf("contactedits: %d contacts in the open group at the end; resident %ld KiB\n", model->rowCount(large), rssKiB());
    deleteLargeGroup(view, model);
    return 0;
}
