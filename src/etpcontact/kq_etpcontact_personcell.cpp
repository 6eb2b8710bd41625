/*
 * Loads, scales and caches small pictures and paints the two of a person cell. The public loaders
 * differ in key, size and rounding and share loadScaled(), which decodes a picture only when the
 * cache lacks its key. paintPictures() draws what loaded and returns the space left for the text.
 */
#include "kq_etpcontact_personcell.h"

#include "kq_common_functions.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>

namespace KQ_EtpContact_PersonCell {

namespace {

// A picture saved again under the same path (a new avatar) gets a new key.
QString cacheKey(const char* kind, const QString& path, const QString& fallback)
{
    // Resource paths get a fixed stamp; for other paths the file time is looked up on every call,
    // cache hit or not.
    const qint64 stamp = path.startsWith(QLatin1Char(':')) ? 0 : QFileInfo(path).lastModified().toMSecsSinceEpoch();
    return QStringLiteral("etpcontact-%1:%2|%3|%4").arg(QLatin1String(kind), path, fallback).arg(stamp);
}

QPixmap loadScaled(const QString& key, const QString& path, const QString& fallback, int size, bool round)
{
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    QPixmap source(path);
    if (source.isNull())
        source = QPixmap(fallback);
    // A null result isn't cached, so the next call tries both paths again.
    if (source.isNull())
        return QPixmap();
    if (round)
        source = makeRoundPixmap(source);
    // The aspect ratio is ignored: a 40 x 20 status picture asked for at 12 becomes 12 x 12.
    const QPixmap scaled = source.scaled(size, size, Qt::IgnoreAspectRatio, round ? Qt::FastTransformation : Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

} // namespace

QPixmap roundAvatar(const QString& path, const QString& fallback)
{
    return loadScaled(cacheKey("avatar", path, fallback), path, fallback, AvatarSize, true);
}

QPixmap statusIcon(const QString& path, const QString& fallback)
{
    return loadScaled(cacheKey("status", path, fallback), path, fallback, StatusIconSize, false);
}

QPixmap picture(const QString& path, int size)
{
    // Callers choose the size here, so it joins the key; the other two loaders have fixed sizes.
    return loadScaled(cacheKey("picture", path, QString()) + QString::number(size), path, QString(), size, false);
}

QRect paintPictures(QPainter* painter, const QRect& cell, const QVariantHash& hash, int textOffset,
                    const QString& fallbackAvatar, const QString& fallbackStatus)
{
    if (hash.isEmpty())
        return QRect();
    const QPixmap avatar = roundAvatar(hash.value(QStringLiteral("accountPic")).toString(), fallbackAvatar);
    const QVariant statusPath = hash.value(QStringLiteral("accountStatus"));
    // A missing entry is an invalid QVariant and gets the fallback icon; only an entry present but
    // empty suppresses it.
    const bool noPresence = statusPath.isValid() && statusPath.toString().isEmpty();
    const QPixmap status = noPresence ? QPixmap() : statusIcon(statusPath.toString(), fallbackStatus);
    if (!avatar.isNull())
        painter->drawPixmap(QRect(cell.left() + AvatarX, cell.top() + AvatarY, AvatarSize, AvatarSize), avatar);
    if (!status.isNull())
        painter->drawPixmap(QRect(cell.left() + StatusX, cell.top() + StatusY, StatusIconSize, StatusIconSize), status);
    QRect text = cell;
    // Only the left edge moves, so the rectangle narrows. The icon covers 33 to 44 from the cell's
    // left; a textOffset of 33 starts the text at 45, just past it.
    text.setLeft(cell.left() + StatusIconSize + textOffset);
    return text;
}

} // namespace KQ_EtpContact_PersonCell
