#include "qmydrag.h"

#include <QPixmap>

QMyDrag::QMyDrag(QObject* source)
    : QDrag(source)
{
}

void QMyDrag::setIgnoreCursor()
{
    setDragCursor(QPixmap(QStringLiteral(":/image/im/drag.png")), Qt::IgnoreAction);
}
