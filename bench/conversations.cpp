// The conversation models on the local backend: a chat of 10,000 stored messages (the time to open
// it with its first screen, to load "more" pages, the resident memory of the rows) and a recent
// list over 1,000 stored conversations receiving arrivals (the first load with its trimming, the
// model's own work for one arrival and the time until the arrival's row is on top).
// Prints plain lines.
//
// Figures on the shared 8-core machine (RelWithDebInfo), before and after removals shared one
// commit (made before they are reported), a conversation read its row again only after a change or
// an insertion and parsed its time once, kept statements shared their rows' column names, and the
// message table was swept only when it had doubled:
//   recent list over 1,000 conversations, first load:  2980 ms (2998 ms with the removals answered)  ->  260-500 ms (280-515 ms)
//     (with each removal committed at once instead, but the rest as now: 720-930 ms)
//   the recent model's work for one update:            1.10 ms  ->  0.02-0.03 ms
//   one arrival until its row is on top:               3.4 ms   ->  2.4-5.2 ms (runs vary with the machine's load)
//   chat of 10,000 messages, each older page:          3.89 ms  ->  1.16 ms
//   resident memory of every message listed:           +42 MiB  ->  +30 MiB

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

#include "kq_benchloop.h"
#include "kq_benchmemory.h"
#include "kq_benchwait.h"
#include "kq_localsession.h"
#include "kq_model_immessagemodel.h"
#include "kq_model_recentabstractitemdata.h"
#include "kq_model_recentmodel.h"
#include "kq_testenv.h"
#include "xs_contact.h"
#include "xs_control.h"

namespace {

// The world's size; "conversations MESSAGES CONVERSATIONS" runs a smaller one.
int kMessages = 10000;
int kConversations = 1000;
const int kArrivals = 100;
const char* kMe = "+375290000001";
const char* kPeer = "+375290000002";

QString accountOf(int n)
{
    return QStringLiteral("+37529%1").arg(3000000 + n);
}

QString minuteOf(int day, int n)
{
    return QStringLiteral("day-%1 %2:%3").arg(day).arg(n / 60 % 24, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}, QJsonObject{{"account", kPeer}, {"name", "Peer"}}};
    QJsonArray messages;
    for (int i = 0; i < kMessages; ++i)
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", kPeer}, {"from", i % 3 ? kPeer : kMe},
                                    {"time", minuteOf(5, i / 10)}, {"text", QStringLiteral("消息 %1 of a long chat").arg(i)}});
    for (int n = 0; n < kConversations; ++n) {
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("联系人 %1").arg(n)}});
        messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", accountOf(n)}, {"from", accountOf(n)},
                                    {"time", minuteOf(2, n)}, {"text", QStringLiteral("hello %1").arg(n)}});
    }
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", QJsonArray{QJsonObject{{"account", kMe}, {"password", "pw"}}, QJsonObject{{"account", kPeer}, {"password", "pw"}}}},
        {"messages", messages},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool startServices()
{
    // Signing in on a world this large is given a longer wait.
    return !KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        && KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 10000);
}

void drain()
{
    drainAnswers("conversations");
}

QString topId(KQ_Model_RecentModel& model)
{
    const auto item = qSharedPointerObjectCast<KQ_Model_RecentAbstractItemData>(model.itemData(model.index(0, 0)));
    return item ? item->conversationId() : QString();
}

void benchChat()
{
    const long rssBefore = rssKiB();
    QElapsedTimer clock;
    clock.start();
    auto* model = new KQ_Model_ImMessageModel(QString::fromLatin1(kPeer), EN_CHAT_TYPE_SINGLE);
    model->init();
    std::printf("conversations: a chat of %d messages opened with its first screen (%d rows): %.2f ms\n", kMessages, model->rowCount(),
                clock.nsecsElapsed() / 1e6);

    // The first pages as a user scrolls back, then every page to the oldest message.
    const int firstPages = 20;
    clock.restart();
    for (int i = 0; i < firstPages; ++i)
        model->loadMoreMessages();
    std::printf("conversations: one \"more\" activation (up to 20 messages), first %d: %.2f ms on average, %d rows\n", firstPages,
                clock.nsecsElapsed() / 1e6 / firstPages, model->rowCount());
    clock.restart();
    int pages = 0;
    for (int before = -1; model->rowCount() != before; ++pages) {
        before = model->rowCount();
        model->loadMoreMessages();
    }
    std::printf("conversations: %d more activations to the oldest message: %.2f ms on average, %d rows\n", pages,
                clock.nsecsElapsed() / 1e6 / qMax(1, pages), model->rowCount());
    std::printf("conversations: resident memory %ld KiB before the chat, %ld KiB with every message listed (+%ld KiB)\n", rssBefore,
                rssKiB(), rssKiB() - rssBefore);
    delete model;
    drain();
}

void benchRecent()
{
    QElapsedTimer clock;
    clock.start();
    KQ_Model_RecentModel model;
    model.init();
    const qint64 load = clock.nsecsElapsed();
    drain();
    std::printf("conversations: a recent list over %d stored conversations loaded in %.2f ms, %d rows once the service dropped the "
                "oldest (%.2f ms)\n",
                kConversations, load / 1e6, model.rowCount(), clock.nsecsElapsed() / 1e6);

    // Arrivals in conversations that are listed and in ones that the list dropped.
    XS_LocalControl* control = XS_LocalControl::instance();
    const QDateTime now = QDateTime::currentDateTime();
    qint64 endToEnd = 0;
    for (int i = 0; i < kArrivals; ++i) {
        // Each arrival a second after the one before: equal times keep their order.
        control->setClock(now.addSecs(i + 1));
        const QString peer = accountOf((i * 37) % qMax(1, kConversations));
        clock.restart();
        if (control->injectMessage(0, peer, peer, 0, {{"text", QStringLiteral("news %1").arg(i)}}).isEmpty())
            std::printf("conversations: no arrival from %s\n", qPrintable(peer));
        if (!spinUntil([&] { return topId(model) == peer; }, 10000))
            std::printf("conversations: the row of %s did not come on top\n", qPrintable(peer));
        endToEnd += clock.nsecsElapsed();
    }
    drain();
    std::printf("conversations: one arrival until its row is on top: %.2f ms on average, %d rows\n", endToEnd / 1e6 / kArrivals,
                model.rowCount());

    // The model's own work for one update of a listed conversation: the repaint and the re-sort.
    qint64 work = 0;
    for (int i = 0; i < kArrivals; ++i) {
        const QString id = topId(model);
        clock.restart();
        model.slotConversationUpdated(id);
        work += clock.nsecsElapsed();
    }
    std::printf("conversations: the model's work for one update (%d rows): %.3f ms on average\n", model.rowCount(), work / 1e6 / kArrivals);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    if (argc == 3) {
        kMessages = qMax(1, atoi(argv[1]));
        kConversations = qMax(1, atoi(argv[2]));
    }
    QElapsedTimer clock;
    clock.start();
    if (!startServices()) {
        std::printf("conversations: the services did not start\n");
        return 1;
    }
    std::printf("conversations: world of %d messages and %d conversations seeded and signed in: %lld ms\n", kMessages, kConversations,
                clock.elapsed());
    benchChat();
    benchRecent();
    return 0;
}
