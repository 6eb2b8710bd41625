#pragma once

#include "xs_call.h"

#include <QSharedPointer>

// The local media devices: the microphones, speakers and cameras of the world, the selection and
// the tests. A microphone test writes a short real WAV file where it is asked to; the level is the
// world's micLevel.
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

    // The cameras of the world, id -> name.
    static QMap<QString, QString> cameras();

    QString microphone() const { return m_microphone; }
    QString speaker() const { return m_speaker; }
    QString camera() const { return m_camera; }
    bool microphoneTestRunning() const { return m_micTest; }
    bool previewRunning() const { return m_preview; }

private:
    QStringList devices(const char* kind);

    QString m_microphone;
    QString m_speaker;
    QString m_camera;
    bool m_micTest = false;
    bool m_speakerTest = false;
    bool m_preview = false;
};
typedef QSharedPointer<XS_LocalCallMedia> XS_LocalCallMediaSP;
