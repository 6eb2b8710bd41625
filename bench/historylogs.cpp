// The call and system-message tabs of the history window on the local backend: a call log of
// 50,000 calls (time to the first page, to the last page and per page turn, and a keyword over
// all kinds) and 10,000 stored system notices (the same figures). Plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include <cstdio>

#include "kq_history_wbutton.h"
#include "kq_history_wsystemmsgwidget.h"
#include "kq_history_wtelcenter.h"
#include "kq_history_wtelleft.h"
#include "kq_history_wteltableview.h"
#include "kq_history_wtelwidget.h"
#include "kq_history_wturnpage.h"
#include "kq_localsession.h"
#include "kq_testenv.h"

namespace {

const char* kMe = "+375290000001";
const int kCalls = 50000;
const int kNotices = 10000;
const int kTurns = 100;

QString timeOf(int n)
{
    return QDateTime::fromSecsSinceEpoch(1735689600 + qint64(n) * 60, Qt::UTC).toString(Qt::ISODate);
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray calls;
    for (int n = 0; n < kCalls; ++n) {
        const QString number = QStringLiteral("+37517%1").arg(1000000 + n % 5000);
        calls.append(QJsonObject{{"owner", kMe}, {"number", number}, {"name", QStringLiteral("Caller %1").arg(n % 5000)}, {"account", number},
                                 {"time", timeOf(n)}, {"duration", n % 600}, {"type", n % 6}});
    }
    QJsonArray notices;
    for (int n = 0; n < kNotices; ++n)
        notices.append(QJsonObject{{"owner", kMe}, {"systemType", 0}, {"content", QStringLiteral("notice %1 about the service").arg(n)},
                                   {"time", timeOf(n)}});
    QJsonObject root = KqLocalSession::worldFrame(people, accounts);
    root.insert("calls", calls);
    root.insert("systemMessages", notices);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// What the event loop of the running client does between two clicks: the posted events, and the
// row widgets of the page left behind deleted (no loop runs here, so they would pile up).
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double msSince(QElapsedTimer& clock)
{
    const double ms = clock.nsecsElapsed() / 1e6;
    clock.restart();
    return ms;
}

// Runs the step, lets the window paint, and prints the time it took with the page bar's text.
template <typename Step>
void timed(const char* what, KQ_History_WTurnPage* bar, QElapsedTimer& clock, Step step)
{
    msSince(clock);
    step();
    settle();
    std::printf("history logs: %s: %.1f ms (bar %s)\n", what, msSince(clock), qPrintable(bar->m_lineedit->text()));
}

// The mean time of a page turn, back and forth over the middle of the log.
template <typename Turn>
void turns(const char* what, QElapsedTimer& clock, Turn turn)
{
    msSince(clock);
    for (int i = 0; i < kTurns; ++i) {
        turn(i % 2 == 0 ? KQ_History_WTurnPage::PreviousPage : KQ_History_WTurnPage::NextPage);
        settle();
    }
    std::printf("history logs: %s: %.2f ms a page turn (%d turns)\n", what, msSince(clock) / kTurns, kTurns);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    QElapsedTimer clock;
    clock.start();
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 600000)) {
        std::printf("history logs: the services did not start\n");
        return 1;
    }
    std::printf("history logs: world of %d calls and %d notices stored and signed in: %.0f ms\n", kCalls, kNotices, msSince(clock));

    {
        KQ_History_WTelWidget* tab = nullptr;
        KQ_History_WTurnPage* bar = nullptr;
        msSince(clock);
        tab = new KQ_History_WTelWidget;
        tab->resize(800, 600);
        tab->show();
        settle();
        bar = tab->m_center->m_pageWidget;
        std::printf("history logs: call tab built with page 1 of the missed calls: %.1f ms (bar %s)\n", msSince(clock),
                    qPrintable(bar->m_lineedit->text()));
        KQ_History_WTelTableView* table = tab->m_center->m_telView;
        timed("first page of all 50,000 calls", bar, clock, [&] { tab->m_left->m_allCall->click(); });
        timed("last page of all calls", bar, clock, [&] { table->slotTurnPage(KQ_History_WTurnPage::LastPage); });
        timed("back to the first page", bar, clock, [&] { table->slotTurnPage(KQ_History_WTurnPage::FirstPage); });
        for (int i = 0; i < 1000; ++i)
            table->slotTurnPage(KQ_History_WTurnPage::NextPage);
        turns("calls, page 1000 and around", clock, [&](int code) { table->slotTurnPage(code); });
        timed("keyword over all kinds (\"Caller 4999\")", bar, clock,
              [&] { table->slotSearchChanged(false, QStringLiteral("Caller 4999"), QDateTime(), QDateTime()); });
        delete tab;
    }

    {
        msSince(clock);
        auto* tab = new KQ_History_WSystemMsgWidget;
        tab->resize(800, 600);
        tab->show();
        settle();
        KQ_History_WTurnPage* bar = tab->m_pageBar;
        std::printf("history logs: system tab built with page 1 of %d notices: %.1f ms (bar %s)\n", kNotices, msSince(clock),
                    qPrintable(bar->m_lineedit->text()));
        timed("last page of the notices", bar, clock, [&] { tab->slotTurnPage(KQ_History_WTurnPage::LastPage); });
        timed("back to the first page", bar, clock, [&] { tab->slotTurnPage(KQ_History_WTurnPage::FirstPage); });
        for (int i = 0; i < 100; ++i) {
            tab->slotTurnPage(KQ_History_WTurnPage::NextPage);
            settle();
        }
        settle();
        turns("notices, page 100 and around", clock, [&](int code) { tab->slotTurnPage(code); });
        timed("keyword (\"notice 9999 \")", bar, clock, [&] { tab->slotSearch(false, QStringLiteral("notice 9999 "), QDateTime(), QDateTime()); });
        delete tab;
    }
    return 0;
}
