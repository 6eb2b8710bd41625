#pragma once

#include "xs_call.h"

#include <QSharedPointer>

// The local media devices of the call service. Every operation answers a safe default until its behaviour is built.
class XS_LocalCallMedia : public XS_CallMedia
{
    Q_OBJECT
public:
    explicit XS_LocalCallMedia(QObject* parent = nullptr);
    ~XS_LocalCallMedia() override;

    QStringList getMicrophones() override;
    QStringList getSpeakers() override;
    QMap<QString, QString> getCameras() override;
    int selectMicrophone(const QString& testFile, const QString& name) override;
    int getMicLevel() override;
    void stopMicrophoneTest() override;
    void selectSpeaker(const QString& soundFile, const QString& name) override;
    void stopSpeakerTest() override;
    int selectCamera(const QString& id) override;
    int startCameraPreview(const QString& id, WId wnd) override;
    void stopCameraPreview() override;
};
typedef QSharedPointer<XS_LocalCallMedia> XS_LocalCallMediaSP;
