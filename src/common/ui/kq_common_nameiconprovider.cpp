#include "kq_common_nameiconprovider.h"

#include <QFileInfo>
#include <QIcon>

QMimeType KQ_Common_NameIconProvider::byName(const QFileInfo& info) const
{
    return m_types.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
}

QIcon KQ_Common_NameIconProvider::icon(IconType type) const
{
    return QAbstractFileIconProvider::icon(type);
}

QIcon KQ_Common_NameIconProvider::icon(const QFileInfo& info) const
{
    // The listing has looked at each entry already (lstat, stat): what it found is asked, never
    // the content.
    if (info.isRoot())
        return icon(Drive);
    if (info.isDir())
        return icon(Folder);
    if (!info.isFile())
        return icon(File);
    const QMimeType type = byName(info);
    const QIcon fallback = icon(File);
    if (type.isDefault())
        return fallback;
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), fallback));
}

QString KQ_Common_NameIconProvider::type(const QFileInfo& info) const
{
    // The kinds Qt's own provider names, in the client's words.
    if (info.isRoot())
        return tr("驱动器");
    if (info.isFile()) {
        const QMimeType type = byName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }
    if (info.isDir())
        return tr("文件夹");
    if (info.isSymLink())
        return tr("快捷方式");
    return tr("未知");
}
