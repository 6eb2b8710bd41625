// The main search bar's local search over a large contact list: the user's N personal contacts
// (default 56,000, in 7 groups of 8,000; "searchlocal N" runs another size), each a directory
// person with an account, two of every three also with a mobile number written with separators
// ("+375 (29) 200-00-13"), as imported numbers mostly are. For the keywords a user types ("1",
// "13", "19998": the first two match thousands of contacts by their numbers; "29 200 1" and
// "29 2019998", numbers grouped otherwise than stored, found by their digits; "联系人 1", a name)
// it prints, per keystroke:
// - the contact service's searchLocal (the ids of the matches);
// - fetching every match by id (getContact + getData), as the model did for each id;
// - the model's search alone (no view): its whole answer, rows included;
// - the keystroke in the drop-down: the text change until the rows in view have their widgets and
//   are painted (the view's work is this less the model's);
// - the drop-down scrolled to its last row until that row's widget is in and painted.
// The first search (which reads the contacts once) is printed on its own, and so is a keystroke
// after a contact was renamed. Plain lines.
//
// Figures on the shared 8-core machine (RelWithDebInfo, Xvfb), 56,000 contacts, before and after
// searchLocal matched in a kept index of the contacts instead of reading every contact row on each
// keystroke, and the model listed the matches at once and read a row's record only when the row
// is first read (the rows in view):
//   "1",  38,900 matches: searchLocal 1,072 ms -> 6 ms;    keystroke until painted 2,466 ms -> 34-81 ms
//   "13",  4,824 matches: searchLocal   682 ms -> 12 ms;   keystroke until painted   990 ms -> 33-51 ms
//   "19998",   2 matches: searchLocal   744 ms -> 11 ms;   keystroke until painted   780 ms -> 17-39 ms
//   first keystroke after sign-in: 4,710 ms -> 0.9-1.3 s (reading the contacts once for the search,
//   150-460 ms, and the contact lookups' own index, 270-420 ms, which any lookup after a change
//   of the contacts rebuilds); a keystroke after a contact was renamed: 0.40-0.65 s. Runs while the
//   machine was busy took up to twice as long (after: 3.3 s, 0.9 s for these two).
// Before and after a keyword written as a number also matched the digits of the stored numbers
// (kept once in the index, in one string for all contacts), the same machine under a load of
// about 24, offscreen, fastest / slowest of three runs (searchLocal the fastest of 10 calls):
//   "1", "13", "19998", "联系人 1": searchLocal 7.4 / 13.3 / 13.1 / 12.5 ms -> 7.9 / 13.4 / 14.0 / 13.3 ms
//   "29 200 1":   0 -> 1,000 matches, searchLocal 13.2 -> 13.9 ms, keystroke until painted 15-29 -> 43-73 ms
//   "29 2019998": 0 -> 1 match,      searchLocal  9.3 ->  9.8 ms, keystroke until painted 10-26 -> 23-29 ms
//   first keystroke: 1.5-2.6 s -> 1.3-2.0 s; heap in use after it +52.1-52.7 MB -> +54.6-57.0 MB
//   (the digits: about 13 characters a contact, 1.5 MB, and 8 bytes a contact for where each ends)

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "kq_benchcontactworld.h"
#include "kq_benchmemory.h"
#include "kq_common_serviceaccess.h"
#include "kq_localsession.h"
#include "kq_model_searchmodel.h"
#include "kq_model_uisetting.h"
#include "kq_search.h"
#include "kq_search_searchviewfactory.h"
#include "kq_search_wsearchcompsiteview.h"
#include "kq_search_wsearchview.h"
#include "kq_testenv.h"
#include "xs_localbackend.h"

