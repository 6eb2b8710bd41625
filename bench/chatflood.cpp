// A flood into an open chat on the local backend: a group chat of six colleagues is opened with
// 3,000 unread messages (every one listed), then 5,000 more arrive from the six while it stays open,
// as fast as the service tells them. Prints the resident memory and the heap in use before, with
// the chat open, at most during the flood, after it and after the chat closed (and once more after
// the allocator was asked to give back its free pages, which tells memory still held from memory
// merely not returned), the row widgets the list holds, the longest stop of the window's event loop
// (how late a 10 ms timer came at most) and how long the list took to show the last arrival.
//
//   bench_chatflood [UNREAD [ARRIVALS]]
//
// Plain lines. Figures on the shared 8-core machine (RelWithDebInfo, quiet), before and after the
// list went back to its 150 rows past an arrival, took arrivals in once per turn of the event loop
// and gave back the widgets of rows far out of view:
//   5,000 arrivals shown after:                          127 s  ->  20 s (the service's own writes the most of it)
//   the window's event loop stopped at most:             49 ms  ->  27 ms
//   resident memory over the flood:                  +184 MB  ->  +4.8 MB
//   rows, row widgets after the flood:            3,011, 3,011  ->  150, 40
//   resident memory after the chat closed:     +234 MB kept  ->  +30 MB (its free pages given back)

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#include "imparam.h"
#include "kq_benchchats.h"
#include "kq_benchloop.h"
#include "kq_benchmemory.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemmodel.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimview.h"
#include "kq_im_wimwidget.h"
#include "kq_localsession.h"
#include "kq_model_immsgabstractdata.h"
#include "kq_testenv.h"
#include "xs_control.h"

