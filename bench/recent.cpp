// The recent tab on the local backend: a full page (50 rows of every conversation kind, one row
// widget each) absorbing 500 arrivals and updates, and a page of 50 contact rows receiving 1,000
// presence changes. Prints the time to build the page, the time until the page has settled after
// 500 arrivals given at once and given one by one, the resident memory of the page, and the time
// per presence change. Plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cstdio>

#include "kq_benchmemory.h"
#include "kq_benchwait.h"
#include "kq_common_functions.h"
#include "kq_localsession.h"
#include "kq_model_recentmodel.h"
#include "kq_recent.h"
#include "kq_recent_itemcontactwidget.h"
#include "kq_recent_recentviewfctory.h"
#include "kq_recent_wrecentcompsiteview.h"
#include "kq_recent_wrecentview.h"
#include "kq_testenv.h"
#include "xs_control.h"

namespace {

// kChats, kGroups and kPeople give 20 + 15 + 30 = 65 conversations, and the system message adds
// one more: 66, against a page of 50 rows. Keep the sum above 50 when changing them, or the page
// no longer starts full. kArrivals is used twice, for the batch given at once and again for the
// one given singly.
const int kArrivals = 500;
const int kChats = 20;
const int kGroups = 15;
const int kPeople = 30;
const char* kMe = "+375290000001";

// The seven digits start at 3000000, so n = 7 gives +375293000007. The range stays clear of kMe,
// whose digits after the same prefix are 0000001.
QString accountOf(int n)
{
    return QStringLiteral("+37529%1").arg(3000000 + n);
}

// Takes n as minutes after midnight and wraps after 1,440: n = 214 gives "day-2 03:34".
QString minuteOf(int n)
{
    return QStringLiteral("day-2 %1:%2").arg(n / 60 % 24, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
}

// Me with people (the first half personal contacts, the rest strangers), multi-party chats and
// groups, each with one stored message: more conversations than the page keeps.
QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray members;
    QJsonArray messages;
    for (int n = 0; n < kPeople; ++n) {
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("联系人 %1").arg(n)}});
        // Only n = 0 to 14 enter the "Friends" group. People 15 to 29 have an account and a stored
        // message but are in no contact group, so both sorts of one-to-one conversation occur.
        if (n < kPeople / 2)
            members.append(QJsonObject{{"account", accountOf(n)}});
        // The minute offsets keep all stored times distinct: people take 0 to 29, multi-party
        // chats 100 to 119, groups 200 to 214. An overlap would leave the order of some
        // conversations to chance.
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", accountOf(n)}, {"from", accountOf(n)},
                                    {"time", minuteOf(n)}, {"text", QStringLiteral("hello %1 [smile]").arg(n)}});
    }
    QJsonArray chats;
    for (int n = 0; n < kChats; ++n) {
        const QString id = QStringLiteral("C%1").arg(n);
        // Neighbouring chats share a member, since chat n holds people n and n + 1. The highest
        // index is kChats = 20, so kPeople must stay above kChats or the last chat names somebody
        // who does not exist.
        chats.append(QJsonObject{{"owner", kMe}, {"chatId", id}, {"subject", QStringLiteral("Project %1 with a longer subject").arg(n)},
                                 {"members", QJsonArray{kMe, accountOf(n), accountOf(n + 1)}}});
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 1}, {"chatId", id}, {"from", accountOf(n)}, {"time", minuteOf(100 + n)},
                                    {"text", QStringLiteral("plans %1").arg(n)}});
    }
    QJsonArray groups;
    for (int n = 0; n < kGroups; ++n) {
        const QString id = QStringLiteral("G%1").arg(n);
        // The one listed member is also the author of the group's stored message and of its later
        // arrivals, because arrive() picks the group and the writer with the same index.
        groups.append(QJsonObject{{"groupId", id}, {"number", QString::number(100 + n)}, {"name", QStringLiteral("Team %1").arg(n)},
                                  {"admin", kMe}, {"members", QJsonArray{QJsonObject{{"account", accountOf(n)}}}}});
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 2}, {"chatId", id}, {"from", accountOf(n)}, {"time", minuteOf(200 + n)},
                                    {"text", QStringLiteral("agenda %1").arg(n)}});
    }
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    for (int n = 0; n < kPeople; ++n)
        accounts.append(QJsonObject{{"account", accountOf(n)}, {"password", "pw"}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("contacts", QJsonArray{QJsonObject{{"owner", kMe}, {"groups", QJsonArray{QJsonObject{{"name", "Friends"}, {"members", members}}}}}});
    root.insert("chats", chats);
    root.insert("chatGroups", groups);
    root.insert("messages", messages);
    // Dated day-1 while the conversations above are all day-2, so it is the newest entry of this
    // world.
    root.insert("systemMessages",
                QJsonArray{QJsonObject{{"owner", kMe}, {"systemType", 0}, {"content", "maintenance"}, {"time", "day-1 07:00"}, {"read", false}}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Runs the event loop without pauses until the backend has delivered everything.
bool settle(int timeoutMs)
{
    // The result tells whether the backend's queue emptied in time. The extra processEvents
    // afterwards handles what the last delivery posted, such as repaints, so that this work falls
    // inside the caller's timing. It runs after a timeout too and does not change the result.
    const bool settled = spinUntil([] { return XS_LocalControl::instance()->pending() == 0; }, timeoutMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return settled;
}

// Counts the rows that have a widget at this moment. indexWidget() returns null for a row without
// one, so the count can be lower than the row count.
int widgetsOn(KQ_Recent_WRecentView* view)
{
    int count = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        count += view->indexWidget(view->model()->index(row, 0)) ? 1 : 0;
    return count;
}

// One arrival or update: a message in a chat, a group, one-to-one, or the system chat.
void arrive(int i)
{
    XS_LocalControl* control = XS_LocalControl::instance();
    // The backend's clock moves i + 1 seconds ahead of the real time, so arrivals made within the
    // same second still get rising times. Callers must pass a growing i.
    control->setClock(QDateTime::currentDateTime().addSecs(i + 1));
    // Out of 100 draws about 35 go to multi-party chats, 30 to groups, 30 to single people and 5
    // to the system chat. The global generator is not seeded here, so the mix differs a little
    // from run to run.
    const int pick = QRandomGenerator::global()->bounded(100);
    const QString text = QStringLiteral("news %1 [smile] more text to cut").arg(i);
    if (pick < 35)
        control->injectMessage(1, QStringLiteral("C%1").arg(i % kChats), accountOf(i % kChats), 0, {{"text", text}, {"read", false}});
    else if (pick < 65)
        control->injectMessage(2, QStringLiteral("G%1").arg(i % kGroups), accountOf(i % kGroups), 0, {{"text", text}, {"read", false}});
    else if (pick < 95)
        control->injectMessage(0, accountOf(i % kPeople), accountOf(i % kPeople), 0, {{"text", text}, {"read", false}});
    else
        control->injectMessage(3, QString(), QStringLiteral("system"), 7, {{"text", QStringLiteral("1||x||G1||y||z||P%1").arg(i)}, {"systemType", 2}});
}

// Me and 50 personal contacts, each with one conversation.
QByteArray contactsWorldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray members;
    QJsonArray messages;
    for (int n = 0; n < 50; ++n) {
        // The account serves as the mobile number too. All 50 people go into the one contact
        // group, unlike in worldJson(), where half of them stay out.
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("联系人 %1").arg(n)}, {"mobileNumber", accountOf(n)}});
        accounts.append(QJsonObject{{"account", accountOf(n)}, {"password", "pw"}});
        members.append(QJsonObject{{"account", accountOf(n)}});
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", accountOf(n)}, {"from", accountOf(n)}, {"time", minuteOf(n)},
                                    {"text", QStringLiteral("hello %1").arg(n)}});
    }
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("contacts", QJsonArray{QJsonObject{{"owner", kMe}, {"groups", QJsonArray{QJsonObject{{"name", "Friends"}, {"members", members}}}}}});
    root.insert("messages", messages);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Measures a presence change twice: first through the backend to a settled page, then by calling