namespace {

int kContacts = 56000;
const int kGroups = 7;
const char* kMe = "+375290000001";

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc >= 2)
        kContacts = qMax(kGroups, atoi(argv[1]));
    QElapsedTimer clock;
    clock.start();
    if (KqLocalSession::startServices(benchContactWorld(kMe, kGroups, kContacts / kGroups, false), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 120000)) {
        std::printf("searchlocal: the services did not start\n");
        return 1;
    }
    // Two of every three contacts' mobile numbers as people write them: "+375 (29) 200-00-13".
    if (!XS_LocalBackend::instance()->world().exec(
            QStringLiteral("UPDATE contacts SET mobileNumber = '+375 (29) ' || substr(account, 7, 3) || '-' || substr(account, 10, 2) || '-' "
                           "|| substr(account, 12, 2) WHERE temporary = 0 AND id % 3 <> 0"))) {
        std::printf("searchlocal: the numbers were not written\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    const XS_ContactServiceSP service = KQ_Common_ServiceAccess::contactService();
    std::printf("searchlocal: %d contacts in %d groups, signed in: %lld ms\n", kContacts, kGroups, clock.elapsed());

    KQ_Search::getInstance();
    auto* panel = qobject_cast<KQ_Search_WSearchCompsiteView*>(KQ_Search_SearchViewFactory::getInstance()->createCompsiteView(nullptr));
    panel->resize(300, 600);
    panel->show();
    if (!QTest::qWaitForWindowExposed(panel))
        return 1;
    KQ_Search_WSearchView* list = panel->searchView();
    auto* shown = qobject_cast<KQ_Model_SearchModel*>(list->model());
    KQ_Model_SearchModel alone;

    auto keystroke = [&](const QString& text) {
        clock.restart();
        panel->slotSearchChange(text);
        list->createVisibleWidgets();
        list->viewport()->repaint();
        return msSince(clock);
    };

    clock.restart();
    const long heapBefore = heapKiB();
    const double first = keystroke(QStringLiteral("1"));
    std::printf("searchlocal: first keystroke \"1\" (the contacts read once): %d rows in %.1f ms, heap in use +%ld KiB (the search's index "
                "and the rows)\n",
                shown->rowCount(), first, heapKiB() - heapBefore);

    for (const QString& keyword : {QStringLiteral("1"), QStringLiteral("13"), QStringLiteral("19998"), QStringLiteral("29 200 1"),
                                   QStringLiteral("29 2019998"), QStringLiteral("联系人 1")}) {
        // The fastest of a few, as other work on a shared machine lengthens single runs.
        QList<ZELQ_ULONG> ids;
        double local = 0;
        for (int run = 0; run < 10; ++run) {
            ids.clear();
            clock.restart();
            service->searchLocal(ids, keyword);
            local = run == 0 ? msSince(clock) : qMin(local, msSince(clock));
        }

        clock.restart();
        for (const ZELQ_ULONG id : std::as_const(ids)) {
            XS_ContactSP contact;
            service->getContact(contact, id);
            XS_ContactData data;
            if (contact)
                contact->getData(data);
        }
        const double fetch = msSince(clock);

        clock.restart();
        alone.search(keyword);
        const double model = msSince(clock);
        alone.search(QString());

        keystroke(QStringLiteral("none at all"));
        const double typed = keystroke(keyword);

        // The last row, scrolled to.
        clock.restart();
        list->scrollToBottom();
        list->createVisibleWidgets();
        list->viewport()->repaint();
        const double end = msSince(clock);
        const QModelIndex last = shown->index(shown->rowCount() - 1, 0);
        const bool lastShown = last.isValid() && list->indexWidget(last);
        list->scrollToTop();

        std::printf("searchlocal: \"%s\", %lld matches: searchLocal %.1f ms (fastest of 10), getContact + getData of each %.1f ms, "
                    "model search %.1f ms, keystroke until painted %.1f ms (view %.1f ms), "
                    "scroll to the last row (%d, widget %s) %.1f ms\n",
                    qPrintable(keyword), qlonglong(ids.size()), local, fetch, model, typed, typed - model, shown->rowCount() - 1,
                    lastShown ? "in" : "missing", end);
    }

    // A contact renamed: the next keystroke reads the contacts again.
    {
        QList<ZELQ_ULONG> ids;
        service->searchLocal(ids, QStringLiteral("19998"));
        XS_ContactSP contact;
        if (!ids.isEmpty())
            service->getContact(contact, ids.first());
        XS_ContactData data;
        if (contact)
            contact->getData(data);
        data.name += QStringLiteral(" renamed");
        if (!contact || contact->modify(data) != 0) {
            std::printf("searchlocal: no contact to rename\n");
            return 1;
        }
        keystroke(QStringLiteral("none at all"));
        const double typed = keystroke(QStringLiteral("renamed"));
        std::printf("searchlocal: after a contact changed, keystroke \"renamed\" until painted: %d rows in %.1f ms\n", shown->rowCount(), typed);
    }
    delete panel;
    return 0;
}
