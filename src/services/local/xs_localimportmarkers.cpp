#include "xs_localimportmarkers.h"

#include "kq_platform_privatefiles.h"
#include "xs_localbackend.h"
#include "xs_localreceivepath.h"

#include <QDir>
#include <QFile>

namespace {

// The owner's folder of marks; "" for an account that names no plain folder, or before the
// backend knows its data directory.
QString folderOf(const QString& owner)
{
    const QString dataDir = QDir::fromNativeSeparators(XS_LocalBackend::instance()->initData().dataDir);
    if (dataDir.isEmpty() || !XS_LocalReceivePath::isSafeName(owner))
        return QString();
    return dataDir + QStringLiteral("/Userconf/") + owner + QStringLiteral("/imports");
}

QString markOf(const QString& owner, qint64 importId)
{
    const QString folder = folderOf(owner);
    return folder.isEmpty() || importId <= 0 ? QString() : folder + QLatin1Char('/') + QString::number(importId);
}

} // namespace

bool XS_LocalImportMarkers::make(const QString& owner, qint64 importId)
{
    const QString path = markOf(owner, importId);
    if (path.isEmpty() || !KQ_Platform_PrivateFiles::makeDir(folderOf(owner)))
        return false;
    QFile mark(path);
    return KQ_Platform_PrivateFiles::open(mark, QIODevice::WriteOnly);
}

void XS_LocalImportMarkers::remove(const QString& owner, qint64 importId)
{
    if (const QString path = markOf(owner, importId); !path.isEmpty())
        QFile::remove(path);
}

QList<qint64> XS_LocalImportMarkers::marked(const QString& owner)
{
    QList<qint64> ids;
    const QString folder = folderOf(owner);
    if (folder.isEmpty())
        return ids;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 id = name.toLongLong(&ok);
        if (ok && id > 0 && name == QString::number(id))
            ids.append(id);
    }
    return ids;
}
