#include "kq_platform_privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

bool KQ_Platform_PrivateFiles::makeDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
    if (QFileInfo(clean).isDir())
        return true;
    // The missing ones, outermost first.
    QStringList missing;
    for (QString at = clean; !at.isEmpty() && !QFileInfo::exists(at) && !QFileInfo(at).isSymLink();) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    for (const QString& folder : missing) {
        // mkdir() applies the umask to the mode it is given, which can only take rights away.
        if (!QDir().mkdir(folder, FolderMode) && !QFileInfo(folder).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool KQ_Platform_PrivateFiles::open(QFile& file, QIODevice::OpenMode mode)
{
    // A link planted at the name (a log pointed at another file of the user's) is not written
    // through: the link goes, and a file of the data folder's own takes its place.
    if ((mode & QIODevice::WriteOnly) && QFileInfo(file.fileName()).isSymLink())
        QFile::remove(file.fileName());
    if (!file.open(mode, FileMode))
        return false;
    // The mode given applies only to a file made here: one found readable by others (copied in,
    // or left by an older version) becomes the user's alone once written to.
    struct stat info{};
    if ((mode & QIODevice::WriteOnly) && ::fstat(file.handle(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
        ::fchmod(file.handle(), info.st_mode & 07700);
    return true;
}

bool KQ_Platform_PrivateFiles::open(QSaveFile& file, QIODevice::OpenMode mode)
{
    if (!file.open(mode))
        return false;
    // The temporary file that replaces the name at commit: QSaveFile gives it the mode the
    // umask leaves (or the replaced file's).
    file.setPermissions(FileMode);
    return true;
}

void KQ_Platform_PrivateFiles::restrict(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode) || (info.st_mode & 077) == 0)
        return;
    ::chmod(name.constData(), info.st_mode & 07700);
}
