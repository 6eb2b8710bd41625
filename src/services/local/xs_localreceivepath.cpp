#include "xs_localreceivepath.h"

#include "kq_platform_chosenfile.h"
#include "kq_platform_filename.h"
#include "kq_platform_privatefiles.h"

#include "xs_localbackend.h"

#include <QDir>
#include <QFileInfo>

QString XS_LocalReceivePath::defaultFolder()
{
    return QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir) + QStringLiteral("/recv");
}

bool XS_LocalReceivePath::isSafeName(const QString& name)
{
    return KQ_Platform_FileName::isPlainName(name);
}

QString XS_LocalReceivePath::namePart(const QString& offeredName)
{
    QString name = offeredName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

QString XS_LocalReceivePath::target(const QString& savePath, const QString& offeredName, const QString& fallbackName, AtTheName atTheName)
{
    const QString path = QDir::fromNativeSeparators(savePath);
    const QString offered = QDir::fromNativeSeparators(offeredName);
    QString folder;
    QString name;
    if (path.isEmpty()) {
        folder = defaultFolder();
        name = offered;
    } else if (!offered.isEmpty() && path == offered) {
        folder = defaultFolder();
        name = offered;
    } else if (!offered.isEmpty() && path.endsWith(offered) && path.at(path.size() - offered.size() - 1) == QLatin1Char('/')) {
        // The client put the peer's name after its folder: the folder is what it chose.
        folder = path.left(path.size() - offered.size() - 1);
        name = offered;
    } else {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        folder = slash < 0 ? defaultFolder() : path.left(slash);
        name = slash < 0 ? path : path.mid(slash + 1);
    }
    if (folder.isEmpty())
        folder = QStringLiteral("/");
    if (QDir::isRelativePath(folder))
        folder = defaultFolder() + QLatin1Char('/') + folder;

    // The client may have numbered the name already: only what the write needs is kept free.
    name = KQ_Platform_FileName::storedName(namePart(name), 0);
    if (name.isEmpty())
        name = fallbackName;
    // A folder the user chose must be there; the client's own folders are made.
    if (!isSafeName(name) || (atTheName == AtTheName::Fallback && !KQ_Platform_PrivateFiles::makeDir(folder)))
        return QString();
    QString why;
    const QString canonicalFolder = KQ_Platform_PrivateFiles::resolved(folder, &why);
    if (canonicalFolder.isEmpty() || !QFileInfo(canonicalFolder).isDir()) {
        qWarning("nothing is received into %s: %s", qPrintable(folder), qPrintable(why.isEmpty() ? QStringLiteral("no folder") : why));
        return QString();
    }
    QString result = canonicalFolder + QLatin1Char('/') + name;
    if (atTheName == AtTheName::Chosen) {
        // Judged as the write will judge it: only what the user's own links lead to, a file of
        // the user's or nothing yet, is written at the name. The write judges again.
        const KQ_Platform_ChosenFile::Judgement judged = KQ_Platform_ChosenFile::judge(result);
        if (judged.failure != KQ_Platform_ChosenFile::Failure::None) {
            qWarning("nothing is received at %s: %s", qPrintable(result), qPrintable(judged.detail));
            return QString();
        }
        return result;
    }
    const QFileInfo info(result);
    // A link (or anything else than a plain file) standing at that name is not written through.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        result = canonicalFolder + QLatin1Char('/') + fallbackName;
    const QFileInfo checked(result);
    if (checked.isSymLink() || (checked.exists() && !checked.isFile()))
        return QString();
    if (QFileInfo(checked.absolutePath()).canonicalFilePath() != canonicalFolder)
        return QString();
    return result;
}

QString XS_LocalReceivePath::receivedFilesFolder(const QString& dataDir)
{
    return QDir::fromNativeSeparators(dataDir) + QStringLiteral("/recvFile");
}

QString XS_LocalReceivePath::newReceivedFile(const QString& offeredName, const QString& fallbackName)
{
    return newReceivedFile(receivedFilesFolder(XS_LocalBackend::instance()->initData().dataDir), offeredName, fallbackName);
}

QString XS_LocalReceivePath::newReceivedFile(const QString& folder, const QString& offeredName, const QString& fallbackName)
{
    QString name = KQ_Platform_FileName::storedName(namePart(QDir::fromNativeSeparators(offeredName)));
    if (name.isEmpty())
        name = fallbackName;
    if (!isSafeName(name) || !KQ_Platform_PrivateFiles::makeDir(folder))
        return QString();
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString path = folder + QLatin1Char('/') + name;
    for (int n = 1; (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) && n < 100000; ++n)
        path = folder + QLatin1Char('/') + base + QStringLiteral("(%1)").arg(n) + suffix;
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink() ? QString() : path;
}

bool XS_LocalReceivePath::write(const QString& path, const QByteArray& data)
{
    // The folder and the name are looked up anew, once, by the writer: what changed since
    // target() is judged there, never followed.
    return !path.isEmpty() && KQ_Platform_ChosenFile::writeWhole(path, data);
}
