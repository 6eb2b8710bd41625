#pragma once

#include "kq_platform_mediadevices.h"
#include "xs_localmediadevices.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class XS_LocalTestPicture;

// Pictures shown in a window of the client given by its native id, as the call service draws into
// the windows it is handed: a camera's (the machine's, or a fake one's generated picture) or the
// generated picture of the other side of a call. The window must be a widget of this process; the
// pictures take the place of its own painting (its child widgets still show) until the stream
// ends. GUI thread only.
class XS_LocalVideoStream : public QObject
{
    Q_OBJECT
public:
    ~XS_LocalVideoStream() override;

    // Null when the window is no widget of this process or the camera cannot be opened.
    static std::unique_ptr<XS_LocalVideoStream> camera(const XS_LocalMediaDevices::Device& camera, WId window);
    // The other side of a call: a moving picture with the caption (the peer's name).
    static std::unique_ptr<XS_LocalVideoStream> peer(const QString& caption, WId window);

    QWidget* target() const { return m_target; }
    // The picture shown last (null before the first).
    QImage picture() const { return m_picture; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit XS_LocalVideoStream(QWidget* target);
    void show(const QImage& picture);

    QPointer<QWidget> m_target;
    QImage m_picture;
    // The sources go first: their pictures come to this object.
    std::unique_ptr<KQ_Platform_MediaDevices::Filming> m_filming;
    std::unique_ptr<XS_LocalTestPicture> m_generated;
};
