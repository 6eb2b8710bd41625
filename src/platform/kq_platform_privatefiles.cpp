#include "kq_platform_privatefiles.h"

#include "kq_platform_chosenfile.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why nothing of the client's may be written at what a write at path leads to (target): a
// folder, a pipe, or with whole files anything that is no file; "" when it may.
QString unwritableKind(const QString& path, bool wholeFile)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return QString();
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("%1 is a folder").arg(path);
    // Appending to a device the user pointed a log at (/dev/null) is theirs to choose; a pipe
    // would hold the write until something reads it.
    if (!wholeFile && S_ISCHR(info.st_mode))
        return QString();
    return (S_ISFIFO(info.st_mode) ? QStringLiteral("%1 is a pipe") : QStringLiteral("%1 is no file")).arg(path);
}

// Only the user (or the system) can have put a link in a folder of the user's alone; one of
// another user's stands in a folder others can write, and is never followed.
bool isOthersLink(const struct stat& info)
{
    return info.st_uid != ::geteuid() && info.st_uid != 0;
}

// The file a write at path goes to, or "" with the reason logged.
QString writableTarget(const QString& path, bool wholeFile)
{
    QString why;
    QString to = KQ_Platform_PrivateFiles::target(path, &why);
    if (!to.isEmpty())
        why = unwritableKind(to, wholeFile);
    if (why.isEmpty())
        return to;
    qWarning("%s is not written: %s", qPrintable(path), qPrintable(why));
    return QString();
}

} // namespace

QString KQ_Platform_PrivateFiles::notAFile(const QString& path)
{
    QString why;
    const QString to = target(path, &why);
    return to.isEmpty() ? why : unwritableKind(to, true);
}

QString KQ_Platform_PrivateFiles::target(const QString& path, QString* why)
{
    QString ignored;
    QString& reason = why ? *why : ignored;
    reason.clear();
    QString at = path;
    for (int links = 0; !at.isEmpty() && links <= KQ_Platform_ChosenFile::MaxLinks; ++links) {
        struct stat info{};
        if (::lstat(QFile::encodeName(at).constData(), &info) != 0) {
            // Nothing there, or a name that cannot be looked at: the write that follows says why.
            // What a link points to that is not there is made only in a folder that is.
            if (errno != ENOENT || links == 0 || QFileInfo(QFileInfo(at).absolutePath()).isDir())
                return at;
            reason = QStringLiteral("%1 points to %2, whose folder does not exist").arg(path, at);
            return QString();
        }
        if (!S_ISLNK(info.st_mode))
            return at;
        if (isOthersLink(info)) {
            reason = QStringLiteral("%1 is a link of another user's").arg(at);
            return QString();
        }
        at = QFileInfo(at).symLinkTarget();
    }
    reason = at.isEmpty() ? QStringLiteral("the link at %1 cannot be read").arg(path) : QStringLiteral("the links at %1 loop").arg(path);
    return QString();
}

QString KQ_Platform_PrivateFiles::resolved(const QString& path, QString* why)
{
    // The walk the writes at a place the user chose take, by descriptors.
    return KQ_Platform_ChosenFile::resolved(path, why);
}

bool KQ_Platform_PrivateFiles::isOwnFile(const QString& path)
{
    return KQ_Platform_ChosenFile::isOwnFile(path);
}

bool KQ_Platform_PrivateFiles::makeDir(const QString& path)
{
    return KQ_Platform_ChosenFile::makeFolder(path);
}

bool KQ_Platform_PrivateFiles::open(QFile& file, QIODevice::OpenMode mode)
{
    if ((mode & QIODevice::WriteOnly) && writableTarget(file.fileName(), false).isEmpty())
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
    // The save file's new content replaces its name at commit: the file the link leads to, never
    // the link.
    const QString to = writableTarget(file.fileName(), true);
    if (to.isEmpty())
        return false;
    file.setFileName(to);
    if (!file.open(mode))
        return false;
    // The temporary file that replaces the name at commit: QSaveFile gives it the mode the
    // umask leaves (or the replaced file's).
    file.setPermissions(FileMode);
    return true;
}

bool KQ_Platform_PrivateFiles::saveImage(const QImage& image, const QString& path, const char* format)
{
    // Encoded first, so that the file is written as every other one written whole.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return !image.isNull() && buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format) && writeWhole(path, bytes);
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
