#pragma once

#include <QRect>
#include <QStringList>

class QAbstractItemView;
class QWidget;

// Whether a row widget that a list view places over one of its rows fits that row: the widget
// asks for no more height than the view gives the row (at the width it has, when its height
// follows its width), every part it shows lies inside it, and no wrapped text is cut short.
class KqRowFit
{
public:
    // The row's index is scrolled into view first. Empty when the row fits; otherwise one line
    // per fault, naming the part.
    static QStringList faults(QAbstractItemView* view, QWidget* row);
    // Where the part lies in the row, in the row's coordinates.
    static QRect inRow(const QWidget* part, const QWidget* row);
};
