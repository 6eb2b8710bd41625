/*
 * Shortens a text by its measured pixel width, so where it is cut depends on the glyphs.
 */
#include "kq_common_elidetextyahei.h"

#include <QFont>
#include <QFontMetrics>

QString elideTextYaHei(const QString& text, int pixelSize, int width)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}
