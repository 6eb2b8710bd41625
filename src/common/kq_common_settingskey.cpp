#include "kq_common_settingskey.h"

#include "kq_common_crypt.h"
#include "kq_common_filesystem.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <iterator>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's key: exactly the key's size, read without following a planted link to elsewhere.
QByteArray readSettingsKeyFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return QByteArray();
    QByteArray key;
    struct stat info{};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid() && info.st_size == kSealKeyBytes) {
        // Readable by its owner only, also when an older copy or a hand made it looser.
        if ((info.st_mode & 077) != 0)
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        key.resize(kSealKeyBytes);
        if (::read(fd, key.data(), size_t(kSealKeyBytes)) != kSealKeyBytes)
            key.clear();
    }
    ::close(fd);
    return key;
}

// A new key in a file of its own (0600 from its creation), then linked under the key's name:
// the name appears with the whole key in it or not at all, and an existing key is never replaced
// unless it was no key.
QByteArray storeNewSettingsKey(const QString& path)
{
    quint32 words[kSealKeyBytes / sizeof(quint32)];
    QRandomGenerator::system()->generate(std::begin(words), std::end(words));
    const QByteArray key(reinterpret_cast<const char*>(words), kSealKeyBytes);
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());   // mode 0600
    if (fd < 0)
        return QByteArray();
    const bool written = ::write(fd, key.constData(), size_t(key.size())) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    QByteArray result;
    if (written) {
        const QByteArray name = QFile::encodeName(path);
        if (::link(temporary.constData(), name.constData()) == 0) {
            result = key;
        } else if (errno == EEXIST) {
            result = readSettingsKeyFile(path);
            if (result.isEmpty() && ::rename(temporary.constData(), name.constData()) == 0) {
                // What was there held no key (cut short, or of another size): values sealed with
                // it cannot be read in any case.
                qWarning("the settings key file %s held no key; a new key replaces it", name.constData());
                return key;
            }
        }
    }
    ::unlink(temporary.constData());
    return result;
}

} // namespace

QString KQ_Common_SettingsKey::keyFilePath()
{
    return getAppDataDirPath() + QStringLiteral("/settings.key");
}

QByteArray KQ_Common_SettingsKey::load(const QString& path, bool create)
{
    if (path.isEmpty())
        return QByteArray();
    const QByteArray key = readSettingsKeyFile(path);
    if (!key.isEmpty() || !create)
        return key;
    return storeNewSettingsKey(path);
}
