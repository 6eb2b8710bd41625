#include "kq_rowfit.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QWidget>

QRect KqRowFit::inRow(const QWidget* part, const QWidget* row)
{
    return QRect(part->mapTo(row, QPoint(0, 0)), part->size());
}

QStringList KqRowFit::faults(QAbstractItemView* view, QWidget* row)
{
    QStringList out;
    const QModelIndex index = view->indexAt(row->geometry().center());
    view->scrollTo(index);
    const int given = view->visualRect(index).height();
    // A row whose text wraps needs the height of its text at the width it has; any other row at
    // least what its layout cannot do without.
    const int asked = qMax(row->hasHeightForWidth() ? row->heightForWidth(row->width()) : row->minimumSizeHint().height(),
                           row->minimumHeight());
    if (asked > given)
        out << QStringLiteral("asks %1, given %2").arg(asked).arg(given);
    for (QWidget* part : row->findChildren<QWidget*>()) {
        if (!part->isVisibleTo(row) || part->size().isEmpty())
            continue;
        // A wrapped text is cut when its label is lower than its lines at the label's width.
        if (const auto* label = qobject_cast<const QLabel*>(part); label && label->wordWrap() && !label->text().isEmpty()
            && label->heightForWidth(label->width()) > label->height() + 1)
            out << QStringLiteral("%1 \"%2\" needs %3 px high, has %4")
                       .arg(label->objectName(), label->text())
                       .arg(label->heightForWidth(label->width()))
                       .arg(label->height());
        const QRect at = inRow(part, row);
        if (!row->rect().contains(at))
            out << QStringLiteral("%1 at (%2, %3, %4 x %5) outside %6 x %7")
                       .arg(part->objectName())
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height())
                       .arg(row->width())
                       .arg(row->height());
    }
    return out;
}
