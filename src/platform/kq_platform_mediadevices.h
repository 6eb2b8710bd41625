#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The machine's microphones, speakers and cameras, and what the media settings and video calls do
// with them: listen to a microphone's level, play a sound on a chosen speaker, take a camera's
// pictures. The implementation lives in the media plug-in (QtMultimedia), loaded the first time a
// device is asked for: the media page and video calls need it, a sign-in does not. Everything
// runs on the application's thread. Tests install a replacement with setInstance().
class KQ_Platform_MediaDevices
{
public:
    struct Device
    {
        QByteArray id;
        QString name;
    };

    // A microphone being listened to.
    class Listening
    {
    public:
        virtual ~Listening() = default;
        // The loudest sample since the last call, 0 (silence) to 1 (full scale); -1 once the
        // device has stopped (unplugged, taken by another program).
        virtual double takePeak() = 0;
    };

    // A sound playing on a speaker; stops when destroyed.
    class Playing
    {
    public:
        virtual ~Playing() = default;
        virtual bool isPlaying() const = 0;
    };

    // A camera taking pictures, each handed to the sink given when it was opened; stops when
    // destroyed.
    class Filming
    {
    public:
        virtual ~Filming() = default;
        // False once the camera failed (unplugged, taken by another program).
        virtual bool isActive() const = 0;
    };
    using PictureSink = std::function<void(const QImage&)>;

    // Inline: the media plug-in derives from this class without linking the client.
    virtual ~KQ_Platform_MediaDevices() = default;

    virtual QList<Device> microphones() = 0;
    virtual QList<Device> speakers() = 0;
    virtual QList<Device> cameras() = 0;
    // Null when the device is not there or cannot be opened.
    virtual std::unique_ptr<Listening> listen(const QByteArray& microphoneId) = 0;
    virtual std::unique_ptr<Playing> play(const QByteArray& speakerId, const QString& wavFile) = 0;
    virtual std::unique_ptr<Filming> film(const QByteArray& cameraId, const PictureSink& sink) = 0;

    // The one in use: a test's replacement, else the media plug-in's, else one without devices
    // (the plug-in missing, said once in the log).
    static KQ_Platform_MediaDevices* instance();
    // Not owned; nullptr goes back to the plug-in's.
    static void setInstance(KQ_Platform_MediaDevices* devices);
    // True once the plug-in's devices were asked for (by instance()).
    static bool isLoaded();
};
