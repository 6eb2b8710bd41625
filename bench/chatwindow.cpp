// The chat module on the local backend: opening chat windows (the time until each is shown, the
// resident memory with 20 open), one keystroke in an input holding 1,200 characters of message
// text with 100 emoticons (the counter converts the whole text on every change), 1 MB of text and
// 815 KB of rich text (HTML alone) pasted into the input with Ctrl+V (how long the client cannot
// answer), two big pictures another program copied as a browser gives them (image/png; on an X
// display) pasted with Ctrl+V (the longest stop until the picture stands in the input), and 1,000
// arrivals from 1,000 peers whose windows are closed (each raises a toast, an unread entry and the
// tray's blinking). Prints plain lines.

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "imparam.h"
#include "kq_benchchats.h"
#include "kq_benchloop.h"
#include "kq_benchmemory.h"
#include "kq_clipboardowner.h"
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

// About 1 MB of text, words of Latin and Chinese: in lines of about 60 characters, or all in one.
QString megabyteOfText(bool lines)
{
    QString text;
    for (int i = 0; text.size() < 1024 * 1024; ++i) {
        text += i % 2 ? QStringLiteral("季度报告的第%1段，").arg(i) : QStringLiteral("Paragraph %1 of the report. ").arg(i);
        if (lines && i % 3 == 2)
            text += QLatin1Char('\n');
    }
    text.truncate(1024 * 1024);
    return text;
}

// 815 KB of HTML alone, as an office program copies a formatted report: styled paragraphs and a
// table, some 125,000 characters of text.
QString reportAsHtml()
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><style>td { border: 1px solid }</style></head><body>");
    for (int i = 0; html.size() < 815 * 1024; ++i) {
        if (i % 10 == 9) {
            html += QStringLiteral("<table><tr><td>第%1季度</td><td align=\"right\">%2</td><td><i>同比</i> +%3%</td></tr></table>\n").arg(i).arg(i * 37).arg(i % 17);
        } else {
            html += QStringLiteral("<p style=\"margin:0;font-family:'SimSun';font-size:12pt\"><span style=\"color:#1f3864\"><b>Paragraph %1.</b></span> "
                                   "季度报告的第%1段，<span style=\"font-style:italic\">figures &amp; notes</span> follow.</p>\n")
                        .arg(i);
        }
    }
    return html + QStringLiteral("</body></html>");
}

// 1 MB pasted with Ctrl+V into a chat's input, as one line and as many, and 815 KB of HTML alone,
// by the plain paste and by the standard one (Ctrl+V after a click in the input): how long the key
// holds the event loop, the longest the loop is held afterwards (over 3 s) while the input takes
// the text in, and a backspace in what the input then holds.
void benchPaste()
{
    // The windows of the steps before are deleted first, not in the loop measured here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    IMParam param;
    param.id = accountOf(0);
    KQ_IM_WIMWidget* window = KQ_IM_IMWidgetMgr::getInstance()->showImWidget(&param);
    KQ_IM_WInputWidget* panel = window->inputWidget();
    KQW_IM_WINPUTEDITER* editor = panel->editor();
    const QString report = reportAsHtml();
    for (const char* what : {"1 MB pasted as one line", "1 MB pasted as many lines", "815 KB of HTML alone pasted"}) {
        for (const bool afterClick : {false, true}) {
            auto* data = new QMimeData;
            if (what[0] == '8')
                data->setHtml(report);
            else
                data->setText(megabyteOfText(QByteArray(what).contains("many")));
            QApplication::clipboard()->setMimeData(data);
            editor->clear();
            editor->setFocus();
            QCoreApplication::processEvents();
            if (afterClick) {
                const QPoint at(5, 5);
                QMouseEvent press(QEvent::MouseButtonPress, at, editor->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QMouseEvent release(QEvent::MouseButtonRelease, at, editor->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(editor->viewport(), &press);
                QCoreApplication::sendEvent(editor->viewport(), &release);
            }
            QElapsedTimer clock;
            clock.start();
            QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QCoreApplication::sendEvent(editor, &paste);
            const double keyMs = clock.nsecsElapsed() / 1e6;
            // The longest time between two runs of a timer that is always due.
            qint64 worst = 0;
            QElapsedTimer pass;
            pass.start();
            QTimer ticks;
            QString notice;
            QObject::connect(&ticks, &QTimer::timeout, [&] {
                worst = qMax(worst, pass.restart());
                // The notice of a paste cut short, answered as it shows.
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    const auto* text = modal->findChild<QLabel*>(QStringLiteral("m_contentLab"));
                    notice = text ? text->text() : QStringLiteral("?");
                    modal->close();
                }
            });
            // Not a zero timer: that one waits while other events are pending.
            ticks.setTimerType(Qt::PreciseTimer);
            ticks.start(1);
            QEventLoop loop;
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            loop.exec();
            const QString counter = panel->counterLabel()->text();
            const bool sendable = panel->sendButton()->isEnabled();
            // One key more in what the input now holds.
            clock.start();
            QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(editor, &backspace);
            QCoreApplication::processEvents();
            const double backspaceMs = clock.nsecsElapsed() / 1e6;
            std::printf("chatwindow: %s by Ctrl+V%s: the key held the client %.0f ms, then at most %lld ms at a time; "
                        "counter \"%s\", send %s, notice \"%s\"; a backspace then %.0f ms\n",
                        what, afterClick ? " after a click" : "", keyMs, worst, qPrintable(counter), sendable ? "enabled" : "disabled",
                        qPrintable(notice), backspaceMs);
        }
    }
    editor->clear();
    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    drain();
}

QByteArray png(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

// A photo's worth of pixels: soft gradients under grain, stored as a browser stores a copy,
// without compression.
QByteArray photo()
{
    QImage image(4000, 3000, QImage::Format_RGB888);
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int noise = int(grain.bounded(24));
            line[3 * x] = uchar((x * 255 / image.width() + noise) & 0xFF);
            line[3 * x + 1] = uchar((y * 255 / image.height() + noise) & 0xFF);
            line[3 * x + 2] = uchar(((x + y) * 128 / (image.width() + image.height()) + 64 + noise) & 0xFF);
        }
    }
    return png(image, 100);
}

