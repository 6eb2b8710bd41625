// The personal contact list of a user with 5,000 contacts in 20 groups on the local backend, with
// presence changes arriving: the time until every contact is listed (the add queue gives at most
// five rows a 30 ms tick, so about 30 s is the floor), the resident memory the list adds, and the
// cost of one presence change, both the model's own work and the time until the row is back.
// Prints plain lines.
//
// Figures on the shared 8-core machine (RelWithDebInfo), before and after the contact service kept
// its rows and account/number lookups (hash lookups instead of reading every contact), the
// service's call log stopped shifting 20,000 entries per call, and a group already in order is
// left as it is instead of being sorted again:
//   5,000 contacts listed:                    30.5 s              ->  30.4 s (the floor of the queue)
//   one presence change until its row is back: 171 ms             ->  31-40 ms (the 30 ms tick included)
//   the model's work for one presence change:  114 ms             ->  4.1-4.4 ms, 1.0 ms once the records were kept too
//   resident memory the list adds:             +11 MiB            ->  +18 MiB (the service keeps the rows), +22 MiB with the records
//
// One group of N contacts ("contactlist 1 N"), before and after a new row went straight to its place
// by a binary search and each group kept its rows' ids, addresses, online count and the row of
// each id (no walk of the group per new or moved row); the queue's pace alone gives 12 s, 36 s
// and 120 s:
//   N = 2,000 listed after:                     13.2 s             ->  12.2 s
//   N = 6,000 listed after:                     107.2 s            ->  36.5 s
//   N = 20,000 listed after:                    (not waited for)   ->  121.8 s
//   the model's work for one presence change:   21.3 ms (2,000), 73.1 ms (6,000)  ->  0.4 ms (2,000, 6,000 and 20,000)
//   resident memory the list adds:              +13.6 MiB (2,000), +35.3 MiB (6,000)  ->  +11.5 MiB, +30.3 MiB, +87.5 MiB (20,000)

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QUuid>

#include <cstdio>
#include <cstdlib>

#include "kq_benchcontactworld.h"
#include "kq_benchmemory.h"
#include "kq_localsession.h"
#include "kq_model_contactitemdata.h"
#include "kq_model_contactmodel.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"
#include "xs_localbackend.h"

namespace {

// The world's size; "contactlist GROUPS PER_GROUP" runs a smaller one.
int kGroups = 20;
int kPerGroup = 250;
const int kChanges = 50;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    return benchContactAccount(n);
}

bool startServices()
{
    // Signing in on a world this large is given a longer wait.
    if (KqLocalSession::startServices(benchContactWorld(kMe, kGroups, kPerGroup, false), KqLocalSession::Services::Base).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000))
        return false;
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    return true;
}

int contactRows(const KQ_Model_ContactModel& model)
{
    int n = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        n += model.rowCount(model.index(row, 0));
    return n;
}

// The status of the account's row in the model; -1 while it has no row.
int rowStatus(KQ_Model_ContactModel& model, ZELQ_ULONG id)
{
    for (int g = 0; g < model.rowCount(); ++g) {
        const QModelIndex group = model.index(g, 0);
        for (int r = 0; r < model.rowCount(group); ++r) {
            const auto item = qSharedPointerObjectCast<KQ_Model_ContactItemData>(model.itemData(model.index(r, 0, group)));
            if (item && item->contactId() == id) {
                XS_PresData data;
                item->presData(data);
                return data.status;
            }
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    if (argc == 3) {
        kGroups = qMax(1, atoi(argv[1]));
        kPerGroup = qMax(1, atoi(argv[2]));
    }
    QElapsedTimer clock;
    clock.start();
    if (!startServices()) {
        std::printf("contactlist: the services did not start\n");
        return 1;
    }
    std::printf("contactlist: world of %d contacts in %d groups seeded and signed in: %lld ms\n", kGroups * kPerGroup, kGroups,
                clock.elapsed());

    const long rssBefore = rssKiB();
    auto* model = new KQ_Model_ContactModel;
    clock.restart();
    QSignalSpy loaded(model, &KQ_Model_ContactModel::sigLoadFinished);
    model->slotInitializeMode();
    if (!loaded.wait(30000)) {
        std::printf("contactlist: no load\n");
        return 1;
    }
    std::printf("contactlist: group rows shown after %lld ms\n", clock.elapsed());
    const bool listed = QTest::qWaitFor([&] { return contactRows(*model) == kGroups * kPerGroup; }, 600000);
    std::printf("contactlist: %d of %d contacts listed after %lld ms%s\n", contactRows(*model), kGroups * kPerGroup, clock.elapsed(),
                listed ? "" : " (gave up)");
    std::printf("contactlist: resident memory %ld KiB before the list, %ld KiB with it (+%ld KiB)\n", rssBefore, rssKiB(),
                rssKiB() - rssBefore);

    // Presence changes as they arrive: the time until the row is back at its place.
    const XS_ContactServiceSP contacts = XS_ContactFactory::getService();
    qint64 endToEnd = 0;
    for (int i = 0; i < kChanges; ++i) {
        const QString account = accountOf(i * 97 % (kGroups * kPerGroup));
        const ZELQ_ULONG id = contacts->findContactId(account);
        const int status = rowStatus(*model, id) == 0 ? 4 : 0;
        clock.restart();
        XS_LocalControl::instance()->setPresence(account, status);
        if (!QTest::qWaitFor([&] { return rowStatus(*model, id) == status; }, 10000))
            std::printf("contactlist: the row of %s did not come back\n", qPrintable(account));
        endToEnd += clock.nsecsElapsed();
    }
    std::printf("contactlist: one presence change until its row is back: %.2f ms on average\n",
                endToEnd / 1e6 / kChanges);

    // The model's own work for one change: the removal, the re-sort and the row made again.
    auto* timer = model->findChild<QTimer*>();
    qint64 work = 0;
    for (int i = 0; i < kChanges; ++i) {
        const QString account = accountOf(i * 89 % (kGroups * kPerGroup));
        timer->stop();
        clock.restart();
        model->slotPresInfoChanged(account);
        timer->stop();
        model->slotContactAddTaskTimeout();
        work += clock.nsecsElapsed();
    }
    std::printf("contactlist: the model's work for one presence change (group of %d): %.2f ms on average\n", kPerGroup,
                work / 1e6 / kChanges);
    delete model;
    return 0;
}
