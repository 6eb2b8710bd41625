#pragma once

#include "kq_platform_mediadevices.h"
#include "xs_call.h"

#include <QSharedPointer>

#include <memory>

class XS_LocalVideoStream;

// The media devices of the call service (XS_LocalMediaDevices: the machine's, or the world's
// fakes), the selection and the tests. A microphone test listens to the microphone (a fake one's
// level is the world's micLevel) and writes a short real WAV file where it is asked to; a speaker
// test plays the sound file on the speaker until stopped; a camera preview shows the camera's
// pictures in the window it is given. A selected device is kept as the one calls use.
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

    // The cameras offered, id -> name.
    static QMap<QString, QString> cameras();
    // The level, 1 to 10, of the loudest sample (0 to 1) of a moment: ten steps of 5 dB from
    // -45 dB up, so that speech at a usual distance fills the middle of the meter.
    static int levelOf(double peak);

    QString microphone() const { return m_microphone; }
    QString speaker() const { return m_speaker; }
    QString camera() const { return m_camera; }
    bool microphoneTestRunning() const { return m_micTest; }
    bool speakerTestRunning() const { return m_speakerTest; }
    bool previewRunning() const { return m_preview != nullptr; }

private:
    QString m_microphone;
    QString m_speaker;
    QString m_camera;
    bool m_micTest = false;
    bool m_speakerTest = false;
    int m_lastLevel = 1;
    std::unique_ptr<KQ_Platform_MediaDevices::Listening> m_listening;
    std::unique_ptr<KQ_Platform_MediaDevices::Playing> m_playing;
    std::unique_ptr<XS_LocalVideoStream> m_preview;
};
typedef QSharedPointer<XS_LocalCallMedia> XS_LocalCallMediaSP;
