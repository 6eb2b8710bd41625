#pragma once

#include "kq_platform_mediadevices.h"

// The machine's devices through QtMultimedia: QMediaDevices lists them, QAudioSource listens to a
// microphone, QSoundEffect plays on a chosen speaker, QCamera with a QVideoSink films.
class KQ_Platform_QtMediaDevices : public KQ_Platform_MediaDevices
{
public:
    QList<Device> microphones() override;
    QList<Device> speakers() override;
    QList<Device> cameras() override;
    std::unique_ptr<Listening> listen(const QByteArray& microphoneId) override;
    std::unique_ptr<Playing> play(const QByteArray& speakerId, const QString& wavFile) override;
    std::unique_ptr<Filming> film(const QByteArray& cameraId, const PictureSink& sink) override;
};
