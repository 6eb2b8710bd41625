// The participant list of the meeting windows with 500 members, each watching its presence, on the
// local backend: the time until every row is built and shows its person, the resident memory of
// the rows, and the cost of one presence change (from the change until the row shows it).
// Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

#include "kq_benchmemory.h"
#include "kq_benchwait.h"
#include "kq_localsession.h"
#include "kq_meeting_partlistview.h"
#include "kq_meeting_personinfoitem.h"
#include "kq_model_meetingmembermodel.h"
#include "kq_testenv.h"
#include "xs_control.h"

namespace {

// Not const, because main() replaces it from a single command-line argument before worldJson() and
// the loops read it. The number is then the same in the world, the list and the row arithmetic.
int kMembers = 500;
const int kChanges = 200;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    // The base of 3000000 keeps the tail at seven digits and clear of kMe: accountOf(12) is
    // "+375293000012".
    return QStringLiteral("+37529%1").arg(3000000 + n);
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray presence;
    for (int n = 0; n < kMembers; ++n) {
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("与会人 %1").arg(n)}});
        accounts.append(QJsonObject{{"account", accountOf(n)}, {"password", "pw"}});
        // Starting statuses cycle through 0, 1 and 2 by row, so the rows do not all begin alike;
        // main() therefore reads a row's status before changing it.
        presence.append(QJsonObject{{"account", accountOf(n)}, {"status", n % 3}});
    }
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("presence", presence);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QString statusOf(KQ_Meeting_PartListView& view, int row)
{
    // A row without a widget of this type yields an empty string, which equals neither wanted
    // status, so a wait on it goes on until the timeout.
    auto* item = qobject_cast<KQ_Meeting_PersonInfoItem*>(view.indexWidget(view.model()->index(row, 0)));
    return item ? item->findChild<QLabel*>(QStringLiteral("m_contactStatus"))->property("STATUS").toString() : QString();
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    // atoi() gives 0 for text that is no number, and qMax turns that, like any negative count,
    // into 1, so the modulo by kMembers below cannot divide by zero.
    if (argc == 2)
        kMembers = qMax(1, atoi(argv[1]));
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 20000)) {
        std::printf("meetingpartlist: the services did not start\n");
        return 1;
    }
    KqLocalSession::drain();

    QList<XS_MeetingManagePartInfo> parts;
    for (int n = 0; n < kMembers; ++n) {
        XS_MeetingManagePartInfo p;
        p.number = accountOf(n);
        parts.append(p);   // no name: each row asks the contact service
    }
    const long rssBefore = rssKiB();
    QElapsedTimer clock;
    // Started before the view and model exist, so the first figure covers their construction and
    // showing as well as the filling.
    clock.start();
    KQ_Meeting_PartListView view;
    auto* model = new KQ_Model_MeetingMemberModel();
    view.setEditStatus(true);
    view.setModel(model);
    view.resize(400, 600);
    view.show();
    model->addMembers(parts);
    QCoreApplication::processEvents();
    std::printf("meetingpartlist: %d members listed, every row built and showing its person: %.1f ms\n", model->rowCount(),
                clock.nsecsElapsed() / 1e6);
    std::printf("meetingpartlist: resident memory %ld KiB before the list, %ld KiB with it (+%ld KiB)\n", rssBefore, rssKiB(),
                rssKiB() - rssBefore);

    // One presence change until its row shows it.
    XS_LocalControl* control = XS_LocalControl::instance();
    qint64 total = 0;
    for (int i = 0; i < kChanges; ++i) {
        // 37 shares no factor with 500, so by default the 200 changes hit 200 different rows: 0,
        // 37, 74 and so on to 481, then 18. With fewer than 200 members rows come up again.
        const int row = (i * 37) % kMembers;
        // Picks a status the row does not show yet: a busy row goes to 2 (away), any other to 1
        // (busy). Otherwise the wait would end at once and measure nothing.
        const int status = statusOf(view, row) == QLatin1String("busy") ? 2 : 1;
        const QString wanted = status == 1 ? QStringLiteral("busy") : QStringLiteral("away");
        clock.restart();
        control->setPresence(accountOf(row), status);
        if (!spinUntil([&] { return statusOf(view, row) == wanted; }, 10000))
            std::printf("meetingpartlist: row %d did not follow its presence\n", row);
        // A row that timed out is reported and its waiting time still counts in the average.
        total += clock.nsecsElapsed();
    }
    std::printf("meetingpartlist: one presence change until its row shows it: %.3f ms on average\n", total / 1e6 / kChanges);
    return 0;
}
