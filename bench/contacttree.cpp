// The contact tab's tree of a user with 5,000 contacts in 20 groups, all open, on the local
// backend: the time until every row has its row widget (the model's add queue gives at most five
// rows a 30 ms tick, so about 30 s is the floor), the memory per row, the cost of one presence
// change (the one row re-made, every other row widget kept), and scrolling the whole list with the
// pinned group header swapping. Prints plain lines; "contacttree GROUPS PER_GROUP" runs a smaller
// world. KQ_BENCH_PROBE=1 adds the memory of 500 extra rows against 500 plain widgets.
//
// Figures on the shared 8-core machine (RelWithDebInfo, offscreen), after the tree placed its row
// widgets in one pass and measured rows without the style (before: 800 rows in 15.2 s):
//                                    800 rows     2,000 rows    5,000 rows
//   every row with its widget        5.6 s        31 s          173 s      (queue floor 4.8 / 12 / 30 s)
//   resident memory per contact row  106 KiB      96 KiB        92 KiB     (+461 MiB at 5,000)
//   one presence change, row back    36 ms        138 ms        309 ms     (only that row re-made)
//   one half-page scroll step        6 ms         12 ms         34 ms
// Every row has a widget, as the contact tree is built; the tree lays out all of its rows on each
// change, and under a style sheet each widget costs about 10 KiB (a plain widget with six labels,
// 500 times: +8 MiB without a sheet, +73 MiB with one).

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>

#include <cstdio>
#include <cstdlib>

#include "kq_benchcontactview.h"
#include "kq_benchcontactworld.h"
#include "kq_benchmemory.h"
#include "kq_contact_contactitemwidget.h"
#include "kq_contact_groupitemwidget.h"
#include "kq_contact_wcontactview.h"
#include "kq_localsession.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_presence.h"

namespace {

int kGroups = 20;
int kPerGroup = 250;
int kChanges = 30;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    return benchContactAccount(n);
}

