#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// A moving test picture in place of a camera the backend has no real one for: the other side of a
// video call (captioned with the peer's name) and the world's fake cameras (with the camera's
// name). Fifteen pictures a second go to the sink while the object lives. GUI thread only.
class XS_LocalTestPicture : public QObject
{
    Q_OBJECT
public:
    using Sink = std::function<void(const QImage&)>;

    XS_LocalTestPicture(const QString& caption, const QColor& tint, const Sink& sink, QObject* parent = nullptr);
    ~XS_LocalTestPicture() override;

    // The picture at the given frame: a tinted gradient, a bar sweeping across, a ball going
    // round, the caption and the frame's time. Deterministic for a frame number.
    static QImage draw(const QString& caption, const QColor& tint, int frame);

private:
    void next();

    QString m_caption;
    QColor m_tint;
    Sink m_sink;
    QTimer m_timer;
    int m_frame = 0;
};
