/*
 * Maps an address to one of three built-in avatar images in two steps: the byte sum modulo 3 gives
 * an index, and the index with a size type gives a resource path. Neither step keeps state, so an
 * address keeps its picture under the same local encoding.
 */
#include "kq_common_icon.h"

#include <QByteArray>

KQ_Common_Icon::KQ_Common_Icon(QObject* parent)
    : QObject(parent)
{
}

KQ_Common_Icon::~KQ_Common_Icon() = default;

int KQ_Common_Icon::defaultAvatarIndex(QString address)
{
    const QByteArray bytes = address.toLocal8Bit();
    const qsizetype n = qMin(address.size(), bytes.size());
    qint32 sum = 0;
    for (qsizetype i = 0; i < n; ++i)
        sum += static_cast<signed char>(bytes.at(i));
    // The address "1" is byte 49, so index 1 and suffix "02"; a sum of -4 gives -1, which ends at
    // "03".
    return sum % 3;
}

QString KQ_Common_Icon::defaultAvatarPath(int index, int sizeType)
{
    const char* suffix = index == 0 ? "01" : index == 1 ? "02" : "03";
    QString pattern;
    switch (sizeType) {
    case 0:
        pattern = QStringLiteral(":/image/global/global-avatar-contact-20-%1.png");
        break;
    case 1:
        pattern = QStringLiteral(":/image/global/a-pi-smallavanta-contact-%1.png");
        break;
    case 2:
        pattern = QStringLiteral(":/image/global/global-avatar-contact-60card-%1.png");
        break;
    default:
        pattern = QStringLiteral(":/image/global/global-avatar-contact-128card-%1.png");
        break;
    }
    return pattern.arg(QLatin1String(suffix));
}