namespace {

int kUnread = 3000;
int kArrivals = 5000;
const int kSenders = 6;
const int kRead = 100;
const char* kMe = "+375290000001";
const char* kGroup = "G1";

QString senderOf(int n)
{
    return QStringLiteral("+37529%1").arg(3000000 + n % kSenders);
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray members{QJsonObject{{"account", kMe}}};
    for (int n = 0; n < kSenders; ++n) {
        people.append(QJsonObject{{"account", senderOf(n)}, {"name", QStringLiteral("同事 %1").arg(n)}});
        accounts.append(QJsonObject{{"account", senderOf(n)}, {"password", "pw"}});
        members.append(QJsonObject{{"account", senderOf(n)}});
    }
    QJsonArray messages;
    for (int i = 0; i < kRead + kUnread; ++i)
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 2}, {"chatId", kGroup}, {"from", senderOf(i)},
                                    {"time", QStringLiteral("day-1 %1:%2").arg(8 + i / 600).arg(i / 10 % 60, 2, 10, QLatin1Char('0'))},
                                    {"text", QStringLiteral("backlog %1: a line of the day's work, www.example.com/%1").arg(i)},
                                    {"read", i < kRead}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("chatGroups", QJsonArray{QJsonObject{{"groupId", kGroup}, {"number", "101"}, {"name", "Flood"}, {"admin", kMe}, {"members", members}}});
    root.insert("messages", messages);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Deleted widgets and models actually go; the service's answers are delivered first unless they
// are held back.
void settle(bool drain = true)
{
    if (drain)
        drainAnswers("chatflood");
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

int rowWidgets(KQ_IM_WImView* list)
{
    int made = 0;
    for (int row = 0; list && row < list->model()->rowCount(); ++row)
        made += list->indexWidget(list->model()->index(row, 0)) ? 1 : 0;
    return made;
}

QString lastListed(KQ_IM_WImView* list)
{
    const int rows = list->model()->rowCount();
    const auto item = qSharedPointerObjectCast<KQ_Model_ImMsgAbstractData>(
        KQ_Common_AbstractItemModel::itemDataOf(list->model()->index(rows - 1, 0)));
    return item ? item->msgId() : QString();
}

void line(const char* what, long rssBase, long heapBase)
{
    std::printf("chatflood: %-34s resident %7ld KiB (%+7ld), heap in use %7ld KiB (%+7ld)\n", what, rssKiB(), rssKiB() - rssBase, heapKiB(),
                heapKiB() - heapBase);
}

void benchFlood()
{
    settle();
    const long rssBase = rssKiB();
    const long heapBase = heapKiB();
    line("before the chat opens:", rssBase, heapBase);

    IMParam param;
    param.chatKind = EN_CHAT_KIND_GROUP;
    param.id = QString::fromLatin1(kGroup);
    QElapsedTimer clock;
    clock.start();
    KQ_IM_WIMWidget* window = KQ_IM_IMWidgetMgr::getInstance()->showImWidget(&param);
    auto* list = window ? window->findChild<KQ_IM_WImView*>() : nullptr;
    if (!list) {
        std::printf("chatflood: the chat did not open\n");
        return;
    }
    settle();
    std::printf("chatflood: opened with %d unread in %.0f ms: %d rows, %d row widgets\n", kUnread, clock.nsecsElapsed() / 1e6,
                list->model()->rowCount(), rowWidgets(list));
    line("with the chat open:", rssBase, heapBase);

    // Stored first, told as fast as the service tells them once released: what is timed is the
    // client's share.
    XS_LocalControl* control = XS_LocalControl::instance();
    const QString told = QStringLiteral("XS_LocalControl::injectMessage");
    control->withhold(told);
    QString last;
    for (int n = 0; n < kArrivals; ++n)
        last = control->injectMessage(2, QString::fromLatin1(kGroup), senderOf(n), 0,
                                      {{"text", QStringLiteral("flood %1 from a busy colleague, www.example.com/%1").arg(n)}});
    settle(false);
    const long rssStored = rssKiB();
    const long heapStored = heapKiB();
    line("arrivals stored, not yet told:", rssBase, heapBase);

    long peak = rssStored;
    qint64 longestStop = 0;
    int ticks = 0;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestStop = qMax(longestStop, sinceTick.elapsed() - 10);
        sinceTick.start();
        if (++ticks % 10 == 0)
            peak = qMax(peak, rssKiB());
    });
    clock.start();
    sinceTick.start();
    tick.start();
    control->release(told);
    const bool shown = spinUntil([&] { return lastListed(list) == last; }, 1800000);
    const qint64 showing = clock.elapsed();
    tick.stop();
    peak = qMax(peak, rssKiB());
    std::printf("chatflood: %d arrivals %s after %lld ms; the window's event loop stopped %lld ms at most\n", kArrivals,
                shown ? "all shown" : "NOT all shown", showing, longestStop);
    std::printf("chatflood: %-34s resident %7ld KiB (%+7ld over the stored arrivals)\n", "at most during the flood:", peak, peak - rssStored);
    settle();
    std::printf("chatflood: after the flood: %d rows, %d row widgets\n", list->model()->rowCount(), rowWidgets(list));
    line("after the flood:", rssBase, heapBase);
    std::printf("chatflood: %-34s resident %+7ld KiB, heap in use %+7ld KiB\n", "over the stored arrivals:", rssKiB() - rssStored,
                heapKiB() - heapStored);

    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    settle();
    line("after the chat closed:", rssBase, heapBase);
    QElapsedTimer trim;
    trim.start();
    malloc_trim(0);
    std::printf("chatflood: the allocator's free pages given back in %.1f ms\n", trim.nsecsElapsed() / 1e6);
    line("... and free pages given back:", rssBase, heapBase);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    KqTest::pinFont();
    if (argc > 1)
        kUnread = qMax(1, atoi(argv[1]));
    if (argc > 2)
        kArrivals = qMax(1, atoi(argv[2]));
    if (!signedInWithChats("chatflood", worldJson(), kMe, 600000))
        return 1;
    benchFlood();
    KqLocalSession::stop();
    return 0;
}
