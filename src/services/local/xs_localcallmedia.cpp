#include "xs_localcallmedia.h"

#include "xs_control.h"
#include "xs_localbackend.h"
#include "xs_localmediafiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString op(const char* name)
{
    return QStringLiteral("XS_CallMedia::") + QLatin1String(name);
}

} // namespace

XS_LocalCallMedia::XS_LocalCallMedia(QObject* parent)
    : XS_CallMedia(parent)
{
}

XS_LocalCallMedia::~XS_LocalCallMedia() = default;

QStringList XS_LocalCallMedia::devices(const char* kind)
{
    QStringList out;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return out;
    for (const QVariantMap& row : backend->world().select(QStringLiteral("SELECT name FROM devices WHERE kind = :k ORDER BY position, id"),
                                                          {{QStringLiteral("k"), QLatin1String(kind)}}))
        out.append(row.value(QStringLiteral("name")).toString());
    return out;
}

QStringList XS_LocalCallMedia::getMicrophones()
{
    XS_LocalControl::instance()->record(op("getMicrophones"), {});
    return devices("microphone");
}

QStringList XS_LocalCallMedia::getSpeakers()
{
    XS_LocalControl::instance()->record(op("getSpeakers"), {});
    return devices("speaker");
}

QMap<QString, QString> XS_LocalCallMedia::getCameras()
{
    XS_LocalControl::instance()->record(op("getCameras"), {});
    return cameras();
}

QMap<QString, QString> XS_LocalCallMedia::cameras()
{
    QMap<QString, QString> out;
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    if (!backend->isReady())
        return out;
    for (const QVariantMap& row : backend->world().select(QStringLiteral("SELECT id, name FROM devices WHERE kind = 'camera' ORDER BY position, id")))
        out.insert(row.value(QStringLiteral("id")).toString(), row.value(QStringLiteral("name")).toString());
    return out;
}

int XS_LocalCallMedia::selectMicrophone(const QString& testFile, const QString& name)
{
    XS_LocalControl::instance()->record(op("selectMicrophone"), {testFile, name});
    if (!devices("microphone").contains(name) || XS_LocalControl::instance()->resultOr(op("selectMicrophone"), 0) != 0)
        return 1;
    m_microphone = name;
    // The level test records what the microphone hears into the test file.
    if (!testFile.isEmpty()) {
        const QString path = QDir::fromNativeSeparators(testFile);
        if (QFileInfo(path).isSymLink() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !XS_LocalMediaFiles::writeWav(path, 1000))
            return 1;
        m_micTest = true;
    }
    return 0;
}

int XS_LocalCallMedia::getMicLevel()
{
    XS_LocalControl::instance()->record(op("getMicLevel"), {});
    XS_LocalBackend* backend = XS_LocalBackend::instance();
    const int level = backend->isReady() ? backend->world().configInt(QStringLiteral("micLevel"), 5) : 5;
    return qBound(1, level, 10);
}

void XS_LocalCallMedia::stopMicrophoneTest()
{
    XS_LocalControl::instance()->record(op("stopMicrophoneTest"), {});
    m_micTest = false;
}

void XS_LocalCallMedia::selectSpeaker(const QString& soundFile, const QString& name)
{
    XS_LocalControl::instance()->record(op("selectSpeaker"), {soundFile, name});
    if (!devices("speaker").contains(name))
        return;
    m_speaker = name;
    m_speakerTest = !soundFile.isEmpty();
}

void XS_LocalCallMedia::stopSpeakerTest()
{
    XS_LocalControl::instance()->record(op("stopSpeakerTest"), {});
    m_speakerTest = false;
}

int XS_LocalCallMedia::selectCamera(const QString& id)
{
    XS_LocalControl::instance()->record(op("selectCamera"), {id});
    if (!cameras().contains(id) || XS_LocalControl::instance()->resultOr(op("selectCamera"), 0) != 0)
        return 1;
    m_camera = id;
    return 0;
}

int XS_LocalCallMedia::startCameraPreview(const QString& id, WId wnd)
{
    XS_LocalControl::instance()->record(op("startCameraPreview"), {id, QVariant::fromValue(wnd)});
    if (!cameras().contains(id) || wnd == 0 || XS_LocalControl::instance()->resultOr(op("startCameraPreview"), 0) != 0)
        return 1;
    m_camera = id;
    m_preview = true;
    return 0;
}

void XS_LocalCallMedia::stopCameraPreview()
{
    XS_LocalControl::instance()->record(op("stopCameraPreview"), {});
    m_preview = false;
}