// A drawing of a few flat colours: small compressed, 25 million pixels decoded.
QByteArray flatDrawing()
{
    QImage image(5000, 5000, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < 40; ++i)
        painter.fillRect(i * 120, i * 110, 900, 700, QColor::fromHsv(i * 9 % 360, 160, 220));
    painter.end();
    return png(image, -1);
}

void benchPastedPictures()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("chatwindow: pasted pictures need an X display (another program's copy): not measured\n");
        return;
    }
    IMParam param;
    param.id = accountOf(0);
    KQ_IM_WIMWidget* window = KQ_IM_IMWidgetMgr::getInstance()->showImWidget(&param);
    KQ_IM_WInputWidget* panel = window->inputWidget();
    KQW_IM_WINPUTEDITER* editor = panel->editor();
    drain();
    const QList<std::pair<const char*, QByteArray>> pictures = {{"a 4000 x 3000 photo", photo()},
                                                                {"a 5000 x 5000 drawing of flat colours", flatDrawing()}};
    for (const auto& [what, bytes] : pictures) {
        editor->clear();
        editor->setFocus();
        const KqClipboardOwner copy(QStringLiteral("image/png"), bytes);
        if (!copy.failure().isEmpty()) {
            std::printf("chatwindow: %s\n", qPrintable(copy.failure()));
            return;
        }
        // The longest time between two runs of a timer that is always due, from the key until the
        // picture stands in the input (or a minute has passed).
        qint64 worst = 0;
        QElapsedTimer pass;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] { worst = qMax(worst, pass.restart()); });
        ticks.setTimerType(Qt::PreciseTimer);
        QElapsedTimer clock;
        clock.start();
        pass.start();
        ticks.start(1);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(editor, &paste);
        worst = qMax(worst, pass.elapsed());
        const bool shown = spinUntil([panel] { return !panel->pendingPicture().isEmpty(); }, 60000);
        ticks.stop();
        std::printf("chatwindow: %s copied as image/png (%.1f MB) pasted by Ctrl+V: the window stopped %lld ms at most; %s after %.0f ms\n",
                    what, bytes.size() / 1e6, worst, shown ? "in the input" : "not in the input", clock.nsecsElapsed() / 1e6);
    }
    editor->clear();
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
    if (!signedInWithChats("chatwindow", worldJson(), kMe, 20000))
        return 1;
    benchWindows();
    benchKeystroke();
    benchPaste();
    benchPastedPictures();
    benchArrivals(false);
    benchArrivals(true);
    KqLocalSession::stop();
    return 0;
}
