#include "kq_common_filesystem.h"

#include "kq_platform_privatefiles.h"
#include "xs_login.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kDataFolderName = QStringLiteral("Calvrenna");
const QString kUserconf = QStringLiteral("/Userconf");

// Creates path (and its parents) when missing, each 0700; false when it still does not exist.
bool ensureDir(const QString& path)
{
    return KQ_Platform_PrivateFiles::makeDir(path);
}

// The account's folder, not created; "" for a refused account. A plain account's name stays
// below "Userconf"; a link of the user's there (the account's files kept on another disk) is
// followed as every link in the data folder.
QString userFolder(const QString& account)
{
    return isPlainAccount(account) ? getAppDataDirPath() + kUserconf + QLatin1Char('/') + account : QString();
}

} // namespace

QString getDataRootPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return QDir::fromNativeSeparators(QDir::homePath());
    return QDir::fromNativeSeparators(base) + QLatin1Char('/') + kDataFolderName;
}

QString getAppDirPath()
{
    const QString fromEnv = qEnvironmentVariable("KQ_APP_DIR");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(QDir::fromNativeSeparators(fromEnv));
    return QCoreApplication::applicationDirPath();
}

QString getAppDataDirPath()
{
    // Settings, logs and dumps are private to the user: the folder is 0700, also one made before
    // (by an older client, or by hand) with a looser mode. Only the group's and others' rights go:
    // one the user made read-only stays so, and the start-up says that it cannot be written.
    constexpr QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    constexpr QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QString root = getDataRootPath();
    const QFileInfo info(root);
    if (!info.exists()) {
        QDir().mkpath(info.absolutePath());
        QDir().mkdir(root, owner);
    } else if (info.isDir() && (info.permissions() & groupOrOthers)) {
        QFile::setPermissions(root, info.permissions() & owner);
    }
    return QDir::toNativeSeparators(root);
}

QString getAppCfgPath()
{
    return getAppDataDirPath() + QStringLiteral("/appcfg.ini");
}

bool isPlainAccount(const QString& account)
{
    if (account.isEmpty() || account == QLatin1String(".") || account == QLatin1String(".."))
        return false;
    for (QChar c : account) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString getUserDirPath(const QString& account)
{
    const QString path = userFolder(account);
    return path.isEmpty() || !ensureDir(path) ? QString() : path;
}

QString getUserIniPath(const QString& account)
{
    const QString dir = getUserDirPath(account);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/user.ini");
}

QString getUserRecordDirPath(const QString& account)
{
    const QString dir = getUserDirPath(account);
    if (dir.isEmpty())
        return QString();
    const QString record = dir + QStringLiteral("/record");
    return ensureDir(record) ? record : QString();
}

QString getCustomConfigPath()
{
    return getAppDirPath() + QStringLiteral("/AppConfig/kqconfig.ini");
}

QString getRecvDir()
{
    const QString dir = getAppDataDirPath() + QStringLiteral("/recv/");
    ensureDir(dir);
    return dir;
}

QString getUserConfDir(const QString& account)
{
    const QString path = userFolder(account);
    if (path.isEmpty())
        return QString();
    ensureDir(path);
    return path + QLatin1Char('/');
}

QString getSignedInAccount()
{
    const XS_LoginServiceSP login = XS_LoginFactory::getService();
    return login ? login->getCurrentAccount() : QString();
}

QStringList getAccountFolderNames(const QString& account, const QString& countryCode)
{
    QStringList names;
    if (!isPlainAccount(account))
        return names;
    names << account;
    if (!countryCode.isEmpty() && account.startsWith(countryCode)) {
        const QString serviceNumber = account.mid(countryCode.size());
        if (isPlainAccount(serviceNumber))
            names << serviceNumber;
    }
    return names;
}

QString getSendDir()
{
    const QString dir = getAppDataDirPath() + QStringLiteral("/send/");
    ensureDir(dir);
    return dir;
}

bool copyDirectory(const QString& source, const QString& destination, bool overwrite)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return false;
    const QFileInfo destinationInfo(destination);
    if (QDir::cleanPath(sourceInfo.absoluteFilePath()) == QDir::cleanPath(destinationInfo.absoluteFilePath()))
        return false;

    if (sourceInfo.isDir()) {
        const QString target = QDir::cleanPath(destination);
        if (!QDir(target).exists()) {
            // One level only: the destination's parent must exist.
            QDir parent(target);
            parent.cdUp();
            parent.mkdir(QFileInfo(target).fileName(), KQ_Platform_PrivateFiles::FolderMode);
        }
        // A failed entry does not stop the walk: what gets copied must not depend on its order.
        bool allCopied = true;
        const QStringList entries =
            QDir(source).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString& name : entries) {
            if (!copyDirectory(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name, overwrite))
                allCopied = false;
        }
        return allCopied;
    }

    if (destinationInfo.exists() || destinationInfo.isSymLink()) {
        if (!overwrite)
            return true; // existing files are kept, and that is not a failure
        if (!QFile::remove(destination))
            return false;
    }
    // A copy takes its source's mode: in the data directory it is the user's alone.
    if (!QFile::copy(source, destination))
        return false;
    KQ_Platform_PrivateFiles::restrict(destination);
    return true;
}
