#pragma once

#include "kq_platform_soundoutput.h"

#include <QHash>
#include <QPointer>

class QSoundEffect;

// Sound output through QtMultimedia's QSoundEffect, one effect kept per file so that a
// repeated notice does not load the file again.
class KQ_Platform_QtSoundOutput : public KQ_Platform_SoundOutput
{
public:
    KQ_Platform_QtSoundOutput();
    ~KQ_Platform_QtSoundOutput() override;

    bool play(const QString& wavFile) override;

    // False when the machine has no audio output device (no sound card, no sound server).
    static bool hasOutputDevice();

private:
    QHash<QString, QPointer<QSoundEffect>> m_effects;
};
