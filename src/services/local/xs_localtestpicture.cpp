/*
 * Paints numbered frames and hands each to a callback, driven by a repeating timer. All motion and
 * the clock derive from the frame number, so drawing needs no state beyond the counter.
 */
#include "xs_localtestpicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace {

const int kWidth = 640;
const int kHeight = 480;
const int kFramesPerSecond = 15;

} // namespace

XS_LocalTestPicture::XS_LocalTestPicture(const QString& caption, const QColor& tint, const Sink& sink, QObject* parent)
    : QObject(parent)
    , m_caption(caption)
    , m_tint(tint)
    , m_sink(sink)
{
    // Whole milliseconds: 1000 / 15 gives 66.
    m_timer.setInterval(1000 / kFramesPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &XS_LocalTestPicture::next);
    m_timer.start();
    // The first picture reaches the sink before the constructor returns, so the sink must not rely
    // on the finished object.
    next();
}

XS_LocalTestPicture::~XS_LocalTestPicture() = default;

void XS_LocalTestPicture::next()
{
    m_sink(draw(m_caption, m_tint, m_frame++));
}

QImage XS_LocalTestPicture::draw(const QString& caption, const QColor& tint, int frame)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, kHeight);
    background.setColorAt(0, tint.lighter(130));
    background.setColorAt(1, tint.darker(220));
    painter.fillRect(picture.rect(), background);

    // A bar sweeping across and a ball going round: the picture is seen to move.
    const int sweep = (frame * 8) % (kWidth + 80) - 80;
    // The bar starts just outside the left edge at -80 and moves 8 pixels a frame; after 90 frames
    // (720 pixels) it starts over.
    painter.fillRect(QRect(sweep, 0, 80, kHeight), QColor(255, 255, 255, 40));
    // One round takes 45 frames, three seconds at the nominal rate.
    const double angle = frame * 2 * M_PI / (3 * kFramesPerSecond);
    const QPointF centre(kWidth / 2 + 150 * std::cos(angle), kHeight / 2 + 110 * std::sin(angle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 214, 102));
    painter.drawEllipse(centre, 34, 34);

    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, kHeight / 2 - 40, kWidth, 80), Qt::AlignCenter, caption);
    font.setPixelSize(20);
    font.setBold(false);
    painter.setFont(font);
    // Time counted from frames, not from a clock: frame 100 gives 66 tenths, shown as 00:06.6.
    const int tenths = frame * 10 / kFramesPerSecond;
    painter.drawText(QRect(0, kHeight - 48, kWidth - 20, 32), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1:%2.%3").arg(tenths / 600, 2, 10, QLatin1Char('0')).arg(tenths / 10 % 60, 2, 10, QLatin1Char('0')).arg(tenths % 10));
    return picture;
}