// The contact row widgets of the tree, by contact id.
QHash<ZELQ_ULONG, KQ_Contact_ContactItemWidget*> rowWidgets(KQ_Contact_WContactView* view, KQ_Model_ContactModel* model)
{
    QHash<ZELQ_ULONG, KQ_Contact_ContactItemWidget*> rows;
    for (int g = 0; g < model->rowCount(); ++g) {
        const QModelIndex group = model->index(g, 0);
        for (int r = 0; r < model->rowCount(group); ++r)
            if (KQ_Contact_ContactItemWidget* w = view->contactWidget(model->index(r, 0, group)))
                rows.insert(w->contactData().id, w);
    }
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (qEnvironmentVariableIsSet("KQ_BENCH_PROBE"))
        kChanges = 3;
    if (argc == 3) {
        kGroups = qMax(1, atoi(argv[1]));
        kPerGroup = qMax(1, atoi(argv[2]));
    }
    const int total = kGroups * kPerGroup;
    if (KqLocalSession::startServices(benchContactWorld(kMe, kGroups, kPerGroup, true), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000)) {
        std::printf("contacttree: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    QStringList open;
    for (int g = 0; g < kGroups; ++g)
        open << benchContactGroup(g);
    KQ_Model_UISetting::getInstance()->slotsetUnfoldGroup(open);

    QWidget window;
    KQ_Contact_WContactView* view = showContactView(window);

    const long rssBefore = rssKiB();
    auto* model = new KQ_Model_ContactModel;
    view->setModel(model);
    QElapsedTimer clock;
    clock.start();
    QSignalSpy loaded(model, &KQ_Model_ContactModel::sigLoadFinished);
    model->slotInitializeMode();
    if (!loaded.wait(30000)) {
        std::printf("contacttree: no load\n");
        return 1;
    }
    const bool all = QTest::qWaitFor([&] { return rowWidgets(view, model).size() == total; }, 900000);
    const qint64 filled = clock.elapsed();
    QCoreApplication::processEvents();
    const long rssAfter = rssKiB();
    std::printf("contacttree: %d of %d rows with their widget after %lld ms%s\n", int(rowWidgets(view, model).size()), total,
                filled, all ? "" : " (gave up)");
    std::fflush(stdout);
    std::printf("contacttree: resident memory +%ld KiB for the tree, %.1f KiB per contact row\n", rssAfter - rssBefore,
                double(rssAfter - rssBefore) / total);

    if (qEnvironmentVariableIsSet("KQ_BENCH_PROBE")) {
        if (qEnvironmentVariableIsSet("KQ_BENCH_NOSHEET"))
            view->setStyleSheet(qEnvironmentVariable("KQ_BENCH_NOSHEET"));
        const QModelIndex one = model->index(0, 0, model->index(0, 0));
        long before = rssKiB();
        QList<QWidget*> made;
        for (int i = 0; i < 500; ++i) {
            auto* w = new KQ_Contact_ContactItemWidget(one, view->viewport());
            w->show();
            made << w;
        }
        QCoreApplication::processEvents();
        std::printf("probe: 500 rows placed: +%ld KiB\n", rssKiB() - before);
        before = rssKiB();
        for (int i = 0; i < 500; ++i) {
            auto* w = new QWidget(view->viewport());
            for (int c = 0; c < 6; ++c)
                new QLabel(QStringLiteral("x"), w);
            w->show();
            made << w;
        }
        QCoreApplication::processEvents();
        std::printf("probe: 500 plain widgets with 6 labels: +%ld KiB\n", rssKiB() - before);
        qDeleteAll(made);
    }
    // One presence change: the model takes the row out and puts it back; only that row is re-made.
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    qint64 endToEnd = 0;
    int others = 0;
    for (int i = 0; i < kChanges; ++i) {
        const QString account = accountOf(i * 97 % total);
        const ZELQ_ULONG id = contacts->findContactId(account);
        QHash<ZELQ_ULONG, KQ_Contact_ContactItemWidget*> before = rowWidgets(view, model);
        // Marked, since a new widget may be given the old one's address.
        if (KQ_Contact_ContactItemWidget* old = before.take(id))
            old->setProperty("benchOld", true);
        clock.restart();
        const XS_PresContactPresenceSP presence = XS_PresenceFactory::getService()->getPresence(account);
        XS_LocalControl::instance()->setPresence(account, presence && presence->getData().status == 0 ? 4 : 0);
        (void)QTest::qWaitFor([&] {
            KQ_Contact_ContactItemWidget* now = rowWidgets(view, model).value(id);
            return now && !now->property("benchOld").toBool();
        }, 10000);
        endToEnd += clock.nsecsElapsed();
        if (qEnvironmentVariableIsSet("KQ_BENCH_PROBE"))
            std::printf("probe: change %d %s took %lld ms\n", i, qPrintable(account), clock.elapsed());
        QHash<ZELQ_ULONG, KQ_Contact_ContactItemWidget*> after = rowWidgets(view, model);
        after.remove(id);
        if (after != before)
            ++others;
    }
    std::printf("contacttree: one presence change until its row has a widget again: %.2f ms on average (the 30 ms tick "
                "included); changes that re-made other rows: %d of %d\n",
                endToEnd / 1e6 / kChanges, others, kChanges);

    // Scrolling the whole list page by page, the pinned header swapping between groups.
    QScrollBar* bar = view->verticalScrollBar();
    QSet<KQ_Contact_GroupItemWidget*> headers;
    int steps = 0;
    bar->setValue(0);
    clock.restart();
    for (int value = 0; value <= bar->maximum(); value += view->viewport()->height() / 2) {
        bar->setValue(value);
        QCoreApplication::processEvents();
        if (view->pinnedHeader())
            headers.insert(view->pinnedHeader());
        ++steps;
    }
    std::printf("contacttree: scrolling the list in %d half-page steps: %lld ms (%.2f ms a step), %d header copies\n", steps,
                clock.elapsed(), double(clock.elapsed()) / steps, int(headers.size()));
    delete window.findChild<KQ_Contact_WContactView*>();
    delete model;
    return 0;
}
