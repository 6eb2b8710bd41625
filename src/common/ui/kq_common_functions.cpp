#include "kq_common_functions.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

QString readTextFile(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    file.close();
    return QString::fromLatin1(bytes);
}

void applyQssFile(QString path, QWidget* w)
{
    if (w)
        w->setStyleSheet(readTextFile(path));
}

void ensureStyleSheet(QWidget* w)
{
    if (!w)
        return;
    QString sheet = w->styleSheet();
    if (sheet.isEmpty())
        sheet = QStringLiteral("{}");
    w->setStyleSheet(sheet);
}

void repolishWidget(QWidget* w)
{
    ensureStyleSheet(w);
}

QString elideTitleText(QString text, int width)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(18);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width, 0);
}

QString elideTextToWidth(QString text, QWidget* w)
{
    if (!w)
        return text;
    return w->fontMetrics().elidedText(text, Qt::ElideRight, w->width(), 0);
}
