#include "kq_platform_qtsoundoutput.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

KQ_Platform_QtSoundOutput::KQ_Platform_QtSoundOutput() = default;

KQ_Platform_QtSoundOutput::~KQ_Platform_QtSoundOutput()
{
    // The effects belong to the application object, which may already be gone at exit.
    for (const QPointer<QSoundEffect>& effect : std::as_const(m_effects))
        delete effect.data();
}

bool KQ_Platform_QtSoundOutput::hasOutputDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool KQ_Platform_QtSoundOutput::play(const QString& wavFile)
{
    // Without a device QSoundEffect reports playing forever and some backends crash: skip.
    if (!QCoreApplication::instance() || !hasOutputDevice() || !QFileInfo(wavFile).isFile())
        return false;
    QPointer<QSoundEffect>& effect = m_effects[wavFile];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(wavFile));
    }
    effect->play();
    return true;
}