// the slot of the row widgets directly, which leaves the backend out. The difference is the cost
// of delivery. It replaces the running world, so the caller must have deleted any page built on
// the old one.
void benchPresence()
{
    KqLocalSession::stop();
    if (KqLocalSession::startServices(contactsWorldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000)) {
        std::printf("recent: the contacts world did not start\n");
        return;
    }
    // Lets the traffic of the sign-in finish first, so that it does not run into the page's
    // building.
    settle(60000);
    auto* page = qobject_cast<KQ_Recent_WRecentCompsiteView*>(KQ_Recent_RecentViewFctory::getInstance()->createCompsiteView(nullptr));
    page->resize(340, 640);
    page->show();
    settle(60000);
    auto* view = qobject_cast<KQ_Recent_WRecentView*>(page->view());
    const int changes = 1000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < changes; ++i) {
        // The status changes once per round of 50: i = 0 to 49 sets 0, 50 to 99 sets 1, 100 to 149
        // sets 2, then 0 again. Each contact thus gets a value other than its previous one, and
        // from the second round on no call repeats a status.
        XS_LocalControl::instance()->setPresence(accountOf(i % 50), (i / 50) % 3);
        settle(10000);
    }
    std::printf("recent: %d presence changes over %d contact rows (%d row widgets), each until settled: %.3f ms on average\n", changes,
                view->model()->rowCount(), widgetsOn(view), clock.nsecsElapsed() / 1e6 / changes);
    // The row's own share: its presence slot with a new status, and the repaint that follows.
    QList<KQ_Recent_ItemContactWidget*> rows;
    // Rows without a widget, or with a widget of another kind, drop out through the null cast.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        if (auto* widget = qobject_cast<KQ_Recent_ItemContactWidget*>(view->indexWidget(view->model()->index(row, 0))))
            rows.append(widget);
    clock.restart();
    // The emptiness test also protects the division and the remainder by rows.size() below.
    for (int i = 0; i < changes && !rows.isEmpty(); ++i) {
        XS_PresData data;
        // Same rounds as above, over the collected widgets. The backend loop ended on status 19 %
        // 3 = 1, so starting at 0 begins with a real change.
        data.status = (i / rows.size()) % 3;
        rows.at(i % rows.size())->slotPresInfoChanged(data);
        QCoreApplication::processEvents();
    }
    std::printf("recent: the contact row's own work for one presence change, repaint included: %.3f ms on average\n",
                clock.nsecsElapsed() / 1e6 / changes);
    // The page was created without a parent, so it is deleted by hand.
    delete page;
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    // Set before the page exists, so the cost of styling the rows is part of the measured build.
    app.setStyleSheet(readTextFile(QStringLiteral(":/qss/recent.qss")));
    // startServices() reports failure by an empty result, and the sign-in is then not tried.
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000)) {
        std::printf("recent: the services did not start\n");
        return 1;
    }
    settle(60000);
    KQ_Recent::getInstance();

    // Taken after the sign-in has settled. Both later memory figures are differences from this one
    // value, so the last one includes the page and whatever else the process gained through the
    // arrivals.
    const long rssBefore = rssKiB();
    QElapsedTimer clock;
    clock.start();
    auto* page = qobject_cast<KQ_Recent_WRecentCompsiteView*>(KQ_Recent_RecentViewFctory::getInstance()->createCompsiteView(nullptr));
    page->resize(340, 640);
    page->show();
    settle(60000);
    auto* view = qobject_cast<KQ_Recent_WRecentView*>(page->view());
    std::printf("recent: page built with %d rows (%d row widgets) and settled: %.1f ms, resident memory +%ld KiB\n",
                view->model()->rowCount(), widgetsOn(view), clock.nsecsElapsed() / 1e6, rssKiB() - rssBefore);

    clock.restart();
    // This loop does not turn the event loop itself; the page's reaction is left to settle(). That
    // is why the time of giving is read separately, and the settled time includes it.
    for (int i = 0; i < kArrivals; ++i)
        arrive(i);
    const qint64 injected = clock.nsecsElapsed();
    // After a timeout the figures are still printed, with this line as the warning that they do
    // not cover all the work.
    if (!settle(600000))
        std::printf("recent: answers still pending\n");
    std::printf("recent: %d arrivals and updates given at once, settled after %.1f ms (given in %.1f ms); %d rows, %d row widgets\n",
                kArrivals, clock.nsecsElapsed() / 1e6, injected / 1e6, view->model()->rowCount(), widgetsOn(view));

    clock.restart();
    qint64 slowest = 0;
    qint64 giving = 0;
    for (int i = 0; i < kArrivals; ++i) {
        QElapsedTimer one;
        one.start();
        // Continues the numbering at 500, so texts differ from those of the first batch and the
        // backend's clock does not step back.
        arrive(kArrivals + i);
        // Adds up only the time inside arrive(). The slowest value and the average also contain
        // the settling.
        giving += one.nsecsElapsed();
        settle(10000);
        slowest = qMax(slowest, one.nsecsElapsed());
    }
    std::printf("recent: %d arrivals and updates one by one, each until settled: %.2f ms on average (%.2f ms of it the backend storing "
                "the arrival), slowest %.2f ms\n",
                kArrivals, clock.nsecsElapsed() / 1e6 / kArrivals, giving / 1e6 / kArrivals, slowest / 1e6);
    std::printf("recent: resident memory +%ld KiB with the page after %d arrivals\n", rssKiB() - rssBefore, 2 * kArrivals);
    // Must come before benchPresence(), which stops the services this page was built on.
    delete page;
    benchPresence();
    return 0;
}
