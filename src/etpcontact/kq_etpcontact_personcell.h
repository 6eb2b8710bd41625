#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVariant>

class QPainter;

// Drawing of the person cell that the directory tables share: the avatar cut to a circle at
// 20 x 20, the presence icon at its fixed size beside it; the delegate then draws the name in the
// rectangle given back. The sizes are fixed so that the text offset does not depend on the
// pictures.
namespace KQ_EtpContact_PersonCell {

constexpr int AvatarSize = 20;
constexpr int StatusIconSize = 12;
constexpr int AvatarX = 5;
constexpr int AvatarY = 5;
constexpr int StatusX = 33;
constexpr int StatusY = 9;

// The picture of the path cut to a circle at the avatar size, or the fallback's when the path
// loads nothing; kept in the pixmap cache.
QPixmap roundAvatar(const QString& path, const QString& fallback);
// The picture of the path at the status icon size, or the fallback's.
QPixmap statusIcon(const QString& path, const QString& fallback);
// The picture of the path scaled to size x size (check boxes, marks); null when it loads nothing.
QPixmap picture(const QString& path, int size);

// What a cell shows when its own pictures load nothing.
inline const char* const DefaultAvatar = ":/image/global/global-avatar-contact-20-01.png";
inline const char* const DefaultStatus = ":/image/global/a-pi-status-off.png";

// Paints avatar and presence icon of the cell hash ("accountPic", "accountStatus") into the cell
// and gives back the rectangle for the "account" text: the cell from its left edge + status
// icon width + textOffset. An invalid rectangle (nothing drawn) for an empty hash. An
// "accountStatus" given empty is a person without presence: no icon.
QRect paintPictures(QPainter* painter, const QRect& cell, const QVariantHash& hash, int textOffset,
                    const QString& fallbackAvatar = QLatin1String(DefaultAvatar),
                    const QString& fallbackStatus = QLatin1String(DefaultStatus));

} // namespace KQ_EtpContact_PersonCell
