// The meetings tab with 1,000 conferences over 200 days on the local backend: the time from the
// page's creation until every conference is listed under its day, the resident memory of the page,
// and the cost of one conference's state change (its row is taken out and put in again) until the
// model shows the new state. Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "kq_benchmemory.h"
#include "kq_benchwait.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_localsession.h"
#include "kq_meeting.h"
#include "kq_meeting_meetingviewfctory.h"
#include "kq_meeting_wmeetingcompsiteview.h"
#include "kq_meeting_wmeetingview.h"
#include "kq_model_meetingitemdata.h"
#include "kq_testenv.h"
#include "xs_control.h"

namespace {

// Replaced in main() by a single command-line argument, at least 1, before the world is built from
// it.
int kConferences = 1000;
const int kDays = 200;
const int kChanges = 50;
const char* kMe = "+375290000001";

QString idOf(int n)
{
    // Padded to four digits, so idOf(7) is "B0007"; from 10000 on the id just grows longer and
    // stays unique.
    return QStringLiteral("B%1").arg(n, 4, 10, QLatin1Char('0'));
}

QByteArray worldJson()
{
    const QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    const QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray conferences;
    for (int n = 0; n < kConferences; ++n) {
        // Spreads the conferences over days 1 to 200, hours 8 to 17 and minutes 0 to 50. For n =
        // 123 that is 1 + 123, 8 + 3 and 3 * 10, giving "day+124 11:30". The default 1,000 put
        // five on each day.
        const QString time = QStringLiteral("day+%1 %2:%3").arg(1 + n % kDays).arg(8 + n % 10, 2, 10, QLatin1Char('0')).arg((n % 6) * 10, 2, 10, QLatin1Char('0'));
        conferences.append(QJsonObject{{"conferenceId", idOf(n)}, {"owner", kMe}, {"subject", QStringLiteral("会议 %1").arg(n)},
                                       {"time", time}, {"duration", 60},
                                       {"participants", QJsonArray{QJsonObject{{"number", kMe}, {"role", 1}}}}});
    }
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("conferences", conferences);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The conferences listed under the days, and the state of one of them (-1 when not listed).
int listed(QAbstractItemModel* model, const QString& id = QString(), int* state = nullptr)
{
    int count = 0;
    // A null model counts as zero conferences, so callers can poll before the view has one.
    // Top-level rows are days, and their children are the conferences.
    for (int day = 0; model && day < model->rowCount(); ++day) {
        const QModelIndex parent = model->index(day, 0);
        const int rows = model->rowCount(parent);
        count += rows;
        // Without a state to look up, the row counts are enough and the rows themselves are not
        // visited.
        if (!state)
            continue;
        for (int row = 0; row < rows; ++row) {
            // The cast gives null for a row whose data is of another type, and such a row is
            // passed over.
            const auto data = qSharedPointerObjectCast<KQ_Model_MeetingItemData>(
                KQ_Common_AbstractItemModel::itemDataOf(model->index(row, 0, parent)));
            // Written only on a match, so the caller must preset it to -1 to recognise a
            // conference that is not listed. The walk does not stop here, since the count needs
            // the remaining days.
            if (data && data->conferenceId() == id)
                *state = data->confState();
        }
    }
    return count;
}

QAbstractItemModel* modelOf(KQ_Meeting_WMeetingCompsiteView* page)
{
    // Gives null when the page's view is missing or of another type, which listed() accepts.
    auto* view = qobject_cast<KQ_Meeting_WMeetingView*>(page->view());
    return view ? view->model() : nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    if (argc == 2)
        kConferences = qMax(1, atoi(argv[1]));
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 20000)) {
        std::printf("meetingtab: the services did not start\n");
        return 1;
    }
    KqLocalSession::drain();
    KQ_Meeting::getInstance();

    const long rssBefore = rssKiB();
    QElapsedTimer clock;
    clock.start();
    QWidget host;
    auto* page = qobject_cast<KQ_Meeting_WMeetingCompsiteView*>(KQ_Meeting_MeetingViewFctory::getInstance()->createCompsiteView(&host));
    // Null as well when the factory returns a widget of another type.
    if (!page) {
        std::printf("meetingtab: no page\n");
        return 1;
    }
    host.resize(340, 700);
    page->resize(340, 700);
    host.show();
    QAbstractItemModel* model = modelOf(page);
    // The model is fetched anew on every poll, so one that is set or replaced after the page's
    // creation is still found. After ten minutes without the full count the run goes on with what
    // is listed.
    if (!spinUntil([&] { return listed(modelOf(page)) >= kConferences; }, 600000))
        std::printf("meetingtab: only %d of %d conferences listed\n", listed(modelOf(page)), kConferences);
    model = modelOf(page);
    std::printf("meetingtab: %d conferences over %d days listed: %.1f ms\n", listed(model), model ? model->rowCount() : 0,
                clock.nsecsElapsed() / 1e6);
    std::printf("meetingtab: resident memory %ld KiB before the page, %ld KiB with it (+%ld KiB)\n", rssBefore, rssKiB(),
                rssKiB() - rssBefore);

    // One conference starts: its row goes and comes back with the new state.
    XS_LocalControl* control = XS_LocalControl::instance();
    qint64 total = 0;
    for (int i = 0; i < kChanges; ++i) {
        // 97 shares no factor with 1,000, so by default the 50 changes hit 50 different
        // conferences (0, 97 and so on to 970, then 67), and none has been moved to state 2 by an
        // earlier turn.
        const QString id = idOf((i * 97) % kConferences);
        clock.restart();
        control->meetingEvent(QStringLiteral("sigStateChanged"), {id, 2});
        int state = -1;
        // The reset on each poll makes state tell what this walk saw: -1 while the row is taken
        // out, 2 once it is back. Each poll walks every listed conference, and that cost is part
        // of the measured time.
        if (!spinUntil([&] { state = -1; listed(modelOf(page), id, &state); return state == 2; }, 10000))
            std::printf("meetingtab: %s did not show its new state\n", qPrintable(id));
        total += clock.nsecsElapsed();
    }
    // The total is in nanoseconds: 1e6 brings it to milliseconds, kChanges to one change.
    std::printf("meetingtab: one state change until the model shows it: %.3f ms on average\n", total / 1e6 / kChanges);
    return 0;
}
