#pragma once

#include <qnamespace.h>

class QLabel;
class QWidget;

// The centred block shared by the call-record and recording rows: a leading widget beside two
// lines, each with one widget on the left and one pushed to the right.
struct KQ_IM_CallRowLayout
{
    // A label of the block. Its text comes from services: never read as markup.
    static QLabel* label(QWidget* parent, const char* name, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // Lays out center inside row (20 px each side, 5 above and below) and the children inside center.
    static void layOut(QWidget* row, QWidget* center, QWidget* lead, QWidget* topLeft, QWidget* topRight,
                       QWidget* bottomLeft, QWidget* bottomRight);
};
