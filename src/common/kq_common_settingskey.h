#pragma once

#include <QByteArray>
#include <QString>

// The key of the sealed settings values (sealText): 32 random bytes made on first use and kept
// in "settings.key" of the data directory, a file only its owner can read or write (0600, in the
// 0700 data directory), made and read as every key file of the secret box (KQ_Platform_SecretBox).
// Never shipped, never logged.
namespace KQ_Common_SettingsKey {

// The key file: the data directory + "/settings.key".
QString keyFilePath();
// The key of the file at path. When create is on and the file is missing or does not hold a key,
// a new key is made and stored first (two clients starting at once end with the same key); an
// empty result when there is no key (create off) or it could not be stored.
QByteArray load(const QString& path, bool create);
// At start, before any value is read or sealed: a key file that holds no key (cut short, say) is
// kept aside untouched (KQ_Platform_SecretBox::setAsideIfNoKey), and the next value sealed makes a
// new key. Where it was kept, "" when the key file is sound or missing.
QString setAsideIfDamaged();
// Changes each time setAsideIfDamaged() kept a key file aside: a key read before is stale then.
int generation();

} // namespace KQ_Common_SettingsKey
