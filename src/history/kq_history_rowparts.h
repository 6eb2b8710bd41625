#pragma once

#include "xs_im.h"

#include <QtCore/qnamespace.h>

class QHBoxLayout;
class QLabel;
class QModelIndex;
class QWidget;

// What the history message rows build alike.
struct KQ_History_RowParts
{
    // The stored message of a row's index; false when the row holds none.
    static bool messageOf(const QModelIndex& index, XS_ImHistoryData& out);
    // A header label: plain text, selectable by mouse, no context menu.
    static QLabel* headerLabel(QWidget* row, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // A line holding the widget beside an expanding 10 x 10 spacer (before it when pushed right).
    static QHBoxLayout* spacerLine(QWidget* widget, bool pushRight);
};
