// Scrolling a long page of the history's message tab on the local backend: a page of the tab's
// 25 messages and one of 500, every kind with texts that wrap, in a view of 800 x 600. Each step
// scrolls by 24 pixels and paints the viewport at once (the view asks the delegate for the size of
// every row it paints); the page is scrolled top to bottom five times. Also the time to lay the
// page out again at another width. Plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>

#include <cstdio>

#include "kq_benchhistorymessage.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_objectmgr.h"
#include "kq_common_sharedobject.h"
#include "kq_history_msgview.h"
#include "kq_localsession.h"
#include "kq_testenv.h"

namespace {

const char* kMe = "+375290000001";
const char* kBob = "+375290000002";
const int kMessages = 500;

QString timeOf(int n)
{
    return QStringLiteral("2025-01-01T%1:%2:%3Z")
        .arg(n / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(n / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(n % 60, 2, 10, QLatin1Char('0'));
}

// The n-th message in turn, texts long enough to wrap over several lines (and more of them).
QJsonObject messageOf(int n)
{
    const QString words = QStringLiteral("message %1 with a sentence long enough to wrap in the history page, [rain cloud] and "
                                         "www.example.org, ")
                              .arg(n)
                              .repeated(1 + n % 4);
    if (n % 5 == 4)
        return QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", kBob}, {"from", kBob}, {"time", timeOf(n)}, {"msgType", 0}, {"text", words}};
    return benchHistoryMessage(QString::fromLatin1(kMe), QString::fromLatin1(kBob), 0, QString::fromLatin1(n % 2 ? kMe : kBob), timeOf(n), n,
                               words, words);
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}, QJsonObject{{"account", kBob}, {"name", "Bob"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray messages;
    for (int n = 0; n < kMessages; ++n)
        messages.append(messageOf(n));
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("messages", messages);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Scrolls the view top to bottom `passes` times, 24 pixels a step, painting each step; the steps.
int scrollThrough(QListView& view, int passes)
{
    QScrollBar* bar = view.verticalScrollBar();
    int steps = 0;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y <= bar->maximum(); y += 24) {
            bar->setValue(y);
            view.viewport()->repaint();
            ++steps;
        }
        bar->setValue(0);
    }
    return steps;
}

void measurePage(int pageSize)
{
    XS_ImHistorySearchConds conds;
    conds.kind = 0;
    conds.chatId = QString::fromLatin1(kBob);
    conds.pageIndex = 1;
    conds.pageSize = pageSize;
    ZELQ_ULONG total = 0;
    QElapsedTimer clock;
    clock.start();
    KQ_History_MsgView view(conds, &total);
    view.resize(800, 600);
    view.show();
    QCoreApplication::processEvents();
    view.doItemsLayout();
    QCoreApplication::processEvents();
    std::printf("historypage: page of %d rows shown: %.1f ms (%d pixels high)\n", view.model()->rowCount(), clock.nsecsElapsed() / 1e6,
                view.verticalScrollBar()->maximum() + view.viewport()->height());

    scrollThrough(view, 1); // warm-up
    clock.restart();
    const int steps = scrollThrough(view, 5);
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("historypage: page of %d rows scrolled 5 times: %d steps in %.1f ms, %.1f us a step\n", pageSize, steps, ms,
                ms * 1000 / steps);

    clock.restart();
    const int layouts = 20;
    for (int i = 0; i < layouts; ++i) {
        view.resize(i % 2 ? 800 : 700, 600);
        QCoreApplication::processEvents();
        view.doItemsLayout();
    }
    std::printf("historypage: page of %d rows laid out again at another width: %.2f ms a layout\n", pageSize,
                clock.nsecsElapsed() / 1e6 / layouts);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    KQ_Common_ObjectMgr::getInstance()->addObject(QStringLiteral("imEmotion"), kqSharedObject(new KQ_Common_FaceExpressDictionary(nullptr)));
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 60000)) {
        std::printf("historypage: the services did not start\n");
        return 1;
    }
    measurePage(25);
    measurePage(kMessages);
    return 0;
}
