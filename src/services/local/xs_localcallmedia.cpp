/*
 * Lists, selects and tests the microphones, speakers and cameras for calls. The overriding device
 * operations first record themselves with XS_LocalControl; microphone selection, camera selection
 * and the preview also ask it for a result, and anything but 0 refuses them. A selection is kept
 * here by name or id and handed to XS_LocalMediaDevices::choose. Running tests live in owned
 * handles: selectMicrophone() opens the one getMicLevel() reads, and dropping a handle ends its
 * sound or picture.
 */
#include "xs_localcallmedia.h"

#include "kq_platform_privatefiles.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localmediadevices.h"
#include "xs_localmediafiles.h"
#include "xs_localvideostream.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

// The same name serves record() and resultOr(), so a result chosen for an operation is found only
// if both calls pass the same text.
QString callMediaOp(const char* name)
{
    return QStringLiteral("XS_CallMedia::") + QLatin1String(name);
}

QStringList names(XS_LocalMediaDevices::Kind kind)
{
    QStringList out;
    for (const XS_LocalMediaDevices::Device& device : XS_LocalMediaDevices::list(kind))
        out.append(device.name);
    return out;
}

} // namespace

XS_LocalCallMedia::XS_LocalCallMedia(QObject* parent)
    : XS_CallMedia(parent)
{
}

// Defined here, where xs_localvideostream.h is included: the header only forward-declares
// XS_LocalVideoStream, and the unique_ptr needs the full type to delete it.
XS_LocalCallMedia::~XS_LocalCallMedia() = default;

QStringList XS_LocalCallMedia::getMicrophones()
{
    XS_LocalControl::instance()->record(callMediaOp("getMicrophones"), {});
    return names(XS_LocalMediaDevices::Microphone);
}

QStringList XS_LocalCallMedia::getSpeakers()
{
    XS_LocalControl::instance()->record(callMediaOp("getSpeakers"), {});
    return names(XS_LocalMediaDevices::Speaker);
}

QMap<QString, QString> XS_LocalCallMedia::getCameras()
{
    XS_LocalControl::instance()->record(callMediaOp("getCameras"), {});
    return cameras();
}

QMap<QString, QString> XS_LocalCallMedia::cameras()
{
    // Records nothing itself, so that XS_LocalCallService::getVideoDevices() can use it under its
    // own operation name. The map orders by id, not in the order of the device list.
    QMap<QString, QString> out;
    for (const XS_LocalMediaDevices::Device& device : XS_LocalMediaDevices::list(XS_LocalMediaDevices::Camera))
        out.insert(device.id, device.name);
    return out;
}

int XS_LocalCallMedia::levelOf(double peak)
{
    // The logarithm of 0 is minus infinity, which cannot be converted to an int, so silence is
    // answered first.
    if (peak <= 0)
        return 1;
    // A peak of 0.5 is about -6 dB: (-6 + 45) / 5 is 7.8, floored to 7, plus 1 gives level 8. A
    // peak of 1 is 0 dB and gives 10.
    const double decibels = 20 * std::log10(peak);
    return qBound(1, 1 + int(std::floor((decibels + 45) / 5)), 10);
}

int XS_LocalCallMedia::selectMicrophone(const QString& testFile, const QString& name)
{
    XS_LocalControl::instance()->record(callMediaOp("selectMicrophone"), {testFile, name});
    const XS_LocalMediaDevices::Device device = XS_LocalMediaDevices::byName(XS_LocalMediaDevices::Microphone, name);
    // Both checks come before any change, so a refused selection leaves the earlier microphone and
    // a running test as they were.
    if (device.id.isEmpty() || XS_LocalControl::instance()->resultOr(callMediaOp("selectMicrophone"), 0) != 0)
        return 1;
    m_microphone = name;
    XS_LocalMediaDevices::choose(XS_LocalMediaDevices::Microphone, device.id);
    // The level test listens to the microphone and records what it hears into the test file.
    if (!testFile.isEmpty()) {
        const QString path = QDir::fromNativeSeparators(testFile);
        // From here on a failure returns 1 although the microphone is already selected; only the
        // test fails to start.
        if (!KQ_Platform_PrivateFiles::makeDir(QFileInfo(path).absolutePath()) || !XS_LocalMediaFiles::writeWav(path, 1000))
            return 1;
        m_listening.reset();
        // A new test starts at the lowest level instead of holding the last reading of the one
        // before.
        m_lastLevel = 1;
        // A fake device gets no listening handle, which sends getMicLevel() to the configured
        // level.
        if (!device.fake) {
            m_listening = KQ_Platform_MediaDevices::instance()->listen(device.id.toUtf8());
            if (!m_listening)
                return 1;
        }
        m_micTest = true;
    }
    return 0;
}

