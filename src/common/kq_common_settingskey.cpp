/*
 * Names the settings key file and leaves reading, making and setting it aside to the secret box.
 * The state kept here is a counter that tells holders of a loaded key when to load it again.
 */
#include "kq_common_settingskey.h"

#include "kq_common_filesystem.h"
#include "kq_platform_secretbox.h"

QString KQ_Common_SettingsKey::keyFilePath()
{
    return getAppDataDirPath() + QStringLiteral("/settings.key");
}

namespace {

int g_settingsKeyGeneration = 0;

} // namespace

QString KQ_Common_SettingsKey::setAsideIfDamaged()
{
    const QString kept = KQ_Platform_SecretBox::setAsideIfNoKey(keyFilePath());
    // Raised only when a file was really moved aside; a sound or missing key file leaves loaded
    // keys valid.
    if (!kept.isEmpty())
        ++g_settingsKeyGeneration;
    return kept;
}

int KQ_Common_SettingsKey::generation()
{
    return g_settingsKeyGeneration;
}

QByteArray KQ_Common_SettingsKey::load(const QString& path, bool create)
{
    return KQ_Platform_SecretBox::loadKey(path, create);
}
