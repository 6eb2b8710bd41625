/*
 * Shows a stream of pictures in an existing widget by filtering its paint events. A source, either
 * a filmed camera or a generated test picture, calls show(), which stores the picture and asks the
 * widget to repaint; the event filter then draws the stored picture instead of the widget's own
 * content. Destroying the stream ends the source and gives the widget its painting back.
 */
#include "xs_localvideostream.h"

#include "xs_localtestpicture.h"

#include <QEvent>
#include <QPainter>

namespace {

// The other side's picture and a fake camera's are told apart by their tint.
const QColor kPeerTint(47, 123, 217);
const QColor kFakeCameraTint(46, 139, 87);

} // namespace

XS_LocalVideoStream::XS_LocalVideoStream(QWidget* target)
    : m_target(target)
{
    target->installEventFilter(this);
}

XS_LocalVideoStream::~XS_LocalVideoStream()
{
    // The sources hold a raw pointer to this object, so they end before anything else is taken
    // down.
    m_filming.reset();
    m_generated.reset();
    if (m_target) {
        m_target->removeEventFilter(this);
        // Repaints once without the filter, so the last picture does not stay on the widget.
        m_target->update();
    }
}

std::unique_ptr<XS_LocalVideoStream> XS_LocalVideoStream::camera(const XS_LocalMediaDevices::Device& camera, WId window)
{
    QWidget* target = window ? QWidget::find(window) : nullptr;
    if (!target || camera.id.isEmpty())
        return nullptr;
    std::unique_ptr<XS_LocalVideoStream> stream(new XS_LocalVideoStream(target));
    // The raw pointer suffices because the stream owns the source that captures it. A generated
    // source calls show() already while it is being made, before m_generated is set.
    XS_LocalVideoStream* self = stream.get();
    if (camera.fake) {
        stream->m_generated = std::make_unique<XS_LocalTestPicture>(camera.name, kFakeCameraTint,
                                                                    [self](const QImage& picture) { self->show(picture); });
    } else {
        stream->m_filming = KQ_Platform_MediaDevices::instance()->film(camera.id.toUtf8(),
                                                                       [self](const QImage& picture) { self->show(picture); });
        // Dropping the stream here also removes the event filter again.
        if (!stream->m_filming)
            return nullptr;
    }
    return stream;
}

std::unique_ptr<XS_LocalVideoStream> XS_LocalVideoStream::peer(const QString& caption, WId window)
{
    QWidget* target = window ? QWidget::find(window) : nullptr;
    if (!target)
        return nullptr;
    std::unique_ptr<XS_LocalVideoStream> stream(new XS_LocalVideoStream(target));
    XS_LocalVideoStream* self = stream.get();
    stream->m_generated = std::make_unique<XS_LocalTestPicture>(caption, kPeerTint, [self](const QImage& picture) { self->show(picture); });
    return stream;
}

void XS_LocalVideoStream::show(const QImage& picture)
{
    m_picture = picture;
    if (m_target)
        m_target->update();
}

bool XS_LocalVideoStream::eventFilter(QObject* watched, QEvent* event)
{
    // Until the first picture arrives the widget paints itself as usual.
    if (watched != m_target || event->type() != QEvent::Paint || m_picture.isNull())
        return QObject::eventFilter(watched, event);
    // The picture fills the window, kept in proportion, on black.
    QPainter painter(m_target);
    const QRect area = m_target->rect();
    painter.fillRect(area, Qt::black);
    // A 640x480 picture in an 800x480 widget stays 640x480 and is placed at x = 80, leaving black
    // bars at both sides.
    const QSize size = m_picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect placed(QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(placed, m_picture);
    // Stops the event here, or the widget would paint over the picture.
    return true;
}