int XS_LocalCallMedia::getMicLevel()
{
    XS_LocalControl::instance()->record(callMediaOp("getMicLevel"), {});
    if (m_listening) {
        // A negative peak matches neither branch below and so keeps m_lastLevel; exactly 0 is real
        // silence and drops the meter to 1.
        const double peak = m_listening->takePeak();
        // Between two blocks of sound the level holds.
        if (peak > 0)
            m_lastLevel = levelOf(peak);
        else if (peak == 0)
            m_lastLevel = 1;
        return m_lastLevel;
    }
    // Nothing heard from the machine's microphones without a test; the world's fakes hear micLevel.
    if (!XS_LocalMediaDevices::fromWorld(XS_LocalMediaDevices::Microphone))
        return 1;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const int level = backend->isReady() ? backend->world().configInt(QStringLiteral("micLevel"), 5) : 5;
    // The configured level may lie outside the meter: 12 is reported as 10.
    return qBound(1, level, 10);
}

void XS_LocalCallMedia::stopMicrophoneTest()
{
    XS_LocalControl::instance()->record(callMediaOp("stopMicrophoneTest"), {});
    m_micTest = false;
    m_listening.reset();
}

void XS_LocalCallMedia::selectSpeaker(const QString& soundFile, const QString& name)
{
    XS_LocalControl::instance()->record(callMediaOp("selectSpeaker"), {soundFile, name});
    const XS_LocalMediaDevices::Device device = XS_LocalMediaDevices::byName(XS_LocalMediaDevices::Speaker, name);
    if (device.id.isEmpty())
        return;
    m_speaker = name;
    XS_LocalMediaDevices::choose(XS_LocalMediaDevices::Speaker, device.id);
    // The old sound ends even when no new file is given, so selecting a speaker with an empty
    // soundFile also stops a running test.
    m_playing.reset();
    m_speakerTest = !soundFile.isEmpty();
    if (m_speakerTest && !device.fake)
        m_playing = KQ_Platform_MediaDevices::instance()->play(device.id.toUtf8(), QDir::fromNativeSeparators(soundFile));
}

void XS_LocalCallMedia::stopSpeakerTest()
{
    XS_LocalControl::instance()->record(callMediaOp("stopSpeakerTest"), {});
    m_speakerTest = false;
    m_playing.reset();
}

int XS_LocalCallMedia::selectCamera(const QString& id)
{
    XS_LocalControl::instance()->record(callMediaOp("selectCamera"), {id});
    if (XS_LocalMediaDevices::byId(XS_LocalMediaDevices::Camera, id).id.isEmpty()
        || XS_LocalControl::instance()->resultOr(callMediaOp("selectCamera"), 0) != 0)
        return 1;
    m_camera = id;
    XS_LocalMediaDevices::choose(XS_LocalMediaDevices::Camera, id);
    return 0;
}

int XS_LocalCallMedia::startCameraPreview(const QString& id, WId wnd)
{
    XS_LocalControl::instance()->record(callMediaOp("startCameraPreview"), {id, QVariant::fromValue(wnd)});
    const XS_LocalMediaDevices::Device device = XS_LocalMediaDevices::byId(XS_LocalMediaDevices::Camera, id);
    if (device.id.isEmpty() || wnd == 0 || XS_LocalControl::instance()->resultOr(callMediaOp("startCameraPreview"), 0) != 0)
        return 1;
    // The old stream must go first: the assignment alone would open the new one while the old
    // still held its camera and window. If opening then fails, no preview is left running.
    m_preview.reset();
    m_preview = XS_LocalVideoStream::camera(device, wnd);
    if (!m_preview)
        return 1;
    // The preview sets the camera remembered here but does not call choose(), as selectCamera()
    // does.
    m_camera = id;
    return 0;
}

void XS_LocalCallMedia::stopCameraPreview()
{
    XS_LocalControl::instance()->record(callMediaOp("stopCameraPreview"), {});
    m_preview.reset();
}
