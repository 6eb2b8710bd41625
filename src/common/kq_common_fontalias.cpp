/*
 * Registers one substitute font under both spellings of a family, since Qt looks substitutions up
 * by name.
 */
#include "kq_common_fontalias.h"

#include <QFont>
#include <QString>

void installFontAliases()
{
    const QString installed = QStringLiteral("WenQuanYi Micro Hei");
    QFont::insertSubstitution(QStringLiteral("Microsoft YaHei"), installed);
    QFont::insertSubstitution(QString::fromUtf8("微软雅黑"), installed);
}
