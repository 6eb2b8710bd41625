#include "kq_common_settingskey.h"

#include "kq_common_filesystem.h"
#include "kq_platform_secretbox.h"

QString KQ_Common_SettingsKey::keyFilePath()
{
    return getAppDataDirPath() + QStringLiteral("/settings.key");
}

QByteArray KQ_Common_SettingsKey::load(const QString& path, bool create)
{
    return KQ_Platform_SecretBox::loadKey(path, create);
}
