// A big picture pasted into a chat's input with Ctrl+V, offered on the X clipboard by another
// program as a browser's copy gives it (image/png): a 4000 x 3000 photo stored without
// compression (36 MB) and a 5000 x 5000 picture of a few flat colours (about 80 KB). For each, the
// longest stop of the chat window's event loop from the key until the picture stands in the input
// (or the paste is refused), and how long that took. Prints plain lines; needs an X server.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "imparam.h"
#include "kq_benchloop.h"
#include "kq_clipboardowner.h"
#include "kq_im.h"
#include "kq_im_imwidgetmgr.h"
#include "kq_im_wimwidget.h"
#include "kq_im_winputwidget.h"
#include "kq_localsession.h"
#include "kq_model_uisetting.h"
#include "kq_testenv.h"
#include "kqw_im_winputediter.h"

namespace {

const char* kMe = "+375290000001";
const char* kPeer = "+375290000002";

QByteArray worldJson()
{
    const QJsonArray people{QJsonObject{{"account", kMe}, {"name", "Me"}}, QJsonObject{{"account", kPeer}, {"name", "李娜"}}};
    const QJsonArray accounts{QJsonObject{{"account", kMe}, {"password", "pw"}}, QJsonObject{{"account", kPeer}, {"password", "pw"}}};
    const QJsonObject root{
        {"formatVersion", 1},
        {"config", QJsonObject{{"domain", "bench.example"}, {"countryCode", "+375"}}},
        {"departments", QJsonArray{QJsonObject{{"id", "ROOT"}, {"name", "Bench"}}}},
        {"people", people},
        {"accounts", accounts},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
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

// A photo's worth of pixels: soft gradients under grain, stored as a browser stores a copy, without
// compression.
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

struct Measured
{
    double longestStopMs = 0;
    double doneMs = -1;
};

// Ctrl+V in the input of the open chat; the longest gap between two turns of the event loop until
// the picture stands in the input (or 30 s pass).
Measured pasteAndMeasure(KQ_IM_WInputWidget* input)
{
    Measured measured;
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    QTimer turns;
    turns.setInterval(5);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        measured.longestStopMs = qMax(measured.longestStopMs, sinceTurn.nsecsElapsed() / 1e6);
        sinceTurn.restart();
    });
    clock.start();
    sinceTurn.start();
    turns.start();
    QTest::keyClick(input->editor(), Qt::Key_V, Qt::ControlModifier);
    measured.longestStopMs = qMax(measured.longestStopMs, sinceTurn.nsecsElapsed() / 1e6);
    if (spinUntil([input] { return !input->pendingPicture().isEmpty(); }, 30000))
        measured.doneMs = clock.nsecsElapsed() / 1e6;
    turns.stop();
    return measured;
}

void bench(const char* what, const QByteArray& bytes)
{
    IMParam param;
    param.id = QString::fromLatin1(kPeer);
    KQ_IM_WIMWidget* window = KQ_IM_IMWidgetMgr::getInstance()->showImWidget(&param);
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::printf("pastepicture: the chat window did not show\n");
        return;
    }
    drainAnswers("pastepicture");
    KQ_IM_WInputWidget* input = window->inputWidget();
    input->editor()->setFocus();
    const KqClipboardOwner owner(QStringLiteral("image/png"), bytes);
    if (!owner.failure().isEmpty()) {
        std::printf("pastepicture: %s\n", qPrintable(owner.failure()));
        return;
    }
    const Measured m = pasteAndMeasure(input);
    if (m.doneMs < 0)
        std::printf("pastepicture: %s as image/png (%.1f MB): longest stop %.0f ms; not in the input after 30 s\n", what,
                    bytes.size() / 1e6, m.longestStopMs);
    else
        std::printf("pastepicture: %s as image/png (%.1f MB): longest stop %.0f ms, in the input after %.0f ms\n", what,
                    bytes.size() / 1e6, m.longestStopMs, m.doneMs);
    KQ_IM_IMWidgetMgr::getInstance()->slotCloseAll();
    drainAnswers("pastepicture");
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    QApplication app(argc, argv);
    KqTest::registerBundles();
    if (KqLocalSession::startServices(worldJson(), KqLocalSession::Services::All).isEmpty()
        || !KqLocalSession::signIn(QString::fromLatin1(kMe), QStringLiteral("pw"), 20000)) {
        std::printf("pastepicture: the services did not start\n");
        return 1;
    }
    KQ_Model_UISetting::getInstance()->setCurrentUser(QString::fromLatin1(kMe));
    KQ_IM::getInstance();
    drainAnswers("pastepicture");
    bench("4000x3000 photo", photo());
    bench("5000x5000 flat drawing", flatDrawing());
    KqLocalSession::stop();
    return 0;
}
