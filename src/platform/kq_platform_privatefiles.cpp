#include "kq_platform_privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool KQ_Platform_PrivateFiles::dropLink(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (path.isEmpty() || ::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return true;
    qWarning("%s was a link; it is replaced by a file of its own, what it pointed to is left as it is", name.constData());
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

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

bool KQ_Platform_PrivateFiles::makeDirIn(const QString& root, const QString& path)
{
    const QString top = QDir::cleanPath(QDir::fromNativeSeparators(root));
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    if (top.isEmpty() || !clean.startsWith(top + QLatin1Char('/')) || !makeDir(top))
        return false;
    QString at = top;
    for (const QString& part : clean.mid(top.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        at += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(at);
        struct stat info{};
        if (::lstat(name.constData(), &info) == 0) {
            if (S_ISDIR(info.st_mode))
                continue;
            // Anything else there is the user's, left as it is: what needed the folder fails,
            // and says why.
            if (!S_ISLNK(info.st_mode))
                return false;
            qWarning("%s was a link; a folder of its own takes its place, what it pointed to is left as it is", name.constData());
            if (::unlink(name.constData()) != 0 && errno != ENOENT)
                return false;
        } else if (errno != ENOENT) {
            return false;
        }
        if (!QDir().mkdir(at, FolderMode)) {
            struct stat made{};
            if (::lstat(name.constData(), &made) != 0 || !S_ISDIR(made.st_mode))
                return false;
        }
    }
    return true;
}

bool KQ_Platform_PrivateFiles::open(QFile& file, QIODevice::OpenMode mode)
{
    if ((mode & QIODevice::WriteOnly) && !dropLink(file.fileName()))
        return false;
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
    // QSaveFile would write to the link's target, replacing it.
    if (!dropLink(file.fileName()) || !file.open(mode))
        return false;
    // The temporary file that replaces the name at commit: QSaveFile gives it the mode the
    // umask leaves (or the replaced file's).
    file.setPermissions(FileMode);
    return true;
}

bool KQ_Platform_PrivateFiles::saveImage(const QImage& image, const QString& path, const char* format)
{
    QSaveFile file(path);
    return !image.isNull() && open(file, QIODevice::WriteOnly) && image.save(&file, format) && file.commit();
}

QString KQ_Platform_PrivateFiles::setAside(const QString& path, const QStringList& companions, const QDateTime& now)
{
    const QFileInfo info(path);
    const QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-damaged-")
        + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString ending = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const auto taken = [&](const QString& name) {
        if (QFileInfo::exists(name) || QFileInfo(name).isSymLink())
            return true;
        for (const QString& companion : companions)
            if (QFileInfo::exists(name + companion))
                return true;
        return false;
    };
    QString aside = base + ending;
    for (int n = 2; taken(aside); ++n)
        aside = base + QStringLiteral("-%1").arg(n) + ending;
    // The name itself, also a link (even one pointing nowhere) or a folder: never what it points to.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return QString();
    // A database's log belongs with it: without it the copy would lack the last commits.
    for (const QString& companion : companions) {
        if (QFileInfo::exists(path + companion))
            QFile::rename(path + companion, aside + companion);
    }
    return aside;
}

void KQ_Platform_PrivateFiles::restrict(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode) || (info.st_mode & 077) == 0)
        return;
    ::chmod(name.constData(), info.st_mode & 07700);
}

bool KQ_Platform_PrivateFiles::writeAll(QFileDevice& file, const QByteArray& data)
{
    // The file device reports a full disk only on a write that takes nothing: one that takes a
    // part returns its count without an error.
    for (qint64 done = 0; done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool KQ_Platform_PrivateFiles::writeWhole(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!open(file, QIODevice::WriteOnly) || !writeAll(file, data) || !file.flush())
        return false;
    // The commit's own sync passes over a failure: a disk that cannot keep the data says so here,
    // before the name is given to it.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return false;
    // Not committed, the new file goes with the object.
    return file.commit();
}
