#include "xs_localcallmedia.h"

#include "xs_control.h"

XS_LocalCallMedia::XS_LocalCallMedia(QObject* parent)
    : XS_CallMedia(parent)
{
}

XS_LocalCallMedia::~XS_LocalCallMedia() = default;

QStringList XS_LocalCallMedia::getMicrophones()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::getMicrophones"), {});
    return {};
}

QStringList XS_LocalCallMedia::getSpeakers()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::getSpeakers"), {});
    return {};
}

QMap<QString, QString> XS_LocalCallMedia::getCameras()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::getCameras"), {});
    return {};
}

int XS_LocalCallMedia::selectMicrophone(const QString& testFile, const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::selectMicrophone"), {testFile, name});
    return 0;
}

int XS_LocalCallMedia::getMicLevel()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::getMicLevel"), {});
    return 0;
}

void XS_LocalCallMedia::stopMicrophoneTest()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::stopMicrophoneTest"), {});
}

void XS_LocalCallMedia::selectSpeaker(const QString& soundFile, const QString& name)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::selectSpeaker"), {soundFile, name});
}

void XS_LocalCallMedia::stopSpeakerTest()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::stopSpeakerTest"), {});
}

int XS_LocalCallMedia::selectCamera(const QString& id)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::selectCamera"), {id});
    return 0;
}

int XS_LocalCallMedia::startCameraPreview(const QString& id, WId wnd)
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::startCameraPreview"), {id, QVariant::fromValue(wnd)});
    return 0;
}

void XS_LocalCallMedia::stopCameraPreview()
{
    XS_LocalControl::instance()->record(QStringLiteral("XS_CallMedia::stopCameraPreview"), {});
}
