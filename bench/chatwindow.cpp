// The chat module on the local backend: opening chat windows (the time until each is shown, the
// resident memory with 20 open), one keystroke in an input holding 1,200 characters of message
// text with 100 emoticons (the counter converts the whole text on every change), and 1,000
// arrivals from 1,000 peers whose windows are closed (each raises a toast, an unread entry and the
// tray's blinking). Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTextCursor>

#include <cstdio>
#include <cstdlib>

#include "imparam.h"
#include "kq_benchloop.h"
#include "kq_benchmemory.h"
#include "kq_common_notifywidgetmgr.h"
#include "kq_im.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"
#include "xs_control.h"

namespace {

int kPeers = 1000;
const int kWindows = 20;
const char* kMe = "+375290000001";

QString accountOf(int n)
{
    return QStringLiteral("+37529%1").arg(3000000 + n);
}

QByteArray worldJson()
{
    QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}};
    QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}};
    QJsonArray messages;
    for (int n = 0; n < kPeers; ++n) {
        people.append(QJsonObject{{"account", accountOf(n)}, {"name", QStringLiteral("联系人 %1").arg(n)}});
        accounts.append(QJsonObject{{"account", accountOf(n)}, {"password", "pw"}});
        // Each of the first windows opens on a chat with some history.
        if (n < kWindows) {
            for (int i = 0; i < 30; ++i)
                messages.append(QJsonObject{{"owner", kMe}, {"chatKind", 0}, {"chatId", accountOf(n)}, {"from", i % 2 ? kMe : accountOf(n)},
                                            {"time", QStringLiteral("day-1 10:%1").arg(i, 2, 10, QLatin1Char('0'))},
                                            {"text", QStringLiteral("message %1 of a chat").arg(i)}});
        }
    }
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", accounts},
        {"messages", messages},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

void drain()
{
    drainAnswers("chatwindow");
}

void benchWindows()
{
    const QSharedPointer<KQ_IM_IMWidgetMgr> registry = KQ_IM_IMWidgetMgr::getInstance();
    const long rssBefore = rssKiB();
    QElapsedTimer clock;
    qint64 total = 0;
    qint64 first = 0;
    for (int n = 0; n < kWindows; ++n) {
        IMParam param;
        param.id = accountOf(n);
        clock.start();
        KQ_IM_WIMWidget* window = registry->showImWidget(&param);
        QCoreApplication::processEvents();
        const qint64 shown = clock.nsecsElapsed();
        if (!window || !window->isVisible())
            std::printf("chatwindow: window %d not shown\n", n);
        if (n == 0)
            first = shown;
        total += shown;
    }
    drain();
    std::printf("chatwindow: opening a chat window until it is shown: first %.2f ms, %.2f ms on average over %d\n", first / 1e6,
                total / 1e6 / kWindows, kWindows);
    std::printf("chatwindow: resident memory %ld KiB before, %ld KiB with %d chat windows open (+%ld KiB, %.0f KiB each)\n",
                rssBefore, rssKiB(), kWindows, rssKiB() - rssBefore, double(rssKiB() - rssBefore) / kWindows);

    // Asked again: brought forward.
    clock.start();
    for (int n = 0; n < kWindows; ++n) {
        IMParam param;
        param.id = accountOf(n);
        registry->showImWidget(&param);
    }
    std::printf("chatwindow: bringing an open window forward: %.3f ms on average\n", clock.nsecsElapsed() / 1e6 / kWindows);
    registry->slotCloseAll();
    drain();
}

void benchKeystroke()
{
    IMParam param;
    param.id = accountOf(0);
    KQ_IM_WIMWidget* window = KQ_IM_IMWidgetMgr::getInstance()->showImWidget(&param);
    KQ_IM_WInputWidget* panel = window->inputWidget();
    KQW_IM_WINPUTEDITER* editor = panel->editor();
    // 100 emoticons of 7-character codes (9 characters each in the message) and 299 letters: one
    // keystroke more reaches 1,200.
    for (int i = 0; i < 100; ++i) {
        editor->insertPlainText(QStringLiteral("abc"));
        panel->slotInputExpress(QStringLiteral("[smile]"), QStringLiteral(":/faceexpress/expression-01-smile.gif"));
    }
    editor->moveCursor(QTextCursor::End);
    const QString message = KQ_IM_WInputWidget::htmlToMessageText(editor->toHtml());
    editor->insertPlainText(QString(KQ_IM_WInputWidget::MaxChars - 1 - message.size(), QLatin1Char('x')));
    const int rounds = 100;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        QKeyEvent press(QEvent::KeyPress, i % 2 ? Qt::Key_Backspace : Qt::Key_Y, Qt::NoModifier, i % 2 ? QString() : QStringLiteral("y"));
        QCoreApplication::sendEvent(editor, &press);
    }
    std::printf("chatwindow: one keystroke in an input of 1,200 message characters with 100 emoticons: %.2f ms on average over %d "
                "(message text %d characters)\n",
                clock.nsecsElapsed() / 1e6 / rounds, rounds,
                int(KQ_IM_WInputWidget::htmlToMessageText(editor->toHtml()).size()));
    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    drain();
}

void benchArrivals(bool prompt)
{
    KQ_Model_UISetting::getInstance()->slotsetNewMsgPrompt(prompt);
    const QSharedPointer<KQ_IM> im = KQ_IM::getInstance();
    const long rssBefore = rssKiB();
    XS_LocalControl* control = XS_LocalControl::instance();
    QElapsedTimer clock;
    clock.start();
    for (int n = 0; n < kPeers; ++n)
        control->injectMessage(0, accountOf(n), accountOf(n), 0, {{"text", QStringLiteral("news %1").arg(n)}});
    if (!spinUntil([&] { return im->unreadEntries().size() == kPeers; }, 600000))
        std::printf("chatwindow: only %d of %d arrivals counted\n", int(im->unreadEntries().size()), kPeers);
    std::printf("chatwindow: %d arrivals from %d peers without windows, toasts %s: %.0f ms (%.2f ms each), %d toasts, +%ld KiB\n", kPeers,
                kPeers, prompt ? "on" : "off", clock.nsecsElapsed() / 1e6, clock.nsecsElapsed() / 1e6 / kPeers,
                KQ_Common_NotifyWidgetMgr::getInstance()->noticeCount(), rssKiB() - rssBefore);
    im->slotAllUnreadMsgsCleared();
    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    KQ_Common_NotifyWidgetMgr::getInstance()->slotCloseAll();
    drain();
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (argc == 2)
        kPeers = qMax(kWindows, atoi(argv[1]));
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 20000)) {
        std::printf("chatwindow: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    KQ_IM::getInstance();
    drain();
    benchWindows();
    benchKeystroke();
    benchArrivals(false);
    benchArrivals(true);
    KqLocalSession::stop();
    return 0;
}
